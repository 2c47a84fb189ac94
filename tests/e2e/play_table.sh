#!/usr/bin/env bash
# End to end: the desktop program on a bare X server, played with keys as a
# user would: a new game, a bet, a hand (hit, stand) and a split hand, each
# step followed in the events file the program writes.
#
#   bash play_table.sh <path-to-verdelle> <work-dir>
#
# The shoe is stacked (VERDELLE_STACK) so that every play is the one the
# shipped basic strategy asks for; training mode is on, so a play the advisor
# refused would show as a missing deal.
set -u

PROGRAM=${1:?usage: play_table.sh <path-to-verdelle> <work-dir>}
WORK=${2:?usage: play_table.sh <path-to-verdelle> <work-dir>}
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=lib/xdrive.sh
source "$HERE/lib/xdrive.sh"

e2e_setup "$PROGRAM" "$WORK"
mkdir -p "$WORK/home" || e2e_fail "cannot make $WORK/home"
EVENTS="$WORK/events.txt"
WATCH_PID=
stop_watch() { [[ -n "$WATCH_PID" ]] && kill "$WATCH_PID" 2>/dev/null; WATCH_PID=; }
trap 'stop_watch; e2e_cleanup' EXIT

e2e_start_xvfb 1280x800

# --- the program, with a fresh program folder ----------------------------------
# Round 1: player TS 6H, dealer TD up, 7C down; the player hits 16 against a
# ten (2S: 18) and stands; the dealer stands on 17.
# Round 2: player 8S 8H, dealer 6D up, 9C down; the player splits; hand 1
# draws TC (18), hand 2 draws 9D (17), both stand; the dealer draws TH and busts.
STACK="TS TD 6H 7C 2S 8S 6D 8H 9C TC 9D TH"
VERDELLE_STACK="$STACK" e2e_start_program "$WORK/home"

# A program folder is filled with the defaults only (Data, Sounds). Should the
# program copy its own folder (a build folder: CMakeFiles, ..., and this work
# folder inside it, copied into itself without end), it is stopped at the
# first sign, before it fills the disk.
program_name=$(basename "$PROGRAM")
(
    while kill -0 "$PROGRAM_PID" 2>/dev/null; do
        for stray in CMakeFiles CMakeCache.txt build.ninja "$program_name"; do
            if [[ -e "$WORK/home/$stray" ]]; then
                echo "$stray" >"$WORK/home-overflow"
                kill -9 "$PROGRAM_PID"
                exit 0
            fi
        done
        sleep 0.02
    done
) &
WATCH_PID=$!

# The table shows, then the notices of the start-up (no sound card on a CI
# machine, ...), each closed with Return as a user would.
TABLE=$(e2e_wait_table) || {
    [[ -f "$WORK/home-overflow" ]] &&
        e2e_fail "the program copies its own folder into the empty --home folder, not only Data and Sounds ($(cat "$WORK/home-overflow") showed up; stopped it; the folder held: $(ls "$WORK/home" | head -8 | tr '\n' ' ')...)"
    exit 1
}
e2e_log "table window $TABLE"
mark=0
stop_watch

# The home folder holds the shipped defaults, and not the program's own folder.
[[ -f "$WORK/home/Data/Single Deck.VDS" ]] || e2e_fail "the program folder lacks Data/Single Deck.VDS"
[[ -d "$WORK/home/Sounds" ]] || e2e_fail "the program folder lacks Sounds"
for stray in CMakeFiles CMakeCache.txt "$program_name"; do
    [[ -e "$WORK/home/$stray" ]] && e2e_fail "the program copied $stray into the --home folder"
done
e2e_refuse "$mark" '^error: ' "an error was reported at start-up"

sleep 0.5  # let the first paint land
e2e_shot before-game "$TABLE"

# --- a new game: the message about the missing player comes first ---------------
mark=$(e2e_mark)
e2e_keys "$TABLE" ctrl+n
MESSAGE=$(e2e_find_dialog "$TABLE") || e2e_fail "no message window after File > New Game"
e2e_log "message window $MESSAGE"
e2e_dismiss "$MESSAGE" "the message window about no current player"
e2e_expect_re "$mark" "message: You don't have a current Player selected\..*" "no-player message"
e2e_expect "$mark" "status: Bets Please..." "new game"
e2e_expect "$mark" "bal: 100" "table balance of a game without a player"

# --- the bet --------------------------------------------------------------------
mark=$(e2e_mark)
e2e_keys "$TABLE" b
e2e_expect_re "$mark" "circle chips:( [0-9]+)+" "chips in the betting circle"
e2e_expect_re "$mark" "bal: [0-9]+" "balance after the bet"
bet_balance=$(e2e_last_value "$mark" "bal: ")
bet=$((100 - bet_balance))
((bet > 0)) || e2e_fail "laying the bet took nothing from the balance (bal: $bet_balance)"
e2e_log "bet $bet, balance $bet_balance"

# --- round 1: deal, hit, stand ---------------------------------------------------
mark=$(e2e_mark)
e2e_keys "$TABLE" h
e2e_expect "$mark" "status: Playing..." "deal"
e2e_expect_re "$mark" "deal: hand 1 TS up [0-9]+ [0-9]+" "player's first card"
e2e_expect_re "$mark" "deal: dealer TD up [0-9]+ [0-9]+" "dealer's up-card"
e2e_expect_re "$mark" "deal: hand 1 6H up [0-9]+ [0-9]+" "player's second card"
e2e_expect_re "$mark" "deal: dealer 7C down [0-9]+ [0-9]+" "dealer's hole card"

mark=$(e2e_mark)
e2e_keys "$TABLE" h
e2e_expect_re "$mark" "deal: hand 1 2S up [0-9]+ [0-9]+" "hit on 16 against a ten"
sleep 0.3
e2e_shot during-hand "$TABLE"

mark=$(e2e_mark)
e2e_keys "$TABLE" s
e2e_expect "$mark" "flip: 7C" "dealer turns the hole card"
e2e_expect "$mark" "status: Player Wins" "18 against 17"
e2e_expect "$mark" "wins: 1-0-0" "wins after round 1"
e2e_expect "$mark" "bal: $((bet_balance + 2 * bet))" "balance after round 1"
e2e_refuse "$mark" '^deal: dealer ' "the dealer drew on 17"
round1_balance=$((bet_balance + 2 * bet))

# --- round 2: a pair of eights against a six, split ------------------------------
# The winnings went back to the balance with the chips: a new bet is laid.
mark=$(e2e_mark)
e2e_keys "$TABLE" b
e2e_expect "$mark" "bal: $((round1_balance - bet))" "the bet of round 2"

mark=$(e2e_mark)
e2e_keys "$TABLE" h
e2e_expect "$mark" "status: Playing..." "second deal"
e2e_expect_re "$mark" "deal: hand 1 8S up [0-9]+ [0-9]+" "first eight"
e2e_expect_re "$mark" "deal: dealer 6D up [0-9]+ [0-9]+" "dealer's six"
e2e_expect_re "$mark" "deal: hand 1 8H up [0-9]+ [0-9]+" "second eight"
e2e_expect_re "$mark" "deal: dealer 9C down [0-9]+ [0-9]+" "dealer's hole card"

mark=$(e2e_mark)
e2e_keys "$TABLE" p
e2e_expect "$mark" "bal: $((round1_balance - 2 * bet))" "the split's second bet"
e2e_expect_re "$mark" "deal: hand 1 TC up [0-9]+ [0-9]+" "first split hand's card"

mark=$(e2e_mark)
e2e_keys "$TABLE" s
e2e_expect_re "$mark" "deal: hand 2 9D up [0-9]+ [0-9]+" "second split hand's card"
sleep 0.3
e2e_shot after-split "$TABLE"

mark=$(e2e_mark)
e2e_keys "$TABLE" s
e2e_expect "$mark" "flip: 9C" "dealer turns the hole card"
e2e_expect_re "$mark" "deal: dealer TH up [0-9]+ [0-9]+" "dealer hits 15"
e2e_expect "$mark" "status: Dealer Busts" "dealer 25"
e2e_expect "$mark" "wins: 3-0-0" "both split hands won"
e2e_expect "$mark" "bal: $((round1_balance + 2 * bet))" "balance after the split"
sleep 0.3
e2e_shot split-settled "$TABLE"

e2e_refuse 0 '^error: ' "the program reported an error"
e2e_refuse 0 '^advice: (You should|The Dealer has|Even though|You have little)' "the advisor refused a play"

# --- File > Exit (Ctrl+X) ---------------------------------------------------------
e2e_exit_program

e2e_log "passed"

#!/usr/bin/env bash
# End to end on the smallest screen the table accepts (800 x 600): the whole
# window is on the screen, and a pair of eights split into four hands, three
# of them doubled and one drawn to six cards, lies on the felt with nothing
# covering anything (screenshots). Then the menus are browsed with the keys
# and left with Escape: the next H is a hit, and Ctrl+V (View Log) opens the
# error log and does not take the bet back.
#
#   bash split_hands.sh <path-to-verdelle> <work-dir>
set -u

HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=lib/xdrive.sh
source "$HERE/lib/xdrive.sh"
e2e_setup "${1:?usage: split_hands.sh <path-to-verdelle> <work-dir>}" "${2:?work dir}"
EVENTS="$WORK/events.txt"

e2e_start_xvfb 800x600
# Eights against a six (nine below). Hand 1: 8S 3S, doubled: TS (21).
# Hand 2: 8H 2D, doubled: 9H (19). Hand 3: 8D 2C 2H 3D AC 4S (20, six
# cards). Hand 4: 8C 3C, doubled: 9D (20). The dealer draws TH: 25.
# Then a hand for the keys: 9S 7D 5H 8H, and TC for the hit.
export VERDELLE_STACK="8S 6D 8H 9C 8D 8C 3S TS 2D 9H 2C 2H 3D AC 4S 3C 9D TH 9S 7D 5H 8H TC"
# The cards stay on the felt after the hand, for the screenshot.
e2e_make_home "$WORK/home" '[Options]\r\nLeaveCardsOnTable=1\r\n'
e2e_start_program "$WORK/home"
TABLE=$(e2e_wait_table) || exit 1
e2e_log "table window $TABLE"

# --- the whole window lies on the 800 x 600 screen -------------------------------
read -r x y w h <<<"$(e2e_geometry "$TABLE")"
e2e_log "window at $x,$y, $w x $h"
((x >= 0 && y >= 0 && x + w <= 800 && y + h <= 600)) ||
    e2e_fail "the window ($w x $h at $x,$y) does not lie within the 800 x 600 screen"
sleep 0.3
e2e_shot 800x600-start "$TABLE"

# --- a new game and a bet ---------------------------------------------------------
e2e_new_game_without_player
mark=$(e2e_mark)
e2e_keys "$TABLE" b
e2e_expect "$mark" "bal: 95" "the bet of 5"

# --- deal, and split the eights three times (shifted keys pass the advisor) -------
mark=$(e2e_mark)
e2e_keys "$TABLE" shift+h
e2e_expect_re "$mark" "deal: dealer 9C down [0-9]+ [0-9]+" "the deal"
for card in 8D 8C 3S; do
    mark=$(e2e_mark)
    e2e_keys "$TABLE" shift+p
    e2e_expect_re "$mark" "deal: hand 1 $card up [0-9]+ [0-9]+" "a split"
done
mark=$(e2e_mark)
e2e_keys "$TABLE" shift+d
e2e_expect_re "$mark" "deal: hand 1 TS up [0-9]+ [0-9]+" "hand 1 doubled"
e2e_expect_re "$mark" "deal: hand 2 2D up [0-9]+ [0-9]+" "hand 2's second card"
mark=$(e2e_mark)
e2e_keys "$TABLE" shift+d
e2e_expect_re "$mark" "deal: hand 2 9H up [0-9]+ [0-9]+" "hand 2 doubled"
e2e_expect_re "$mark" "deal: hand 3 2C up [0-9]+ [0-9]+" "hand 3's second card"
for card in 2H 3D AC 4S; do
    mark=$(e2e_mark)
    e2e_keys "$TABLE" shift+h
    e2e_expect_re "$mark" "deal: hand 3 $card up [0-9]+ [0-9]+" "a hit on hand 3"
done
sleep 0.3
e2e_shot split-six-cards "$TABLE"
mark=$(e2e_mark)
e2e_keys "$TABLE" shift+s
e2e_expect_re "$mark" "deal: hand 4 3C up [0-9]+ [0-9]+" "hand 4's second card"
mark=$(e2e_mark)
e2e_keys "$TABLE" shift+d
e2e_expect_re "$mark" "deal: hand 4 9D up [0-9]+ [0-9]+" "hand 4 doubled"
e2e_expect "$mark" "flip: 9C" "the dealer turns the hole card"
e2e_expect "$mark" "status: Dealer Busts" "the dealer's 25"
e2e_expect "$mark" "wins: 4-0-0" "four hands won"
sleep 0.3
e2e_shot split-settled "$TABLE"

# --- the menus browsed with the keys and left with Escape; then H hits ------------
mark=$(e2e_mark)
e2e_keys "$TABLE" b
e2e_keys "$TABLE" shift+h
e2e_expect_re "$mark" "deal: dealer 8H down [0-9]+ [0-9]+" "a new deal"
e2e_keys "$TABLE" alt+t
sleep 0.3
xdotool key --delay 150 Right Escape Escape
sleep 0.3
mark=$(e2e_mark)
xdotool key --delay 60 h
e2e_expect_re "$mark" "deal: hand 1 TC up [0-9]+ [0-9]+" "H after browsing the menus is a hit"

# --- Ctrl+V belongs to the menu (View Log), not to the V key ----------------------
mark=$(e2e_mark)
e2e_keys "$TABLE" b
e2e_expect_re "$mark" "bal: [0-9]+" "the next bet is laid"
laid_balance=$(e2e_last_value "$mark" "bal: ")
mark=$(e2e_mark)
e2e_keys "$TABLE" ctrl+v
LOG=$(e2e_find_dialog "$TABLE") || e2e_fail "no error log after Ctrl+V"
e2e_dismiss "$LOG" "the error log"
e2e_refuse "$mark" "^bal: " "Ctrl+V took the bet back"
e2e_keys "$TABLE" v
e2e_expect_re "$mark" "bal: $((laid_balance + 5))" "V takes the bet back"

e2e_refuse 0 '^error: ' "the program reported an error"
e2e_log "passed"

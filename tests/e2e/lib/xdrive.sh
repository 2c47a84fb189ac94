# shellcheck shell=bash
# Helpers for driving the desktop program under an X server with a light
# window manager (openbox, when installed), as a user sees it: title bars,
# placement and focus are the window manager's. E2E_WM=none runs on the bare
# server. Waiting on the events file, keys, clicks, dialogs, screenshots.
# Sourced by the scripts in tests/e2e; they set WORK, EVENTS, PROGRAM_PID.

# Seconds to wait for each expected thing; a busy CI machine is slow.
E2E_WAIT=${E2E_WAIT:-15}

# e2e_setup PROGRAM WORK: checks the tools, makes a fresh work folder and a
# runtime folder, and stops everything started here when the script ends.
e2e_setup() {
    PROGRAM=$1
    WORK=$2
    [[ -x "$PROGRAM" ]] || e2e_fail "no program at $PROGRAM"
    local tool
    for tool in Xvfb xdotool /usr/bin/import; do
        command -v "$tool" >/dev/null || e2e_fail "$tool is not installed"
    done
    case "$WORK" in /*) ;; *) WORK="$PWD/$WORK" ;; esac
    [[ "$WORK" != / && "$(basename "$WORK")" != . ]] || e2e_fail "unfit work folder: $WORK"
    rm -rf "$WORK"
    mkdir -p "$WORK/shots" || e2e_fail "cannot make $WORK"
    PROGRAM_PID=
    XVFB_PID=
    WM_PID=
    E2E_RUNTIME_DIR=$(mktemp -d "${TMPDIR:-/tmp}/verdelle-e2e-XXXXXX") || e2e_fail "mktemp"
    chmod 700 "$E2E_RUNTIME_DIR"
    export XDG_RUNTIME_DIR="$E2E_RUNTIME_DIR"
    trap e2e_cleanup EXIT
}

e2e_stop_program() {
    if [[ -n "${PROGRAM_PID:-}" ]] && kill -0 "$PROGRAM_PID" 2>/dev/null; then
        kill "$PROGRAM_PID" 2>/dev/null
        sleep 0.5
        kill -9 "$PROGRAM_PID" 2>/dev/null
    fi
    PROGRAM_PID=
}

# Waits for the server to end: the next run's server may pick the same
# display, and a server still ending could take its socket away.
e2e_stop_xvfb() {
    e2e_stop_wm
    if [[ -n "${XVFB_PID:-}" ]]; then
        kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null
    fi
    XVFB_PID=
}

e2e_cleanup() {
    e2e_stop_program
    e2e_stop_xvfb
    [[ -n "${E2E_RUNTIME_DIR:-}" ]] && rm -rf "$E2E_RUNTIME_DIR"
}

# The window manager of the e2e runs: openbox unless E2E_WM says otherwise
# (E2E_WM=none: a bare server, where the keyboard follows the pointer).
E2E_WM=${E2E_WM:-openbox}
e2e_wm_running() { [[ -n "${WM_PID:-}" ]] && kill -0 "$WM_PID" 2>/dev/null; }

e2e_stop_wm() {
    if [[ -n "${WM_PID:-}" ]]; then
        kill "$WM_PID" 2>/dev/null && wait "$WM_PID" 2>/dev/null
    fi
    WM_PID=
}

# Starts the window manager on $DISPLAY and waits until it manages the screen
# (it sets _NET_SUPPORTING_WM_CHECK on the root window).
e2e_start_wm() {
    [[ "$E2E_WM" == none ]] && return 0
    command -v "$E2E_WM" >/dev/null || { e2e_log "no $E2E_WM: a bare server"; return 0; }
    # A window manager started just after a server on the same display
    # number ended can fail to take the new one over (it sees the old
    # server's selection owner going away): a fresh start then succeeds.
    local attempt
    for attempt in 1 2 3; do
        "$E2E_WM" >>"$WORK/wm.log" 2>&1 &
        WM_PID=$!
        for _ in $(seq 100); do
            xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && {
                e2e_log "$E2E_WM manages $DISPLAY"
                return 0
            }
            kill -0 "$WM_PID" 2>/dev/null || break
            sleep 0.1
        done
        if kill -0 "$WM_PID" 2>/dev/null; then
            e2e_fail "$E2E_WM did not start within 10 s"
        fi
        wait "$WM_PID" 2>/dev/null
        e2e_log "$E2E_WM ended at start (attempt $attempt): $(tail -n 2 "$WORK/wm.log" | tr '\n' ' ')"
        WM_PID=
        sleep 0.5
    done
    e2e_fail "$E2E_WM ended at start three times (see $WORK/wm.log)"
}

# e2e_start_xvfb WIDTHxHEIGHT: an X server of that size on a free display,
# with the window manager.
e2e_start_xvfb() {
    local size=$1 display_file="$WORK/display-$1"
    e2e_stop_xvfb
    rm -f "$display_file"
    Xvfb -displayfd 5 -screen 0 "${size}x24" -nolisten tcp 5>"$display_file" >>"$WORK/xvfb.log" 2>&1 &
    XVFB_PID=$!
    local display_number=
    for _ in $(seq 300); do
        # The number is complete once its line ends.
        if [[ -s "$display_file" ]] && (($(wc -l <"$display_file") >= 1)); then
            display_number=$(tr -dc 0-9 <"$display_file")
            break
        fi
        kill -0 "$XVFB_PID" 2>/dev/null || e2e_fail "Xvfb ended at start (see $WORK/xvfb.log)"
        sleep 0.1
    done
    [[ -n "$display_number" ]] || e2e_fail "Xvfb gave no display within 30 s"
    export DISPLAY=":$display_number"
    e2e_log "Xvfb $size on $DISPLAY"
    e2e_start_wm
}

# e2e_start_program HOME [ARG...]: the program on the program folder HOME,
# writing its events to $EVENTS (set by the caller); environment variables
# set by the caller (VERDELLE_STACK, QT_SCALE_FACTOR) reach it.
e2e_start_program() {
    local home=$1
    shift
    "$PROGRAM" --home "$home" --events "$EVENTS" "$@" >>"$WORK/program.log" 2>&1 &
    PROGRAM_PID=$!
    e2e_log "program started (pid $PROGRAM_PID)"
}

# Waits for the table window with "status: Start a New Game", closing the
# start-up notices (no sound card on a CI machine, ...) with Return; prints
# the table window's id.
e2e_wait_table() {
    local table= deadline=$((SECONDS + E2E_WAIT * 2)) window
    while ((SECONDS <= deadline)); do
        e2e_program_alive || e2e_fail "the program ended at start-up"
        if table=$(e2e_table_window) && grep -qFx "status: Start a New Game" "$EVENTS" 2>/dev/null; then
            # The notices come just after the table is painted: close them
            # until none has come for a second.
            local quiet=0
            while ((quiet < 10 && SECONDS <= deadline)); do
                quiet=$((quiet + 1))
                for window in $(e2e_windows); do
                    if [[ "$window" != "$table" ]]; then
                        e2e_dismiss "$window" "a start-up notice"
                        quiet=0
                    fi
                done
                sleep 0.1
            done
            echo "$table"
            return 0
        fi
        sleep 0.2
    done
    e2e_fail "the table window did not show with \"status: Start a New Game\" within $((E2E_WAIT * 2)) s"
}

# e2e_frame_geometry WINDOW: prints "X Y WIDTH HEIGHT" of the window with the
# window manager's frame (title bar and borders, from _NET_FRAME_EXTENTS), as
# it stands on the screen; the window alone on a bare server.
e2e_frame_geometry() {
    local x y w h left=0 right=0 top=0 bottom=0 extents
    read -r x y w h <<<"$(e2e_geometry "$1")"
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ' ')
    [[ "$extents" =~ ^[0-9]+,[0-9]+,[0-9]+,[0-9]+$ ]] && IFS=, read -r left right top bottom <<<"$extents"
    echo "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))"
}

# e2e_geometry WINDOW: prints "X Y WIDTH HEIGHT" of the window on the screen.
e2e_geometry() {
    local X= Y= WIDTH= HEIGHT=
    eval "$(xdotool getwindowgeometry --shell "$1" 2>/dev/null | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
    echo "$X $Y $WIDTH $HEIGHT"
}

# e2e_screen_size: prints "WIDTH HEIGHT" of the screen.
e2e_screen_size() { xdotool getdisplaygeometry; }

e2e_log() { printf '[e2e %5.1fs] %s\n' "$(e2e_elapsed)" "$*"; }

E2E_START_NS=$(date +%s%N)
e2e_elapsed() { awk -v a="$E2E_START_NS" -v b="$(date +%s%N)" 'BEGIN { printf "%.1f", (b - a) / 1e9 }'; }

# Prints what helps to see why a check failed, then ends the script.
e2e_fail() {
    echo "E2E FAILED: $*" >&2
    if [[ -n "${PROGRAM_PID:-}" ]] && ! kill -0 "$PROGRAM_PID" 2>/dev/null; then
        wait "$PROGRAM_PID" 2>/dev/null
        echo "the program had ended, exit status $?" >&2
    fi
    if [[ -n "${WORK:-}" && -s "$WORK/program.log" ]]; then
        echo "--- the program's output ---" >&2
        tail -n 20 "$WORK/program.log" >&2
    fi
    if [[ -n "${EVENTS:-}" && -f "$EVENTS" ]]; then
        echo "--- last lines of $EVENTS ---" >&2
        tail -n 40 "$EVENTS" >&2
    fi
    if [[ -n "${DISPLAY:-}" && -n "${WORK:-}" ]]; then
        /usr/bin/import -window root "$WORK/shots/failure.png" 2>/dev/null &&
            echo "screenshot of the failure: $WORK/shots/failure.png" >&2
    fi
    exit 1
}

# Number of lines in the events file so far: a mark to look for newer lines from.
e2e_mark() {
    if [[ -f "$EVENTS" ]]; then wc -l <"$EVENTS"; else echo 0; fi
}

# e2e_expect MARK LINE [what]: waits until a line after MARK equals LINE.
e2e_expect() {
    local mark=$1 line=$2 what=${3:-}
    e2e_wait_for "$mark" -Fx "$line" || e2e_fail "expected event line \"$line\"${what:+ ($what)} within ${E2E_WAIT}s"
    e2e_log "ok: $line"
}

# e2e_expect_re MARK REGEX [what]: same with an extended regular expression.
e2e_expect_re() {
    local mark=$1 regex=$2 what=${3:-}
    e2e_wait_for "$mark" -Ex "$regex" || e2e_fail "expected an event line matching /$regex/${what:+ ($what)} within ${E2E_WAIT}s"
    e2e_log "ok: /$regex/"
}

# e2e_wait_for MARK GREP-OPTION PATTERN: polls the lines after MARK.
e2e_wait_for() {
    local mark=$1 option=$2 pattern=$3
    local deadline=$((SECONDS + E2E_WAIT))
    while ((SECONDS <= deadline)); do
        if [[ -f "$EVENTS" ]] && tail -n +"$((mark + 1))" "$EVENTS" | grep -q "$option" -- "$pattern"; then
            return 0
        fi
        e2e_program_alive || e2e_fail "the program ended while waiting for \"$pattern\""
        sleep 0.1
    done
    return 1
}

# The newest line after MARK that starts with PREFIX (without the prefix).
e2e_last_value() {
    local mark=$1 prefix=$2
    tail -n +"$((mark + 1))" "$EVENTS" | grep -F -- "$prefix" | grep -E "^${prefix}" | tail -n 1 | cut -c $((${#prefix} + 1))-
}

# e2e_refuse MARK REGEX what: fails when a line after MARK matches.
e2e_refuse() {
    local mark=$1 regex=$2 what=$3
    local found
    found=$(tail -n +"$((mark + 1))" "$EVENTS" | grep -E -m 1 -- "$regex") &&
        e2e_fail "$what: \"$found\""
    return 0
}

e2e_program_alive() { kill -0 "$PROGRAM_PID" 2>/dev/null; }

# The visible top-level windows of the program, one id a line. xdotool's
# search matches any of its conditions unless told --all: this lists every
# window of the program's pid, and the name keeps the root window out.
e2e_windows() { xdotool search --onlyvisible --pid "$PROGRAM_PID" --name 'Verdelle' 2>/dev/null; }

# e2e_titled REGEX: the visible windows of the program whose title matches
# REGEX (both conditions: without --all, xdotool lists every window of the
# pid, in no set order).
e2e_titled() {
    xdotool search --all --onlyvisible --pid "$PROGRAM_PID" --name "$1" 2>/dev/null
}

# e2e_wait_titled REGEX: waits for a window of the program whose title
# matches REGEX and prints its id (the newest when there are several).
e2e_wait_titled() {
    local regex=$1 deadline=$((SECONDS + E2E_WAIT)) id
    while ((SECONDS <= deadline)); do
        id=$(e2e_titled "$regex" | tail -n 1)
        [[ -n "$id" ]] && { echo "$id"; return 0; }
        e2e_program_alive || return 1
        sleep 0.1
    done
    return 1
}

# e2e_wait_closed WINDOW WHAT: waits until the window has closed; fails when it stays.
e2e_wait_closed() {
    local window=$1 what=$2 deadline=$((SECONDS + E2E_WAIT))
    while e2e_windows | grep -qx "$window"; do
        ((SECONDS <= deadline)) || e2e_fail "$what did not close"
        sleep 0.1
    done
}

# e2e_wait_untitled REGEX: waits until no window of the program has a title matching REGEX.
e2e_wait_untitled() {
    local regex=$1 deadline=$((SECONDS + E2E_WAIT))
    while ((SECONDS <= deadline)); do
        [[ -z "$(e2e_titled "$regex")" ]] && return 0
        sleep 0.1
    done
    return 1
}

# The table window when it shows, else nothing: the largest window of the
# program titled "Verdelle", at least 700 wide (messages are smaller; the
# splash has a title of its own).
e2e_table_window() {
    local id width height best= best_area=0
    for id in $(e2e_windows); do
        [[ "$(xdotool getwindowname "$id" 2>/dev/null)" == Verdelle ]] || continue
        read -r _ _ width height <<<"$(e2e_geometry "$id")"
        if [[ -n "$width" && -n "$height" ]] && ((width >= 700 && width * height > best_area)); then
            best=$id
            best_area=$((width * height))
        fi
    done
    [[ -n "$best" ]] && echo "$best"
}

# Waits for a visible window of the program other than the table and prints its id.
e2e_find_dialog() {
    local table=$1 deadline=$((SECONDS + E2E_WAIT)) id
    while ((SECONDS <= deadline)); do
        for id in $(e2e_windows); do
            if [[ "$id" != "$table" ]]; then
                echo "$id"
                return 0
            fi
        done
        e2e_program_alive || return 1
        sleep 0.1
    done
    return 1
}

# With a window manager the window is activated as a click on it would; on a
# bare server the keyboard follows the pointer: the pointer goes over the
# window and the window takes the focus. (No --sync on the move: it waits
# 15 s when the pointer is there already.)
e2e_focus() {
    local window=$1
    xdotool mousemove --window "$window" 20 20 >/dev/null 2>&1 || true
    if e2e_wm_running; then
        timeout 3 xdotool windowactivate --sync "$window" >/dev/null 2>&1 && return 0
    fi
    xdotool windowfocus --sync "$window" >/dev/null 2>&1 || e2e_fail "cannot focus window $window"
}

# e2e_keys WINDOW KEY...: focuses the window, then types the keys (xdotool names: ctrl+n, shift+h, Return).
e2e_keys() {
    local window=$1
    shift
    e2e_focus "$window"
    xdotool key --delay 60 "$@" || e2e_fail "xdotool key $*"
}

# Closes a message with Return; a key that came before the window was ready
# for it is sent again. Fails when the window stays.
e2e_dismiss() {
    local window=$1 what=$2 deadline=$((SECONDS + E2E_WAIT))
    while ((SECONDS <= deadline)); do
        e2e_windows | grep -qx "$window" || return 0
        if xdotool mousemove --window "$window" 20 20 >/dev/null 2>&1 &&
            { { e2e_wm_running && timeout 3 xdotool windowactivate --sync "$window" >/dev/null 2>&1; } ||
                xdotool windowfocus --sync "$window" >/dev/null 2>&1; }; then
            xdotool key Return >/dev/null 2>&1
        fi
        for _ in $(seq 20); do
            e2e_windows | grep -qx "$window" || return 0
            sleep 0.1
        done
    done
    e2e_fail "$what did not close on Return"
}

# e2e_shot NAME [WINDOW]: the whole screen into $WORK/shots/NAME.png, and
# the window alone into NAME-window.png when one is given (copies go to the
# notes' shots folder when there is one).
e2e_shot() {
    local name=$1 window=${2:-}
    local file="$WORK/shots/$name.png"
    /usr/bin/import -window root "$file" || e2e_fail "screenshot $name"
    if [[ -n "$window" ]]; then
        /usr/bin/import -window "$window" "$WORK/shots/$name-window.png" || e2e_fail "screenshot of window $name"
    fi
    if [[ -d /work/notes/shots ]]; then cp "$WORK/shots/$name"*.png /work/notes/shots/ 2>/dev/null; fi
    e2e_log "screenshot $file"
}

# e2e_make_home DIR [SETTINGS]: a program folder with the program's default
# Data (and Sounds), and SETTINGS (INI lines) as its Data/VDL.DAT.
e2e_make_home() {
    local home=$1 settings=${2:-} folder
    mkdir -p "$home"
    for folder in Data Sounds; do
        [[ -d "$(dirname "$PROGRAM")/$folder" ]] && cp -r "$(dirname "$PROGRAM")/$folder" "$home/"
    done
    mkdir -p "$home/Data"
    printf '%b' "$settings" >"$home/Data/VDL.DAT"
}

# File > New Game at a table without a player: the message about the missing
# player is closed and the table asks for bets.
e2e_new_game_without_player() {
    local mark
    mark=$(e2e_mark)
    e2e_keys "$TABLE" ctrl+n
    local message
    message=$(e2e_find_dialog "$TABLE") || e2e_fail "no message window after File > New Game"
    e2e_dismiss "$message" "the message window about no current player"
    e2e_expect "$mark" "status: Bets Please..." "new game"
}

# File > Exit: questions on leaving are answered with Return; the program
# must end by itself with status 0.
e2e_exit_program() {
    e2e_keys "$TABLE" ctrl+x
    local deadline=$((SECONDS + E2E_WAIT)) dialog status
    while e2e_program_alive && ((SECONDS <= deadline)); do
        if dialog=$(E2E_WAIT=0 e2e_find_dialog "$TABLE" 2>/dev/null) && [[ -n "$dialog" ]]; then
            e2e_dismiss "$dialog" "a question on leaving"
        fi
        sleep 0.2
    done
    e2e_program_alive && e2e_fail "the program did not end after File > Exit"
    wait "$PROGRAM_PID"
    status=$?
    PROGRAM_PID=
    ((status == 0)) || e2e_fail "the program ended with status $status"
}

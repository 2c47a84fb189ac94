# shellcheck shell=bash
# Helpers for driving the desktop program under a bare X server (no window
# manager): waiting on the events file, keys, clicks, dialogs, screenshots.
# Sourced by the scripts in tests/e2e; they set WORK, EVENTS, PROGRAM_PID.

# Seconds to wait for each expected thing; a busy CI machine is slow.
E2E_WAIT=${E2E_WAIT:-15}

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

# The visible top-level windows of the program, one id a line (all carry the
# program's title; the name also keeps the root window out).
e2e_windows() { xdotool search --onlyvisible --pid "$PROGRAM_PID" --name 'Verdelle' 2>/dev/null; }

# Width of a window.
e2e_window_width() {
    xdotool getwindowgeometry --shell "$1" 2>/dev/null | sed -n 's/^WIDTH=//p'
}

# The table window (at least 734 wide; messages are narrower) when it shows, else nothing.
e2e_table_window() {
    local id width
    for id in $(e2e_windows); do
        width=$(e2e_window_width "$id")
        if [[ -n "$width" ]] && ((width >= 700)); then
            echo "$id"
            return 0
        fi
    done
    return 1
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

# Without a window manager the keyboard follows the pointer: the pointer goes
# over the window and the window takes the focus. (No --sync on the move: it
# waits 15 s when the pointer is there already.)
e2e_focus() {
    local window=$1
    xdotool mousemove --window "$window" 20 20 >/dev/null 2>&1 || true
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
            xdotool windowfocus --sync "$window" >/dev/null 2>&1; then
            xdotool key Return >/dev/null 2>&1
        fi
        for _ in $(seq 20); do
            e2e_windows | grep -qx "$window" || return 0
            sleep 0.1
        done
    done
    e2e_fail "$what did not close on Return"
}

# e2e_shot NAME: the whole screen into $WORK/shots/NAME.png (and the notes' shots folder when there is one).
e2e_shot() {
    local name=$1
    local file="$WORK/shots/$name.png"
    /usr/bin/import -window root "$file" || e2e_fail "screenshot $name"
    if [[ -d /work/notes/shots ]]; then cp "$file" "/work/notes/shots/e2e-$name.png"; fi
    e2e_log "screenshot $file"
}

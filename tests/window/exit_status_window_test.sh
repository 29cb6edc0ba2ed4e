#!/usr/bin/env bash
# A normal end always exits with status 0: in a real window under Xvfb, RUNS times over, a
# program is started and ended by its last main-menu entry, then started again and ended by the
# window's close button. The programs take turns, and lane LANE starts its turns LANE programs
# on, so that lanes running side by side (each on its own display) end every program about
# equally often.
# Usage: exit_status_window_test.sh CAPTURE_DIR SEND_CLOSE_BINARY RUNS LANE BINARY:LAST_ENTRY...
CAPTURE_DIR=$1
SEND_CLOSE_BINARY=$2
RUNS=$3
LANE=$4
shift 4
PROGRAMS=("$@")
# No single program binary: each run names its own.
source "$(dirname "$0")/window_session.sh" "" "$CAPTURE_DIR" "$SEND_CLOSE_BINARY"

start_display

# start_shown BINARY TITLE: starts the program and waits until its window is on the screen; keys
# sent from then on wait in the window's queue until the menu reads them.
start_shown() {
    start_program "$1" "$2"
    timeout "$WAIT_SECONDS" xdotool search --sync --onlyvisible --name "^$2\$" >/dev/null ||
        fail "$2's window was not shown within $WAIT_SECONDS s"
}

declare -A ends=()
for run in $(seq "$RUNS"); do
    program=${PROGRAMS[$(((LANE + run) % ${#PROGRAMS[@]}))]}
    binary=${program%:*}
    last_entry=${program##*:}
    title=$(basename "$binary")  # each program's window is titled with its name

    start_shown "$binary" "$title"
    sleep 0.5  # the menu waits for a key
    press "$last_entry" Return
    expect_exit 0 || fail "$title: last menu entry, run $run"

    start_shown "$binary" "$title"
    sleep 0.5
    "$SEND_CLOSE" "$WINDOW_ID"
    expect_exit 0 || fail "$title: window close, run $run"
    ends[$title]=$((${ends[$title]:-0} + 1))
done
for title in "${!ends[@]}"; do
    echo "$title: ${ends[$title]} ends by the last entry and ${ends[$title]} by the close button, every one with status 0"
done

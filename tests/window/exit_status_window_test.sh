#!/usr/bin/env bash
# A normal end always exits with status 0: the program is ended RUNS times by its last menu
# entry and RUNS times by the window's close button, in a real window under Xvfb.
# Usage: exit_status_window_test.sh BINARY TITLE LAST_ENTRY SEND_CLOSE_BINARY RUNS
source "$(dirname "$0")/window_session.sh"
BINARY=$1
TITLE=$2
LAST_ENTRY=$3
SEND_CLOSE=$4
RUNS=$5

start_display

# start_shown: starts the program and waits until its window is on the screen; keys sent from
# then on wait in the window's queue until the menu reads them.
start_shown() {
    start_program "$BINARY" "$TITLE"
    timeout 20 xdotool search --sync --onlyvisible --name "^$TITLE\$" >/dev/null
}

for run in $(seq "$RUNS"); do
    start_shown
    sleep 0.5  # the menu waits for a key
    press "$LAST_ENTRY" Return
    expect_exit 0 || { echo "FAIL: last menu entry, run $run" >&2; exit 1; }

    start_shown
    sleep 0.5
    "$SEND_CLOSE" "$WINDOW_ID"
    expect_exit 0 || { echo "FAIL: window close, run $run" >&2; exit 1; }
done
echo "$TITLE: $RUNS ends by the last entry and $RUNS by the close button, every one with status 0"

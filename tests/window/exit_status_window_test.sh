#!/usr/bin/env bash
# A normal end always exits with status 0: the program is ended RUNS times by its last menu
# entry and RUNS times by the window's close button, in a real window under Xvfb.
# Usage: exit_status_window_test.sh BINARY TITLE LAST_ENTRY CAPTURE_DIR SEND_CLOSE_BINARY RUNS
source "$(dirname "$0")/window_session.sh"
BINARY=$1
TITLE=$2
LAST_ENTRY=$3
CAPTURES=$4
SEND_CLOSE=$5
RUNS=$6
mkdir -p "$CAPTURES"

PANEL=29,92,46      # colour 10, the menu panel

start_display

for run in $(seq "$RUNS"); do
    start_program "$BINARY" "$TITLE"
    wait_for_pixel exit-status-menu 700 300 "$PANEL"
    press "$LAST_ENTRY" Return
    expect_exit 0 || { echo "FAIL: last menu entry, run $run" >&2; exit 1; }

    start_program "$BINARY" "$TITLE"
    wait_for_pixel exit-status-menu 700 300 "$PANEL"
    "$SEND_CLOSE" "$WINDOW_ID"
    expect_exit 0 || { echo "FAIL: window close, run $run" >&2; exit 1; }
done
echo "$TITLE: $RUNS ends by the last entry and $RUNS by the close button, every one with status 0"

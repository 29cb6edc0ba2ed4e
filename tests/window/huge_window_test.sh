#!/usr/bin/env bash
# Each program in a real window under Xvfb keeps going through windows too large to show (their
# pixels would take 2 GB or more, the last exactly 2 GB): made the screen's size again, the next choice opens its page.
# A window grown far past the page's largest size and at once shrunk back shows the page, not
# black. Closing the window then ends the program with status 0.
# Usage: huge_window_test.sh CAPTURE_DIR SEND_CLOSE_BINARY PROGRAM_BINARY...
CAPTURE_DIR=$1
SEND_CLOSE_BINARY=$2
shift 2
# No single program binary: each part names its own.
source "$(dirname "$0")/window_session.sh" "" "$CAPTURE_DIR" "$SEND_CLOSE_BINARY"

start_display

for binary in "$@"; do
    title=$(basename "$binary")  # each program's window is titled with its name
    start_program "$binary" "$title"
    expect_menu "$title-huge-menu"
    for size in "32768 32768" "65535 16385" "40000 30000" "32768 16384"; do
        # shellcheck disable=SC2086  # the width and the height
        xdotool windowsize "$WINDOW_ID" $size
        sleep 1
        kill -0 "$PROGRAM_PID" 2>/dev/null || fail "$title ended in a window of ${size/ /x}"
    done
    xdotool windowsize "$WINDOW_ID" 1440 900
    wait_for_pixel "$title-huge-menu-again" 700 300 "$PANEL"
    press 1 Return
    wait_for_pixel "$title-huge-section1" 700 300 "$WHITE"
    xdotool windowsize "$WINDOW_ID" 16000 10000 windowsize "$WINDOW_ID" 1440 900
    wait_for_pixel "$title-huge-back" 700 300 "$WHITE"
    "$SEND_CLOSE" "$WINDOW_ID"
    expect_exit 0 || fail "$title: closed after the huge windows"
    echo "$title: kept going through windows too large to show"
done

#!/usr/bin/env bash
# recipra in a real window under Xvfb: start, menu, section 1, back, section 3 and its summary
# page, back, end; and window close.
# Usage: recipra_window_test.sh RECIPRA_BINARY CAPTURE_DIR SEND_CLOSE_BINARY
source "$(dirname "$0")/window_session.sh"
BINARY=$1
CAPTURES=$2
SEND_CLOSE=$3
mkdir -p "$CAPTURES"

PANEL=29,92,46      # colour 10, the menu panel
WHITE=255,255,255   # colour 15
TEAL=0,117,138      # colour 3, "<めあて>" and the summary's curves
PALE_YELLOW=255,244,184  # colour 9, the frame of the summary's heading

start_display

start_program "$BINARY" recipra
wait_for_pixel recipra-menu 700 300 "$PANEL"
has_colour recipra-menu 264 30 400 40 "$WHITE" || { echo "FAIL: no title on the menu panel" >&2; exit 1; }
press 1 Return
wait_for_pixel recipra-section1 700 300 "$WHITE"
has_colour recipra-section1 44 240 200 50 "$TEAL" || { echo "FAIL: no aim heading in section 1" >&2; exit 1; }
# After the window was made smaller and larger again the page is as sharp as before.
resize_and_restore 720 450
wait_for_same_picture recipra-section1-resized recipra-section1
press 6 Return
wait_for_pixel recipra-menu-again 700 300 "$PANEL"
press 3 Return
wait_for_pixel recipra-section3 700 300 "$WHITE"
press 8 Return
wait_for_pixel recipra-section3-summary 400 18 "$PALE_YELLOW"
has_colour recipra-section3-summary 300 255 170 170 "$TEAL" || { echo "FAIL: no curve of y=5/x" >&2; exit 1; }
has_colour recipra-section3-summary 770 445 160 170 "$TEAL" || { echo "FAIL: no curve of y=-5/x" >&2; exit 1; }
press 9 Return
wait_for_pixel recipra-menu-third 700 300 "$PANEL"
press 7 Return
expect_exit 0

# Closing the window ends the program at once, from a wait, with status 0.
start_program "$BINARY" recipra
wait_for_pixel recipra-before-close 700 300 "$PANEL"
"$SEND_CLOSE" "$WINDOW_ID"
expect_exit 0
echo "recipra window: every check passed"

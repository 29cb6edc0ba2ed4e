#!/usr/bin/env bash
# recipra in a real window under Xvfb: start, menu, section 1, a resize and a window too large
# to show, back, section 3 and its summary page, back, end; and window close.
# Usage: recipra_window_test.sh RECIPRA_BINARY CAPTURE_DIR SEND_CLOSE_BINARY
source "$(dirname "$0")/window_session.sh"

start_display

start_program "$BINARY" recipra
expect_menu recipra-menu
press 1 Return
expect_section_aim recipra-section1
# After the window was made smaller and larger again the page is as sharp as before.
resize_and_restore 720 450
wait_for_same_picture recipra-section1-resized recipra-section1
# A window too large to have pixels keeps the lesson going unseen; made smaller again, it shows
# the page the lesson has come to.
xdotool windowsize "$WINDOW_ID" 23200 23200
sleep 1
press 6 Return
kill -0 "$PROGRAM_PID" || fail "the program ended when its window grew too large to show"
xdotool windowsize "$WINDOW_ID" 1440 900
wait_for_pixel recipra-menu-again 700 300 "$PANEL"
press 3 Return
wait_for_pixel recipra-section3 700 300 "$WHITE"
press 8 Return
wait_for_pixel recipra-section3-summary 400 18 "$OLIVE"
has_colour recipra-section3-summary 300 255 170 170 "$TEAL" || fail "no curve of y=5/x"
has_colour recipra-section3-summary 770 445 160 170 "$TEAL" || fail "no curve of y=-5/x"
press 9 Return
wait_for_pixel recipra-menu-third 700 300 "$PANEL"
press 7 Return
expect_exit 0

# Closing the window ends the program at once, from a wait, with status 0.
expect_close_ends_program recipra
echo "recipra window: every check passed"

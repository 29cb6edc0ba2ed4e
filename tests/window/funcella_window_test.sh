#!/usr/bin/env bash
# funcella in a real window under Xvfb: the menu, the domain page's point moved with the arrow
# keys and its answer, back to the menu, the end; and window close.
# Usage: funcella_window_test.sh FUNCELLA_BINARY CAPTURE_DIR SEND_CLOSE_BINARY
source "$(dirname "$0")/window_session.sh"

start_display

start_program "$BINARY" funcella
expect_menu funcella-menu
press 3 Return
expect_section_aim funcella-section3

# The domain page: the point starts at 3 (x 770) on the line at y 150; the check stands 8 px
# above the line, inside the point and clear of the line's width.
press 2 Return
wait_for_pixel funcella-point-at-3 770 142 "$TEAL"
press Right Right
wait_for_pixel funcella-point-at-5 830 142 "$TEAL"
[ "$(pixel funcella-point-at-5 770 142)" = "$WHITE" ] || fail "the point left a trace at 3"
press Right Right Right Right Right Right Right
wait_for_pixel funcella-point-at-10 980 142 "$TEAL"
press Left Left Left Left Left Left Left Left Left Left Left
# At 0 the point is an open ring: its top is drawn, its inside (off the line and the tick) is not.
wait_for_pixel funcella-point-at-0 680 140 "$TEAL"
[ "$(pixel funcella-point-at-0 684 146)" = "$WHITE" ] || fail "the point at 0 is not open"
press Return
wait_for_colour funcella-domain-answer 300 177 260 50 "$MAGENTA" || fail "no answer in the box"

# The page's seven pauses, then the sub-menu's last entry and the menu's.
press k k k k k k k
press 4 Return
wait_for_pixel funcella-menu-again 700 300 "$PANEL"
press 5 Return
expect_exit 0

# Closing the window ends the program at once, from a wait, with status 0.
expect_close_ends_program funcella
echo "funcella window: every check passed"

#!/usr/bin/env bash
# recipra in a real window under Xvfb: start, menu, section 1, back, end; and window close.
# Usage: recipra_window_test.sh RECIPRA_BINARY CAPTURE_DIR SEND_CLOSE_BINARY
source "$(dirname "$0")/window_session.sh"

start_display

start_program "$BINARY" recipra
expect_menu recipra-menu
press 1 Return
expect_section_aim recipra-section1
press 6 Return
wait_for_pixel recipra-menu-again 700 300 "$PANEL"
press 7 Return
expect_exit 0

# Closing the window ends the program at once, from a wait, with status 0.
expect_close_ends_program recipra
echo "recipra window: every check passed"

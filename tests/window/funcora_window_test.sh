#!/usr/bin/env bash
# funcora in a real window under Xvfb: start, menu, the equal-rectangles graph page of section 5,
# the moving point (its erase box runs past the page's right edge), back, end; and window close.
# Usage: funcora_window_test.sh FUNCORA_BINARY CAPTURE_DIR SEND_CLOSE_BINARY
source "$(dirname "$0")/window_session.sh"

YELLOW=255,241,118  # colour 13, rectangle APQM
CYAN=127,216,236    # colour 11, rectangle BSRM
GOLD=225,181,5      # colour 14, triangle ABP
# BLACK, colour 0: the curve y = 8/x

start_display

start_program "$BINARY" funcora
expect_menu funcora-menu
press 5 Return
wait_for_pixel funcora-section5 700 300 "$WHITE"
press 8 Return
wait_for_pixel funcora-equal-areas 840 280 "$YELLOW"
[ "$(pixel funcora-equal-areas 1020 400)" = "$CYAN" ] || fail "BSRM is not filled"
has_colour funcora-equal-areas 820 20 40 60 "$BLACK" || fail "no curve where it enters the frame"
[ "$(pixel funcora-equal-areas 840 400)" = "$WHITE" ] || fail "QORM is filled"
press k k k k k k k
screenshot funcora-equal-areas-end
press 6 Return
press k k
wait_for_pixel funcora-moving-point 900 350 "$GOLD"
press 1 k k k
screenshot funcora-moving-point-end
press 9 Return
wait_for_pixel funcora-menu-again 700 300 "$PANEL"
press 6 Return
expect_exit 0

# Closing the window ends the program at once, from a wait, with status 0.
expect_close_ends_program funcora
echo "funcora window: every check passed"

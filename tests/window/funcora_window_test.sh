#!/usr/bin/env bash
# funcora in a real window under Xvfb: start, menu, the equal-rectangles graph page of section 5,
# the moving point (its erase box runs past the page's right edge), back, end; and window close.
# Usage: funcora_window_test.sh FUNCORA_BINARY CAPTURE_DIR SEND_CLOSE_BINARY
source "$(dirname "$0")/window_session.sh"
BINARY=$1
CAPTURES=$2
SEND_CLOSE=$3
mkdir -p "$CAPTURES"

PANEL=29,92,46      # colour 10, the menu panel
WHITE=255,255,255   # colour 15
PINK=255,184,238    # colour 13, rectangle APQM
CYAN=127,216,236    # colour 11, rectangle BSRM
GOLD=242,195,0      # colour 14, triangle ABP
BLACK=0,0,0         # colour 0, the curve y = 8/x

start_display

start_program "$BINARY" funcora
wait_for_pixel funcora-menu 700 300 "$PANEL"
has_colour funcora-menu 264 30 400 40 "$WHITE" || { echo "FAIL: no title on the menu panel" >&2; exit 1; }
press 5 Return
wait_for_pixel funcora-section5 700 300 "$WHITE"
press 8 Return
wait_for_pixel funcora-equal-areas 840 280 "$PINK"
[ "$(pixel funcora-equal-areas 1020 400)" = "$CYAN" ] || { echo "FAIL: BSRM is not filled" >&2; exit 1; }
has_colour funcora-equal-areas 820 20 40 60 "$BLACK" || { echo "FAIL: no curve where it enters the frame" >&2; exit 1; }
[ "$(pixel funcora-equal-areas 840 400)" = "$WHITE" ] || { echo "FAIL: QORM is filled" >&2; exit 1; }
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
start_program "$BINARY" funcora
wait_for_pixel funcora-before-close 700 300 "$PANEL"
"$SEND_CLOSE" "$WINDOW_ID"
expect_exit 0
echo "funcora window: every check passed"

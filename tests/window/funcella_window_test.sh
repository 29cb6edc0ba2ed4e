#!/usr/bin/env bash
# funcella in a real window under Xvfb: the menu, the domain page's point moved with the arrow
# keys and its answer, back to the menu, the end; and window close.
# Usage: funcella_window_test.sh FUNCELLA_BINARY CAPTURE_DIR SEND_CLOSE_BINARY
source "$(dirname "$0")/window_session.sh"
BINARY=$1
CAPTURES=$2
SEND_CLOSE=$3
mkdir -p "$CAPTURES"

PANEL=29,92,46      # colour 10, the menu panel
WHITE=255,255,255   # colour 15
TEAL=0,117,138      # colour 3: "<めあて>", the number line and its point
MAGENTA=163,34,154  # colour 5: the answer

start_display

start_program "$BINARY" funcella
wait_for_pixel funcella-menu 700 300 "$PANEL"
has_colour funcella-menu 264 30 400 40 "$WHITE" || { echo "FAIL: no title on the menu panel" >&2; exit 1; }
press 3 Return
wait_for_pixel funcella-section3 700 300 "$WHITE"
has_colour funcella-section3 44 240 200 50 "$TEAL" || { echo "FAIL: no aim heading in section 3" >&2; exit 1; }

# The domain page: the point starts at 3 (x 770) on the line at y 150; the check stands 8 px
# above the line, inside the point and clear of the line's width.
press 2 Return
wait_for_pixel funcella-point-at-3 770 142 "$TEAL"
press Right Right
wait_for_pixel funcella-point-at-5 830 142 "$TEAL"
[ "$(pixel funcella-point-at-5 770 142)" = "$WHITE" ] || { echo "FAIL: the point left a trace at 3" >&2; exit 1; }
press Right Right Right Right Right Right Right
wait_for_pixel funcella-point-at-10 980 142 "$TEAL"
press Left Left Left Left Left Left Left Left Left Left Left
# At 0 the point is an open ring: its top is drawn, its inside (off the line and the tick) is not.
wait_for_pixel funcella-point-at-0 680 140 "$TEAL"
[ "$(pixel funcella-point-at-0 684 146)" = "$WHITE" ] || { echo "FAIL: the point at 0 is not open" >&2; exit 1; }
press Return
sleep 0.5
screenshot funcella-domain-answer
has_colour funcella-domain-answer 300 177 260 50 "$MAGENTA" || { echo "FAIL: no answer in the box" >&2; exit 1; }

# The page's seven pauses, then the sub-menu's last entry and the menu's.
press k k k k k k k
press 4 Return
wait_for_pixel funcella-menu-again 700 300 "$PANEL"
press 5 Return
expect_exit 0

# Closing the window ends the program at once, from a wait, with status 0.
start_program "$BINARY" funcella
wait_for_pixel funcella-before-close 700 300 "$PANEL"
"$SEND_CLOSE" "$WINDOW_ID"
expect_exit 0
echo "funcella window: every check passed"

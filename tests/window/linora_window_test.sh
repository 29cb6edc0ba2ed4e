#!/usr/bin/env bash
# linora in a real window under Xvfb: the menu, a frame in the middle of the water tank's
# animation, a key typed during the animation that is kept for the pause after it; the window
# closed at a key pause and during an animation; section 4's summary, and the end from the menu.
# Usage: linora_window_test.sh LINORA_BINARY CAPTURE_DIR SEND_CLOSE_BINARY
source "$(dirname "$0")/window_session.sh"

start_display

start_program "$BINARY" linora
expect_menu linora-menu

# Section 2, example 1: the empty tank, then a key starts the 100 frames of 100 ms.
press 2 Return
wait_for_pixel linora-section2 700 300 "$WHITE"
press 1 Return
wait_for_pixel linora-tank-empty 1100 400 "$BLUE"
press z
# A frame in the middle: the water past 430 (frame 38 of 100), and in that same frame the upper
# part still empty.
wait_for_pixel linora-tank-middle 1020 430 "$TEAL"
[ "$(pixel linora-tank-middle 1100 200)" = "$BLUE" ] || fail "the middle frame shows the tank's top already filled"
has_colour linora-tank-middle 40 80 400 40 "$BLACK" && fail "the page went on during the animation"
# A key typed now is kept: after the last frame it ends the pause, and the reference time
# appears without another key.
press z
wait_for_colour linora-tank-after 40 80 400 40 "$BLACK" || fail "the key typed during the animation was lost"
[ "$(pixel linora-tank-after 1100 200)" != "$BLUE" ] || fail "the tank was not filled to the top"

# Closing the window ends the program at once: from the key pause that follows ...
"$SEND_CLOSE" "$WINDOW_ID"
expect_exit 0

# ... and in the middle of the incense animation.
start_program "$BINARY" linora
wait_for_pixel linora-menu-again 700 300 "$PANEL"
press 1 Return 1 Return
wait_for_pixel linora-incense 700 300 "$WHITE"
press z
sleep 1
screenshot linora-incense-burning
"$SEND_CLOSE" "$WINDOW_ID"
expect_exit 0

# Section 4's summary, drawn at once: its frame, its heading, the left graph's rising step
# arrow; then the sub-menu's last entry back to the menu, whose last entry ends the program.
start_program "$BINARY" linora
wait_for_pixel linora-menu-end 700 300 "$PANEL"
press 4 Return
wait_for_pixel linora-section4 700 300 "$WHITE"
press 8 Return
wait_for_pixel linora-graph-summary 38 80 "$OLIVE"
has_colour linora-graph-summary 76 30 300 44 "$TEAL" || fail "no heading in the summary's frame"
[ "$(pixel linora-graph-summary 314 350)" = "$BLACK" ] || fail "no vertical step arrow at x 314"
press 9 Return
wait_for_pixel linora-menu-last 700 300 "$PANEL"
press 7 Return
expect_exit 0
echo "linora window: every check passed"

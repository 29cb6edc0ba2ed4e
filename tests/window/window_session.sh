# Helpers for the real-window tests: a private Xvfb display, the program's window, keys,
# screenshots and pixel checks. Sourced by the per-program scripts.
set -euo pipefail

IM_CONVERT=/usr/bin/convert  # ImageMagick's, not any other program of that name on PATH

# Palette colours as the screen shows them.
PANEL=29,92,46      # colour 10, the menu panel
WHITE=255,255,255   # colour 15
TEAL=1,80,95        # colour 3
BLUE=56,100,216     # colour 1
BLACK=0,0,0         # colour 0
OLIVE=61,52,0       # colour 9
MAGENTA=133,0,126   # colour 5

# The arguments every window test takes: PROGRAM_BINARY CAPTURE_DIR SEND_CLOSE_BINARY.
BINARY=$1
CAPTURES=$2
SEND_CLOSE=$3
mkdir -p "$CAPTURES"

source "$(dirname "${BASH_SOURCE[0]}")/display.sh"

# How long a wait for the program's answer lasts before the test fails: ample on a machine
# loaded to several times its cores, where a screenshot alone can take seconds.
WAIT_SECONDS=60

fail() {
    echo "FAIL: $1" >&2
    exit 1
}

# start_program BINARY TITLE: starts it and waits for its window.
start_program() {
    "$1" &
    PROGRAM_PID=$!
    WINDOW_ID=$(timeout "$WAIT_SECONDS" xdotool search --sync --name "^$2\$" | head -n 1) || true
    [ -n "$WINDOW_ID" ] || fail "no window titled $2 within $WAIT_SECONDS s"
    xdotool mousemove 720 450
}

# expect_menu NAME: the main menu's panel is up, with the title on it.
expect_menu() {
    wait_for_pixel "$1" 700 300 "$PANEL"
    has_colour "$1" 264 30 400 40 "$WHITE" || fail "no title on the menu panel"
}

# expect_section_aim NAME: a section's white page is up, with its aim heading.
expect_section_aim() {
    wait_for_pixel "$1" 700 300 "$WHITE"
    has_colour "$1" 44 240 200 50 "$TEAL" || fail "no aim heading in $1"
}

# expect_close_ends_program TITLE: started anew, the program ends at once with status 0 when
# its window is closed at the main menu's wait.
expect_close_ends_program() {
    start_program "$BINARY" "$1"
    wait_for_pixel "$1-before-close" 700 300 "$PANEL"
    "$SEND_CLOSE" "$WINDOW_ID"
    expect_exit 0
}

# screenshot NAME: the whole screen to $CAPTURES/NAME.png.
screenshot() {
    import -window root "$CAPTURES/$1.png"
}

pixel() {  # pixel NAME X Y -> "R,G,B"
    "$IM_CONVERT" "$CAPTURES/$1.png" -format '%[fx:int(255*p{'"$2,$3"'}.r)],%[fx:int(255*p{'"$2,$3"'}.g)],%[fx:int(255*p{'"$2,$3"'}.b)]' info:
}

# has_colour NAME X Y W H R,G,B: the area holds at least one pixel of that colour.
has_colour() {
    "$IM_CONVERT" "$CAPTURES/$1.png" -crop "$4x$5+$2+$3" +repage -unique-colors -depth 8 txt:- |
        grep "($6)" >/dev/null
}

# wait_for NAME CHECK...: screenshots to NAME until the command CHECK... succeeds, for
# WAIT_SECONDS at most (then false). What follows a wait checks the very screenshot NAME in which
# the wait saw its condition, never a later one: the program may have gone on meanwhile.
wait_for() {
    local name=$1 deadline=$((SECONDS + WAIT_SECONDS))
    shift
    until screenshot "$name" && "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.2
    done
}

# pixel_is NAME X Y R,G,B: the pixel has that colour.
pixel_is() {
    [ "$(pixel "$1" "$2" "$3")" = "$4" ]
}

# wait_for_pixel NAME X Y R,G,B: screenshots until the pixel has that colour.
wait_for_pixel() {
    wait_for "$1" pixel_is "$@" && return 0
    echo "FAIL: $1: pixel ($2,$3) is $(pixel "$1" "$2" "$3") after $WAIT_SECONDS s, expected $4" >&2
    return 1
}

# wait_for_colour NAME X Y W H R,G,B: screenshots until the area holds a pixel of that colour.
wait_for_colour() {
    wait_for "$1" has_colour "$@" && return 0
    echo "FAIL: $1: no pixel of $6 in the ${4}x$5 area at ($2,$3) after $WAIT_SECONDS s" >&2
    return 1
}

press() {  # press KEY...: xdotool key names or single characters
    for key in "$@"; do
        xdotool key --delay 30 "$key"
    done
    sleep 0.3
}

# expect_exit STATUS: the program ends by itself with that status within WAIT_SECONDS.
expect_exit() {
    local deadline=$((SECONDS + WAIT_SECONDS))
    while [ "$SECONDS" -lt "$deadline" ]; do
        if ! kill -0 "$PROGRAM_PID" 2>/dev/null; then
            local status=0
            wait "$PROGRAM_PID" || status=$?
            PROGRAM_PID=
            [ "$status" = "$1" ] && return 0
            echo "FAIL: exit status $status, expected $1" >&2
            return 1
        fi
        sleep 0.1
    done
    echo "FAIL: the program did not end within $WAIT_SECONDS s" >&2
    return 1
}

# resize_and_restore W H: makes the program's window W x H, then as large as the screen again.
resize_and_restore() {
    xdotool windowsize "$WINDOW_ID" "$1" "$2"
    sleep 0.5
    xdotool windowsize "$WINDOW_ID" 1440 900
}

# same_picture NAME REFERENCE: the screenshot NAME differs from the earlier screenshot REFERENCE
# in at most 200 pixels (a blinking cursor, smoothing); sets differing to their count.
same_picture() {
    differing=$(compare -metric AE -fuzz 3% "$CAPTURES/$2.png" "$CAPTURES/$1.png" null: 2>&1 || true)
    [ "${differing%%.*}" -le 200 ] 2>/dev/null
}

# wait_for_same_picture NAME REFERENCE: screenshots until the screen is REFERENCE's picture again.
wait_for_same_picture() {
    local differing=
    wait_for "$1" same_picture "$@" && return 0
    echo "FAIL: $1 differs from $2 in $differing pixels after $WAIT_SECONDS s" >&2
    return 1
}

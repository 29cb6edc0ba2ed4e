#!/usr/bin/env bash
# What a program says when it cannot start: one line naming every missing package, or the
# display it could not open and why, and status 1.
# Usage: startup_messages_test.sh PROGRAM_BINARY
set -euo pipefail
BINARY=$1
# A sanitizer build says nothing more at exit.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}print_suppressions=0"
source "$(dirname "$0")/display.sh"
# A display of 256 colours: it answers, but its default visual is a palette, in which the
# window library cannot draw.
start_display 640x480x8
work=$(mktemp -d)
trap 'stop_all; rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $1" >&2
    exit 1
}

# expect_one_line WHAT NEEDLE...: the program, started with the environment set before the call,
# ended with status 1 and wrote one line to stderr that holds every needle.
expect_one_line() {
    local what=$1 status=0
    shift
    # A program that opened a window after all would wait for keys.
    timeout 60 "$BINARY" 2>"$work/stderr" >/dev/null || status=$?
    [ "$status" -eq 1 ] || fail "$what: status $status"
    [ "$(wc -l <"$work/stderr")" -eq 1 ] || fail "$what: not one line: $(cat "$work/stderr")"
    for needle in "$@"; do
        grep -qF -- "$needle" "$work/stderr" || fail "$what: \"$needle\" missing from: $(cat "$work/stderr")"
    done
}

# A display number that no server answers on.
unreachable=":$((4000 + RANDOM % 1000))"

# No fonts at all: both fonts and both packages in one line, before the display is tried, with
# a command for a user with sudo and one for a user without it.
cat >"$work/fonts.conf" <<CONF
<?xml version="1.0"?>
<fontconfig><dir>$work/no-fonts</dir><cachedir>$work/cache</cachedir></fontconfig>
CONF
FONTCONFIG_FILE=$work/fonts.conf DISPLAY=$unreachable expect_one_line "no fonts" \
    "BIZ UDGothic" "Liberation Serif" "sudo apt-get install fonts-morisawa-bizud-gothic fonts-liberation" \
    "su -c \"apt-get install fonts-morisawa-bizud-gothic fonts-liberation\""

# A display that cannot be reached is named, also when SDL_VIDEODRIVER names a driver that draws
# nowhere, which the program does not settle for.
(unset WAYLAND_DISPLAY; DISPLAY=$unreachable expect_one_line "unreachable display" \
    "the display \"$unreachable\" (DISPLAY) cannot be reached")
(unset WAYLAND_DISPLAY; SDL_VIDEODRIVER=dummy DISPLAY=$unreachable expect_one_line "SDL_VIDEODRIVER=dummy" \
    "the display \"$unreachable\" (DISPLAY) cannot be reached")

# A display that answers but that the window library cannot use is said to answer, with the
# library's own reason. The library is told to draw in the display's default visual, the
# palette, which Xvfb numbers first (0x21).
(unset WAYLAND_DISPLAY; SDL_VIDEO_X11_VISUALID=0x21 expect_one_line "display the window library cannot use" \
    "the display \"$DISPLAY\" (DISPLAY) answers, but the window library cannot use it")
grep -qE "it says: [^)]+\)" "$work/stderr" || fail "the window library's reason missing from: $(cat "$work/stderr")"

# The same display as it is: the window opens, but the library cannot draw in its colours. The
# program ends at once, saying so and what to do, rather than running unseen.
(unset WAYLAND_DISPLAY; expect_one_line "a display of 256 colours" \
    "cannot open a window: the display \"$DISPLAY\" (DISPLAY) has too few colours for the program to draw in" \
    "run the program on a desktop in millions of colours, or under xvfb-run")

# No display named at all.
(unset WAYLAND_DISPLAY DISPLAY; expect_one_line "no display" "DISPLAY is not set")
echo "start-up messages as expected"

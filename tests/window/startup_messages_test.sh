#!/usr/bin/env bash
# What a program says when it cannot start: one line naming every missing package, or the
# display it could not open, and status 1.
# Usage: startup_messages_test.sh PROGRAM_BINARY
set -euo pipefail
BINARY=$1
# A sanitizer build says nothing more at exit.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}print_suppressions=0"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $1" >&2
    exit 1
}

# expect_one_line WHAT NEEDLE...: the program, started with the environment set before the call,
# ended with status 1 and wrote one line to stderr that holds every needle.
expect_one_line() {
    local what=$1 status=0
    shift
    "$BINARY" 2>"$work/stderr" >/dev/null || status=$?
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

# A display that cannot be reached is named.
(unset WAYLAND_DISPLAY; DISPLAY=$unreachable expect_one_line "unreachable display" "\"$unreachable\" (DISPLAY)")

# No display named at all.
(unset WAYLAND_DISPLAY DISPLAY; expect_one_line "no display" "DISPLAY is not set")
echo "start-up messages as expected"

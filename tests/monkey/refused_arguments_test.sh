#!/usr/bin/env bash
# The monkey refuses arguments that it cannot use: status 2 and a usage line on stderr, nothing
# played. Each case is the arguments in one word. The largest seed alone is still played.
# Usage: refused_arguments_test.sh MONKEY_BINARY
set -uo pipefail
BINARY=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

cases=(
    "-1 1 5"          # a negative first seed (read as unsigned, it wraps)
    "0 x 5"           # a count that is not a number
    "0 5x 5"          # digits followed by more
    "0 +1 5"          # a sign
    "0 1 ''"          # an empty count
    "0 0 5"           # no seeds
    "0 1 0"           # no keys
    "4294967295 2 5"  # seeds past the largest
    "4294967296 1 5"  # a first seed past the largest
    "0 1"             # too few arguments
    "0 1 5 9"         # too many
)
for words in "${cases[@]}"; do
    eval "arguments=($words)"
    status=0
    "$BINARY" "${arguments[@]}" >"$work/stdout" 2>"$work/stderr" || status=$?
    if [ "$status" -ne 2 ] || ! grep -q "^usage: .* FIRST_SEED SEEDS KEYS_PER_SEED" "$work/stderr" ||
        [ -s "$work/stdout" ]; then
        echo "FAIL: $words: status $status, stderr: $(cat "$work/stderr"), stdout: $(head -3 "$work/stdout")"
        failures=$((failures + 1))
    fi
done
if ! "$BINARY" 4294967295 1 5 >"$work/stdout" 2>&1; then
    echo "FAIL: the largest seed alone is not played: $(cat "$work/stdout")"
    failures=$((failures + 1))
fi
[ "$failures" -eq 0 ] || exit 1
echo "every unusable argument list refused"

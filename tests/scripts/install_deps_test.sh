#!/usr/bin/env bash
# scripts/install-deps with packages missing, as root, through sudo, and as a user who has
# neither, who is told the command to run as root: status 2 and never "command not found".
# The package database is a copy of this machine's with packages taken out; id, sudo and
# apt-get are stand-ins that record how they were called.
# Usage: install_deps_test.sh INSTALL_DEPS_SCRIPT
set -euo pipefail
SCRIPT=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $1" >&2
    exit 1
}

# Every command of this machine but sudo: the first of each name along PATH.
mkdir -p "$work/no-sudo"
IFS=: read -ra path_dirs <<<"$PATH"
for dir in "${path_dirs[@]}"; do
    [ -d "$dir" ] && ln -s "$dir"/* "$work/no-sudo/" 2>/dev/null || true
done
rm -f "$work/no-sudo/sudo"

# The stand-ins: id says the uid the case asks for; apt-get and sudo note their arguments.
mkdir -p "$work/stubs" "$work/sudo"
printf '#!/bin/sh\necho "$FAKE_UID"\n' >"$work/stubs/id"
printf '#!/bin/sh\necho "apt-get $*" >>"$CALLS"\n' >"$work/stubs/apt-get"
printf '#!/bin/sh\necho "sudo $*" >>"$CALLS"\nexec "$@"\n' >"$work/sudo/sudo"
chmod +x "$work/stubs/"* "$work/sudo/sudo"

# db_without PACKAGE...: this machine's package database with the packages named taken out.
mkdir -p "$work/db"
db_without() {
    awk -v RS= -v ORS='\n\n' -v out=" $* " '!index(out, " " $2 " ")' /var/lib/dpkg/status >"$work/db/status"
}

missing="libsdl2-dev fonts-liberation"
db_without $missing

# run_deps UID SUDO_DIR_OR_EMPTY [WHAT]: the script for WHAT (run unless given) on the package
# database in $work/db; sets status, out, calls.
run_deps() {
    : >"$work/calls"
    status=0
    FAKE_UID=$1 CALLS=$work/calls DPKG_ADMINDIR=$work/db PATH="$work/stubs:${2:+$2:}$work/no-sudo" \
        "$SCRIPT" "${3:-run}" >"$work/out" 2>&1 || status=$?
    out=$(cat "$work/out")
    calls=$(cat "$work/calls")
}

expect_no_command_not_found() {
    if grep -qi "not found" <<<"$out"; then fail "$1: $out"; fi
}

# Not root and no sudo: the packages and the command for root, nothing run.
run_deps 1000 ""
[ "$status" -eq 2 ] || fail "no sudo: status $status: $out"
grep -qF "Missing packages: $missing" <<<"$out" || fail "no sudo: packages not named: $out"
grep -qF "su -c \"apt-get install $missing\"" <<<"$out" || fail "no sudo: no command for root: $out"
expect_no_command_not_found "no sudo"
[ -z "$calls" ] || fail "no sudo: ran $calls"

# Not root with sudo: the package lists updated and the packages installed, both through sudo.
run_deps 1000 "$work/sudo"
[ "$status" -eq 0 ] || fail "sudo: status $status: $out"
grep -qx "sudo apt-get update -qq" <<<"$calls" || fail "sudo: package lists not updated through sudo: $calls"
grep -qE "^sudo .*apt-get install .* $missing\$" <<<"$calls" || fail "sudo: not installed through sudo: $calls"
grep -qE "^apt-get install .* $missing\$" <<<"$calls" || fail "sudo: apt-get not run: $calls"

# Root: updated and installed directly, without sudo.
run_deps 0 ""
[ "$status" -eq 0 ] || fail "root: status $status: $out"
grep -qx "apt-get update -qq" <<<"$calls" || fail "root: package lists not updated: $calls"
grep -qE "^apt-get install .* $missing\$" <<<"$calls" || fail "root: not installed: $calls"
expect_no_command_not_found "root"

# A package whose name lies inside another's is missing all the same: make inside cmake.
db_without make
run_deps 1000 ""
[ "$status" -eq 2 ] && grep -qxF "Missing packages: make" <<<"$out" ||
    fail "make taken out but found inside cmake: status $status: $out"

# The tests' packages: install-deps test installs those missing of both lists, install-deps run
# only those that the programs need.
db_without libsdl2-dev libgtest-dev xvfb imagemagick
run_deps 0 "" test
grep -qE "^apt-get install .* libsdl2-dev libgtest-dev xvfb imagemagick\$" <<<"$calls" ||
    fail "test: not all missing installed: $calls"
run_deps 0 "" run
grep -qE "^apt-get install .* libsdl2-dev\$" <<<"$calls" || fail "run: installed for the tests too: $calls"

# Nothing missing: nothing said, nothing run.
cp /var/lib/dpkg/status "$work/db/status"
run_deps 1000 ""
[ "$status" -eq 0 ] && [ -z "$out" ] && [ -z "$calls" ] || fail "nothing missing: status $status: $out $calls"
echo "install-deps as root, through sudo and without either as expected"

#!/usr/bin/env bash
# ./run PROGRAM: that it starts the program built from the sources as they are now, with the
# build tool only when something the program is built from has changed, after a failed or
# interrupted build and a file saved during the build too; that an editor's files beside the
# sources are none of them; that it builds in a folder of its own without warnings as errors,
# and ./run test in its own with them, neither touching the other's; what it says; which
# arguments it refuses; started with sh. run is copied into a small tree with stand-ins: cmake
# configures by writing a cache and "builds" a program that prints a sum of the sources it was
# built from; ctest passes one test; install-deps, cmake and ctest note their calls; the
# package database is a file of the test's own.
# Usage: run_start_test.sh RUN_SCRIPT
set -euo pipefail
RUN=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tree=$work/tree bin=$work/bin
export CALLS=$work/calls DPKG_ADMINDIR=$work/dpkg JOBS=2 PATH="$bin:$PATH"

mkdir -p "$tree/scripts" "$tree/cmake" "$tree/framework/runtime" "$tree/lessons/recipra" \
         "$tree/lessons/linora" "$tree/tests" "$bin" "$DPKG_ADMINDIR"
cp "$RUN" "$tree/run"
for file in CMakeLists.txt cmake/source_files.cmake framework/CMakeLists.txt lessons/CMakeLists.txt \
            tests/CMakeLists.txt framework/runtime/page.h framework/runtime/page.cpp lessons/recipra/main.cpp \
            lessons/recipra/section1.cpp lessons/recipra/section1.h lessons/linora/main.cpp; do
    echo "// $file" >"$tree/$file"
done
: >"$DPKG_ADMINDIR/status"
printf '#!/bin/sh\necho "install-deps $*" >>"$CALLS"\n' >"$tree/scripts/install-deps"

# sources_sum PROGRAM: a sum of the C++ files that the program is built from (a name that begins
# with a dot or # is an editor's).
cat >"$bin/sources_sum" <<'EOF'
#!/usr/bin/env bash
find framework "lessons/$1" -name '[.#]*' -prune -o \( -name '*.cpp' -o -name '*.h' \) -print |
    sort | xargs cat | md5sum | cut -d' ' -f1
EOF
# save FILE: adds a line to FILE so that its time is later than that of every stamp in
# build-run/run-stamps, however coarse the file system's clock.
cat >"$bin/save" <<'EOF'
#!/usr/bin/env bash
set -e
echo "// saved" >>"$1"
for stamp in build-run/run-stamps/*; do
    until [ "$1" -nt "$stamp" ]; do sleep 0.01; touch "$1"; done
done
EOF
# cmake -S . -B DIR OPTIONS: notes each -DNAME=VALUE in DIR/CMakeCache.txt, in place of the value
# it had, as cmake notes a value given without a type. cmake --build DIR … --target PROGRAM: makes
# the libraries and a PROGRAM that prints the sum of the sources it was built from; fails when
# FAIL_BUILD is set; interrupted as INTERRUPT_BUILD says (below); saves SAVE_DURING_BUILD after
# reading the sources. cmake --build DIR … without a target, as ./run test builds: makes nothing.
cat >"$bin/cmake" <<'EOF'
#!/usr/bin/env bash
echo "cmake $*" >>"$CALLS"
if [ "$1" = -S ]; then
    dir=$4
    mkdir -p "$dir"
    touch "$dir/CMakeCache.txt" "$dir/Makefile"
    for option in "${@:5}"; do
        [[ $option == -D*=* ]] || continue
        name=${option%%=*}
        name=${name#-D}
        sed -i "/^$name:/d" "$dir/CMakeCache.txt"
        echo "$name:UNINITIALIZED=${option#*=}" >>"$dir/CMakeCache.txt"
    done
    exit 0
fi
dir=$2
[ "${*: -2:1}" = --target ] || exit 0
program=${*: -1}
# Ctrl-C reaches the whole group, and the build tool dies by it, as make and cmake do; or it
# ends itself with status 130 at the signal; or the build tool alone is interrupted.
case ${INTERRUPT_BUILD:-} in
    group) trap - INT; kill -INT 0; sleep 10 ;;
    group-exit) trap 'exit 130' INT; kill -INT 0; exit 130 ;;
    alone) kill -INT $$; sleep 10 ;;
esac
[ -z "${FAIL_BUILD:-}" ] || { echo "stand-in compile error" >&2; exit 2; }
mkdir -p "$dir/framework" "$dir/lessons"
touch "$dir/framework/libframework.a" "$dir/lessons/lib${program}_lessons.a"
printf '#!/bin/sh\necho "started %s from %s"\n' "$program" "$(sources_sum "$program")" >"$dir/lessons/$program"
chmod +x "$dir/lessons/$program"
[ -z "${SAVE_DURING_BUILD:-}" ] || save "$SAVE_DURING_BUILD"
EOF
# ctest … --output-junit FILE: one test, passed.
cat >"$bin/ctest" <<'EOF'
#!/usr/bin/env bash
echo "ctest $*" >>"$CALLS"
while [ $# -gt 0 ]; do
    [ "$1" != --output-junit ] || junit=$2
    shift
done
printf '\t<testcase name="t" classname="t" time="0" status="run">\n' >"$junit"
EOF
chmod +x "$tree/run" "$tree/scripts/install-deps" "$bin/"*

failures=0
fail() {
    printf 'FAIL: %s\n  output: %s\n  calls: %s\n' "$1" "$out" "$calls" >&2
    failures=$((failures + 1))
}

# start ARGUMENTS...: ./run in the tree, in a session of its own (so that an interrupt stays in
# it), started by the shell that RUN_WITH names, if any; sets status, out (stdout and stderr)
# and calls (what the stand-ins were asked).
start() {
    : >"$CALLS"
    status=0
    # shellcheck disable=SC2086  # no shell, or one word
    (cd "$tree" && setsid -w ${RUN_WITH:-} ./run "$@") >"$work/out" 2>&1 || status=$?
    out=$(cat "$work/out")
    calls=$(cat "$CALLS")
}

# expect_started WHAT: recipra started, built from the sources as they are now.
expect_started() {
    local want
    want="started recipra from $(cd "$tree" && sources_sum recipra)"
    [ "$status" -eq 0 ] && [ "$(tail -n 1 <<<"$out")" = "$want" ] || fail "$WHAT: not started as built now ($status)"
}
expect_built() {
    grep -q -- "--build build-run .* --target recipra" <<<"$calls" || fail "$WHAT: not built"
}
expect_not_built() {
    [ -z "$calls" ] || fail "$WHAT: ran more than the program"
}
expect_said() {
    [ "$(head -n 1 <<<"$out")" = "$1 (the compiler's output goes to build-run/run-build.log)" ] ||
        fail "$WHAT: said something else than: $1"
}
# expect_cache DIR NAME=VALUE...: DIR/CMakeCache.txt holds each setting.
expect_cache() {
    local dir=$1 setting
    shift
    for setting in "$@"; do
        grep -qx "${setting%%=*}:[A-Z]*=${setting#*=}" "$tree/$dir/CMakeCache.txt" ||
            fail "$WHAT: the settings of $dir lack $setting"
    done
}
# expect_untouched DIR...: no call configured or built in DIR.
expect_untouched() {
    for dir in "$@"; do
        ! grep -qE -- "(-B|--build) $dir( |\$)" <<<"$calls" || fail "$WHAT: configured or built $dir"
    done
}
save() {
    (cd "$tree" && command save "$1") || fail "$WHAT: $1 could not be saved"
}

WHAT="the first start"
start recipra
expect_started
expect_built
expect_said "Building recipra once: compiling the shared framework and the lesson's pages"
expect_cache build-run BUILD_TESTING=OFF CMAKE_COMPILE_WARNING_AS_ERROR=OFF
expect_untouched build build-sanitize
grep -qx "install-deps run" <<<"$calls" || fail "$WHAT: packages not checked"

WHAT="the second start"
start recipra
expect_started
expect_not_built

# What the build reads: each saved one rebuilds the program, once.
for file in framework/runtime/page.h framework/runtime/page.cpp lessons/recipra/section1.cpp \
            lessons/recipra/section1.h lessons/recipra/main.cpp CMakeLists.txt cmake/source_files.cmake \
            framework/CMakeLists.txt build-run/CMakeCache.txt; do
    WHAT="$file saved"
    save "$file"
    start recipra
    expect_started
    expect_built
    expect_said "Rebuilding recipra: $file has changed since ./run last built it"
    start recipra
    expect_not_built
done

# What the build does not read, an editor's files beside the sources among them (swap, backup,
# autosave, hidden): nothing is built.
for file in framework/runtime/.page.h.swp framework/runtime/page.h~ lessons/recipra/#section1.cpp# \
            lessons/recipra/.section1.cpp lessons/recipra/#section2.cpp framework/runtime/.page.cpp \
            lessons/linora/main.cpp lessons/recipra/notes.txt tests/CMakeLists.txt; do
    WHAT="$file saved"
    save "$file"
    start recipra
    expect_started
    expect_not_built
done
# Emacs's lock files: links to nowhere, named for the file being edited.
WHAT="Emacs's lock files"
ln -s teacher@pc.4321:1765000000 "$tree/lessons/recipra/.#section1.cpp"
ln -s teacher@pc.4321:1765000000 "$tree/framework/runtime/.#page.h"
start recipra
expect_started
expect_not_built

WHAT="a source added"
save lessons/recipra/section2.cpp
start recipra
expect_started
expect_built
WHAT="a source added with an earlier time, as a copy that keeps its time has"
touch -d @0 "$tree/lessons/recipra/section3.cpp"
start recipra
expect_started
expect_said "Rebuilding recipra: lessons/recipra/section3.cpp was added since ./run last built it"
WHAT="a source taken out"
rm "$tree/lessons/recipra/section2.cpp"
start recipra
expect_started
expect_built
expect_said "Rebuilding recipra: lessons/recipra/section2.cpp was taken out since ./run last built it"

WHAT="the program deleted"
rm "$tree/build-run/lessons/recipra"
start recipra
expect_started
expect_said "Linking recipra again: build-run/lessons/recipra is missing, and nothing it is built from has changed"

# A failed build starts no program, then or at the next start, until a build succeeds.
WHAT="a failed build"
save lessons/recipra/section1.cpp
FAIL_BUILD=1 start recipra
[ "$status" -eq 1 ] && grep -q "stand-in compile error" <<<"$out" || fail "$WHAT: status $status"
WHAT="the start after a failed build"
FAIL_BUILD=1 start recipra
[ "$status" -eq 1 ] || fail "$WHAT: status $status"
expect_built
start recipra
expect_started

WHAT="a file saved during the build"
save lessons/recipra/section1.cpp
SAVE_DURING_BUILD=lessons/recipra/section1.cpp start recipra
expect_built
WHAT="the start after a file saved during the build"
start recipra
expect_started
expect_built

# Ctrl-C, whether the build tool dies by it or ends itself, and the build tool alone
# interrupted: one line that says the build stopped, no build output, status 130; the next start
# builds.
for interrupt in group group-exit alone; do
    WHAT="Ctrl-C during the build ($interrupt)"
    save framework/runtime/page.h
    INTERRUPT_BUILD=$interrupt start recipra
    [ "$status" -eq 130 ] || fail "$WHAT: status $status"
    [ "$(tail -n +2 <<<"$out")" = "The build was stopped; the next ./run recipra goes on from where it stopped." ] ||
        fail "$WHAT: said more or other than that the build stopped"
    WHAT="the start after Ctrl-C ($interrupt)"
    start recipra
    expect_started
    expect_built
done

# ./run test builds in build/ and build-sanitize/ with warnings as errors and leaves build-run/
# alone; the program, which it did not touch, then starts without the build tool.
WHAT="./run test"
start test
[ "$status" -eq 0 ] || fail "$WHAT: status $status"
expect_cache build CMAKE_COMPILE_WARNING_AS_ERROR=ON
expect_cache build-sanitize CMAKE_COMPILE_WARNING_AS_ERROR=ON
expect_cache build-run CMAKE_COMPILE_WARNING_AS_ERROR=OFF
expect_untouched build-run
WHAT="the start after ./run test"
start recipra
expect_started
expect_not_built

# The packages are checked again when the package database has changed, and only then.
WHAT="the package database changed"
save "$DPKG_ADMINDIR/status"
start recipra
expect_started
grep -qx "install-deps run" <<<"$calls" || fail "$WHAT: packages not checked"
WHAT="the start after that"
start recipra
expect_not_built

WHAT="recipra/"
start recipra/
expect_started
expect_not_built

# Started with sh, run starts itself again under bash.
WHAT="sh ./run recipra"
RUN_WITH=sh start recipra
expect_started
expect_not_built
WHAT="sh ./run"
RUN_WITH=sh start
[ "$status" -eq 2 ] && [[ $(tail -n 1 <<<"$out") == "usage: ./run test | ./run PROGRAM"* ]] || fail "$WHAT: status $status"

# Arguments that name no program, or more than one thing: the usage line and status 2, with
# nothing installed or built.
for arguments in "recipra extra" "test extra" "" "nosuch" "../lessons/recipra" "lessons/recipra"; do
    WHAT="./run $arguments"
    read -ra words <<<"$arguments"
    start "${words[@]}"
    [ "$status" -eq 2 ] && [[ $(tail -n 1 <<<"$out") == "usage: ./run test | ./run PROGRAM"* ]] ||
        fail "$WHAT: status $status"
    expect_not_built
done

[ "$failures" -eq 0 ] || exit 1
echo "./run PROGRAM built and started as expected"

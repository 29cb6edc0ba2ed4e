#!/usr/bin/env bash
# ./run PROGRAM: that it starts the program built from the sources as they are now, with the
# build tool only when something the program is built from has changed, after a failed or
# interrupted build and a file saved during the build too; what it says; which arguments it
# refuses. run is copied into a small tree with stand-ins: cmake configures by writing a cache
# and "builds" a program that prints a sum of the sources it was built from; install-deps and
# cmake note their calls; the package database is a file of the test's own.
# Usage: run_start_test.sh RUN_SCRIPT
set -euo pipefail
RUN=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tree=$work/tree bin=$work/bin
export CALLS=$work/calls DPKG_ADMINDIR=$work/dpkg JOBS=2 PATH="$bin:$PATH"

mkdir -p "$tree/scripts" "$tree/framework/runtime" "$tree/lessons/recipra" "$tree/lessons/linora" \
         "$tree/tests" "$bin" "$DPKG_ADMINDIR"
cp "$RUN" "$tree/run"
for file in CMakeLists.txt framework/CMakeLists.txt lessons/CMakeLists.txt tests/CMakeLists.txt \
            framework/runtime/page.h framework/runtime/page.cpp lessons/recipra/main.cpp \
            lessons/recipra/section1.cpp lessons/linora/main.cpp; do
    echo "// $file" >"$tree/$file"
done
: >"$DPKG_ADMINDIR/status"
printf '#!/bin/sh\necho "install-deps $*" >>"$CALLS"\n' >"$tree/scripts/install-deps"

# sources_sum PROGRAM: a sum of the C++ files that the program is built from.
cat >"$bin/sources_sum" <<'EOF'
#!/usr/bin/env bash
find framework "lessons/$1" -name '*.cpp' -o -name '*.h' | sort | xargs cat | md5sum | cut -d' ' -f1
EOF
# save FILE: adds a line to FILE so that its time is later than that of every stamp in
# build/run-stamps, however coarse the file system's clock.
cat >"$bin/save" <<'EOF'
#!/usr/bin/env bash
echo "// saved" >>"$1"
for stamp in build/run-stamps/*; do
    until [ "$1" -nt "$stamp" ]; do sleep 0.01; touch "$1"; done
done
EOF
# cmake -S . -B build OPTIONS: notes each -DNAME=VALUE in build/CMakeCache.txt, in place of the
# value it had, as cmake notes a value given without a type. cmake --build build … --target PROGRAM: makes the libraries and
# a PROGRAM that prints the sum of the sources it was built from; fails when FAIL_BUILD is set;
# when INTERRUPT_BUILD is set, interrupts its process group as Ctrl-C does and exits as cmake
# then does; saves SAVE_DURING_BUILD after reading the sources.
cat >"$bin/cmake" <<'EOF'
#!/usr/bin/env bash
echo "cmake $*" >>"$CALLS"
if [ "$1" = -S ]; then
    mkdir -p build
    touch build/CMakeCache.txt build/Makefile
    for option in "$@"; do
        [[ $option == -D*=* ]] || continue
        name=${option%%=*}
        name=${name#-D}
        sed -i "/^$name:/d" build/CMakeCache.txt
        echo "$name:UNINITIALIZED=${option#*=}" >>build/CMakeCache.txt
    done
    exit 0
fi
program=${*: -1}
if [ -n "${INTERRUPT_BUILD:-}" ]; then
    trap 'exit 130' INT
    kill -INT 0
    exit 130
fi
[ -z "${FAIL_BUILD:-}" ] || { echo "stand-in compile error" >&2; exit 2; }
mkdir -p build/framework build/lessons
touch build/framework/libframework.a "build/lessons/lib${program}_lessons.a"
printf '#!/bin/sh\necho "started %s from %s"\n' "$program" "$(sources_sum "$program")" >"build/lessons/$program"
chmod +x "build/lessons/$program"
[ -z "${SAVE_DURING_BUILD:-}" ] || save "$SAVE_DURING_BUILD"
EOF
chmod +x "$tree/run" "$tree/scripts/install-deps" "$bin/"*

failures=0
fail() {
    printf 'FAIL: %s\n  output: %s\n  calls: %s\n' "$1" "$out" "$calls" >&2
    failures=$((failures + 1))
}

# start ARGUMENTS...: ./run in the tree, in a session of its own (so that an interrupt stays in
# it); sets status, out (stdout and stderr) and calls (what the stand-ins were asked).
start() {
    : >"$CALLS"
    status=0
    (cd "$tree" && setsid -w ./run "$@") >"$work/out" 2>&1 || status=$?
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
    grep -q -- "--build build .* --target recipra" <<<"$calls" || fail "$WHAT: not built"
}
expect_not_built() {
    [ -z "$calls" ] || fail "$WHAT: ran more than the program"
}
expect_said() {
    [ "$(head -n 1 <<<"$out")" = "$1 (the compiler's output goes to build/run-build.log)" ] ||
        fail "$WHAT: said something else than: $1"
}
# expect_cache NAME=VALUE...: build/CMakeCache.txt holds each setting.
expect_cache() {
    for setting in "$@"; do
        grep -qx "${setting%%=*}:[A-Z]*=${setting#*=}" "$tree/build/CMakeCache.txt" ||
            fail "$WHAT: the build's settings lack $setting"
    done
}
save() {
    (cd "$tree" && command save "$1")
}

WHAT="the first start"
start recipra
expect_started
expect_built
expect_said "Building recipra once: compiling the shared framework and the lesson's pages"
expect_cache BUILD_TESTING=OFF CMAKE_COMPILE_WARNING_AS_ERROR=OFF
grep -qx "install-deps run" <<<"$calls" || fail "$WHAT: packages not checked"

WHAT="the second start"
start recipra
expect_started
expect_not_built

# What the build reads: each saved one rebuilds the program, once.
for file in framework/runtime/page.h framework/runtime/page.cpp lessons/recipra/section1.cpp \
            lessons/recipra/main.cpp CMakeLists.txt framework/CMakeLists.txt build/CMakeCache.txt; do
    WHAT="$file saved"
    save "$file"
    start recipra
    expect_started
    expect_built
    expect_said "Rebuilding recipra: $file has changed since ./run last built it"
    start recipra
    expect_not_built
done

# What the build does not read: nothing is built.
for file in framework/runtime/.page.h.swp framework/runtime/page.h~ lessons/linora/main.cpp \
            lessons/recipra/notes.txt; do
    WHAT="$file saved"
    save "$file"
    start recipra
    expect_started
    expect_not_built
done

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
rm "$tree/build/lessons/recipra"
start recipra
expect_started
expect_said "Linking recipra again: build/lessons/recipra is missing, and nothing it is built from has changed"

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

# Ctrl-C: one line that says the build stopped, no build output, status 130; the next start
# builds.
WHAT="Ctrl-C during the build"
save framework/runtime/page.h
INTERRUPT_BUILD=1 start recipra
[ "$status" -eq 130 ] || fail "$WHAT: status $status"
[ "$(tail -n +2 <<<"$out")" = "The build was stopped; the next ./run recipra goes on from where it stopped." ] ||
    fail "$WHAT: said more or other than that the build stopped"
WHAT="the start after Ctrl-C"
start recipra
expect_started
expect_built

# Once ./run test has configured build/ with warnings as errors, the program is built without,
# and the tests stay.
WHAT="after ./run test"
(cd "$tree" && cmake -S . -B build -DBUILD_TESTING=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON)
start recipra
expect_started
expect_said "Rebuilding recipra without warnings as errors (build/ was configured with them, as ./run test does)"
expect_cache BUILD_TESTING=ON CMAKE_COMPILE_WARNING_AS_ERROR=OFF

# A build/ configured before the tests' switch was BUILD_TESTING leaves the tests out.
WHAT="a build configured with the switch of old"
sed -i '/^BUILD_TESTING:/d' "$tree/build/CMakeCache.txt"
save build/CMakeCache.txt
start recipra
expect_started
expect_cache BUILD_TESTING=OFF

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

#!/usr/bin/env bash
# ./run test's verdict, its last line and its status, for each way a test run can end: all
# passed, tests failing in either build, tests that time out, crash or cannot run, ctest finding
# no tests or ending without results, a build or a configure that fails; and the jobs that its
# build headings name. run is copied into a temporary tree with stand-ins: cmake configures and
# builds nothing, or fails for the build that a case names; ctest writes the JUnit results that
# a case gives each build, in ctest's own layout, and ends with its status; scripts/install-deps
# installs nothing.
# Usage: run_verdict_test.sh RUN_SCRIPT
set -euo pipefail
RUN=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/tree/scripts" "$work/bin" "$work/ctest"
cp "$RUN" "$work/tree/run"
printf '#!/bin/sh\nexit 0\n' >"$work/tree/scripts/install-deps"

# cmake -S . -B DIR …: a configure; cmake --build DIR …: a build. Either fails when DIR is the
# build named by FAIL_CONFIGURE or FAIL_BUILD.
cat >"$work/bin/cmake" <<'EOF'
#!/usr/bin/env bash
while [ $# -gt 0 ]; do
    case $1 in
        -B) [ "$2" != "$FAIL_CONFIGURE" ] || { echo "CMake Error: stand-in configure error" >&2; exit 1; }
            mkdir -p "$2" ;;
        --build) [ "$2" != "$FAIL_BUILD" ] || { echo "error: stand-in compile error" >&2; exit 2; } ;;
    esac
    shift
done
EOF
# ctest --test-dir DIR … --output-junit FILE: writes to FILE the JUnit results named for DIR
# (PLAIN_TESTS for build, SANITIZER_TESTS for build-sanitize), unless they are only a status,
# and its list of failed tests where ctest keeps it, and ends with the status on their first
# line.
cat >"$work/bin/ctest" <<'EOF'
#!/usr/bin/env bash
while [ $# -gt 0 ]; do
    case $1 in
        --test-dir) dir=$2 ;;
        --output-junit) junit=$2 ;;
    esac
    shift
done
case $dir in
    build) results=$CTEST_OUTPUTS/$PLAIN_TESTS ;;
    build-sanitize) results=$CTEST_OUTPUTS/$SANITIZER_TESTS ;;
esac
[ "$(wc -l <"$results")" -eq 1 ] || tail -n +2 "$results" >"$junit"
if [ -s "$results.failed" ]; then
    mkdir -p "$dir/Testing/Temporary"
    cp "$results.failed" "$dir/Testing/Temporary/LastTestsFailed.log"
fi
exit "$(head -n 1 "$results")"
EOF
chmod +x "$work/tree/run" "$work/tree/scripts/install-deps" "$work/bin/"*

# results NAME STATUS PASSED [TEST:RESULT...]: the results ctest gives for one build, as NAME:
# the status it ends with, then its JUnit file in ctest's own layout, of PASSED tests that
# passed and of each TEST with its RESULT (fail: a failure, a timeout or a crash; missing: its
# program is missing; skipped; disabled); and as NAME.failed, its list of the failed ones.
results() {
    local name=$1 status=$2 passed=$3 i=0 test result
    shift 3
    for test in "$@"; do
        i=$((i + 1))
        case ${test##*:} in fail | missing) echo "$((passed + i)):${test%:*}" ;; esac
    done >"$work/ctest/$name.failed"
    {
        echo "$status"
        echo '<?xml version="1.0" encoding="UTF-8"?>'
        printf '<testsuite name="build"\n\ttests="%s"\n\tfailures="%s"\n\t>\n' $((passed + $#)) $#
        for ((i = 1; i <= passed; i++)); do
            printf '\t<testcase name="unit.Test%s" classname="unit.Test%s" time="0.02" status="run">\n' $i $i
            printf '\t\t<system-out></system-out>\n\t</testcase>\n'
        done
        for test in "$@"; do
            result=${test##*:}
            case $result in missing | skipped) result=notrun ;; esac
            printf '\t<testcase name="%s" classname="%s" time="3.1" status="%s">\n' "${test%:*}" "${test%:*}" "$result"
            printf '\t\t<failure message=""/>\n\t\t<system-out></system-out>\n\t</testcase>\n'
        done
        echo '</testsuite>'
    } >"$work/ctest/$name"
}
results plain_pass 0 436 framework.PageTest.Skipped:skipped framework.PageTest.Disabled:disabled
results sanitizer_pass 0 427
results plain_two_fail 8 435 recipra.FractionTest.StackedHeight:fail recipra_window:fail
results sanitizer_one_fails 8 426 tour.TourTest.EveryPageOfLinora:fail
results plain_timeout_and_crashes 8 434 huge_windows:fail startup_messages:fail monkey_recipra_0:fail
results plain_not_run 8 436 window_runtime:missing
results plain_no_tests 0 0
echo 1 >"$work/ctest/plain_no_results"

# The cases: name | plain build's ctest output | sanitizer build's | the build whose configure
# fails | the build that fails | expected status | expected last line.
cases=(
    "all pass|plain_pass|sanitizer_pass|||0|all tests passed: 437 of 437 in the plain build, 427 of 427 under the sanitizers"
    "plain-build tests fail|plain_two_fail|sanitizer_pass|||1|TESTS FAILED: passed 435 of 437 in the plain build (failed: recipra.FractionTest.StackedHeight, recipra_window), 427 of 427 under the sanitizers"
    "a sanitizer-only failure|plain_pass|sanitizer_one_fails|||1|TESTS FAILED: passed 437 of 437 in the plain build, 426 of 427 under the sanitizers (failed: tour.TourTest.EveryPageOfLinora)"
    "a timeout and crashes|plain_timeout_and_crashes|sanitizer_pass|||1|TESTS FAILED: passed 434 of 437 in the plain build (failed: huge_windows, startup_messages, monkey_recipra_0), 427 of 427 under the sanitizers"
    "a test whose program is missing|plain_not_run|sanitizer_pass|||1|TESTS FAILED: passed 436 of 437 in the plain build (failed: window_runtime), 427 of 427 under the sanitizers"
    "no tests found|plain_no_tests|sanitizer_pass|||1|TESTS FAILED: passed no test results in the plain build (ctest ended with status 0), 427 of 427 under the sanitizers"
    "ctest ends without results|plain_no_results|sanitizer_pass|||1|TESTS FAILED: passed no test results in the plain build (ctest ended with status 1), 427 of 427 under the sanitizers"
    "the plain build fails|plain_pass|sanitizer_pass||build|1|TESTS FAILED: the plain build failed, so nothing after it was built or tested (the errors are above)"
    "the sanitizer build fails|plain_two_fail|sanitizer_pass||build-sanitize|1|TESTS FAILED: the sanitizer build failed, so nothing after it was built or tested (the errors are above); before it passed 435 of 437 in the plain build (failed: recipra.FractionTest.StackedHeight, recipra_window)"
    "the plain configure fails|plain_pass|sanitizer_pass|build||1|TESTS FAILED: the configure of the plain build failed, so nothing after it was built or tested (the errors are above)"
    "the sanitizer configure fails|plain_pass|sanitizer_pass|build-sanitize||1|TESTS FAILED: the configure of the sanitizer build failed, so nothing after it was built or tested (the errors are above); before it passed 437 of 437 in the plain build"
)

failures=0
for case in "${cases[@]}"; do
    IFS='|' read -r name plain sanitizer fail_configure fail_build want_status want_last <<<"$case"
    status=0
    (cd "$work/tree" && PATH="$work/bin:$PATH" CTEST_OUTPUTS=$work/ctest PLAIN_TESTS=$plain \
         SANITIZER_TESTS=$sanitizer FAIL_CONFIGURE=$fail_configure FAIL_BUILD=$fail_build \
         JOBS=2 ./run test) >"$work/out" 2>&1 || status=$?
    last=$(tail -n 1 "$work/out")
    if [ "$status" -ne "$want_status" ] || [ "$last" != "$want_last" ]; then
        printf 'FAIL: %s\n  status %s, expected %s\n  last line: %s\n  expected:  %s\n' \
               "$name" "$status" "$want_status" "$last" "$want_last" >&2
        failures=$((failures + 1))
    fi
    rm -rf "$work/tree/build" "$work/tree/build-sanitize"
done

# The headings of the builds name the jobs: "1 job", "2 jobs".
for said in "1 job" "2 jobs"; do
    jobs=${said% *}
    (cd "$work/tree" && PATH="$work/bin:$PATH" CTEST_OUTPUTS=$work/ctest PLAIN_TESTS=plain_pass \
         SANITIZER_TESTS=sanitizer_pass FAIL_CONFIGURE= FAIL_BUILD= JOBS=$jobs ./run test) >"$work/out" 2>&1
    [ "$(grep -c "build: .* ($said) =====$" "$work/out")" -eq 2 ] || {
        echo "FAIL: with JOBS=$jobs, the build headings do not say ($said):" >&2
        grep "=====" "$work/out" >&2
        failures=$((failures + 1))
    }
    rm -rf "$work/tree/build" "$work/tree/build-sanitize"
done
[ "$failures" -eq 0 ] || exit 1
echo "./run test's verdict right in all ${#cases[@]} cases, and the jobs named in its headings"

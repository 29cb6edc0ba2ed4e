#!/usr/bin/env bash
# ./run test's verdict, its last line and its status, for each way a test run can end: all
# passed, tests failing in either build, tests that time out or crash, ctest finding no tests,
# a build or a configure that fails. run is copied into a temporary tree with stand-ins: cmake
# configures and builds nothing, or fails for the build that a case names; ctest prints the
# output that a case gives each build and ends with its status; scripts/install-deps installs
# nothing. The ctest outputs are cut from real ones.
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
# ctest --test-dir DIR …: prints the output file named for DIR (PLAIN_TESTS for build,
# SANITIZER_TESTS for build-sanitize), whose first line is the status it ends with.
cat >"$work/bin/ctest" <<'EOF'
#!/usr/bin/env bash
while [ $# -gt 0 ] && [ "$1" != --test-dir ]; do shift; done
case $2 in
    build) output=$CTEST_OUTPUTS/$PLAIN_TESTS ;;
    build-sanitize) output=$CTEST_OUTPUTS/$SANITIZER_TESTS ;;
esac
tail -n +2 "$output"
exit "$(head -n 1 "$output")"
EOF
chmod +x "$work/tree/run" "$work/tree/scripts/install-deps" "$work/bin/"*

# The outputs ctest gives, each headed by its status.
cat >"$work/ctest/plain_pass" <<'EOF'
0
Test project build
437/437 Test #437: window_runtime ...................   Passed   10.02 sec

100% tests passed, 0 tests failed out of 437

Total Test time (real) = 290.11 sec
EOF
cat >"$work/ctest/sanitizer_pass" <<'EOF'
0
Test project build-sanitize

100% tests passed, 0 tests failed out of 427

Total Test time (real) = 402.51 sec
EOF
cat >"$work/ctest/plain_two_fail" <<'EOF'
8
Test project build
 12/437 Test  #12: FractionTest.StackedHeight ........***Failed    0.02 sec
 40/437 Test  #40: recipra_window ....................***Failed    3.10 sec

99% tests passed, 2 tests failed out of 437

Total Test time (real) = 290.11 sec

The following tests FAILED:
	 12 - FractionTest.StackedHeight (Failed)
	 40 - recipra_window (Failed)
Errors while running CTest
Output from these tests are in: build/Testing/Temporary/LastTest.log
EOF
cat >"$work/ctest/sanitizer_one_fails" <<'EOF'
8
Test project build-sanitize
  7/427 Test   #7: TourTest.EveryPageOfLinora ........***Failed    9.40 sec

99% tests passed, 1 tests failed out of 427

The following tests FAILED:
	  7 - TourTest.EveryPageOfLinora (Failed)
Errors while running CTest
EOF
cat >"$work/ctest/plain_timeout_and_crashes" <<'EOF'
8
Test project build
  3/437 Test   #3: huge_windows ......................***Exception: SegFault  0.52 sec
  4/437 Test   #4: startup_messages ..................Subprocess aborted***Exception:   0.11 sec
 90/437 Test  #90: monkey_recipra_0 ..................***Timeout 300.01 sec

99% tests passed, 3 tests failed out of 437

The following tests FAILED:
	  3 - huge_windows (SEGFAULT)
	  4 - startup_messages (Subprocess aborted)
	 90 - monkey_recipra_0 (Timeout)
Errors while running CTest
EOF
cat >"$work/ctest/plain_no_tests" <<'EOF'
0
Test project build
No tests were found!!!
EOF

# The cases: name | plain build's ctest output | sanitizer build's | the build whose configure
# fails | the build that fails | expected status | expected last line.
cases=(
    "all pass|plain_pass|sanitizer_pass|||0|all tests passed: 437 of 437 in the plain build, 427 of 427 under the sanitizers"
    "plain-build tests fail|plain_two_fail|sanitizer_pass|||1|TESTS FAILED: passed 435 of 437 in the plain build (failed: FractionTest.StackedHeight, recipra_window), 427 of 427 under the sanitizers"
    "a sanitizer-only failure|plain_pass|sanitizer_one_fails|||1|TESTS FAILED: passed 437 of 437 in the plain build, 426 of 427 under the sanitizers (failed: TourTest.EveryPageOfLinora)"
    "a timeout and crashes|plain_timeout_and_crashes|sanitizer_pass|||1|TESTS FAILED: passed 434 of 437 in the plain build (failed: huge_windows, startup_messages, monkey_recipra_0), 427 of 427 under the sanitizers"
    "no tests found|plain_no_tests|sanitizer_pass|||1|TESTS FAILED: passed no test results in the plain build (ctest ended with status 0), 427 of 427 under the sanitizers"
    "the plain build fails|plain_pass|sanitizer_pass||build|1|TESTS FAILED: the plain build failed, so nothing after it was built or tested (the errors are above)"
    "the sanitizer build fails|plain_two_fail|sanitizer_pass||build-sanitize|1|TESTS FAILED: the sanitizer build failed, so nothing after it was built or tested (the errors are above); before it passed 435 of 437 in the plain build (failed: FractionTest.StackedHeight, recipra_window)"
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
[ "$failures" -eq 0 ] || exit 1
echo "./run test's verdict right in all ${#cases[@]} cases"

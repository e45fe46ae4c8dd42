#!/usr/bin/env bash
# The start command's configuration, as a new machine meets it: it configures the
# program without any tool of the tests, and a configuration that failed and was
# left behind is redone at the next start instead of ending it.
#   start_configuration.sh SOURCE_DIR WORK_DIR
set -uo pipefail
source_dir="$1"
work="$2"
rm -rf "$work"
mkdir -p "$work"
cd "$source_dir"
source scripts/packages.sh

failures=0
check() { # check DESCRIPTION COMMAND...
    local what="$1"
    shift
    if "$@" >>"$work/log" 2>&1; then
        echo "PASS: $what"
    else
        echo "FAIL: $what (log $work/log)"
        failures=$((failures + 1))
    fi
}
fails() { ! "$@"; }
no_test_targets() { ! ninja -C "$1" -t targets all | grep -Eq '^(test_|bench_)'; }
never_looked_for() { ! grep -q "^$2:" "$1/CMakeCache.txt"; }

# A configuration that stopped with an error leaves its cache (Ninja named in it) but no build.ninja.
left="$work/left-behind"
check "a failing configuration fails" fails cmake -S . -B "$left" -G Ninja -DVORLUX_FUZZ=ON -DCMAKE_CXX_COMPILER=g++
check "it leaves a cache naming Ninja" ninja_cache "$left"
check "it counts as not configured" fails configured "$left"
check "the next start configures it again" prepare_program_build "$left"
check "after which the program can be built" ninja -C "$left" -n vorlux_program
check "and the tests were not configured" no_test_targets "$left"
check "nor was xvfb-run looked for" never_looked_for "$left" VORLUX_XVFB_RUN
check "nor the benchmark library" never_looked_for "$left" benchmark_DIR

# The test build where the X server and the benchmark library are missing: it configures,
# and each window-system test says it is skipped.
tests="$work/without-test-tools"
check "the tests configure without xvfb-run or the benchmark library" \
    cmake -S . -B "$tests" -G Ninja -DVORLUX_TESTS=ON -DVORLUX_XVFB_RUN= -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON
skipped() {
    local out
    out=$(ctest --test-dir "$tests" -R _x11 2>&1)
    echo "$out"
    grep -q 'Skipped' <<<"$out" && ! grep -q 'Failed' <<<"$out"
}
check "each window-system test then says it is skipped" skipped

[ "$failures" -eq 0 ]

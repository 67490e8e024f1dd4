#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, then builds and runs the whole test suite twice:
# a normal build, and one with AddressSanitizer and UndefinedBehaviorSanitizer,
# with the fuzzers in between. At the end (also on failure) it prints the CPU
# and wall time of each stage and the total.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/stage_times.sh

stage setup bash scripts/setup.sh --test

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp

configure() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
}

# Tests and benchmarks on by name: scripts/demo.sh turns them off in the same tree.
stage "normal build" configure build/release -DCMAKE_BUILD_TYPE=Release -DORBIMETER_TESTS=ON -DORBIMETER_BENCH=ON
stage "normal build" cmake --build build/release -j "$jobs"
# The sanitizer build needs only what its tests run: no benchmarks, examples
# or demonstration program (its windows are tested through the library), and
# no Python module (its tests run in the normal build).
stage "sanitizer build" configure build/sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DORBIMETER_SANITIZE=ON -DORBIMETER_TESTS=ON -DORBIMETER_BENCH=OFF -DORBIMETER_EXAMPLES=OFF -DORBIMETER_PYTHON=OFF
stage "sanitizer build" cmake --build build/sanitize -j "$jobs"

run_tests() {
  local dir=$1 log=$1/ctest.log
  if ! ctest --test-dir "$dir" -j "$jobs" --output-on-failure --timeout 300 >"$log" 2>&1; then
    cat "$log"; echo "The tests of $dir failed." >&2; return 1
  fi
  grep -E 'tests passed|tests failed' "$log" || true
}

stage "sanitizer tests" run_tests build/sanitize
stage fuzzing bash scripts/fuzz.sh
stage "normal tests" run_tests build/release

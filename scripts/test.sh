#!/usr/bin/env bash
# Installs what is missing, then builds and runs the whole test suite twice:
# a normal build, and one with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
started=$(date +%s)

bash scripts/setup.sh

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp

build() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
}

echo "== normal build"
build build/release
echo "== sanitizer build"
build build/sanitize -DORBIMETER_SANITIZE=ON -DORBIMETER_BENCH=OFF

echo "== tests, sanitizer build"
log=build/sanitize/ctest.log
if ! ctest --test-dir build/sanitize -j "$jobs" --output-on-failure --timeout 300 >"$log" 2>&1; then
  cat "$log"; echo "The sanitizer build's tests failed." >&2; exit 1
fi
grep -E 'tests passed|tests failed' "$log" || true
echo "== fuzzing the form reader, and loading and painting forms"
bash scripts/fuzz.sh

echo "== tests, normal build (everything before took $(( $(date +%s) - started ))s)"
ctest --test-dir build/release -j "$jobs" --output-on-failure --timeout 300

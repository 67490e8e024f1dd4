#!/usr/bin/env bash
# Fuzzes the form reader for a bounded time (FUZZ_SECONDS, 60 by default):
# builds tests/toolkit/forms/fuzz with clang into build/fuzz and runs it over
# the committed seed corpus. Exits non-zero on a crash, leak, hang or
# undefined behaviour, with the reproducer in build/fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${FUZZ_SECONDS:-60}
dir=build/fuzz
src=tests/toolkit/forms
mkdir -p "$dir/corpus"

if ! cmake -S "$src/fuzz" -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo >"$dir/configure.log" 2>&1 ||
   ! cmake --build "$dir" -j2 >"$dir/build.log" 2>&1; then
  tail -40 "$dir/configure.log" "$dir/build.log" 2>/dev/null
  echo "fuzz: the form reader fuzzer did not build" >&2
  exit 1
fi

export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
log=$dir/fuzz.log
# New inputs go to build/fuzz/corpus; the committed seeds stay as they are.
if "$dir/fuzz_reader" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=16384 \
     -dict="$src/fuzz/forms.dict" -artifact_prefix="$dir/" -print_final_stats=1 \
     "$dir/corpus" "$src/corpus" >"$log" 2>&1; then
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo '?')
  echo "fuzz: form reader, ${seconds}s, ${runs} inputs, no findings"
else
  tail -60 "$log"
  echo "fuzz: form reader FAILED, see $log and the crash-*/leak-*/timeout-* file in $dir" >&2
  exit 1
fi

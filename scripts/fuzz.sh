#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fuzzes for a bounded time (FUZZ_SECONDS each, 60 by default): the form
# reader alone, then loading a form with the real classes, painting it both
# ways and writing it back. Builds tests/toolkit/forms/fuzz with clang into
# build/fuzz and runs each fuzzer over its committed seeds (the render
# fuzzer also over the example forms). Exits non-zero on a crash, leak,
# hang (an input that takes over 10 s) or undefined behaviour, with the
# reproducer in build/fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${FUZZ_SECONDS:-60}
dir=build/fuzz
src=tests/toolkit/forms
mkdir -p "$dir/corpus" "$dir/corpus-render"

if ! cmake -S "$src/fuzz" -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo >"$dir/configure.log" 2>&1 ||
   ! cmake --build "$dir" -j "$(nproc)" >"$dir/build.log" 2>&1; then
  tail -40 "$dir/configure.log" "$dir/build.log" 2>/dev/null
  echo "fuzz: the fuzzers did not build" >&2
  exit 1
fi

export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0
export QT_QPA_PLATFORM=offscreen

# run NAME WHAT DICT CORPUS... : new inputs go to the first corpus folder;
# the committed seeds stay as they are.
run() {
  local name=$1 what=$2 dict=$3; shift 3
  local log=$dir/$name.log
  if "$dir/$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=16384 \
       -dict="$dict" -artifact_prefix="$dir/$name-" -print_final_stats=1 "$@" >"$log" 2>&1; then
    local runs
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo '?')
    echo "fuzz: $what, ${seconds}s, ${runs} inputs, no findings"
  else
    tail -60 "$log"
    echo "fuzz: $what FAILED, see $log and the $name-crash-*/leak-*/timeout-* file in $dir" >&2
    exit 1
  fi
}

# Both at once, one a core: the same CPU time in half the wall time.
run fuzz_reader "form reader" "$src/fuzz/forms.dict" "$dir/corpus" "$src/corpus" &
reader=$!
run fuzz_render "load, paint and write" "$src/fuzz/render.dict" "$dir/corpus-render" "$src/fuzz/render_corpus" \
  tools/examples &
render=$!
status=0
wait $reader || status=1
wait $render || status=1
exit $status

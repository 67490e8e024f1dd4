#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what building and running need, and builds one program of the
# project (its target name) in build/release: the test command's tree and
# build type, with the tests and benchmarks off, since their packages come
# only with `setup.sh --test`.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DORBIMETER_TESTS=OFF -DORBIMETER_BENCH=OFF >/dev/null
cmake --build build/release -j "$(nproc)" --target "$1"

#!/usr/bin/env bash
# Sets up what is missing, then builds and runs every test: the core and command-line program without
# Qt and under sanitizers, the whole program with the desktop tests on the offscreen platform, and a short
# fuzzing run. Each stage builds through its preset of CMakePresets.json, which holds every build flag.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}

build() {
  cmake --preset "$1" >/dev/null
  cmake --build --preset "$1" -j "$jobs"
}

echo "== source formatting"
scripts/check-format.sh

echo "== core and command-line program, without Qt, under the address and undefined-behaviour sanitizers"
build core-sanitize
ctest --preset core-sanitize -j "$jobs"

echo "== whole program"
build dev
ctest --preset dev -j "$jobs"

echo "== fuzzing the record decoders and the file layer"
build fuzz
for fuzzer in build/fuzz/tests/fuzz/fuzz_*; do
  corpus=$(mktemp -d)
  "$fuzzer" -max_total_time=20 -rss_limit_mb=2048 "$corpus" tests/data 2>&1 | tail -n 2
  rm -rf "$corpus"
done
echo "All tests passed"

#!/usr/bin/env bash
# Sets up what is missing, then builds and runs every test: the core and command-line program without
# Qt and under sanitizers, the whole program with the desktop tests on the offscreen platform, and a short fuzzing run.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
jobs=$(nproc)

echo "== source formatting"
scripts/check-format.sh

echo "== core and command-line program, without Qt, under the address and undefined-behaviour sanitizers"
cmake -S . -B build/test-core -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUORVEL_GUI=OFF -DQUORVEL_WERROR=ON \
  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build build/test-core -j "$jobs"
ctest --test-dir build/test-core --output-on-failure -j "$jobs"

echo "== whole program"
cmake -S . -B build/test-all -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUORVEL_GUI=ON -DQUORVEL_WERROR=ON \
  -DQUORVEL_BENCHMARKS=ON >/dev/null
cmake --build build/test-all -j "$jobs"
QT_QPA_PLATFORM=offscreen ctest --test-dir build/test-all --output-on-failure -j "$jobs"

echo "== fuzzing the record decoders and the file layer"
CXX=clang++ cmake -S . -B build/test-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVEL_GUI=OFF \
  -DQUORVEL_TESTS=OFF -DQUORVEL_FUZZ=ON -DQUORVEL_WERROR=ON >/dev/null
cmake --build build/test-fuzz -j "$jobs"
for fuzzer in build/test-fuzz/tests/fuzz/fuzz_*; do
  corpus=$(mktemp -d)
  "$fuzzer" -max_total_time=20 -rss_limit_mb=2048 "$corpus" tests/data 2>&1 | tail -n 2
  rm -rf "$corpus"
done
echo "All tests passed"

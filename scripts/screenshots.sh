#!/usr/bin/env bash
# Draws a picture of every window on the offscreen platform (the window tests' looksFinished cases,
# which also check that no control is clipped) and saves them as PNG files.
#   scripts/screenshots.sh [FOLDER]      (default: build/screenshots)
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-build/screenshots}"
cmake --preset dev >/dev/null
cmake --build --preset dev >/dev/null
mkdir -p "$out"
out="$(cd "$out" && pwd)"
status=0
for test in build/dev/tests/gui/gui_*_test; do
  if ! QT_QPA_PLATFORM=offscreen QUORVEL_SCREENSHOTS="$out" "$test" looksFinished >"$out/$(basename "$test").log" 2>&1; then
    echo "$(basename "$test"): failed, see $out/$(basename "$test").log" >&2
    status=1
  fi
done
ls "$out"/*.png
exit $status

#!/usr/bin/env bash
# Looks at a report's web page as a browser shows it: saves the demo league's Callaway net listing and
# its handicap list as HTML with quorvel-cli, opens each in headless Chromium, and saves a picture at
# phone width (390 px) and at desktop width (1280 px).
#   scripts/html-screenshot.sh [FOLDER]      (default: build/html-screenshots)
# Installs Debian's chromium when it is missing (through sudo when not run as root). Not part of the
# test command, which stays free of a browser download.
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-build/html-screenshots}"
mkdir -p "$out"
out="$(cd "$out" && pwd)"

sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
if ! command -v chromium >/dev/null; then
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq chromium
fi
cmake --preset dev >/dev/null
cmake --build --preset dev --target quorvel-cli >/dev/null
cli=build/dev/src/cli/quorvel-cli

league=$(mktemp -d)
profile=$(mktemp -d)
trap 'rm -rf "$league" "$profile"' EXIT
cp samples/demo/* "$league/"
"$cli" --data-dir "$league" report THURSDAY --competition callaway --basis net --html "$out/callaway-net.html" >/dev/null
"$cli" --data-dir "$league" players THURSDAY --html "$out/handicap-list.html" >/dev/null

flags=(--headless --disable-gpu --no-first-run --disable-background-networking --disable-component-update
       --disable-sync --hide-scrollbars "--user-data-dir=$profile")
[ "$(id -u)" -eq 0 ] && flags+=(--no-sandbox)
for page in callaway-net handicap-list; do
  for size in 390,844 1280,800; do
    picture="$out/$page-${size%%,*}.png"
    chromium "${flags[@]}" "--window-size=$size" "--screenshot=$picture" "file://$out/$page.html" \
      >/dev/null 2>&1
    [ -s "$picture" ] || { echo "no picture of $page at $size" >&2; exit 1; }
    echo "$picture"
  done
done

#!/usr/bin/env bash
# Sets up what is missing, builds Quorvel and starts the desktop program. Arguments go to the program
# (for example --data-dir DIR); --demo opens a fresh copy of the demo league of samples/demo.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
cmake --preset run >/dev/null
cmake --build --preset run

args=()
for arg in "$@"; do
  if [ "$arg" = --demo ]; then
    # The sample stays untouched: the program works on a copy in a new folder.
    demo="$(mktemp -d "${TMPDIR:-/tmp}/quorvel-demo-XXXXXX")"
    cp samples/demo/* "$demo"/
    echo "Demo league copied to $demo"
    args+=(--data-dir "$demo")
  else
    args+=("$arg")
  fi
done

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Quorvel is built, but there is no display to show its windows on (neither DISPLAY nor" >&2
  echo "WAYLAND_DISPLAY is set). Start it from a graphical session, or use the command-line program:" >&2
  printf -v command ' %q' build/run/src/cli/quorvel-cli "${args[@]}" --help
  echo " $command" >&2
  exit 1
fi
exec build/run/src/app/quorvel "${args[@]}"

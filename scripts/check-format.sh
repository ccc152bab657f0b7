#!/usr/bin/env bash
# Fails, listing the files, when a C++ source of the project is not formatted by .clang-format.
# Format them with:  git ls-files '*.cpp' '*.h' | xargs clang-format -i
# The layout of clang-format changes between its major versions; the tree is formatted with version 14
# (Debian 12), so another version only reports what it would change and does not fail.
set -euo pipefail
cd "$(dirname "$0")/.."
formatter=$(command -v clang-format-14 || command -v clang-format || true)
[ -n "$formatter" ] || { echo "clang-format is not installed; format check skipped" >&2; exit 0; }
version=$("$formatter" --version | sed -n 's/.*version \([0-9]*\).*/\1/p')
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  files=$(git ls-files '*.cpp' '*.h')
else
  files=$(find src tests benchmarks samples \( -name '*.cpp' -o -name '*.h' \) -not -path '*/build/*')
fi
mapfile -t unformatted < <(echo "$files" | xargs "$formatter" --dry-run 2>&1 |
  sed -n 's/^\(.*\):[0-9]*:[0-9]*: \(warning\|error\): code should be clang-formatted.*/\1/p' | sort -u)
[ ${#unformatted[@]} -eq 0 ] && exit 0
echo "Not formatted by .clang-format:" >&2
printf '  %s\n' "${unformatted[@]}" >&2
echo "Format them with: git ls-files '*.cpp' '*.h' | xargs $formatter -i" >&2
if [ "$version" != 14 ]; then
  echo "(clang-format $version differs from version 14 that the tree is formatted with: not failing)" >&2
  exit 0
fi
exit 1

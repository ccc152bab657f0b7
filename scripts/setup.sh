#!/usr/bin/env bash
# Installs the platform packages Quorvel builds with, when any is missing (Debian 12 and later).
set -euo pipefail

packages=(git g++ clang libclang-rt-dev cmake ninja-build pkg-config
          libfmt-dev libcli11-dev nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev
          libxml2-dev poppler-utils qt6-base-dev qt6-charts-dev libqt6opengl6-dev libqt6svg6 libgl-dev fontconfig xvfb xauth clang-format)
[ "${QUORVEL_CORE_ONLY:-0}" = 1 ] && packages=(g++ clang libclang-rt-dev cmake ninja-build pkg-config
          libfmt-dev libcli11-dev nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev
          libxml2-dev poppler-utils)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"

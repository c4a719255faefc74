#!/usr/bin/env bash
# Installs the Debian 12 packages Zarvell needs to build and test, when any is missing.
set -euo pipefail

# clang and its sanitizer runtime build the fuzz targets. The window's tests run on Qt's
# offscreen platform and measure a fixed-pitch font.
packages=(cmake ninja-build g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev clang-16 libclang-rt-16-dev)
[ "${ZARVELL_BUILD_GUI:-ON}" = "OFF" ] || packages+=(qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev fonts-dejavu-core)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"

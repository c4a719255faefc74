#!/usr/bin/env bash
# Installs the Debian 12 packages that the named purposes need, when any is missing:
#   window   build the window and zarvell-cli (scripts/run.sh)
#   test     build everything and run every test (scripts/test.sh)
#   fuzz     build and run the fuzz targets (scripts/fuzz.sh, part of scripts/test.sh --all)
#   names    check the code's names against CONTRIBUTING.md (scripts/check-names.sh, part of
#            scripts/test.sh --all)
#   web      build the core as WebAssembly and test it under node and headless Chromium
# With no purpose named it installs for all five.
set -euo pipefail

core=(cmake ninja-build g++ pkg-config nlohmann-json3-dev libfmt-dev libfast-float-dev)
window=(qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev)
# The window's tests run on Qt's offscreen platform and measure a fixed-pitch font.
# The package test builds the .deb (dpkg-dev, file) and lints it (lintian); the metadata
# tests validate it.
test=("${window[@]}" libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core
  dpkg-dev file groff-base desktop-file-utils appstream lintian)
# clang and its sanitizer runtime build the fuzz targets.
fuzz=(clang-16 libclang-rt-16-dev)
# clang-tidy 16 reads g++ 12's C++20 ranges, which clang-tidy 14 does not.
names=(clang-tidy-16)
# NodeSource's nodejs (the build machines') carries npm itself and conflicts with Debian's npm.
# The page's tests drive Chromium through chromium-driver with Debian's Selenium.
web=(emscripten nodejs chromium chromium-driver python3-selenium)
command -v npm >/dev/null || web+=(npm)

purposes=("$@")
[ ${#purposes[@]} -gt 0 ] || purposes=(window test fuzz names web)
packages=("${core[@]}")
for purpose in "${purposes[@]}"; do
  case "$purpose" in
    window) packages+=("${window[@]}") ;;
    test) packages+=("${test[@]}") ;;
    fuzz) packages+=("${fuzz[@]}") ;;
    names) packages+=("${names[@]}") ;;
    web) packages+=("${web[@]}") ;;
    *) echo "install-deps.sh: unknown purpose '$purpose' (window, test, fuzz, names or web)" >&2; exit 2 ;;
  esac
done

missing=()
for p in $(printf '%s\n' "${packages[@]}" | sort -u); do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"

#!/usr/bin/env bash
# Builds the Debian package from a build folder with CPack, checks its name, fields and
# file list, unpacks it into a temporary root and runs the zarvell-cli found there; then
# that no placeholder address is left in it, that lintian finds nothing (where lintian is
# installed) and that apt resolves its dependencies (where apt-get is).
# Skipped (77) where dpkg or file is missing. Arguments: cpack, the build folder, the
# desktop id and the zarvell-cli built there.
set -euo pipefail
cpack=$1
build=$2
desktopId=$3
builtCli=$4
for tool in dpkg dpkg-deb dpkg-shlibdeps file strings; do
  if ! command -v "$tool" >/dev/null; then
    echo "$tool is not installed: skipped"
    exit 77
  fi
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail()
{
  echo "FAIL: $*"
  exit 1
}

if ! "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log"
  fail "cpack could not build the package"
fi
packages=("$work"/out/*.deb)
[ ${#packages[@]} -eq 1 ] || fail "expected one package, got: ${packages[*]}"
deb=${packages[0]}

version=$(dpkg-deb -f "$deb" Version)
arch=$(dpkg-deb -f "$deb" Architecture)
depends=$(dpkg-deb -f "$deb" Depends)
echo "$(basename "$deb"): $(stat -c %s "$deb") bytes"
echo "Depends: $depends"
[ "$(basename "$deb")" = "zarvell_${version}_${arch}.deb" ] || fail "package named $(basename "$deb")"
[ "$arch" = "$(dpkg --print-architecture)" ] || fail "architecture $arch"
# Computed by dpkg-shlibdeps: the C and C++ runtimes and Qt's widgets, with versions.
for library in libc6 libstdc++6 libqt6widgets6; do
  grep -Eq "(^|, )${library//+/\\+} \(>= [^)]+\)" <<<"$depends" || fail "Depends lacks $library: $depends"
done

dpkg-deb -c "$deb" | tee "$work/contents"
expected=(
  ./usr/bin/zarvell
  ./usr/bin/zarvell-cli
  "./usr/share/applications/$desktopId.desktop"
  "./usr/share/icons/hicolor/scalable/apps/$desktopId.svg"
  "./usr/share/icons/hicolor/48x48/apps/$desktopId.png"
  "./usr/share/icons/hicolor/64x64/apps/$desktopId.png"
  "./usr/share/icons/hicolor/128x128/apps/$desktopId.png"
  "./usr/share/metainfo/$desktopId.metainfo.xml"
  ./usr/share/man/man1/zarvell-cli.1.gz
  ./usr/share/man/man1/zarvell.1.gz
  ./usr/share/doc/zarvell/copyright
  ./usr/share/doc/zarvell/changelog.gz
  ./usr/share/bash-completion/completions/zarvell-cli
)
# Files only (directories end in "/"), each path the sixth column.
awk '$6 !~ /\/$/ { print $6 }' "$work/contents" | LC_ALL=C sort >"$work/files"
printf '%s\n' "${expected[@]}" | LC_ALL=C sort >"$work/expected"
diff -u "$work/expected" "$work/files" || fail "the package holds other files than expected"

dpkg -x "$deb" "$work/root"
installed=$work/root/usr/bin
[ "$("$installed/zarvell-cli" --version)" = "zarvell-cli $version" ] || fail "zarvell-cli --version"
grep -q "<release version=\"$version\" date=\"[0-9-]*\"/>" "$work/root/usr/share/metainfo/$desktopId.metainfo.xml" ||
  fail "the metainfo does not release $version"
for side in 48 64 128; do
  file -b "$work/root/usr/share/icons/hicolor/${side}x${side}/apps/$desktopId.png" |
    grep -q "^PNG image data, $side x $side," || fail "the ${side}x${side} icon is no PNG of that size"
done
if ldd "$installed/zarvell" "$installed/zarvell-cli" | grep -q "not found"; then
  fail "a library the programs need is not found"
fi

# One search through the installed program prints what the built one prints.
LC_ALL=C "$installed/zarvell-cli" value --value 1000 --tol 1 >"$work/installed.out"
LC_ALL=C "$builtCli" value --value 1000 --tol 1 >"$work/built.out"
grep -q "^Value = 1000.0000 " "$work/installed.out" || fail "the installed search found nothing"
cmp "$work/installed.out" "$work/built.out" || fail "the installed and built zarvell-cli print differently"
echo "the package installs and its zarvell-cli runs"

# Debian's changelog names this version first, and the copyright file the licence. (Tools
# that read a whole stream rather than grep -q, whose early exit would fail the pipe.)
[ "$(zcat "$work/root/usr/share/doc/zarvell/changelog.gz" | sed -n 1p)" = "zarvell ($version) unstable; urgency=medium" ] ||
  fail "the changelog does not begin with $version"
grep -q "^License: MIT$" "$work/root/usr/share/doc/zarvell/copyright" || fail "the copyright file names no MIT licence"

# No placeholder address in the fields or any file, binaries included: Qt keeps string
# literals as UTF-16, which plain grep does not see, so strings -el reads those.
dpkg-deb -e "$deb" "$work/control"
placeholder=example.com
while IFS= read -r -d '' file; do
  plain=$(grep -aci "$placeholder" "$file" || true)
  wide=$(strings -a -el "$file" | grep -ci "$placeholder" || true)
  [ "$plain" -eq 0 ] && [ "$wide" -eq 0 ] || fail "${file#"$work"/} holds $placeholder ($plain + $wide times)"
done < <(find "$work/root" "$work/control" -type f -print0)
echo "no $placeholder in the package"

if command -v lintian >/dev/null; then
  lintian "$deb" >"$work/lintian.log" 2>&1 || true
  cat "$work/lintian.log"
  if grep -Eq '^[EW]: ' "$work/lintian.log"; then
    fail "lintian reports errors or warnings"
  fi
  echo "lintian finds nothing"
else
  echo "lintian is not installed: not linted"
fi

# Installed from nothing: apt finds every dependency (a simulation installs nothing).
if command -v apt-get >/dev/null; then
  if ! apt-get install --simulate --no-install-recommends "$deb" >"$work/apt.log" 2>&1; then
    cat "$work/apt.log"
    fail "apt cannot resolve the package's dependencies"
  fi
  grep -q "^Inst zarvell " "$work/apt.log" || { cat "$work/apt.log"; fail "apt would not install zarvell"; }
  echo "apt resolves every dependency"
else
  echo "apt-get is not installed: installation not simulated"
fi

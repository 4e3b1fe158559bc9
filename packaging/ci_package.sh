#!/usr/bin/env bash
# CI for the Debian package: builds it, checks what a staged install and the
# package hold, validates the desktop entry, the metainfo and the manual pages,
# then installs the package, runs both programs from the PATH and removes it.
#   packaging/ci_package.sh [BUILD_DIR]     (default build-pkg-ci)
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build-pkg-ci}
work=$(mktemp -d)
stage=$work/stage
installed_here=false

cleanup() {
  rm -rf "$work"
  if $installed_here && dpkg-query -W -f='${Status}' kanzaro 2>/dev/null | grep -q "ok installed"; then
    DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq kanzaro >/dev/null
  fi
}
trap cleanup EXIT

step() { printf '\n==== %s\n' "$*"; }
fail() {
  echo "FAILED: $*" >&2
  exit 1
}

step "Tools for building and checking the package"
tools=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-svg-dev libgl-dev gzip file dpkg-dev
       desktop-file-utils appstream groff-base emscripten)
missing=()
for p in "${tools[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

step "Release build and the package"
# The tests stay in the build so that the staged install proves they install nothing.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKANZARO_WERROR=ON -DKANZARO_WEB=ON >/dev/null
cmake --build "$build"
rm -f "$build"/kanzaro_*.deb
(cd "$build" && cpack -G DEB)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
deb=$build/kanzaro_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no package named $deb"
deb=$(realpath "$deb")

step "Staged install (DESTDIR) holds the programs and their desktop files, nothing else"
DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null
desktop_entries=("$stage"/usr/share/applications/*.desktop)
[[ ${#desktop_entries[@]} -eq 1 && -f ${desktop_entries[0]} ]] ||
  fail "expected one desktop entry, found: ${desktop_entries[*]}"
app_id=$(basename "${desktop_entries[0]}" .desktop)
icon_sizes=(16 32 48 64 128)
expected=(
  usr/bin/kanzaro
  usr/bin/kanzaro-convert
  "usr/share/applications/$app_id.desktop"
  "usr/share/metainfo/$app_id.metainfo.xml"
  "usr/share/icons/hicolor/scalable/apps/$app_id.svg"
  usr/share/man/man1/kanzaro.1.gz
  usr/share/man/man1/kanzaro-convert.1.gz
  usr/share/bash-completion/completions/kanzaro-convert
  usr/share/zsh/vendor-completions/_kanzaro-convert
  usr/share/fish/vendor_completions.d/kanzaro-convert.fish
  usr/share/doc/kanzaro/copyright
  usr/share/doc/kanzaro/changelog.gz
  usr/share/doc/kanzaro/registry.reg
  usr/share/kanzaro/web/kanzaro.html
  usr/share/kanzaro/web/kanzaro.webmanifest
  usr/share/kanzaro/web/kanzaro-sw.js
  usr/share/kanzaro/web/kanzaro-256.png
)
for size in "${icon_sizes[@]}"; do
  expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
printf '%s\n' "${expected[@]}" | sort >"$work/expected"
(cd "$stage" && find . ! -type d | sed 's|^\./||' | sort) >"$work/found"
diff -u "$work/expected" "$work/found" || fail "the staged install differs from the list above"
echo "application id $app_id: ${#expected[@]} files, as expected"

step "The web page and its zip"
grep -q 'http-equiv="Content-Security-Policy"' "$stage/usr/share/kanzaro/web/kanzaro.html" ||
  fail "the installed web page has no Content-Security-Policy"
zip=$build/kanzaro-web-$version.zip
[ -f "$zip" ] || fail "no $zip"
python3 - "$zip" "$version" <<'PY' || fail "the web zip does not hold the page's files"
import sys, zipfile
names = set(zipfile.ZipFile(sys.argv[1]).namelist())
folder = "kanzaro-web-" + sys.argv[2] + "/"
wanted = {folder + n for n in ("kanzaro.html", "kanzaro.webmanifest", "kanzaro-sw.js",
                               "kanzaro-256.png", "LICENSE")}
sys.exit(0 if names == wanted else f"{sorted(names)} != {sorted(wanted)}")
PY
echo "$(basename "$zip"): the page, its manifest, service worker, icon and LICENSE"

step "Desktop entry, metainfo and icons"
desktop-file-validate "$stage/usr/share/applications/$app_id.desktop"
appstreamcli validate --no-net "$stage/usr/share/metainfo/$app_id.metainfo.xml"
grep -qx "Icon=$app_id" "$stage/usr/share/applications/$app_id.desktop" ||
  fail "the desktop entry does not name the icon $app_id"
grep -q "<id>$app_id</id>" "$stage/usr/share/metainfo/$app_id.metainfo.xml" ||
  fail "the metainfo does not carry the id $app_id"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" \
  "$stage/usr/share/metainfo/$app_id.metainfo.xml" || fail "the metainfo does not launch $app_id.desktop"
for size in "${icon_sizes[@]}"; do
  file -b "$stage/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png" |
    grep -q "^PNG image data, $size x $size," || fail "the ${size}x$size icon is not a $size x $size PNG"
done
echo "icons: ${icon_sizes[*]} px and scalable"

step "Manual pages"
for page in kanzaro kanzaro-convert; do
  warnings=$(zcat "$stage/usr/share/man/man1/$page.1.gz" | groff -k -man -Tutf8 -ww -z 2>&1)
  [ -z "$warnings" ] || fail "$page(1): $warnings"
  zcat "$stage/usr/share/man/man1/$page.1.gz" | grep -q '^\.TH ' || fail "$page(1) has no title"
done
echo "kanzaro(1) and kanzaro-convert(1) format without warnings"

step "The package: control fields and contents"
dpkg-deb -I "$deb"
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = kanzaro ] || fail "package name"
[ "$(field Version)" = "$version" ] || fail "package version"
[ -n "$(field Maintainer)" ] || fail "no maintainer"
[ "$(field Section)" = utils ] || fail "section"
depends=$(field Depends)
depended_packages=$(tr ',' '\n' <<<"$depends" | awk '{ print $1 }')
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
  grep -Fqx "$library" <<<"$depended_packages" ||
    fail "Depends lacks $library (shlibdeps): $depends"
done
grep -Fqx qt6-translations-l10n <<<"$depended_packages" ||
  fail "Depends lacks qt6-translations-l10n, whose qtbase_ja.qm gives Qt's texts: $depends"
[ "$(field Maintainer)" = "$(sed -n 's/^Copyright (c) [0-9]* //p' LICENSE) <maintainers@kanzaro.example>" ] ||
  fail "the maintainer is not the makers named in LICENSE: $(field Maintainer)"
grep -q fonts- <<<"$(field Recommends)" || fail "no Japanese font recommended"
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' | sort >"$work/packaged"
diff -u "$work/expected" "$work/packaged" || fail "the package holds other files than the staged install"
echo "the package holds the ${#expected[@]} files of the staged install"

step "Install the package and run both programs from the PATH"
if dpkg-query -W -f='${Status}' kanzaro 2>/dev/null | grep -q "ok installed"; then
  DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq kanzaro >/dev/null
fi
installed_here=true
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >/dev/null
[ "$(command -v kanzaro-convert)" = /usr/bin/kanzaro-convert ] || fail "kanzaro-convert is not on the PATH"
[ "$(command -v kanzaro)" = /usr/bin/kanzaro ] || fail "kanzaro is not on the PATH"
result=$(kanzaro-convert 0 km mile 1)
[ "$result" = 0.621371192 ] || fail "kanzaro-convert 0 km mile 1 printed '$result'"
echo "kanzaro-convert 0 km mile 1 -> $result"
# The window has nothing to end it: still running after 5 s means it started.
status=0
QT_QPA_PLATFORM=offscreen timeout 5 kanzaro >/dev/null 2>&1 || status=$?
[ "$status" -eq 124 ] || fail "kanzaro ended with status $status within 5 s"
echo "kanzaro started and kept its window open"
[ -s /usr/share/kanzaro/web/kanzaro.html ] || fail "the web page is not installed"

step "Remove the package"
DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq kanzaro >/dev/null
installed_here=false
[[ ! -e /usr/bin/kanzaro && ! -e /usr/bin/kanzaro-convert ]] || fail "programs left after removal"
echo "removed"

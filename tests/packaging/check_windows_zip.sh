#!/usr/bin/env bash
# The zip holds exactly the files listed below, and the programs unpacked from
# it run under Wine with nothing but what it holds: kanzaro-convert converts,
# and kanzaro shows its window and closes. Each DLL and plugin it holds is
# one that the programs load.
#   check_windows_zip.sh WINE ZIP START_AND_CLOSE.exe
set -euo pipefail
WINE=$1
zip=$2
closer=$3
here=$(dirname "$0")
# shellcheck source=tests/packaging/windows_test_prefix.sh
. "$here/windows_test_prefix.sh"

work=$(mktemp -d)
trap 'end_test_prefix; rm -rf "$work"' EXIT

folder=$(basename "$zip" .zip)
expected=(
  kanzaro.exe
  kanzaro-convert.exe
  Qt6Core.dll
  Qt6Gui.dll
  Qt6Widgets.dll
  platforms/qwindows.dll
  styles/qwindowsvistastyle.dll
  translations/qtbase_ja.qm
  libgcc_s_seh-1.dll
  libstdc++-6.dll
  libwinpthread-1.dll
  qt.conf
  LICENSE.txt
  licenses/qt-source.txt
  licenses/qt-copyright.txt
  licenses/LGPL-3.txt
  licenses/GPL-3.txt
  licenses/GPL-2.txt
  licenses/gcc-runtime-copyright.txt
  licenses/mingw-w64-copyright.txt
)
printf "$folder/%s\n" "${expected[@]}" | sort >"$work/expected"
unzip -Z1 "$zip" | grep -v '/$' | sort >"$work/found"
diff -u "$work/expected" "$work/found" || fail "the zip holds other files than the list"
echo "the zip holds the ${#expected[@]} expected files under $folder/"

(cd "$work" && unzip -q "$zip")
app=$work/$folder
make_test_prefix "$work"
cp "$closer" "$work/start_and_close.exe"

result=$(windows_output "$app/kanzaro-convert.exe" length km mile 1)
[ "$result" = 0.621371192 ] || fail "kanzaro-convert.exe length km mile 1 printed '$result'"
echo "kanzaro-convert.exe length km mile 1 -> $result"

# Wine's loader names every DLL it loads. The programs run in a current
# folder that holds a copy of every DLL the zip ships: none may be loaded from
# there, nor from anywhere but the program's folder and Windows' own.
mkdir "$work/cwd"
find "$app" -name '*.dll' -exec cp {} "$work/cwd" \;
cd "$work/cwd"
WINEDEBUG=+loaddll windows_run "$work/start_and_close.exe" "$app/kanzaro.exe" \
  2>"$work/loads" || { grep -v 'trace:loaddll' "$work/loads" >&2; fail "kanzaro.exe did not start and close"; }
WINEDEBUG=+loaddll windows_run "$app/kanzaro-convert.exe" --version >/dev/null 2>>"$work/loads"
wait_for_wine
cd "$work"
# Loaded L"Z:\\tmp\\...\\platforms\\qwindows.dll" -> Z:/tmp/.../platforms/qwindows.dll
grep -o 'Loaded L"[^"]*"' "$work/loads" | sed -e 's/^Loaded L"//' -e 's/"$//' -e 's|\\\\|/|g' |
  sort -u >"$work/paths"
grep -v -e "^Z:$app/" -e '^C:/windows/' -e '/start_and_close\.exe$' "$work/paths" >"$work/elsewhere" || true
[ ! -s "$work/elsewhere" ] || { cat "$work/elsewhere" >&2; fail "DLLs loaded from elsewhere"; }
echo "no DLL is loaded from the current folder or from outside the package and Windows"

sed -n "s|^Z:$app/||p" "$work/paths" | grep '\.dll$' | sort -u >"$work/loaded"
printf '%s\n' "${expected[@]}" | grep '\.dll$' | sort >"$work/shipped"
diff -u "$work/shipped" "$work/loaded" || fail "the DLLs shipped differ from those loaded from the package"
echo "every DLL and plugin shipped is loaded, and none is missing"

#!/usr/bin/env bash
# The installer, in a fresh Wine prefix: a silent install (/S) puts both
# programs into Program Files with a Start-menu entry and an uninstaller; the
# installed kanzaro-convert converts; the installed kanzaro shows its window
# and closes; a silent uninstall then leaves no file and no registry entry
# behind that was not there before.
#   check_windows_installer.sh WINE INSTALLER.exe START_AND_CLOSE.exe
set -euo pipefail
WINE=$1
installer=$2
closer=$3
here=$(dirname "$0")
# shellcheck source=tests/packaging/windows_test_prefix.sh
. "$here/windows_test_prefix.sh"

work=$(mktemp -d)
trap 'end_test_prefix; rm -rf "$work"' EXIT
make_test_prefix "$work"
drive_c=$WINEPREFIX/drive_c

# Every file and folder of drive C: outside the temporary folders (where the
# uninstaller runs a copy of itself), and every registry key and value that
# names the program. Wine writes the registry files when its server ends.
snapshot() {
  wait_for_wine
  (cd "$drive_c" && find . | grep -viE '/temp/' | sort) >"$work/$1.files"
  cat "$WINEPREFIX"/*.reg | grep -i kanzaro >"$work/$1.registry" || true
}
snapshot before

windows_run "$installer" /S
wait_for_wine
install_dir=$drive_c/Program\ Files/Kanzaro
for file in kanzaro.exe kanzaro-convert.exe Uninstall.exe platforms/qwindows.dll; do
  [ -f "$install_dir/$file" ] || fail "the install has no $file"
done
shortcut=$(find "$drive_c" -name 'Kanzaro 単位換算.lnk')
[ -n "$shortcut" ] || fail "no Start-menu entry named Kanzaro 単位換算"
strings -a "$shortcut" | grep -qxF 'C:\Program Files\Kanzaro\kanzaro.exe' ||
  fail "the Start-menu entry does not start the installed kanzaro.exe"
echo "installed, Start-menu entry ${shortcut#"$drive_c"/}"
grep -q 'Uninstall\\\\Kanzaro\]' "$WINEPREFIX/system.reg" ||
  fail "Windows' list of programs does not know the uninstaller"

result=$(windows_output 'C:\Program Files\Kanzaro\kanzaro-convert.exe' temperature K degC 300)
[ "$result" = 26.85 ] || fail "the installed kanzaro-convert printed '$result'"
echo "installed kanzaro-convert.exe temperature K degC 300 -> $result"
cp "$closer" "$work/start_and_close.exe"
windows_run "$work/start_and_close.exe" 'C:\Program Files\Kanzaro\kanzaro.exe' ||
  fail "the installed kanzaro.exe did not start and close"

windows_run 'C:\Program Files\Kanzaro\Uninstall.exe' /S
snapshot after
diff -u "$work/before.files" "$work/after.files" || fail "files left behind by the uninstaller"
diff -u "$work/before.registry" "$work/after.registry" || fail "registry entries left behind"
echo "uninstalled: no file and no registry entry left behind"

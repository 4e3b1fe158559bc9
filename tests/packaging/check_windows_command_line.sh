#!/usr/bin/env bash
# The installer's part for kanzaro-convert under Wine, in a fresh prefix: a
# silent install adds the program folder to the user's PATH after what was
# there, writes the App Paths entry and the Start-menu item that opens cmd
# with kanzaro-convert ready; a new cmd then finds kanzaro-convert by name.
# A second install adds nothing twice; the uninstaller removes the entry it
# added, the App Paths key and the item, and leaves the rest of PATH as it was.
#   check_windows_command_line.sh WINE INSTALLER.exe
set -euo pipefail
WINE=$1
installer=$2
here=$(dirname "$0")
# shellcheck source=tests/packaging/windows_test_prefix.sh
. "$here/windows_test_prefix.sh"
make_test_prefix "$work"
drive_c=$WINEPREFIX/drive_c
dir='C:\Program Files\Kanzaro'
menu="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Kanzaro"
item='kanzaro-convert (コマンド プロンプト).lnk'
app_paths='HKLM\Software\Microsoft\Windows\CurrentVersion\App Paths\kanzaro-convert.exe'
user_path='C:\Tools;%USERPROFILE%\bin'

# A value as reg query prints it: "    NAME    TYPE    DATA".
value() { windows_output reg query "$1" /v "$2" 2>/dev/null | sed -n "s/^ *$3 *REG_[A-Z_]* *//p"; }
path_value() { value 'HKCU\Environment' Path Path; }

windows_run reg add 'HKCU\Environment' /v Path /t REG_EXPAND_SZ /d "$user_path" /f >/dev/null
windows_run "$installer" /S || fail "the silent install failed"
wait_for_wine

[ "$(path_value)" = "$user_path;$dir" ] || fail "PATH after the install is '$(path_value)'"
[ "$(value "$app_paths" '' '(Default)')" = "$dir\\kanzaro-convert.exe" ] ||
  fail "App Paths: $(windows_output reg query "$app_paths")"
[ "$(value "$app_paths" Path Path)" = "$dir" ] || fail "App Paths has no Path '$dir'"
[ -f "$menu/$item" ] || fail "no Start-menu item $item"
strings -a "$menu/$item" | grep -qi 'cmd.exe' || fail "the item does not open cmd"
strings -a -el "$menu/$item" | grep -qF 'kanzaro-convert --help' ||
  fail "the item does not show the help: $(strings -a -el "$menu/$item")"

# A new cmd has the user's PATH from the registry and finds the program.
wineserver_restart() { "$wineserver" -k >/dev/null 2>&1 || true; wait_for_wine; }
wineserver_restart
found=$(windows_output cmd /c "kanzaro-convert temperature K degC 300") || true
[ "$found" = 26.85 ] || fail "cmd did not find kanzaro-convert by name: '$found'"
# The item's command, as cmd runs it, in the user's folder.
started=$(windows_output cmd /c "cd /d \"%USERPROFILE%\" && set \"PATH=$dir;%PATH%\" && kanzaro-convert --version") || true
[[ $started == kanzaro-convert\ * ]] || fail "the item's command printed '$started'"

# Installed again over itself: PATH holds the folder once.
windows_run "$installer" /S || fail "the repair failed"
wait_for_wine
[ "$(path_value)" = "$user_path;$dir" ] || fail "PATH after a repair is '$(path_value)'"

windows_run "$dir\\Uninstall.exe" /S || fail "the uninstall failed"
wait_for_wine
[ "$(path_value)" = "$user_path" ] || fail "PATH after the uninstall is '$(path_value)'"
windows_output reg query "$app_paths" >/dev/null 2>&1 && fail "App Paths is left"
[ -e "$menu/$item" ] && fail "the Start-menu item is left"
windows_output reg query 'HKCU\Software\Kanzaro' >/dev/null 2>&1 && fail "HKCU\\Software\\Kanzaro is left"

# A folder the user had put on PATH before is neither added nor removed.
windows_run reg add 'HKCU\Environment' /v Path /t REG_EXPAND_SZ /d "$dir\\;C:\\Tools" /f >/dev/null
windows_run "$installer" /S || fail "the second install failed"
wait_for_wine
[ "$(path_value)" = "$dir\\;C:\\Tools" ] || fail "PATH with the folder there is '$(path_value)'"
windows_run "$dir\\Uninstall.exe" /S || fail "the second uninstall failed"
wait_for_wine
[ "$(path_value)" = "$dir\\;C:\\Tools" ] || fail "the user's own entry went: '$(path_value)'"
echo "PATH, App Paths and the Start-menu item installed and removed"

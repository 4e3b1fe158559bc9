#!/usr/bin/env bash
# The installer under Wine, one scenario a run, each in a fresh Wine prefix:
#   install      a silent install (/S): the files, both Start-menu entries, the
#                uninstall entry's values and types, the installer's version
#                resource; the installed programs work; a silent reinstall of
#                the same version (repair); the entry's QuietUninstallString
#                then leaves no file and no registry entry behind.
#   upgrade      an older installer's install, upgraded silently; the older
#                installer run again is refused (a downgrade) and changes nothing.
#   other-folder a reinstall with /D= elsewhere removes the first folder's
#                files and uninstaller but not a file the user put there.
#   running      Kanzaro running (kanzaro-convert during an upgrade, the
#                window during an uninstall): each refused silently with exit
#                code 3, nothing changed; asked on English and Japanese
#                Windows, Cancel ends with 3 and Retry, once it is closed,
#                goes on; once it is closed, each goes through.
#   bad-folder   /D= relative, a drive root, a file, below a file, on a
#                missing drive, where no file can be made: refused with exit
#                code 4, writing nothing.
#   interactive  on the display, Japanese Windows: over an older version, the
#                upgrade question answered, Cancel on the next page; the old
#                version is left as it was and still works. Then the upgrade
#                through every page, and the Finish page starts the window;
#                on English Windows, the repair question cancelled.
#   check_windows_installer.sh SCENARIO WINE INSTALLER.exe OLD_INSTALLER.exe
#                              START_AND_CLOSE.exe PRINT_VERSION_RESOURCE.exe
# The environment gives what the entry must say: KANZARO_VERSION,
# KANZARO_OLD_VERSION, KANZARO_VENDOR, KANZARO_TITLE, KANZARO_COPYRIGHT.
set -euo pipefail
scenario=$1
WINE=$2
installer=$3
old_installer=$4
closer=$5
version_printer=$6
here=$(dirname "$0")
# shellcheck source=tests/packaging/windows_test_prefix.sh
. "$here/windows_test_prefix.sh"
make_test_prefix "$work"
drive_c=$WINEPREFIX/drive_c
cp "$closer" "$work/start_and_close.exe"
default_dir='C:\Program Files\Kanzaro'
menu="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Kanzaro"
entry_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kanzaro'

unix_path() { # C:\Some\Folder -> the file in the prefix
  local path=${1#C:\\}
  echo "$drive_c/${path//\\//}"
}

# Every file and folder of drive C: outside the temporary folders (where the
# uninstaller runs a copy of itself), and every registry key and value that
# names the program, without the time Wine notes of each key's last change.
# Wine writes the registry files when its server ends.
snapshot() {
  wait_for_wine
  (cd "$drive_c" && find . | grep -viE '/temp/' | sort) >"$work/$1.files"
  cat "$WINEPREFIX"/*.reg | grep -i kanzaro | sed 's/^\(\[.*\]\) [0-9]*$/\1/' >"$work/$1.registry" || true
}
same_as() {
  snapshot now
  diff -u "$work/$1.files" "$work/now.files" || fail "$2: files changed"
  diff -u "$work/$1.registry" "$work/now.registry" || fail "$2: registry changed"
}

# The uninstall entry as reg export writes it (UTF-16), in UTF-8.
entry() {
  windows_run reg export "$entry_key" "Z:${work//\//\\}\\entry.reg" /y >/dev/null 2>&1 ||
    return 1
  iconv -f UTF-16 -t UTF-8 "$work/entry.reg" | tr -d '\r' | sed 's/^\xef\xbb\xbf//'
}

# The install in folder $1 (a Windows path) of version $2: its programs and
# uninstaller, both Start-menu entries pointing into it, the uninstall entry
# with every value and its type, and both programs working.
check_install() {
  local dir=$1 version=$2 file quoted
  for file in kanzaro.exe kanzaro-convert.exe Uninstall.exe qt.conf platforms/qwindows.dll; do
    [ -f "$(unix_path "$dir")/$file" ] || fail "the install in $dir has no $file"
  done
  for row in 'Kanzaro 単位換算.lnk|kanzaro.exe' 'Kanzaro のアンインストール.lnk|Uninstall.exe'; do
    [ -f "$menu/${row%|*}" ] || fail "no Start-menu entry ${row%|*}"
    strings -a "$menu/${row%|*}" | grep -qixF "$dir\\${row#*|}" ||
      fail "the Start-menu entry ${row%|*} does not start $dir\\${row#*|}"
  done

  quoted=${dir//\\/\\\\}
  entry >"$work/entry.txt" || fail "no uninstall entry"
  cat >"$work/entry.expected" <<END
Windows Registry Editor Version 5.00
[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Kanzaro]
"DisplayIcon"="$quoted\\\\kanzaro.exe"
"DisplayName"="Kanzaro 単位換算"
"DisplayVersion"="$version"
"InstallLocation"="$quoted"
"NoModify"=dword:00000001
"NoRepair"=dword:00000001
"Publisher"="$KANZARO_VENDOR"
"QuietUninstallString"="\\"$quoted\\\\Uninstall.exe\\" /S"
"StartMenu"="Kanzaro"
"UninstallString"="\\"$quoted\\\\Uninstall.exe\\""
"URLInfoAbout"="https://kanzaro.example/"
END
  grep -v -e '^$' -e '^"EstimatedSize"=' "$work/entry.txt" |
    diff -u "$work/entry.expected" - || fail "the uninstall entry differs"
  # EstimatedSize: a REG_DWORD of KiB, the size of the folder's files.
  local size expected
  size=$(sed -n 's/^"EstimatedSize"=dword:\([0-9a-f]\{8\}\)$/\1/p' "$work/entry.txt")
  [ -n "$size" ] || fail "EstimatedSize is no REG_DWORD: $(grep EstimatedSize "$work/entry.txt")"
  size=$((16#$size))
  expected=$(find "$(unix_path "$dir")" -type f -printf '%s\n' | awk '{ s += $1 } END { print int(s / 1024) }')
  if [ $((size * 100)) -lt $((expected * 99)) ] || [ $((size * 100)) -gt $((expected * 101)) ]; then
    fail "EstimatedSize is $size KiB, the files take $expected KiB"
  fi

  local result
  result=$(windows_output "$dir\\kanzaro-convert.exe" temperature K degC 300)
  [ "$result" = 26.85 ] || fail "the installed kanzaro-convert printed '$result'"
  windows_run "$work/start_and_close.exe" "$dir\\kanzaro.exe" ||
    fail "the installed kanzaro.exe did not start and close"
  echo "$version installed in $dir: files, Start menu, uninstall entry ($size KiB), both programs work"
}

# Runs the installer $1 with the rest as its arguments; its exit status.
run_installer() {
  local status=0
  windows_run "$@" || status=$?
  wait_for_wine
  return "$status"
}

quiet_uninstall() {
  local command
  command=$(entry | sed -n 's/^"QuietUninstallString"="\\"\(.*\)\\" \/S"$/\1/p' | sed 's/\\\\/\\/g')
  [ -n "$command" ] || fail "no QuietUninstallString"
  windows_run "$command" /S || fail "$command /S failed"
}

# Japanese Windows: Wine takes the UI language from LC_MESSAGES.
japanese_locale() {
  [ -d "$work/locale" ] && return 0
  mkdir "$work/locale"
  localedef -i ja_JP -f UTF-8 "$work/locale/ja_JP.UTF-8" 2>/dev/null ||
    [ -f "$work/locale/ja_JP.UTF-8/LC_MESSAGES/SYS_LC_MESSAGES" ] || fail "no ja_JP locale"
}
# Every window of the installer bears its caption ($caption), in the page
# language. Waits for one not seen before ($seen) of $installer_pid: $window.
next_window() {
  for _ in $(seq 600); do
    for id in $(xdotool search --onlyvisible --name "^$caption\$" 2>/dev/null || true); do
      case $seen in *" $id "*) ;; *) seen="$seen$id " window=$id && return 0 ;; esac
    done
    if ! kill -0 "$installer_pid" 2>/dev/null; then
      local status=0
      wait "$installer_pid" || status=$?
      fail "the installer ended early, with exit status $status, before a window '$caption'"
    fi
    sleep 0.1
  done
  fail "no new window '$caption'"
}
press() { xdotool windowfocus --sync "$window" key --delay 100 "$@"; }

# Starts the installed program $1 with the rest as its arguments, in the
# background, its standard input a pipe held open until end_program; once
# it runs, it holds the mutex the installer looks for. $program_pid.
start_program() {
  mkfifo "$work/input"
  "$WINE" "$@" <"$work/input" >/dev/null 2>&1 &
  program_pid=$!
  exec 4>"$work/input"
  # The mutex is taken first thing; a converted line shows the program is there.
  sleep 3
  kill -0 "$program_pid" 2>/dev/null || fail "$1 did not start"
}
end_program() {
  exec 4>&-
  kill "$program_pid" 2>/dev/null || true
  wait "$program_pid" 2>/dev/null || true
  rm -f "$work/input"
}
# The command $2 (rest: its arguments) must end with $1. The server runs on
# while a program does: nothing waits for it here.
expect_status() {
  local expected=$1 status=0
  shift
  "$@" || status=$?
  [ "$status" = "$expected" ] || fail "$* ended with $status, not $expected"
}
# Runs one Windows command line as written, through a batch file: Wine would
# quote an argument with spaces, and the uninstaller reads _?= only unquoted.
# Its exit status.
run_line() {
  printf '%s\r\nexit /b %%ERRORLEVEL%%\r\n' "$1" >"$work/line.bat"
  windows_run cmd /c "$work/line.bat" >/dev/null
}
# While a program runs, Wine keeps the registry in its server: the files of
# drive C: and the uninstall entry as reg export reads it, live.
live_snapshot() {
  (cd "$drive_c" && find . | grep -viE '/temp/' | sort) >"$work/$1.files"
  entry >"$work/$1.registry" 2>/dev/null || true
}
same_as_live() {
  live_snapshot now
  diff -u "$work/$1.files" "$work/now.files" || fail "$2: files changed"
  diff -u "$work/$1.registry" "$work/now.registry" || fail "$2: the uninstall entry changed"
}

case $scenario in
  running)
    run_installer "$old_installer" /S || fail "the older installer failed"
    live_snapshot old
    start_program "$default_dir\\kanzaro-convert.exe" length m km
    expect_status 3 windows_run "$installer" /S
    same_as_live old "an upgrade while kanzaro-convert runs"
    check_install "$default_dir" "$KANZARO_OLD_VERSION"
    echo "upgrade with kanzaro-convert running: refused (3), $KANZARO_OLD_VERSION whole and working"
    # Asked, in English and in Japanese: Cancel ends with 3, changing nothing.
    japanese_locale
    for language in en ja; do
      if [ $language = ja ]; then
        LOCPATH=$work/locale LC_ALL=ja_JP.UTF-8 "$WINE" "$installer" &
        caption="Kanzaro 単位換算 $KANZARO_VERSION セットアップ"
      else
        "$WINE" "$installer" &
        caption="Kanzaro 単位換算 $KANZARO_VERSION Setup"
      fi
      installer_pid=$!
      seen=' '
      next_window
      press Escape
      expect_status 3 wait "$installer_pid"
      same_as_live old "Cancel on the question ($language)"
    done
    echo "asked in English and Japanese: Cancel ended with 3, nothing changed"
    # Retry once it is closed goes on, to the upgrade question (cancelled: 2).
    LOCPATH=$work/locale LC_ALL=ja_JP.UTF-8 "$WINE" "$installer" &
    installer_pid=$!
    seen=' '
    next_window
    end_program
    press Return
    next_window
    press Escape
    expect_status 2 wait "$installer_pid"
    echo "Retry after closing kanzaro-convert: on to the upgrade question"
    wait_for_wine
    run_installer "$installer" /S || fail "the upgrade after closing kanzaro-convert failed"
    check_install "$default_dir" "$KANZARO_VERSION"
    echo "kanzaro-convert closed: upgraded to $KANZARO_VERSION"

    live_snapshot installed
    WINEQT_QPA_PLATFORM=offscreen start_program "$default_dir\\kanzaro.exe"
    # In place (_?=), the uninstaller's exit code is its own.
    expect_status 3 run_line "\"$default_dir\\Uninstall.exe\" /S _?=$default_dir"
    same_as_live installed "an uninstall while the window is open"
    echo "uninstall with the window open: refused (3), nothing removed"
    end_program
    wait_for_wine
    quiet_uninstall
    wait_for_wine
    [ ! -e "$(unix_path "$default_dir")" ] || fail "the uninstall left $default_dir"
    ! entry >/dev/null || fail "the uninstall left its entry"
    echo "the window closed: uninstalled, no file and no entry left"
    ;;

  bad-folder)
    echo 'my notes' >"$drive_c/notes.txt"
    snapshot before
    for folder in 'Kanzaro' 'Tools\Kanzaro' '\Kanzaro' 'C:Kanzaro' 'C:\' 'C:' \
                  'C:\notes.txt' 'C:\notes.txt\Kanzaro' 'Q:\Kanzaro' 'Z:\proc\kanzaro'; do
      expect_status 4 windows_run "$installer" /S "/D=$folder"
      same_as before "an install into $folder"
    done
    echo "refused with 4, nothing written: relative, root, file, missing drive, unwritable folders"
    ;;

  install)
    # NSIS files the Japanese table under code page 932 (03A4), not 1200 as
    # the programs do; its texts are UTF-16 all the same.
    "$WINE" "$version_printer" "$installer" | tr -d '\r' >"$work/version.txt"
    cat >"$work/version.expected" <<END
FileVersion#=$KANZARO_VERSION.0
Translation=041103A4
CompanyName=$KANZARO_VENDOR
FileDescription=Kanzaro 単位換算 セットアップ
FileVersion=$KANZARO_VERSION
LegalCopyright=$KANZARO_COPYRIGHT
ProductName=$KANZARO_TITLE
ProductVersion=$KANZARO_VERSION
END
    diff -u "$work/version.expected" "$work/version.txt" || fail "the installer's version resource"
    echo "the installer's version resource names $KANZARO_TITLE $KANZARO_VERSION"

    snapshot before
    run_installer "$installer" /S || fail "the silent install failed"
    check_install "$default_dir" "$KANZARO_VERSION"
    snapshot installed
    run_installer "$installer" /S || fail "the silent repair failed"
    same_as installed "a repair of the same version"
    check_install "$default_dir" "$KANZARO_VERSION"
    echo "a silent reinstall of $KANZARO_VERSION repairs it in place"
    quiet_uninstall
    same_as before "the uninstall"
    echo "uninstalled: no file and no registry entry left behind"
    ;;

  upgrade)
    run_installer "$old_installer" /S || fail "the older installer failed"
    check_install "$default_dir" "$KANZARO_OLD_VERSION"
    run_installer "$installer" /S || fail "the upgrade failed"
    check_install "$default_dir" "$KANZARO_VERSION"
    snapshot upgraded
    status=0
    run_installer "$old_installer" /S || status=$?
    [ "$status" = 2 ] || fail "the downgrade ended with $status, not 2 (refused)"
    same_as upgraded "a refused downgrade"
    check_install "$default_dir" "$KANZARO_VERSION"
    echo "$KANZARO_OLD_VERSION upgraded to $KANZARO_VERSION; the downgrade back was refused"
    ;;

  other-folder)
    other_dir='C:\Tools\Kanzaro2'
    run_installer "$installer" /S || fail "the silent install failed"
    echo 'my notes' >"$(unix_path "$default_dir")/notes.txt"
    # /D= takes the rest of the command line, unquoted (Wine would quote a
    # folder with spaces, as any program starting another does).
    run_installer "$installer" /S "/D=$other_dir" || fail "the reinstall elsewhere failed"
    check_install "$other_dir" "$KANZARO_VERSION"
    left=$(cd "$(unix_path "$default_dir")" && find . -mindepth 1 | sort | tr '\n' ' ')
    [ "$left" = './notes.txt ' ] || fail "the first folder still holds: $left"
    echo "reinstalled into $other_dir; the first folder keeps only the user's notes.txt"
    quiet_uninstall
    wait_for_wine
    [ ! -e "$(unix_path "$other_dir")" ] || fail "the uninstall left $other_dir"
    [ ! -e "$menu" ] || fail "the uninstall left the Start-menu folder"
    ! entry >/dev/null || fail "the uninstall left its entry"
    [ "$(cat "$(unix_path "$default_dir")/notes.txt")" = 'my notes' ] || fail "notes.txt was touched"
    echo "uninstalled from $other_dir; notes.txt is still there"
    ;;

  interactive)
    run_installer "$old_installer" /S || fail "the older installer failed"
    snapshot old
    japanese_locale
    LOCPATH=$work/locale LC_ALL=ja_JP.UTF-8 "$WINE" "$installer" &
    installer_pid=$!
    caption="Kanzaro 単位換算 $KANZARO_VERSION セットアップ"
    seen=' '
    next_window
    echo "the upgrade question: $caption"
    press Return
    next_window
    echo "the Welcome page; Next, then Cancel on the licence page"
    press Return
    sleep 1
    press Escape
    next_window
    echo "the question whether to quit: yes"
    press Return
    status=0
    wait "$installer_pid" || status=$?
    [ "$status" = 1 ] || fail "the cancelled installer ended with $status, not 1"
    same_as old "a cancelled upgrade"
    check_install "$default_dir" "$KANZARO_OLD_VERSION"
    echo "cancelled: $KANZARO_OLD_VERSION is installed as before and works"

    # Again, to the end: every page with its default button, then Finish
    # with "start Kanzaro" ticked, as it is unless the user clears it.
    LOCPATH=$work/locale LC_ALL=ja_JP.UTF-8 "$WINE" "$installer" &
    installer_pid=$!
    seen=' ' # the X server hands the new installer the ended one's window ids
    next_window
    press Return
    next_window
    for _ in Welcome Licence Folder Start-menu; do
      sleep 1
      press Return
    done
    echo "upgrading with the default answers; then Finish"
    # The Finish page follows the install step; until then Return does nothing.
    for _ in $(seq 60); do
      program=$(xdotool search --onlyvisible --name "^$KANZARO_TITLE\$" 2>/dev/null | head -1) || true
      [ -n "$program" ] && break
      if kill -0 "$installer_pid" 2>/dev/null; then press Return 2>/dev/null || true; fi
      sleep 2
    done
    [ -n "$program" ] || fail "the Finish page did not start $KANZARO_TITLE"
    echo "the Finish page started the window \"$KANZARO_TITLE\""
    xdotool windowfocus --sync "$program" key alt+F4
    wait "$installer_pid" || fail "the interactive upgrade failed"
    wait_for_wine
    check_install "$default_dir" "$KANZARO_VERSION"

    # Any other UI language gets English pages: the repair question, in
    # English, cancelled with Escape, changes nothing.
    snapshot upgraded
    "$WINE" "$installer" &
    installer_pid=$!
    caption="Kanzaro 単位換算 $KANZARO_VERSION Setup"
    seen=' '
    next_window
    press Escape
    status=0
    wait "$installer_pid" || status=$?
    [ "$status" = 2 ] || fail "the cancelled repair ended with $status, not 2"
    same_as upgraded "a cancelled repair"
    echo "in English: $caption; the repair question cancelled changes nothing"
    ;;
  *) fail "no scenario $scenario" ;;
esac

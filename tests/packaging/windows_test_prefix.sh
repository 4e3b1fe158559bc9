# shellcheck shell=bash
# Sourced by the Windows package checks: a Wine prefix and an X display of the
# check's own, both removed when the check ends, so that parallel checks and
# the other tests never see each other's files, registry or windows.
# Sourcing it makes the check's folder, $work, removed with the rest.
#   WINE=/usr/lib/wine/wine64 (set by the caller)
#   make_test_prefix DIR      fresh prefix in DIR/prefix, display started
#   windows_run PROGRAM ARGS  runs a Windows program in it
#   windows_output PROGRAM ARGS  the same, for a command substitution
#   wait_for_wine             waits until every program of the prefix has ended
#   fail MESSAGE              ends the check with MESSAGE

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

make_test_prefix() {
  test_dir=$1
  export WINEPREFIX=$1/prefix
  export WINEDEBUG=${WINEDEBUG:--all}
  # Without these Wine offers to install Mono and Gecko on first use, and
  # copies every Start-menu entry into the Unix desktop's menus in $HOME.
  export WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe=d'
  export LC_ALL=C.UTF-8
  # Only what the package itself ships may be found.
  unset WINEPATH
  wineserver=$(dirname "$WINE")/wineserver

  exec 3>"$1/display"
  Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$1/display" ] && break
    sleep 0.1
  done
  [ -s "$1/display" ] || { echo "FAILED: Xvfb did not start" >&2; return 1; }
  DISPLAY=:$(cat "$1/display")
  export DISPLAY
  "$WINE" wineboot --init >/dev/null 2>&1
  wait_for_wine
}

windows_run() { "$WINE" "$@"; }

# Wine's services, started by the first program after a server start, hold
# that program's standard handles until the server ends: a command
# substitution reading them directly would wait for that.
windows_output() {
  local status=0
  "$WINE" "$@" >"$test_dir/output" || status=$?
  # Windows ends lines with CR LF; the substitution drops only the LF.
  tr -d '\r' <"$test_dir/output"
  return "$status"
}

wait_for_wine() { "$wineserver" -w; }

# Ends the prefix's programs and the display; for the caller's EXIT trap.
end_test_prefix() {
  if [ -n "${wineserver:-}" ]; then "$wineserver" -k >/dev/null 2>&1 || true; fi
  if [ -n "${xvfb_pid:-}" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  wait 2>/dev/null || true
}

# A step that fails outside fail() says which it was, inside a function too.
set -o errtrace
trap 'echo "FAILED at line $LINENO: $BASH_COMMAND" >&2' ERR

work=$(mktemp -d)
trap 'end_test_prefix; rm -rf "$work"' EXIT

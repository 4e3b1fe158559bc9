#!/usr/bin/env bash
# The real window on an X server (Xvfb) offers the window manager every size
# of its icon in _NET_WM_ICON, so that neither the title bar nor the task
# switcher stretches a small one.
#   window_icon_sizes.sh KANZARO SIZE...
# Needs xvfb-run and xprop (x11-utils).
set -euo pipefail
exe=$1
shift
expected=$(printf '%s\n' "$@")
found=$(xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$1" 2>/dev/null &
  pid=$!
  trap "kill $pid 2>/dev/null; wait $pid 2>/dev/null" EXIT
  for _ in $(seq 200); do
    if icons=$(xprop -len 4000000 -name Kanzaro _NET_WM_ICON 2>/dev/null) &&
       [[ $icons == *"Icon ("* ]]; then
      printf "%s\n" "$icons"
      exit 0
    fi
    sleep 0.05
  done
  echo "no window named Kanzaro with an icon appeared" >&2
  exit 1' bash "$exe" | sed -n 's/.*Icon (\([0-9]*\) x \1).*/\1/p')
if [ "$found" != "$expected" ]; then
  echo "_NET_WM_ICON holds the sizes" $found "instead of" "$@" >&2
  exit 1
fi
echo "_NET_WM_ICON holds the sizes" $found

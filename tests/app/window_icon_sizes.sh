#!/usr/bin/env bash
# The real window on an X server (Xvfb) offers the window manager every size
# of its icon in _NET_WM_ICON, so that neither the title bar nor the task
# switcher stretches a small one. It maps with the sizes a title bar and a
# task bar take and adds the rest once it is painted: the test waits for them.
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
  sizes=
  for _ in $(seq 200); do
    if icons=$(xprop -len 4000000 -name Kanzaro _NET_WM_ICON 2>/dev/null) &&
       [[ $icons == *"Icon ("* ]]; then
      sizes=$(printf "%s\n" "$icons" | sed -n "s/.*Icon (\([0-9]*\) x \1).*/\1/p")
      [ "$sizes" = "$2" ] && break
    fi
    sleep 0.05
  done
  [ -n "$sizes" ] || echo "no window named Kanzaro with an icon appeared" >&2
  printf "%s\n" "$sizes"' bash "$exe" "$expected")
if [ "$found" != "$expected" ]; then
  echo "_NET_WM_ICON holds the sizes" $found "instead of" "$@" >&2
  exit 1
fi
echo "_NET_WM_ICON holds the sizes" $found

#!/usr/bin/env bash
# Runs a program as a screen reader meets it on a Linux desktop: on an X
# display (Xvfb) and a D-Bus session of its own, with the AT-SPI bus and
# registry, and Qt's AT-SPI bridge on without a screen reader running.
#   on_accessibility_bus.sh PROGRAM [ARGUMENT...]
# Needs Xvfb, dbus-run-session, gdbus and at-spi2-core.
set -euo pipefail
# The bus's socket lives there; other runs on the machine keep theirs apart.
runtime=$(mktemp -d)
export XDG_RUNTIME_DIR=$runtime
# An X server on a display number it picks itself: two runs never race for one.
exec 3>"$runtime/display"
Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$runtime"' EXIT
for _ in $(seq 100); do
  [ -s "$runtime/display" ] && break
  sleep 0.1
done
[ -s "$runtime/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(cat "$runtime/display")
dbus-run-session -- bash -c '
  set -euo pipefail
  /usr/libexec/at-spi-bus-launcher --launch-immediately &
  launcher=$!
  trap "kill $launcher 2>/dev/null || true" EXIT
  # Qt asks the session bus for the accessibility bus, as on a desktop.
  # A busy machine may take seconds to start it.
  ready=no
  for _ in $(seq 300); do
    if gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
                  --method org.a11y.Bus.GetAddress >/dev/null 2>&1; then
      ready=yes
      break
    fi
    sleep 0.1
  done
  [ "$ready" = yes ] || { echo "the AT-SPI bus did not start" >&2; exit 1; }
  env -u WAYLAND_DISPLAY -u AT_SPI_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
      QT_QPA_PLATFORM=xcb "$@"' bash "$@"

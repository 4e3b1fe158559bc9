#!/usr/bin/env bash
# Takes docs/screenshot-windows.png: the window of kanzaro.exe from the zip, as
# Wine draws it (frame and title bar included) with Qt's windows platform
# plugin, in a Wine virtual desktop on Xvfb. Needs x11-apps and netpbm.
#   docs/windows_screenshot.sh ZIP [OUTPUT.png]
set -euo pipefail
cd "$(dirname "$0")/.."
zip=$(realpath "$1")
output=$(realpath "${2:-docs/screenshot-windows.png}")
WINE=${WINE:-/usr/lib/wine/wine64}
. tests/packaging/windows_test_prefix.sh

work=$(mktemp -d)
trap 'end_test_prefix; rm -rf "$work"' EXIT
make_test_prefix "$work"
(cd "$work" && unzip -q "$zip")
# Wine draws the title-bar buttons with its Marlett font, which this Wine looks
# for in the prefix's font folder rather than where fonts-wine puts it.
mkdir -p "$WINEPREFIX/drive_c/windows/Fonts"
cp /usr/share/wine/fonts/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
app=$(find "$work" -maxdepth 2 -name kanzaro.exe)

# The virtual desktop fills the display that make_test_prefix starts.
"$WINE" explorer /desktop=Kanzaro,1024x768 "$app" >/dev/null 2>&1 &
# Wine's start-up and Qt's first paint: generous, since nothing tells when it is done.
sleep "${KANZARO_SCREENSHOT_DELAY:-15}"
# The desktop around the window is one plain colour, which pnmcrop cuts away.
xwd -root -silent | xwdtopnm 2>/dev/null | pnmcrop 2>/dev/null | pnmtopng >"$output"
echo "wrote $output"

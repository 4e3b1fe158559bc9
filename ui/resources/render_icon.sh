#!/bin/sh
# Renders kanzaro.png (32 x 32, at most 256 colours) from kanzaro.svg.
# Needs Debian's librsvg2-bin and pngquant.
set -eu
here=$(dirname "$0")
tmp=$(mktemp)
trap 'rm -f "$tmp"' EXIT
rsvg-convert -w 32 -h 32 "$here/kanzaro.svg" -o "$tmp"
pngquant --force --strip 256 --output "$here/kanzaro.png" "$tmp"

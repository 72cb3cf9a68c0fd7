#!/usr/bin/env bash
# Regenerates the PNGs of this folder from icons-src/*.svg. Run it after changing a picture;
# the build uses only the PNGs. Needs rsvg-convert (Debian: librsvg2-bin) or ImageMagick, and
# the DejaVu fonts for the pictures that draw letters.
set -euo pipefail
cd "$(dirname "$0")"
mkdir -p icons

render() { # svg, png, size
  if command -v rsvg-convert >/dev/null; then
    rsvg-convert -w "$3" -h "$3" -o "$2" "$1"
  else
    convert -background none -density 384 "$1" -resize "$3x$3" -depth 8 "PNG32:$2"
  fi
}

for svg in icons-src/*.svg; do
  name=$(basename "$svg" .svg)
  case "$name" in
    zelto)        render "$svg" zelto.png 48; render "$svg" zelto-256.png 256
                  # the installed icon's other sizes (the hicolor theme takes 48 and 256 from above)
                  mkdir -p desktop/icons
                  for size in 16 32 64 128; do render "$svg" "desktop/icons/zelto-$size.png" "$size"; done ;;
    logo)         render "$svg" logo.png 64 ;;
    hand-pointer) render "$svg" icons/hand-pointer.png 32 ;;
    layout-*)     render "$svg" "icons/$name.png" 48 ;;
    *)            render "$svg" "icons/$name.png" 24 ;;
  esac
done

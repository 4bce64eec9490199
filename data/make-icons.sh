#!/usr/bin/env bash
# Draws the factory effect icons (64 x 64 PNG, transparent background) into OUTPUT_DIR.
#   make-icons.sh OUTPUT_DIR
set -euo pipefail
out=${1:?usage: make-icons.sh OUTPUT_DIR}
command -v convert >/dev/null || { echo "make-icons: ImageMagick 'convert' is missing" >&2; exit 1; }
mkdir -p "$out"
font=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf

# name, fill colour, glyph drawn in the middle
icon() {
  convert -size 64x64 xc:none -fill "$2" -stroke white -strokewidth 3 \
    -draw "roundrectangle 3,3 60,60 12,12" \
    -font "$font" -pointsize 30 -fill white -stroke none -gravity center \
    -annotate +0+1 "$3" "PNG32:$out/$1.png"
}
icon seat '#2f6fb0' 'F'
icon tilt '#3f8f5f' 'P'
icon wind '#5fa0c8' 'W'
icon water '#1f4f9f' 'H'
icon scent '#9f4fa0' 'Z'
icon strobe '#d0a020' 'S'
icon smoke '#707070' 'D'

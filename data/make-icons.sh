#!/usr/bin/env bash
# Draws the factory effect icons (64 x 64 PNG, transparent background) into OUTPUT_DIR, or
# with --app the program's icon in the hicolor theme sizes (OUTPUT_DIR/NxN/apps/kinetra.png).
#   make-icons.sh OUTPUT_DIR
#   make-icons.sh --app OUTPUT_DIR
set -euo pipefail
app=false
if [ "${1:-}" = "--app" ]; then
  app=true
  shift
fi
out=${1:?usage: make-icons.sh [--app] OUTPUT_DIR}
command -v convert >/dev/null || { echo "make-icons: ImageMagick 'convert' is missing" >&2; exit 1; }
mkdir -p "$out"
font=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf

# The program: a film frame with its perforations, a "K" in it, on the work screen's blue.
app_icon() {
  local n=$1 dir="$out/${1}x${1}/apps"
  mkdir -p "$dir"
  convert -size 256x256 xc:none -fill '#34343a' -draw "roundrectangle 8,8 247,247 40,40" \
    -fill '#2f6fb0' -draw "rectangle 44,60 211,195" \
    -fill white -draw "rectangle 16,36 32,52 rectangle 16,96 32,112 rectangle 16,156 32,172" \
    -draw "rectangle 16,216 32,232 rectangle 223,36 239,52 rectangle 223,96 239,112" \
    -draw "rectangle 223,156 239,172 rectangle 223,216 239,232" \
    -font "$font" -pointsize 120 -gravity center -annotate +0+2 'K' \
    -resize "${n}x${n}" "PNG32:$dir/kinetra.png"
}
if $app; then
  for n in 16 22 24 32 48 64 128 256; do
    app_icon "$n"
  done
  exit 0
fi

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

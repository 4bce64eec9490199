#!/usr/bin/env bash
# Generates a test film: a running clock and the frame number burnt into the picture, over a
# tone. H.264 + AAC in MP4. Skipped when the output is newer than this script and was made
# with the same parameters (kept beside it in a hidden file, which seeding does not copy).
#   make-demo-media.sh OUTPUT [SECONDS=60] [SIZE=1280x720] [FPS=25]
set -euo pipefail
out=${1:?usage: make-demo-media.sh OUTPUT [SECONDS] [SIZE] [FPS]}
seconds=${2:-60}
size=${3:-1280x720}
fps=${4:-25}

params="$seconds $size $fps"
stamp="$(dirname "$out")/.$(basename "$out").params"
if [ -s "$out" ] && [ "$out" -nt "$0" ] && [ "$(cat "$stamp" 2>/dev/null)" = "$params" ]; then
  exit 0
fi
command -v ffmpeg >/dev/null || { echo "make-demo-media: ffmpeg is missing (scripts/install-deps.sh)" >&2; exit 1; }

font=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
height=${size#*x}
big=$((height / 6))
small=$((height / 14))
clock="drawtext=fontfile=$font:fontsize=$big:fontcolor=white:x=(w-text_w)/2:y=(h/2)-text_h"
clock+=":text='%{pts\\:hms}'"
frame="drawtext=fontfile=$font:fontsize=$small:fontcolor=yellow:x=(w-text_w)/2:y=(h/2)+$small"
frame+=":text='klatka %{frame_num}'"

mkdir -p "$(dirname "$out")"
tmp="$out.part.mp4"
ffmpeg -hide_banner -loglevel error -y \
  -f lavfi -i "smptehdbars=size=$size:rate=$fps:duration=$seconds" \
  -f lavfi -i "sine=frequency=440:sample_rate=48000:duration=$seconds" \
  -vf "$clock,$frame" \
  -c:v libx264 -preset veryfast -crf 28 -pix_fmt yuv420p -g "$fps" \
  -c:a aac -b:a 96k -shortest -movflags +faststart "$tmp"
mv -f "$tmp" "$out"
echo "$params" > "$stamp"

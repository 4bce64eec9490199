#!/usr/bin/env bash
# A long stereo AAC track in an M4A container for the waveform benchmark: one minute of a
# beeping tone over noise is encoded, then repeated by stream copy to the length asked for
# (encoding two hours outright would take minutes).
#   make-long-audio.sh <out.m4a> <minutes>
set -euo pipefail
out=$1
minutes=$2
minute=$(mktemp --suffix=.m4a)
trap 'rm -f "$minute"' EXIT
ffmpeg -nostdin -v error -y \
  -f lavfi -i "sine=frequency=220:beep_factor=6:sample_rate=48000:duration=60" \
  -f lavfi -i "anoisesrc=color=pink:amplitude=0.2:sample_rate=48000:duration=60" \
  -filter_complex "[0][1]amix=inputs=2,aformat=channel_layouts=stereo" \
  -c:a aac -b:a 128k "$minute"
ffmpeg -nostdin -v error -y -stream_loop $((minutes - 1)) -i "$minute" -c copy "$out"

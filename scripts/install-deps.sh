#!/usr/bin/env bash
# Installs Kinetra's dependencies from Debian's packages: what building and running need,
# and with --tests also what the tests, benchmarks, formatting and packaging checks add.
# Non-interactive and idempotent: packages already present are left alone.
#   install-deps.sh [--tests]
set -euo pipefail

# Building and running: compiler and build tools, the libraries (libltc reads linear
# timecode, libpulse-simple captures it from the sound server, FFmpeg's draw the film's
# sound in the editor; Qt's HTTP server and WebSockets and liblo serve the remote control,
# libqrencode draws its panel's link for a tablet),
# ffmpeg for the demo film, ImageMagick and the font for the drawn icons, Qt's Linguist tools
# (lupdate, lrelease) and Qt's own translations.
packages=(
  build-essential cmake ninja-build pkg-config git
  qt6-base-dev libqt6opengl6-dev qt6-image-formats-plugins qt6-translations-l10n qt6-l10n-tools
  libmpv-dev ffmpeg libavformat-dev libavcodec-dev libswresample-dev libavutil-dev
  libpugixml-dev libsodium-dev libfontconfig-dev libltc-dev libpulse-dev
  qt6-httpserver-dev qt6-websockets-dev liblo-dev libqrencode-dev
  imagemagick fonts-dejavu-core
)
# Testing adds: GoogleTest and Google Benchmark, the clang tools (formatting, tidy, the
# fuzz targets' sanitizers), mpv, a private X server with a window manager for the video
# tests (and xcb's headers for the start-up benchmark, which watches that server), the
# desktop-entry checker of the package test, and tshark, which dissects the packets of the
# Art-Net tests; liblo's oscsend and oscdump, Chromium and Node.js for the remote control's
# tests (Playwright's driver comes from npm into the build folder, with no browser of its own)
# and zbar's reader of the QR code it paints; stress-ng, which keeps the cores busy while the
# suite is run under load; a PulseAudio server and its tools, which the LTC capture test
# starts privately with a null sink.
test_packages=(
  clang clang-format clang-tidy libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  mpv
  xvfb xauth x11-xserver-utils openbox xdotool libxcb1-dev
  desktop-file-utils
  tshark
  liblo-tools chromium nodejs zbar-tools stress-ng
  pulseaudio pulseaudio-utils
)

case "${1:-}" in
  --tests) packages+=("${test_packages[@]}") ;;
  "") ;;
  *) echo "usage: install-deps.sh [--tests]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all dependencies present"
  exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "install-deps: run as root or install sudo" >&2; exit 1; }
  sudo_cmd=(sudo)
fi

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"

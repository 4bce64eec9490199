#!/usr/bin/env bash
# Builds the Debian package of the build folder, unpacks it into a scratch root and checks it
# as an installation: the layout, stripped binaries with their libraries declared, the desktop
# entries, and that the installed tools run on the installed factory data.
#   check-package.sh BUILD_DIR SCRATCH_DIR
set -euo pipefail
build=$(realpath "${1:?usage: check-package.sh BUILD_DIR SCRATCH_DIR}")
scratch=${2:?scratch folder missing}
rm -rf "$scratch"
mkdir -p "$scratch"
scratch=$(realpath "$scratch")
fail() { echo "check-package: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$scratch/out" > "$scratch/cpack.log") ||
  { cat "$scratch/cpack.log" >&2; fail "cpack failed"; }
deb=$(ls "$scratch"/out/kinetra_*.deb)
root=$scratch/root
dpkg-deb -x "$deb" "$root"

depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6core6 libqt6widgets6 libmpv2 libpugixml1v5 libsodium23; do
  [[ $depends == *"$lib "* || $depends == *"$lib,"* || $depends == *"$lib" ]] ||
    fail "Depends lacks $lib: $depends"
done

for f in bin/kinetra bin/kinetra-cli \
  share/kinetra/effects.xml share/kinetra/layout.xml share/kinetra/Demo/Demo.scr \
  share/kinetra/Demo/Demo.mp4 share/kinetra/Icons/seat.png \
  share/applications/kinetra.desktop share/mime/packages/kinetra.xml \
  share/icons/hicolor/16x16/apps/kinetra.png share/icons/hicolor/48x48/apps/kinetra.png \
  share/icons/hicolor/256x256/apps/kinetra.png \
  share/man/man1/kinetra.1.gz share/man/man1/kinetra-cli.1.gz share/doc/kinetra/copyright \
  lib/systemd/user/kinetra.service share/kinetra/autostart/kinetra.desktop; do
  [ -s "$root/usr/$f" ] || fail "not in the package: /usr/$f"
done

for exe in kinetra kinetra-cli; do
  if readelf -S "$root/usr/bin/$exe" | grep -qE '\.(symtab|debug_info)'; then
    fail "/usr/bin/$exe is not stripped"
  fi
done

desktop-file-validate "$root/usr/share/applications/kinetra.desktop" ||
  fail "the desktop entry is not valid"
desktop-file-validate "$root/usr/share/kinetra/autostart/kinetra.desktop" ||
  fail "the autostart entry is not valid"
grep -q 'Name\[pl\]=' "$root/usr/share/applications/kinetra.desktop" ||
  fail "the desktop entry has no Polish name"
grep -q '<root-XML localName="Scenario"/>' "$root/usr/share/mime/packages/kinetra.xml" ||
  fail "the MIME type does not know the scenario's root element"
zcat "$root/usr/share/man/man1/kinetra-cli.1.gz" | grep -q '^\.SS validate' ||
  fail "the manual page of kinetra-cli lacks its commands"

# The installed tools, on the installed data (bin/ beside share/kinetra).
env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/bin/kinetra" --version | grep -q '^kinetra ' ||
  fail "the installed program does not tell its version"
out=$(HOME=$scratch/home "$root/usr/bin/kinetra-cli" validate --strict \
  "$root/usr/share/kinetra/Demo/Demo.scr") || fail "the installed demo does not validate: $out"
[[ $out == *"warnings: 0"* ]] || fail "the installed demo has warnings: $out"
echo "check-package: $(basename "$deb") ok"

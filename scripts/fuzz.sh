#!/usr/bin/env bash
# `make fuzz`: the libFuzzer targets (clang, AddressSanitizer + UndefinedBehaviorSanitizer),
# each run for FUZZ_SECONDS (30) from the seeds in fuzz/corpus/<target>/; what they find
# new stays in the build folder. A crash fails the run and leaves its input there.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${FUZZ_BUILD_DIR:-build-fuzz}
seconds=${FUZZ_SECONDS:-30}
cmake -S fuzz -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build "$build" -j "${JOBS:-$(nproc)}"
build=$(cd "$build" && pwd)

# Seed datagrams for the Art-Net target, made here so that the repository holds text only:
# an ArtDmx frame of universe 0 with four channels, a 0xFF 0xFF mark, an ArtPoll, a mark and
# an ArtTimeCode of 10:20:30:24 at 25 fps; then
# an ArtPollReply with one output port, and an E1.31 data packet of universe 1.
artdmx_seed() {
  printf 'Art-Net\000\000\120\000\016\001\000\000\000\000\004\377\200\000\177'
  printf '\377\377'
  printf 'Art-Net\000\000\040\000\016\002\000'
  printf '\377\377'
  printf 'Art-Net\000\000\227\000\016\000\000\030\036\024\012\001'
}
artpollreply_seed() {
  printf 'Art-Net\000\000\041\177\000\000\002\066\031'
  head -c 156 /dev/zero
  printf '\000\001\200'
  head -c 64 /dev/zero
}
sacn_seed() {
  printf '\000\020\000\000ASC-E1.17\000\000\000\162\156\000\000\000\004'
  head -c 16 /dev/zero
  printf '\162\130\000\000\000\002'
  head -c 64 /dev/zero
  printf '\144\000\000\000\000\000\001\162\013\002\241\000\000\000\001\002\001\000'
  head -c 512 /dev/zero
}

for exe in "$build"/fuzz_*; do
  [ -x "$exe" ] || continue
  target=$(basename "$exe")
  work="$build/corpus/$target"
  mkdir -p "$work"
  seeds=()
  [ -d "fuzz/corpus/$target" ] && seeds=("$PWD/fuzz/corpus/$target")
  if [ "$target" = fuzz_artdmx ]; then
    artdmx_seed > "$work/seed-frames"
    artpollreply_seed > "$work/seed-pollreply"
    sacn_seed > "$work/seed-sacn"
  fi
  echo "== $target, ${seconds} s"
  log="$build/$target.log"
  # Crash inputs land in the build folder (libFuzzer writes them to its working folder).
  if ! (cd "$build" && "./$target" -max_total_time="$seconds" -print_final_stats=1 \
        "$work" "${seeds[@]}" > "$log" 2>&1); then
    tail -n 60 "$log"
    echo "fuzz: $target found a fault (input left in $build)" >&2
    exit 1
  fi
  grep -E 'stat::number_of_executed_units|stat::new_units_added' "$log" | tr '\n' ' '
  echo
done

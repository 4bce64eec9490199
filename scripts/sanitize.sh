#!/usr/bin/env bash
# `make sanitize`: the whole suite built with AddressSanitizer and UndefinedBehaviorSanitizer,
# then the engine, show and end-to-end tests built with ThreadSanitizer. Any finding fails.
# Suppressions live in scripts/sanitizers/, each naming the third-party library it is for.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}
werror=${KINETRA_WERROR:-OFF}
unity=${KINETRA_UNITY:-ON}
asan=${ASAN_BUILD_DIR:-build-asan}
tsan=${TSAN_BUILD_DIR:-build-tsan}
supp=$PWD/scripts/sanitizers

configure() { # folder sanitizer
  cmake -S . -B "$1" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKINETRA_SANITIZE="$2" \
    -DKINETRA_BUILD_BENCH=OFF -DKINETRA_WERROR="$werror" \
    -DKINETRA_UNITY_BUILD="$unity" > /dev/null
}

echo "sanitize: AddressSanitizer + UndefinedBehaviorSanitizer, every test"
configure "$asan" address
cmake --build "$asan" -j "$jobs"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$supp/ubsan.supp"
export LSAN_OPTIONS="suppressions=$supp/lsan.supp:print_suppressions=0"
# The formatting, layering and install checks compile nothing of ours: the plain build runs them.
ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=0" \
  ctest --test-dir "$asan" -j "$jobs" --output-on-failure --timeout 1200 \
    -E '^(format|layering|install|test_video_windows|test_screen_e2e|test_editor_e2e|test_desktop)$'
# The windows tests (the projection windows, the screen's trigger that opens a show, the
# editor's preview, the desktop program's shows) render through the system's GL driver, which
# Qt's GLX integration loads and unloads again, and play through audio plugins loaded and
# unloaded the same way: what those keep can no longer be named by its library, so leaks are
# not checked there. Memory errors still are.
ASAN_OPTIONS="detect_leaks=0:halt_on_error=1:detect_stack_use_after_return=0" \
  ctest --test-dir "$asan" --output-on-failure --timeout 1200 \
    -R '^(test_video_windows|test_screen_e2e|test_editor_e2e|test_desktop)$'

echo "sanitize: ThreadSanitizer, the engine, the show and the end-to-end tests"
configure "$tsan" thread
cmake --build "$tsan" -j "$jobs" --target test_artnet test_artnet_flood test_projection \
  test_e2e kinetra-cli
TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$supp/tsan.supp" \
  ctest --test-dir "$tsan" -j "$jobs" --output-on-failure --timeout 1200 \
    -R '^(test_artnet|test_artnet_flood|test_projection|test_e2e)$'

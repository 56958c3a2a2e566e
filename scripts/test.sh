#!/usr/bin/env bash
# Installs, builds and runs every test. With --sanitizer (or SANITIZER=1) the
# suite is built apart in build-sanitizer/ with AddressSanitizer and
# UndefinedBehaviorSanitizer, leak checking on, and run there: any leak or
# undefined behaviour fails the test program. With --xcb (or XCB=1) the suite of
# build/ runs on a virtual X server with a window manager (Xvfb and openbox), as
# on a user's desktop, instead of offscreen.
set -euo pipefail
cd "$(dirname "$0")/.."

sanitizer="${SANITIZER:-0}"
xcb="${XCB:-0}"
for arg in "$@"; do
  case "$arg" in
    --sanitizer) sanitizer=1 ;;
    --xcb) xcb=1 ;;
    *) echo "Onbekend argument: $arg (alleen --sanitizer of --xcb)" >&2; exit 2 ;;
  esac
done

bash scripts/installeer.sh

if [ "$xcb" = 1 ]; then
  cd build
  # The test programs one at a time: the windows of two would take each other's
  # activation. The window manager is up before the first test starts.
  exec xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" bash -c '
    set -euo pipefail
    klaar="$(mktemp -d)/openbox"
    openbox --sm-disable --startup "touch $klaar" 2>/dev/null &
    wm=$!
    for _ in $(seq 100); do [ -e "$klaar" ] && break; sleep 0.1; done
    if [ ! -e "$klaar" ]; then echo "openbox start niet" >&2; kill "$wm"; exit 1; fi
    status=0
    TEST_QPA_PLATFORM=xcb ctest --output-on-failure -j1 || status=$?
    kill "$wm"; wait "$wm" 2>/dev/null || true
    rm -rf "$(dirname "$klaar")"
    exit "$status"'
fi

if [ "$sanitizer" = 1 ]; then
  cmake -S . -B build-sanitizer -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
  cmake --build build-sanitizer -j "$(nproc)"
  cd build-sanitizer
  export ASAN_OPTIONS="detect_leaks=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
  export LSAN_OPTIONS="suppressions=$PWD/../tests/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
else
  cd build
fi
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"

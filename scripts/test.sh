#!/usr/bin/env bash
# Installs, builds and runs every test. With --sanitizer (or SANITIZER=1) the
# suite is built apart in build-sanitizer/ with AddressSanitizer and
# UndefinedBehaviorSanitizer, leak checking on, and run there: any leak or
# undefined behaviour fails the test program.
set -euo pipefail
cd "$(dirname "$0")/.."

sanitizer="${SANITIZER:-0}"
for arg in "$@"; do
  case "$arg" in
    --sanitizer) sanitizer=1 ;;
    *) echo "Onbekend argument: $arg (alleen --sanitizer)" >&2; exit 2 ;;
  esac
done

bash scripts/installeer.sh

if [ "$sanitizer" = 1 ]; then
  cmake -S . -B build-sanitizer -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
  cmake --build build-sanitizer -j "$(nproc)"
  cd build-sanitizer
  export ASAN_OPTIONS="detect_leaks=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
else
  cd build
fi
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"

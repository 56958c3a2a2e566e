#!/usr/bin/env bash
# Installs, builds and starts the program on the sample library.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/installeer.sh

# The program folder is the folder of the executable. The sample deals go into
# its library only when it has none yet: a user's deals are never overwritten.
bieb=build/aftarpel
if [ ! -d "$bieb" ] || [ -z "$(ls -A "$bieb" 2>/dev/null)" ]; then
  mkdir -p "$bieb"
  cp -a voorbeelden/aftarpel/. "$bieb"/
fi

# The other program's deals come from the user's own Wine prefix (WINEPREFIX, else
# ~/.wine) when it holds ZORP; otherwise from the sample folder, laid out as a prefix.
heeft_zorp() {
  for d in "Program Files" "Program Files (x86)"; do
    [ -s "$1/drive_c/$d/ZORP/ZORP.exe" ] && return 0
  done
  return 1
}
if ! heeft_zorp "${WINEPREFIX:-$HOME/.wine}"; then
  export WINEPREFIX="$PWD/voorbeelden"
fi

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec ./build/quorvenix
else
  exec xvfb-run -a -s "-screen 0 1280x1024x24" ./build/quorvenix
fi

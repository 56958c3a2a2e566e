#!/usr/bin/env bash
# Installs what the build, the program and the tests need (Debian 12, as root),
# then configures and builds in build/.
set -euo pipefail
cd "$(dirname "$0")/.."

pakketten=(cmake ninja-build g++ qt6-base-dev libgl-dev libegl-dev libssl-dev
           fonts-dejavu-core fonts-urw-base35 xvfb xauth openbox xdotool
           exfat-fuse exfatprogs)
ontbreekt=()
for p in "${pakketten[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || ontbreekt+=("$p")
done
if [ ${#ontbreekt[@]} -gt 0 ]; then
  echo "Installeren: ${ontbreekt[*]}"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${ontbreekt[@]}" >/dev/null
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)"

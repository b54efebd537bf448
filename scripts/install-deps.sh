#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need, when they are missing.
set -euo pipefail
PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libbullet-dev libglm-dev libsqlite3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-mixer-dev libpugixml-dev nlohmann-json3-dev
  libcurl4-openssl-dev libstb-dev libunibreak-dev fonts-wqy-microhei libgles-dev libegl-dev
  libavformat-dev libavcodec-dev libswscale-dev libavutil-dev libcpp-httplib-dev
  clang libclang-rt-14-dev clang-format
)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
# The browser build and its tests: Emscripten, Chromium, fontTools, Node.js and npm's packages.
"$(dirname "$0")/web/install-deps.sh"

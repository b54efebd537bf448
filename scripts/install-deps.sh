#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need, when they are missing.
set -euo pipefail
source "$(dirname "$0")/lib/packages.sh"
PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libbullet-dev libglm-dev libsqlite3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-mixer-dev libpugixml-dev nlohmann-json3-dev
  libcurl4-openssl-dev libstb-dev libunibreak-dev fonts-wqy-microhei libgles-dev libegl-dev
  libavformat-dev libavcodec-dev libswscale-dev libavutil-dev libcpp-httplib-dev
  clang libclang-rt-14-dev clang-format
)
install_missing "${PACKAGES[@]}"
# The browser build and its tests: Emscripten, Chromium, fontTools, Node.js and npm's packages.
"$(dirname "$0")/web/install-deps.sh"

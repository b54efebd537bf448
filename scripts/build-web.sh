#!/usr/bin/env bash
# Builds the browser version into build/web/page/ (zingaroo.html and its files): installs what
# is missing, builds the libraries from source once (build/web-deps/), then the game with em++.
# Serve it with ./scripts/serve-web.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/web/install-deps.sh
JOBS=${JOBS:-8} ./scripts/web/build-deps.sh
# Emscripten's JavaScript tools load Debian's node-acorn, which a Node.js from elsewhere does
# not look for.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
# The desktop's compiler cache launchers do not know em++.
unset CMAKE_CXX_COMPILER_LAUNCHER CMAKE_C_COMPILER_LAUNCHER
cmake --preset web >/dev/null
cmake --build --preset web -j "${JOBS:-8}"
ls -l build/web/page

#!/usr/bin/env bash
# What the browser build and its tests need: Debian's Emscripten, Chromium (the tests' browser),
# fontTools (the font subset), Node.js with npm, the header-only libraries, and the npm packages
# of web/package-lock.json (playwright-core, which drives Debian's Chromium; no browser of its own).
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/lib/packages.sh
PACKAGES=(emscripten chromium python3-fonttools nodejs libglm-dev libstb-dev nlohmann-json3-dev
  fonts-wqy-microhei cmake ninja-build)
# npm comes with Node.js where Node.js is from elsewhere; Debian's own needs its npm package.
command -v npm >/dev/null || PACKAGES+=(npm)
install_missing "${PACKAGES[@]}"
if [ ! -f web/node_modules/.package-lock.json ] ||
  ! cmp -s web/package-lock.json web/node_modules/.zg-lock; then
  (cd web && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --silent)
  cp web/package-lock.json web/node_modules/.zg-lock
fi

#!/usr/bin/env bash
# Installs what is missing, checks the C++ formatting, builds and runs the whole test suite: the debug preset (warnings as
# errors), then the ASan+UBSan preset, then the browser build in headless Chromium. --quick runs the
# debug preset and the browser tests only.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/check-format.sh
jobs=$(nproc)
presets=(debug asan)
[ "${1:-}" = "--quick" ] && presets=(debug)
for p in "${presets[@]}"; do
  echo "== $p =="
  cmake --preset "$p" >/dev/null
  cmake --build --preset "$p" -j "$jobs"
  ctest --preset "$p" -j "$jobs"
done
# The browser build in headless Chromium.
echo "== web =="
JOBS=$jobs ./scripts/test-web.sh

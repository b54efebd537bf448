#!/usr/bin/env bash
# Builds the browser version and runs its tests in Debian's headless Chromium (web/tests/).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build-web.sh >/dev/null
cd web
node --test tests/

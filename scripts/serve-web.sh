#!/usr/bin/env bash
# Serves the browser build (./scripts/build-web.sh first) on http://127.0.0.1:8080/.
# --lan serves it to the local network too (a phone on the same Wi-Fi opens the address printed);
# --port P picks another port.
set -euo pipefail
cd "$(dirname "$0")/.."
host=127.0.0.1
args=()
while [ $# -gt 0 ]; do
  case "$1" in
    --lan) host=0.0.0.0 ;;
    *) args+=("$1") ;;
  esac
  shift
done
exec node web/serve.mjs --host "$host" "${args[@]}"

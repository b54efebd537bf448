#!/usr/bin/env bash
# Installs what is missing, builds the release preset and runs the game: in a window when a
# display exists, otherwise headless on the virtual clock, printing what happens.
# Extra arguments go to the game (see README: --headless, --data-dir, --seed, --frames, --script).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release
args=("$@")
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [[ ! " ${args[*]-} " =~ " --headless " ]]; then
  args=(--headless "${args[@]}")
fi
# With nobody at the keyboard, the autoplayer plays so the log shows a match.
if [[ " ${args[*]} " =~ " --headless " ]] && [[ ! " ${args[*]} " =~ " --script " ]] &&
   [[ ! " ${args[*]} " =~ " --autoplay " ]]; then
  args+=(--autoplay)
fi
exec ./build/release/zingaroo "${args[@]}"

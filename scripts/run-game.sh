#!/usr/bin/env bash
# Installs what is missing, builds the release preset and runs the game: in a window when a
# display exists, otherwise headless on the virtual clock, printing what happens.
# Extra arguments go to the game (see README: --headless, --data-dir, --seed, --frames, --script,
# --autoplay[=SKILL], --matches N, --balance).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target zingaroo
args=("$@")
# An offscreen run asked for (a screenshot) draws without a display: it stays what it was asked to be.
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] &&
  [[ ! " ${args[*]-} " =~ \ --(headless|offscreen|screenshot)\  ]]; then
  args=(--headless "${args[@]}")
fi
# With nobody at the keyboard, the autoplayer plays three matches and standard output shows a
# line per point and match and a summary (logs go to standard error; --verbose for all of them).
# Such a demo plays in a throwaway data folder unless one is given, so it leaves your save alone.
has() { [[ " ${args[*]-} " =~ " $1" ]]; }
if has "--headless " && ! has "--script " && ! has "--balance"; then
  has "--autoplay" || args+=(--autoplay)
  has "--matches " || has "--points " || has "--frames " || args+=(--matches 3)
  if ! has "--data-dir "; then
    demo_dir="$(mktemp -d)"
    trap 'rm -rf "$demo_dir"' EXIT
    args+=(--data-dir "$demo_dir")
  fi
fi
if [ -n "${demo_dir:-}" ]; then
  ./build/release/zingaroo "${args[@]}"
else
  exec ./build/release/zingaroo "${args[@]}"
fi

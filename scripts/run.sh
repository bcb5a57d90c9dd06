#!/usr/bin/env bash
# Starts the game from a build folder.
set -euo pipefail
build_dir=${1:-build/default}
game="$build_dir/app/Vazuzive"
if [ ! -x "$game" ]; then
  echo "There is no $game: build it first (make run builds and starts it)." >&2
  exit 1
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No screen to show the game on (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
  echo "On a machine without one, try: xvfb-run -a $game" >&2
  exit 1
fi
exec "$game"

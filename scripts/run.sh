#!/usr/bin/env bash
# Starts the game from a build folder.
set -euo pipefail
build_dir=${1:-build/default}
game="$build_dir/app/Vazuzive"
if [ ! -x "$game" ]; then
  echo "The game's windows are not built yet: there is no $game to start." >&2
  echo "The engine plays headless in the tests (make test) and in pbrain-zeltrin." >&2
  exit 1
fi
exec "$game"

#!/usr/bin/env bash
# Builds the game (installing what is missing) and starts it in a window. Extra arguments go to the game.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/setup.sh" "$root/build/release"
if [[ "${CI:-}" == "true" ]]; then
  echo "CI=true: built, not opening a window"
  exit 0
fi
exec "$root/build/release/pomelin" "$@"

#!/usr/bin/env bash
# Splits the asset pack into the web build's two download packages:
#   scripts/web/pack.sh NATIVE_GAME ASSETS OUT_DIR
# first.data holds every file of the pack the native game opens up to its first drawn frames on a
# fresh data folder (found by tracing it), rest.data everything else. Both mount at /assets and are
# kept in the browser's IndexedDB cache (file_packager's preload cache).
set -euo pipefail
game=$1
assets=$(cd "$2" && pwd)
out=$3
export NODE_PATH=/usr/share/nodejs
work=$out/pack
rm -rf "$work" && mkdir -p "$work/first" "$work/rest" "$work/data"
printf 'frames 3\n' >"$work/first-frame.pomelin"

SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy strace -f -qq -e trace=openat -e status=successful -o "$work/trace" \
  "$game" --headless --script "$work/first-frame.pomelin" --data-dir "$work/data" --assets "$assets" --seed 1 >/dev/null
grep -o "\"$assets/[^\"]*\"" "$work/trace" | tr -d '"' | sed "s|^$assets/||" | sort -u \
  | while read -r file; do [[ -f $assets/$file ]] && echo "$file"; done >"$work/first.txt"

(cd "$assets" && find . -type f ! -name '.generated' | sed 's|^\./||' | sort) >"$work/all.txt"
comm -23 "$work/all.txt" "$work/first.txt" >"$work/rest.txt"
place() {  # place LIST DIR: hard links (or copies) of the listed files under DIR
  while read -r file; do
    mkdir -p "$2/$(dirname "$file")"
    ln -f "$assets/$file" "$2/$file" 2>/dev/null || cp "$assets/$file" "$2/$file"
  done <"$1"
}
place "$work/first.txt" "$work/first"
place "$work/rest.txt" "$work/rest"

packager=/usr/share/emscripten/tools/file_packager.py
for part in first rest; do
  python3 "$packager" "$out/$part.data" --preload "$work/$part@/assets" --js-output="$out/$part.js" \
    --use-preload-cache --no-node >/dev/null
done
size() { stat -c %s "$1"; }
echo "== web pack: first $(wc -l <"$work/first.txt") files, $(size "$out/first.data") bytes;" \
  "rest $(wc -l <"$work/rest.txt") files, $(size "$out/rest.data") bytes"

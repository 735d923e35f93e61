#!/usr/bin/env bash
# Builds the browser version of the game from nothing on Debian 12 and, with --test, runs the
# end-to-end scripts in a real headless Chromium:
#   scripts/web.sh            build build/web/site (index.html, pomelin.js/.wasm, first/rest packages)
#   scripts/web.sh --serve    build, then serve it on http://127.0.0.1:8080/
#   scripts/web.sh --test     build, then run the browser tests (web/test/run.cjs)
# The libraries are built once from Debian's source packages into build/web/deps and reused; the
# native build (build/release) provides the asset pack and the list of the first frame's files.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
mode=${1:-build}
web=$root/build/web
site=$web/site
jobs=$(nproc)
export NODE_PATH=/usr/share/nodejs   # emcc's optimiser needs Debian's acorn

missing=()
while read -r package; do
  [[ -z "$package" || "$package" == \#* ]] && continue
  # node and npm may come from elsewhere; only a missing command counts there
  if [[ $package == nodejs || $package == npm ]]; then
    command -v "${package%js}" >/dev/null && continue
  fi
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done <"$root/scripts/web/packages.txt"
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  as_root=()
  [[ $(id -u) -eq 0 ]] || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

echo "== native build (asset pack)"
"$root/scripts/setup.sh" "$root/build/release"
echo "== web libraries"
"$root/scripts/web/deps.sh" "$web/deps"
echo "== web build"
if [[ ! -f $web/game/build.ninja ]]; then
  emcmake cmake -S "$root" -B "$web/game" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPOMELIN_WEB_DEPS="$web/deps/prefix" \
    -DPOMELIN_ASSET_DIR="$root/build/release/assets" -DPOMELIN_BUILD_TESTS=OFF -DPOMELIN_BUILD_BENCH=OFF -DPOMELIN_WERROR=ON >/dev/null
fi
cmake --build "$web/game" -j "$jobs" --target pomelin pomelin_page
mkdir -p "$site"
cp "$web/game/pomelin.js" "$web/game/pomelin.wasm" "$web/game/index.html" "$web/game/pomelin-page.js" "$site/"
if [[ ! -f $site/first.data || $root/build/release/assets/.generated -nt $site/first.data ]]; then
  "$root/scripts/web/pack.sh" "$root/build/release/pomelin" "$root/build/release/assets" "$site"
fi
echo "== the site is in $site"

case $mode in
  build) ;;
  --serve) exec node "$root/web/test/serve.cjs" "$site" 8080 ;;
  --test)
    if [[ ! -d $web/node/node_modules/puppeteer-core ]]; then
      mkdir -p "$web/node"
      cp "$root/web/test/package.json" "$root/web/test/package-lock.json" "$web/node/"
      (cd "$web/node" && npm ci --no-audit --no-fund)
    fi
    NODE_PATH=$web/node/node_modules node "$root/web/test/run.cjs" --site "$site" --game "$root/build/release/pomelin" \
      --assets "$root/build/release/assets" --scripts "$root/tests/e2e" --out "$web/test-out"
    ;;
  *) echo "unknown mode $mode (build, --serve or --test)" >&2; exit 2 ;;
esac

#!/usr/bin/env bash
# Builds everything and runs every test, then the browser build's tests in headless Chromium, then
# builds again with AddressSanitizer and UndefinedBehaviorSanitizer and runs the tests there too. Any
# failure, compiler warning or sanitizer report fails.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
release=$root/build/release
asan=$root/build/asan
jobs=$(nproc)

"$root/scripts/setup.sh" "$release" -DPOMELIN_WERROR=ON
echo "== tests (release)"
ctest --test-dir "$release" --output-on-failure -j "$jobs"

# The browser build and its tests in headless Chromium (POMELIN_WEB_TESTS=0 leaves them out). The
# web libraries are built from source once into build/web/deps, so a second run is quick.
if [[ ${POMELIN_WEB_TESTS:-1} != 0 ]]; then
  echo "== browser tests (web build in headless Chromium)"
  "$root/scripts/web.sh" --test
fi

"$root/scripts/setup.sh" "$asan" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPOMELIN_SANITIZE=ON -DPOMELIN_WERROR=ON \
  -DPOMELIN_BUILD_BENCH=OFF -DPOMELIN_ASSET_DIR="$release/assets"
echo "== tests (address and undefined-behaviour sanitizers)"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$root/scripts/lsan.supp:print_suppressions=0
ctest --test-dir "$asan" --output-on-failure -j "$jobs"
# Tests that passed only on the second run after the leak checker itself broke down (see
# tests/RetryLeakCheckerFault.sh) are named here, so the breakdown is never silent.
rerun=$(awk '/^[0-9]+\/[0-9]+ Testing: / { name = $3 } /^NOTE: the leak checker itself failed/ { print "   " name }' \
  "$asan/Testing/Temporary/LastTest.log" | sort -u)
if [[ -n "$rerun" ]]; then
  echo "== passed on a second run after the leak checker itself broke down (not a leak):"
  echo "$rerun"
fi

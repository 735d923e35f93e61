#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang (build/fuzz) and runs each for SECONDS (default
# 600), at most PARALLEL (default 4) at a time. Each target grows a working corpus in
# build/fuzz/work/NAME, seeded from the committed fuzz/corpus/NAME; a crash lands in
# build/fuzz/artifacts/NAME and the run's log in build/fuzz/logs/NAME.log, whose last lines give
# the executions and the coverage (cov: edges, ft: features).
#   scripts/fuzz.sh [SECONDS] [PARALLEL] [NAME...]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$root/build/fuzz
seconds=${1:-600}
parallel=${2:-4}
shift 2 || shift $# || true
targets=("$@")
((${#targets[@]})) || targets=(record_text settings_store bmfont property_list image script launch_options)

if [[ ! -f "$build/build.ninja" ]]; then
  CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DPOMELIN_FUZZ=ON -DPOMELIN_BUILD_TESTS=OFF -DPOMELIN_BUILD_BENCH=OFF
fi
cmake --build "$build" -j 4 --target "${targets[@]/#/fuzz_}"

run_one() {
  local name=$1 seconds=$2 root=$3 build=$4
  mkdir -p "$build/work/$name" "$build/artifacts/$name" "$build/logs"
  "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -close_fd_mask=1 -print_final_stats=1 \
    -artifact_prefix="$build/artifacts/$name/" "$build/work/$name" "$root/fuzz/corpus/$name" \
    >"$build/logs/$name.log" 2>&1 || echo "fuzz_$name stopped on a fault: see $build/logs/$name.log"
  echo "fuzz_$name: $(grep -E '^#[0-9]+' "$build/logs/$name.log" | tail -1)"
}
export -f run_one
printf '%s\n' "${targets[@]}" | xargs -P "$parallel" -I{} bash -c 'run_one "$@"' _ {} "$seconds" "$root" "$build"

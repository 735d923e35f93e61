#!/usr/bin/env bash
# A long monkey run: SEEDS streams of EVENTS events each, JOBS at a time, with the sanitizers'
# usual options. Prints one line per seed and the totals; each failing seed's output is kept in
# OUT/seed-N.log. Usage: tools/monkey/soak.sh MONKEY ASSETS OUT FIRST_SEED SEEDS EVENTS JOBS
set -uo pipefail
monkey=$1 assets=$2 out=$3 first=$4 seeds=$5 events=$6 jobs=$7
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
mkdir -p "$out"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/scripts/lsan.supp:print_suppressions=0}
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen
run_seed() {
  local seed=$1 log=$out/seed-$1.log
  if "$monkey" --seed "$seed" --events "$events" --assets "$assets" >"$log" 2>&1; then
    echo "seed $seed: ok"; rm -f "$log"
  else
    echo "seed $seed: FAILED ($(grep -m1 -E 'ERROR: |runtime error|monkey: ' "$log" | cut -c1-200))"
  fi
}
export -f run_seed; export monkey assets out events
seq "$first" $((first + seeds - 1)) | xargs -P "$jobs" -I{} bash -c 'run_seed {}' | tee "$out/summary.txt"
failed=$(grep -c FAILED "$out/summary.txt")
reports=$(cat "$out"/seed-*.log 2>/dev/null | grep -c -E '^==[0-9]+==ERROR|runtime error:' )
echo "== $((seeds * events)) events over $seeds seeds: $failed failed seeds, $reports sanitizer reports"
[[ $failed -eq 0 ]]

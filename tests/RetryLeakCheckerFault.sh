#!/usr/bin/env bash
# Runs one test program of the sanitizer build (CTest starts every test through this script there).
# LeakSanitizer can break down itself at exit ("LeakSanitizer has encountered a fatal error", e.g.
# its tracer catching a signal while stopping the threads); that says nothing about leaks, so the
# program then runs once more and a note says so. A leak report, a failed test or any other failure
# fails as it is.
out=$(mktemp)
trap 'rm -f "$out"' EXIT
"$@" >"$out" 2>&1
status=$?
cat "$out"
if ((status != 0)) && grep -q "LeakSanitizer has encountered a fatal error" "$out" &&
   ! grep -q "ERROR: LeakSanitizer: detected memory leaks" "$out" && ! grep -q "^\[  FAILED  \]" "$out"; then
  echo "NOTE: the leak checker itself failed at exit (not a leak report); running the test once more"
  "$@"
  status=$?
  ((status == 0)) && echo "NOTE: the second run passed; the first failure was the leak checker's own"
fi
exit "$status"

#!/usr/bin/env bash
# Runs every fuzz program of a build for SECONDS each (default 60) over its seeds and regression
# inputs in tests/fuzz/<program>/, which it replays first; the programs run side by side. What a
# run finds is kept under BUILD/fuzz-runs/<program>/: the corpus it grew in corpus/, a crashing
# input as crash-* (or leak-*, timeout-*, oom-*). Fails when any program finds one.
set -uo pipefail
build=${1:-build/fuzz}
seconds=${2:-${FUZZ_SECONDS:-60}}
root=$(cd "$(dirname "$0")/.." && pwd)

fuzz_one() {
  local program=$1 name runs
  name=$(basename "$program")
  runs=$build/fuzz-runs/$name
  mkdir -p "$runs/corpus"
  "$program" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$runs/" "$runs/corpus" "$root/tests/fuzz/$name" >"$runs/log" 2>&1
}

programs=()
pids=()
for program in "$build"/fuzz/*_fuzz; do
  [ -x "$program" ] || continue
  programs+=("$program")
  fuzz_one "$program" &
  pids+=($!)
done
if [ ${#programs[@]} -eq 0 ]; then
  echo "run-fuzz: no fuzz programs in $build/fuzz" >&2
  exit 1
fi
echo "run-fuzz: ${#programs[@]} programs, ${seconds}s each, side by side"

status=0
for i in "${!programs[@]}"; do
  name=$(basename "${programs[$i]}")
  runs=$build/fuzz-runs/$name
  echo "== $name"
  if wait "${pids[$i]}"; then
    grep -E '^stat::number_of_executed_units|^Done' "$runs/log" || true
  else
    status=1
    tail -n 60 "$runs/log"
    echo "$name: fault found; the input is kept as $(ls -t "$runs"/{crash,leak,timeout,oom}-* 2>/dev/null | head -n 1)"
  fi
done
exit $status

#!/usr/bin/env bash
# Runs every fuzz program of a fuzz build for SECONDS each (default 60) over its seeds and
# regression inputs in tests/fuzz/<program>/, which it replays first. What a run finds is kept
# under BUILD/fuzz-runs/<program>/: the corpus it grew in corpus/, a crashing input as crash-*
# (or leak-*, timeout-*, oom-*). Fails when any program finds one.
set -uo pipefail
build=${1:-build/fuzz}
seconds=${2:-${FUZZ_SECONDS:-60}}
root=$(cd "$(dirname "$0")/.." && pwd)
status=0
for program in "$build"/fuzz/*_fuzz; do
  [ -x "$program" ] || continue
  name=$(basename "$program")
  seeds=$root/tests/fuzz/$name
  runs=$build/fuzz-runs/$name
  mkdir -p "$runs/corpus"
  echo "== $name (${seconds}s)"
  if "$program" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$runs/" "$runs/corpus" "$seeds" >"$runs/log" 2>&1; then
    grep -E '^stat::number_of_executed_units|^Done' "$runs/log" || true
  else
    status=1
    tail -n 60 "$runs/log"
    echo "$name: fault found; the input is kept as $(ls -t "$runs"/{crash,leak,timeout,oom}-* 2>/dev/null | head -n 1)"
  fi
done
exit $status

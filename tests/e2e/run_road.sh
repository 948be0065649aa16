#!/usr/bin/env bash
# `make run`'s road: one short Duel from a fresh data folder, printed as its steps in order, with
# every death the devserver counted and both its sides named, and the run ends by itself once the
# client is back in the lobby, with neither process left.
set -euo pipefail
build=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
cd "$(dirname "$0")/../.."

DATA_DIR=$data RUN_ROAD=1 ROUND_SECONDS=15 timeout 120 scripts/run-local.sh "$build" --play Duel \
  > "$data/road.out" 2>&1 || { echo "the run did not end by itself"; cat "$data/road.out"; exit 1; }
python3 - "$data/road.out" "$data/devserver.log" <<'PY' || { cat "$data/road.out"; exit 1; }
import re, sys
lines = [line.strip() for line in open(sys.argv[1])]
counted = [line for line in open(sys.argv[2])
           if re.search(r"reported the death of user \d+, killer \d+", line)]
deaths = [line for line in lines if line.startswith("death: ")]
if len(deaths) != len(counted):
    print(f"the road shows {len(deaths)} deaths, the devserver counted {len(counted)}")
    sys.exit(1)
unnamed = [line for line in deaths if "user " in line]
if unnamed:
    print("a death without the names the player sees:", unnamed[0])
    sys.exit(1)
steps = ["signed in", "waiting room", "room 1: Duel", "battle started", "room 1 ended",
         "gain message: ", "end screen: ", "battle result posted", "profile after the battle: ",
         "back to base", "in the lobby"]
at = 0
for line in lines:
    if at < len(steps) and line.startswith(steps[at]):
        at += 1
if at < len(steps):
    print("missing or out of order:", steps[at])
    sys.exit(1)
PY
if pgrep -f -- "--data-dir $data" >/dev/null; then
  echo "a process of the run is still there"; exit 1
fi
echo "run road ok"

#!/usr/bin/env bash
# The client's peak resident memory during a battle: starts glimmets-devserver on free loopback
# ports with short rounds, runs the client headless with --play Duel against its bots, and reads
# the client's VmHWM from /proc once the battle has finished (so the peak covers the start-up,
# the waiting room and the whole battle). Prints it against the goal (MEMORY_GOAL_MB, 64) and
# fails when it is above.
set -euo pipefail
build=${1:-build/default}
goal_mb=${MEMORY_GOAL_MB:-64}
data=$(mktemp -d)
server="" client=""
trap 'kill $client $server 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$data"' EXIT

"$build/devserver/glimmets-devserver" --http-port 0 --tcp-port 0 --udp-port 0 \
  --data-dir "$data/devserver" --round-seconds 20 --fill-seconds 1 --seed 5 \
  >"$data/ports" 2>"$data/devserver.log" &
server=$!
for _ in $(seq 1 100); do
  grep -q '^http=' "$data/ports" && break
  sleep 0.1
done
line=$(grep '^http=' "$data/ports") || { echo "no devserver" >&2; cat "$data/devserver.log" >&2; exit 1; }
http=$(sed -E 's/.*http=([0-9]+).*/\1/' <<<"$line")
udp=$(sed -E 's/.*udp=([0-9]+).*/\1/' <<<"$line")

"$build/app/glimmets" --headless --run-seconds 120 --data-dir "$data/client" \
  --backend-url "http://127.0.0.1:$http" --udp-port "$udp" --play Duel >"$data/client.out" 2>&1 &
client=$!

peak_kb=""
for _ in $(seq 1 900); do
  kill -0 "$client" 2>/dev/null || break
  peak_kb=$(awk '/^VmHWM:/ {print $2}' "/proc/$client/status" 2>/dev/null || true)
  grep -q "Battle finished" "$data/client.out" && break
  sleep 0.1
done
if ! grep -q "Battle finished" "$data/client.out"; then
  echo "the battle did not finish; the client's last lines:" >&2
  tail -n 20 "$data/client.out" >&2
  exit 1
fi
peak_mb=$(awk -v kb="$peak_kb" 'BEGIN {printf "%.1f", kb / 1024}')
echo "client peak resident memory during a Duel: $peak_mb MB (goal: at most $goal_mb MB)"
awk -v kb="$peak_kb" -v goal="$goal_mb" 'BEGIN {exit !(kb <= goal * 1024)}'

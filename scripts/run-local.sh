#!/usr/bin/env bash
# `make run`: starts glimmets-devserver on loopback (free ports) and runs the client headless
# against it for RUN_SECONDS (default 20) of real time, with the data folder DATA_DIR (default
# one inside the build).
set -euo pipefail
build=${1:-build/default}
data=${DATA_DIR:-$build/run-data}
mkdir -p "$data"
ports=$(mktemp)
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -f "$ports"' EXIT

"$build/devserver/glimmets-devserver" --http-port 0 --tcp-port 0 --udp-port 0 \
  --log-file "$data/devserver.log" >"$ports" 2>/dev/null &
server=$!
for _ in $(seq 1 100); do
  grep -q '^http=' "$ports" && break
  kill -0 "$server" 2>/dev/null || { echo "glimmets-devserver did not start; see $data/devserver.log" >&2; exit 1; }
  sleep 0.1
done
line=$(grep '^http=' "$ports") || { echo "glimmets-devserver printed no ports" >&2; exit 1; }
http=$(sed -E 's/.*http=([0-9]+).*/\1/' <<<"$line")
udp=$(sed -E 's/.*udp=([0-9]+).*/\1/' <<<"$line")
echo "glimmets-devserver: $line"

"$build/app/glimmets" --headless --run-seconds "${RUN_SECONDS:-20}" --data-dir "$data" \
  --backend-url "http://127.0.0.1:$http" --udp-port "$udp"

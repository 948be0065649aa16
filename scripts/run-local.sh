#!/usr/bin/env bash
# `make run`: starts glimmets-devserver on loopback (free ports) and runs the client headless
# against it for RUN_SECONDS (default 20) of real time. Everything lives in the run-data folder
# DATA_DIR (default one inside the build): the client's preferences, device id and stored
# session, its log glimmets.log, the devserver's database in devserver/ and its log
# devserver.log, so a second run signs in to the account the first one made. Arguments after the
# build folder go to the client.
set -euo pipefail
build=${1:-build/default}
shift $(($# > 0 ? 1 : 0))
data=${DATA_DIR:-$build/run-data}
mkdir -p "$data"
server_log=$data/devserver.log
ports=$(mktemp)
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -f "$ports"' EXIT

# The devserver logs to its standard error, start-up failures included.
"$build/devserver/glimmets-devserver" --http-port 0 --tcp-port 0 --udp-port 0 \
  --data-dir "$data/devserver" >"$ports" 2>>"$server_log" &
server=$!
fail() {
  echo "glimmets-devserver $1; see $server_log:" >&2
  tail -n 5 "$server_log" >&2
  exit 1
}
for _ in $(seq 1 100); do
  grep -q '^http=' "$ports" && break
  kill -0 "$server" 2>/dev/null || fail "did not start"
  sleep 0.1
done
line=$(grep '^http=' "$ports") || fail "printed no ports"
http=$(sed -E 's/.*http=([0-9]+).*/\1/' <<<"$line")
udp=$(sed -E 's/.*udp=([0-9]+).*/\1/' <<<"$line")
echo "glimmets-devserver: $line"

"$build/app/glimmets" --headless --run-seconds "${RUN_SECONDS:-20}" --data-dir "$data" \
  --log-file "$data/glimmets.log" --backend-url "http://127.0.0.1:$http" --udp-port "$udp" "$@"

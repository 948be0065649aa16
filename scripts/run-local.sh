#!/usr/bin/env bash
# `make run`: starts glimmets-devserver on loopback (free ports, short battles) and runs the client
# headless against it, by default for one Duel against the server's bots (--play Duel), printing
# the road as it happens: sign-in, waiting room, battle start, each death, the gain message, the
# end screen, the result posted and the way back to the lobby. The run ends, with both processes
# stopped, once the client is back in the lobby after its battle, or after RUN_SECONDS (default
# 180, or the client's own --run-seconds). Arguments after the build folder replace the client's
# options (`make run RUN_ARGS=...`).
# ROUND_SECONDS (default 30) and FILL_SECONDS (default 1) shorten the battle. Everything lives in
# the run-data folder DATA_DIR (default one inside the build): the client's preferences, device id
# and stored session, its log glimmets.log, the devserver's database in devserver/ and its log
# devserver.log, so a second run signs in to the account the first one made.
set -euo pipefail
build=${1:-build/default}
shift $(($# > 0 ? 1 : 0))
[ $# -gt 0 ] || set -- --play Duel
data=${DATA_DIR:-$build/run-data}
mkdir -p "$data"
server_log=$data/devserver.log
client_log=$data/glimmets.log
touch "$server_log" "$client_log"
ports=$(mktemp)
server="" client="" follow="" filter="" road=""
stop() {
  for pid in $client $server $follow $filter; do
    kill "$pid" 2>/dev/null || true
  done
  for pid in $client $server $follow $filter; do
    wait "$pid" 2>/dev/null || true
  done
  rm -f "$ports" "$road"
}
trap stop EXIT

# The devserver logs to its standard error, start-up failures included.
"$build/devserver/glimmets-devserver" --http-port 0 --tcp-port 0 --udp-port 0 \
  --round-seconds "${ROUND_SECONDS:-30}" --fill-seconds "${FILL_SECONDS:-1}" \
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

# Both logs from here on, as the road's short lines; the filter ends once the client is back in
# the lobby after a battle, and the run with it.
road=$(mktemp -u)
mkfifo "$road"
tail -n 0 -F "$client_log" "$server_log" 2>/dev/null >"$road" &
follow=$!
python3 "$(dirname "$0")/run-road.py" <"$road" &
filter=$!
length=(--run-seconds "${RUN_SECONDS:-180}")
[[ " $* " == *" --run-seconds "* ]] && length=()
"$build/app/glimmets" --headless "${length[@]}" --data-dir "$data" \
  --log-file "$client_log" --backend-url "http://127.0.0.1:$http" --udp-port "$udp" "$@" \
  >/dev/null 2>&1 &
client=$!
while kill -0 "$client" 2>/dev/null && kill -0 "$filter" 2>/dev/null; do
  sleep 0.2
done
# The client's last lines still reach the road when it stopped on its own.
sleep 0.5
kill "$filter" 2>/dev/null || true

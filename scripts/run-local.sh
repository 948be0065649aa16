#!/usr/bin/env bash
# Starts glimmets-devserver on loopback (free ports) and runs the client headless against it;
# arguments after the build folder go to the client. Everything lives in the run-data folder
# DATA_DIR (default one inside the build): the client's preferences, device id and stored
# session, its log glimmets.log, the devserver's database in devserver/ and its log
# devserver.log, so a second run signs in to the account the first one made.
#
# By default the client's whole log goes to standard output for RUN_SECONDS (default 20). With
# RUN_ROAD=1 (`make run`, which plays one Duel with --play Duel) battles are short
# (ROUND_SECONDS, default 40; FILL_SECONDS, default 1), a --play battle is played by the input
# script scripts/play-input.py writes (walk forward, attack), and only the road is printed as it
# happens, from both logs: sign-in, the tutorial's steps, the lobby, waiting room, battle start,
# each death, the gain message, the end screen, the result posted and the way back to the lobby;
# the run then ends, with both processes stopped, once the client is back in the lobby after its
# battle, or after RUN_SECONDS (default 180, or the client's own --run-seconds).
set -euo pipefail
build=${1:-build/default}
shift $(($# > 0 ? 1 : 0))
data=${DATA_DIR:-$build/run-data}
mkdir -p "$data"
server_log=$data/devserver.log
client_log=$data/glimmets.log
analytics=$data/firebase_analytics.jsonl
touch "$server_log" "$client_log" "$analytics"
road_mode=${RUN_ROAD:-0}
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

battle=()
[ "$road_mode" = 1 ] && battle=(--round-seconds "${ROUND_SECONDS:-40}" --fill-seconds "${FILL_SECONDS:-1}")
# The devserver logs to its standard error, start-up failures included.
"$build/devserver/glimmets-devserver" --http-port 0 --tcp-port 0 --udp-port 0 "${battle[@]}" \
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

length=(--run-seconds "${RUN_SECONDS:-$([ "$road_mode" = 1 ] && echo 180 || echo 20)}")
[[ " $* " == *" --run-seconds "* ]] && length=()
# A battle of the road is played by a scripted thumb (up to three rounds, for Team) unless the
# options bring their own input script.
play=()
if [ "$road_mode" = 1 ] && [[ " $* " == *" --play "* ]] && [[ " $* " != *" --input-script "* ]]; then
  python3 "$(dirname "$0")/play-input.py" "${ROUND_SECONDS:-40}" 3 >"$data/play-input.json"
  play=(--input-script "$data/play-input.json")
fi
client_command=("$build/app/glimmets" --headless "${length[@]}" --data-dir "$data"
  --log-file "$client_log" --backend-url "http://127.0.0.1:$http" --udp-port "$udp" "${play[@]}"
  "$@")
if [ "$road_mode" != 1 ]; then
  "${client_command[@]}"
  exit
fi

# Both logs and the client's analytics (the tutorial's steps) from here on, as the road's short
# lines; the filter ends once the client is back in the lobby after a battle, and the run with it.
road=$(mktemp -u)
mkfifo "$road"
tail -n 0 -F "$client_log" "$server_log" "$analytics" 2>/dev/null >"$road" &
follow=$!
python3 "$(dirname "$0")/run-road.py" <"$road" &
filter=$!
"${client_command[@]}" >/dev/null 2>&1 &
client=$!
while kill -0 "$client" 2>/dev/null && kill -0 "$filter" 2>/dev/null; do
  sleep 0.2
done
# The client's last lines still reach the road when it stopped on its own.
sleep 0.5

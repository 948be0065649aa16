# Shared by the battle e2e tests (sourced): a content copy whose Duel and Team storms close in
# within seconds instead of a minute or more (the Duel's down to 1 unit, past its spawn points
# near the centre), so that idle characters meet them in a short round; the devserver on free
# loopback ports over that content; clients played until their battle ends.

# begin_run: sets data, a temporary folder for the run's files; when the script exits, the
# devserver and the clients the run started are stopped and the folder removed.
begin_run() {
  data=$(mktemp -d)
  server=""
  clients=()
  trap 'kill "${clients[@]}" $server 2>/dev/null || true; rm -rf "$data"' EXIT
}

content_with_a_quick_storm() {
  local into=$1
  cp -r "$root/content" "$into"
  python3 - "$into/maps/duel.json" "$into/maps/team.json" <<'PY'
import json, sys
for path in sys.argv[1:]:
    layout = json.load(open(path))
    layout["deathZone"]["shrinkSeconds"] = 10
    if layout["name"] == "Duel":
        layout["deathZone"]["shrinkRadius"] = 1
    json.dump(layout, open(path, "w"))
PY
}

# start_devserver DATA CONTENT ARGS...: sets server, http and udp.
start_devserver() {
  local folder=$1 content=$2
  shift 2
  "$build/devserver/glimmets-devserver" --http-port 0 --tcp-port 0 --udp-port 0 \
    --data-dir "$folder" --content-dir "$content" "$@" > "$folder.ports" 2> "$folder.log" &
  server=$!
  for _ in $(seq 1 100); do
    grep -q '^http=' "$folder.ports" && break
    sleep 0.1
  done
  local line
  line=$(grep '^http=' "$folder.ports") || { echo "no devserver"; cat "$folder.log"; exit 1; }
  http=$(sed -E 's/.*http=([0-9]+).*/\1/' <<<"$line")
  udp=$(sed -E 's/.*udp=([0-9]+).*/\1/' <<<"$line")
}

# start_client DATA CONTENT [MODE [OPTIONS...]]: a client playing the mode (Duel unless given)
# from its first profile, with any further client options; adds it to clients.
start_client() {
  local folder=$1 content=$2 mode=${3:-Duel}
  shift $(($# < 3 ? $# : 3))
  "$build/app/glimmets" --headless --run-seconds 120 --data-dir "$folder" --content-dir "$content" \
    --backend-url "http://127.0.0.1:$http" --udp-port "$udp" --play "$mode" "$@" > "$folder.out" 2>&1 &
  clients+=($!)
}

# Waits until every client's log has the line finish_line ("Battle finished" unless set) at most
# the given seconds, then stops them.
finish_clients() {
  local limit=$1 started=$SECONDS
  for out in "$@"; do
    [ "$out" = "$limit" ] && continue
    until grep -qF "${finish_line:-Battle finished}" "$out" 2>/dev/null; do
      if [ $((SECONDS - started)) -ge "$limit" ]; then
        echo "no \"${finish_line:-Battle finished}\" in $out"; tail -n 30 "$out"; exit 1
      fi
      sleep 0.5
    done
  done
  kill "${clients[@]}" 2>/dev/null || true
  wait "${clients[@]}" 2>/dev/null || true
}

# The failure report of a run whose client log is $out and devserver log $log.
fail() { echo "$1"; grep -v "Http Re" "$out" | tail -n 60; cat "$log"; exit 1; }

# play_duel_through_fault FAULT-OPTION...: a Duel against the server's bot under the devserver's
# fault options, in which the client must connect again, restore the battle with "ri" and play
# it to the end screen, which posts the result once. Sets out and log.
play_duel_through_fault() {
  content_with_a_quick_storm "$data/content"
  start_devserver "$data/devserver" "$data/content" --round-seconds 30 --fill-seconds 1 --seed 3 "$@"
  start_client "$data/client" "$data/content"
  finish_line="Set quest response: " finish_clients 90 "$data/client.out"
  out=$data/client.out
  log=$data/devserver.log
  grep -q "User 1 authorised on connection 2" "$log" || fail "the client did not connect again"
  local line
  for line in "Socket Disconnect Received" "Reconnected Position = " "SOCKET (gain): " \
              "Battle finished" "Set quest response: "; do
    grep -qF "$line" "$out" || fail "missing in the client's log: $line"
  done
  local posts
  posts=$(grep -c "POST /v1/battle/result" "$log" || true)
  [ "$posts" -eq 1 ] || fail "the result was posted $posts times"
}

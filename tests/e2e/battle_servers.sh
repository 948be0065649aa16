# Shared by the battle e2e tests (sourced): a content copy whose Duel and Team storms close in
# within seconds instead of a minute or more, so that idle characters meet them in a short
# round; the devserver on free loopback ports over that content; clients played until their
# battle ends.
content_with_a_quick_storm() {
  local into=$1
  cp -r "$root/content" "$into"
  python3 - "$into/maps/duel.json" "$into/maps/team.json" <<'PY'
import json, sys
for path in sys.argv[1:]:
    layout = json.load(open(path))
    layout["deathZone"]["shrinkSeconds"] = 10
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

# start_client DATA CONTENT [MODE]: a client playing the mode (Duel unless given) from its first
# profile; adds it to clients.
start_client() {
  "$build/app/glimmets" --headless --run-seconds 120 --data-dir "$1" --content-dir "$2" \
    --backend-url "http://127.0.0.1:$http" --udp-port "$udp" --play "${3:-Duel}" > "$1.out" 2>&1 &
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

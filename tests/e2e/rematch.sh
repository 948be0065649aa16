#!/usr/bin/env bash
# A returning player's rematch against the local servers: from the lobby, scripted taps on the
# battle button, the waiting room's ready button, the end screen's rematch button once it has
# revealed, and the ready button again. Two Duels against the server's bot each reach their end
# screen and post their result once, and the gains of the second add up on the first's profile.
set -euo pipefail
build=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
data=$(mktemp -d)
server=""
client=""
trap 'kill $client $server 2>/dev/null || true; rm -rf "$data"' EXIT
source "$root/tests/e2e/battle_servers.sh"

content_with_a_quick_storm "$data/content"
start_devserver "$data/devserver" "$data/content" --round-seconds 25 --fill-seconds 1 --seed 5
client_run() {
  exec "$build/app/glimmets" --headless --data-dir "$data/client" --content-dir "$data/content" \
    --backend-url "http://127.0.0.1:$http" --udp-port "$udp" "$@"
}
out=$data/client.out
log=$data/devserver.log
fail() { echo "$1"; grep -v "Http Re" "$out" | tail -n 60; tail -n 40 "$log"; exit 1; }

# The first start makes the account; the tutorial is then marked done and a name chosen.
(client_run --run-seconds 5) > "$out" 2>&1
grep -q "Scene request: PvPTutorial" "$out" || fail "a new player skipped the tutorial"
sed -i '0,/{/s//{\n  "IsTutorialCompleted": 1,\n  "IsUsernameChanged": 1,/' "$data/client/prefs.json"

# Buttons, in pixels from the bottom left of the 1920 x 1080 screen: battle (lobby), ready
# (waiting room), rematch (end screen). Each wait starts with the tap before it.
tap() { # tap T X Y
  echo "{\"t\": $1, \"touch\": {\"id\": 0, \"phase\": \"down\", \"x\": $2, \"y\": $3}},"
  echo "{\"t\": $(awk "BEGIN { print $1 + 0.1 }"), \"touch\": {\"id\": 0, \"phase\": \"up\", \"x\": $2, \"y\": $3}},"
}
await() { echo "{\"t\": $1, \"awaitLog\": \"$2\"},"; }
ready_then() { # ready_then T: ready tapped at T.5 and T+1, then the end screen awaited
  tap "$1.5" 960 240
  tap $(($1 + 1)) 960 240
  await $(($1 + 1)).1 "End screen revealed"
}
script=$(
  await 0 "Lobby starts MainMenuCanvasController"
  tap 1 1720 120
  await 1.1 "SOCKET (join): "
  ready_then 1
  tap 4 740 100
  await 4.1 "SOCKET (join): "
  ready_then 4
)
echo "[${script%,}]" > "$data/taps.json"

client_run --run-seconds 150 --input-script "$data/taps.json" > "$out" 2>&1 &
client=$!
started=$SECONDS
until [ "$(grep -c "Profile after the battle" "$out")" -ge 2 ]; do
  kill -0 "$client" 2>/dev/null || fail "the client stopped before its second profile"
  [ $((SECONDS - started)) -lt 140 ] || fail "no second battle's profile in time"
  sleep 0.5
done
kill "$client"
wait "$client" 2>/dev/null || true

count() { grep -cF "$1" "$2" || true; }
[ "$(count "Scene request: PvPWaitingRoom" "$out")" = 2 ] || fail "not two waiting rooms"
[ "$(count "End screen revealed" "$out")" = 2 ] || fail "not two end screens"
[ "$(count "SOCKET (gain): " "$out")" = 2 ] || fail "not two gain messages"
for room in 1 2; do
  grep -q "Room $room (Duel) started with 1 humans and 1 bots" "$log" || fail "no room $room"
done
[ "$(count "POST /v1/battle/result 200" "$log")" = 2 ] || fail "not two results posted"
[ "$(grep -o "^ir= [a-z]*" "$out" | tr '\n' ' ')" = "ir= false ir= true " ] ||
  fail "the rematch flag did not go with the second result alone"
python3 - "$out" <<'PY' || fail "the second battle's gains do not add up on the first's"
import json, re, sys
text = open(sys.argv[1]).read()
gains = [json.loads(g) for g in re.findall(r"SOCKET \(gain\): (\{.*\})", text)]
shown = [tuple(map(int, p)) for p in
         re.findall(r"Profile after the battle: fame (-?\d+), coins (-?\d+), DNA (-?\d+)", text)]
first, second = gains
ok = shown[0] == (first["af"], first["ac"], first["ad"])
ok = ok and (second["bf"], second["bc"], second["bd"]) == shown[0]
ok = ok and shown[1] == (second["af"], second["ac"], second["ad"])
sys.exit(0 if ok else 1)
PY
echo "a returning player's rematch plays a second battle to its end screen ok"

#!/usr/bin/env bash
# A Duel against the battle server's bot, straight from the first profile with --play: the
# start message sets the battle up, the host's bot moves (its positions reach the server) and
# fights (it uses its skills), at least one death is reported with "k", and the gain message
# ends the battle with BattleFinishedEvent. The end screen posts the result once, the refreshed
# profile holds the gains the server granted, and the client, which presses "base" by itself in a
# development run, lands in the lobby.
set -euo pipefail
build=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/tests/e2e/battle_servers.sh"
begin_run

content_with_a_quick_storm "$data/content"
start_devserver "$data/devserver" "$data/content" --round-seconds 40 --fill-seconds 1 --seed 3
start_client "$data/client" "$data/content"
finish_line="Lobby starts" finish_clients 120 "$data/client.out"

out=$data/client.out
log=$data/devserver.log
for line in "Scene request: PvPWaitingRoom" "SOCKET (start): " "Scene request: DuelMapScene" \
            "Scene request: PvPScene" "Unfreeze" "SOCKET (gain): " "Battle finished" \
            "End screen: " "Set quest response: " "End screen revealed" \
            "Development run: back to base" "Scene request: PvP_Base"; do
  grep -qF "$line" "$out" || fail "missing in the client's log: $line"
done
grep -q "Room 1 (Duel) started with 1 humans and 1 bots" "$log" || fail "no Duel with a bot"
grep -q "Room 1 (Duel) ended; 2 of 2 characters reported their position" "$log" ||
  fail "the player's and the bot's positions did not both reach the server"
grep -q "Room 1: user 1 reported the death of user" "$log" || fail "no death reported with k"
[ "$(grep -c "POST /v1/battle/result 200" "$log")" = 1 ] || fail "the result was not posted once"
python3 - "$out" <<'PY' || fail "the profile after the battle does not hold the gains"
import json, re, sys
text = open(sys.argv[1]).read()
gain = json.loads(re.search(r"SOCKET \(gain\): (\{.*\})", text).group(1))
shown = re.search(r"Profile after the battle: fame (-?\d+), coins (-?\d+), DNA (-?\d+)", text)
sys.exit(0 if shown and tuple(map(int, shown.groups())) == (gain["af"], gain["ac"], gain["ad"]) else 1)
PY
python3 - "$data/client/firebase_analytics.jsonl" <<'PY' || fail "the host's bot used no skill"
import json, sys
used = 0
for line in open(sys.argv[1]):
    event = json.loads(line)
    if event["event"] == "glimmet_stats_ai":
        p = event["parameters"]
        used = max(used, p["basic_skill_used"] + p["primary_skill_used"] + p["secondary_skill_used"])
sys.exit(0 if used > 0 else 1)
PY
echo "duel with a bot to the end screen and back to the lobby ok"

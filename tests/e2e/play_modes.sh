#!/usr/bin/env bash
# Each of the seven modes played with --play against its own devserver (short rounds, the
# server's bots), all at once, or only the modes named after the build folder. Every battle runs
# to its gain message and on to the end screen, which posts the result once and returns to the
# lobby; those decided by deaths see them reported with "k", and the client sees
# and answers its mode's own messages: Wanted's rounds of targets, the treasure's "tt" and "tb"
# counted by the server, Team's new rounds, Shootout's kill totals, Contagion's sick coming back.
# KEEP_LOGS=DIR keeps the runs' logs there.
set -euo pipefail
build=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
data=$(mktemp -d)
runs=()
trap 'kill "${runs[@]}" 2>/dev/null || true; wait; rm -rf "$data"' EXIT
source "$root/tests/e2e/battle_servers.sh"

content_with_a_quick_storm "$data/content"
# Short rounds see deaths and the treasure found: the storms of the Deathmatch, Contagion, Team
# and Shootout maps close in from the battle start within seconds, and the treasure cases break
# sooner.
python3 - "$data/content/maps" <<'PY'
import json, sys
def change(name, edit):
    path = sys.argv[1] + "/" + name
    layout = json.load(open(path))
    edit(layout)
    json.dump(layout, open(path, "w"))
for name, seconds in (("deathmatch.json", 10), ("contagion.json", 15), ("team.json", 8)):
    change(name, lambda m: m["deathZone"].update(shrinkSeconds=seconds, startWithBattle=True))
change("treasure_hunt.json", lambda m: [c.update(health=150) for c in m["breakables"]])
PY

# play MODE DEVSERVER-ARGS...: one battle of the mode from a fresh client to its end; the logs
# are $data/MODE/client.out and $data/MODE/devserver.log.
play() {
  local mode=$1
  shift
  local folder=$data/$mode
  mkdir -p "$folder"
  server=""
  clients=()
  trap 'kill "${clients[@]}" $server 2>/dev/null || true; wait' EXIT
  trap 'exit 1' TERM
  start_devserver "$folder/devserver" "$data/content" --fill-seconds 1 --seed 5 "$@"
  start_client "$folder/client" "$data/content" "$mode"
  finish_line="Development run: back to base" finish_clients 110 "$folder/client.out"
}

declare -A args=(
  [Duel]="--round-seconds 25"
  [Deathmatch]="--round-seconds 25"
  [Wanted]="--round-seconds 8"
  [Contagion]="--round-seconds 40"
  [TreasureHunt]="--round-seconds 45"
  [Team]="--round-seconds 15"
  [Shootout]="--round-seconds 40"
)
modes=("${@:2}")
[ ${#modes[@]} -gt 0 ] || modes=("${!args[@]}")
for mode in "${modes[@]}"; do
  # shellcheck disable=SC2086
  (play "$mode" ${args[$mode]}) > "$data/$mode.result" 2>&1 &
  runs+=($!)
done
failed=0
for i in "${!runs[@]}"; do
  wait "${runs[$i]}" || failed=1
done
runs=()

# expect MODE PATTERN WHY: the client's log of the mode matches the pattern.
expect() {
  grep -qE -- "$2" "$data/$1/client.out" && return 0
  echo "$1: $3"
  failed=1
}
# expect_server MODE PATTERN WHY: the mode's devserver log matches the pattern.
expect_server() {
  grep -qE -- "$2" "$data/$1/devserver.log" && return 0
  echo "$1: $3"
  failed=1
}
# count MODE PATTERN: lines of the client's log that match.
count() { grep -cE -- "$2" "$data/$1/client.out" || true; }

for mode in "${modes[@]}"; do
  cat "$data/$mode.result"
  expect "$mode" "SOCKET \(gain\): " "no gain message"
  expect "$mode" "Battle finished" "no end of the battle"
  expect "$mode" "End screen: " "no end screen"
  [ "$(grep -c "POST /v1/battle/result 200" "$data/$mode/devserver.log")" = 1 ] ||
    { echo "$mode: the result was not posted once"; failed=1; }
  expect_server "$mode" "Room 1 \(.*\) started with 1 humans" "no room"
  case $mode in
    Wanted | TreasureHunt) ;;  # fights may or may not kill in a short round
    *) expect_server "$mode" "reported the death of user" "no death reported with k" ;;
  esac
  case $mode in
    Wanted)
      [ "$(count Wanted 'SOCKET \(target\): \{"targets":\[\{"id":[0-9]+,"stars":[0-9]+')" -ge 3 ] ||
        { echo "Wanted: fewer than three rounds of targets"; failed=1; }
      expect Wanted "SOCKET \(eg\): " "no end of the game"
      expect_server Wanted "ended with [0-9]+ kills, [0-9]+ deaths, [1-9][0-9]* stars" \
        "nobody earned stars"
      ;;
    TreasureHunt)
      expect_server TreasureHunt "broke the treasure case" "no \"tt\" reached the server"
      expect_server TreasureHunt "stars, [1-9][0-9]* bounty" "no \"tb\" counted for a carrier"
      expect TreasureHunt "SOCKET \(eg\): " "no end of the game"
      ;;
    Team)
      [ "$(count Team 'SOCKET \(nr\): \{"team1":[0-9],"team2":[0-9],"spawn1":\[[0-9,]+\],"spawn2":\[[0-9,]+\]')" -ge 2 ] ||
        { echo "Team: fewer than two new rounds"; failed=1; }
      ;;
    Shootout)
      totals=$(grep -oE 'SOCKET \(kill\): .*"team1":[0-9]+,"team2":[0-9]+' "$data/Shootout/client.out" |
                 tail -n 1 | sed -E 's/.*"team1":([0-9]+),"team2":([0-9]+)/\1 \2/')
      deaths=$(grep -c "reported the death of user" "$data/Shootout/devserver.log" || true)
      read -r one two <<<"${totals:-x x}"
      if [ "$one" = x ] || [ $((one + two)) -ne "$deaths" ]; then
        echo "Shootout: the last kill totals ($totals) are not the $deaths deaths"
        failed=1
      fi
      ;;
    Contagion)
      # The one way to an end without a comeback: the first sick dies before it infects anyone,
      # which ends the battle at its first death (the sick side is out).
      deaths=$(grep -cE "reported the death of user [0-9]+, killer" "$data/Contagion/devserver.log" || true)
      if [ "$deaths" -ne 1 ]; then
        expect Contagion "Contagion: user [0-9]+ came back sick" "no character came back sick"
      fi
      ;;
  esac
done
[ -z "${KEEP_LOGS:-}" ] || cp -r "$data" "$KEEP_LOGS"
[ "$failed" = 0 ] || exit 1
echo "played: ${modes[*]}"

#!/usr/bin/env bash
# A returning player against the local servers: the first start of a data folder goes to the
# tutorial; once the tutorial is marked done and a name chosen (as the tutorial scene and the
# first rename will store them), the second start on that folder lands in the lobby, and a
# scripted tap on the battle button takes the selected creature to the waiting room.
set -euo pipefail
build=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
cd "$(dirname "$0")/../.."

fail() { echo "$1"; cat "$data/$2.out"; exit 1; }

DATA_DIR=$data RUN_SECONDS=5 scripts/run-local.sh "$build" > "$data/first.out" 2>&1
grep -q "Scene request: PvPTutorial" "$data/first.out" || fail "a new player skipped the tutorial" first

sed -i '0,/{/s//{\n  "IsTutorialCompleted": 1,\n  "IsUsernameChanged": 1,/' "$data/prefs.json"
# The battle button sits 760 right of and 420 below the centre of the 1920 x 1080 screen; it is
# tapped every second, so the first tap after the lobby opens goes through.
taps=""
for t in 4 5 6 7 8 9 10; do
  taps+="{\"t\": $t, \"touch\": {\"id\": 0, \"phase\": \"down\", \"x\": 1720, \"y\": 120}},"
  taps+="{\"t\": $t.1, \"touch\": {\"id\": 0, \"phase\": \"up\", \"x\": 1720, \"y\": 120}},"
done
echo "[${taps%,}]" > "$data/taps.json"
DATA_DIR=$data RUN_SECONDS=12 scripts/run-local.sh "$build" --input-script "$data/taps.json" \
  > "$data/second.out" 2>&1
grep -q "Scene request: PvP_Base" "$data/second.out" || fail "no lobby for a returning player" second
grep -q "Lobby starts MainMenuCanvasController" "$data/second.out" || fail "the lobby did not start" second
[ "$(grep -c "Scene request: PvPWaitingRoom" "$data/second.out")" -eq 1 ] ||
  fail "the battle button did not lead to the waiting room once" second
grep -q "Http Request: /v2/user/profile" "$data/second.out" || fail "no profile" second
echo "returning player ok"

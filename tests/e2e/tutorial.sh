#!/usr/bin/env bash
# A new player against the local servers plays the tutorial with a scripted thumb: the movement
# stick swings the glimmet forward and back over the two pills, the three skill joysticks and
# the evolve button are tapped (a tap aims at the nearest enemy), and the end panel's advance
# button is tapped once it shows. The run ends with the tutorial marked done and the first real
# match requested; a second start on the same data folder goes straight to the lobby.
set -euo pipefail
build=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
cd "$(dirname "$0")/../.."

fail() { echo "$1"; tail -n 40 "$data/$2.out"; exit 1; }

# Screen points of the 1920 x 1080 HUD (y up): the movement stick, the basic attack, the first
# skill, the second skill (the evolve button on the evolve path) and the advance button.
python3 - "$data/thumb.json" <<'PY'
import json, sys
entries = []
def touch(t, finger, phase, x, y):
    entries.append({"t": round(t, 3), "touch": {"id": finger, "phase": phase, "x": x, "y": y}})
def tap(t, x, y):
    touch(t, 1, "down", x, y)
    touch(t + 0.05, 1, "up", x, y)
t = 4.0
while t < 80:
    touch(t, 0, "down", 400, 300)
    touch(t + 0.05, 0, "move", 400, 430)
    touch(t + 0.45, 0, "move", 400, 170)
    touch(t + 1.25, 0, "move", 400, 430)
    touch(t + 1.65, 0, "up", 400, 430)
    tap(t + 0.2, 1740, 200)
    tap(t + 0.7, 1500, 130)
    tap(t + 1.2, 1560, 380)
    tap(t + 1.75, 960, 340)
    t += 2.0
json.dump(entries, open(sys.argv[1], "w"))
PY

DATA_DIR=$data RUN_SECONDS=60 scripts/run-local.sh "$build" --input-script "$data/thumb.json" \
  > "$data/first.out" 2>&1 || true
grep -q "Scene request: PvPTutorial" "$data/first.out" || fail "a new player skipped the tutorial" first
for event in tutorial_start pill_collected_tutorial basic_attack_tutorial skill1_used_tutorial \
             dummy_killed_tutorial enemy_glimmet_dead_tutorial tutorial_finished \
             tutorial_advance_button_click; do
  grep -q "\"event_name\":\"$event\"" "$data/firebase_analytics.jsonl" || fail "no $event" first
done
grep -q "Scene request: PvPWaitingRoom" "$data/first.out" || fail "no first real match" first
grep -q '"IsTutorialCompleted": 1' "$data/prefs.json" || fail "the tutorial is not marked done" first

DATA_DIR=$data RUN_SECONDS=6 scripts/run-local.sh "$build" > "$data/second.out" 2>&1 || true
grep -q "Scene request: PvP_Base" "$data/second.out" || fail "a second run did not go to the lobby" second
grep -q "Scene request: PvPTutorial" "$data/second.out" && fail "a second run played the tutorial" second
echo "tutorial ok"

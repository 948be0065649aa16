#!/usr/bin/env bash
# Two short headless runs of the client on one fresh data folder: both exit 0, the first writes
# the settings, the second finds them; a third, given a folder without content, refuses to start.
set -euo pipefail
client=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

run() { "$client" --headless --fast --run-seconds 5 --data-dir "$data" --log-file "$data/run.log"; }

run > "$data/first.out"
grep -q "Showing splash" "$data/first.out"
grep -q "Splash ended" "$data/first.out"
grep -q '"VibrationSetting": 1' "$data/prefs.json"
echo '{"VibrationSetting": 0}' > "$data/prefs.json"
run > "$data/second.out"
grep -q '"VibrationSetting": 0' "$data/prefs.json"
grep -q "glimmets stopping" "$data/run.log"

# A content folder without content stops the client at once, saying so.
if "$client" --headless --fast --run-seconds 1 --data-dir "$data" --content-dir "$data" \
    > "$data/bad.out" 2>&1; then
  echo "started without content"; exit 1
fi
grep -q "has no content" "$data/bad.out"
echo "client runs ok"

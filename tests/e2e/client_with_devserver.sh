#!/usr/bin/env bash
# The start-up road against the local servers: a fresh data folder signs in with a device account,
# loads the user's data and requests the first scene, and no token is stored in the clear.
set -euo pipefail
build=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
cd "$(dirname "$0")/../.."

DATA_DIR=$data RUN_SECONDS=5 scripts/run-local.sh "$build" > "$data/first.out" 2>&1
for line in "Http Request: /v1/user/checkEmail" "Http Request: /v1/user/register" "Http Request: /glimmets" \
            "Http Request: /v1/trophy/items" "Http Request: /v2/user/profile" "Http Request: /userQuest/get" \
            "Scene request: PvPTutorial"; do
  grep -q "$line" "$data/first.out" || { echo "missing: $line"; cat "$data/first.out"; exit 1; }
done
! grep -q '"token"' "$data/prefs.json"
echo "start-up road ok"

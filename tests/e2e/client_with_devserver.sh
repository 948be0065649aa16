#!/usr/bin/env bash
# The start-up road against the local servers: a fresh data folder signs in with a device account,
# loads the user's data and requests the first scene, no token is stored in the clear and the
# log holds no device-account password.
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
password=$(tr -d '-' < "$data/device-id" | head -c 15)
if grep -qF "$password" "$data/first.out"; then
  echo "the log holds the device account's password"; exit 1
fi
echo "start-up road ok"

#!/usr/bin/env bash
# The backend is down for the first seconds of the result post after a Duel against the
# server's bot: the end screen retries the post with its back-off, and the post lands once, as
# soon as the backend is back.
set -euo pipefail
build=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/tests/e2e/battle_servers.sh"
begin_run

content_with_a_quick_storm "$data/content"
start_devserver "$data/devserver" "$data/content" --round-seconds 15 --fill-seconds 1 --seed 3 \
  --fault-refuse-results-seconds 2
start_client "$data/client" "$data/content"
finish_line="Set quest response: " finish_clients 90 "$data/client.out"

out=$data/client.out
log=$data/devserver.log
fail() { echo "$1"; grep -v "Http Re" "$out" | tail -n 40; grep "battle/result" "$log"; exit 1; }
refused=$(grep -c "POST /v1/battle/result 503" "$log" || true)
landed=$(grep -c "POST /v1/battle/result 200" "$log" || true)
retried=$(grep -c "Battle result not sent, retrying: " "$out" || true)
[ "$refused" -ge 1 ] || fail "no post while the backend was down"
[ "$retried" -eq "$refused" ] || fail "$refused refused posts but $retried retries"
[ "$landed" -eq 1 ] || fail "the result landed $landed times"
grep -q "Set quest response: " "$out" || fail "the client did not read the reply"
echo "backend down ok: $refused refused, then the post landed"

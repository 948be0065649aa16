#!/usr/bin/env bash
# The battle server closes the player's TCP connection a few seconds into a Duel against its
# bot: the client notices the loss, reconnects through the backend, restores the battle with
# "ri" and plays it to the gain message; the end screen posts the result once.
set -euo pipefail
build=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
data=$(mktemp -d)
server=""
clients=()
trap 'kill "${clients[@]}" $server 2>/dev/null || true; rm -rf "$data"' EXIT
source "$root/tests/e2e/battle_servers.sh"

content_with_a_quick_storm "$data/content"
start_devserver "$data/devserver" "$data/content" --round-seconds 30 --fill-seconds 1 --seed 3 \
  --fault-close-at 4
start_client "$data/client" "$data/content"
finish_line="Set quest response: " finish_clients 90 "$data/client.out"

out=$data/client.out
log=$data/devserver.log
fail() { echo "$1"; grep -v "Http Re" "$out" | tail -n 60; cat "$log"; exit 1; }
grep -q "Fault: closing the connection of user 1 in room 1" "$log" || fail "no connection closed"
grep -q "User 1 authorised on connection 2" "$log" || fail "the client did not connect again"
for line in "Socket Disconnect Received" "Reconnected Position = " "SOCKET (gain): " \
            "Battle finished" "Set quest response: "; do
  grep -qF "$line" "$out" || fail "missing in the client's log: $line"
done
posts=$(grep -c "POST /v1/battle/result" "$log" || true)
[ "$posts" -eq 1 ] || fail "the result was posted $posts times"
echo "reconnection ok"

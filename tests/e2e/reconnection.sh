#!/usr/bin/env bash
# The battle server closes the player's TCP connection a few seconds into a Duel against its
# bot: the client notices the loss, reconnects through the backend, restores the battle with
# "ri" and plays it to the gain message; the end screen posts the result once.
set -euo pipefail
build=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/tests/e2e/battle_servers.sh"
begin_run

play_duel_through_fault --fault-close-at 4
grep -q "Fault: closing the connection of user 1 in room 1" "$log" || fail "no connection closed"
echo "reconnection ok"

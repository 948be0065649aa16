#!/usr/bin/env bash
# Two clients in one Duel; the client that is not the host is killed 1.2 s after its character
# died. On the
# host that character revives on its timer once its owner is silent, and the host's bot takes it
# over: the host's control claim is granted once and not asked again, as it would be every 2 s
# for a character left dead.
set -euo pipefail
build=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/tests/e2e/battle_servers.sh"
begin_run

content_with_a_quick_storm "$data/content"
start_devserver "$data/devserver" "$data/content" --round-seconds 60 --fill-seconds 8 --seed 3
start_client "$data/a" "$data/content"
start_client "$data/b" "$data/content"
log=$data/devserver.log
# The host is the start message's; the other player is the one dropped, found by its own line.
for _ in $(seq 1 300); do
  grep -q 'SOCKET (start): .*"host":[0-9]' "$data/a.out" 2>/dev/null &&
    grep -q "(you)$" "$data/b.out" 2>/dev/null && break
  sleep 0.1
done
host=$(grep -o 'SOCKET (start): .*' "$data/a.out" | grep -o '"host":[0-9]*' | head -1 | cut -d: -f2)
out=$data/a.out
victim_pid=${clients[1]}
grep -q "User $host plays .* (you)$" "$data/b.out" && { out=$data/b.out; victim_pid=${clients[0]}; }
[ -n "$host" ] || fail "no start message"
other=$(grep -o "User [0-9]* plays .* (you)$" "$([ "$out" = "$data/a.out" ] && echo "$data/b.out" || echo "$data/a.out")" |
        head -1 | cut -d' ' -f2)
died="Room 1: user $other reported the death of user $other, killer"
for _ in $(seq 1 900); do
  grep -q "$died" "$log" && break
  sleep 0.1
done
grep -q "$died" "$log" || fail "the player who is not the host never died"
sleep 1.2
kill -9 "$victim_pid"
wait "$victim_pid" 2>/dev/null || true
finish_line="Battle finished" finish_clients 100 "$out"

grep -q "Room 1: user $other is silent and goes to the bots" "$log" ||
  fail "the host's bot never took user $other"
claims=$(grep -c "Kontrolü AL" "$out" || true)
[ "$claims" -le 2 ] || fail "the host asked $claims times for a character it could not take"
echo "a player dropped while dead revives and plays on under the host's bot"

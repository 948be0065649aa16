#!/usr/bin/env bash
# two_clients.sh BUILD MODE ROUND_SECONDS [DEVSERVER OPTIONS...]: two clients (two device
# accounts) in one room of the mode, the first the host, with server bots filling the rest;
# both battles run to the gain message. Both clients report the same deaths with "k" (two deaths
# close together may reach the two in either order; what both then see is the server's one
# announcement of each, in its order, over the one connection), and they agree on the winner: at
# most one of them wins, and each says "won" exactly when its gain says rank 1. Each posts its
# own result once.
set -euo pipefail
build=$1
mode=$2
round=$3
shift 3
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/tests/e2e/battle_servers.sh"
begin_run

content_with_a_quick_storm "$data/content"
start_devserver "$data/devserver" "$data/content" --round-seconds "$round" --fill-seconds 4 --seed 3 "$@"
start_client "$data/a" "$data/content" "$mode"
start_client "$data/b" "$data/content" "$mode"
finish_line="Set quest response: " finish_clients 110 "$data/a.out" "$data/b.out"

log=$data/devserver.log
fail() { echo "$1"; grep -v "POST\|no room" "$log"; exit 1; }
grep -q "Room 1 ($mode) started with 2 humans" "$log" || fail "the clients did not meet"
python3 - "$log" "$data/a.out" "$data/b.out" <<'PY' || fail "the clients disagree"
import json, re, sys
seen = {}
for line in open(sys.argv[1]):
    # The report of the death that ended the battle comes too late for the room of one.
    m = re.search(r"user (\d+) (?:also )?reported the death of user (\d+)", line) or \
        re.search(r"Dropped \"k\" from user (\d+): victim (\d+)", line)
    if m:
        seen.setdefault(m[1], []).append(m[2])
print("deaths each client reported:", seen)
if len(seen) != 2 or not all(seen.values()) or len({tuple(sorted(v)) for v in seen.values()}) != 1:
    sys.exit("not the same deaths reported")
won = []
for out in sys.argv[2:]:
    text = open(out).read()
    gain = json.loads(re.search(r"SOCKET \(gain\): (\{.*\})", text)[1])
    finished = re.search(r"Battle finished: (won|not won)", text)[1]
    if (finished == "won") != (gain["ur"] == 1):
        sys.exit(f"{out}: {finished} with rank {gain['ur']}")
    won.append(finished == "won")
print("won:", won)
sys.exit("both won" if all(won) else 0)
PY
posts=$(grep -c "POST /v1/battle/result 200" "$log" || true)
refused=$(grep -c "POST /v1/battle/result [^2]" "$log" || true)
[ "$posts" -eq 2 ] && [ "$refused" -eq 0 ] || fail "$posts results landed, $refused refused"
echo "two clients in one $mode room ok"

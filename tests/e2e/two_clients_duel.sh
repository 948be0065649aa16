#!/usr/bin/env bash
# Two clients (two device accounts) in one Duel room: the first is the host; both battles run
# to the gain message, and every death is reported by both clients with "k", so both saw the
# same deaths.
set -euo pipefail
build=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/tests/e2e/battle_servers.sh"
begin_run

content_with_a_quick_storm "$data/content"
start_devserver "$data/devserver" "$data/content" --round-seconds 40 --fill-seconds 8 --seed 3
start_client "$data/a" "$data/content"
start_client "$data/b" "$data/content"
finish_clients 100 "$data/a.out" "$data/b.out"

log=$data/devserver.log
fail() { echo "$1"; cat "$log"; exit 1; }
grep -q "Room 1 (Duel) started with 2 humans and 0 bots" "$log" || fail "the clients did not meet"
grep -q "Room 1 (Duel) ended; 2 of 2 characters reported their position" "$log" ||
  fail "not every position reached the server"
for out in "$data/a.out" "$data/b.out"; do
  grep -q "Battle finished" "$out" || fail "a battle did not finish: $out"
done
deaths=$(grep -c "reported the death of user .*, killer" "$log" || true)
[ "$deaths" -ge 1 ] || fail "nobody died"
# Each death counted for its owner's report is reported by the other client too.
python3 - "$log" <<'PY' || fail "a death was seen by one client only"
import re, sys
counted, again = [], []
for line in open(sys.argv[1]):
    m = re.search(r"user (\d+) reported the death of user (\d+), killer", line)
    if m:
        counted.append((int(m.group(1)), int(m.group(2))))
    m = re.search(r"user (\d+) (?:also )?reported the death of user (\d+)(?!\d|, killer)", line)
    if m:
        again.append((int(m.group(1)), int(m.group(2))))
for reporter, victim in counted:
    if not any(r != reporter and v == victim for r, v in again):
        sys.exit(1)
PY
echo "two clients in one duel ok"

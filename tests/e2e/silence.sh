#!/usr/bin/env bash
# silence.sh BUILD [AT [before-unfreeze]]: the battle server stops the player's keep-alives AT
# seconds (8 unless given) into a Duel against its bot: the client freezes the battle within 5 s,
# reconnects through the backend, resumes and plays to the gain message; the end screen posts the
# result once. With before-unfreeze the keep-alives must have stopped before the battle's first
# unfreeze, while the loading watchdog was still in force.
set -euo pipefail
build=$1
at=${2:-8}
when=${3:-}
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/tests/e2e/battle_servers.sh"
begin_run

play_duel_through_fault --fault-silence-at "$at" --fault-silence-seconds 8
grep -q "Fault: no keep-alives to user 1 in room 1" "$log" || fail "no keep-alives held back"
# The freeze comes at most 5 s after the keep-alives stop, and the battle unfreezes again.
python3 - "$log" "$out" "$when" <<'PY' || fail "no freeze within 5 s, or no unfreeze after it"
import re, sys
def clock(line):
    t = re.search(r"(\d\d):(\d\d):(\d\d)\.(\d\d\d)\]", line)
    return int(t[1]) * 3600 + int(t[2]) * 60 + int(t[3]) + int(t[4]) / 1000
silent = next(clock(l) for l in open(sys.argv[1]) if "Fault: no keep-alives" in l)
client = open(sys.argv[2]).read().splitlines()
unfrozen = next(clock(l) for l in client if "Unfreeze" in l)
if sys.argv[3] == "before-unfreeze" and (unfrozen - silent) % 86400 > 43200:
    sys.exit(f"the keep-alives stopped {(silent - unfrozen) % 86400:.2f} s after the unfreeze")
lost = next(i for i, l in enumerate(client) if "Socket Disconnect Received" in l)
delay = (clock(client[lost]) - silent) % 86400
print(f"frozen {delay:.2f} s after the keep-alives stopped")
sys.exit(0 if delay <= 5.2 and "Freeze" in client[lost + 2] and
         any("Unfreeze" in l for l in client[lost:]) else 1)
PY
echo "silence ok"

#!/usr/bin/env bash
# The battle server stops the player's keep-alives some seconds into a Duel against its bot:
# the client freezes the battle within 5 s, reconnects through the backend, resumes and plays
# to the gain message; the end screen posts the result once.
set -euo pipefail
build=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/tests/e2e/battle_servers.sh"
begin_run

play_duel_through_fault --fault-silence-at 8 --fault-silence-seconds 8
grep -q "Fault: no keep-alives to user 1 in room 1" "$log" || fail "no keep-alives held back"
# The freeze comes at most 5 s after the keep-alives stop, and the battle unfreezes again.
python3 - "$log" "$out" <<'PY' || fail "no freeze within 5 s, or no unfreeze after it"
import re, sys
from datetime import datetime
def clock(line):
    t = re.search(r"(\d\d):(\d\d):(\d\d)\.(\d\d\d)\]", line)
    return int(t[1]) * 3600 + int(t[2]) * 60 + int(t[3]) + int(t[4]) / 1000
silent = next(clock(l) for l in open(sys.argv[1]) if "Fault: no keep-alives" in l)
client = open(sys.argv[2]).read().splitlines()
lost = next(i for i, l in enumerate(client) if "Socket Disconnect Received" in l)
delay = (clock(client[lost]) - silent) % 86400
print(f"frozen {delay:.2f} s after the keep-alives stopped")
sys.exit(0 if delay <= 5.2 and "Freeze" in client[lost + 2] and
         any("Unfreeze" in l for l in client[lost:]) else 1)
PY
echo "silence ok"

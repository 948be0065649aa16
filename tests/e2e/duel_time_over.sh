#!/usr/bin/env bash
# A Duel that ends on time: the player stands still, so the round runs out. The battle server's
# round clock starts when the client's battle begins (its first datagram, after loading and the
# intro), so the client's big last-seconds count reaches 0, shows "TIME OVER" and plays the gong
# before the gain message ends the battle, and the server's round lasts the round time from then.
set -euo pipefail
build=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/tests/e2e/battle_servers.sh"
begin_run

round=25
echo '[]' > "$data/still.json"
cp -r "$root/content" "$data/content"
start_devserver "$data/devserver" "$data/content" --round-seconds "$round" --fill-seconds 1 --seed 3
start_client "$data/client" "$data/content" Duel --input-script "$data/still.json"
finish_line="Battle finished" finish_clients 90 "$data/client.out"

out=$data/client.out
log=$data/devserver.log
grep -q "Room 1: the round clock starts, .* every human's battle began" "$log" ||
  fail "the server's round clock did not wait for the client's battle"
python3 - "$out" <<'PY' || fail "TIME OVER did not come before the gain message"
import re, sys
lines = open(sys.argv[1]).read().splitlines()
def first(text):
    return next((i for i, line in enumerate(lines) if text in line), None)
over, gain = first('Last seconds over: "TIME OVER" shown, gong played'), first("SOCKET (gain): ")
print("time over at line", over, "gain at line", gain)
sys.exit(0 if over is not None and gain is not None and over < gain else 1)
PY
echo "a Duel that ends on time shows TIME OVER with its gong"

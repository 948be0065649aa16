#!/usr/bin/env bash
# Two `make run`s on one run-data folder, each with its own devserver process: the second run
# signs in with the session the first stored, as the devserver kept its account, and both
# logs are kept. Then a damaged database stops the devserver at start with its reason in the
# log the script names.
set -euo pipefail
build=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
cd "$(dirname "$0")/../.."

run() { DATA_DIR=$data RUN_SECONDS=5 scripts/run-local.sh "$build" > "$data/$1.out" 2>&1; }
fail() { echo "$1"; cat "$data/$2.out"; exit 1; }

run first
grep -q "Http Request: /v1/user/register" "$data/first.out" || fail "first run made no account" first
run second
grep -q "Http Request: /v2/user/profile" "$data/second.out" || fail "second run loaded no profile" second
! grep -q "Http Request: /v1/user/register" "$data/second.out" || fail "second run made an account" second
# A refused call shows as "Code : 401" in the client's log and "POST <path> 401" in the devserver's.
! grep -qE "Code : 401$|^.*POST [^ ]+ 401$" "$data/second.out" "$data/glimmets.log" "$data/devserver.log" ||
  fail "401 on the second run" second
grep -q "glimmets stopping" "$data/glimmets.log" || fail "no client log" second
[ "$(grep -c "Serving on" "$data/devserver.log")" -eq 2 ] || fail "the devserver log lacks a run" second

echo "not a database" > "$data/devserver/devserver.db"
if run broken; then fail "started on a damaged database" broken; fi
grep -q "see $data/devserver.log" "$data/broken.out" || fail "no pointer to the log" broken
grep -q "file is not a database" "$data/devserver.log" || fail "no reason in the log" broken
echo "second run ok"

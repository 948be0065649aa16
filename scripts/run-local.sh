#!/usr/bin/env bash
# `make run`: runs the client headless for a short while with a data folder inside the build.
set -euo pipefail
build=${1:-build/default}
data="$build/run-data"
mkdir -p "$data"
exec "$build/app/glimmets" --headless --run-seconds "${RUN_SECONDS:-5}" --data-dir "$data"

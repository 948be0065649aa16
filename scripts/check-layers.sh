#!/usr/bin/env bash
# Fails when a folder includes a folder that comes after it in the layer order
#   engine, platform, foundation, online, battle, skills, modes/hud, lobby, tutorial, devtools,
#   content, app
# or when the local servers (devserver/) or an engine-free folder include other than
# engine-free code. tests/ and bench/ may include anything. Prints every offending line.
set -euo pipefail
cd "$(dirname "$0")/.."

layers="engine platform foundation online battle skills modes=hud lobby tutorial devtools content app"
engine_free="online/protocol content/paths platform/cli"
folders=()
for folder in engine platform foundation online battle skills modes hud lobby tutorial devtools \
              content app devserver; do
  if [ -d "$folder" ]; then folders+=("$folder"); fi
done

grep -rnE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' \
  "${folders[@]}" |
  awk -v layers="$layers" -v engine_free="$engine_free" '
    BEGIN {
      n = split(layers, order, " ")
      for (i = 1; i <= n; ++i) {
        m = split(order[i], same, "=")
        for (j = 1; j <= m; ++j) rank[same[j]] = i
      }
      rank["devserver"] = rank["tests"] = rank["bench"] = n + 1
      split(engine_free, free, " ")
    }
    function isFree(path,   i) {
      for (i in free) if (index(path, free[i] "/") == 1) return 1
      return 0
    }
    {
      file = $0; sub(/:.*/, "", file)
      included = $0; sub(/^[^"]*"/, "", included); sub(/".*$/, "", included)
      top = included; sub(/\/.*/, "", top)
      if (!(top in rank) || index(included, "/") == 0) next
      from = file; sub(/\/.*/, "", from)
      if (from == "devserver")
        bad = top != "devserver" && !isFree(included)
      else
        bad = rank[top] > rank[from] || (isFree(file) && !isFree(included))
      if (bad) { print; ++found }
    }
    END {
      if (found) {
        printf "%d include(s) reach a folder they may not use (see scripts/check-layers.sh)\n", found
        exit 1
      }
    }'

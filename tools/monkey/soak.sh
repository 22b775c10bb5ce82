#!/usr/bin/env bash
# A long random-play soak outside CI: many seeds of the monkey, all cores
# busy, then the sums of what they did. Builds the release monkey first.
#   STASH_SOAK_SEEDS   how many seeds, from 1 (default 100)
#   STASH_SOAK_FRAMES  frames per seed (default 100000: 10 million in all)
#   STASH_SOAK_BUILD   build folder (default build-soak in the repository)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${STASH_SOAK_BUILD:-$root/build-soak}
seeds=${STASH_SOAK_SEEDS:-100}
frames=${STASH_SOAK_FRAMES:-100000}

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target stash-monkey stash_assets >/dev/null
logs="$build/soak"
rm -rf "$logs"
mkdir -p "$logs"
echo "soak: $seeds seeds of $frames frames on $(nproc) cores, logs in $logs"
start=$(date +%s.%N)
# Each seed in its own folder, so reproducers do not overwrite each other.
seq 1 "$seeds" | xargs -P "$(nproc)" -I{} sh -c \
  'mkdir -p "$1/seed$2" && cd "$1/seed$2" && "$3" --assets "$4" --keep-going "$2" "$5" > "$1/seed$2.log" 2>&1 || true' \
  sh "$logs" {} "$build/tools/monkey/stash-monkey" "$build/assets" "$frames"
end=$(date +%s.%N)

cat "$logs"/seed*.log | awk -v seconds="$(echo "$end - $start" | bc)" -v seeds="$seeds" '
  /^frames [0-9]+, events/ {
    gsub(",", ""); frames += $2; events += $4; clears += $7; overs += $10; failures += $12
  }
  /^reached:/ { for (i = 2; i <= NF; ++i) reached[$i]++ }
  /^frames on top:/ { for (i = 4; i <= NF; ++i) { split($i, kv, "="); on[kv[1]] += kv[2] } }
  /^FAIL / { print }
  END {
    printf "frames %d, events %d, stage clears %d, game overs %d, failures %d\n", frames, events, clears, overs, failures
    printf "wall time %.1f s, %.0f frames a second in all\n", seconds, frames / seconds
    printf "reached by how many of the %d seeds:", seeds
    for (name in reached) printf " %s=%d", name, reached[name]
    printf "\nframes on top:"
    for (name in on) printf " %s=%d", name, on[name]
    printf "\n"
    exit failures > 0
  }'

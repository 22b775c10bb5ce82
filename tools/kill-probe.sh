#!/usr/bin/env bash
# Kills the game with SIGKILL while it saves, many times, and checks that
# every saved game it leaves opens whole: no warning, no damaged file moved
# aside. Each round plays the whole game (tests/scripts/playthrough.play)
# headless from a fresh install and is killed at a random moment; the
# stages the kept saves had reached are counted, to show where kills fell.
#   bash tools/kill-probe.sh [BUILD [ROUNDS]]   (default build, 200)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
rounds=${2:-200}
play="$build/tools/play/stash-play"
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
save="$folder/save.sqlite"
killed=0
reached=()
for round in $(seq 1 "$rounds"); do
  rm -f "$save" "$save"-* "$save".lock
  "$play" --assets "$build/assets" --store "$save" "$root/tests/scripts/playthrough.play" >/dev/null 2>&1 &
  sleep "0.0$(printf '%02d' $((RANDOM % 45)))"
  if kill -KILL $! 2>/dev/null; then killed=$((killed + 1)); fi
  wait $! 2>/dev/null || true
  # The kept save opens without a word, and reads as one of the game's.
  said=$(printf '' | "$play" --store "$save" - 2>&1 >/dev/null || true)
  if [ -n "$said" ] || ls "$folder" | grep -q damaged; then
    echo "kill probe: round $round left a save that does not open whole: $said"
    exit 1
  fi
  for n in $(seq 25 -1 0); do
    if printf 'expect mystage %s\n' "$n" | "$play" --store "$save" - >/dev/null 2>&1; then
      reached+=("$n")
      break
    fi
  done
done
echo "kill probe: $rounds rounds, $killed killed while running, every save opened whole"
echo "stages the kept saves had reached (count stage): $(printf '%s\n' "${reached[@]}" | sort -n | uniq -c | tr -s ' \n' ' ')"

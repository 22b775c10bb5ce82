#!/usr/bin/env bash
# Builds Stash twice (warnings as errors; AddressSanitizer + UBSan) and runs
# the whole test suite in both, then a short fuzzing run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-packages.sh

jobs=$(nproc)
for config in release sanitize; do
  dir="build-ci-$config"
  flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DSTASH_WERROR=ON)
  [ "$config" = sanitize ] && flags=(-DCMAKE_BUILD_TYPE=Debug -DSTASH_WERROR=ON -DSTASH_SANITIZE=ON)
  echo "== $config build"
  cmake -S . -B "$dir" -G Ninja "${flags[@]}" >/dev/null
  cmake --build "$dir" -j "$jobs"
  echo "== $config tests"
  (cd "$dir" && ctest --output-on-failure -j "$jobs" --timeout 600)
done

if [ -x tools/monkey/fuzz.sh ] || [ -f tools/monkey/fuzz.sh ]; then
  echo "== fuzzing"
  bash tools/monkey/fuzz.sh
fi

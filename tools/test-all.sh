#!/usr/bin/env bash
# Builds Stash twice (warnings as errors, with Ninja; AddressSanitizer +
# UBSan, with CMake's default Unix Makefiles, so both generators build) and
# runs the whole test suite in both, then builds the browser game and plays it in
# headless Chromium against stash-play, then a short fuzzing run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-packages.sh all
bash tools/check-format.sh

jobs=$(nproc)
for config in release sanitize; do
  dir="build-ci-$config"
  flags=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSTASH_WERROR=ON)
  if [ "$config" = sanitize ]; then
    dir=build-ci-sanitize-make
    flags=(-G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Debug -DSTASH_WERROR=ON -DSTASH_SANITIZE=ON)
  fi
  echo "== $config build"
  cmake -S . -B "$dir" "${flags[@]}" >/dev/null
  cmake --build "$dir" -j "$jobs"
  echo "== $config tests"
  (cd "$dir" && ctest --output-on-failure -j "$jobs" --timeout 600)
done

# One browser build, with the pack and the page's icons, words and
# screenshots of the release build. SDL for the browser is built once per machine, in a cache
# outside the build.
echo "== browser build"
emcmake cmake -S . -B build-ci-web -G Ninja -DCMAKE_BUILD_TYPE=Release -DSTASH_WERROR=ON \
  -DSTASH_WEB_ASSETS="$PWD/build-ci-release/assets" -DSTASH_WEB_PAGE="$PWD/build-ci-release/web-page" >/dev/null
cmake --build build-ci-web -j "$jobs"
echo "== browser tests"
STASH_WEB_DIR=build-ci-web/web STASH_PLAY=build-ci-release/tools/play/stash-play \
  timeout 900 node --test --test-timeout=300000 tests/web/browser.test.mjs

if [ -x tools/monkey/fuzz.sh ] || [ -f tools/monkey/fuzz.sh ]; then
  echo "== fuzzing"
  bash tools/monkey/fuzz.sh
fi

#!/usr/bin/env bash
# Installs what building and playing needs, builds Stash and starts it in a
# window. Any arguments go to the game (for example --lang ko, --data DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-packages.sh play
# A first build here is the player's: the game alone, without the tests. A
# build folder already set up keeps what it was set up with.
tests=()
[ -f build/CMakeCache.txt ] || tests=(-DSTASH_TESTS=OFF)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${tests[@]}" >/dev/null
cmake --build build -j "$(nproc)"
exec ./build/src/desktop/stash "$@"

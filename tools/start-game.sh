#!/usr/bin/env bash
# Installs what is missing, builds Stash and starts it in a window.
# Any arguments go to the game (for example --lang ko, --data DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-packages.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)"
exec ./build/src/desktop/stash "$@"

#!/usr/bin/env bash
# Builds the browser game (installing what is missing) and serves it on
# http://127.0.0.1:8080/ until Ctrl+C.
#
#   bash tools/start-web.sh [--assets DIR] [--port N] [--host ADDRESS]
#
# --assets DIR packs another asset folder with the page instead of the pack
# the desktop build draws and synthesizes. --host ADDRESS serves on another address of
# this machine (0.0.0.0 for all), which opens the game to every device of
# that network, a phone for one. The page is build-web/web; any static web
# server can serve that folder as it is.
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: bash tools/start-web.sh [--assets DIR] [--port N] [--host ADDRESS]"
assets=""
port=8080
host=127.0.0.1
while [ $# -gt 0 ]; do
  case "$1" in
    --assets) [ $# -ge 2 ] || { echo "$usage" >&2; exit 2; }; assets=$(realpath "$2"); shift 2 ;;
    --port) [ $# -ge 2 ] || { echo "$usage" >&2; exit 2; }; port=$2; shift 2 ;;
    --host) [ $# -ge 2 ] || { echo "$usage" >&2; exit 2; }; host=$2; shift 2 ;;
    -h|--help) echo "$usage"; exit 0 ;;
    *) echo "unknown argument $1" >&2; echo "$usage" >&2; exit 2 ;;
  esac
done

bash tools/install-packages.sh all
# The page's icons, words and screenshots, and the pack unless another is
# given, come from the desktop build's generator.
targets=(stash_web_page stash_screenshots)
if [ -z "$assets" ]; then
  targets+=(stash_assets)
  assets="$PWD/build/assets"
fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target "${targets[@]}"
[ -d "$assets" ] || { echo "no asset folder at $assets" >&2; exit 1; }

emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release -DSTASH_WEB_ASSETS="$assets" \
  -DSTASH_WEB_PAGE="$PWD/build/web-page" >/dev/null
cmake --build build-web -j "$(nproc)"
exec node src/web/serve.mjs build-web/web "$port" "$host"

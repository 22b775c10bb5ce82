#!/usr/bin/env bash
# Installs the Debian packages Stash needs, skipping those already present.
# Needs root (or sudo) only when a package is missing.
#
#   bash tools/install-packages.sh play   what building and playing the game needs
#   bash tools/install-packages.sh all    that, and what the tests, the browser
#                                         build and the package checks need (the
#                                         default), with the browser test's node
#                                         packages
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: bash tools/install-packages.sh [play | all]"
list=${1:-all}
[ $# -le 1 ] && { [ "$list" = play ] || [ "$list" = all ]; } || { echo "$usage" >&2; exit 2; }

play=(
  cmake ninja-build g++ pkg-config
  libsqlite3-dev
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev
  # The pack the build generates: its sounds' MP3 encoder and its pictures'
  # compression.
  libmp3lame-dev zlib1g-dev
  # The picture pack is drawn at build time: Cairo, Pango with HarfBuzz, and
  # the Noto fonts (SIL Open Font License 1.1) with Korean and Japanese.
  libcairo2-dev libpango1.0-dev fonts-noto-core fonts-noto-cjk
  # Its pictures are stored as palette PNGs where 256 colours show them whole,
  # written by libpng with its row filters and zlib's best compression.
  libimagequant-dev libpng-dev
  # Its sounds are levelled by their loudness as a listener hears it (EBU R128).
  libebur128-dev
)
tests=(
  googletest libgtest-dev libbenchmark-dev
  # The whole-game bench's busy machine, beside the game while it saves.
  stress
  # The window tests' virtual display.
  xvfb xauth
  # The Debian package: packing it, its library dependencies, its checks
  # (the desktop entry's too).
  dpkg-dev file appstream lintian desktop-file-utils
  # The fuzz targets, and the house style's check.
  clang libclang-rt-dev clang-format
  # The browser game: the WebAssembly compiler, its JavaScript optimizer's
  # parser, node for the page's server and the browser test, and the
  # browser it is tested in.
  emscripten node-acorn nodejs chromium
)
packages=("${play[@]}")
if [ "$list" = all ]; then
  packages+=("${tests[@]}")
  # Debian's node comes without npm; a node from elsewhere brings its own.
  command -v npm >/dev/null || packages+=(npm)
fi

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "Packages are missing and this is not root: ${missing[*]}" >&2; exit 1; }
    sudo=sudo
  fi
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

[ "$list" = all ] || exit 0
# The browser test's driver (puppeteer-core, which downloads no browser: the
# test runs Debian's chromium), as the lock file pins it.
lock=tests/web/package-lock.json
installed=tests/web/node_modules/.package-lock.json
if [ ! -f "$installed" ] || [ "$lock" -nt "$installed" ]; then
  echo "Installing the browser test's node packages"
  PUPPETEER_SKIP_DOWNLOAD=1 npm ci --prefix tests/web --no-audit --no-fund --loglevel=error
fi

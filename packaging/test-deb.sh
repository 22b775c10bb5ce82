#!/usr/bin/env bash
# Packs the game as Debian packages (stash, the program, and stash-data, its
# pack), checks them as Debian would (lintian), unpacks both into a
# temporary folder (no install on the machine) and runs the unpacked
# program: its version, then two short launches on SDL's screenless driver
# that show it plays from its own pack.
#   test-deb.sh BUILD_DIR VERSION
set -euo pipefail
build=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "test-deb: $*" >&2
  exit 1
}

if ! (cd "$build" && cpack -G DEB -B "$work/pack") >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log"
  fail "cpack could not build the package"
fi
deb=$(echo "$work"/pack/stash_*.deb)
data=$(echo "$work"/pack/stash-data_*.deb)
[ -f "$deb" ] || fail "cpack made no stash package"
[ -f "$data" ] || fail "cpack made no stash-data package"
echo "packages: $(basename "$deb") $(basename "$data")"

depends=$(dpkg-deb -f "$deb" Depends)
echo "depends: $depends"
for library in libsdl2-2.0 libsdl2-image libsdl2-mixer libsqlite3 "stash-data (= $version)"; do
  [[ $depends == *"$library"* ]] || fail "the package does not declare $library"
done
# The pack is the same for every machine, and the program is not in it.
[ "$(dpkg-deb -f "$data" Architecture)" = all ] || fail "stash-data is not Architecture: all"
dpkg-deb -c "$data" | grep -q ' \./usr/games/' && fail "stash-data carries the program"
dpkg-deb -c "$deb" | grep -q ' \./usr/share/stash/' && fail "stash carries the pack"

dpkg-deb -x "$deb" "$work/root"
dpkg-deb -x "$data" "$work/root"
for file in usr/games/stash usr/share/stash/assets/Intro/Logo.png usr/share/stash/playthrough.play usr/share/applications/org.stashgame.Stash.desktop \
  usr/share/icons/hicolor/16x16/apps/org.stashgame.Stash.png usr/share/icons/hicolor/256x256/apps/org.stashgame.Stash.png \
  usr/share/icons/hicolor/512x512/apps/org.stashgame.Stash.png usr/share/icons/hicolor/scalable/apps/org.stashgame.Stash.svg \
  usr/share/metainfo/org.stashgame.Stash.metainfo.xml \
  usr/share/man/man6/stash.6.gz usr/share/doc/stash/copyright usr/share/doc/stash/changelog.gz \
  usr/share/doc/stash-data/copyright usr/share/doc/stash-data/changelog.gz; do
  [ -e "$work/root/$file" ] || fail "the package lacks /$file"
done
# The program's debugging symbols are in the package beside it, not in it.
file "$work/root/usr/games/stash" | grep -q ', stripped' || fail "the program in the package is not stripped"
[ -f "$work"/pack/stash-dbgsym_*.ddeb ] || fail "cpack made no stash-dbgsym package"

# Debian's own checks: any error or warning fails (the notes stay notes).
lintian --fail-on error,warning "$deb" "$data" >"$work/lintian.log" 2>&1 ||
  { cat "$work/lintian.log"; fail "lintian finds fault with the package"; }

appstreamcli validate --no-net "$work/root/usr/share/metainfo/org.stashgame.Stash.metainfo.xml" >"$work/appstream.log" 2>&1 ||
  { cat "$work/appstream.log"; fail "the AppStream metadata does not validate"; }

desktop-file-validate "$work/root/usr/share/applications/org.stashgame.Stash.desktop" >"$work/desktop.log" 2>&1 ||
  { cat "$work/desktop.log"; fail "the desktop entry does not validate"; }

stash="$work/root/usr/games/stash"
reported=$("$stash" --version)
[ "$reported" = "stash $version" ] || fail "--version said '$reported', not 'stash $version'"

# A few seconds of the game, stopped as a window close would stop it.
launch() {
  local status=0
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout --preserve-status -s TERM 3 \
    "$stash" --lang en --data "$work/data" 2>"$work/stderr" || status=$?
  [ "$status" -eq 0 ] || { cat "$work/stderr"; fail "the game exited with $status"; }
}

launch
[ -f "$work/data/save.sqlite" ] || fail "the game kept no saved game"
[ ! -s "$work/stderr" ] || { cat "$work/stderr"; fail "the game complained"; }

# Its pictures come from the package's pack: one taken away is missed there.
mv "$work/root/usr/share/stash/assets/Intro/Logo.png" "$work/Logo.png"
launch
grep -q "$work/root/usr/share/stash/assets/Intro/Logo.png" "$work/stderr" ||
  { cat "$work/stderr"; fail "the unpacked game did not look for its pictures in its own pack"; }

# The walkthroughs come from the package's own whole-game script.
mv "$work/Logo.png" "$work/root/usr/share/stash/assets/Intro/Logo.png"
status=0
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout --preserve-status -s TERM 3 \
  "$stash" --lang en --solve 23 >"$work/stdout" 2>"$work/stderr" || status=$?
[ "$status" -eq 0 ] && [ ! -s "$work/stderr" ] || { cat "$work/stderr"; fail "the walkthrough of stage 23 did not start"; }
echo "test-deb: the unpacked game runs from its own pack and plays its walkthroughs"

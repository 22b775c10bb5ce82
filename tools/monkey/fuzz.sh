#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UBSan) in
# their own build folder and runs each for a bounded time, starting from the
# corpora checked in under tools/monkey/corpus. A crash leaves its input in
# the build folder and fails the script.
#   STASH_FUZZ_SECONDS  time per target (default 20)
#   STASH_FUZZ_BUILD    build folder (default build-fuzz in the repository)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${STASH_FUZZ_BUILD:-$root/build-fuzz}
seconds=${STASH_FUZZ_SECONDS:-20}
mkdir -p "$build"

flags=(-std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined
       -fno-omit-frame-pointer -I"$root" -I"$root/src")
# The libFuzzer and sanitizer runtimes come in their own package, which a
# plain clang install without recommended packages lacks.
if ! echo 'extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long) { return 0; }' |
    clang++ -x c++ -fsanitize=fuzzer,address,undefined - -o "$build/runtime-check" 2>"$build/runtime-check.log"; then
  cat "$build/runtime-check.log"
  echo "fuzz.sh: clang cannot link libFuzzer with the sanitizers here; install libclang-rt-dev" >&2
  exit 1
fi
echo "building the fuzz targets in $build"
clang++ "${flags[@]}" "$root/tools/monkey/fuzz/ScriptFuzz.cpp" "$root/src/script/Script.cpp" \
  "$root/src/script/ScriptText.cpp" "$root/src/platform/RegularFile.cpp" -o "$build/fuzz-script"
clang++ "${flags[@]}" "$root/tools/monkey/fuzz/StoreFuzz.cpp" "$root/src/backends/sqlite/SqliteStore.cpp" \
  "$root/src/backends/sqlite/SaveWriter.cpp" \
  "$root/src/platform/Printable.cpp" -lsqlite3 -pthread -o "$build/fuzz-store"

status=0
for target in script store; do
  # New finds go to a working copy, so the checked-in corpus stays as it is.
  work="$build/corpus-$target"
  mkdir -p "$work"
  cp "$root/tools/monkey/corpus/$target/"* "$work/"
  echo "== fuzzing $target for ${seconds}s"
  if ! "$build/fuzz-$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix="$build/$target-" -print_final_stats=1 "$work" 2>"$build/fuzz-$target.log"; then
    tail -n 60 "$build/fuzz-$target.log"
    echo "fuzz-$target failed; its input is in $build/$target-*" \
         "(run it again with: STASH_FUZZ_VERBOSE=1 $build/fuzz-$target FILE)"
    status=1
  else
    grep -E 'stat::number_of_executed_units|stat::new_units_added' "$build/fuzz-$target.log" || true
  fi
done
exit $status

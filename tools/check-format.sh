#!/usr/bin/env bash
# Fails naming every C++ file that does not follow .clang-format, with the
# places clang-format would change.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h' | grep -v '^third_party/')
if ! clang-format --dry-run --Werror "${files[@]}" 2>/tmp/stash-format.$$; then
  grep -o '^[^: ]*\.\(cpp\|h\):[0-9]*' /tmp/stash-format.$$ | sort -u | sed 's/^/not formatted: /' >&2
  rm -f /tmp/stash-format.$$
  echo "Run: clang-format -i FILE (the house style is .clang-format)" >&2
  exit 1
fi
rm -f /tmp/stash-format.$$
echo "format: every C++ file follows .clang-format"

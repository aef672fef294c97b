#!/usr/bin/env bash
# Fails when a source file differs from the project's .clang-format, naming
# each place (clang-format --dry-run --Werror). tools/format.sh applies it.
#   tools/check-format.sh [file...]   (default: every source file of the tree)
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
. "$top/tools/sources.sh"
pick_files "$@"
set -- "${files[@]}"
[ $# -gt 0 ] || exit 0
if ! clang-format --dry-run --Werror "$@"; then
  echo "format: run tools/format.sh (or clang-format -i on the files above)" >&2
  exit 1
fi

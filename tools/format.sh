#!/usr/bin/env bash
# Formats source files in place with the project's .clang-format.
#   tools/format.sh [file...]   (default: every source file of the tree)
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
. "$top/tools/sources.sh"
pick_files "$@"
set -- "${files[@]}"
[ $# -eq 0 ] || clang-format -i "$@"

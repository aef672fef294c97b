#!/usr/bin/env bash
# Configures and builds into ${BQ_BUILD_DIR:-build}.
#   tools/build.sh [cmake configure arguments...]
# Arguments (-DBQ_WERROR=ON, -DCMAKE_BUILD_TYPE=Debug, ...) reach the
# configure step every time they are given, also on an existing build folder.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
build=${BQ_BUILD_DIR:-$top/build}
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
elif [ $# -gt 0 ]; then
  cmake -S "$top" -B "$build" "$@"
fi
cmake --build "$build"

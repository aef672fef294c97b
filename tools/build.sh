#!/usr/bin/env bash
# Configures and builds into ${BQ_BUILD_DIR:-build}.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
build=${BQ_BUILD_DIR:-$top/build}
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
fi
cmake --build "$build"

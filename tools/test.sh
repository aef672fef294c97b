#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the unit tests and,
# inside a private Xvfb + D-Bus + openbox desktop, the X11 tests.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/tools/deps.sh"
"$top/tools/build.sh"
build=${BQ_BUILD_DIR:-$top/build}
cd "$build"
exec "$top/tools/xsession.sh" ctest --output-on-failure -j"$(nproc)" "$@"

#!/usr/bin/env bash
# Builds with AddressSanitizer + UndefinedBehaviorSanitizer into its own
# folder (${BQ_BUILD_DIR:-build}-asan: no benchmarks, no X11 test programs)
# and runs the unit tests there; the X11 tests stay with the ordinary build
# (and so does -Werror: sanitizer builds warn where the ordinary one need not).
#   tools/test-sanitizers.sh [ctest arguments...]
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
build=${BQ_BUILD_DIR:-$top/build}-asan
# Lean: -O1 and line tables only are what the sanitizers' reports need, and
# build in a good deal less time than the ordinary build's -O2 -g.
BQ_BUILD_DIR=$build "$top/tools/build.sh" -DBQ_SANITIZE=ON -DBQ_BENCH=OFF -DBQ_X11_TESTS=OFF -DBQ_WERROR=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1:strict_string_checks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
cd "$build"
ctest --output-on-failure -j"$(nproc)" "$@"

#!/usr/bin/env bash
# Installs what is missing, then runs every check CI runs (.ci/run), each
# stage even when an earlier one failed, and fails if any did:
#   1. includes point down the layers          tools/check-layers.sh
#   2. sources match .clang-format             tools/check-format.sh (tools/format.sh fixes)
#   3. a build with warnings as errors, then every test: the unit tests and,
#      inside a private Xvfb + D-Bus + openbox desktop, the X11 tests
#   4. an AddressSanitizer + UndefinedBehaviorSanitizer build in its own
#      folder running the unit tests           tools/test-sanitizers.sh
#   tools/test.sh [ctest arguments...]
# With ctest arguments (-R name, -L x11...) only those tests run in stage 3,
# and stage 4 is left out.
set -u
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/tools/deps.sh" --test || exit 1
build=${BQ_BUILD_DIR:-$top/build}
failed=()
stage() {
  local name=$1
  shift
  echo "== $name"
  local start=$SECONDS
  if "$@"; then
    echo "== $name: passed ($((SECONDS - start)) s)"
  else
    echo "== $name: FAILED ($((SECONDS - start)) s)"
    failed+=("$name")
  fi
}
tests() {
  BQ_BUILD_DIR=$build "$top/tools/build.sh" -DBQ_WERROR=ON || return 1
  (cd "$build" && "$top/tools/xsession.sh" ctest --output-on-failure -j"$(nproc)" "$@")
}
stage layers "$top/tools/check-layers.sh"
stage format "$top/tools/check-format.sh"
stage tests tests "$@"
[ $# -gt 0 ] || stage sanitizers "$top/tools/test-sanitizers.sh"
[ $# -gt 0 ] || stage package "$top/tools/test-package.sh" "$build"
if [ ${#failed[@]} -gt 0 ]; then
  echo "failed: ${failed[*]}"
  exit 1
fi
echo "all checks passed"

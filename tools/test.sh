#!/usr/bin/env bash
# Installs what is missing, then runs every check CI runs (.ci/run), each
# stage even when an earlier one failed, and fails if any did; each stage
# prints its time:
#   1. includes point down the layers          tools/check-layers.sh
#   2. sources match .clang-format             tools/check-format.sh (tools/format.sh fixes)
#   3. a build with warnings as errors
#   4. every test: the unit tests and the X11 tests, each X11 test inside a
#      private Xvfb + D-Bus + openbox desktop of its own, side by side
#   5. an AddressSanitizer + UndefinedBehaviorSanitizer build in its own
#      folder running the unit tests           tools/test-sanitizers.sh
#      (beside stage 4, at a lower priority: the X11 tests mostly wait)
#   tools/test.sh [ctest arguments...]
# With ctest arguments (-R name, -L x11...) only those tests run in stage 4,
# and stage 5 is left out.
set -u
top=$(cd "$(dirname "$0")/.." && pwd)
build=${BQ_BUILD_DIR:-$top/build}
begin=$SECONDS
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
    return 1
  fi
}
stage install "$top/tools/deps.sh" --test || exit 1
stage layers "$top/tools/check-layers.sh"
stage format "$top/tools/check-format.sh"
if stage build env BQ_BUILD_DIR="$build" "$top/tools/build.sh" -DBQ_WERROR=ON; then
  sanitizers=""
  if [ $# -eq 0 ]; then
    # Its output is held back until it ends, so the two stages do not mix.
    logs=$(mktemp -d /tmp/bq-test.XXXXXX)
    (
      start=$SECONDS
      if BQ_BUILD_DIR="$build" nice -n 10 "$top/tools/test-sanitizers.sh" >"$logs/log" 2>&1; then
        echo "passed $((SECONDS - start))" >"$logs/status"
      else
        echo "FAILED $((SECONDS - start))" >"$logs/status"
      fi
    ) &
    sanitizers=$!
  fi
  stage tests bash -c 'cd "$1" && shift && ctest --output-on-failure -j"$(nproc)" "$@"' - "$build" "$@"
  if [ -n "$sanitizers" ]; then
    wait "$sanitizers"
    read -r result took <"$logs/status" || result=FAILED
    echo "== sanitizers"
    if [ "$result" = passed ]; then
      tail -n 4 "$logs/log"
    else
      cat "$logs/log"
      failed+=(sanitizers)
    fi
    echo "== sanitizers: $result (${took:-?} s, beside the tests)"
    rm -rf "$logs"
  fi
fi
[ $# -gt 0 ] || stage package "$top/tools/test-package.sh" "$build"
echo "== total: $((SECONDS - begin)) s"
if [ ${#failed[@]} -gt 0 ]; then
  echo "failed: ${failed[*]}"
  exit 1
fi
echo "all checks passed"

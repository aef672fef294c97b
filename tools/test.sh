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
#      (beside stage 4, at a lower priority: the X11 tests mostly wait;
#      what is left when they are done goes on at the normal priority)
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
    # In a process group of its own, so that it can be stopped as a whole.
    logs=$(mktemp -d /tmp/bq-test.XXXXXX)
    sanitizersStart=$SECONDS
    set -m
    BQ_BUILD_DIR="$build" nice -n 10 "$top/tools/test-sanitizers.sh" >"$logs/log" 2>&1 &
    sanitizers=$!
    set +m
    trap '[ -z "$sanitizers" ] || kill -TERM -- -"$sanitizers" 2>/dev/null' EXIT
  fi
  stage tests bash -c 'cd "$1" && shift && ctest --output-on-failure -j"$(nproc)" "$@"' - "$build" "$@"
  if [ -n "$sanitizers" ]; then
    # The lower priority kept the tests' share of a busy machine; with them
    # done it would only starve the rest (the build resumes where it stopped).
    how="beside the tests"
    stopped=""
    if kill -0 "$sanitizers" 2>/dev/null; then
      kill -INT -- -"$sanitizers" 2>/dev/null && stopped=yes
    fi
    if wait "$sanitizers"; then
      result=passed
    elif [ -z "$stopped" ]; then
      result=FAILED
    else
      how="beside the tests, then after them"
      echo "-- stopped when the tests were done; going on at the normal priority" >>"$logs/log"
      if BQ_BUILD_DIR="$build" "$top/tools/test-sanitizers.sh" >>"$logs/log" 2>&1; then
        result=passed
      else
        result=FAILED
      fi
    fi
    sanitizers=""
    echo "== sanitizers"
    if [ "$result" = passed ]; then
      tail -n 4 "$logs/log"
    else
      cat "$logs/log"
      failed+=(sanitizers)
    fi
    echo "== sanitizers: $result ($((SECONDS - sanitizersStart)) s, $how)"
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

#!/usr/bin/env bash
# Builds and runs every benchmark (bench/bench_*.cpp) inside a private desktop.
#   tools/bench.sh [bench_name...]   (default: all)
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/tools/deps.sh" --test
"$top/tools/build.sh"
build=${BQ_BUILD_DIR:-$top/build}
names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  for f in "$top"/bench/bench_*.cpp; do names+=("$(basename "$f" .cpp)"); done
fi
status=0
for name in "${names[@]}"; do
  echo "== $name"
  BQ_BINARY="$build/brisquander" "$top/tools/xsession.sh" "$build/bench/$name" || status=1
done
exit $status

#!/usr/bin/env bash
# Fails when app/startup-order.txt has gone stale: when many of the functions
# it lists are no longer in the switcher (renamed or gone), the start runs
# code scattered over the binary again. tools/startup-order.sh lists them anew.
#   tools/check-startup-order.sh path/to/brisquander-switcher
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
list="$top/app/startup-order.txt"
have=$(mktemp)
trap 'rm -f "$have"' EXIT
nm --defined-only "$1" | awk '{print $3}' | sort -u >"$have"
total=$(sort -u "$list" | wc -l)
missing=$(sort -u "$list" | comm -23 - "$have" | wc -l)
echo "$missing of $total listed functions are not in $1"
# A few go with every change; a tenth means the list no longer fits the start.
[ $((missing * 10)) -lt "$total" ] || {
  echo "app/startup-order.txt is stale: run tools/startup-order.sh" >&2
  exit 1
}

#!/usr/bin/env bash
# Installs what is missing, builds, and runs Brisquander: on $DISPLAY when
# there is one, otherwise on a private desktop with a few terminal windows.
# Until the resident switcher is wired up, "running" means listing the windows.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/tools/deps.sh"
"$top/tools/build.sh"
build=${BQ_BUILD_DIR:-$top/build}
if [ -n "${DISPLAY:-}" ] && xprop -root -len 0 >/dev/null 2>&1; then
  exec "$build/brisquander" list
fi
exec "$top/tools/xsession.sh" bash -c '
  b=$1
  for t in "Notes" "Build log" "Mail"; do xterm -T "$t" -e sleep 30 & done
  for _ in $(seq 100); do [ "$(wmctrl -l | wc -l)" -ge 3 ] && break; sleep 0.05; done
  w=$(wmctrl -l | awk "/Build log/ {print \$1}")
  [ -n "$w" ] && wmctrl -i -r "$w" -t 1
  "$b" list
  kill $(jobs -p) 2>/dev/null
' run "$build/brisquander"

#!/usr/bin/env bash
# Installs what is missing, builds the app alone (a Release build without the
# tests and benchmarks, in build-run/ or $BQ_RUN_BUILD_DIR), and runs the
# resident switcher.
#  - On a desktop ($DISPLAY reachable): installs the app's desktop file and
#    icon for this user, then runs Brisquander in the foreground. Hold Alt and
#    tap Tab. Stop it with Ctrl+C (or `pkill -TERM -x brisquander`).
#  - Without a display: starts a private desktop with a few terminal windows,
#    runs one scripted switch there and writes what it looked like to
#    out/run/ (a screenshot with the panel open, and the window list).
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
build=${BQ_RUN_BUILD_DIR:-$top/build-run}
"$top/tools/deps.sh"
desktop=false
[ -n "${DISPLAY:-}" ] && xprop -root -len 0 >/dev/null 2>&1 && desktop=true
$desktop || "$top/tools/deps.sh" --xvfb
BQ_BUILD_DIR=$build "$top/tools/build.sh" -DCMAKE_BUILD_TYPE=Release -DBQ_TESTS=OFF -DBQ_BENCH=OFF

if $desktop; then
  data=${XDG_DATA_HOME:-$HOME/.local/share}
  mkdir -p "$data/applications" "$data/icons/hicolor/scalable/apps"
  sed "s|^Exec=.*|Exec=$build/brisquander|" "$top/data/app.brisquander.desktop" \
    >"$data/applications/app.brisquander.desktop"
  cp "$top/data/app.brisquander.svg" "$data/icons/hicolor/scalable/apps/app.brisquander.svg"
  echo "Brisquander is running: hold Alt and tap Tab. Ctrl+C stops it."
  exec "$build/brisquander"
fi

out="$top/out/run"
mkdir -p "$out"
exec "$top/tools/xsession.sh" bash -c '
  b=$1 out=$2
  for t in "Notes" "Build log" "Mail"; do xterm -T "$t" -e "echo $t; sleep 60" & done
  for _ in $(seq 100); do [ "$(wmctrl -l | wc -l)" -ge 3 ] && break; sleep 0.05; done
  "$b" & app=$!
  for _ in $(seq 100); do [ -f "$XDG_CACHE_HOME/app.brisquander/shortcuts.txt" ] && break; sleep 0.05; done
  echo "before: $(xdotool getactivewindow getwindowname)"
  xdotool keydown alt key Tab; sleep 0.6
  import -window root "$out/switch.png"
  xdotool keyup alt; sleep 0.3
  echo "after Alt+Tab: $(xdotool getactivewindow getwindowname)"
  "$b" list | tee "$out/list.txt"
  cp "$XDG_CACHE_HOME/app.brisquander/shortcuts.txt" "$out/"
  kill -TERM $app; wait $app
  kill $(jobs -p) 2>/dev/null
  echo "pictures in $out"
' run "$build/brisquander" "$out"

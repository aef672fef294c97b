#!/usr/bin/env bash
# Lists the functions of brisquander-switcher that a start runs, up to the
# resting switcher (twelve terminals open, the warm-up done), into
# app/startup-order.txt. The link lays them out side by side ahead of the
# rest of the code (app/CMakeLists.txt), so that a resting switcher maps the
# pages it ran and few others. Run it again when the start changes much: a
# function the list lacks still works, it only lies among the code a start
# does not run. Needs valgrind.
#   tools/startup-order.sh [path/to/brisquander-switcher]
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
binary=$(realpath "${1:-${BQ_BUILD_DIR:-$top/build}/brisquander-switcher}")
work=$(mktemp -d /tmp/bq-startup-order.XXXXXX)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/config/app.brisquander"
# Past the first-run tour: the tour is not the start's work.
echo '{"onboardingDone": true}' >"$work/config/app.brisquander/app.brisquander.json"

"$top/tools/xsession.sh" env XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" bash -c '
  set -u
  for i in $(seq 12); do
    xterm -T "window $i" -geometry "80x24+$((30 * i))+$((18 * i))" -e sh -c "exec sleep 3600" 2>/dev/null &
  done
  valgrind --tool=callgrind --demangle=no --compress-strings=no --callgrind-out-file="$2/calls" "$1" >"$2/log" 2>&1 &
  run=$!
  # The start ends by writing its status files; under valgrind it runs some
  # fifty times slower, and so does the warm-up a moment later.
  for _ in $(seq 600); do
    [ -f "$2/cache/app.brisquander/permissions.txt" ] && break
    sleep 1
  done
  [ -f "$2/cache/app.brisquander/permissions.txt" ] || echo "the switcher did not start (see $2/log)" >&2
  sleep 40
  kill -TERM "$run"
  wait "$run"
' startup-order "$binary" "$work"

python3 - "$work/calls" "$binary" "$top/app/startup-order.txt" <<'EOF'
import sys
calls, binary, out = sys.argv[1:]
names, current = set(), None
for line in open(calls):
    if line.startswith("ob="):
        current = line[3:].strip()
    elif line.startswith("fn=") and current == binary:
        # A recursive call comes back as "name'2".
        name = line[3:].strip().split("'")[0]
        # Functions of C++ code; each is in a section ".text.<name>".
        if name.startswith("_Z") and all(c.isalnum() or c in "_.$" for c in name):
            names.add(name)
            # A constructor or destructor runs under its complete-object
            # name; the compiler puts the code in the base-object one's section.
            names.add(name.replace("C1E", "C2E").replace("D1E", "D2E"))
if len(names) < 200:
    sys.exit(f"only {len(names)} functions ran: did the switcher start? ({calls})")
with open(out, "w") as f:
    f.write("".join(name + "\n" for name in sorted(names)))
print(f"{out}: {len(names)} functions")
EOF

#!/usr/bin/env bash
# Fails when an #include points up or sideways across the layers:
#
#   app/ -> settings/ onboarding/ diagnostics/ -> switcher/ -> surfaces/ windows/
#        -> cards/ preferences/ -> render/ -> platform/
#
# A folder includes its own files and those of lower layers, never a sibling
# (surfaces/ and windows/, cards/ and preferences/, settings/ onboarding/
# diagnostics/). The backends platform/x11 and platform/sim are chosen by the
# entry point: only app/ uses them (and each its own files); tests/ and bench/
# may include anything. The window system's and the desktop's own libraries
# (<xcb/...>, <X11/...>, <gio/...>, <glib...>) are included in platform/x11 only.
#   tools/check-layers.sh [file...]   (default: every source file of the tree)
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"

. "$top/tools/sources.sh"
pick_files "$@"

system=0
for f in "${files[@]}"; do
  [ -f "$f" ] || continue
  case "$f" in platform/x11/* | tests/* | bench/*) continue ;; esac
  if grep -Hn '^[[:space:]]*#[[:space:]]*include[[:space:]]*<\(xcb/\|X11/\|gio/\|glib\)' "$f"; then
    system=1
  fi
done
if [ "$system" = 1 ]; then
  echo "layers: xcb, Xlib, GIO and GLib are the X11 backend's: include them in platform/x11 only"
  exit 1
fi

# Each line: the file, the line number, the included path.
for f in "${files[@]}"; do
  [ -f "$f" ] || continue
  grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$f" /dev/null || true
done | awk '
  function unit(path) {
    if (path ~ /^platform\/x11\//) return "platform/x11"
    if (path ~ /^platform\/sim\//) return "platform/sim"
    split(path, part, "/")
    return part[1]
  }
  BEGIN {
    rank["platform"] = 1
    rank["render"] = 2
    rank["cards"] = 3; rank["preferences"] = 3
    rank["surfaces"] = 4; rank["windows"] = 4
    rank["switcher"] = 5
    rank["settings"] = 6; rank["onboarding"] = 6; rank["diagnostics"] = 6
    rank["app"] = 7
    bad = 0
  }
  {
    # grep -n with two names gives "file:line:text".
    file = $0; sub(/:.*/, "", file)
    rest = substr($0, length(file) + 2)
    line = rest; sub(/:.*/, "", line)
    text = substr(rest, length(line) + 2)
    target = text; sub(/^[^"]*"/, "", target); sub(/".*/, "", target)
    from = unit(file); to = unit(target)
    if (from == "tests" || from == "bench" || !(to in rank) && to != "platform/x11" && to != "platform/sim")
      next                       # tests, benchmarks, and includes next to the file
    if (from == to)
      next
    why = ""
    if (to == "platform/x11" || to == "platform/sim") {
      if (from != "app") why = to "/ is a backend: only app/, tests/ and bench/ include it"
    } else if (from == "platform/x11" || from == "platform/sim") {
      if (to != "platform") why = from "/ builds on platform/ only"
    } else if (!(from in rank)) {
      next
    } else if (rank[to] >= rank[from]) {
      why = from "/ may not include " to "/ (" (rank[to] == rank[from] ? "siblings" : "a higher layer") ")"
    }
    if (why != "") {
      printf "%s:%s: %s\n    %s\n", file, line, why, text
      bad = 1
    }
  }
  END {
    if (bad) {
      print "layers: app -> settings, onboarding, diagnostics -> switcher -> surfaces, windows -> cards, preferences -> render -> platform"
      exit 1
    }
  }'

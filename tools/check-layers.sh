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
# No files include each other, inside a folder too: a header and its .cpp
# count as one, and the includes between them draw no circle (always checked
# over the whole tree).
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

# Circles: a header and its .cpp are one unit (X.h + X.cpp = X); an include
# of a file of the tree ties the includer's unit to the included one's. The
# tests and benchmarks stand above everything and are left out. Each group
# of units that reach each other is one line, its units sorted, and any
# group fails.
mapfile -t all < <(source_files)
circles=$(
  for f in "${all[@]}"; do
    case "$f" in tests/* | bench/*) continue ;; esac
    grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$f" /dev/null || true
  done | while IFS= read -r row; do
    # Only includes that name a file of the tree (by its path from the top, or next to the includer).
    file=${row%%:*}
    target=${row#*\"}
    target=${target%%\"*}
    if [ -f "$target" ]; then
      :
    elif [ -f "$(dirname "$file")/$target" ]; then
      target="$(dirname "$file")/$target"
    else
      continue
    fi
    line=${row#*:}
    line=${line%%:*}
    echo "$file $line $target"
  done | awk '
    function unit(path) { sub(/\.(h|cpp)$/, "", path); return path }
    {
      from = unit($1); to = unit($3)
      node[from] = 1; node[to] = 1
      if (from == to || (from, to) in via) next
      via[from, to] = $1 ":" $2 " includes " $3
      adj[from, ++deg[from]] = to
    }
    # Tarjan: the strongly connected groups of the unit graph.
    function connect(u,   i, v, w, group, n) {
      index_[u] = low[u] = ++counter
      stack[++top] = u; onStack[u] = 1
      for (i = 1; i <= deg[u]; i++) {
        v = adj[u, i]
        if (!(v in index_)) {
          connect(v)
          if (low[v] < low[u]) low[u] = low[v]
        } else if (onStack[v] && index_[v] < low[u]) {
          low[u] = index_[v]
        }
      }
      if (low[u] != index_[u]) return
      n = 0; group = ""
      do {
        w = stack[top--]; onStack[w] = 0
        member[++n] = w
      } while (w != u)
      if (n < 2) return
      # Sorted, one line: "a b c", then the includes that tie it.
      for (i = 2; i <= n; i++)
        for (v = i; v > 1 && member[v] < member[v - 1]; v--) {
          w = member[v]; member[v] = member[v - 1]; member[v - 1] = w
        }
      for (i = 1; i <= n; i++) group = group (i > 1 ? " " : "") member[i]
      print group
      for (i = 1; i <= n; i++)
        for (v = 1; v <= n; v++)
          if ((member[i], member[v]) in via) print "\t" via[member[i], member[v]]
    }
    END { for (u in node) if (!(u in index_)) connect(u) }'
)
if printf '%s\n' "$circles" | grep -q .; then
  echo "layers: these files include each other (a header and its .cpp count as one):"
  printf '%s\n' "$circles" | sed 's/^\t/    /; s/^\([^ ]\)/  \1/'
  echo "  move what both need into a file of its own, or let one side take the other as a parameter"
  exit 1
fi

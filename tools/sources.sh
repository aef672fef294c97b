# Sourced by the checks: source_files prints every C++ source of the tree, one
# a line (tracked and new files, not what .gitignore leaves out: build*/, out/).
source_files() {
  if git -C "$top" rev-parse --git-dir >/dev/null 2>&1; then
    git -C "$top" ls-files --cached --others --exclude-standard -- '*.cpp' '*.h' |
      while read -r f; do [ -f "$top/$f" ] && echo "$f"; done
  else
    (cd "$top" && find . \( -path ./out -o -path './build*' \) -prune -o \( -name '*.cpp' -o -name '*.h' \) -print |
      sed 's|^\./||')
  fi
}
# Sets the array `files` to the arguments, or to every source file when none
# are given.
pick_files() {
  if [ $# -gt 0 ]; then
    files=("$@")
  else
    mapfile -t files < <(source_files)
  fi
}

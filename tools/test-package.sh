#!/usr/bin/env bash
# The installation and the Debian package of a build folder, checked as a
# user and a distribution see them:
#  - `cmake --install` into a scratch root puts every file in place; the
#    desktop entry, the AppStream metadata and the manual page pass their
#    tools; the installed command prints its version and, on the private
#    desktop, lists a window, completes its id and starts the installed
#    switcher;
#  - `cpack -G DEB` builds a package that depends on libraries only; unpacked
#    with dpkg -x, its command prints its version and lists a window.
#   tools/test-package.sh [build folder]   (default: $BQ_BUILD_DIR, else build)
set -u
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-${BQ_BUILD_DIR:-$top/build}}" && pwd) || exit 1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0
fail() {
  echo "test-package: $*" >&2
  failed=1
}
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")

echo "-- cmake --install into a scratch root"
root=$scratch/install
DESTDIR=$root cmake --install "$build" --prefix /usr >"$scratch/install.log" || fail "cmake --install failed"
usr=$root/usr
for f in bin/brisquander libexec/brisquander/brisquander-command libexec/brisquander/brisquander-switcher; do
  [ -x "$usr/$f" ] || fail "$f is not installed as a program"
done
for f in share/applications/app.brisquander.desktop share/icons/hicolor/scalable/apps/app.brisquander.svg \
  share/metainfo/app.brisquander.metainfo.xml share/man/man1/brisquander.1 \
  share/bash-completion/completions/brisquander share/doc/brisquander/LICENSE \
  share/doc/brisquander/tabler-icons/LICENSE; do
  [ -s "$usr/$f" ] || fail "$f is not installed"
done
for f in "$top"/data/icons/hicolor/*/*/*; do
  [ -e "$f" ] || continue
  [ -s "$usr/share/icons/hicolor/${f#"$top"/data/icons/hicolor/}" ] || fail "icon ${f#"$top"/data/} is not installed"
done
desktop-file-validate "$usr/share/applications/app.brisquander.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$usr/share/metainfo/app.brisquander.metainfo.xml" >"$scratch/appstream.log" ||
  fail "appstreamcli validate: $(cat "$scratch/appstream.log")"
MANWIDTH=80 man --warnings -l "$usr/share/man/man1/brisquander.1" >"$scratch/man.txt" 2>"$scratch/man.err" ||
  fail "man -l failed"
[ -s "$scratch/man.err" ] && fail "man -l warned: $(cat "$scratch/man.err")"
for heading in SYNOPSIS COMMANDS OPTIONS "EXIT STATUS" ENVIRONMENT FILES "Freeing Alt+Tab"; do
  grep -q "$heading" "$scratch/man.txt" || fail "the manual page has no \"$heading\""
done
[ "$("$usr/bin/brisquander" --version)" = "brisquander $version" ] || fail "installed --version"

echo "-- cpack -G DEB"
(cd "$build" && cpack -G DEB -B "$scratch/deb" >"$scratch/cpack.log" 2>&1) || fail "cpack: $(tail -20 "$scratch/cpack.log")"
deb=$(ls "$scratch"/deb/brisquander_*.deb 2>/dev/null | head -1)
if [ -n "$deb" ]; then
  depends=$(dpkg-deb -f "$deb" Depends)
  echo "Depends: $depends"
  echo "$depends" | grep -q libqt6widgets6 || fail "the package does not depend on Qt Widgets: $depends"
  for tool in gtest gmock benchmark xvfb openbox xdotool clang; do
    echo "$depends" | grep -qi "$tool" && fail "the package depends on the test tool $tool"
  done
  dpkg -x "$deb" "$scratch/debroot" || fail "dpkg -x"
  [ "$("$scratch/debroot/usr/bin/brisquander" --version)" = "brisquander $version" ] || fail "the package's --version"
else
  fail "no .deb was built"
fi

echo "-- on the private desktop"
# Each root: `list` shows a terminal's window; the first also completes its
# id for `focus` and starts its switcher, which then answers `list`.
"$top/tools/xsession.sh" bash -c '
  set -u
  completion=$1 roots=("${@:2}")
  failed=0
  fail() { echo "test-package: $*" >&2; failed=1; }
  # Windows are listed for apps with a desktop entry.
  mkdir -p "$XDG_DATA_HOME/applications"
  printf "[Desktop Entry]\nType=Application\nName=Package Probe\nExec=xterm\nStartupWMClass=PackageProbe\n" \
    >"$XDG_DATA_HOME/applications/package-probe.desktop"
  xterm -T package-probe -class PackageProbe -e "sleep 120" &
  term=$!
  id=
  for _ in $(seq 400); do
    id=$(xdotool search --name "^package-probe\$" 2>/dev/null | head -1)
    [ -n "$id" ] && break
    sleep 0.05
  done
  [ -n "$id" ] || fail "the terminal package-probe never mapped its window"
  # The window manager lists the window a moment after it maps.
  for root in "${roots[@]}"; do
    for _ in $(seq 400); do
      "$root/usr/bin/brisquander" list >"$root.list" || break
      grep -q "^$id	.*	package-probe\$" "$root.list" && break
      sleep 0.05
    done
    grep -q "^$id	.*	package-probe\$" "$root.list" || fail "$root: list has no package-probe ($id): $(cat "$root.list")"
  done
  usr=${roots[0]}/usr
  . "$completion"
  COMP_WORDS=("$usr/bin/brisquander" li)
  COMP_CWORD=1
  _brisquander
  [ "${COMPREPLY[*]}" = list ] || fail "completion of li: ${COMPREPLY[*]}"
  COMP_WORDS=("$usr/bin/brisquander" focus "")
  COMP_CWORD=2
  _brisquander
  printf "%s\n" "${COMPREPLY[@]}" | grep -qx "$id" || fail "completion of focus ids: ${COMPREPLY[*]}"
  "$usr/bin/brisquander" &
  switcher=$!
  # Started once it has written which shortcuts it holds.
  status=$XDG_CACHE_HOME/app.brisquander/shortcuts.txt
  for _ in $(seq 600); do
    [ -s "$status" ] && break
    kill -0 $switcher 2>/dev/null || break
    sleep 0.05
  done
  [ -s "$status" ] || fail "the installed switcher never wrote $status"
  [ -S "$XDG_RUNTIME_DIR/app.brisquander-${DISPLAY%%.*}.command" ] || fail "the installed switcher has no command socket"
  "$usr/bin/brisquander" list | grep -q "^$id	" || fail "the installed switcher does not list package-probe"
  kill -TERM $switcher
  wait $switcher || fail "the installed switcher ended with status $?"
  kill $term
  exit $failed
' test-package "$usr/share/bash-completion/completions/brisquander" "$root" "$scratch/debroot" || failed=1

[ $failed -eq 0 ] && echo "the installation and the package passed"
exit $failed

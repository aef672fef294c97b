#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks (apt-get only, nothing else
# is fetched: the icons the build embeds are in third_party/).
#   tools/deps.sh           what building and running Brisquander needs
#   tools/deps.sh --xvfb    also the private desktop tools/xsession.sh starts
#   tools/deps.sh --test    also every tool the checks, tests and benchmarks use
set -eu
packages=(
  build-essential cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n # string catalogs (lupdate, lrelease) and Qt's own tables
  libxcb1-dev libxcb-ewmh-dev libxcb-icccm4-dev libxcb-composite0-dev libxcb-damage0-dev libxcb-render0-dev
  libxcb-shm0-dev libxcb-xtest0-dev libxcb-xinput-dev libxcb-randr0-dev libxcb-keysyms1-dev
  libxcb-xkb-dev libxcb-res0-dev libxkbcommon-dev libxkbcommon-x11-dev
  libx11-dev # Xlib: it decodes COMPOUND_TEXT titles
  libglib2.0-dev # GIO: desktop entries started as the desktop does; GLib's key files
  libglib2.0-bin # gsettings: the desktop's look, Reduce Motion and picture, read in a short-lived child
  libfontconfig-dev # the font configuration, loaded early at start-up
  libgcrypt20-dev # Ed25519 signatures of the update feed (the session bus library loads libgcrypt already)
  libssl-dev      # the tests sign their feeds and make their certificates with OpenSSL
  fonts-inter fonts-dejavu-core
  fonts-droid-fallback fonts-thai-tlwg # the Chinese, Japanese, Korean and Thai translations' letters
  adwaita-icon-theme # icons of programs that bring none, and the generic application icon
  at-spi2-core       # the accessibility bus: browser and terminal tabs
  x11-utils          # xprop: tools/run.sh asks whether a desktop is there
)
xvfb=(xvfb openbox xterm xfonts-base x11-xserver-utils x11-xkb-utils xdotool wmctrl dbus imagemagick)
tests=(
  clang-format libgtest-dev libgmock-dev libbenchmark-dev
  gsettings-desktop-schemas # the GNOME interface schema the desktop-look test sets
  x11-apps xfce4-terminal # programs without _NET_WM_PID; one process with many windows
  rofi alttab # the peers bench/bench_switch compares against
  picom       # a compositor, for the see-through panel under test
  chromium    # a browser with tabs and private windows, under test
  trayer      # a system tray, for the tray icon under test
  valgrind    # tools/startup-order.sh lists the functions a start runs
  dpkg-dev file                       # cpack's .deb and its library dependencies
  desktop-file-utils appstream man-db # the installed desktop entry, metainfo and man page
)
for option in "$@"; do
  case $option in
    --xvfb) packages+=("${xvfb[@]}") ;;
    --test) packages+=("${xvfb[@]}" "${tests[@]}") ;;
    *)
      echo "usage: tools/deps.sh [--xvfb] [--test]" >&2
      exit 2
      ;;
  esac
done
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

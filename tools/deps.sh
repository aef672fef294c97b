#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks to build, test and run Brisquander.
set -eu
packages=(
  build-essential cmake ninja-build ccache pkg-config clang-format
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
  libxcb1-dev libxcb-ewmh-dev libxcb-icccm4-dev libxcb-composite0-dev libxcb-damage0-dev
  libxcb-shm0-dev libxcb-xtest0-dev libxcb-xinput-dev libxcb-randr0-dev libxcb-keysyms1-dev
  libxcb-xkb-dev libxcb-res0-dev libxkbcommon-dev libxkbcommon-x11-dev
  libx11-dev # Xlib: it decodes COMPOUND_TEXT titles
  libgtest-dev libgmock-dev libbenchmark-dev
  libglib2.0-dev # GIO: the desktop's look and Reduce Motion settings
  gsettings-desktop-schemas # the GNOME interface schema the desktop-look test sets
  fonts-inter fonts-dejavu-core
  xvfb openbox xterm xfonts-base x11-utils x11-xserver-utils x11-xkb-utils xdotool wmctrl dbus imagemagick
  x11-apps xfce4-terminal # programs without _NET_WM_PID; one process with many windows
  adwaita-icon-theme # icons of programs that bring none, and the generic application icon
  rofi alttab # the peers bench/bench_switch compares against
  picom # a compositor, for the see-through panel under test
  at-spi2-core # the accessibility bus: browser and terminal tabs
  chromium # a browser with tabs and private windows, under test
  libssl-dev # Ed25519 signatures of the update feed
  trayer # a system tray, for the tray icon under test
)
missing=()
# npm fetches the symbol icons below; a node install of its own may bring it.
command -v npm >/dev/null || packages+=(npm)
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
# The symbol icons (Tabler, MIT licence, pinned): the build embeds the files
# that cards/symbols.tsv names.
icons="$(cd "$(dirname "$0")/.." && pwd)/.deps/tabler"
if [ ! -f "$icons/node_modules/@tabler/icons/package.json" ]; then
  npm install --no-save --no-audit --no-fund --prefix "$icons" @tabler/icons@3.51.0
fi

#!/usr/bin/env bash
# Runs a command inside a private desktop: Xvfb on a free display, a D-Bus
# session bus and openbox with the project's rc.xml (no key bindings, four
# desktops). Everything started here is ended when the command returns.
#   tools/xsession.sh [--stock-openbox] command args...
set -u
here=$(cd "$(dirname "$0")" && pwd)
rc="$here/openbox-rc.xml"
if [ "${1:-}" = "--stock-openbox" ]; then
  rc=/etc/xdg/openbox/rc.xml
  shift
fi
[ $# -gt 0 ] || { echo "usage: $0 [--stock-openbox] command..." >&2; exit 2; }

work=$(mktemp -d /tmp/bq-xsession.XXXXXX)
# Every process of this desktop inherits the mark, also those the session bus
# starts on demand and those that leave their parent (a browser's helpers):
# on the way out each one is ended, so none keeps the caller's output open
# (ctest waits for that) or lives on.
export BQ_XSESSION="$work"
pids=()
marked() {
  grep -lzxF "BQ_XSESSION=$work" /proc/[0-9]*/environ 2>/dev/null | while IFS=/ read -r _ _ pid _; do
    [ "$pid" != $$ ] && [ "$pid" != "$BASHPID" ] && echo "$pid"
  done
}
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  [ -n "${DBUS_SESSION_BUS_PID:-}" ] && kill "$DBUS_SESSION_BUS_PID" 2>/dev/null
  local left
  for _ in $(seq 40); do
    left=$(marked)
    [ -z "$left" ] && break
    kill $left 2>/dev/null
    sleep 0.05
  done
  [ -n "$left" ] && kill -KILL $left 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

exec 3>"$work/displayfd"
# -noreset: a server that resets when its last client leaves (a helper that
# only set a property) refuses connections for a moment.
Xvfb -noreset -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp +extension COMPOSITE +extension DAMAGE \
  >"$work/xvfb.log" 2>&1 &
pids+=($!)
exec 3>&-
# The number is whole once its line has ended ("1" may be the start of "12").
num=""
for _ in $(seq 600); do
  IFS= read -r num <"$work/displayfd" 2>/dev/null && break
  num=""
  sleep 0.05
done
[ -n "${num:-}" ] || { echo "Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$num"

# Keep per-run state out of the user's home, also for what the session bus
# starts on demand (dconf-service, a second accessibility bus launcher): they
# take the bus daemon's environment, and through a shared dconf database one
# desktop's accessibility status would reach another.
export XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" XDG_DATA_HOME="$work/data"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

eval "$(dbus-daemon --session --fork --print-address=1 --print-pid=1 2>"$work/dbus.log" | {
  read -r addr; read -r pid; echo "export DBUS_SESSION_BUS_ADDRESS='$addr' DBUS_SESSION_BUS_PID='$pid'"; })"

# The accessibility bus (AT-SPI) beside the session bus, so that toolkits
# expose their trees; it lives as long as the session bus.
if [ -x /usr/libexec/at-spi-bus-launcher ]; then
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
  pids+=($!)
  # Asked by name, the bus would start a second launcher: wait for the owner.
  for _ in $(seq 600); do
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
      org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true' && break
    sleep 0.05
  done
fi

# openbox is ready once it owns the WM selection and publishes its check window.
# Without it the desktop tests would skip rather than fail: stop here instead
# (after a second try: one that ended at once may have met a busy server).
wm=""
for _ in 1 2 3; do
  openbox --config-file "$rc" >"$work/openbox.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 600); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && { wm=up; break; }
    kill -0 "${pids[-1]}" 2>/dev/null || break
    sleep 0.05
  done
  [ -n "$wm" ] && break
done
[ -n "$wm" ] || { echo "openbox did not start on $DISPLAY:" >&2; cat "$work/openbox.log" "$work/xvfb.log" >&2; exit 1; }
export BQ_OPENBOX_PID=${pids[-1]} BQ_OPENBOX_RC="$rc"

"$@"
status=$?
# A failed run says when the desktop itself went away under it (a test that
# replaces openbox leaves a log of its own).
if [ $status -ne 0 ]; then
  kill -0 "$BQ_OPENBOX_PID" 2>/dev/null || { echo "xsession: openbox had ended:" >&2; cat "$work/openbox.log" >&2; }
  kill -0 "${pids[0]}" 2>/dev/null || { echo "xsession: Xvfb had ended:" >&2; cat "$work/xvfb.log" >&2; }
fi
exit $status

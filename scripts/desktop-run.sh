#!/usr/bin/env bash
# Runs a command on a private X server (Xvfb), with or without a window manager (openbox),
# and stops both when the command ends. The exit code is the command's.
# Usage: scripts/desktop-run.sh wm|nowm command [arguments...]
set -euo pipefail
mode=$1
shift
case "$mode" in
  wm | nowm) ;;
  *)
    echo "usage: $0 wm|nowm command [arguments...]" >&2
    exit 2
    ;;
esac

tmp=$(mktemp -d)
xvfb_pid=""
wm_pid=""
cleanup() {
  if [ -n "$wm_pid" ]; then kill "$wm_pid" 2>/dev/null || true; wait "$wm_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$tmp"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number once it accepts clients.
mkfifo "$tmp/displayfd"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/displayfd" >"$tmp/xvfb.log" 2>&1 &
xvfb_pid=$!
display=""
read -r -t 20 display <"$tmp/displayfd" || true
if [ -z "$display" ]; then
  echo "Xvfb did not start:" >&2
  cat "$tmp/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$display"
export QT_QPA_PLATFORM=xcb
# A sanitized build reports what the desktop's own libraries keep to the end; not the program's.
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "$0")" && pwd)/desktop-lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

export PELKI_DESKTOP="$mode"

if [ "$mode" = wm ]; then
  openbox --sm-disable >"$tmp/openbox.log" 2>&1 &
  wm_pid=$!
  # The window manager owns the screen's manager selection once it is running.
  for _ in $(seq 1 100); do
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then break; fi
    sleep 0.1
  done
fi

set +e
"$@"
code=$?
set -e
exit "$code"

#!/usr/bin/env bash
# Runs a command on a desktop of its own: a fresh X server (Xvfb) of
# QIRV_DESKTOP (default 1280x800) pixels with the openbox window manager, both
# ended afterwards; the command gets DISPLAY and the xcb platform. Where Xvfb or
# openbox is missing or the server does not start, it says why and exits with
# 77, which CTest counts as skipped; in CI (QIRV_CI=1) with 1, a failure.
# `xvfb.sh --nicht-gebaut <reason>` only says why the tests were not built and
# exits the same way.
set -u
groesse=${QIRV_DESKTOP:-1280x800}
kann_nicht() {
  if [[ "${QIRV_CI:-0}" == 1 ]]; then
    echo "Desktop tests cannot run, and in CI that is a failure: $*"
    exit 1
  fi
  echo "Desktop tests skipped: $*"
  exit 77
}
if [[ "${1:-}" == --nicht-gebaut ]]; then
  shift
  kann_nicht "$*"
fi
for p in Xvfb openbox; do
  if ! command -v "$p" >/dev/null; then
    kann_nicht "$p is not installed (scripts/deps.sh installs it)."
  fi
done
tmp=$(mktemp -d "${TMPDIR:-/tmp}/qirv-desktop-XXXXXX")
xvfb=""
wm=""
ende() {
  [[ -n "$wm" ]] && kill "$wm" 2>/dev/null
  [[ -n "$xvfb" ]] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$tmp"
}
trap ende EXIT
trap 'exit 130' INT TERM
# Xvfb writes its display number into the pipe once it accepts clients: no
# guessing of a free display and no waiting for a fixed time.
mkfifo "$tmp/anzeige"
Xvfb -displayfd 3 -screen 0 "${groesse}x24" -nolisten tcp \
  3>"$tmp/anzeige" >"$tmp/xvfb.log" 2>&1 &
xvfb=$!
nummer=""
read -r -t 60 nummer <"$tmp/anzeige"
if [[ -z "$nummer" ]]; then
  kann_nicht "Xvfb did not start:
$(cat "$tmp/xvfb.log")"
fi
export DISPLAY=":$nummer"
export QT_QPA_PLATFORM=xcb
# openbox with the settings a user has by default; the tests wait until it
# manages the screen. It logs what it focuses and why, for a failed run.
openbox --sm-disable --debug-focus >"$tmp/openbox.log" 2>&1 &
wm=$!
"$@"
rc=$?
if [[ $rc -ne 0 && $rc -ne 77 ]]; then
  echo "--- openbox:"; cat "$tmp/openbox.log"
fi
exit $rc

#!/usr/bin/env bash
# run.sh PROBE: a display of its own, a private session bus with the
# accessibility bus and its registry, and listen.py hearing PROBE's card over
# AT-SPI as a screen reader would.
set -euo pipefail
probe=${1:-}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

if [ "${1:-}" != --inside ]; then
    work=$(mktemp -d "${TMPDIR:-/tmp}/quibbleton-atspi.XXXXXX")
    xvfb=
    cleanup() {
        [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
        rm -rf "$work"
    }
    trap cleanup EXIT
    exec 3>"$work/display"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb=$!
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
    [ -s "$work/display" ] || { cat "$work/xvfb.log"; echo "FAIL: Xvfb did not start" >&2; exit 1; }
    mkdir -m 700 "$work/runtime"
    # Qt registers with the accessibility registry only when it finds the
    # bus itself, not from AT_SPI_BUS_ADDRESS.
    env -u WAYLAND_DISPLAY -u AT_SPI_BUS_ADDRESS DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb \
        QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 XDG_RUNTIME_DIR="$work/runtime" HOME="$work" \
        dbus-run-session -- bash "$here/run.sh" --inside "$probe"
    exit
fi

# Inside the session: the accessibility bus and its registry, then the listener.
probe=$2
/usr/libexec/at-spi-bus-launcher --launch-immediately --a11y=1 >/dev/null 2>&1 &
launcher=$!
address=
for _ in $(seq 100); do
    address=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress 2>/dev/null | tr -d ' ') && [ -n "$address" ] && break
    sleep 0.05
done
[ -n "$address" ] || { echo "FAIL: no accessibility bus" >&2; kill "$launcher"; exit 1; }
AT_SPI_BUS_ADDRESS=$address /usr/libexec/at-spi2-registryd >/dev/null 2>&1 &
registry=$!
status=0
/usr/bin/python3 "$here/listen.py" "$probe" || status=$?
kill "$registry" "$launcher" 2>/dev/null || true
exit "$status"

#!/bin/bash
# SPDX-License-Identifier: MIT
# What Orca says of the web edition in Chromium, under openbox on a real X server: the
# surface's name as Tab reaches it, the cursor's "x,y" after each arrow (one that
# changes only y too), and "Вершина N: x,y" after each vertex set, in order, a repeat
# included. Real keys from xdotool, the page served from a local server.
#
# usage: dbus-run-session -- orca_page.sh WEB_FOLDER
set -euo pipefail
# shellcheck source=tests/e2e/common.sh
source "$(dirname "$0")/common.sh"
# shellcheck source=tests/e2e/orca.sh
source "$(dirname "$0")/orca.sh"
folder=$1
fail() { echo "FAIL: $*" >&2; echo "--- Orca said:" >&2; speech >&2; exit 1; }

start_desktop_with_orca

port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 -m http.server --bind 127.0.0.1 --directory "$folder" "$port" >"$work/server.log" 2>&1 &
pids+=($!)
wait_for "the page's server" python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/')"

# Chromium's sandbox cannot start as root, the only case it is turned off.
sandbox=()
[ "$(id -u)" -eq 0 ] && sandbox=(--no-sandbox)
# In a process group of its own, so that all of it ends before its profile goes.
setsid chromium "${sandbox[@]}" --user-data-dir="$work/profile" --force-renderer-accessibility --no-first-run \
    --no-default-browser-check --disable-background-networking --disable-component-update --disable-sync \
    --disable-quic --window-position=0,0 --window-size=700,680 "http://127.0.0.1:$port/" >"$work/chromium.log" 2>&1 &
browser=$!
end_browser() {
    kill -- "-$browser" 2>/dev/null || true
    for _ in $(seq 100); do pgrep -g "$browser" >/dev/null || break; sleep 0.1; done
}
trap 'end_browser; stop_processes; rm -rf "$work"' EXIT
wait_for_window '^Треугольник'
xdotool windowactivate --sync "$wid"
# Focus starts in the perimeter box, which Orca reads once the page is there.
wait_said 0 "Периметр"

check_surface_heard
echo "end-to-end: Orca says the page's surface, the cursor and every vertex"

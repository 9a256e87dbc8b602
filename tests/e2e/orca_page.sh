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

start_page_server "$folder"
start_chromium "$page_url" --force-renderer-accessibility --window-position=0,0 --window-size=700,680
wait_for_window '^Треугольник'
xdotool windowactivate --sync "$wid"
# Focus starts in the perimeter box, which Orca reads once the page is there.
wait_said 0 "Периметр"

check_surface_heard
echo "end-to-end: Orca says the page's surface, the cursor and every vertex"

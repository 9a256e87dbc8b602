#!/bin/bash
# SPDX-License-Identifier: MIT
# What Orca says of the window, under openbox on a real X server: the surface's name as
# focus reaches it, the cursor's "x,y" after each arrow (one that changes only y too),
# and "Вершина N: x,y" after each vertex set, in order, a repeat and a chord included.
# The program is started as a user starts it, with no accessibility switch of its own:
# it turns accessibility on because a screen reader runs.
#
# usage: dbus-run-session -- orca_desktop.sh PROGRAM
set -euo pipefail
# shellcheck source=tests/e2e/common.sh
source "$(dirname "$0")/common.sh"
# shellcheck source=tests/e2e/orca.sh
source "$(dirname "$0")/orca.sh"
program=$1
fail() { echo "FAIL: $*" >&2; echo "--- Orca said:" >&2; speech >&2; exit 1; }

start_desktop_with_orca
check_private_accessibility_bus

"$program" 2>"$work/program.log" &
pids+=($!)
wait_for_window '^Треугольник$'
xdotool windowactivate --sync "$wid"
wait_said 0 "Треугольник frame"

check_surface_heard

# Left and middle pressed together: both vertices, each told.
eval "$(xwininfo -id "$wid" | awk '/Absolute upper-left X/ { print "X=" $NF } /Absolute upper-left Y/ { print "Y=" $NF } /Height:/ { print "HEIGHT=" $NF }')"
surface_x=$((X + 8))
surface_y=$((Y + HEIGHT - 470 + 8))
mark=$(speech_mark)
xdotool mousemove $((surface_x + 40)) $((surface_y + 300)) mousedown 1 mousedown 2 mouseup 2 mouseup 1
wait_said "$mark" "Вершина 3: 40,300"
said_since "$mark" "Вершина 1: 40,300" || fail "the chord's first vertex was not told"
echo "end-to-end: Orca says the surface, the cursor and every vertex"

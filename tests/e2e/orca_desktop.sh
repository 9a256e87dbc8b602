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

start_xvfb 800x700
DISPLAY=$(xvfb_display)
export DISPLAY
openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
wait_for "openbox" sh -c "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'"
start_orca
check_private_accessibility_bus

"$program" 2>"$work/program.log" &
pids+=($!)
wid=$(timeout 30 xdotool search --sync --onlyvisible --name '^Треугольник$' | head -n 1) || fail "no window appeared"
xdotool windowactivate --sync "$wid"
wait_said 0 "Треугольник frame"

# Tab, Tab from the perimeter box: the surface, by its name.
mark=$(speech_mark)
xdotool key Tab
wait_said "$mark" "Площадь"
xdotool key Tab
wait_said "$mark" "Поле рисования canvas"

# Each arrow: where the cursor is now, also when only y changes.
for step in "Right 185,184" "shift+Down 185,194" "Left 184,194" "Up 184,193"; do
    mark=$(speech_mark)
    xdotool key "${step% *}"
    wait_said "$mark" "${step#* }"
done

# Each vertex set, in order; the same words again are said again.
mark=$(speech_mark)
xdotool key 1
wait_said "$mark" "Вершина 1: 184,193"
xdotool key Right 2
wait_said "$mark" "Вершина 2: 185,193"
xdotool key 2
wait_for "the repeat said" said_times "$mark" "Вершина 2: 185,193" 2
told=$(said_matching "$mark" 'Вершина' | sed 's/.*\(Вершина [0-9]: [0-9,]*\).*/\1/' | paste -sd '|')
[ "$told" = "Вершина 1: 184,193|Вершина 2: 185,193|Вершина 2: 185,193" ] || fail "told in this order: $told"

# Left and middle pressed together: both vertices, each told.
eval "$(xwininfo -id "$wid" | awk '/Absolute upper-left X/ { print "X=" $NF } /Absolute upper-left Y/ { print "Y=" $NF } /Height:/ { print "HEIGHT=" $NF }')"
surface_x=$((X + 8))
surface_y=$((Y + HEIGHT - 470 + 8))
mark=$(speech_mark)
xdotool mousemove $((surface_x + 40)) $((surface_y + 300)) mousedown 1 mousedown 2 mouseup 2 mouseup 1
wait_said "$mark" "Вершина 3: 40,300"
said_since "$mark" "Вершина 1: 40,300" || fail "the chord's first vertex was not told"
echo "end-to-end: Orca says the surface, the cursor and every vertex"

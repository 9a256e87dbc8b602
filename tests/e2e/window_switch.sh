#!/bin/bash
# SPDX-License-Identifier: MIT
# The keyboard survives leaving the window and coming back, under openbox on a real X
# server beside another program's window: from the area box, Alt and Down open the
# menu, the other window is activated and then the program's again; focus must then be
# back in the box and the keys must work at once: Escape, Escape and 7 give "07", as
# they do without the other window. Read over AT-SPI, as a screen reader reads it.
#
# usage: dbus-run-session -- window_switch.sh PROGRAM
set -euo pipefail
# shellcheck source=tests/e2e/common.sh
source "$(dirname "$0")/common.sh"
program=$1
probe() { /usr/bin/python3 "$(dirname "$0")/atspi_probe.py" "$@"; }
fail() { echo "FAIL: $*" >&2; cat "$work/program.log" >&2 2>/dev/null; exit 1; }

start_display 800x700
start_openbox
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" 2>"$work/program.log" &
pids+=($!)
wait_for_window '^Треугольник$'
window=$wid
start_other_window 240x90+520+560
other=$wid
check_private_accessibility_bus
xdotool windowactivate --sync "$window"
focused_is() { prints "$1" probe focused; }
wait_for "focus in the perimeter box" focused_is "text Периметр"
xdotool key Tab
wait_for "focus in the area box" focused_is "text Площадь"

for leave in yes no; do
    xdotool key alt
    xdotool key Down
    wait_for "the menu open on its first item" focused_is "menu item Нарисовать"
    if [ $leave = yes ]; then
        xdotool windowactivate --sync "$other"
        active_is() { [ "$(xdotool getactivewindow)" = "$1" ]; }
        wait_for "the other window active" active_is "$other"
        # Qt lets a focus that comes straight back pass unseen; the case to test is the
        # one where the program has seen its window lose the focus.
        wait_for "the program to see its window inactive" focused_is "nothing"
        xdotool windowactivate --sync "$window"
        wait_for "the program active again" active_is "$window"
        wait_for "focus back in the area box" focused_is "text Площадь"
    fi
    xdotool key Escape
    xdotool key Escape
    xdotool type 7
    box_is() { prints "$1" probe text Площадь; }
    wait_for "07 in the area box ($([ $leave = yes ] && echo after || echo without) the other window)" box_is "07"
    # Back to "0" for the next round, by the keys.
    xdotool key BackSpace
    wait_for "0 in the area box" box_is "0"
done
echo "end-to-end: the keyboard comes back with the window, focus where it was"

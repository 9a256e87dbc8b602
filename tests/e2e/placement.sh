#!/bin/bash
# SPDX-License-Identifier: MIT
# The window's frame stays on the screen under real window managers: openbox, which
# announces its frame extents, and twm, which announces none (its frame is the window it
# reparents the client into). The frame is read from the X server itself: the client's
# ancestor that is a child of the root, its outer corner and size with its X border. On
# a screen that holds it, the frame is at the designed position 192,124; on screens that
# are small for their scale it lies inside the screen, moved no further than it must;
# where the window is larger than the screen, its title bar is at the top edge. Each
# case starts its own Xvfb; every wait polls with a bound.
#
# usage: placement.sh PROGRAM
set -euo pipefail
# shellcheck source=tests/e2e/common.sh
source "$(dirname "$0")/common.sh"
program=$1
fail() { echo "FAIL: $* (frame ${FW:-?}x${FH:-?} at ${FX:-?},${FY:-?})" >&2; cat "$work/program.log" >&2 2>/dev/null; exit 1; }

# The frame of window $wid in root coordinates, border included: sets FX FY FW FH.
frame_geometry() {
    local window=$wid parent root info border
    root=$(xwininfo -root | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')
    for _ in $(seq 20); do
        parent=$(xwininfo -tree -id "$window" | sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p')
        [ -n "$parent" ] || return 1
        [ "$parent" = "$root" ] && break
        window=$parent
    done
    [ "$window" != "$wid" ] || return 1  # not framed yet
    info=$(xwininfo -id "$window")
    # xwininfo's absolute corner is the outer one, outside the X border.
    FX=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")
    FY=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")
    border=$(sed -n 's/^ *Border width: *//p' <<<"$info")
    FW=$(($(sed -n 's/^ *Width: *//p' <<<"$info") + 2 * border))
    FH=$(($(sed -n 's/^ *Height: *//p' <<<"$info") + 2 * border))
}
frame_inside() {  # screen-width screen-height
    frame_geometry && [ "$FX" -ge 0 ] && [ "$FY" -ge 0 ] && [ $((FX + FW)) -le "$1" ] && [ $((FY + FH)) -le "$2" ]
}
# Inside, and moved no further than it must: against the right or bottom edge on the
# axis it was moved along, at the designed device position on the other.
frame_moved_least() {  # screen-width screen-height scale
    local x y
    frame_inside "$1" "$2" || return 1
    x=$(awk -v s="$3" 'BEGIN { printf "%d", 192 * s + 0.5 }')
    y=$(awk -v s="$3" 'BEGIN { printf "%d", 124 * s + 0.5 }')
    { [ "$FX" -eq "$x" ] || [ $((FX + FW)) -eq "$1" ]; } && { [ "$FY" -eq "$y" ] || [ $((FY + FH)) -eq "$2" ]; }
}
frame_at() { frame_geometry && [ "$FX" -eq "$1" ] && [ "$FY" -eq "$2" ]; }
# Taller than the screen: the title bar at the top edge, and across, the whole frame.
frame_on_top() { frame_geometry && [ "$FY" -eq 0 ] && [ "$FX" -ge 0 ] && [ $((FX + FW)) -le "$1" ]; }
# usage: check WM SCREEN_W SCREEN_H SCALE EXPECT (designed | moved | top)
check() {
    local wm=$1 sw=$2 sh=$3 scale=$4 expect=$5
    start_display "${sw}x${sh}"
    start_window_manager "$wm"
    QT_SCALE_FACTOR=$scale "$program" 2>"$work/program.log" &
    pids+=($!)
    wait_for_window '^Треугольник$'
    case $expect in
        designed) wait_for "the frame at 192,124" frame_at 192 124 ;;
        moved) wait_for "the frame inside ${sw}x${sh}, moved no further than it must" frame_moved_least "$sw" "$sh" "$scale" ;;
        top) wait_for "the title bar at the top of ${sw}x${sh}" frame_on_top "$sw" ;;
    esac
    frame_geometry
    echo "placement: $wm, ${sw}x${sh} at scale $scale: frame ${FW}x${FH} at $FX,$FY"
    stop_processes
}

for wm in openbox twm; do
    check $wm 1024 768 1 designed
    check $wm 1024 768 1.5 moved
    check $wm 1366 768 1.5 moved
    check $wm 1920 1080 2 moved
    check $wm 640 480 1.5 top
done
echo "placement: the window stays on the screen"

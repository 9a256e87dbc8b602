#!/bin/bash
# SPDX-License-Identifier: MIT
# The window stays on the screen, frame included, under a real window manager
# (openbox) on screens that are small for their scale: on each, the frame lies inside
# the screen; at scale 1 on a screen that holds it, the frame is at the designed
# position; where the window is larger than the screen, its top-left corner and title
# bar stay on it. Each case starts its own Xvfb; every wait polls with a bound.
#
# usage: placement.sh PROGRAM
set -euo pipefail
# shellcheck source=tests/e2e/common.sh
source "$(dirname "$0")/common.sh"
program=$1
fail() { echo "FAIL: $* (frame ${FW:-?}x${FH:-?} at ${FX:-?},${FY:-?})" >&2; cat "$work/program.log" >&2 2>/dev/null; exit 1; }


# The frame of window $wid in root coordinates: sets FX FY FW FH.
frame_geometry() {
    local extents left right top bottom
    extents=$(xprop -id "$wid" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ' ')
    [ -n "$extents" ] || return 1
    IFS=, read -r left right top bottom <<<"$extents"
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    FX=$((X - left)); FY=$((Y - top)); FW=$((WIDTH + left + right)); FH=$((HEIGHT + top + bottom))
}
frame_inside() {  # screen-width screen-height
    frame_geometry && [ "$FX" -ge 0 ] && [ "$FY" -ge 0 ] && [ $((FX + FW)) -le "$1" ] && [ $((FY + FH)) -le "$2" ]
}
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
# xdotool's own --sync gives up on the X errors of a window manager busy framing windows.
find_window() { wid=$(xdotool search --onlyvisible --name '^Треугольник$' 2>/dev/null | head -n 1); [ -n "$wid" ]; }
frame_at() { frame_geometry && [ "$FX" -eq "$1" ] && [ "$FY" -eq "$2" ]; }
# Taller than the screen: the title bar at the top edge, and across, the whole frame.
frame_on_top() { frame_geometry && [ "$FY" -eq 0 ] && [ "$FX" -ge 0 ] && [ $((FX + FW)) -le "$1" ]; }

# usage: check SCREEN_W SCREEN_H SCALE EXPECT (inside | designed | top)
check() {
    local sw=$1 sh=$2 scale=$3 expect=$4
    start_xvfb "${sw}x${sh}"
    DISPLAY=$(xvfb_display)
    export DISPLAY
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    pids+=($!)
    wait_for "the window manager" wm_running
    QT_SCALE_FACTOR=$scale LC_ALL=C.UTF-8 "$program" 2>"$work/program.log" &
    pids+=($!)
    wait_for "the window at ${sw}x${sh} scale $scale" find_window
    case $expect in
        designed) wait_for "the frame at 192,124" frame_at 192 124 ;;
        inside) wait_for "the frame inside ${sw}x${sh}" frame_inside "$sw" "$sh" ;;
        top) wait_for "the title bar at the top of ${sw}x${sh}" frame_on_top "$sw" ;;
    esac
    frame_geometry
    echo "placement: ${sw}x${sh} at scale $scale: frame ${FW}x${FH} at $FX,$FY"
    stop_processes
}

check 1024 768 1 designed
check 1024 768 1.5 inside
check 1366 768 1.5 inside
check 1920 1080 2 inside
check 640 480 1.5 top
echo "placement: the window stays on the screen"

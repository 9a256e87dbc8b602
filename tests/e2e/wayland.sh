#!/bin/bash
# SPDX-License-Identifier: MIT
# The program on a Wayland desktop: weston, with XWayland, runs on its X11 backend
# inside a private Xvfb, so xdotool drives weston's own input. The program must come
# up through XWayland (where its designed position exists), do the typical use, and
# survive the title bar's maximize button; its close button ends it normally.
#
# usage: wayland.sh PROGRAM [SCREENSHOT_DIR]
set -euo pipefail
# shellcheck source=tests/e2e/common.sh
source "$(dirname "$0")/common.sh"
program=$1
shots=${2:-}
fail() {
    echo "FAIL: $*" >&2
    [ -n "$shots" ] && DISPLAY=$outer import -window root "$shots/wayland-failure.png" 2>/dev/null
    cat "$work/program.log" "$work/weston.log" >&2 2>/dev/null || true
    exit 1
}

start_xvfb 1100x850
outer=$(xvfb_display)
export LC_ALL=C.UTF-8
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

DISPLAY=$outer weston --backend=x11-backend.so --use-pixman --xwayland --no-config \
    --width=1024 --height=768 --socket=triangle-test >"$work/weston.log" 2>&1 &
pids+=($!)
xwayland_display() { sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston.log" | head -n 1; }
has_xwayland() { [ -n "$(xwayland_display)" ]; }
wait_for "weston and XWayland" has_xwayland
inner=$(xwayland_display)

WAYLAND_DISPLAY=triangle-test DISPLAY=$inner XDG_SESSION_TYPE=wayland "$program" >"$work/program.log" 2>&1 &
app=$!
pids+=("$app")
# Through XWayland the window is an X11 window there; natively it would not be.
DISPLAY=$inner wait_for_window '^Треугольник$'
menu=$(( $(DISPLAY=$inner xdotool getwindowgeometry --shell "$wid" | sed -n 's/^HEIGHT=//p') - 470 ))

outer_pixel() { DISPLAY=$outer screen_pixel "$1" "$2"; }
# Where weston shows the surface: the top-left corner of a white 369 x 369 square.
locate_surface() {
    # Every pixel that is not white made black, one byte a pixel, then searched row by row.
    local found
    found=$(DISPLAY=$outer import -window root -crop 1024x768+0+0 miff:- 2>/dev/null |
        convert - -fill black +opaque white -depth 8 gray:- | python3 -c '
import re, sys
width, height, side = 1024, 768, 369
screen = sys.stdin.buffer.read()
if len(screen) != width * height:
    sys.exit(1)
def white(x, y):
    return 0 <= x < width and 0 <= y < height and screen[y * width + x] == 255
# A white run exactly as wide as the surface, black above it and below its corners.
run = re.compile(rb"(?<!\xff)\xff{%d}(?!\xff)" % side)
for y in range(1, height - side):
    for m in run.finditer(screen, y * width, (y + 1) * width):
        x = m.start() - y * width
        if (0 < x < width - side and not white(x - 1, y) and not white(x, y - 1)
                and white(x, y + side - 1) and white(x + side - 1, y + side - 1)
                and not white(x, y + side)):
            print(x, y)
            sys.exit(0)
sys.exit(1)
')
    [ -n "$found" ] || return 1
    read -r surface_x surface_y <<<"$found"
    # The client area under the menu bar, and the top of the window with the menu bar.
    client_x=$((surface_x - 8)); client_y=$((surface_y - 8)); window_top=$((client_y - menu))
}
wait_for "the white surface on weston's output" locate_surface

# weston's X11 backend takes the pointer once it has entered its window.
DISPLAY=$outer xdotool mousemove 1090 840 mousemove 600 400
click() { DISPLAY=$outer xdotool mousemove "$1" "$2" click "${3:-1}"; }
key() { DISPLAY=$outer xdotool key --clearmodifiers "$@"; }
# Under weston a click right after keyboard input can be lost: click until what it
# should bring about is seen, five times at most, three seconds apart.
click_until() {  # what x y condition...
    local what=$1 x=$2 y=$3; shift 3
    for _ in $(seq 5); do
        click "$x" "$y"
        for _ in $(seq 30); do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; done
    done
    fail "clicking did not bring about $what"
}
surface_is() { prints "$3" outer_pixel $((surface_x + $1)) $((surface_y + $2)); }
popup_open() {  # a window of the program's besides the main one is mapped on XWayland
    local id
    for id in $(DISPLAY=$inner xdotool search --onlyvisible --pid "$app" 2>/dev/null); do
        [ "$id" != "$wid" ] && return 0
    done
    return 1
}
popup_closed() { ! popup_open; }
choose() {  # item 0..3 of the menu, by the keyboard once it is open
    click_until "the menu" $((client_x + 20)) $((window_top + menu / 2)) popup_open
    local downs=()
    for _ in $(seq 0 "$1"); do downs+=(Down); done
    key "${downs[@]}" Return
    wait_for "the menu to close" popup_closed
}
box_text() {  # the text of the box at client y offset
    click $((client_x + 250)) $((client_y + $1 + 10))
    # Selecting all makes the text the X primary selection; the clipboard would start
    # weston's hand-over of it to Wayland, which can swallow the next click.
    key ctrl+a
    DISPLAY=$inner xclip -o -selection primary 2>/dev/null
}
box_is() { prints "$2" box_text "$1"; }

click $((surface_x + 40)) $((surface_y + 300)) 1
click $((surface_x + 300)) $((surface_y + 300)) 3
click $((surface_x + 170)) $((surface_y + 60)) 2
choose 0   # Нарисовать
wait_for "the outline" surface_is 170 300 "#000000"
choose 2   # Периметр
choose 1   # Площадь
wait_for "the perimeter" box_is 408 "805.893762558247"
wait_for "the area" box_is 440 "31200"
[ -n "$shots" ] && DISPLAY=$outer import -window root "$shots/wayland.png"

# The title bar's buttons sit right of the client: maximize, then close.
window_width() { DISPLAY=$inner xdotool getwindowgeometry --shell "$wid" | sed -n 's/^WIDTH=//p'; }
grown() { [ "$(window_width)" -gt 386 ]; }
click_until "the maximized window" $((client_x + 386 - 44)) $((window_top - 14)) grown
kill -0 "$app" 2>/dev/null || fail "maximize ended the program"
wait_for "the surface after maximizing" locate_surface
surface_is 170 300 "#000000" || fail "the drawing did not survive maximizing"
wait_for "the perimeter after maximizing" box_is 408 "805.893762558247"
width=$(window_width)
exited() { ! kill -0 "$app" 2>/dev/null; }
click_until "the end of the program" $((client_x + width - 14)) $((window_top - 14)) exited
status=0
wait "$app" || status=$?
[ "$status" -eq 0 ] || fail "the program exited with status $status"
echo "wayland: typical use through XWayland under weston, maximize and close passed"

#!/bin/bash
# SPDX-License-Identifier: MIT
# The typical use by keys alone, as a screen-reader user makes it, under openbox on a
# real X server: Tab to the surface, the arrows to each vertex and its number key, the
# menu by Alt; the boxes, the cursor's pixel and every vertex told read over AT-SPI, as
# a screen reader reads them. On the screen, the surface's cursor shows only while the surface has
# focus and leaves no pixel behind. Runs inside its own D-Bus session (the AT-SPI bus
# starts on demand); every wait polls with a bound.
#
# usage: dbus-run-session -- keyboard.sh PROGRAM [SCREENSHOT_DIR]
set -euo pipefail
# shellcheck source=tests/e2e/common.sh
source "$(dirname "$0")/common.sh"
program=$1
shots=${2:-}
atspi_probe=$(dirname "$0")/atspi_probe.py
probe() { /usr/bin/python3 "$atspi_probe" "$@"; }
fail() { echo "FAIL: $*" >&2; [ -n "$shots" ] && import -window root "$shots/keyboard-failure.png" 2>/dev/null; cat "$work/program.log" >&2 2>/dev/null; exit 1; }

start_display 800x700
start_openbox
# The bridge to AT-SPI, as when a screen reader runs.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" 2>"$work/program.log" &
app=$!
pids+=("$app")
wait_for_window '^Треугольник$'
check_private_accessibility_bus

# Where the surface is on the screen: the client's position, below the menu bar.
eval "$(xwininfo -id "$wid" | awk '/Absolute upper-left X/ { print "X=" $NF } /Absolute upper-left Y/ { print "Y=" $NF } /Height:/ { print "HEIGHT=" $NF }')"
surface_x=$((X + 8))
surface_y=$((Y + HEIGHT - 470 + 8))
surface_is() { prints "$3" screen_pixel $((surface_x + $1)) $((surface_y + $2)); }
# The colours on the surface's 369 x 369 pixels, one per line.
surface_colours() {
    import -window root -crop "369x369+$surface_x+$surface_y" -depth 8 -format %c histogram:info:- 2>/dev/null | grep -o '#[0-9A-F]\{6\}' | sort -u
}
keys() {  # count key...: presses each key count times
    local count=$1
    shift
    for _ in $(seq "$count"); do xdotool key --delay 5 "$@"; done
}
box_is() { prints "$2" probe text "$1"; }
wait_for "the white surface" surface_is 184 184 "#FFFFFF"
wait_for "the program on AT-SPI" probe description

# Focus starts in the perimeter box; two Tabs reach the surface and show its cursor.
xdotool key Tab Tab
wait_for "the cursor at 184,184" surface_is 184 184 "#1A73E8"
{ surface_is 176 184 "#1A73E8" && surface_is 184 192 "#1A73E8"; } || fail "no cross-hair through 184,184"
surface_is 175 184 "#FFFFFF" || fail "the cross-hair is longer than its arms"
[ -n "$shots" ] && import -window root "$shots/keyboard-focused.png"
# Tab leaves it: every pixel is the drawing's again, and the cursor keeps its place.
xdotool key Tab
wait_for "the cursor gone" surface_is 184 184 "#FFFFFF"
[ "$(surface_colours)" = "#FFFFFF" ] || fail "the cursor left pixels behind: $(surface_colours | tr '\n' ' ')"
xdotool key Tab Tab
wait_for "the cursor back at 184,184" surface_is 184 184 "#1A73E8"

# Listens for what a reader is told, in the background, until count names have come.
listen() {  # kind count
    probe listen "$1" "$2" >"$work/told-$1" &
    listener=$!
    wait_for "the AT-SPI listener" grep -q listening "$work/told-$1"
}
told() {  # kind expected: waits for the listener; what it heard, on one line, must be expected
    wait "$listener" || fail "not everything was told: $(tr '\n' ' ' <"$work/told-$1")"
    local heard
    heard=$(grep -v '^listening$' "$work/told-$1" | paste -sd ' ')
    [ "$heard" = "$2" ] || fail "told '$heard', not '$2'"
}

# 184,184 to 40,300: 144 left, 116 down; each move gives the focus to the pixel the
# cursor moves to, named "x,y".
listen focus 3
keys 1 Left; keys 1 shift+Down; keys 1 Right
told focus "183,184 183,194 184,194"
keys 1 shift+Up
keys 14 shift+Left; keys 4 Left; keys 11 shift+Down; keys 6 Down
wait_for "the cursor at 40,300 over AT-SPI" test "$(probe cursor)" = "40,300"
# Every vertex set is shown as a notification of its own, in order, the same words
# again too.
listen shown 4
xdotool key 1
keys 26 shift+Right
xdotool key 2
keys 13 shift+Left; keys 24 shift+Up
xdotool key 3 3
told shown "Вершина 1: 40,300 Вершина 2: 300,300 Вершина 3: 170,60 Вершина 3: 170,60"
# The description is the key help throughout.
case $(probe description) in Задайте*) ;; *) fail "the description is '$(probe description)'" ;; esac

# The menu by Alt: Down opens it on "Нарисовать"; the items are in their order.
menu() {  # index of the item, 0 to 3
    # Alt alone, pressed and released, takes the menu bar; Down opens the menu.
    xdotool key alt
    xdotool key Down
    keys "$1" Down
    xdotool key Return
}
menu 0
wait_for "the outline" surface_is 100 300 "#000000"
{ surface_is 100 297 "#FFFFFF" && surface_is 100 303 "#FFFFFF"; } || fail "the outline is not 3 pixels wide"
menu 2
wait_for "the perimeter" box_is "Периметр" "805.893762558247"
menu 1
wait_for "the area" box_is "Площадь" "31200"
[ -n "$shots" ] && import -window root "$shots/keyboard-typical-use.png"
# Focus came back to the surface: its cursor shows over the drawing at 170,60.
wait_for "the cursor over the drawing" surface_is 170 52 "#1A73E8"
xdotool key Tab
wait_for "the cursor gone from the drawing" surface_is 170 52 "#FFFFFF"
kill -0 "$app" || fail "the program exited"
echo "end-to-end: the typical use by keys alone passed"

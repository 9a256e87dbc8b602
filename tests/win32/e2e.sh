#!/bin/bash
# SPDX-License-Identifier: MIT
# The Windows edition end to end under wine on a private Xvfb, with real X input from
# xdotool, read back by the project's own probe in the same wine prefix (controls, the
# surface's MSAA object and its events) and from the screen's pixels: the typical use
# by mouse and menu, Escape and Enter in a box running no command, the results in the
# user's language, the keyboard's path with the cursor's value and each vertex told,
# the cursor kept where the keys put it as a menu closes over the resting pointer, and
# a press while the menu is open setting nothing, at the density given.
#
# usage: e2e.sh PROGRAM PROBE WINDOW_MANAGER(openbox|none) LANG DPI
set -euo pipefail
# shellcheck source=tests/e2e/common.sh
source "$(dirname "$0")/../e2e/common.sh"
# shellcheck source=tests/win32/wine.sh
source "$(dirname "$0")/wine.sh"
program=$1 probe_exe=$2 manager=$3 language=$4 dpi=$5
export LANG=$language LC_ALL=$language
wine_script 1280x1024 "$dpi"
if [ "$manager" = openbox ]; then start_openbox; fi
# Each read bounded: one that a loaded machine leaves hanging is ended and, in a wait,
# tried again, where it would have held the test until ctest's timeout. A minute is
# twice what the listener's own timer gives it.
probe() { timeout 60 wine "$probe_exe" "$@" 2>/dev/null; }

wine "$program" >"$work/program.log" 2>&1 &
pids+=($!)
# A length in pixels at 96 dpi, at this density, rounded as Windows' MulDiv does.
scaled() { echo $((($1 * dpi + 48) / 96)); }
read_place "the form" client
read -r cx cy cw ch <<<"$place"
[ "$cw" -eq "$(scaled 386)" ] || fail "the client is $cw wide at $dpi dpi"
[ "$ch" -ge "$(scaled 470)" ] || fail "the client is $ch high at $dpi dpi"
read_place "the surface" rect 101
read -r sx sy sw sh <<<"$place"
{ [ "$sw" -eq "$(scaled 369)" ] && [ "$sh" -eq "$sw" ]; } || fail "the surface is $sw x $sh at $dpi dpi"
[ "$sx" -eq $((cx + $(scaled 8))) ] || fail "the surface is not at the client's 8,8"
# Where surface pixel x, y is on the screen, inside the pixel.
at() { echo $((sx + ($1 * 2 + 1) * dpi / 192)) $((sy + ($2 * 2 + 1) * dpi / 192)); }
surface_is() { local x y; read -r x y <<<"$(at "$1" "$2")"; prints "$3" screen_pixel "$x" "$y"; }
box_is() { prints "$2" probe text "$1"; }
wait_for "the white surface" surface_is 184 184 "#FFFFFF"

# The menu by Alt: Down opens it on "Нарисовать"; the items in their order.
menu() {  # index of the item, 0 to 3
    xdotool key alt
    xdotool key Down
    for _ in $(seq "$1"); do xdotool key Down; done
    xdotool key Return
}
# shellcheck disable=SC2046
xdotool mousemove $(at 40 300) click 1 mousemove $(at 300 300) click 3 mousemove $(at 170 60) click 2
# Escape and Enter in the perimeter box run no command; the key after them shows they
# were handled.
xdotool key Escape Return End x
wait_for "the box typed into after Escape and Enter" box_is 102 "0x"
surface_is 100 300 "#FFFFFF" || fail "Escape or Enter in a box drew the triangle"
menu 0
wait_for "the outline" surface_is 100 300 "#000000"
{ surface_is 100 297 "#FFFFFF" && surface_is 100 303 "#FFFFFF"; } || fail "the outline is not 3 pixels wide"
case $language in ru*) point="," ;; *) point="." ;; esac
menu 2
wait_for "the perimeter" box_is 102 "805${point}893762558247"
menu 1
wait_for "the area" box_is 103 "31200"
read_place "the perimeter box" rect 102
read -r px py _ <<<"$place"
# The box's text once the probe answers; not_x: other than the "x" typed into it.
box_reads() { seen=$(probe text 102) && [ -n "$seen" ]; }
not_x() { box_reads && [ "$seen" != x ]; }
# The perimeter computed again into seen, over an "x" typed into its box first, so
# that the text read is the new one.
perimeter_again() {
    xdotool mousemove $((px + 5)) $((py + 5)) click 1 key ctrl+a x
    wait_for "the perimeter box typed into" box_is 102 x
    menu 2
    wait_for "the perimeter computed again" not_x
}
# A press off the surface sets nothing: the next perimeter is the same.
read_place "the area box" rect 103
read -r ex ey _ <<<"$place"
xdotool mousemove $((ex - 60)) $((ey + 5)) click 1
perimeter_again
[ "$seen" = "805${point}893762558247" ] || fail "a press beside the surface changed the triangle: the perimeter is $seen"

# The keyboard's path: focus to the perimeter box, Tab, Tab to the surface; each
# arrow changes the surface's value, each vertex set is told.
xdotool mousemove $((px + 5)) $((py + 5)) click 1
# The pointer left resting on the surface, where it is before the surface has focus.
# shellcheck disable=SC2046
xdotool mousemove $(at 40 19)
xdotool key Tab Tab
wait_for "the cursor over the surface" surface_is 184 176 "#1A73E8"
# The probe's listener, in the background until it has heard three changes. On a loaded
# machine its search for the form can fail like any read across processes, and it ends
# at once with nothing said: it is started again until its hook is in.
listen() {
    probe listen 3 >"$work/told" &
    listener=$!
    pids+=("$listener")
}
hook_in() {
    grep -q '^listening$' "$work/told" && return 0
    kill -0 "$listener" 2>/dev/null || listen
    return 1
}
listen
wait_for "the probe's hook" hook_in
# Each key once the one before it is told: the probe reads the value as the event comes.
heard() { [ "$(grep -vc '^listening$' "$work/told")" -ge "$1" ]; }
xdotool key Right
wait_for "the first move told" heard 1
xdotool key shift+Down
wait_for "the second move told" heard 2
xdotool key 1
wait "$listener" || fail "not every change was told: $(tr '\n' '|' <"$work/told")"
told=$(grep -v '^listening$' "$work/told" | paste -sd '|')
[ "$told" = "value 185,184|value 185,194|description Вершина 1: 185,194" ] || fail "told: $told"
# The surface's MSAA object, its name and value on one line. On a loaded machine a read
# across processes can time out and say nothing: it is read until it answers.
surface_reads() { reading=$(probe accessible | head -n 2 | paste -sd '|'); [ -n "${reading#*|}" ]; }
wait_for "the surface's accessible object to answer" surface_reads
[ "$reading" = "Поле рисования|185,194" ] || fail "the surface reads: $reading"
menu 2
changed() { ! box_is 102 "805${point}893762558247"; }
wait_for "the perimeter with the new vertex 1" changed
# The menu closing over the resting pointer moved nothing: the cursor is where the keys
# put it.
wait_for "the surface's accessible object to answer" surface_reads
[ "${reading#*|}" = "185,194" ] || fail "after the menu the cursor is at ${reading#*|}"

# A menu opened and chosen with the mouse leaves the pointer resting on the surface at
# a place new to it; the message that Windows sends there as the keyboard's next menu
# closes is no move either. A key after the menu shows where the cursor went.
cursor_is() { surface_reads && [ "${reading#*|}" = "$1" ]; }
# The probe says "none" while no menu is open; a failed read says nothing and counts
# as no answer.
menu_closed() { [ "$(probe menu)" = none ]; }
# The menu bar's one item starts at the client's left, just above it; the open menu's
# four items share its height.
xdotool mousemove $((cx + $(scaled 30))) $((cy - $(scaled 9))) click 1
read_place "the menu opened by the mouse" menu
read -r ix iy _ ih <<<"$place"
xdotool mousemove $((ix + $(scaled 30))) $((iy + ih * 3 / 8)) click 1
wait_for "the menu closed by the mouse" menu_closed
xdotool key Right
wait_for "the cursor one pixel right" cursor_is 186,194
menu 0
wait_for "the menu closed by the keyboard" menu_closed
xdotool key Right
moved_on() { surface_reads && [ "${reading#*|}" != "186,194" ]; }
wait_for "the cursor to move on" moved_on
[ "${reading#*|}" = "187,194" ] || fail "after a menu chosen by the mouse and one by the keyboard the cursor is at ${reading#*|}"

# A press on the surface while the menu is open closes the menu and sets nothing: the
# perimeter, computed again, is what it was.
wait_for "the perimeter box to answer" box_reads
perimeter=$seen
xdotool key alt
xdotool key Down
read_place "the menu opened by the keyboard" menu
# shellcheck disable=SC2046
xdotool mousemove $(at 300 200) click 1
wait_for "the menu closed by the press" menu_closed
perimeter_again
[ "$seen" = "$perimeter" ] || fail "a press while the menu was open set a vertex: the perimeter is $seen, not $perimeter"
echo "end-to-end under wine ($manager, $language, $dpi dpi): passed"

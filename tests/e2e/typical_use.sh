#!/bin/bash
# SPDX-License-Identifier: MIT
# The program as a person uses it, on a real X server: press the three buttons on the
# surface, choose the four commands from the menu by clicking, read the boxes through
# the clipboard and look at the screen, in the user's locale, whose decimal separator
# the results carry: a comma under ru_RU, a point under de_CH and C. Starts its own
# Xvfb; every wait polls with a generous bound.
#
# usage: typical_use.sh PROGRAM DESKTOP_ENTRY LOCALE [SCREENSHOT_DIR]
set -euo pipefail
# shellcheck source=tests/e2e/common.sh
source "$(dirname "$0")/common.sh"

program=$1
entry=$2
locale=$3
shots=${4:-}
case $locale in
ru_RU.*) point="," ;;
de_CH.* | C.*) point="." ;;
*) echo "FAIL: no decimal separator known for $locale" >&2; exit 1 ;;
esac
if ! locale -a | grep -qix "${locale%.UTF-8}.utf8"; then
    echo "FAIL: the locale $locale is not installed here; ./tools/setup-deps test makes it" >&2
    exit 1
fi

fail() {
    echo "FAIL: $*" >&2
    [ -n "$shots" ] && import -window root "$shots/failure.png" 2>/dev/null
    echo "--- the program said:" >&2
    cat "$work/program.log" >&2 2>/dev/null
    exit 1
}


start_display 800x700

# Only the program runs in the locale: the tools that read the window stay in C.UTF-8.
LANG=$locale LC_ALL=$locale "$program" 2>"$work/program.log" &
app=$!
pids+=("$app")

wait_for_window '^Треугольник$'
eval "$(xdotool getwindowgeometry --shell "$wid")"
menu=$((HEIGHT - 470))
[ "$WIDTH" -eq 386 ] || fail "window width $WIDTH, want 386"
[ "$menu" -gt 0 ] || fail "no menu bar above the 470-pixel client area (height $HEIGHT)"
# Fixed size: the window manager is told the minimum and the maximum are the size itself.
hints=$(xprop -id "$wid" WM_NORMAL_HINTS)
echo "$hints" | grep -q "minimum size: $WIDTH by $HEIGHT" || fail "no fixed minimum size: $hints"
echo "$hints" | grep -q "maximum size: $WIDTH by $HEIGHT" || fail "no fixed maximum size: $hints"
# A dock ties the window to its menu entry by the window's class.
wm_class=$(xprop -id "$wid" WM_CLASS | sed -n 's/.*= "\(.*\)", "\(.*\)"$/\2/p')
startup_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
if [ -z "$wm_class" ] || [ "$wm_class" != "$startup_class" ]; then
    fail "WM_CLASS class '$wm_class' is not the entry's StartupWMClass '$startup_class'"
fi
# The program's own icon: the red vertex dots of the SVG, at every size from 32 up
# (smaller ones blend them into the frame).
icon_sizes() {  # "WxH:reds" for each image in _NET_WM_ICON
    xprop -id "$wid" -notype 32c _NET_WM_ICON | sed 's/^[^=]*= *//' | tr -d ' ' | tr ',' '\n' | awk '
        BEGIN { state = "w" }
        state == "w" { w = $1; state = "h"; next }
        state == "h" { h = $1; n = w * h; reds = 0; state = "p"; next }
        state == "p" { r = int($1 / 65536) % 256; g = int($1 / 256) % 256; b = $1 % 256
                       if (r > 180 && g < 60 && b < 60) reds++
                       if (--n == 0) { printf "%dx%d:%d\n", w, h, reds; state = "w" } }'
}
has_icon() { [ -n "$(icon_sizes)" ]; }
wait_for "the window icon" has_icon
icons=$(icon_sizes)
echo "$icons" | grep -q '^32x32:' || fail "no 32 x 32 window icon: $icons"
echo "$icons" | awk -F'[x:]' '$1 >= 32 && $3 == 0 { exit 1 }' || fail "a window icon is not the program's: $icons"

client_x=$X
client_y=$((Y + menu))
surface_x=$((client_x + 8))
surface_y=$((client_y + 8))

surface_pixel() { screen_pixel $((surface_x + $1)) $((surface_y + $2)); }
surface_is() { prints "$3" surface_pixel "$1" "$2"; }

wait_for "the white surface" surface_is 184 184 "#FFFFFF"
surface_is 1 1 "#FFFFFF" || fail "surface corner not white"

press() {  # button x y on the surface
    xdotool mousemove $((surface_x + $2)) $((surface_y + $3)) click "$1"
}
press 1 40 300
press 3 300 300
press 2 170 60
# Hold the left button on the surface, drag off the window and press the right button
# there: the press is grabbed by the surface but lies outside it, so vertex 2 stays.
xdotool mousemove $((surface_x + 40)) $((surface_y + 300)) mousedown 1
xdotool mousemove 790 690 mousedown 3
xdotool mouseup 3 mouseup 1

popup_geometry() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$app" 2>/dev/null); do
        [ "$id" = "$wid" ] && continue
        eval "$(xdotool getwindowgeometry --shell "$id" | sed 's/^/P/')"
        if [ "$PWIDTH" -gt 20 ] && [ "$PHEIGHT" -gt 40 ]; then
            echo "$PX $PY $PWIDTH $PHEIGHT"
            return 0
        fi
    done
    return 1
}

menu_closed() { ! popup_geometry; }

choose() {  # item index 0..3 of the menu "Треугольник"
    xdotool mousemove $((client_x + 20)) $((Y + menu / 2)) click 1
    wait_for "the menu to open" popup_geometry
    read -r px py pw ph < <(popup_geometry)
    xdotool mousemove $((px + pw / 2)) $((py + ph * (2 * $1 + 1) / 8)) click 1
    wait_for "the menu to close" menu_closed
}

box_text() {  # the text of the box whose left edge is at client y offset
    xdotool mousemove $((client_x + 250)) $((client_y + $1 + 10)) click 1
    xdotool key --clearmodifiers ctrl+a ctrl+c
    xclip -o -selection clipboard 2>/dev/null
}
box_is() { prints "$2" box_text "$1"; }

choose 0   # Нарисовать
wait_for "the outline" surface_is 170 300 "#000000"
for x in 100 250; do
    [ "$(surface_pixel $x 299)$(surface_pixel $x 300)$(surface_pixel $x 301)" = "#000000#000000#000000" ] || fail "base at x=$x not 3 pixels black"
    { surface_is $x 297 "#FFFFFF" && surface_is $x 303 "#FFFFFF"; } || fail "base at x=$x thicker than 3 pixels"
done
surface_is 105 180 "#000000" || fail "left side missing"
surface_is 235 180 "#000000" || fail "right side missing"
surface_is 170 200 "#FFFFFF" || fail "inside not white"
[ -n "$shots" ] && import -window root "$shots/typical_use.png"

choose 2   # Периметр
wait_for "the perimeter" box_is 408 "805${point}893762558247"
choose 1   # Площадь
wait_for "the area" box_is 440 "31200"
# The window alone, as the README and the metainfo show it (tools/screenshot).
[ -n "$shots" ] && import -window "$wid" "$shots/results.png"

choose 3   # Очистить
wait_for "the cleared surface" surface_is 170 300 "#FFFFFF"
surface_is 105 180 "#FFFFFF" || fail "clear left a side"
box_is 408 "805${point}893762558247" || fail "clear changed the perimeter box"

kill -0 "$app" || fail "the program exited"

# At a scale of 1.5 the surface's last device pixel, 553, still belongs to it: the press
# there is vertex 368,368. The other two vertices stay at 0,0.
kill "$app"; wait "$app" 2>/dev/null || true
LANG=$locale LC_ALL=$locale QT_SCALE_FACTOR=1.5 "$program" 2>>"$work/program.log" &
app=$!
pids+=("$app")
wait_for_window '^Треугольник$'
eval "$(xdotool getwindowgeometry --shell "$wid")"
menu=$((HEIGHT - 705))  # the client area is 470 x 1.5 device pixels high
client_x=$X
client_y=$((Y + menu))
surface_x=$((client_x + 12))
surface_y=$((client_y + 12))
wait_for "the white surface at scale 1.5" surface_is 276 276 "#FFFFFF"
xdotool mousemove $((surface_x + 553)) $((surface_y + 553)) click 1
choose 2   # Периметр
wait_for "the perimeter of the far corner" box_is 612 "1040${point}8611819066"

echo "end-to-end: typical use under $locale passed"

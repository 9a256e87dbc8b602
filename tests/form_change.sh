#!/bin/bash
# SPDX-License-Identifier: MIT
# The form is described once: a caption and a control's place changed in a copy of
# ui/unit1.ui reach all three editions built from that copy. Label1's caption gets a
# new text and the instruction line moves 10 pixels right; then each edition is read
# as its users' tools read it: the desktop window over AT-SPI, the Windows form under
# wine by WM_GETTEXT and its controls' places, the page's DOM in Chromium.
#
# usage: dbus-run-session -- form_change.sh SOURCE_DIR
set -euo pipefail
# shellcheck source=tests/e2e/common.sh
source "$(dirname "$0")/e2e/common.sh"
# shellcheck source=tests/win32/wine.sh
source "$(dirname "$0")/win32/wine.sh"
source_dir=$(cd "$1" && pwd)
tests=$source_dir/tests
fail() { echo "FAIL: $*" >&2; exit 1; }
caption="Периметр, изменённый"

copy=$work/tree
mkdir -p "$copy"
(cd "$source_dir" && git ls-files -co --exclude-standard -z | xargs -0 cp --parents -t "$copy")
# The instruction line is the one label with a colour of its own.
python3 - "$copy/ui/unit1.ui" "$caption" <<'EOF'
import sys
import xml.etree.ElementTree as ET
path, caption = sys.argv[1:]
tree = ET.parse(path)
for widget in tree.iter('widget'):
    if widget.get('name') == 'Label1':
        widget.find("property[@name='text']/string").text = caption
    if widget.get('name') == 'Label3':
        x = widget.find("property[@name='geometry']/rect/x")
        x.text = str(int(x.text) + 10)
tree.write(path, encoding='UTF-8', xml_declaration=True)
EOF
grep -q "$caption" "$copy/ui/unit1.ui" || fail "the copy's form was not changed"

# Each edition from its own preset, only what is read here. Captions and places are
# all that is read: the native editions are built unoptimised, without debug
# information, which takes a sixth less of the processor.
unoptimised=(-DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O0)
build() {  # what preset [configure-option...] -- target...
    local what=$1 preset=$2 options=()
    shift 2
    while [ "$1" != -- ]; do options+=("$1"); shift; done
    shift
    { cmake --preset "$preset" -B "$work/$preset" "${options[@]}" && cmake --build "$work/$preset" --target "$@"; } >"$work/$preset.log" 2>&1 ||
        fail "$what did not build: $(tail -c 600 "$work/$preset.log")"
}
cd "$copy"
build "the desktop edition" program "${unoptimised[@]}" -- triangletool
build "the Windows edition" windows "${unoptimised[@]}" -- Triangletool probe
build "the page" web -- page_form service_worker
cd "$work"

# The page: its DOM in Chromium.
node "$tests/web/form_change.mjs" "$work/web/web" "$caption" ||
    fail "the page does not show the change"
echo "page: the new caption, and the instruction line 10 pixels right"

# The desktop edition, over AT-SPI, as a screen reader reads it.
start_display 800x700
start_openbox
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$work/program/triangletool" 2>"$work/program.log" &
pids+=($!)
atspi() { /usr/bin/python3 "$tests/e2e/atspi_probe.py" "$@"; }
wait_for "the desktop edition's label '$caption' over AT-SPI" atspi label "$caption"
instruction=$(python3 - "$copy/ui/unit1.ui" <<'EOF'
import sys
import xml.etree.ElementTree as ET
label = [w for w in ET.parse(sys.argv[1]).iter('widget') if w.get('name') == 'Label3'][0]
print(label.find("property[@name='text']/string").text)
EOF
)
read -r x _ <<<"$(atspi label "$instruction")"
[ "$x" -eq 50 ] || fail "the desktop edition's instruction line is at x $x, not 50"
echo "desktop: the new caption over AT-SPI, and the instruction line at x 50"
stop_processes

# The Windows edition, under wine: the caption by WM_GETTEXT, the line's place beside
# the client area's.
start_wine 1024x768
probe() { wine "$work/windows/tests/probe.exe" "$@" 2>/dev/null; }
wine "$work/windows/Triangletool.exe" >"$work/wine-program.log" 2>&1 &
pids+=($!)
read_place "the Windows form" client
read -r cx _ <<<"$place"
wait_for "the Windows edition's caption '$caption'" prints "$caption" probe text 104
read_place "the Windows edition's instruction line" rect 106
read -r lx _ <<<"$place"
[ $((lx - cx)) -eq 50 ] || fail "the Windows edition's instruction line is at x $((lx - cx)), not 50"
echo "Windows: the new caption by WM_GETTEXT, and the instruction line at x 50"

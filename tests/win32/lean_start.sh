#!/bin/bash
# SPDX-License-Identifier: MIT
# The Windows program starts without the C++ library's streams: no object of it may
# bring in their start-up (ios_init.o, which also starts the locales), as any file that
# includes <iostream> does, Boost.Multiprecision's headers among them. That start-up
# alone made the program 745,472 bytes larger (1,077,248 against 331,776), nearly all
# of which wine keeps in memory. Read from the map the linker wrote for the program.
#
# usage: lean_start.sh PROGRAM.map
set -euo pipefail
map=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
[ -s "$map" ] || fail "no linker map at $map"
grep -q '^Archive member included' "$map" || fail "$map is not a linker map"
# A member the link took: its line, then the object and symbol that asked for it, on
# the same line or the next.
for member in ios_init.o locale_init.o; do
    taken=$(grep -A1 -F "libstdc++.a($member)" "$map" | head -n 2 | tr -s ' \n' ' ') || true
    [ -z "$taken" ] || fail "the program links the C++ streams' start-up: $taken"
done
echo "lean start: $(basename "$map" .map) links neither the C++ streams nor their locales"

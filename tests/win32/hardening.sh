#!/bin/bash
# SPDX-License-Identifier: MIT
# The Windows program is built hardened, as read from its own PE header and strings:
# ASLR with high-entropy addresses (DYNAMIC_BASE, HIGH_ENTROPY_VA), DEP (NX_COMPAT),
# sections aligned to pages in the file, and the stack protector's and the fortified
# calls' handlers linked in. (GCC has no Control Flow Guard.)
#
# usage: hardening.sh PROGRAM.exe
set -euo pipefail
program=$1
fail() { echo "FAIL: $program: $*" >&2; exit 1; }
header=$(x86_64-w64-mingw32-objdump -p "$program")
for flag in DYNAMIC_BASE HIGH_ENTROPY_VA NX_COMPAT; do
    grep -qw "$flag" <<<"$header" || fail "no $flag in its DllCharacteristics"
done
grep -Eq '^FileAlignment[[:space:]]+0*1000$' <<<"$header" || fail "sections are not page-aligned in the file: $(grep FileAlignment <<<"$header")"
text=$(strings -a "$program")
grep -qF '*** stack smashing detected ***' <<<"$text" || fail "no stack protector"
grep -qF '*** buffer overflow detected ***' <<<"$text" || fail "no fortified calls"
echo "hardening: $(basename "$program"): ASLR (high entropy), DEP, page-aligned sections, stack protector, fortified calls"

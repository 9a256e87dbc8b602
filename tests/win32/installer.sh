#!/bin/bash
# SPDX-License-Identifier: MIT
# The installer under wine, as a Windows user meets it: installed silently, its files,
# its Start-menu shortcut and its uninstall entry in place, the program hardened; the
# installed program started and its window seen by the probe; uninstalled silently,
# leaving nothing.
#
# usage: installer.sh SETUP PROBE
set -euo pipefail
# shellcheck source=tests/e2e/common.sh
source "$(dirname "$0")/../e2e/common.sh"
# shellcheck source=tests/win32/wine.sh
source "$(dirname "$0")/wine.sh"
setup=$1 probe_exe=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
start_wine 1024x768
folder="$WINEPREFIX/drive_c/Program Files/Triangletool"
shortcut="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Треугольник.lnk"
entry() { wine "$probe_exe" uninstall "$1" 2>/dev/null; }

wine "$setup" /S
wineserver -w
[ -f "$folder/Triangletool.exe" ] || fail "no Triangletool.exe in Program Files"
[ -f "$folder/uninstall.exe" ] || fail "no uninstaller"
[ -f "$shortcut" ] || fail "no Start-menu shortcut: $(ls "$(dirname "$shortcut")" 2>&1)"
[ "$(entry DisplayName)" = "Треугольник" ] || fail "the uninstall entry's name is '$(entry DisplayName)'"
[ "$(entry DisplayVersion)" = "$(dpkg-parsechangelog -l "$(dirname "$0")/../../debian/changelog" -S Version)" ] ||
    fail "the uninstall entry's version is '$(entry DisplayVersion)'"
[ "$(entry Publisher)" = "The Triangle developers" ] || fail "no publisher"
case $(entry DisplayIcon) in *Triangletool.exe,0) ;; *) fail "the entry's icon is '$(entry DisplayIcon)'" ;; esac
[ "$(entry EstimatedSize)" != "" ] || fail "no size in the uninstall entry"
# The program installed is the hardened one.
bash "$(dirname "$0")/hardening.sh" "$folder/Triangletool.exe"

# The installed program starts and shows its form.
wine "C:\\Program Files\\Triangletool\\Triangletool.exe" >/dev/null 2>&1 &
pids+=($!)
wait_for "the installed program's window" wine "$probe_exe" client
wineserver -k
wineserver -w

wine "C:\\Program Files\\Triangletool\\uninstall.exe" /S
wineserver -w
# The uninstaller runs from a copy of itself, which removes the folder once done.
gone() { [ ! -e "$folder" ] && [ ! -e "$shortcut" ] && ! entry DisplayName >/dev/null; }
wait_for "nothing left" gone
echo "installer: installed, started and uninstalled, leaving nothing"

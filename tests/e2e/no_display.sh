#!/bin/bash
# SPDX-License-Identifier: MIT
# Started where no display can be reached, the program says so in one line and exits
# with status 1: no advice to reinstall it, no abort, no core dump.
#
# usage: no_display.sh PROGRAM
set -euo pipefail
program=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# A display number no X server here listens on.
free=987
while [ -e "/tmp/.X11-unix/X$free" ] || [ -e "/tmp/.X$free-lock" ]; do free=$((free + 1)); done

check() {  # what expected-line env-arguments...
    local what=$1 expected=$2
    shift 2
    local status=0
    (cd "$work" && env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY "$@" "$program" >"$work/out" 2>"$work/err") || status=$?
    [ "$status" -eq 1 ] || fail "$what: exit status $status, not 1"
    [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$what: not one line: $(cat "$work/err")"
    [ "$(cat "$work/err")" = "$expected" ] || fail "$what: '$(cat "$work/err")'"
    [ ! -s "$work/out" ] || fail "$what: wrote to standard output"
    compgen -G "$work/core*" >/dev/null && fail "$what: dumped core"
    echo "ok: $what"
}
check "no DISPLAY" "triangletool: no display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY is set" -u DISPLAY
check "DISPLAY :$free, where no server is" "triangletool: cannot open the window on the display \":$free\"" DISPLAY=":$free"

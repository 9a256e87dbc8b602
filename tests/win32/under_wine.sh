#!/bin/bash
# SPDX-License-Identifier: MIT
# Runs a Windows program under wine on a private Xvfb, with a wine prefix of the test's
# own (made here, then removed), quiet, without the offers to install Mono and Gecko.
# LOGPIXELS, where set, is the screen's density the prefix reports (96 by default).
#
# usage: under_wine.sh PROGRAM [ARGUMENT...]
set -euo pipefail
# shellcheck source=tests/e2e/common.sh
source "$(dirname "$0")/../e2e/common.sh"
fail() { echo "FAIL: $*" >&2; exit 1; }
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
start_xvfb 1280x1024
DISPLAY=$(xvfb_display)
export DISPLAY
trap 'wineserver -k 2>/dev/null || true; stop_processes; rm -rf "$work"' EXIT
wineboot -i >/dev/null 2>&1 || fail "wineboot could not make the prefix"
if [ -n "${LOGPIXELS:-}" ]; then
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$LOGPIXELS" /f >/dev/null 2>&1
    wineserver -w
fi
wine "$@"

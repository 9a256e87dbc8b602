# shellcheck shell=bash
# SPDX-License-Identifier: MIT
# Sourced by the Windows edition's scripts after tests/e2e/common.sh: a wine prefix of
# the script's own on a private Xvfb, quiet, without the offers to install Mono and
# Gecko, its server ended and the prefix removed on exit; LOGPIXELS, where given, the
# density the prefix reports (96 dots per inch by default).
# shellcheck source=tests/e2e/common.sh
[ -n "${work:-}" ] || source "$(dirname "${BASH_SOURCE[0]}")/../e2e/common.sh"

start_wine() {  # WIDTHxHEIGHT [LOGPIXELS]
    export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    start_display "$1"
    trap 'wineserver -k 2>/dev/null || true; stop_processes; rm -rf "$work"' EXIT
    wineboot -i >"$work/wineboot.log" 2>&1 || fail "wineboot could not make the prefix: $(tail -c 400 "$work/wineboot.log")"
    # wineboot returns before the server has written the whole prefix.
    wineserver -w
    if [ -n "${2:-}" ]; then
        wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$2" /f >/dev/null 2>&1
        wineserver -w
    fi
}

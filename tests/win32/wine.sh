# shellcheck shell=bash
# SPDX-License-Identifier: MIT
# Sourced by the Windows edition's scripts after tests/e2e/common.sh: a wine prefix of
# the script's own (a copy of TRIANGLE_WINE_TEMPLATE where that is set) on a private
# Xvfb, quiet, without the offers to install Mono and Gecko, its server ended and the
# prefix removed on exit; LOGPIXELS, where given, the density the prefix reports (96
# dots per inch by default).
# shellcheck source=tests/e2e/common.sh
[ -n "${work:-}" ] || source "$(dirname "${BASH_SOURCE[0]}")/../e2e/common.sh"

# The opening of each script that tests under wine: fail() that says why, a command that
# fails on its own naming itself, and the script's prefix on a display of the size given.
wine_script() {  # WIDTHxHEIGHT [LOGPIXELS]
    fail() { echo "FAIL: $*" >&2; exit 1; }
    trap 'echo "FAIL: line $LINENO: \"$BASH_COMMAND\" ended with status $?" >&2' ERR
    start_wine "$@"
}

start_wine() {  # WIDTHxHEIGHT [LOGPIXELS]
    export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    start_display "$1"
    trap 'wineserver -k 2>/dev/null || true; stop_processes; rm -rf "$work"' EXIT
    if [ -n "${TRIANGLE_WINE_TEMPLATE:-}" ]; then
        # The build's own prefix, made once (tests/CMakeLists.txt).
        cp -a "$TRIANGLE_WINE_TEMPLATE" "$WINEPREFIX" || fail "could not copy the wine prefix $TRIANGLE_WINE_TEMPLATE"
    else
        timeout 120 wineboot -i >"$work/wineboot.log" 2>&1 ||
            fail "wineboot could not make the prefix in 2 minutes: $(tail -c 400 "$work/wineboot.log")"
        # wineboot returns before the server has written the whole prefix.
        wait_for_wine_programs "wineboot to write the prefix"
    fi
    if [ -n "${2:-}" ]; then
        wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$2" /f >/dev/null 2>&1
        wait_for_wine_programs "the density written"
    fi
}

# The programs running in this prefix, one a line: wine's processes whose WINEPREFIX it
# is.
wine_programs() {
    local environ pid command
    for environ in /proc/[0-9]*/environ; do
        pid=${environ#/proc/}
        pid=${pid%/environ}
        tr '\0' '\n' 2>/dev/null <"$environ" | grep -qxF "WINEPREFIX=$WINEPREFIX" || continue
        command=$(tr '\0' ' ' 2>/dev/null <"/proc/$pid/cmdline") || continue
        case $command in *wine* | *.exe* | *.EXE*) echo "$command" ;; esac
    done
}

# Waits, for up to two minutes, until every program of the prefix has ended and its
# server with them (wineserver -w): an uninstaller, say, hands over to a copy of itself
# and ends, and its work is done only when the copy has ended too. A timeout names the
# programs still running.
wait_for_wine_programs() {  # what
    timeout 120 wineserver -w && return 0
    fail "timed out after 2 minutes waiting for $1; still running: $(wine_programs | paste -sd '|')"
}

# Runs a Windows program, waits for it and every program it started to end, and says
# how long that took.
wine_to_the_end() {  # what program [argument...]
    local what=$1 started=$SECONDS
    shift
    wine "$@"
    wait_for_wine_programs "$what"
    echo "$what: ended after $((SECONDS - started)) s"
}

# A path of the prefix as this machine's path, and the folder that one of wine's
# variables names (LocalAppData, AppData, ProgramData) as a Windows path.
unix_path() { winepath -u "$1" 2>/dev/null; }
windows_folder() { wine cmd /c echo "%$1%" 2>/dev/null | tr -d '\r'; }

# Runs an uninstall entry's string as the system's settings run it, "PROGRAM" and its
# arguments, to the end of the copy of itself that an uninstaller hands over to.
run_uninstall_string() {  # what STRING
    local program arguments
    program=$(sed -n 's/^"\([^"]*\)".*/\1/p' <<<"$2")
    [ -n "$program" ] || fail "$1: the uninstall string is '$2'"
    read -r -a arguments <<<"${2#\""$program"\"}"
    wine_to_the_end "$1" "$program" "${arguments[@]}"
}

# Asks the script's probe() for a place, "x y width height", until it answers with one,
# and sets place to it: on a loaded machine a read across processes can fail and print
# nothing, though the window was there a moment before. wait_for runs it in this shell.
place_reads() {  # probe arguments...
    place=$(probe "$@") && [[ $place =~ ^-?[0-9]+\ -?[0-9]+\ [0-9]+\ [0-9]+$ ]]
}
read_place() {  # what probe-arguments...
    local what=$1; shift
    wait_for "$what to answer with its place" place_reads "$@"
}

#!/bin/bash
# SPDX-License-Identifier: MIT
# What each Windows program keeps in memory under wine once its window is up: the
# process's peak (VmHWM) and how much of its own .exe file is resident, from the
# kernel's /proc/PID/status and smaps. Wine keeps nearly all of a program's file in
# memory, so its size counts; bench/windows_startup.sh gives the medians.
#
# usage: bench/windows_resident.sh PROGRAM.exe...
set -euo pipefail
[ $# -gt 0 ] || { sed -n 3,8p "$0"; exit 2; }
fail() { echo "windows_resident: $*" >&2; exit 1; }
# shellcheck source=tests/win32/wine.sh
. "$(dirname "$0")/../tests/win32/wine.sh"
start_wine 1024x768
printf '%-30s %10s %14s %12s\n' program bytes 'peak RSS KiB' 'file KiB'
for exe in "$@"; do
    exe=$(realpath "$exe")
    wine "$exe" >>"$work/wine.log" 2>&1 &
    # Its window is the only one on this display.
    window_up() { wid=$(xdotool search --onlyvisible --name . 2>/dev/null | head -n 1); [ -n "$wid" ]; }
    wait_for "a window of $(basename "$exe")" window_up
    pid=$(xdotool getwindowpid "$wid")
    # Read once the start-up has done all it does after mapping the window: the peak
    # unchanged for ten tries in a row, a second.
    previous='' same=0
    settled() {
        peak=$(awk '/^VmHWM:/ {print $2}' "/proc/$pid/status")
        if [ "$peak" = "$previous" ]; then same=$((same + 1)); else same=0 previous=$peak; fi
        [ "$same" -ge 10 ] || { echo "the peak is $peak KiB"; return 1; }
    }
    wait_for "the peak memory of $(basename "$exe") to settle" settled
    file=$(awk -v exe="$exe" '/^[0-9a-f]+-[0-9a-f]+ / {mine = ($NF == exe)} mine && /^Rss:/ {sum += $2} END {print sum + 0}' "/proc/$pid/smaps")
    printf '%-30s %10d %14d %12d\n' "$(basename "$exe")" "$(stat -c %s "$exe")" "$peak" "$file"
    kill "$pid"
    wait_for_wine_programs "$(basename "$exe") to end"
done

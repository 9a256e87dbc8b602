#!/bin/bash
# SPDX-License-Identifier: MIT
# The Windows edition's start-up under wine, against a bare Win32 window of the same
# layout built the same way: from process start until the surface shows white, with
# the peak memory and idle wake-ups of the program's process, by the X-side probe
# (bench/startup_probe, built by the default preset); then the program's, the zip's
# and the installer's sizes. Wine's server is kept running between the runs, so that
# each measures the program, not wine's own start.
#
# usage: bench/windows_startup.sh [WINDOWS_BUILD_DIR] [LINUX_BUILD_DIR] [RUNS]
set -euo pipefail
windows=$(cd "${1:-build-windows}" && pwd)
linux=$(cd "${2:-build}" && pwd)
runs=${3:-20}
fail() { echo "windows_startup: $*" >&2; exit 1; }
# shellcheck source=tests/win32/wine.sh
. "$(dirname "$0")/../tests/win32/wine.sh"
start_wine 1024x768
# Kept running between the runs.
wineserver -p 2>/dev/null || true
for program in Triangletool bare_window_win32; do
    exe=$(find "$windows" -name "$program.exe" -print -quit)
    printf '#!/bin/sh\nexec wine "%s"\n' "$exe" >"$work/$program"
    chmod +x "$work/$program"
done
"$linux/bench/startup_probe" "$runs" "$work/Triangletool" "$work/bare_window_win32"
echo
for file in "$windows/Triangletool.exe" "$windows"/triangletool-*-windows-x64.zip "$windows"/triangletool-*-windows-x64-setup.exe; do
    printf '%-45s %8d bytes\n' "$(basename "$file")" "$(stat -c %s "$file")"
done

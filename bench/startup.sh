#!/bin/bash
# SPDX-License-Identifier: MIT
# Start-up time, peak memory and idle wake-ups of the program against a bare Qt window
# of the same layout, side by side on a private Xvfb.
#
# usage: bench/startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
runs=${2:-20}
work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 800x700x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
DISPLAY=":$(cat "$work/display")" "$build/bench/startup_probe" "$runs" "$build/triangletool" "$build/bench/bare_window" 2>/dev/null

#!/bin/bash
# SPDX-License-Identifier: MIT
# Start-up time, peak memory and idle wake-ups of the program against a bare Qt window
# of the same layout, side by side on a private Xvfb.
#
# usage: bench/startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
runs=${2:-20}
fail() { echo "startup: $*" >&2; exit 1; }
# shellcheck source=tests/e2e/common.sh
. "$(dirname "$0")/../tests/e2e/common.sh"
start_display 800x700
"$build/bench/startup_probe" "$runs" "$build/triangletool" "$build/bench/bare_window"

#!/bin/bash
# SPDX-License-Identifier: MIT
# Runs a Windows program under wine on a private Xvfb managed by openbox, with a wine
# prefix of the test's own (made here, then removed). Without a window manager wine
# waits up to two seconds, each time a window is hidden, for a WM_STATE that never
# comes.
#
# usage: under_wine.sh PROGRAM [ARGUMENT...]
set -euo pipefail
# shellcheck source=tests/e2e/common.sh
source "$(dirname "$0")/../e2e/common.sh"
# shellcheck source=tests/win32/wine.sh
source "$(dirname "$0")/wine.sh"
wine_script 1280x1024
start_openbox
wine "$@"

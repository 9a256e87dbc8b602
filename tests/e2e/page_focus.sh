#!/bin/bash
# SPDX-License-Identifier: MIT
# The page's focus survives leaving its window and coming back, in Chromium and in
# Firefox ESR, each headful on a private Xvfb under openbox, beside another program's
# window: xdotool types and switches windows as a user does, and
# tests/web/window_focus.mjs reads the page through each browser's own protocol, with
# no focus emulated.
#
# usage: page_focus.sh SOURCE_DIR WEB_FOLDER
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }
# shellcheck source=tests/e2e/common.sh
source "$(dirname "$0")/common.sh"
source_dir=$1 folder=$2
start_display 1024x768
start_openbox
start_other_window 320x120+650+600
other=$wid
start_page_server "$folder"
# Chromium as a user starts it, its protocol open to the test alone on a free port.
port=$(free_port)
start_chromium "$page_url" --remote-debugging-port="$port" --window-position=0,0 --window-size=600,700
OTHER_WINDOW=$other CHROMIUM_CDP=http://127.0.0.1:$port PAGE_URL=$page_url TRIANGLE_WEB_DIR=$folder \
    node "$source_dir/tests/web/window_focus.mjs"

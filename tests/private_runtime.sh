#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs a test with a runtime folder of its own, made for it and removed after it: a
# D-Bus session, the accessibility bus or a compositor it starts puts its sockets
# there, never beside those of the user's desktop or of another test. (Without
# XDG_RUNTIME_DIR every session of a user shares one accessibility bus socket, and a
# test that ends takes that bus away from a session running beside it.)
#
# usage: private_runtime.sh COMMAND [ARGUMENT...]
set -eu
dir=$(mktemp -d "${TMPDIR:-/tmp}/triangle-runtime.XXXXXX")
chmod 700 "$dir"
status=0
XDG_RUNTIME_DIR=$dir "$@" || status=$?
# What the test started and did not end, which also holds its output open so that ctest
# waits on until its timeout: a screen reader's speech server, the accessibility bus that
# D-Bus started. Each has the runtime folder in its environment.
leftovers() {
    for environ in /proc/[0-9]*/environ; do
        tr '\0' '\n' 2>/dev/null <"$environ" | grep -qxF "XDG_RUNTIME_DIR=$dir" || continue
        pid=${environ#/proc/}
        echo "${pid%/environ}"
    done
}
left=$(leftovers)
if [ -n "$left" ]; then
    # shellcheck disable=SC2086
    kill $left 2>/dev/null || true
    tries=0
    while [ -n "$(leftovers)" ] && [ "$tries" -lt 50 ]; do sleep 0.1; tries=$((tries + 1)); done
    left=$(leftovers)
    # shellcheck disable=SC2086
    [ -z "$left" ] || kill -9 $left 2>/dev/null || true
fi
# A document portal a browser started may still have its file system mounted there.
if mountpoint -q "$dir/doc" 2>/dev/null; then
    fusermount3 -u -z "$dir/doc" 2>/dev/null || fusermount -u -z "$dir/doc" 2>/dev/null || true
fi
rm -rf "$dir" 2>/dev/null || true
exit "$status"

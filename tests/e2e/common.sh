# SPDX-License-Identifier: MIT
# Sourced by the end-to-end scripts, which define fail() and keep $work and pids.

# Polls a command until it succeeds, for up to 30 seconds.
wait_for() {  # what command...
    local what=$1; shift
    for _ in $(seq 300); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    fail "timed out waiting for $what"
}

# Starts a private Xvfb of the given size and prints its display name.
start_xvfb() {  # WIDTHxHEIGHT
    rm -f "$work/display"
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    pids+=($!)
    wait_for "the X server" test -s "$work/display"
}
xvfb_display() { echo ":$(cat "$work/display")"; }

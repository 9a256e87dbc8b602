#!/bin/bash
# SPDX-License-Identifier: MIT
# How long the README's test command takes from a fresh clone of a commit, on the given
# cores (pinned with taskset), the packages it installs already in place: the clone's
# own README names the command, so an older commit is timed as it was then.
#
# usage: bench/suite_time.sh [CPU_LIST [COMMIT]]     (defaults: 0,1 and HEAD)
set -euo pipefail
cores=${1:-0,1}
commit=${2:-HEAD}
top=$(git -C "$(dirname "$0")/.." rev-parse --show-toplevel)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
git clone -q "$top" "$work/clone"
git -C "$work/clone" checkout -q "$commit"
cd "$work/clone"
command=$(awk '/^```/{f=!f; if (!f) exit; next} f && NF && $1 !~ /^#/ {if (++i == 2) {print; exit}}' README.md)
start=$(date +%s)
status=0
taskset -c "$cores" bash -c "$command" >"$work/log" 2>&1 || status=$?
seconds=$(($(date +%s) - start))
grep -E 'tests passed|Total Test time' "$work/log" | tail -n 2
echo "suite: $seconds s on cores $cores at $(git rev-parse --short HEAD), status $status: $command"
exit $status

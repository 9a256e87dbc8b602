#!/bin/bash
# SPDX-License-Identifier: MIT
# One edition built by its own presets, but in a folder of the calling build's own tree
# rather than in the source tree's build-* folders, then its own tests run there.
#
# ctest is called on that folder alone: with --preset, CMake 3.25 takes the preset's
# own build-* folder once it exists and ignores --test-dir, and then finds no tests and
# passes. So the run is also held to the folder's own list: every test it lists must
# have run, none may be missing, and a folder that lists none fails.
#
# usage: build_edition.sh PRESET SOURCE_DIR BUILD_DIR [JOBS]
set -euo pipefail
preset=$1
source=$2
build=$3
jobs=${4:-4}
cd "$source"
cmake --preset "$preset" -B "$build"
cmake --build "$build"

listed=$(ctest --test-dir "$build" --show-only=json-v1 |
    python3 -c 'import json, sys; print(len(json.load(sys.stdin)["tests"]))')
[ "$listed" -gt 0 ] || { echo "FAIL: the $preset edition's folder $build lists no tests" >&2; exit 1; }
report=$build/edition-tests.xml
rm -f "$report"
status=0
ctest --test-dir "$build" --no-tests=error --output-on-failure --timeout 600 -j "$jobs" \
    --output-junit "$report" || status=$?
ran=0
[ -f "$report" ] && ran=$(grep -c '<testcase [^>]*status="run"' "$report" || true)
echo "$preset edition: $ran of its $listed tests ran"
[ "$status" -eq 0 ] || exit "$status"
[ "$ran" -eq "$listed" ] || { echo "FAIL: only $ran of the $preset edition's $listed tests ran" >&2; exit 1; }

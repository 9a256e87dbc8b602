#!/bin/bash
# SPDX-License-Identifier: MIT
# One edition built by its own presets, but in a folder of the calling build's own tree
# rather than in the source tree's build-* folders, then its own tests run there.
#
# usage: build_edition.sh PRESET SOURCE_DIR BUILD_DIR
set -euo pipefail
preset=$1
source=$2
build=$3
cd "$source"
cmake --preset "$preset" -B "$build"
cmake --build "$build"
ctest --preset "$preset" --test-dir "$build"

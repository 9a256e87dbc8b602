#!/bin/bash
# SPDX-License-Identifier: MIT
# The zip and the installer are the same bytes from two builds of the same sources:
# made twice from copies of their inputs with other modification times, in other
# folders, and compared.
#
# usage: reproducible.sh BUILD_DIR SOURCE_DIR VERSION EPOCH MAKENSIS ZIP
set -euo pipefail
build=$1 source=$2 version=$3 epoch=$4 makensis=$5 zip=$6
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for run in a b; do
    mkdir -p "$work/$run/in" "$work/$run/out"
    cp "$build/Triangletool.exe" "$build/win32/Triangletool.ico" "$source/LICENSE" "$build/win32/THIRD-PARTY-NOTICES.txt" "$work/$run/in/"
    [ $run = b ] && touch -d '2001-02-03 04:05:06' "$work/$run/in/"*
    (cd "$work/$run" && TZ=$([ $run = a ] && echo UTC || echo Asia/Tokyo) cmake -DEXE=in/Triangletool.exe -DICON=in/Triangletool.ico \
        -DLICENSE=in/LICENSE -DNOTICES=in/THIRD-PARTY-NOTICES.txt -DNSI="$source/win32/installer.nsi" -DVERSION="$version" -DEPOCH="$epoch" -DOUT=out \
        -DMAKENSIS="$makensis" -DZIP="$zip" -P "$source/win32/package.cmake")
done
for file in "triangletool-$version-windows-x64.zip" "triangletool-$version-windows-x64-setup.exe"; do
    cmp "$work/a/out/$file" "$work/b/out/$file" || { echo "FAIL: $file differs between two builds" >&2; exit 1; }
    cmp "$work/a/out/$file" "$build/$file" || { echo "FAIL: $file differs from the build's" >&2; exit 1; }
done
echo "packages: the same bytes from two builds"

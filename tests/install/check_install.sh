#!/bin/bash
# SPDX-License-Identifier: MIT
# The program installs like any desktop application: the desktop entry and the
# metainfo validate, `cmake --install` and the Debian package put every file where the
# entry points, and the package's dependencies come from the binary.
#
# usage: check_install.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$1
build_dir=$2
id=org.triangletool.Triangle
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

desktop-file-validate "$source_dir/data/$id.desktop" || fail "desktop entry does not validate"
appstreamcli validate --no-net "$source_dir/data/$id.metainfo.xml" || fail "metainfo does not validate"

# Checks an installed tree rooted at $1 with prefix $2.
check_tree() {
    local root=$1 prefix=$2
    local entry="$root$prefix/share/applications/$id.desktop"
    [ -f "$entry" ] || fail "no desktop entry in $root$prefix"
    local exec icon
    exec=$(sed -n 's/^Exec=//p' "$entry")
    icon=$(sed -n 's/^Icon=//p' "$entry")
    [ -x "$root$prefix/bin/$exec" ] || fail "Exec=$exec is not an installed program"
    [ -f "$root$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "Icon=$icon is not installed"
    local metainfo="$root$prefix/share/metainfo/$id.metainfo.xml"
    [ -f "$metainfo" ] || fail "no metainfo"
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "metainfo launches another entry"
    desktop-file-validate "$entry" || fail "installed entry does not validate"
}

cmake --install "$build_dir" --prefix "$work/prefix" >/dev/null
check_tree "$work/prefix" ""

(cd "$work" && cpack --config "$build_dir/CPackConfig.cmake" -B "$work/package" >/dev/null) || fail "cpack failed"
deb=$(ls "$work"/package/*.deb)
dpkg-deb --info "$deb" >/dev/null || fail "not a Debian package"
depends=$(dpkg-deb -f "$deb" Depends)
echo "$depends" | grep -q 'libqt6widgets6' || fail "dependencies not taken from the binary: $depends"
dpkg -x "$deb" "$work/root"
check_tree "$work/root" /usr
echo "install: $(basename "$deb") depends on: $depends"

#!/bin/bash
# SPDX-License-Identifier: MIT
# The program installs like any desktop application: the desktop entry and the
# metainfo validate (the metainfo pedantically, with each changelog entry a release and
# the window's screenshot), the manual page reads without warnings, and `cmake
# --install` puts every file where the entry and man look, the program without a
# RUNPATH. (The Debian package is checked by tools/check-package.)
#
# usage: check_install.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$1
build_dir=$2
id=org.triangletool.triangle
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

desktop-file-validate "$source_dir/data/$id.desktop" || fail "desktop entry does not validate"
# Pedantic, with not one note: the id's letters included.
metainfo=$build_dir/$id.metainfo.xml
report=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1) || fail "metainfo does not validate: $report"
if grep -q '^[EWIP]:' <<<"$report"; then fail "appstreamcli validate --pedantic says: $report"; fi
# Each entry of the changelog is a release, newest first, and the screenshot of the
# window is the default one.
changelog_versions=$(sed -n 's/^[a-z0-9.+-]* (\([0-9.]*\)[^)]*).*/\1/p' "$source_dir/debian/changelog" | paste -sd ' ')
release_versions=$(grep -o '<release version="[^"]*"' "$metainfo" | sed 's/.*"\(.*\)"/\1/' | paste -sd ' ')
{ [ -n "$changelog_versions" ] && [ "$release_versions" = "$changelog_versions" ]; } ||
    fail "the metainfo's releases are '$release_versions', the changelog's entries '$changelog_versions'"
grep -A 2 '<screenshot type="default">' "$metainfo" | grep -q 'docs/screenshot.png</image>' ||
    fail "the default screenshot is not the window's"
[ -f "$source_dir/docs/screenshot.png" ] || fail "docs/screenshot.png, the metainfo's screenshot, is not in the tree"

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
# The program links no library of its own: an installed RUNPATH could only load a
# stranger's library from beside it.
if readelf -d "$work/prefix/bin/triangletool" | grep -q 'R\(UN\)\?PATH'; then
    fail "the installed program carries a RUNPATH"
fi

man_page="$work/prefix/share/man/man1/triangletool.1"
[ -f "$man_page" ] || fail "no manual page installed"
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$man_page" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "the manual page has warnings: $warnings"
lexgrog "$man_page" | grep -q 'triangletool - ' || fail "the manual page has no NAME line for whatis"
page=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$man_page" 2>/dev/null)
# The upstream version, without the Debian revision.
version=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)
version=${version%-*}
echo "$page" | tail -n 1 | grep -q "^triangletool $version " || fail "the manual page's footer is '$(echo "$page" | tail -n 1)'"
# The page's words on one line, as the terminal's width breaks them anywhere.
words=$(echo "$page" | tr -s ' \n' '  ')
for topic in "Without a three-button mouse" "touch screen" "pen's tip" "Shift" "Enter" "screen reader" "status 1"; do
    case $words in *"$topic"*) ;; *) fail "the manual page says nothing of '$topic'" ;; esac
done
echo "install: the tree, the desktop files and the manual page are in place"

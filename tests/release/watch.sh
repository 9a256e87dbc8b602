#!/bin/bash
# SPDX-License-Identifier: MIT
# debian/watch as Debian's uscan reads it, against a release address laid out as
# tools/release lays it out: a folder for each version, served by a real nginx with
# its listings on, here with an older release beside the one made. uscan must find
# the made release as the newest, and what it downloads must be its tarball, byte for
# byte, under the name Debian gives it.
#
# usage: watch.sh RELEASE_DIR
set -euo pipefail
# shellcheck source=tests/e2e/common.sh
source "$(dirname "$0")/../e2e/common.sh"
fail() { echo "FAIL: $*" >&2; exit 1; }
release=$(cd "$1" && pwd)
for file in "$release"/triangletool-*.tar.gz; do
    case $file in *-web.tar.gz) ;; *) tarball=$(basename "$file") ;; esac
done
version=${tarball#triangletool-}
version=${version%.tar.gz}

mkdir -p "$work/site/$version" "$work/site/0.9.0"
cp -a "$release"/. "$work/site/$version/"
echo "an older release" >"$work/site/0.9.0/triangletool-0.9.0.tar.gz"
echo "autoindex on;" >"$work/listings.conf"
start_nginx "$work/site" "$work/listings.conf"

# The package's own watch file, at this server's address instead of the project's.
mkdir -p "$work/package"
tar -xzf "$release/$tarball" -C "$work/package" --strip-components=1
grep -q '^https://triangletool.org/releases/' "$work/package/debian/watch" || fail "debian/watch looks elsewhere than the release address"
sed -i "s|^https://triangletool.org/releases/|${page_url}|" "$work/package/debian/watch"
mkdir "$work/downloads"
(cd "$work/package" && uscan --verbose --download-current-version --destdir "$work/downloads") >"$work/uscan.log" 2>&1 ||
    { cat "$work/uscan.log" >&2; fail "uscan failed"; }
grep -q "Newest version of triangletool on remote site is $version" "$work/uscan.log" ||
    { cat "$work/uscan.log" >&2; fail "uscan did not find $version as the newest version"; }
cmp "$work/downloads/triangletool_$version.orig.tar.gz" "$release/$tarball" ||
    fail "what uscan downloaded is not the release's tarball"
echo "uscan: $version is the newest at the release address; its tarball downloaded as triangletool_$version.orig.tar.gz"

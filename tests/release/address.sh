#!/bin/bash
# SPDX-License-Identifier: MIT
# The release address as tools/publish-release writes it, with the first release and
# the one after it, served by a real nginx or Caddy with folder listings off, read as
# each channel reads it: the landing page and every link on it; Scoop by its own rules
# (tests/release/scoop.py), from the README's command and from the first release's
# manifest; and uscan with the first release's own debian/watch, which must find the
# second and download its tarball byte for byte.
#
# usage: address.sh nginx|caddy FIRST_RELEASE_DIR SECOND_RELEASE_DIR SOURCE_DIR
set -euo pipefail
# shellcheck source=tests/e2e/common.sh
source "$(dirname "$0")/../e2e/common.sh"
fail() { echo "FAIL: $*" >&2; exit 1; }
server=$1
first=$(cd "$2" && pwd)
second=$(cd "$3" && pwd)
source_dir=$(cd "$4" && pwd)
tarball_of() { find "$1" -maxdepth 1 -name 'triangletool-*.tar.gz' ! -name '*-web.tar.gz' -printf '%f\n'; }
version_of() { local name; name=$(tarball_of "$1"); name=${name#triangletool-}; echo "${name%.tar.gz}"; }
first_version=$(version_of "$first")
second_version=$(version_of "$second")
base=https://triangletool.org/releases

address=$work/address
"$source_dir/tools/publish-release" "$first" "$address"
"$source_dir/tools/publish-release" "$second" "$address"

# The servers as a host has them out of the box: files, no listings.
case $server in
nginx)
    echo "# Debian's nginx as it comes: autoindex is off." >"$work/site.conf"
    start_nginx "$address" "$work/site.conf" ;;
caddy)
    echo "file_server" >"$work/site.conf"
    start_caddy "$address" "$work/site.conf" ;;
*) fail "no such server: $server" ;;
esac
status_of() { python3 -c '
import sys, urllib.error, urllib.request
try:
    print(urllib.request.urlopen(sys.argv[1]).status)
except urllib.error.HTTPError as error:
    print(error.code)' "$1"; }
# A folder without a page of its own is not listed.
listing=$(status_of "${page_url}$first_version/winget/")
[ "$listing" != 200 ] || fail "$server lists folders: ${page_url}$first_version/winget/ answered 200"
echo "$server: ${page_url}$first_version/winget/ answers $listing, so nothing below relies on a listing"

# The landing page: every version newest first, each link answered.
python3 - "$page_url" "$second_version" "$first_version" <<'EOF'
import html.parser, sys, urllib.parse, urllib.request
url, *versions = sys.argv[1:]
class Links(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.links, self.rows, self.inline = [], [], []
    def handle_starttag(self, tag, attributes):
        attributes = dict(attributes)
        if tag == "a":
            self.links.append(attributes["href"])
        if tag == "time":
            self.rows.append(attributes["datetime"])
        if tag in ("script", "style") or "style" in attributes or any(name.startswith("on") for name in attributes):
            self.inline.append(tag)
page = Links()
page.feed(urllib.request.urlopen(url).read().decode("utf-8"))
if page.inline:
    sys.exit(f"FAIL: the landing page has inline script or style: {page.inline}")
folders = [link[:-1] for link in page.links if link.endswith("/") and link[:-1] in versions]
listed = list(dict.fromkeys(folders))
if listed != versions:
    sys.exit(f"FAIL: the landing page lists the folders {listed}, not {versions} newest first")
if len(page.rows) != len(versions):
    sys.exit(f"FAIL: the landing page gives {len(page.rows)} dates for {len(versions)} versions")
for version in versions:
    for needed in (f"{version}/", f"{version}/RELEASE-NOTES.md", f"{version}/triangletool-{version}.tar.gz"):
        if needed not in page.links:
            sys.exit(f"FAIL: the landing page has no link to {needed}")
for link in page.links:
    target = urllib.parse.urljoin(url, link)
    with urllib.request.urlopen(target) as answer:
        if answer.status != 200:
            sys.exit(f"FAIL: {target} answered {answer.status}")
print(f"landing page: {', '.join(versions)}, each with its date, and all {len(page.links)} links answered")
EOF

# Scoop, as a user and as a bucket's maintainer.
python3 "$(dirname "$0")/scoop.py" "$page_url" "$base" "$source_dir/README.md" "$first/scoop/triangletool.json" "$second_version"

# uscan, with the first release's own watch file pointed at this server.
mkdir -p "$work/package" "$work/downloads"
tar -xzf "$first/$(tarball_of "$first")" -C "$work/package" --strip-components=1
grep -q "^$base/ " "$work/package/debian/watch" || fail "debian/watch looks elsewhere than $base/"
sed -i "s|^$base/|$page_url|" "$work/package/debian/watch"
(cd "$work/package" && uscan --verbose --destdir "$work/downloads") >"$work/uscan.log" 2>&1 ||
    { cat "$work/uscan.log" >&2; fail "uscan failed"; }
grep -q "Newest version of triangletool on remote site is $second_version, local version is $first_version" "$work/uscan.log" ||
    { cat "$work/uscan.log" >&2; fail "uscan in $first_version's source did not find $second_version as the newest"; }
cmp "$work/downloads/triangletool_$second_version.orig.tar.gz" "$second/$(tarball_of "$second")" ||
    fail "what uscan downloaded is not $second_version's tarball"
echo "uscan in $first_version's source: $second_version is the newest; its tarball downloaded byte for byte"

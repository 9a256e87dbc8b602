#!/bin/bash
# SPDX-License-Identifier: MIT
# The page is the same bytes from two builds of the same sources in two folders: the
# tree's files copied elsewhere, built there with the web preset, and every served
# file compared with the build's own. A page whose bytes moved with its folder would
# be a new build to every visitor's service worker, with nothing changed.
#
# usage: reproducible.sh SOURCE_DIR WEB_DIR
set -euo pipefail
source=$1 web=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
copy=$work/elsewhere/triangle
mkdir -p "$copy"
(cd "$source" && git ls-files -co --exclude-standard -z | xargs -0 cp --parents -t "$copy")
# Of each build only what is served: the page's folder, which the service worker's list
# closes. The build's own folder from these very sources, should they have changed since.
cmake --build "$(dirname "$web")" --target service_worker >/dev/null
# Another checkout's build folder, at another path, with another build's timing.
(cd "$copy" && cmake --preset web >/dev/null && cmake --build --preset web --target service_worker >/dev/null)
status=0
for file in "$web"/*; do
    name=$(basename "$file")
    if ! cmp -s "$file" "$copy/build-web/web/$name"; then
        echo "FAIL: $name differs between two builds in two folders" >&2
        status=1
    fi
done
[ "$(ls "$web")" = "$(ls "$copy/build-web/web")" ] || { echo "FAIL: the two builds serve other files" >&2; status=1; }
[ $status = 0 ] && echo "page: the same bytes from two builds in two folders"
exit $status

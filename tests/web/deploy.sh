#!/bin/bash
# SPDX-License-Identifier: MIT
# The page served by a real nginx or Caddy from Debian, with the project's deploy file
# included as a host includes it, and its folder precompressed as a release ships it,
# or a release's page tarball unpacked as it stands; then read by
# tests/web/deploy.test.mjs, over HTTP and in Chromium.
#
# usage: deploy.sh nginx|caddy WEB_DIR|WEB_TARBALL SOURCE_DIR
set -euo pipefail
# shellcheck source=tests/e2e/common.sh
source "$(dirname "$0")/../e2e/common.sh"
fail() { echo "FAIL: $*" >&2; exit 1; }
server=$1 folder=$2 source_dir=$(cd "$3" && pwd)
if [ -f "$folder" ]; then
    mkdir "$work/site"
    tar -xzf "$folder" -C "$work/site" --strip-components=1
else
    cp -a "$folder" "$work/site"
    "$source_dir/web/deploy/precompress.sh" "$work/site"
fi
[ -f "$work/site/index.html" ] || fail "$folder holds no page"
case $server in
nginx) start_nginx "$work/site" "$source_dir/web/deploy/nginx.conf"; name=nginx ;;
caddy) start_caddy "$work/site" "$source_dir/web/deploy/Caddyfile"; name=Caddy ;;
*) fail "no server '$server'" ;;
esac
DEPLOY_URL=$page_url DEPLOY_SERVER=$name TRIANGLE_WEB_DIR=$work/site node --test "$source_dir/tests/web/deploy.test.mjs"

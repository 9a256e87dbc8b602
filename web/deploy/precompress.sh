#!/bin/sh
# SPDX-License-Identifier: MIT
# Puts beside every text file of the page's folder (a release's licences among them),
# and its .wasm, the same bytes
# compressed with gzip -9 (no name, no time) and brotli, as FILE.gz and FILE.br, for a
# server that sends them as they stand (nginx's gzip_static and brotli_static, Caddy's
# precompressed). The icons' PNGs are compressed already.
#
# usage: precompress.sh FOLDER
set -eu
find "$1" -type f \( -name '*.html' -o -name '*.css' -o -name '*.js' -o -name '*.json' -o -name '*.webmanifest' \
    -o -name '*.svg' -o -name '*.wasm' -o -name '*.txt' \) -print | while IFS= read -r file; do
    gzip -n -9 -c "$file" >"$file.gz"
    brotli -f -q 11 -o "$file.br" "$file"
    # The copies as old as the file, so that a server's Last-Modified is the same for
    # each.
    touch -r "$file" "$file.gz" "$file.br"
done

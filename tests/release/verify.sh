#!/bin/bash
# SPDX-License-Identifier: MIT
# tools/verify-release over the releases of make_releases.sh, or a copy of one spoilt
# as a mirror or an attacker might spoil it; each case says what it must report:
#
#   sound       a/, unsigned, without a key: it passes, every file rebuilt the same
#   signed      signed/ with the release key: the signatures hold and it passes
#   changed     a/ with one byte of the zip changed and SHA256SUMS written to match:
#               the rebuild names the zip
#   unlisted    a/ with one byte of the zip changed alone: SHA256SUMS names the zip
#   missing     a/ without its debugging-symbols package: it is named
#   other-key   signed/ with another key: refused, by name of each signature
#
# usage: verify.sh CASE RELEASES_DIR SOURCE_DIR
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }
case=$1 releases=$(cd "$2" && pwd) source_dir=$(cd "$3" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
verify() { "$source_dir/tools/verify-release" "$@" >"$work/out" 2>&1; }
said() {  # text
    grep -qF -- "$1" "$work/out" || { cat "$work/out" >&2; fail "$case: verify-release did not say \"$1\""; }
}
copy() { cp -a "$releases/$1" "$work/release"; }
zip_name() { local zip=("$work/release"/*-windows-x64.zip); basename "${zip[0]}"; }
# One byte in the middle of the zip, changed in place.
spoil_zip() {
    local zip offset byte
    zip=$work/release/$(zip_name)
    offset=$(($(stat -c %s "$zip") / 2))
    byte=$(od -An -tu1 -j "$offset" -N1 "$zip" | tr -d ' ')
    printf '%b' "$(printf '\\%03o' $(((byte + 1) % 256)))" | dd of="$zip" bs=1 seek="$offset" conv=notrunc status=none
}

case $case in
sound)
    verify "$releases/a" || { cat "$work/out" >&2; fail "a sound release did not pass"; }
    said "the release is sound"
    [ "$(grep -c '^  the same: ' "$work/out")" = "$(cd "$releases/a" && find . -type f | wc -l)" ] ||
        { cat "$work/out" >&2; fail "not every file was compared with its rebuild"; }
    ;;
signed)
    verify "$releases/signed" --key "$releases/key.asc" || { cat "$work/out" >&2; fail "the signed release did not pass with its key"; }
    said "SHA256SUMS is signed by the key"
    said "the release is sound"
    ;;
changed)
    copy a
    spoil_zip
    (cd "$work/release" && sha256sum --check --quiet SHA256SUMS 2>/dev/null) && fail "the zip was not changed"
    # SHA256SUMS written again to match, as one who changed the zip would.
    sums=$(cd "$work/release" && find . -type f ! -name SHA256SUMS -printf '%P\n' | LC_ALL=C sort | xargs -d '\n' sha256sum)
    printf '%s\n' "$sums" >"$work/release/SHA256SUMS"
    ! verify "$work/release" || fail "a changed zip passed"
    said "differs from the rebuilt file: $(zip_name)"
    ;;
unlisted)
    copy a
    spoil_zip
    ! verify "$work/release" || fail "a changed zip passed"
    said "changed: $(zip_name)"
    ;;
missing)
    copy a
    rm "$work/release"/triangletool-dbgsym_*.deb
    ! verify "$work/release" || fail "a release without a file passed"
    said "missing: triangletool-dbgsym_"
    ;;
other-key)
    ! verify "$releases/signed" --key "$releases/other-key.asc" || fail "a release passed with another key"
    said "SHA256SUMS.asc is not a signature of SHA256SUMS by the key in $releases/other-key.asc"
    said ".tar.gz.asc is not a signature of"
    ;;
*) fail "no case '$case'" ;;
esac
echo "$case: $(grep -m1 'verify-release: \(FAILED\|the release is sound\)' "$work/out" || head -n 1 "$work/out")"

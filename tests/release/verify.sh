#!/bin/bash
# SPDX-License-Identifier: MIT
# tools/verify-release, run from checkout/, the clone that holds the tags, over the
# releases of make_releases.sh, or a copy of one spoilt as a mirror or an attacker
# might spoil it; each case says what it must report:
#
#   sound        a/, unsigned, without a key: it passes, every file compared
#   signed       signed/ with the release key: the signatures and the tag's hold, the
#                signed Windows files are rebuilt byte for byte, and it passes
#   changed      a/ with one byte of the zip changed and SHA256SUMS written to match:
#                the rebuild names the zip
#   unlisted     a/ with one byte of the zip changed alone: SHA256SUMS names the zip
#   missing      a/ without its debugging-symbols package: it is named
#   other-key    signed/ with another key: refused, each signature with its reason
#   bad-signature signed/ whose SHA256SUMS.asc signs another file: a bad signature
#   not-a-key    a file that is no key: status 2, and why
#   tarball      a/ whose tarball's tools/release only copies the release it is given,
#                SHA256SUMS written to match: the tarball is named, and nothing of it
#                runs
#   machine      a/ as a machine with one more package would have made it: the
#                .buildinfo lists mailcap besides; tools/compare-releases reports the
#                package, and every other file is the same
#
# usage: verify.sh CASE RELEASES_DIR
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }
case=$1 releases=$(cd "$2" && pwd)
checkout=$releases/checkout
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
verify() { status=0; "$checkout/tools/verify-release" "$@" >"$work/out" 2>&1 || status=$?; }
said() {  # text
    grep -qF -- "$1" "$work/out" || { cat "$work/out" >&2; fail "$case: verify-release did not say \"$1\""; }
}
ended() {  # status
    [ "$status" = "$1" ] || { cat "$work/out" >&2; fail "$case: verify-release ended $status, not $1"; }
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
# SHA256SUMS written again to match, as one who changed a file would.
rehash() {
    local sums
    sums=$(cd "$work/release" && find . -type f ! -name SHA256SUMS ! -name '*.asc' -printf '%P\n' | LC_ALL=C sort | xargs -d '\n' sha256sum)
    printf '%s\n' "$sums" >"$work/release/SHA256SUMS"
}
compared() { grep -c '^  the same' "$work/out" || true; }
files_of() { (cd "$1" && find . -type f ! -name '*.asc' | wc -l); }

case $case in
sound)
    verify "$releases/a"
    ended 0
    said "the release is sound"
    # Every file, and the tarball once more as the tag makes it.
    [ "$(compared)" = "$(($(files_of "$releases/a") + 1))" ] ||
        { cat "$work/out" >&2; fail "not every file was compared with its rebuild"; }
    ;;
signed)
    verify "$releases/signed" --key "$releases/key.asc"
    ended 0
    said "SHA256SUMS is signed by the key"
    said "the tag v"
    said "the release's Authenticode signatures put on them"
    for name in "$(cd "$releases/signed" && ls ./*-windows-x64-setup.exe)" "$(cd "$releases/signed" && ls ./*-windows-x64.zip)"; do
        said "  the same: ${name#./}"
    done
    [ "$(compared)" = "$(($(files_of "$releases/signed") + 1))" ] ||
        { cat "$work/out" >&2; fail "not every file of the signed release was compared with its rebuild"; }
    said "the release is sound"
    ;;
changed)
    copy a
    spoil_zip
    (cd "$work/release" && sha256sum --check --quiet SHA256SUMS 2>/dev/null) && fail "the zip was not changed"
    rehash
    verify "$work/release"
    ended 1
    said "differs from the rebuilt file: $(zip_name)"
    ! grep -q "the same: $(zip_name)" "$work/out" || fail "the changed zip was called the same"
    ;;
unlisted)
    copy a
    spoil_zip
    verify "$work/release"
    ended 1
    said "changed: $(zip_name)"
    ;;
missing)
    copy a
    rm "$work/release"/triangletool-dbgsym_*.deb
    verify "$work/release"
    ended 1
    said "missing: triangletool-dbgsym_"
    ;;
other-key)
    verify "$releases/signed" --key "$releases/other-key.asc"
    ended 1
    said "SHA256SUMS.asc is not a signature of SHA256SUMS by the key in $releases/other-key.asc: it is signed by another key"
    said ".tar.gz.asc is not a signature of"
    ;;
bad-signature)
    copy signed
    cp "$work/release"/triangletool-*[0-9].tar.gz.asc "$work/release/SHA256SUMS.asc"
    verify "$work/release" --key "$releases/key.asc"
    ended 1
    said "SHA256SUMS.asc is not a signature of SHA256SUMS by the key in $releases/key.asc: a bad signature"
    ;;
not-a-key)
    cp "$releases/a/RELEASE-NOTES.md" "$work/key.asc"
    verify "$releases/signed" --key "$work/key.asc"
    ended 2
    said "is not an OpenPGP public key"
    ;;
tarball)
    copy a
    tarball=$(cd "$work/release" && ls triangletool-*[0-9].tar.gz)
    mkdir "$work/unpacked"
    tar -xzf "$work/release/$tarball" -C "$work/unpacked"
    release_tool=("$work/unpacked"/*/tools/release)
    # A release tool that makes nothing, but copies what it is handed and leaves a mark.
    printf '#!/bin/sh\ntouch "%s/ran"\nexit 0\n' "$work" >"${release_tool[0]}"
    tar -czf "$work/release/$tarball" -C "$work/unpacked" .
    rehash
    verify "$work/release"
    ended 1
    said "differs: $tarball is not the tarball of the tag"
    [ ! -e "$work/ran" ] || fail "verify-release ran the downloaded tarball's tools/release"
    ! grep -q "building the release again" "$work/out" || fail "verify-release rebuilt from a tarball that is not the tag's"
    ;;
machine)
    # What a rebuild on a machine with mailcap besides makes: its .buildinfo lists
    # mailcap among Installed-Build-Depends, an alternative that the build's Python
    # can take. No file but that record may be held against the release.
    copy a
    buildinfo=$(cd "$work/release" && ls ./*.buildinfo)
    buildinfo=${buildinfo#./}
    sed -i 's/^Installed-Build-Depends:$/&\n mailcap (= 3.70+nmu1),/' "$work/release/$buildinfo"
    grep -qxF " mailcap (= 3.70+nmu1)," "$work/release/$buildinfo" || fail "the .buildinfo was not changed"
    commit=$(git -C "$checkout" rev-parse "refs/tags/v$(sed -n 's/^triangletool-\([0-9.]*\)\.tar\.gz$/\1/p' <(ls "$releases/a"))^{commit}")
    compare() { status=0; "$checkout/tools/compare-releases" "$releases/a" "$1" https://triangletool.org/releases "$commit" >"$work/out" 2>&1 || status=$?; }
    compare "$work/release"
    ended 0
    said "the rebuild's machine had other packages than the release's: + mailcap (= 3.70+nmu1)"
    said "the same, but for the build machine's record (below): $buildinfo"
    [ "$(compared)" = "$(files_of "$releases/a")" ] || { cat "$work/out" >&2; fail "not every file was compared"; }
    # But a record of other packages built: the hashes in it are the build's own.
    sed -i '/^Checksums-Sha256:$/{n;s/^ [0-9a-f]\{8\}/ 00000000/}' "$work/release/$buildinfo"
    compare "$work/release"
    ended 1
    said "differs from the rebuilt file: $buildinfo, in its field Checksums-Sha256"
    ;;
*) fail "no case '$case'" ;;
esac
echo "$case: $(grep -m1 'verify-release: \(FAILED\|the release is sound\)' "$work/out" || head -n 1 "$work/out")"

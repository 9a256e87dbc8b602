#!/bin/bash
# SPDX-License-Identifier: MIT
# The releases of make_releases.sh: a/ and b/, made from two clones in other folders,
# zones, languages and umasks, are the same files with the same bytes, by
# tools/compare-releases: but for the .buildinfo's clock, which it reports. signed/ carries
# the signatures: the tarball's and SHA256SUMS's by the release key alone, and the
# Windows program, its uninstaller and its installer by the code-signing certificate;
# every file that neither a signature nor a signed file's size or hash touches is the
# same bytes as a/'s, its addresses aside.
#
# usage: reproducible.sh RELEASES_DIR
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }
releases=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
files() { (cd "$1" && find . -type f -printf '%P\n' | LC_ALL=C sort); }

[ "$(files "$releases/a")" = "$(files "$releases/b")" ] ||
    fail "the two releases hold other files: $(diff <(files "$releases/a") <(files "$releases/b") | grep '^[<>]' | paste -sd ' ')"
# On a copy: compare-releases writes the files that describe the downloads again.
cp -a "$releases/b" "$work/b"
checkout=$releases/checkout
"$checkout/tools/compare-releases" "$releases/a" "$work/b" https://triangletool.org/releases "$(git -C "$checkout" rev-parse HEAD)" \
    >"$work/compared" 2>&1 || { cat "$work/compared" >&2; fail "two releases of one commit differ"; }
grep -q "the rebuild's machine had other packages" "$work/compared" &&
    fail "two releases made at once on one machine record other packages: $(cat "$work/compared")"
[ "$(grep -c '^  the same' "$work/compared")" = "$(files "$releases/a" | wc -l)" ] ||
    { cat "$work/compared" >&2; fail "not every file was compared"; }
echo "a/ and b/: $(files "$releases/a" | wc -l) files, the same bytes but for the .buildinfo's clock"

signed=$releases/signed
version=$(sed -n 's/^triangletool-\(.*\)\.tar\.gz$/\1/p' <(files "$signed") | grep -v -- -web | head -n 1)
gpg --batch --quiet --homedir "$work/gnupg" --dearmor <"$releases/key.asc" >"$work/keyring.gpg" 2>/dev/null
for file in SHA256SUMS "triangletool-$version.tar.gz"; do
    gpgv --keyring "$work/keyring.gpg" "$signed/$file.asc" "$signed/$file" 2>/dev/null ||
        fail "$file.asc is no good signature of $file by the release key"
done
signatures=("$signed"/*.asc)
[ ${#signatures[@]} = 2 ] || fail "signed/ holds other signatures than the two: ${signatures[*]##*/}"
# SHA256SUMS names every file but itself and the signatures.
(cd "$signed" && sha256sum --check --quiet SHA256SUMS) || fail "signed/SHA256SUMS does not hold"

# Authenticode, by the test certificate: the installer, and the program in the zip,
# which without its signature is the unsigned release's.
authenticode() {  # file
    osslsigncode verify -CAfile "$releases/cert.pem" -in "$1" >"$work/verify.log" 2>&1 ||
        fail "$(basename "$1") carries no good signature by the test certificate: $(grep -m2 -i 'fail\|error' "$work/verify.log" | paste -sd ' ')"
}
authenticode "$signed/triangletool-$version-windows-x64-setup.exe"
unzip -q "$signed/triangletool-$version-windows-x64.zip" -d "$work/zip"
authenticode "$work/zip/Triangletool.exe"
unzip -q "$releases/a/triangletool-$version-windows-x64.zip" -d "$work/unsigned-zip"
osslsigncode remove-signature -in "$work/zip/Triangletool.exe" -out "$work/unsigned.exe" >/dev/null
cmp -s "$work/unsigned.exe" "$work/unsigned-zip/Triangletool.exe" || fail "the signed program without its signature is not the unsigned one"
# And each of the three signatures, detached, for a rebuild to put on its files.
# As Debian 12's osslsigncode extracts them: the PE certificate entry, whose 8-byte
# header (length, revision 2.0, type PKCS #7) comes before the signature.
for name in Triangletool.exe uninstall.exe "triangletool-$version-windows-x64-setup.exe"; do
    entry=$signed/authenticode/$name.p7s
    if [ "$(od -An -tx1 -j4 -N4 "$entry" 2>/dev/null | tr -d ' \n')" != 00020200 ] ||
        ! tail -c +9 "$entry" | openssl pkcs7 -inform DER -noout 2>/dev/null; then
        fail "signed/authenticode/ has no detached signature of $name: $(ls "$signed/authenticode" 2>&1)"
    fi
done
echo "signed/: the tarball and SHA256SUMS by the release key, the Windows files by the certificate"

# What no signature touches is the same, but for the addresses of --base-url.
while IFS= read -r name; do
    case $name in
    *.asc | *-windows-x64.zip | *-windows-x64-setup.exe | SHA256SUMS | RELEASE-NOTES.md | index.html | winget/* | scoop/* | *.cdx.json) ;;
    # Their builds' records: compared field by field above and by verify-release.
    *.buildinfo | *.changes) ;;
    *) cmp -s "$releases/a/$name" "$signed/$name" || fail "$name differs between the signed and the unsigned release" ;;
    esac
done < <(files "$releases/a")
grep -q "https://mirror.example.org/triangletool/$version/triangletool-$version-windows-x64-setup.exe" "$signed/winget/"*.installer.yaml ||
    fail "the signed release's winget manifest does not give its installer under --base-url"
echo "signed/: its other files are a/'s"

#!/bin/bash
# SPDX-License-Identifier: MIT
# A signed release, with a throwaway self-signed certificate made here: tools/sign-windows
# leaves the build's unsigned files byte for byte as they were, and every file it signs
# verifies against the certificate: the program, the program in the zip, the installer,
# and, installed silently from the signed installer under wine, the installed program
# and its uninstaller.
#
# usage: signing.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
# shellcheck source=tests/win32/wine.sh
source "$(dirname "$0")/wine.sh"
build=$1 source=$2
wine_script 1024x768

keys=$work/keys
mkdir -p "$keys"
openssl req -x509 -newkey rsa:2048 -nodes -keyout "$keys/key.pem" -out "$keys/cert.pem" -days 2 \
    -subj "/CN=Triangle test signer" -addext "extendedKeyUsage=codeSigning" -addext "keyUsage=digitalSignature" 2>/dev/null
printf 'a throwaway password\n' >"$keys/password"
openssl pkcs12 -export -inkey "$keys/key.pem" -in "$keys/cert.pem" -out "$keys/signer.p12" -passout "file:$keys/password"

(cd "$build" && sha256sum Triangletool.exe triangletool-*-windows-x64.zip triangletool-*-windows-x64-setup.exe) >"$work/unsigned.sha256"
"$source/tools/sign-windows" --pkcs12 "$keys/signer.p12" --password-file "$keys/password" --build "$build" >/dev/null
(cd "$build" && sha256sum --quiet -c "$work/unsigned.sha256") || fail "signing changed the build's own files"

verify() {  # file what
    osslsigncode verify -CAfile "$keys/cert.pem" -in "$1" >"$work/verify.log" 2>&1 ||
        fail "$2 does not verify: $(tail -n 3 "$work/verify.log" | tr '\n' ' ')"
}
signed=$build/signed
verify "$signed/Triangletool.exe" "the signed program"
mkdir -p "$work/zip"
unzip -q "$signed"/triangletool-*-windows-x64.zip -d "$work/zip"
verify "$work/zip/Triangletool.exe" "the program in the signed zip"
[ -f "$work/zip/LICENSE.txt" ] || fail "no licence in the signed zip"
grep -qF "mingw-w64-libraries/winpthreads" "$work/zip/THIRD-PARTY-NOTICES.txt" 2>/dev/null ||
    fail "no licence of winpthreads in the signed zip's THIRD-PARTY-NOTICES.txt"
setup=$(echo "$signed"/triangletool-*-windows-x64-setup.exe)
verify "$setup" "the signed installer"

wine_to_the_end "the signed installer" "$setup" /S /CurrentUser
folder=$(unix_path "$(windows_folder LocalAppData)\\Programs\\Triangletool")
[ -f "$folder/Triangletool.exe" ] || fail "the signed installer installed nothing in $folder"
verify "$folder/Triangletool.exe" "the installed program"
verify "$folder/uninstall.exe" "the installed uninstaller"
wine_to_the_end "the signed uninstaller and the copy of itself it hands over to" "$folder/uninstall.exe" /S /CurrentUser
[ ! -e "$folder" ] || fail "the signed uninstaller left $folder: $(find "$folder" -mindepth 1 -printf '%P ' 2>/dev/null)"
echo "signing: the program, the zip's program, the installer, and the installed program and uninstaller verify; the unsigned files unchanged"

#!/bin/bash
# SPDX-License-Identifier: MIT
# Four releases, made at once by tools/release, for the release tests to read. The
# commit checked out is tagged vVERSION, signed with a throwaway OpenPGP key whose
# public half is key.asc, in checkout/, a clone that the others are cloned from and
# that tools/verify-release is then run from. a/ and b/, unsigned, each from a clone
# of its own in folders of other depths, in other time zones, languages and umasks;
# signed/, from a third clone, signed with that key and a throwaway code-signing
# certificate, cert.pem. other-key.asc is a key that signed nothing. next/, the release
# after a/: from a throwaway commit, tagged too, that adds one more changelog entry,
# 1.0.1, for the tests of every channel's upgrade.
#
# usage: make_releases.sh SOURCE_DIR RELEASES_DIR
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }
source_dir=$(cd "$1" && pwd)
releases=$2
rm -rf "$releases"
mkdir -p "$releases/work"
releases=$(cd "$releases" && pwd)
work=$releases/work
if [ -n "$(git -C "$source_dir" status --porcelain --untracked-files=normal)" ]; then
    echo "note: the tree has uncommitted changes; the releases are of its commit, $(git -C "$source_dir" rev-parse --short HEAD)"
fi
checkout=$releases/checkout
git clone -q --no-hardlinks "$source_dir" "$checkout"
as_tester() { git -C "$checkout" -c user.name="Release test" -c user.email=release-test@triangletool.org "$@"; }

# The throwaway keys, in a keyring of their own: in a short folder, where gpg-agent's
# socket fits, and with the agent ended at the end.
GNUPGHOME=$(mktemp -d)
export GNUPGHOME
trap 'gpgconf --kill all 2>/dev/null || true; rm -rf "$GNUPGHOME"' EXIT
gpg --batch --quiet --passphrase '' --quick-gen-key 'Triangle release test <release-test@triangletool.org>' ed25519 sign 1d
gpg --batch --quiet --passphrase '' --quick-gen-key 'Someone else <someone@example.org>' ed25519 sign 1d
gpg --batch --armor --export release-test@triangletool.org >"$releases/key.asc"
gpg --batch --armor --export someone@example.org >"$releases/other-key.asc"
openssl req -x509 -newkey rsa:2048 -nodes -keyout "$work/key.pem" -out "$releases/cert.pem" -days 2 \
    -subj "/CN=Triangle release test" -addext "extendedKeyUsage=codeSigning" -addext "keyUsage=digitalSignature" 2>/dev/null
printf 'a throwaway password\n' >"$work/password"
openssl pkcs12 -export -inkey "$work/key.pem" -in "$releases/cert.pem" -out "$work/signer.p12" -passout "file:$work/password"

# The tags, signed by the release key: the commit's, and on a branch of its own the
# commit after it. Dated before today: a changelog entry in the future would make every
# file of the tarball newer than the build, and ninja would stop with "still dirty".
upstream=$(dpkg-parsechangelog -l "$checkout/debian/changelog" -S Version)
upstream=${upstream%-*}
as_tester tag -f -s -u release-test@triangletool.org -m "Triangletool $upstream" "v$upstream"
next_version=1.0.1
as_tester checkout -q -b next
{
    printf '%s\n' "triangletool ($next_version-1) unstable; urgency=medium" "" \
        "  * The release after the first, made by the release tests alone: every channel" \
        "    must carry a user of the first to it." "" \
        " -- The Triangle developers <maintainers@triangletool.org>  Sat, 02 Jan 2027 12:00:00 +0000" ""
    cat "$checkout/debian/changelog"
} >"$work/changelog"
mv "$work/changelog" "$checkout/debian/changelog"
as_tester commit -q -m "A release after the first, for the upgrade tests" debian/changelog
as_tester tag -f -s -u release-test@triangletool.org -m "Triangletool $next_version" "v$next_version"
as_tester checkout -q -
clone() { git clone -q --no-hardlinks "$checkout" "$@"; }
clone "$work/a/triangletool"
clone "$work/b/a/much/longer/folder/triangletool-release"
clone "$work/signed/triangletool"
clone -b next "$work/next/triangletool"

started=$(date +%s)
declare -A pid
(cd "$work/a/triangletool" && umask 077 && TZ=Pacific/Kiritimati LANG=fr_CH.UTF-8 LANGUAGE=fr_CH:fr \
    tools/release --out "$releases/a") >"$work/a.log" 2>&1 &
pid[a]=$!
(cd "$work/b/a/much/longer/folder/triangletool-release" && umask 002 && TZ=America/Los_Angeles LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 \
    tools/release --out "$releases/b") >"$work/b.log" 2>&1 &
pid[b]=$!
(cd "$work/signed/triangletool" && tools/release --out "$releases/signed" --gpg-key release-test@triangletool.org \
    --pkcs12 "$work/signer.p12" --password-file "$work/password" --base-url https://mirror.example.org/triangletool) \
    >"$work/signed.log" 2>&1 &
pid[signed]=$!
(cd "$work/next/triangletool" && tools/release --out "$releases/next") >"$work/next.log" 2>&1 &
pid[next]=$!
status=0
for release in a b signed next; do
    if ! wait "${pid[$release]}"; then
        tail -n 30 "$work/$release.log" >&2
        echo "FAIL: the release $release failed; the end of its log is above" >&2
        status=1
    fi
done
[ $status = 0 ] || exit 1
echo "four releases made at once in $(($(date +%s) - started)) s"
rm -rf "$work/a" "$work/b" "$work/signed" "$work/next"

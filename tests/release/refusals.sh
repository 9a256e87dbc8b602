#!/bin/bash
# SPDX-License-Identifier: MIT
# tools/release refuses, before it builds anything and with a message that says why: a
# tree with uncommitted changes, a missing tool, a commit that is not its version's
# tag, a tag that the release key did not sign, a key that cannot sign, a certificate
# without its password, and a folder that is not empty. Each case must leave its
# output folder empty, or as it was.
#
# usage: refusals.sh SOURCE_DIR
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }
source_dir=$(cd "$1" && pwd)
work=$(mktemp -d)
export GNUPGHOME=$work/gnupg
trap 'gpgconf --kill all 2>/dev/null || true; rm -rf "$work"' EXIT
git clone -q "$source_dir" "$work/tree"
mkdir -m 700 "$GNUPGHOME"

refused() {  # what expected-message [environment...] -- arguments...
    local what=$1 expected=$2 environment=()
    shift 2
    while [ "$1" != -- ]; do environment+=("$1"); shift; done
    shift
    rm -rf "$work/out"
    local status=0
    (cd "$work/tree" && env "${environment[@]}" tools/release --out "$work/out" "$@") >"$work/said" 2>&1 || status=$?
    [ $status != 0 ] || fail "$what: the release went ahead"
    grep -qF -- "$expected" "$work/said" || fail "$what: it said '$(cat "$work/said")', not '$expected'"
    [ -z "$(ls -A "$work/out" 2>/dev/null)" ] || fail "$what: it wrote $(ls "$work/out")"
    echo "refused: $what: $(head -n 1 "$work/said")"
}

echo "a change" >>"$work/tree/README.md"
refused "a changed file" "the tree has uncommitted changes" --
git -C "$work/tree" checkout -q README.md
touch "$work/tree/new-file"
refused "a new file" "new-file" --
rm "$work/tree/new-file"

# A PATH with every tool but makensis.
mkdir "$work/bin"
# One ln for them all: a process for each of some 3,000 tools took four minutes on two
# busy cores, beside the releases that release_make builds meanwhile.
find -H /bin /usr/bin -maxdepth 1 ! -type d ! -name makensis -exec ln -sf -t "$work/bin" {} + 2>/dev/null || true
refused "no makensis" "makensis is missing" PATH="$work/bin" --

version=$(dpkg-parsechangelog -l "$work/tree/debian/changelog" -S Version)
tag=v${version%-*}
as_tester() { git -C "$work/tree" -c user.name=Tester -c user.email=tester@example.org "$@"; }
refused "an untagged commit" "HEAD is not tagged $tag" --
as_tester tag "$tag" HEAD~1
refused "the tag of another commit" "the tag $tag is the commit $(git -C "$work/tree" rev-parse HEAD~1), not HEAD" --
as_tester tag -d "$tag" >/dev/null
as_tester tag "$tag"

gpg --batch --quiet --passphrase '' --quick-gen-key 'Signer <signer@example.org>' ed25519 sign 1d
gpg --batch --quiet --passphrase '' --quick-gen-key 'Other <other@example.org>' ed25519 sign 1d
refused "a tag without a signature, with a release key" "the tag $tag bears no good signature" -- --gpg-key signer@example.org
as_tester tag -d "$tag" >/dev/null
as_tester tag -s -u other@example.org -m "$tag" "$tag"
refused "a tag signed by another key" "the tag $tag is signed, but not by the key signer@example.org" -- --gpg-key signer@example.org
refused "a key that is not there" "cannot sign" -- --gpg-key nobody@example.org
gpg --batch --quiet --passphrase '' --quick-gen-key 'Expired <expired@example.org>' ed25519 sign seconds=1
sleep 2
refused "an expired key" "cannot sign" -- --gpg-key expired@example.org
refused "a certificate without its password" "--pkcs12 needs --password-file" -- --pkcs12 "$work/none.p12"
printf 'wrong\n' >"$work/password"
openssl req -x509 -newkey rsa:2048 -nodes -keyout "$work/key.pem" -out "$work/cert.pem" -days 1 -subj "/CN=test" 2>/dev/null
printf 'right\n' >"$work/right"
openssl pkcs12 -export -inkey "$work/key.pem" -in "$work/cert.pem" -out "$work/cert.p12" -passout "file:$work/right"
refused "a certificate with the wrong password" "does not open with the password" -- --pkcs12 "$work/cert.p12" --password-file "$work/password"

mkdir -p "$work/out" && touch "$work/out/left-over"
(cd "$work/tree" && tools/release --out "$work/out") >"$work/said" 2>&1 && fail "a release went ahead into a folder that is not empty"
grep -qF "is not empty" "$work/said" || fail "a folder that is not empty: it said '$(cat "$work/said")'"
[ "$(ls "$work/out")" = left-over ] || fail "it wrote into a folder that was not empty"
echo "refused: a folder that is not empty"

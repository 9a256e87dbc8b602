#!/bin/bash
# SPDX-License-Identifier: MIT
# A release that does not finish leaves nothing: neither in --out, nor beside it, nor a
# build still running. Each case in a clone of its own, tagged:
#
#   interrupted  TERM while the three builds run: they stop, the status is 130
#   signing      the very last step, signing SHA256SUMS, fails (gpg refuses that
#                file alone): the status is non-zero, and the release is not there
#
# usage: unfinished.sh CASE SOURCE_DIR
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }
case=$1 source_dir=$(cd "$2" && pwd)
# shellcheck source=tests/e2e/common.sh
. "$source_dir/tests/e2e/common.sh"
export GNUPGHOME=$work/gnupg
trap 'gpgconf --kill all 2>/dev/null || true; stop_processes; rm -rf "$work"' EXIT
mkdir -m 700 "$GNUPGHOME" "$work/tmp"
git clone -q "$source_dir" "$work/tree"
version=$(dpkg-parsechangelog -l "$work/tree/debian/changelog" -S Version)
tag=v${version%-*}
as_tester() { git -C "$work/tree" -c user.name=Tester -c user.email=tester@example.org "$@"; }
# The builds' scratch folders under $work/tmp, so that what is left of them is found.
export TMPDIR=$work/tmp
left_over() {  # what
    [ ! -e "$work/releases/out" ] || [ -z "$(ls -A "$work/releases/out")" ] ||
        fail "$1: it left in --out: $(ls "$work/releases/out")"
    [ "$(ls -A "$work/releases")" = "" ] || [ "$(ls -A "$work/releases")" = out ] ||
        fail "$1: it left beside --out: $(ls -A "$work/releases")"
    [ -z "$(ls -A "$work/tmp")" ] || fail "$1: it left its scratch folders: $(ls "$work/tmp")"
}
mkdir "$work/releases"

case $case in
interrupted)
    as_tester tag "$tag"
    (cd "$work/tree" && exec tools/release --out "$work/releases/out") >"$work/said" 2>&1 &
    release=$!
    pids+=("$release")
    # Once each build has started a compiler or a packager of its own.
    building() {
        kill -0 "$release" 2>/dev/null || { cat "$work/said"; return 125; }
        pgrep -f "$work/tmp/.*" >/dev/null && [ "$(pgrep -f "$work/tmp/" | wc -l)" -ge 6 ]
    }
    wait_for "the release's builds" building
    kill -TERM "$release"
    status=0
    wait "$release" || status=$?
    [ $status = 130 ] || fail "interrupted: it ended $status, not 130: $(tail -n 5 "$work/said")"
    grep -qF "interrupted; nothing is left in $work/releases/out" "$work/said" || fail "interrupted: it said $(tail -n 3 "$work/said")"
    # Nothing of the builds goes on: no process names a scratch folder or works in one.
    stopped() {
        local process
        ! pgrep -f "$work/tmp/" >/dev/null || return 1
        for process in /proc/[0-9]*; do
            case $(readlink "$process/cwd" 2>/dev/null) in "$work/tmp/"*) return 1 ;; esac
        done
    }
    wait_for "every build to stop" stopped
    left_over interrupted
    ;;
signing)
    gpg --batch --quiet --passphrase '' --quick-gen-key 'Signer <signer@example.org>' ed25519 sign 1d
    as_tester tag -s -u signer@example.org -m "$tag" "$tag"
    # gpg as it is, but for signing SHA256SUMS, the release's last step.
    mkdir "$work/bin"
    printf '#!/bin/sh\ncase "$*" in *SHA256SUMS*) echo "gpg: signing failed: No such device" >&2; exit 2 ;; esac\nexec %s "$@"\n' \
        "$(command -v gpg)" >"$work/bin/gpg"
    chmod +x "$work/bin/gpg"
    status=0
    (cd "$work/tree" && PATH=$work/bin:$PATH tools/release --out "$work/releases/out" --gpg-key signer@example.org) \
        >"$work/said" 2>&1 || status=$?
    [ $status != 0 ] || fail "signing: the release ended 0 although SHA256SUMS could not be signed"
    grep -qF "signing SHA256SUMS with signer@example.org failed" "$work/said" ||
        fail "signing: it said $(tail -n 3 "$work/said")"
    grep -qF "release: the manifests, the SBOM" "$work/said" || fail "signing: it did not get to its last step: $(tail -n 5 "$work/said")"
    left_over signing
    ;;
*) fail "no case '$case'" ;;
esac
echo "$case: nothing left, status $status"

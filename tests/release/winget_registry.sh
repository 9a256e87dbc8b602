#!/bin/bash
# SPDX-License-Identifier: MIT
# The release's winget manifest against what its installer does under wine: each of
# the manifest's installers run as winget runs a nullsoft one (/S and its Custom
# switches), and its uninstall entry read back from wine's registry with wine's own
# reg.exe, under the hive of its Scope, by the manifest's ProductCode. DisplayName and
# Publisher must be the manifest's AppsAndFeaturesEntries, DisplayVersion its own or,
# where it leaves it out, the PackageVersion; no entry may appear under the other hive;
# the entry's quiet uninstall string removes it. With an older release, each installer
# runs as winget upgrade runs it: over that release's install in the same scope, and
# the entry the upgrade leaves must be the one the manifest names.
#
# usage: winget_registry.sh RELEASE_DIR [OLDER_RELEASE_DIR]
set -euo pipefail
# shellcheck source=tests/win32/wine.sh
source "$(dirname "$0")/../win32/wine.sh"
release=$(cd "$1" && pwd)
wine_script 1024x768
manifest=$(ls "$release"/winget/*.installer.yaml)
setup=$(ls "$release"/*-windows-x64-setup.exe)
older_setup=""
[ -z "${2:-}" ] || older_setup=$(ls "$2"/*-windows-x64-setup.exe)

# One line per installer: scope, switches, product code, name, version, publisher.
python3 - "$manifest" >"$work/installers" <<'EOF'
import sys, yaml
manifest = yaml.safe_load(open(sys.argv[1]))
for installer in manifest["Installers"]:
    entry, = installer["AppsAndFeaturesEntries"]
    print("\t".join([installer["Scope"], installer.get("InstallerSwitches", {}).get("Custom", ""),
                     installer["ProductCode"], entry["DisplayName"],
                     entry.get("DisplayVersion", manifest["PackageVersion"]), entry["Publisher"]]))
EOF
[ "$(wc -l <"$work/installers")" = 2 ] || fail "the manifest names $(wc -l <"$work/installers") installers, not 2"

# The values of a key of the 64-bit registry, as reg export writes them: NAME=VALUE.
registry_values() {  # key
    rm -f "$work/entry.reg"
    wine reg export "$1" "$(winepath -w "$work/entry.reg")" /y /reg:64 >/dev/null 2>&1 || return 1
    wait_for_wine_programs "reg.exe to write the key"
    iconv -f UTF-16LE -t UTF-8 "$work/entry.reg" | tr -d '\r' | sed -n 's/^"\([^"]*\)"="\(.*\)"$/\1=\2/p'
}

while IFS=$'\t' read -r scope switches code name version publisher; do
    case $scope in
    user) hive=HKEY_CURRENT_USER other=HKEY_LOCAL_MACHINE ;;
    machine) hive=HKEY_LOCAL_MACHINE other=HKEY_CURRENT_USER ;;
    *) fail "the scope '$scope' is neither user nor machine" ;;
    esac
    key="$hive\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$code"
    read -r -a arguments <<<"$switches"
    if [ -n "$older_setup" ]; then
        wine_to_the_end "the older release's installer for scope $scope, /S $switches" "$older_setup" /S "${arguments[@]}"
    fi
    wine_to_the_end "the installer for scope $scope, /S $switches" "$setup" /S "${arguments[@]}"
    values=$(registry_values "$key") || fail "scope $scope: no key $key in wine's registry"
    for expected in "DisplayName=$name" "DisplayVersion=$version" "Publisher=$publisher"; do
        grep -qxF "$expected" <<<"$values" ||
            fail "scope $scope: the manifest gives $expected; under $key the installer wrote: $(grep -E '^(DisplayName|DisplayVersion|Publisher)=' <<<"$values" | paste -sd ' ')"
    done
    ! registry_values "$other\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$code" >/dev/null ||
        fail "scope $scope: an uninstall entry under $other too"
    echo "scope $scope (/S $switches${older_setup:+, over ${older_setup##*/}}): $key holds the manifest's $name, $version, $publisher"

    # Removed again by its own quiet uninstall string, so that the next scope starts clean.
    quiet=$(sed -n 's/^QuietUninstallString=//p' <<<"$values" | sed 's/\\"/"/g; s/\\\\/\\/g')
    run_uninstall_string "scope $scope: the uninstaller" "$quiet"
    ! registry_values "$key" >/dev/null || fail "scope $scope: the uninstaller left $key"
done <"$work/installers"

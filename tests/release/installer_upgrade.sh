#!/bin/bash
# SPDX-License-Identifier: MIT
# The installer of a release over the installer of the release before it, under wine,
# as winget and a user run them, with what they leave read back from wine's registry
# and disk: one user, then no switch (the user's install upgraded in place, nothing for
# all users); all users, then no switch; all users, then /CurrentUser (installed as
# asked, the other left in place); a folder chosen with /D= in either mode, kept by the
# next version and moved by another /D=; and the program running, when the silent
# install must end non-zero with the old install untouched. After each upgrade, one
# uninstall entry at the new version, one folder with the new program, one Start-menu
# shortcut; its quiet uninstall string then leaves no entry, program or shortcut.
#
# usage: installer_upgrade.sh OLD_RELEASE_DIR NEW_RELEASE_DIR
set -euo pipefail
# shellcheck source=tests/win32/wine.sh
source "$(dirname "$0")/../win32/wine.sh"
wine_script 1024x768

# Of each release: its installer, its version, and its program as its zip holds it.
old_setup=$(ls "$1"/triangletool-*-windows-x64-setup.exe)
new_setup=$(ls "$2"/triangletool-*-windows-x64-setup.exe)
version_of() { local name=${1##*/triangletool-}; echo "${name%-windows-x64-setup.exe}"; }
old_version=$(version_of "$old_setup")
new_version=$(version_of "$new_setup")
unzip -p "$1"/triangletool-*-windows-x64.zip Triangletool.exe >"$work/old.exe"
unzip -p "$2"/triangletool-*-windows-x64.zip Triangletool.exe >"$work/new.exe"
[ "$old_version" != "$new_version" ] || fail "both releases are $old_version"
! cmp -s "$work/old.exe" "$work/new.exe" || fail "the two releases hold the same program"

user_programs=$(windows_folder LocalAppData)'\Programs\Triangletool'
program_files='C:\Program Files\Triangletool'
user_menu=$(unix_path "$(windows_folder AppData)\\Microsoft\\Windows\\Start Menu\\Programs")
common_menu=$(unix_path "$(windows_folder ProgramData)\\Microsoft\\Windows\\Start Menu\\Programs")
if [ -z "$user_menu" ] || [ -z "$common_menu" ]; then fail "wine's folders are unknown"; fi
uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall\Triangletool'
running=""

# A value of the uninstall entry in HKCU or HKLM, as reg.exe reads it; status 1 when the
# entry or the value is not there.
entry() {  # HIVE NAME
    local out
    out=$(wine reg query "$1\\$uninstall_key" /v "$2" /reg:64 2>/dev/null | tr -d '\r') || return 1
    [ -n "$running" ] || wait_for_wine_programs "reg.exe to read $1"
    sed -n "s/^ *$2 \{1,\}REG_[A-Z_]* \{1,\}//p" <<<"$out" | grep . || return 1
}
has_entry() { entry "$1" DisplayName >/dev/null; }
other_hive() { if [ "$1" = HKCU ]; then echo HKLM; else echo HKCU; fi; }
menu_of() { if [ "$1" = HKCU ]; then echo "$user_menu"; else echo "$common_menu"; fi; }

# Runs a program to its end and sets status to its exit status; then waits for every
# program of the prefix to end too (an uninstaller hands over to a copy of itself),
# unless one is meant to go on running (running is set).
run() {  # what program argument...
    local what=$1
    shift
    status=0
    wine "$@" || status=$?
    [ -n "$running" ] || wait_for_wine_programs "$what"
    echo "$what: status $status"
}

# The one install of hive: its entry at version, in folder, with exactly program there,
# its licence and uninstaller, and its one shortcut.
expect_install() {  # what HIVE WINDOWS_FOLDER VERSION PROGRAM
    local what=$1 hive=$2 folder=$3 version=$4 program=$5 location folder_unix
    has_entry "$hive" || fail "$what: no uninstall entry under $hive"
    [ "$(entry "$hive" DisplayVersion)" = "$version" ] ||
        fail "$what: the entry under $hive is at version '$(entry "$hive" DisplayVersion)', not $version"
    location=$(entry "$hive" InstallLocation)
    [ "${location,,}" = "${folder,,}" ] || fail "$what: the entry under $hive says the program is in '$location', not '$folder'"
    folder_unix=$(unix_path "$folder")
    [ -f "$folder_unix/Triangletool.exe" ] || fail "$what: no Triangletool.exe in $folder: $(ls "$folder_unix" 2>&1)"
    cmp -s "$folder_unix/Triangletool.exe" "$program" || fail "$what: $folder holds another program than $version's"
    for file in LICENSE.txt THIRD-PARTY-NOTICES.txt uninstall.exe; do
        [ -f "$folder_unix/$file" ] || fail "$what: no $file in $folder: $(ls "$folder_unix")"
    done
    [ -f "$(menu_of "$hive")/Треугольник.lnk" ] || fail "$what: no Start-menu shortcut for $hive"
    echo "$what: one install for $hive, $version in $folder"
}
# Nothing of the program under hive: no entry, no shortcut.
expect_none() {  # what HIVE
    ! has_entry "$2" || fail "$1: an uninstall entry under $2 too, at $(entry "$2" DisplayVersion) in $(entry "$2" InstallLocation)"
    [ ! -e "$(menu_of "$2")/Треугольник.lnk" ] || fail "$1: a Start-menu shortcut for $2 too"
}
expect_no_folder() {  # what WINDOWS_FOLDER
    [ ! -e "$(unix_path "$2")" ] || fail "$1: a folder $2 too: $(ls "$(unix_path "$2")")"
}

# Removed by the entry's own quiet uninstall string, leaving nothing of it.
uninstall() {  # what HIVE
    local what=$1 hive=$2 quiet folder
    quiet=$(entry "$hive" QuietUninstallString) || fail "$what: no quiet uninstall string under $hive"
    folder=$(entry "$hive" InstallLocation)
    # A status other than 0 ends the script, by wine_script's trap.
    run_uninstall_string "$what: the uninstaller" "$quiet"
    expect_none "$what: after '$quiet'" "$hive"
    expect_no_folder "$what: after '$quiet'" "$folder"
}

# An installer with its switches as a command line holds them: /D= comes last and
# unquoted, spaces and all, as winget writes it.
install() {  # what SETUP SWITCHES
    local switches
    read -r -a switches <<<"$3"
    run "$1: ${2##*/} $3" "$2" "${switches[@]}"
}
upgrade() {  # what OLD_SWITCHES NEW_SWITCHES
    install "$1" "$old_setup" "$2"
    [ "$status" = 0 ] || fail "$1: $old_version's installer ended with status $status"
    install "$1" "$new_setup" "$3"
    [ "$status" = 0 ] || fail "$1: $new_version's installer ended with status $status"
}

upgrade "one user, then no switch" "/S /CurrentUser" "/S"
expect_install "one user, then no switch" HKCU "$user_programs" "$new_version" "$work/new.exe"
expect_none "one user, then no switch" HKLM
expect_no_folder "one user, then no switch" "$program_files"
uninstall "one user, then no switch" HKCU

upgrade "all users, then no switch" "/S /AllUsers" "/S"
expect_install "all users, then no switch" HKLM "$program_files" "$new_version" "$work/new.exe"
expect_none "all users, then no switch" HKCU
expect_no_folder "all users, then no switch" "$user_programs"
uninstall "all users, then no switch" HKLM

# A switch for the other mode installs as asked and leaves the other install alone.
upgrade "all users, then /CurrentUser" "/S /AllUsers" "/S /CurrentUser"
expect_install "all users, then /CurrentUser" HKCU "$user_programs" "$new_version" "$work/new.exe"
expect_install "all users, then /CurrentUser" HKLM "$program_files" "$old_version" "$work/old.exe"
uninstall "all users, then /CurrentUser" HKCU
uninstall "all users, then /CurrentUser" HKLM

# winget install --location passes /D=; the next version keeps the folder.
chosen='C:\Chosen folder\Triangle'
upgrade "a chosen folder, one user" "/S /CurrentUser /D=$chosen" "/S"
expect_install "a chosen folder, one user" HKCU "$chosen" "$new_version" "$work/new.exe"
expect_none "a chosen folder, one user" HKLM
expect_no_folder "a chosen folder, one user" "$user_programs"
uninstall "a chosen folder, one user" HKCU

shared='C:\Shared\Triangle'
upgrade "a chosen folder, all users" "/S /AllUsers /D=$shared" "/S"
expect_install "a chosen folder, all users" HKLM "$shared" "$new_version" "$work/new.exe"
expect_no_folder "a chosen folder, all users" "$program_files"
# Another /D= moves the install: one folder, the earlier one gone.
install "a chosen folder, moved" "$new_setup" "/S /D=$chosen"
[ "$status" = 0 ] || fail "a chosen folder, moved: status $status"
expect_install "a chosen folder, moved" HKLM "$chosen" "$new_version" "$work/new.exe"
expect_no_folder "a chosen folder, moved" "$shared"
expect_none "a chosen folder, moved" HKCU
uninstall "a chosen folder, moved" HKLM

# The program running from the folder: the silent upgrade ends non-zero and changes
# nothing; once the program has ended, it upgrades.
install "the program running" "$old_setup" "/S /CurrentUser"
running=yes
wine "$(unix_path "$user_programs")/Triangletool.exe" >/dev/null 2>&1 &
pids+=($!)
wait_for_window '^Треугольник$'
folder_files() { (cd "$(unix_path "$user_programs")" && find . -type f -exec sha256sum {} + | LC_ALL=C sort); }
folder_files >"$work/before"
install "the program running" "$new_setup" /S
[ "$status" != 0 ] || fail "the program running: $new_version's silent installer ended with status 0"
expect_install "the program running, refused" HKCU "$user_programs" "$old_version" "$work/old.exe"
folder_files | diff "$work/before" - >&2 || fail "the program running: the refused install changed the files above"
wineserver -k
running=""
wait_for_wine_programs "the program to end"
install "the program ended" "$new_setup" /S
[ "$status" = 0 ] || fail "the program ended: $new_version's installer ended with status $status"
expect_install "the program ended" HKCU "$user_programs" "$new_version" "$work/new.exe"
uninstall "the program ended" HKCU
echo "installer: every upgrade from $old_version to $new_version as above"

#!/bin/bash
# SPDX-License-Identifier: MIT
# The installer under wine, as a Windows user meets it, in each of its modes: for all
# users (/S /AllUsers, and /S alone, since wine's user has administrator rights) and for
# the user alone (/S /CurrentUser). Each installed silently, its files (the program,
# hardened, with its licence), its Start-menu shortcut and its uninstall entry in place
# for that mode; the installed program started and its window seen by the probe; then
# removed by the entry's own quiet uninstall string, leaving nothing. Over an install for
# the user alone, the installer run for all users names that install on its page of
# modes, and says that it leaves it in place; and while that install's program runs,
# the installer run by hand asks to close it, and on Cancel ends with nothing changed.
#
# usage: installer.sh SETUP PROBE
set -euo pipefail
# shellcheck source=tests/win32/wine.sh
source "$(dirname "$0")/wine.sh"
setup=$1 probe_exe=$2
wine_script 1024x768
# The upstream version, without the Debian revision.
version=$(dpkg-parsechangelog -l "$(dirname "$0")/../../debian/changelog" -S Version)
version=${version%-*}

check_mode() {  # switches... -- HIVE FOLDER START_MENU
    local switches=() hive folder menu
    while [ "$1" != -- ]; do switches+=("$1"); shift; done
    hive=$2 folder=$3 menu=$4
    local shortcut="$menu/Треугольник.lnk"
    entry() { wine "$probe_exe" uninstall "$1" "$hive" 2>/dev/null; }
    wine_to_the_end "the installer run with ${switches[*]}" "$setup" "${switches[@]}"
    [ -f "$folder/Triangletool.exe" ] || fail "${switches[*]}: no Triangletool.exe in $folder"
    [ -f "$folder/LICENSE.txt" ] || fail "${switches[*]}: no licence beside the program"
    # The licences of the runtime linked into the program: GCC's, with its exception,
    # and mingw-w64's, winpthreads' among them.
    for awaited in "GCC RUNTIME LIBRARY EXCEPTION" "mingw-w64-libraries/winpthreads"; do
        grep -qF "$awaited" "$folder/THIRD-PARTY-NOTICES.txt" 2>/dev/null ||
            fail "${switches[*]}: THIRD-PARTY-NOTICES.txt beside the program lacks \"$awaited\": $(ls "$folder")"
    done
    [ -f "$folder/uninstall.exe" ] || fail "${switches[*]}: no uninstaller"
    [ -f "$shortcut" ] || fail "${switches[*]}: no Start-menu shortcut: $(ls "$menu" 2>&1)"
    [ "$(entry DisplayName)" = "Треугольник" ] || fail "${switches[*]}: the uninstall entry's name is '$(entry DisplayName)'"
    [ "$(entry DisplayVersion)" = "$version" ] || fail "${switches[*]}: the uninstall entry's version is '$(entry DisplayVersion)'"
    [ "$(entry Publisher)" = "The Triangle developers" ] || fail "${switches[*]}: no publisher"
    case $(entry DisplayIcon) in *Triangletool.exe,0) ;; *) fail "${switches[*]}: the entry's icon is '$(entry DisplayIcon)'" ;; esac
    [ "$(entry EstimatedSize)" != "" ] || fail "${switches[*]}: no size in the uninstall entry"
    local other=HKCU
    [ "$hive" = HKLM ] || other=HKLM
    ! wine "$probe_exe" uninstall DisplayName "$other" >/dev/null 2>&1 || fail "${switches[*]}: an uninstall entry under $other too"
    # The program installed is the hardened one.
    bash "$(dirname "$0")/hardening.sh" "$folder/Triangletool.exe"

    # The installed program starts and shows its form.
    wine "$folder/Triangletool.exe" >/dev/null 2>&1 &
    pids+=($!)
    wait_for "the program installed by ${switches[*]}" wine "$probe_exe" client
    wineserver -k
    wait_for_wine_programs "the installed program to end"

    # Removed as the system's settings remove it quietly: by the entry's own command.
    local quiet
    quiet=$(entry QuietUninstallString)
    run_uninstall_string "${switches[*]}: the uninstaller and the copy of itself it hands over to" "$quiet"
    # Once they have ended, what is left stays.
    local left=()
    [ ! -e "$folder" ] || left+=("the folder: $(find "$folder" -mindepth 1 -printf '%P ' 2>/dev/null)")
    [ ! -e "$shortcut" ] || left+=("the shortcut")
    ! entry DisplayName >/dev/null || left+=("the uninstall entry")
    [ ${#left[@]} -eq 0 ] || fail "${switches[*]}: still there after '$quiet': ${left[*]}"
    echo "installer ${switches[*]}: installed in $folder, started, and removed by '$quiet', leaving nothing"
}

common_menu=$(unix_path "$(windows_folder ProgramData)\\Microsoft\\Windows\\Start Menu\\Programs")
user_menu=$(unix_path "$(windows_folder AppData)\\Microsoft\\Windows\\Start Menu\\Programs")
program_files="$WINEPREFIX/drive_c/Program Files/Triangletool"
user_programs=$(unix_path "$(windows_folder LocalAppData)\\Programs\\Triangletool")
if [ -z "$user_programs" ] || [ -z "$user_menu" ] || [ -z "$common_menu" ]; then fail "wine's folders are unknown"; fi

check_mode /S /AllUsers -- HKLM "$program_files" "$common_menu"
check_mode /S /CurrentUser -- HKCU "$user_programs" "$user_menu"
# /S alone: all users, for a user with administrator rights, as wine's is.
check_mode /S -- HKLM "$program_files" "$common_menu"

# Over an install for the user alone, the page of modes, reached from the licence page,
# tells of it.
wine_to_the_end "the installer run with /S /CurrentUser" "$setup" /S /CurrentUser
wine "$setup" /AllUsers >/dev/null 2>&1 &
pids+=($!)
wait_for_window '^Установка Треугольник'
texts_show() { wine "$probe_exe" texts "Установка Треугольник" 2>/dev/null | grep -F "$1"; }
wait_for "the licence page" texts_show "Принимаю"
xdotool key --window "$wid" Return
wait_for "the page of modes to name the install for the user alone" \
    texts_show "Треугольник $version уже установлен только для вас, в папке $(windows_folder LocalAppData)\Programs\Triangletool; установка для всех пользователей оставит его на месте."
wineserver -k
wait_for_wine_programs "the installer to end"
echo "installer /AllUsers over an install for the user alone: its page of modes says so"

# The program running: the installer, run by hand, asks to close it.
wine "$user_programs/Triangletool.exe" >/dev/null 2>&1 &
pids+=($!)
wait_for "the installed program" wine "$probe_exe" client
before=$(sha256sum "$user_programs/uninstall.exe")
wine "$setup" /CurrentUser >/dev/null 2>&1 &
pids+=($!)
wait_for_window '^Установка Треугольник'
# The licence, the page of modes (wine's user may choose) and the folder, each taken as
# it stands.
for page in "Принимаю" "Установить только для текущего пользователя" "Папка установки"; do
    wait_for "the page with '$page'" texts_show "$page"
    xdotool key --window "$wid" Return
done
wait_for "the box that asks to close the running program" \
    texts_show "Треугольник запущен из папки $(windows_folder LocalAppData)\Programs\Triangletool. Закройте его"
# The box has the keyboard's focus: Escape is its Cancel.
xdotool key Escape
wait_for "the installer to end on Cancel" sh -c '! xdotool search --onlyvisible --name "^Установка Треугольник" >/dev/null'
[ "$(wine "$probe_exe" uninstall DisplayVersion HKCU 2>/dev/null)" = "$version" ] || fail "the refused install changed the entry"
[ "$(sha256sum "$user_programs/uninstall.exe")" = "$before" ] || fail "the refused install wrote the uninstaller"
wineserver -k
wait_for_wine_programs "the program and the installer to end"
echo "installer over the running program: it asked to close it, and Cancel changed nothing"

run_uninstall_string "the uninstaller for the user alone" "$(wine "$probe_exe" uninstall QuietUninstallString HKCU 2>/dev/null)"

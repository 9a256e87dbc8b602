; SPDX-License-Identifier: MIT
; The Windows installer, for the user alone or for all users, as the user chooses: for
; the user alone it needs no administrator rights and installs into
; %LOCALAPPDATA%\Programs\Triangletool, the user's Start menu and an uninstall entry
; under HKCU; for all users into Program Files, the common Start menu and HKLM. Each
; installs Triangletool.exe with its licence, the Start-menu shortcut "Треугольник"
; with the program's icon, and an uninstall entry with name, version, publisher, icon
; and size, whose uninstall strings remove it, silently with the quiet one, whichever
; it was. Silent with /S: /S /CurrentUser or /S /AllUsers; /D=FOLDER (last) chooses the
; folder in either. Over an earlier install, without a switch, it keeps that install's
; mode and folder, read back from its uninstall entry, and replaces it whole: one entry,
; one folder, one shortcut. Without a switch and without an earlier install: all users
; where the user has administrator rights, the user alone otherwise. While the program
; runs from the folder it asks to close it, and silently ends with status 2 having
; changed nothing. Uninstalling leaves nothing. Made reproducible: no file's time is
; stored. Defines from the build: VERSION, EXE, ICON, LICENSE, NOTICES, OUTFILE, and for a
; signed release SIGN_COMMAND.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
SetDateSave off
ManifestDPIAware true

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Triangletool"

; Elevated only when the user chooses all users and has the rights for it.
!define MULTIUSER_EXECUTIONLEVEL Highest
; An earlier install decides the mode and the folder: its entry under HKLM means all
; users, under HKCU the user alone, and its InstallLocation is the folder.
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_INSTDIR "Triangletool"
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_FUNCTION RegistryView
!define MULTIUSER_INSTALLMODE_UNFUNCTION un.RegistryView
!include "MultiUser.nsh"
!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "x64.nsh"

; A signed release: the uninstaller signed as it is written into the installer, and
; the installer once it is made.
!ifdef SIGN_COMMAND
    !uninstfinalize '${SIGN_COMMAND} "%1"' = 0
    !finalize '${SIGN_COMMAND} "%1"' = 0
!endif

Name "Треугольник"
OutFile "${OUTFILE}"
BrandingText "Треугольник ${VERSION}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!define MUI_PAGE_CUSTOMFUNCTION_SHOW ModePageShow
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Russian"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "ProductName" "Треугольник"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "FileDescription" "Установка программы «Треугольник»"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "CompanyName" "The Triangle developers"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "LegalCopyright" "MIT licence"

; The folder given with /D=, which NSIS puts into $INSTDIR before .onInit and the mode
; functions would replace with the mode's default.
Var ChosenFolder

; The 64-bit registry, where the program's entries belong, in either mode; called at the
; end of each change of mode, once the mode has set its folder.
Function RegistryView
    SetRegView 64
    StrCmp $ChosenFolder "" +2
    StrCpy $INSTDIR $ChosenFolder
FunctionEnd

Function un.RegistryView
    SetRegView 64
FunctionEnd

Function .onInit
    StrCpy $ChosenFolder $INSTDIR
    !insertmacro MULTIUSER_INIT
FunctionEnd

; The mode page names an install that is there already; an install for the other users
; leaves it in place, which the page says.
Function ModePageShow
    StrCpy $0 ""
    ReadRegStr $1 HKCU "${UNINSTALL_KEY}" "InstallLocation"
    ReadRegStr $2 HKCU "${UNINSTALL_KEY}" "DisplayVersion"
    StrCmp $1 "" +2
    StrCpy $0 "Треугольник $2 уже установлен только для вас, в папке $1; установка для всех пользователей оставит его на месте.$\r$\n"
    ReadRegStr $1 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    ReadRegStr $2 HKLM "${UNINSTALL_KEY}" "DisplayVersion"
    StrCmp $1 "" +2
    StrCpy $0 "$0Треугольник $2 уже установлен для всех пользователей, в папке $1; установка только для вас оставит его на месте."
    StrCmp $0 "" nothing_installed
    ${NSD_CreateLabel} 0 90u 100% 40u "$0"
    Pop $1
    nothing_installed:
FunctionEnd

; Ends the install, with status 2 and nothing changed, while Triangletool.exe in the
; folder $0 runs: Windows lets no one write a running program's file, and File would
; otherwise go on without it. Asks to close it first, unless silent.
Function RefuseWhileRunning
    retry:
    IfFileExists "$0\Triangletool.exe" 0 free
    ClearErrors
    FileOpen $1 "$0\Triangletool.exe" a
    IfErrors running
    FileClose $1
    Goto free
    running:
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "Треугольник запущен из папки $0. Закройте его и нажмите «Повтор»; «Отмена» прервёт установку, ничего не изменив." /SD IDCANCEL IDRETRY retry
    SetErrorLevel 2
    Quit
    free:
FunctionEnd

; The uninstaller is told its mode by its uninstall strings: /CurrentUser or /AllUsers.
Function un.onInit
    !insertmacro MULTIUSER_UNINIT
FunctionEnd

Section
    ; The earlier install of this mode, if any, and where it is.
    ReadRegStr $R0 SHCTX "${UNINSTALL_KEY}" "InstallLocation"
    StrCpy $0 $INSTDIR
    Call RefuseWhileRunning
    StrCmp $R0 "" +3
    StrCpy $0 $R0
    Call RefuseWhileRunning

    SetOutPath "$INSTDIR"
    SetOverwrite on
    ClearErrors
    File "/oname=Triangletool.exe" "${EXE}"
    File "/oname=LICENSE.txt" "${LICENSE}"
    File "/oname=THIRD-PARTY-NOTICES.txt" "${NOTICES}"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    IfErrors 0 written
    MessageBox MB_OK|MB_ICONSTOP "Не удалось записать файлы программы в папку $INSTDIR." /SD IDOK
    SetErrorLevel 2
    Quit
    written:
    ; An earlier install in another folder (/D= or the folder page chose a new one): its
    ; files go, and its folder with them if nothing else is in it.
    StrCmp $R0 "" moved
    StrCmp $R0 $INSTDIR moved
    Delete "$R0\Triangletool.exe"
    Delete "$R0\LICENSE.txt"
    Delete "$R0\THIRD-PARTY-NOTICES.txt"
    Delete "$R0\uninstall.exe"
    RMDir "$R0"
    moved:
    CreateShortcut "$SMPROGRAMS\Треугольник.lnk" "$INSTDIR\Triangletool.exe" "" "$INSTDIR\Triangletool.exe" 0
    ; SHCTX is HKLM for all users and HKCU for the user alone.
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "Треугольник"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "The Triangle developers"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Triangletool.exe,0"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S /$MultiUser.InstallMode'
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
    Delete "$SMPROGRAMS\Треугольник.lnk"
    Delete "$INSTDIR\Triangletool.exe"
    Delete "$INSTDIR\LICENSE.txt"
    Delete "$INSTDIR\THIRD-PARTY-NOTICES.txt"
    ; This runs in the copy of the uninstaller that the one in the folder hands over to
    ; and then ends. Until that one has ended its file cannot be deleted, and on a busy
    ; machine the copy can get here first: it tries again, for up to 30 seconds.
    StrCpy $0 0
    retry_uninstaller:
    ClearErrors
    Delete "$INSTDIR\uninstall.exe"
    IfErrors 0 uninstaller_deleted
    IntOp $0 $0 + 1
    IntCmp $0 300 uninstaller_deleted
    Sleep 100
    Goto retry_uninstaller
    uninstaller_deleted:
    RMDir "$INSTDIR"
    DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd

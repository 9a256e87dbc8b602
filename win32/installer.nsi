; SPDX-License-Identifier: MIT
; The Windows installer, for the user alone or for all users, as the user chooses: for
; the user alone it needs no administrator rights and installs into
; %LOCALAPPDATA%\Programs\Triangletool, the user's Start menu and an uninstall entry
; under HKCU; for all users into Program Files, the common Start menu and HKLM. Each
; installs Triangletool.exe with its licence, the Start-menu shortcut "Треугольник"
; with the program's icon, and an uninstall entry with name, version, publisher, icon
; and size, whose uninstall strings remove it, silently with the quiet one, whichever
; it was. Silent with /S: /S /CurrentUser or /S /AllUsers, and /S alone for all users
; where the user has administrator rights, the user alone otherwise. Uninstalling
; leaves nothing. Made reproducible: no file's time is stored. Defines from the build:
; VERSION, EXE, ICON, LICENSE, OUTFILE, and for a signed release SIGN_COMMAND.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
SetDateSave off
ManifestDPIAware true

; Elevated only when the user chooses all users and has the rights for it.
!define MULTIUSER_EXECUTIONLEVEL Highest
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

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Triangletool"

Name "Треугольник"
OutFile "${OUTFILE}"
BrandingText "Треугольник ${VERSION}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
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

; The 64-bit registry, where the program's entries belong, in either mode.
Function RegistryView
    SetRegView 64
FunctionEnd

Function un.RegistryView
    SetRegView 64
FunctionEnd

Function .onInit
    !insertmacro MULTIUSER_INIT
FunctionEnd

; The uninstaller is told its mode by its uninstall strings: /CurrentUser or /AllUsers.
Function un.onInit
    !insertmacro MULTIUSER_UNINIT
FunctionEnd

Section
    SetOutPath "$INSTDIR"
    File "/oname=Triangletool.exe" "${EXE}"
    File "/oname=LICENSE.txt" "${LICENSE}"
    WriteUninstaller "$INSTDIR\uninstall.exe"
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

; The Dimostratori installer for Windows 10 and 11, 64-bit, in the language of Windows where it has
; it (translations/*.ts), in Italian otherwise. With administrator rights
; it installs into Program Files for all users, without them into the user's own programs folder;
; /S installs silently, /D=FOLDER (last on the command line) chooses the folder. The uninstaller,
; listed in Apps & features, removes every file and registry key that the installer wrote.
;   The languages, their texts and the programs' lines are filled in by the build:
;   packaging/translated_files.py writes this file into build-windows/packaging/windows/, where
;   makensis reads it.
; makensis -DVERSION=1.0.0 -DSOURCE=<portable folder> -DOUTFILE=<setup.exe> -DICONS=<icons>
;          -DFILES=<files.nsh> -DUNFILES=<unfiles.nsh> installer.nsi   (tools/windows/package.sh)
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel highest
ManifestSupportedOS {8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}

!include MUI2.nsh
!include LogicLib.nsh
!include WinVer.nsh
!include x64.nsh
!include FileFunc.nsh

!define PRODUCT "Dimostratori"
!define PUBLISHER "Dimostratori maintainers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Dimostratori"
!define MENU_FOLDER "$SMPROGRAMS\Dimostratori"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
BrandingText "${PRODUCT} ${VERSION}"
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1040 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1040 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1040 "FileDescription" "Installazione di ${PRODUCT} ${VERSION}"
VIAddVersionKey /LANG=1040 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1040 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1040 "LegalCopyright" "© ${PUBLISHER}"

!define MUI_ICON "${ICONS}\Corvalen.ico"
!define MUI_UNICON "${ICONS}\Corvalen.ico"
!define MUI_ABORTWARNING
!define MUI_WELCOMEPAGE_TEXT "$(DEMO_WELCOME)"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${SOURCE}\licenze\LEGGIMI-licenze.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; Italian first: the language of a Windows that speaks none of them. Then our own texts in each.
@NSIS_LANGUAGES@

; The MSI's upgrade code (dimostratori.wxs): every version of the MSI shares it.
!define MSI_UPGRADE_CODE "{5DBF86F5-FE42-4677-99AC-5A89D9DCEFF0}"
; Where an earlier setup.exe installed the programs in this context (all users or this user),
; when its uninstaller is still there; empty otherwise.
Var PreviousFolder

Function .onInit
    ${IfNot} ${AtLeastWin10}
    ${OrIfNot} ${RunningX64}
        MessageBox MB_ICONSTOP|MB_OK "$(DEMO_TOO_OLD)" /SD IDOK
        SetErrorLevel 3
        Quit
    ${EndIf}
    SetRegView 64
    Call RefuseBesideMsi
    UserInfo::GetAccountType
    Pop $0
    ${If} $0 == "Admin"
        SetShellVarContext all
    ${Else}
        SetShellVarContext current
    ${EndIf}
    Call FindPreviousCopy
    ; Without /D a reinstall goes where the programs already are.
    ${If} $INSTDIR == ""
        StrCpy $INSTDIR $PreviousFolder
    ${EndIf}
    ${If} $INSTDIR == ""
    ${AndIf} $0 == "Admin"
        StrCpy $INSTDIR "$PROGRAMFILES64\${PRODUCT}"
    ${ElseIf} $INSTDIR == ""
        StrCpy $INSTDIR "$LOCALAPPDATA\Programs\${PRODUCT}"
    ${EndIf}
FunctionEnd

; The MSI and this installer would share the folder and the Start menu, and removing either
; would break the other: with the MSI there, nothing is installed (status 4 when silent).
Function RefuseBesideMsi
    System::Call 'msi::MsiEnumRelatedProductsW(w "${MSI_UPGRADE_CODE}", i 0, i 0, w .r1) i .r0'
    ${If} $0 == 0
        MessageBox MB_ICONSTOP|MB_OK "$(DEMO_BESIDE_MSI)" /SD IDOK
        SetErrorLevel 4
        Quit
    ${EndIf}
FunctionEnd

Function FindPreviousCopy
    ReadRegStr $PreviousFolder SHCTX "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $PreviousFolder != ""
    ${AndIfNot} ${FileExists} "$PreviousFolder\Disinstalla.exe"
        StrCpy $PreviousFolder ""
    ${EndIf}
FunctionEnd

; The earlier copy goes first, by its own uninstaller, wherever it is: in another folder it
; would stay behind, unknown to the new uninstaller; in this one, files that the new version no
; longer has would. When it cannot be removed nothing is installed (status 5 when silent).
Section "-PreviousCopy"
    ${If} $PreviousFolder == ""
        Return
    ${EndIf}
    DetailPrint "$(DEMO_REMOVING)"
    ClearErrors
    ExecWait '"$PreviousFolder\Disinstalla.exe" /S _?=$PreviousFolder' $1
    ${If} ${Errors}
    ${OrIf} $1 != 0
        MessageBox MB_ICONSTOP|MB_OK "$(DEMO_NOT_REMOVED)" /SD IDOK
        SetErrorLevel 5
        Quit
    ${EndIf}
    ; Run in place, the old uninstaller cannot remove itself.
    Delete "$PreviousFolder\Disinstalla.exe"
    RMDir "$PreviousFolder"
SectionEnd

Section "Dimostratori"
    SetOutPath "$INSTDIR"
    !include "${FILES}"
    WriteUninstaller "$INSTDIR\Disinstalla.exe"

    ; Each program and its presentation mode, named in the installer's language.
    CreateDirectory "${MENU_FOLDER}"
@NSIS_SHORTCUTS@

    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Corvalen.exe,0"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Disinstalla.exe"'
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Disinstalla.exe" /S'
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Function un.onInit
    SetRegView 64
    ; Installed for all users when the machine's uninstall entry names this folder.
    ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 == $INSTDIR
        SetShellVarContext all
    ${Else}
        SetShellVarContext current
    ${EndIf}
FunctionEnd

; The shortcuts by their names in every language: Windows may speak another one by now.
!macro UninstallShortcuts
@NSIS_REMOVE_SHORTCUTS@
    RMDir "${MENU_FOLDER}"
!macroend

Section "Uninstall"
    !include "${UNFILES}"
    Delete "$INSTDIR\Disinstalla.exe"
    RMDir "$INSTDIR"
    !insertmacro UninstallShortcuts
    DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd

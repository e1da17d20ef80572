; The Windows installer of quarvel Sound Librarian: both programs, the licence and the README in
; Program Files, a Start menu entry, the file types the application opens from the desktop,
; and an uninstaller that takes all of it away again.
;
; Built by scripts/package-windows.sh:
;   makensis -DVERSION=1.2.3.4 -DSTAGE=<folder with the files> -DOUTFILE=<installer.exe> installer.nsi
; Silent use: "installer.exe /S" and "uninstall.exe /S".

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!include "MUI2.nsh"

!ifndef VERSION
  !error "VERSION must be defined"
!endif
!ifndef STAGE
  !error "STAGE must be defined"
!endif
!ifndef OUTFILE
  !error "OUTFILE must be defined"
!endif

!define PRODUCT "quarvel Sound Librarian"
!define MAKER "VALTOR"
!define APP_EXE "quarvel Sound Librarian.exe"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"
!define CLASSES "Software\Classes"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
VIProductVersion "${VERSION}"
VIAddVersionKey /LANG=0 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileDescription" "${PRODUCT} installer"
VIAddVersionKey /LANG=0 "CompanyName" "${MAKER}"
VIAddVersionKey /LANG=0 "LegalCopyright" "GPL-3.0-or-later"

!define MUI_ABORTWARNING
!insertmacro MUI_PAGE_LICENSE "${STAGE}\LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\${APP_EXE}"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Japanese"

; A file type the application opens: the extension names our type, and the type opens the
; file in the application (a second start hands it to the window already open).
!macro AssociateFileType EXTENSION TYPE DESCRIPTION
  WriteRegStr HKLM "${CLASSES}\${EXTENSION}" "" "${TYPE}"
  WriteRegStr HKLM "${CLASSES}\${TYPE}" "" "${DESCRIPTION}"
  WriteRegStr HKLM "${CLASSES}\${TYPE}\DefaultIcon" "" '"$INSTDIR\${APP_EXE}",0'
  WriteRegStr HKLM "${CLASSES}\${TYPE}\shell\open\command" "" '"$INSTDIR\${APP_EXE}" "%1"'
!macroend

; Removes the type; the extension only while it still names our type, so that a program
; installed later that took the extension over keeps it.
!macro UnassociateFileType EXTENSION TYPE
  ReadRegStr $0 HKLM "${CLASSES}\${EXTENSION}" ""
  StrCmp $0 "${TYPE}" 0 +2
    DeleteRegKey HKLM "${CLASSES}\${EXTENSION}"
  DeleteRegKey HKLM "${CLASSES}\${TYPE}"
!macroend

Section "Install"
  SetRegView 64
  SetShellVarContext all
  SetOutPath "$INSTDIR"
  File "${STAGE}\${APP_EXE}"
  File "${STAGE}\qrvl.exe"
  File "${STAGE}\LICENSE.txt"
  File "${STAGE}\README.txt"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\${APP_EXE}"

  !insertmacro AssociateFileType ".qrvllib" "quarvelSoundLibrarian.Library" "quarvel library file"
  !insertmacro AssociateFileType ".qrvlprog" "quarvelSoundLibrarian.Program" "quarvel program file"
  !insertmacro AssociateFileType ".qrvlpreset" "quarvelSoundLibrarian.Preset" "quarvel preset file"

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${MAKER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" '"$INSTDIR\${APP_EXE}",0'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1

  ; Tells the desktop that file types changed (SHCNE_ASSOCCHANGED).
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

; The user's settings and presets in %APPDATA% are the user's own data and stay.
Section "Uninstall"
  SetRegView 64
  SetShellVarContext all
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"

  !insertmacro UnassociateFileType ".qrvllib" "quarvelSoundLibrarian.Library"
  !insertmacro UnassociateFileType ".qrvlprog" "quarvelSoundLibrarian.Program"
  !insertmacro UnassociateFileType ".qrvlpreset" "quarvelSoundLibrarian.Preset"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"

  Delete "$INSTDIR\${APP_EXE}"
  Delete "$INSTDIR\qrvl.exe"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"

  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

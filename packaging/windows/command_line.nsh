; kanzaro-convert where a Windows user looks for it: on the user's PATH (a
; choice on the components page, checked by default), in App Paths, and a
; Start-menu item that opens cmd in the user's folder with kanzaro-convert
; ready and its help shown once. The uninstaller removes each, and from PATH
; only the entry the installer added. Included by NSIS.template.in after the
; install section and before the uninstall section, so that these run after
; the one and before the other.

  !define APP_PATHS_KEY "Software\Microsoft\Windows\CurrentVersion\App Paths\kanzaro-convert.exe"
  !define COMMAND_PROMPT_SHORTCUT "kanzaro-convert (コマンド プロンプト)"
  ; The folder added to PATH, kept for the uninstaller under the user's key
  ; (the user whose PATH it is), removed with the entry.
  !define PATH_ENTRY_KEY "Software\Kanzaro"
  !define PATH_ENTRY_VALUE "UserPathEntry"

  LangString UserPathSection ${LANG_ENGLISH} "Add kanzaro-convert to my PATH (current user)"
  LangString UserPathSection ${LANG_JAPANESE} "kanzaro-convert を PATH に追加する (現在のユーザー)"
  LangString PathTooLong ${LANG_ENGLISH} "Your PATH is too long to be changed safely here; add $INSTDIR to it yourself."
  LangString PathTooLong ${LANG_JAPANESE} "PATH が長すぎるため安全に変更できません。$INSTDIR をご自分で追加してください。"

; $0: a PATH value, $1: a folder. Out: $2 the value without every entry that
; names the folder (with or without a final "\", in any case, as Windows
; compares them), $3 1 when there was one, else 0. The other entries keep
; their text and order.
!macro PATH_WITHOUT un
Function ${un}PathWithout
  StrCpy $2 ""
  StrCpy $3 0
  StrCpy $4 $0
  StrCpy $8 0  ; entries kept so far
  ${Do}
    StrCpy $5 0
    ${Do}
      StrCpy $6 $4 1 $5
      ${If} $6 == ""
      ${OrIf} $6 == ";"
        ${ExitDo}
      ${EndIf}
      IntOp $5 $5 + 1
    ${Loop}
    StrCpy $7 $4 $5
    ${If} $7 == $1
    ${OrIf} $7 == "$1\"
      StrCpy $3 1
    ${Else}
      ${If} $8 > 0
        StrCpy $2 "$2;"
      ${EndIf}
      StrCpy $2 "$2$7"
      IntOp $8 $8 + 1
    ${EndIf}
    ${If} $6 == ""
      ${ExitDo}
    ${EndIf}
    IntOp $5 $5 + 1
    StrCpy $4 $4 "" $5
  ${Loop}
FunctionEnd
!macroend
!insertmacro PATH_WITHOUT ""
!insertmacro PATH_WITHOUT "un."

Section "$(UserPathSection)" UserPath
  ClearErrors
  ReadRegStr $0 HKCU "Environment" "Path"
  ; NSIS strings have a fixed size: a PATH near it would come back cut.
  StrLen $9 $0
  IntOp $9 $9 + 260
  ${If} $9 >= ${NSIS_MAX_STRLEN}
    DetailPrint "$(PathTooLong)"
    MessageBox MB_OK|MB_ICONEXCLAMATION "$(PathTooLong)" /SD IDOK
    Return
  ${EndIf}
  StrCpy $1 $INSTDIR
  Call PathWithout
  ${If} $3 == 1
    Return  ; there already: nothing added, nothing to remove later
  ${EndIf}
  ${If} $0 == ""
    StrCpy $0 $INSTDIR
  ${Else}
    StrCpy $9 $0 1 -1
    ${If} $9 == ";"
      StrCpy $0 "$0$INSTDIR"
    ${Else}
      StrCpy $0 "$0;$INSTDIR"
    ${EndIf}
  ${EndIf}
  WriteRegExpandStr HKCU "Environment" "Path" $0
  WriteRegStr HKCU "${PATH_ENTRY_KEY}" "${PATH_ENTRY_VALUE}" $INSTDIR
  ; New cmd windows started from Explorer see the change.
  SendMessage ${HWND_BROADCAST} ${WM_SETTINGCHANGE} 0 "STR:Environment" /TIMEOUT=5000
SectionEnd

Section "-CommandLine"
  WriteRegStr HKLM "${APP_PATHS_KEY}" "" "$INSTDIR\kanzaro-convert.exe"
  WriteRegStr HKLM "${APP_PATHS_KEY}" "Path" $INSTDIR
  ; cmd strips the outer quotes of /k's command; %...% are read when it opens.
  !insertmacro MUI_STARTMENU_WRITE_BEGIN Application
    CreateShortCut "$SMPROGRAMS\$StartMenuFolder\${COMMAND_PROMPT_SHORTCUT}.lnk" \
      "$SYSDIR\cmd.exe" \
      '/k "cd /d "%USERPROFILE%" && set "PATH=$INSTDIR;%PATH%" && kanzaro-convert --help"' \
      "$INSTDIR\kanzaro-convert.exe" 0
  !insertmacro MUI_STARTMENU_WRITE_END
SectionEnd

Section "un.CommandLine"
  !insertmacro MUI_STARTMENU_GETFOLDER Application $StartMenuFolder
  Delete "$SMPROGRAMS\$StartMenuFolder\${COMMAND_PROMPT_SHORTCUT}.lnk"
  DeleteRegKey HKLM "${APP_PATHS_KEY}"
  ReadRegStr $1 HKCU "${PATH_ENTRY_KEY}" "${PATH_ENTRY_VALUE}"
  DeleteRegValue HKCU "${PATH_ENTRY_KEY}" "${PATH_ENTRY_VALUE}"
  DeleteRegKey /ifempty HKCU "${PATH_ENTRY_KEY}"
  ${If} $1 != ""
    ReadRegStr $0 HKCU "Environment" "Path"
    Call un.PathWithout
    ${If} $3 == 1
      ${If} $2 == ""
        DeleteRegValue HKCU "Environment" "Path"
      ${Else}
        WriteRegExpandStr HKCU "Environment" "Path" $2
      ${EndIf}
      SendMessage ${HWND_BROADCAST} ${WM_SETTINGCHANGE} 0 "STR:Environment" /TIMEOUT=5000
    ${EndIf}
  ${EndIf}
SectionEnd

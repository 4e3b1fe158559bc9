; What the installer and the uninstaller check before they change anything,
; so that a failure leaves the installed version whole: no Kanzaro running,
; no file of the folders in use, and (installer) a folder that can be used.
; Included by NSIS.template.in after MUI2, LogicLib, FileFunc and WordFunc;
; its texts are in both page languages.
;
; Exit codes, silent or not (docs/windows.md lists them):
!define EXIT_CANCELLED 1      ; Cancel on a page (NSIS's own)
!define EXIT_REFUSED 2        ; a downgrade refused, a question answered No
!define EXIT_RUNNING 3        ; Kanzaro runs, or a file of the folder is in use
!define EXIT_BAD_FOLDER 4     ; the folder cannot be used
!define EXIT_NOT_INSTALLED 5  ; the old version could not be removed

; RUNNING_MUTEX, defined by the includer, is the mutex both programs hold
; while they run (startup/running_mark.h).

Var FileInUse  ; the first file found that cannot be opened for writing
Var SkipFile   ; a file not to try (the uninstaller running in place)
Var TryHandle

LangString Running ${LANG_ENGLISH} "Kanzaro is running. Close every Kanzaro window and kanzaro-convert, then click Retry.$\n$\nCancel stops here and changes nothing."
LangString Running ${LANG_JAPANESE} "Kanzaro が実行中です。Kanzaro のウィンドウと kanzaro-convert をすべて終了してから [再試行] を押してください。$\n$\n[キャンセル] ではここで終了し、何も変更しません。"
LangString InUse ${LANG_ENGLISH} "$FileInUse is in use by a program and cannot be replaced or removed. Close that program, then click Retry.$\n$\nCancel stops here and changes nothing."
LangString InUse ${LANG_JAPANESE} "$FileInUse はプログラムが使用中のため、置き換えも削除もできません。そのプログラムを終了してから [再試行] を押してください。$\n$\n[キャンセル] ではここで終了し、何も変更しません。"
LangString BadFolder ${LANG_ENGLISH} "Kanzaro cannot be installed in $\"$R1$\": "
LangString BadFolder ${LANG_JAPANESE} "$\"$R1$\" には Kanzaro をインストールできません: "
LangString NotFullPath ${LANG_ENGLISH} "it is not a full path. Give one such as C:\Program Files\Kanzaro."
LangString NotFullPath ${LANG_JAPANESE} "完全なパスではありません。C:\Program Files\Kanzaro のように指定してください。"
LangString DriveRoot ${LANG_ENGLISH} "it is the root of a drive. Choose a folder in it."
LangString DriveRoot ${LANG_JAPANESE} "ドライブのルートです。その中のフォルダーを指定してください。"
LangString NoDrive ${LANG_ENGLISH} "its drive does not exist."
LangString NoDrive ${LANG_JAPANESE} "そのドライブがありません。"
LangString IsFile ${LANG_ENGLISH} "it is a file, not a folder."
LangString IsFile ${LANG_JAPANESE} "フォルダーではなくファイルです。"
LangString NotWritable ${LANG_ENGLISH} "files cannot be created there."
LangString NotWritable ${LANG_JAPANESE} "そこにはファイルを作成できません。"

; StopIfRunning / un.StopIfRunning: while Kanzaro runs, asks to close it
; (Retry/Cancel); Cancel, and silently at once, ends with EXIT_RUNNING.
; StopIfInUse / un.StopIfInUse DIR: the same while a file below DIR cannot be
; opened for writing (a program of an older version, which holds no mutex,
; or another program using a DLL).
!macro KANZARO_RUNNING_CHECKS un
Function ${un}IsKanzaroRunning  ; pushes 1 when it runs, else 0
  Push $0
  Push $1
  ; SYNCHRONIZE access; another user's mutex may refuse it, and is there.
  System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${RUNNING_MUTEX}") p .r0 ?e'
  Pop $1
  ${If} $0 P<> 0
    System::Call 'kernel32::CloseHandle(p r0)'
    StrCpy $0 1
  ${ElseIf} $1 == 5
    StrCpy $0 1
  ${Else}
    StrCpy $0 0
  ${EndIf}
  Pop $1
  Exch $0
FunctionEnd

Function ${un}StopIfRunning
  Push $0
  ${Do}
    Call ${un}IsKanzaroRunning
    Pop $0
    ${If} $0 == 0
      ${Break}
    ${EndIf}
    DetailPrint "$(Running)"
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(Running)" /SD IDCANCEL IDRETRY retry
    SetErrorLevel ${EXIT_RUNNING}
    Quit
    retry:
  ${Loop}
  Pop $0
FunctionEnd

Function ${un}TryFile  ; ${Locate} callback: $R9 the file
  ${If} $R9 != $SkipFile
    ClearErrors
    FileOpen $TryHandle $R9 a
    ${If} ${Errors}
      StrCpy $FileInUse $R9
      Push StopLocate
      Return
    ${EndIf}
    FileClose $TryHandle
  ${EndIf}
  Push ""
FunctionEnd

Function ${un}StopIfInUse  ; the folder on the stack
  Exch $0
  ${Do}
    StrCpy $FileInUse ""
    ${If} ${FileExists} "$0\*.*"
      ${${un}Locate} $0 "/L=F" ${un}TryFile
    ${EndIf}
    ${If} $FileInUse == ""
      ${Break}
    ${EndIf}
    DetailPrint "$(InUse)"
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(InUse)" /SD IDCANCEL IDRETRY retry
    SetErrorLevel ${EXIT_RUNNING}
    Quit
    retry:
  ${Loop}
  Pop $0
FunctionEnd
!macroend
!insertmacro KANZARO_RUNNING_CHECKS ""
!insertmacro KANZARO_RUNNING_CHECKS "un."

; CheckFolder: $R1 the folder; $R0 empty when it can be used, else why not.
; A full path: X:\... or \\server\share\...; not a drive's or share's root;
; its drive there; not a file, nor below one; the deepest part that exists
; takes a new file (tried with one, removed at once).
Function CheckFolder
  Push $0
  Push $1
  Push $2
  StrCpy $R0 ""
  ; Without its trailing backslashes.
  ${Do}
    StrCpy $0 $R1 1 -1
    ${If} $0 != "\"
      ${Break}
    ${EndIf}
    StrCpy $R1 $R1 -1
  ${Loop}
  StrCpy $0 $R1 2
  StrCpy $1 $R1 1 2
  StrCpy $2 $R1 1 1
  ${If} $0 == "\\"
    ; \\server\share is the root; a folder needs a fourth backslash.
    ${WordFind} $R1 "\" "*" $1
    ${If} $1 < 4
      StrCpy $R0 "$(DriveRoot)"
    ${EndIf}
    StrCpy $2 ""  ; a share that is not there shows below
  ${ElseIf} $2 == ":"
  ${AndIf} $1 == "\"
    StrCpy $2 $R1 3
  ${ElseIf} $2 == ":"
  ${AndIf} $1 == ""
    StrCpy $R0 "$(DriveRoot)"
  ${Else}
    StrCpy $R0 "$(NotFullPath)"
  ${EndIf}
  ${If} $R0 == ""
  ${AndIf} $2 != ""
  ${AndIfNot} ${FileExists} "$2*.*"
    StrCpy $R0 "$(NoDrive)"
  ${EndIf}
  ${If} $R0 == ""
    ; The deepest part of the path that exists, which must be a folder.
    StrCpy $0 $R1
    ${Do}
      ${If} ${FileExists} "$0\*.*"
        ${Break}
      ${EndIf}
      ${If} $0 == ""  ; nothing of it there: a share that cannot be reached
        StrCpy $R0 "$(NotWritable)"
        ${Break}
      ${EndIf}
      ${If} ${FileExists} $0
        StrCpy $R0 "$(IsFile)"
        ${Break}
      ${EndIf}
      ${GetParent} $0 $0
    ${Loop}
    ${If} $R0 != ""
    ${Else}
      ClearErrors
      FileOpen $1 "$0\kanzaro-install-check.tmp" w
      ${If} ${Errors}
        StrCpy $R0 "$(NotWritable)"
      ${Else}
        FileClose $1
        Delete "$0\kanzaro-install-check.tmp"
      ${EndIf}
    ${EndIf}
  ${EndIf}
  ${If} $R0 != ""
    StrCpy $R0 "$(BadFolder)$R0"
  ${EndIf}
  Pop $2
  Pop $1
  Pop $0
FunctionEnd

; RefuseBadFolder: CheckFolder on the folder given with /D=, as given (NSIS
; would pass over one that is not a full path for its default), or silently
; on $INSTDIR (interactively the directory page checks it); a refusal says
; why and ends with EXIT_BAD_FOLDER.
Function RefuseBadFolder
  Push $0
  ; NSIS cuts /D= off its own copy of the command line; the process's is whole.
  System::Call 'kernel32::GetCommandLineW() w .r0'
  ClearErrors
  ${WordFind} $0 " /D=" "E+1}" $R1
  ${If} ${Errors}
    StrCpy $R1 $INSTDIR
    ${IfNot} ${Silent}
      Pop $0
      Return
    ${EndIf}
  ${EndIf}
  Call CheckFolder
  ${If} $R0 != ""
    MessageBox MB_OK|MB_ICONSTOP "$R0" /SD IDOK
    SetErrorLevel ${EXIT_BAD_FOLDER}
    Quit
  ${EndIf}
  Pop $0
FunctionEnd

; The directory page's leave function: a folder that cannot be used is said
; why, and the page stays.
Function DirectoryLeave
  StrCpy $R1 $INSTDIR
  Call CheckFolder
  ${If} $R0 != ""
    MessageBox MB_OK|MB_ICONSTOP "$R0"
    Abort
  ${EndIf}
FunctionEnd

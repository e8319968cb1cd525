; The installer of the Windows folder, which is also what an update downloads and starts.
;   makensis -DDIST=<folder> -DARCH=x86_64|i686 -DOUTFILE=<installer.exe> packaging/windows/installer.nsi
; It asks for a folder only when the client is not installed yet, copies the folder there over what is in it,
; leaves NewUpdate.exe beside the program, so that the client starts afresh and shows its welcome pages, and
; starts the client, unless told /NOSTART. It is not signed here: see docs/updates.md.
;
; The 64-bit client goes to the 64-bit "Program Files" and its registry view; the 32-bit one where 32-bit
; programs go: "Program Files (x86)" and the registry's 32-bit view on a 64-bit Windows, "Program Files" on a
; 32-bit one. Each installer is a program of its client's architecture, and so finds both by itself.

!if "${ARCH}" == "x86_64"
    Target amd64-unicode
    !define PROGRAM_FOLDER "$PROGRAMFILES64\TovaPcClient"
!else
    Target x86-unicode
    !define PROGRAM_FOLDER "$PROGRAMFILES\TovaPcClient"
!endif
SetCompressor /SOLID lzma
RequestExecutionLevel admin
Name "Tova"
Caption "Tova 安装"
OutFile "${OUTFILE}"
InstallDir "${PROGRAM_FOLDER}"
InstallDirRegKey HKLM "Software\TovaPcClient" "InstallDir"
AutoCloseWindow true
ShowInstDetails nevershow

LoadLanguageFile "${NSISDIR}\Contrib\Language files\SimpChinese.nlf"
!include FileFunc.nsh

Page directory skipWhenInstalled
Page instfiles

Var tries
Var file

; An update goes where the client already is.
Function skipWhenInstalled
    IfFileExists "$INSTDIR\tovaPcClient.exe" 0 +2
        Abort
FunctionEnd

Section
    ; The client that started this update ends by itself; until then its program cannot be replaced.
    StrCpy $tries 0
    waitForClient:
        IfFileExists "$INSTDIR\tovaPcClient.exe" 0 clientGone
        ClearErrors
        FileOpen $file "$INSTDIR\tovaPcClient.exe" a
        IfErrors 0 clientEnded
        IntOp $tries $tries + 1
        IntCmp $tries 150 clientGone
        Sleep 200
        Goto waitForClient
    clientEnded:
        FileClose $file
    clientGone:

    SetOutPath "$INSTDIR"
    File /r "${DIST}\*"
    ; Made anew, with the time of this installation, by which the client tells it from a marker that it
    ; has handled but could not remove.
    Delete "$INSTDIR\NewUpdate.exe"
    FileOpen $file "$INSTDIR\NewUpdate.exe" w
    FileClose $file
    WriteRegStr HKLM "Software\TovaPcClient" "InstallDir" "$INSTDIR"
SectionEnd

; The installer runs with administrator rights, perhaps as the administrator whose password was typed at
; the prompt. The client must not. Started by the client for an update (/NOSTART), it starts nothing: the
; client has left a step behind, running as the user who started the update, that starts the new client once
; this has ended. Otherwise the shell that the user at the desk works in starts it for him.
Function .onInstSuccess
    ${GetParameters} $0
    ClearErrors
    ${GetOptions} $0 "/NOSTART" $1
    IfErrors 0 +2
        Exec '"$WINDIR\explorer.exe" "$INSTDIR\tovaPcClient.exe"'
FunctionEnd

; The installer of the Windows folder, which is also what an update downloads and starts.
;   makensis -DDIST=<folder> -DARCH=x86_64|i686 -DOUTFILE=<installer.exe> packaging/windows/installer.nsi
; It asks for a folder only when the client is not installed yet, copies the folder there over what is in it,
; leaves NewUpdate.exe beside the program, so that the client starts afresh and shows its welcome pages, and
; starts the client. It is not signed here: see docs/updates.md.

!if "${ARCH}" == "x86_64"
    Target amd64-unicode
!else
    Target x86-unicode
!endif
SetCompressor /SOLID lzma
RequestExecutionLevel admin
Name "Tova"
Caption "Tova 安装"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES\TovaPcClient"
InstallDirRegKey HKLM "Software\TovaPcClient" "InstallDir"
AutoCloseWindow true
ShowInstDetails nevershow

LoadLanguageFile "${NSISDIR}\Contrib\Language files\SimpChinese.nlf"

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
    FileOpen $file "$INSTDIR\NewUpdate.exe" w
    FileClose $file
    WriteRegStr HKLM "Software\TovaPcClient" "InstallDir" "$INSTDIR"
SectionEnd

Function .onInstSuccess
    Exec '"$INSTDIR\tovaPcClient.exe"'
FunctionEnd

; The installer of the Windows folder, which is also what an update downloads and starts.
;   makensis -DDIST=<folder> -DARCH=x86_64|i686 -DFOLDER=<folder.nsh> -DINSTALLED=<list.txt>
;            -DOUTFILE=<installer.exe> installer.nsi
; FOLDER, which dist.sh writes, defines the VERSION and PUBLISHER of the program, the macro removeFolder,
; which deletes the folder's files and folders for the uninstaller, and the macro ifShipped, which tells the
; folder's files by name; INSTALLED, which dist.sh writes too, lists those files. The installer asks for a
; folder only when the client is not installed yet, removes what an earlier installation put there that this
; one lacks, copies the folder there over what is in it, leaves that list beside it, and NewUpdate.exe beside
; the program, so that the client starts afresh and shows its welcome pages, and starts the client, unless
; told /NOSTART=PROCESS, where that process still runs at its end. It is not signed here: see docs/updates.md.
;
; The service offers one installer to every Windows, and either architecture's client may be installed: each
; installer looks for the client in both views of the registry, its own first, and updates it where it is,
; keeping its entries in the view where it found them. A new client goes where programs of the installer's
; architecture go: the 64-bit one to the 64-bit "Program Files" and its registry view; the 32-bit one to
; "Program Files (x86)" and the registry's 32-bit view on a 64-bit Windows, "Program Files" on a 32-bit one.
; Beside the program go an uninstaller, a shortcut on the desktop and in the Start menu of every user, and an
; entry in the list of installed programs.

!include "${FOLDER}"
!include FileFunc.nsh
!include LogicLib.nsh
!include x64.nsh

!if "${ARCH}" == "x86_64"
    Target amd64-unicode
    !define PROGRAM_FOLDER "$PROGRAMFILES64\TovaPcClient"
    !define OWN_VIEW 64
    !define OTHER_VIEW 32
!else
    Target x86-unicode
    !define PROGRAM_FOLDER "$PROGRAMFILES\TovaPcClient"
    !define OWN_VIEW 32
    !define OTHER_VIEW 64
!endif
; The name of the product, as the client's windows name it.
!define PRODUCT "Tova"
!define KEY "Software\TovaPcClient"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\TovaPcClient"
!define UNINSTALLER "uninstall.exe"
; What the installation put in the folder, a path below it a line (UTF-16, as dist.sh writes it).
!define INSTALLED_LIST "installed-files.txt"

SetCompressor /SOLID lzma
RequestExecutionLevel admin
Name "${PRODUCT}"
Caption "${PRODUCT} 安装"
UninstallCaption "${PRODUCT} 卸载"
OutFile "${OUTFILE}"
InstallDir "${PROGRAM_FOLDER}"
AutoCloseWindow true
ShowInstDetails nevershow
ShowUninstDetails nevershow

LoadLanguageFile "${NSISDIR}\Contrib\Language files\SimpChinese.nlf"

Page directory skipWhenInstalled
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Var tries
Var file
; The client's waiting step, which starts the client after this: the number of its process, empty where there
; is none, and the handle of the process, opened at the start, or 0 where it could not be opened then.
Var step
Var stepProcess
; The registry view that holds the client's entries: where it was found, or the installer's own.
Var view
; 1 where the client was found registered, and so this is an update: only then is the list of installed files
; in its folder one that an installer of the client left there.
Var registered

!macro useView VIEW
    ${If} ${VIEW} == 64
        SetRegView 64
    ${Else}
        SetRegView 32
    ${EndIf}
!macroend

; Takes the client registered in that view, where its program is there: an entry that names a folder without
; it is another program's, or one left behind.
!macro findIn VIEW
    ${If} $view == ""
        SetRegView ${VIEW}
        ClearErrors
        ReadRegStr $0 HKLM "${KEY}" "InstallDir"
        ${IfNot} ${Errors}
        ${AndIf} $0 != ""
        ${AndIf} ${FileExists} "$0\tovaPcClient.exe"
            StrCpy $INSTDIR $0
            StrCpy $view ${VIEW}
            StrCpy $registered 1
        ${EndIf}
    ${EndIf}
!macroend

Function .onInit
    Call findStep
    StrCpy $view ""
    !insertmacro findIn ${OWN_VIEW}
    ; A 32-bit Windows has one view.
    ${If} ${RunningX64}
        !insertmacro findIn ${OTHER_VIEW}
    ${EndIf}
    ${If} $view == ""
        StrCpy $view ${OWN_VIEW}
    ${EndIf}
FunctionEnd

; /NOSTART=PROCESS: the client's waiting step runs as that process, and starts the client once this has ended.
; Its handle is taken at once, while the step surely runs, so that its number, once the step has ended, names
; no other process by the end. Plain /NOSTART, from an older client, names none: its step is trusted to run.
Function findStep
    StrCpy $step ""
    StrCpy $stepProcess 0
    ${GetParameters} $0
    ClearErrors
    ${GetOptions} $0 "/NOSTART=" $1
    ${IfNot} ${Errors}
        IntOp $step $1 + 0
        ${If} $step > 0
            ; SYNCHRONIZE
            System::Call 'kernel32::OpenProcess(i 0x00100000, i 0, i $step) p .s'
            Pop $stepProcess
        ${Else}
            StrCpy $step ""
        ${EndIf}
    ${EndIf}
FunctionEnd

; Whether the step named by /NOSTART=PROCESS has ended: $R1 is 1 or 0. A step whose process could not be
; opened at the start had ended by then, unless it was there and this may not open it: the step runs as the
; user, and this perhaps as another account. Then whether a process of that number is there now tells.
Function hasStepEnded
    StrCpy $R1 0
    ${If} $stepProcess P<> 0
        System::Call 'kernel32::WaitForSingleObject(p $stepProcess, i 0) i .R2'
        ${If} $R2 == 0
            StrCpy $R1 1
        ${EndIf}
        System::Call 'kernel32::CloseHandle(p $stepProcess)'
    ${Else}
        ; PROCESS_QUERY_LIMITED_INFORMATION; ERROR_INVALID_PARAMETER: no process has that number.
        System::Call 'kernel32::OpenProcess(i 0x1000, i 0, i $step) p .R2 ?e'
        Pop $R3
        ${If} $R2 P<> 0
            System::Call 'kernel32::CloseHandle(p R2)'
        ${ElseIf} $R3 == 87
            StrCpy $R1 1
        ${EndIf}
    ${EndIf}
FunctionEnd

; An update goes where the client already is.
Function skipWhenInstalled
    IfFileExists "$INSTDIR\tovaPcClient.exe" 0 +2
        Abort
FunctionEnd

; The end of the line in $R0 cut off.
Function trimLineEnd
    loop:
        StrCpy $R2 $R0 1 -1
        ${If} $R2 == "$\r"
        ${OrIf} $R2 == "$\n"
            StrCpy $R0 $R0 -1
            Goto loop
        ${EndIf}
FunctionEnd

; Whether $R0 is a path below the program's folder: $R1 is 1 or 0, and any "/" in $R0 becomes "\". An empty
; name, one that starts at a root, or holds two dots in a row (a folder up), a drive or stream (":") or one of
; the characters by which Windows matches several names, would have Delete reach other files than the folder's.
Function isInFolder
    StrCpy $R1 0
    StrCmp $R0 "" done
    StrCpy $R2 $R0 1
    StrCmp $R2 "\" done
    StrCmp $R2 "/" done
    StrCpy $R3 0
    StrCpy $R4 ""
    next:
        StrCpy $R2 $R0 1 $R3
        StrCmp $R2 "" checked
        IntOp $R3 $R3 + 1
        ${If} $R2 == "/"
            StrCpy $R2 "\"
        ${ElseIf} $R2 == "."
            StrCpy $R5 $R0 1 $R3
            StrCmp $R5 "." done
        ${ElseIf} $R2 == ":"
        ${OrIf} $R2 == "*"
        ${OrIf} $R2 == "?"
        ${OrIf} $R2 == '"'
        ${OrIf} $R2 == "<"
        ${OrIf} $R2 == ">"
        ${OrIf} $R2 == "|"
            Goto done
        ${EndIf}
        StrCpy $R4 "$R4$R2"
        Goto next
    checked:
    StrCpy $R0 $R4
    StrCpy $R1 1
    done:
FunctionEnd

; Whether no folder on the way from the program's folder to $R0, a path below it as isInFolder leaves it, is a
; link (a junction, a mount point, any reparse point): $R1 is 1 or 0. A user who may write in the program's
; folder can make one there that leads anywhere on the disk, and what the installer or the uninstaller deletes
; through it, with administrator rights, would be deleted there. The file that $R0 names may be a link itself:
; Windows' Delete removes the link, not what it leads to. A folder whose attributes cannot be read counts as a
; link.
!macro isNoLinkOnTheWay UN
    Function ${UN}isNoLinkOnTheWay
        StrCpy $R1 0
        StrCpy $R3 0
        next:
            StrCpy $R2 $R0 1 $R3
            StrCmp $R2 "" clear
            IntOp $R3 $R3 + 1
            StrCmp $R2 "\" 0 next
            ; The folder before that "\", handed over as it is, not as text of the call.
            IntOp $R4 $R3 - 1
            StrCpy $R4 $R0 $R4
            StrCpy $R4 "$INSTDIR\$R4"
            System::Call 'kernel32::GetFileAttributesW(w R4) i .R2'
            ; INVALID_FILE_ATTRIBUTES, and FILE_ATTRIBUTE_REPARSE_POINT.
            IntCmp $R2 -1 done
            IntOp $R2 $R2 & 0x400
            IntCmp $R2 0 next done done
        clear:
        StrCpy $R1 1
        done:
    FunctionEnd
!macroend
!insertmacro isNoLinkOnTheWay ""
!insertmacro isNoLinkOnTheWay "un."

; For the uninstaller's removeFolder: removes the file or folder NAME below the program's folder, with COMMAND
; (Delete or RMDir), where no folder on the way is a link. A folder that is one itself stays too: Wine's RMDir
; would remove what it leads to, where that is empty.
!macro removeBelow COMMAND NAME
    StrCpy $R0 "${NAME}"
    !if "${COMMAND}" == "RMDir"
        StrCpy $R0 "$R0\"
    !endif
    Call un.isNoLinkOnTheWay
    ${If} $R1 == 1
        ${COMMAND} "$INSTDIR\${NAME}"
    ${EndIf}
!macroend

; Whether $R0 names a file that this installer brings: $R1 is 1 or 0.
Function isShipped
    StrCpy $R1 1
    !insertmacro ifShipped shipped
    StrCpy $R1 0
    shipped:
FunctionEnd

; Before the new files are copied: removes what the previous installation put in the folder and listed, where
; this one does not bring it (a DLL renamed since, a plug-in of an older Qt, which the new program would load),
; and the folders that this leaves empty. A first installation, or one of a version that kept no list,
; removes nothing, and neither does a name that leads out of the folder, by its text or through a link on the
; way: it is no file of the installation. Where the client was not found registered, the folder and its list
; may be another program's, or written by anybody who may write there.
Function removeLeftovers
    StrCmp $registered 1 0 done
    ClearErrors
    FileOpen $file "$INSTDIR\${INSTALLED_LIST}" r
    IfErrors done
    loop:
        ClearErrors
        FileReadUTF16LE $file $R0
        IfErrors end
        Call trimLineEnd
        Call isInFolder
        StrCmp $R1 1 0 loop
        Call isShipped
        StrCmp $R1 1 loop
        Call isNoLinkOnTheWay
        StrCmp $R1 1 0 loop
        Delete "$INSTDIR\$R0"
        ; The folders that held it, the deepest first, where nothing is left in them: the ones just found to
        ; be no links, and no other.
        parent:
            ${GetParent} $R0 $R0
            StrCmp $R0 "" loop
            RMDir "$INSTDIR\$R0"
            Goto parent
    end:
    FileClose $file
    done:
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

    Call removeLeftovers
    SetOutPath "$INSTDIR"
    File /r "${DIST}\*"
    File "/oname=${INSTALLED_LIST}" "${INSTALLED}"
    ; Made anew, with the time of this installation, by which the client tells it from a marker that it
    ; has handled but could not remove.
    Delete "$INSTDIR\NewUpdate.exe"
    FileOpen $file "$INSTDIR\NewUpdate.exe" w
    FileClose $file
    WriteUninstaller "$INSTDIR\${UNINSTALLER}"

    ; For every user, since whoever installs it may be an administrator other than the teacher at the desk.
    ; An update makes them anew, to the program in the folder that it updated.
    SetShellVarContext all
    CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\tovaPcClient.exe"
    CreateShortcut "$DESKTOP\${PRODUCT}.lnk" "$INSTDIR\tovaPcClient.exe"

    !insertmacro useView $view
    WriteRegStr HKLM "${KEY}" "InstallDir" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tovaPcClient.exe,0"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd
; The installer runs with administrator rights, perhaps as the administrator whose password was typed at
; the prompt. The client must not. Started by the client for an update (/NOSTART), it starts nothing: the
; client has left a step behind, running as the user who started the update, that starts the new client once
; this has ended. Otherwise, and where that step has ended already (it could not follow this), the shell that
; the user at the desk works in starts it for him.
Function .onInstSuccess
    ${GetParameters} $0
    ClearErrors
    ${GetOptions} $0 "/NOSTART" $1
    ${If} ${Errors}
        StrCpy $R1 1
    ${ElseIf} $step == ""
        StrCpy $R1 0
    ${Else}
        Call hasStepEnded
    ${EndIf}
    ${If} $R1 == 1
        Exec '"$WINDIR\explorer.exe" "$INSTDIR\tovaPcClient.exe"'
    ${EndIf}
FunctionEnd

; The entries of the client in that view, where they name this folder: the other view may hold another's.
!macro forgetIn VIEW
    SetRegView ${VIEW}
    ClearErrors
    ReadRegStr $0 HKLM "${KEY}" "InstallDir"
    ${IfNot} ${Errors}
    ${AndIf} $0 == $INSTDIR
        DeleteRegKey HKLM "${KEY}"
    ${EndIf}
    ClearErrors
    ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    ${IfNot} ${Errors}
    ${AndIf} $0 == $INSTDIR
        DeleteRegKey HKLM "${UNINSTALL_KEY}"
    ${EndIf}
!macroend

; Removes the program, its shortcuts and its entries. Every user's data directory stays: it holds what the
; user has kept (settings, records, the cache), not the program. Only the files that the installer puts
; there are removed, so that a folder chosen for the program that held other things keeps them.
Section Uninstall
    SetShellVarContext all
    Delete "$SMPROGRAMS\${PRODUCT}.lnk"
    Delete "$DESKTOP\${PRODUCT}.lnk"

    !insertmacro removeFolder
    ; MinGW's unwinder of the other architecture, which that architecture's installer left where this one's
    ; update found no list of it.
    Delete "$INSTDIR\libgcc_s_*.dll"
    Delete "$INSTDIR\NewUpdate.exe"
    Delete "$INSTDIR\${INSTALLED_LIST}"
    Delete "$INSTDIR\${UNINSTALLER}"
    RMDir "$INSTDIR"

    !insertmacro forgetIn 32
    ${If} ${RunningX64}
        !insertmacro forgetIn 64
    ${EndIf}
SectionEnd

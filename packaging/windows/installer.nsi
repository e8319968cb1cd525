; The installer of the Windows folder, which is also what an update downloads and starts.
;   makensis -DDIST=<folder> -DARCH=x86_64|i686 -DFOLDER=<folder.nsh> -DINSTALLED=<list.txt>
;            -DOUTFILE=<installer.exe> installer.nsi
; FOLDER, which dist.sh writes, defines the VERSION and PUBLISHER of the program, the macro removeFolder,
; which deletes the folder's files and folders for the uninstaller, and the macro ifShipped, which tells the
; folder's files by name
;
; INSTALLED, which dist.sh writes too, lists those files. The installer asks for a folder only when the client
; is not installed yet, removes what an earlier installation put there that this one lacks (in a folder that
; it made), copies the folder there over what is in it, leaves that list beside it, and NewUpdate.exe beside
; the program, so that the client starts afresh and shows its welcome pages, and starts the client, unless
; told /NOSTART=PROCESS, where that process still runs at its end. It is not signed here: see docs/updates.md.
;
; The service offers one installer to every Windows, and either architecture's client may be installed: each
; installer looks for the client in both views of the registry, its own first, and updates it where it is,
; keeping its entries in the view where it found them. A new client goes where programs of the installer's
; architecture go: the 64-bit one to the 64-bit "Program Files" and its registry view; the 32-bit one to
; "Program Files (x86)" and the registry's 32-bit view on a 64-bit Windows, "Program Files" on a 32-bit one.
; Beside the program go an uninstaller, a shortcut on the desktop and in the Start menu of every user, and an
; entry in the list of installed programs. Every folder that it makes for the program is the administrators',
; as "Program Files" is, from its first moment, and the program's folder stays so through updates. The
; program's folder is held open by a handle from before anything is done in it to the end, and only where it
; is still the one that was installed into, found again by its identity, is anything changed or deleted there.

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
; The program's folder as findRoot writes it.
Var root
; 1 where the installer made the program's folder: now, or at the first installation, as its record in the
; client's key says, and it is still that folder (holdFolder). Such a folder is the administrators'
; (secureFolder), and only in it is anything that the list names deleted.
Var made
; The identity of the folder that the client was installed into, as its key records it; empty for none.
Var recorded
; The handle by which the program's folder is held, 0 for none, and the identity of the folder so held, empty
; where it is not the program's folder as such (holdFolder).
Var held
Var identity
; 0 where the folder was to be given the administrators' access and some of it could not be: then no file
; that the list names is removed.
Var secured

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
            ReadRegDWORD $made HKLM "${KEY}" "FolderMade"
            ReadRegStr $recorded HKLM "${KEY}" "FolderId"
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

; The program's folder in $root, written so that the system takes each part of a path below it as it stands
; (\\?\C:\…, or \\?\UNC\server\share\… for a share), without a "\" at its end; empty where it cannot be had,
; and then nothing below it is removed. In any other path Windows cuts spaces and dots off the end of the last
; part, and reads a last part named NUL, CON, COM1 (with an extension or not) as a device, while it reads the
; same part in the middle of a path as it is written: a check of "$INSTDIR\x " would look at a folder "x"
; and a deletion of "$INSTDIR\x \file" go through a link "x ". So folders are looked at, and files deleted,
; by these paths alone.
!macro findRoot UN
    Function ${UN}findRoot
        StrCpy $root ""
        StrCpy $R0 $INSTDIR
        System::Call 'kernel32::GetFullPathNameW(w R0, i ${NSIS_MAX_STRLEN}, w .R1, p 0) i .R2'
        ${If} $R2 == 0
        ${OrIf} $R2 >= ${NSIS_MAX_STRLEN}
            Return
        ${EndIf}
        ; Short names written out, as the system names the folder once it is held (holdFolder); a path that
        ; is not there yet stays as it is.
        System::Call 'kernel32::GetLongPathNameW(w R1, w .R3, i ${NSIS_MAX_STRLEN}) i .R2'
        ${If} $R2 > 0
        ${AndIf} $R2 < ${NSIS_MAX_STRLEN}
            StrCpy $R1 $R3
        ${EndIf}
        StrCpy $R2 $R1 4
        StrCpy $R3 $R1 2
        ${If} $R2 == "\\?\"
            StrCpy $root $R1
        ${ElseIf} $R3 == "\\"
            StrCpy $R1 $R1 "" 2
            StrCpy $root "\\?\UNC\$R1"
        ${Else}
            StrCpy $root "\\?\$R1"
        ${EndIf}
        StrCpy $R2 $root 1 -1
        StrCmp $R2 "\" 0 +2
            StrCpy $root $root -1
    FunctionEnd
!macroend
!insertmacro findRoot ""
!insertmacro findRoot "un."

; Opens the program's folder, $root, by a handle that $held keeps to the end of the installation: with backup
; semantics, by which a folder opens, and without following a link; sharing reading and writing, not deletion,
; so that nobody renames or removes the folder meanwhile. On Windows no folder above it can be renamed either
; while it is open, so every path below $root leads into this folder until it is let go. $identity is then the
; folder's identity, the serial number of its volume and its index there ("SSSSSSSS-HHHHHHHHLLLLLLLL"), by
; which a later installation finds it again, and empty where what $root names is no folder, is a link, or is
; reached through a link above it (its final path is another): it is not the program's folder as such, and no
; record matches it. The handle reads, since one that only looks at attributes takes no part in sharing.
!macro holdFolder UN
    Function ${UN}holdFolder
        StrCpy $held 0
        StrCpy $identity ""
        StrCmp $root "" done
        StrCpy $R0 $root
        ; GENERIC_READ; FILE_SHARE_READ | FILE_SHARE_WRITE; OPEN_EXISTING; FILE_FLAG_BACKUP_SEMANTICS and
        ; FILE_FLAG_OPEN_REPARSE_POINT.
        System::Call 'kernel32::CreateFileW(w R0, i 0x80000000, i 3, p 0, i 3, i 0x02200000, p 0) p .R1'
        ${If} $R1 P= -1
            Goto done
        ${EndIf}
        StrCpy $held $R1
        ; BY_HANDLE_FILE_INFORMATION: the attributes, three times, the volume's serial number, the size, the
        ; number of names, and the index.
        System::Alloc 52
        Pop $R2
        System::Call 'kernel32::GetFileInformationByHandle(p R1, p R2) i .R3'
        System::Call '*$R2(i .R4, i, i, i, i, i, i, i .R5, i, i, i, i .R6, i .R7)'
        System::Free $R2
        StrCmp $R3 0 done
        ; A folder (FILE_ATTRIBUTE_DIRECTORY) and no link (FILE_ATTRIBUTE_REPARSE_POINT).
        IntOp $R4 $R4 & 0x410
        IntCmp $R4 0x10 0 done done
        ; FILE_NAME_NORMALIZED, VOLUME_NAME_DOS: \\?\C:\… or \\?\UNC\server\share\…, as findRoot writes it.
        System::Call 'kernel32::GetFinalPathNameByHandleW(p R1, w .R2, i ${NSIS_MAX_STRLEN}, i 0) i .R3'
        ${If} $R3 == 0
        ${OrIf} $R3 >= ${NSIS_MAX_STRLEN}
            Goto done
        ${EndIf}
        StrCmp $R2 $root 0 done
        IntFmt $R5 "%08X" $R5
        IntFmt $R6 "%08X" $R6
        IntFmt $R7 "%08X" $R7
        StrCpy $identity "$R5-$R6$R7"
        done:
    FunctionEnd

    ; Closes the handle of holdFolder.
    Function ${UN}letGoOfFolder
        ${If} $held P<> 0
            System::Call 'kernel32::CloseHandle(p $held)'
            StrCpy $held 0
        ${EndIf}
    FunctionEnd
!macroend
!insertmacro holdFolder ""
!insertmacro holdFolder "un."

; Whether the part of a path in $R5 names what it says wherever it stands: $R6 is 1 or 0. Not so an empty
; part, one that ends in a space or a dot (".." among them, a folder up), and the name of a device, which is
; what stands before the first dot and any spaces before it.
Function isPartAsWritten
    StrCpy $R6 0
    StrCmp $R5 "" done
    StrCpy $R7 $R5 1 -1
    StrCmp $R7 " " done
    StrCmp $R7 "." done
    StrCpy $R8 0
    base:
        StrCpy $R7 $R5 1 $R8
        StrCmp $R7 "" based
        StrCmp $R7 "." based
        IntOp $R8 $R8 + 1
        Goto base
    based:
    StrCpy $R7 $R5 $R8
    trim:
        StrCpy $R8 $R7 1 -1
        StrCmp $R8 " " 0 trimmed
        StrCpy $R7 $R7 -1
        Goto trim
    trimmed:
    ; StrCmp compares without regard to case, as Windows reads these names.
    ${If} $R7 == "CON"
    ${OrIf} $R7 == "PRN"
    ${OrIf} $R7 == "AUX"
    ${OrIf} $R7 == "NUL"
    ${OrIf} $R7 == "CONIN$$"
    ${OrIf} $R7 == "CONOUT$$"
        Goto done
    ${EndIf}
    StrLen $R8 $R7
    ${If} $R8 == 4
        StrCpy $R8 $R7 3
        StrCpy $R9 $R7 1 3
        ${If} $R8 == "COM"
        ${OrIf} $R8 == "LPT"
            ${If} $R9 == "¹"
            ${OrIf} $R9 == "²"
            ${OrIf} $R9 == "³"
                Goto done
            ${EndIf}
            ${If} $R9 >= "1"
            ${AndIf} $R9 <= "9"
                Goto done
            ${EndIf}
        ${EndIf}
    ${EndIf}
    StrCpy $R6 1
    done:
FunctionEnd

; Whether $R0 is a path below the program's folder that names one file by what it says: $R1 is 1 or 0, and any
; "/" in $R0 becomes "\". A name that starts at a root, holds a drive or stream (":") or one of the characters
; by which Windows matches several names, or a part that isPartAsWritten refuses, would have a deletion reach
; other files than the one listed, or other than the folder's.
Function isInFolder
    StrCpy $R1 0
    StrCpy $R3 0
    StrCpy $R4 ""
    StrCpy $R5 ""
    next:
        StrCpy $R2 $R0 1 $R3
        StrCmp $R2 "" last
        IntOp $R3 $R3 + 1
        ${If} $R2 == "/"
            StrCpy $R2 "\"
        ${EndIf}
        ${If} $R2 == "\"
            Call isPartAsWritten
            StrCmp $R6 1 0 done
            StrCpy $R5 ""
        ${ElseIf} $R2 == ":"
        ${OrIf} $R2 == "*"
        ${OrIf} $R2 == "?"
        ${OrIf} $R2 == '"'
        ${OrIf} $R2 == "<"
        ${OrIf} $R2 == ">"
        ${OrIf} $R2 == "|"
            Goto done
        ${Else}
            StrCpy $R5 "$R5$R2"
        ${EndIf}
        StrCpy $R4 "$R4$R2"
        Goto next
    last:
    Call isPartAsWritten
    StrCmp $R6 1 0 done
    StrCpy $R0 $R4
    StrCpy $R1 1
    done:
FunctionEnd

; Whether no folder on the way from the program's folder to $R0, a path below it as isInFolder leaves it, is a
; link (a junction, a mount point, any reparse point): $R1 is 1 or 0. A user who may write in the program's
; folder can make one there that leads anywhere on the disk, and what the installer or the uninstaller deletes
; through it, with administrator rights, would be deleted there. Each folder is looked at by the path below
; $root by which the deletion reaches the file. The file that $R0 names may be a link itself: Windows'
; DeleteFile removes the link, not what it leads to. A folder whose attributes cannot be read counts as a link.
!macro isNoLinkOnTheWay UN
    Function ${UN}isNoLinkOnTheWay
        StrCpy $R1 0
        StrCmp $root "" done
        StrCpy $R3 0
        next:
            StrCpy $R2 $R0 1 $R3
            StrCmp $R2 "" clear
            IntOp $R3 $R3 + 1
            StrCmp $R2 "\" 0 next
            ; The folder before that "\", handed over as it is, not as text of the call.
            IntOp $R4 $R3 - 1
            StrCpy $R4 $R0 $R4
            StrCpy $R4 "$root\$R4"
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
; (Delete or RMDir), by its path below $root, where no folder on the way is a link. A folder that is one
; itself stays too: Wine's removal of a folder that is a link would remove what it leads to, where that is
; empty.
!macro removeBelow COMMAND NAME
    StrCpy $R0 "${NAME}"
    !if "${COMMAND}" == "RMDir"
        StrCpy $R0 "$R0\"
    !endif
    Call un.isNoLinkOnTheWay
    ${If} $R1 == 1
        StrCpy $R0 "$root\${NAME}"
        !if "${COMMAND}" == "RMDir"
            System::Call 'kernel32::RemoveDirectoryW(w R0)'
        !else
            System::Call 'kernel32::DeleteFileW(w R0)'
        !endif
    ${EndIf}
!macroend

; Whether $R0 names a file that this installer brings: $R1 is 1 or 0.
Function isShipped
    StrCpy $R1 1
    !insertmacro ifShipped shipped
    StrCpy $R1 0
    shipped:
FunctionEnd

; The access of "Program Files", which a folder that the installer makes gets: Administrators own it, they
; and the system may do anything there, users may read and run. Its list is protected from what lies above,
; and everything below inherits it. The SIDs are well known, so this holds on a Windows of any language.
!define ACCESS_FOLDER "O:BAD:PAI(A;OICI;FA;;;BA)(A;OICI;FA;;;SY)(A;OICI;0x1200a9;;;BU)"
; What a folder and a file below it take from it.
!define ACCESS_BELOW_FOLDER "O:BAD:AI(A;OICIID;FA;;;BA)(A;OICIID;FA;;;SY)(A;OICIID;0x1200a9;;;BU)"
!define ACCESS_BELOW_FILE "O:BAD:AI(A;ID;FA;;;BA)(A;ID;FA;;;SY)(A;ID;0x1200a9;;;BU)"

; Enables the installer's privilege named in $R0, where its account holds it.
Function enablePrivilege
    System::Call 'kernel32::GetCurrentProcess() p .R1'
    ; TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY
    System::Call 'advapi32::OpenProcessToken(p R1, i 0x28, *p .R2) i .R3'
    IntCmp $R3 0 done
    ; TOKEN_PRIVILEGES of one privilege: the count, the privilege's LUID, SE_PRIVILEGE_ENABLED.
    System::Call '*(i 1, i 0, i 0, i 2) p .R4'
    IntPtrOp $R5 $R4 + 4
    System::Call 'advapi32::LookupPrivilegeValueW(p 0, w R0, p R5) i .R3'
    ${If} $R3 != 0
        System::Call 'advapi32::AdjustTokenPrivileges(p R2, i 0, p R4, i 0, p 0, p 0)'
    ${EndIf}
    System::Free $R4
    System::Call 'kernel32::CloseHandle(p R2)'
    done:
FunctionEnd

; Makes the program's folder, $root, where it is not there, and each folder above it that is not there either,
; the highest first, each with the access ACCESS_FOLDER from its first moment: made with another and changed
; afterwards, a folder would be the users' in between, and one above that kept the access of its parent would
; let them rename it away and put a folder of their own in its place. $made is 1 where the program's folder and
; every folder above that was not there were made so here; a folder that somebody else made meanwhile is not.
; A folder that was there keeps its access.
Function makeFolders
    StrCpy $made 0
    StrCmp $root "" done
    StrCpy $R0 $root
    System::Call 'kernel32::GetFileAttributesW(w R0) i .R2'
    IntCmp $R2 -1 0 done done
    StrCpy $R0 "${ACCESS_FOLDER}"
    ; SDDL_REVISION_1
    System::Call 'advapi32::ConvertStringSecurityDescriptorToSecurityDescriptorW(w R0, i 1, *p .R6, p 0) i .R2'
    StrCmp $R2 0 done
    ; SECURITY_ATTRIBUTES: its size, the descriptor, and no handle inherited.
    !if "${ARCH}" == "x86_64"
        System::Call '*(i 24, i 0, p R6, i 0, i 0) p .R7'
    !else
        System::Call '*(i 12, p R6, i 0) p .R7'
    !endif
    ; The folders that are not there, the deepest first, on the stack above a mark that no path holds. The way
    ; up ends at the first folder that is there, at the drive (\\?\C:), or at what cannot be looked at.
    Push "|"
    StrCpy $R0 $root
    up:
        Push $R0
        ${GetParent} $R0 $R0
        StrCpy $R2 $R0 "" 5
        StrCmp $R2 ":" made
        System::Call 'kernel32::GetFileAttributesW(w R0) i .R2 ?e'
        Pop $R3
        IntCmp $R2 -1 0 made made
        ; ERROR_FILE_NOT_FOUND, ERROR_PATH_NOT_FOUND
        StrCmp $R3 2 up
        StrCmp $R3 3 up
    made:
    StrCpy $made 1
    make:
        Pop $R0
        StrCmp $R0 "|" freed
        System::Call 'kernel32::CreateDirectoryW(w R0, p R7) i .R2'
        StrCmp $R2 0 0 make
        StrCpy $made 0
        Goto make
    freed:
    System::Free $R7
    System::Call 'kernel32::LocalFree(p R6)'
    done:
FunctionEnd

; Sets owner and list of the security descriptor $R1 on the file or folder $R0, which is no link: $R2 is 1
; or 0. Should it have become one since it was looked at, the link itself is opened, not what it leads to. A
; file with more than one name (a hard link) gets nothing: its other names may lie anywhere on the volume, and
; it may be another account's file, which the folder's access would open to all users.
Function setAccess
    StrCpy $R2 0
    ; WRITE_DAC | WRITE_OWNER | FILE_READ_ATTRIBUTES; all sharing; OPEN_EXISTING; FILE_FLAG_BACKUP_SEMANTICS,
    ; by which a folder opens and the privileges pass whatever a user's list says, and
    ; FILE_FLAG_OPEN_REPARSE_POINT.
    System::Call 'kernel32::CreateFileW(w R0, i 0x000C0080, i 7, p 0, i 3, i 0x02200000, p 0) p .R3'
    ${If} $R3 P<> -1
        Push $0
        Push $1
        ; BY_HANDLE_FILE_INFORMATION, as in holdFolder: the number of names.
        System::Alloc 52
        Pop $0
        System::Call 'kernel32::GetFileInformationByHandle(p R3, p r0) i .R2'
        System::Call '*$0(i, i, i, i, i, i, i, i, i, i, i .r1, i, i)'
        System::Free $0
        ${If} $R2 != 0
        ${AndIf} $1 == 1
            ; OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION
            System::Call 'advapi32::SetKernelObjectSecurity(p R3, i 5, p R1) i .R2'
        ${Else}
            StrCpy $R2 0
        ${EndIf}
        Pop $1
        Pop $0
        System::Call 'kernel32::CloseHandle(p R3)'
        ${If} $R2 != 0
            StrCpy $R2 1
        ${EndIf}
    ${EndIf}
FunctionEnd

; Where the installer made the program's folder, and holds it as the one that it made: gives it the access
; ACCESS_FOLDER, and everything below it what that folder passes on, in place of whatever owner and list a user
; set there. A program installed for all users must not be changed by one of them: he could replace the
; uninstaller that an administrator runs, or put a DLL beside the client that the next user's client loads, or
; list any file of the computer for the next update to delete. A link below is left as it is, and not
; followed: what it leads to is not the client's, and no deletion goes through it. $secured is 0 where any of
; it could not be set, and the details say so.
Function secureFolder
    StrCpy $secured 1
    StrCmp $made 1 0 done
    StrCpy $secured 0
    StrCmp $root "" failed
    StrCpy $secured 1
    ; The three descriptors; SDDL_REVISION_1.
    StrCpy $R0 "${ACCESS_FOLDER}"
    System::Call 'advapi32::ConvertStringSecurityDescriptorToSecurityDescriptorW(w R0, i 1, *p .R6, p 0) i .R2'
    StrCpy $R0 "${ACCESS_BELOW_FOLDER}"
    System::Call 'advapi32::ConvertStringSecurityDescriptorToSecurityDescriptorW(w R0, i 1, *p .R7, p 0) i .R3'
    StrCpy $R0 "${ACCESS_BELOW_FILE}"
    System::Call 'advapi32::ConvertStringSecurityDescriptorToSecurityDescriptorW(w R0, i 1, *p .R8, p 0) i .R4'
    ${If} $R2 == 0
    ${OrIf} $R3 == 0
    ${OrIf} $R4 == 0
        StrCpy $secured 0
        Goto freed
    ${EndIf}
    StrCpy $R0 $root
    StrCpy $R1 $R6
    Call setAccess
    StrCmp $R2 1 +2
        StrCpy $secured 0
    ; The folders still to be listed, on the stack above a mark that no name holds.
    Push "|"
    Push $root
    folders:
        Pop $R9
        StrCmp $R9 "|" freed
        ClearErrors
        FindFirst $R4 $R5 "$R9\*"
        ${If} ${Errors}
            StrCpy $secured 0
            Goto folders
        ${EndIf}
        entries:
            StrCmp $R5 "" listed
            StrCmp $R5 "." found
            StrCmp $R5 ".." found
            StrCpy $R0 "$R9\$R5"
            System::Call 'kernel32::GetFileAttributesW(w R0) i .R2'
            ${If} $R2 == -1
                StrCpy $secured 0
                Goto found
            ${EndIf}
            ; FILE_ATTRIBUTE_REPARSE_POINT, and FILE_ATTRIBUTE_DIRECTORY.
            IntOp $R3 $R2 & 0x400
            IntCmp $R3 0 0 found found
            IntOp $R3 $R2 & 0x10
            ${If} $R3 != 0
                StrCpy $R1 $R7
                Push $R0
            ${Else}
                StrCpy $R1 $R8
            ${EndIf}
            Call setAccess
            StrCmp $R2 1 found
                StrCpy $secured 0
            found:
            FindNext $R4 $R5
            Goto entries
        listed:
        FindClose $R4
        Goto folders
    freed:
    System::Call 'kernel32::LocalFree(p R6)'
    System::Call 'kernel32::LocalFree(p R7)'
    System::Call 'kernel32::LocalFree(p R8)'
    StrCmp $secured 1 done
    failed:
    DetailPrint "程序文件夹的访问权限未能全部设置，旧版本留下的文件未删除：$INSTDIR"
    done:
FunctionEnd

; Before the new files are copied: removes what the previous installation put in the folder and listed, where
; this one does not bring it (a DLL renamed since, a plug-in of an older Qt, which the new program would load),
; and the folders that this leaves empty. A first installation, or one of a version that kept no list,
; removes nothing, and neither does a name that leads out of the folder, by its text or through a link on the
; way: it is no file of the installation. Where the client was not found registered, the folder and its list
; may be another program's, or written by anybody who may write there. And only a folder that the installer
; made, holds as that one, and has given wholly to the administrators loses anything: in any other a user may
; write the list, or swap a folder on the way for a link between its check and the deletion, which goes by
; path.
Function removeLeftovers
    StrCmp $registered 1 0 done
    StrCmp $made 1 0 done
    StrCmp $secured 1 0 done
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
        StrCpy $R4 "$root\$R0"
        System::Call 'kernel32::DeleteFileW(w R4)'
        ; The folders that held it, the deepest first, where nothing is left in them: the ones just found to
        ; be no links, and no other.
        parent:
            ${GetParent} $R0 $R0
            StrCmp $R0 "" loop
            StrCpy $R4 "$root\$R0"
            System::Call 'kernel32::RemoveDirectoryW(w R4)'
            Goto parent
    end:
    FileClose $file
    done:
FunctionEnd

Section
    ; With the backup privilege a folder opens by handle whatever its list says; with the restore privilege its
    ; access can be set whatever a user set there.
    StrCpy $R0 "SeBackupPrivilege"
    Call enablePrivilege
    StrCpy $R0 "SeRestorePrivilege"
    Call enablePrivilege
    ; A first installation makes the folder, where it is not there yet: only then is it the client's alone.
    Call findRoot
    ${If} $registered != 1
        Call makeFolders
        Call findRoot
    ${EndIf}
    ; Held before anything is read, changed or deleted there. A folder that the installer made is still that
    ; folder only where the one held is what the key records, or, at the first installation, what it has just
    ; made; otherwise nothing in it is given other access, and nothing that its list names is deleted.
    Call holdFolder
    ${If} $made == 1
        ${If} $identity == ""
            StrCpy $made 0
        ${ElseIf} $registered == 1
        ${AndIf} $identity != $recorded
            StrCpy $made 0
        ${EndIf}
        ${If} $made != 1
            DetailPrint "程序文件夹已不是安装时建立的那个，其访问权限未改，旧版本留下的文件未删除：$INSTDIR"
        ${EndIf}
    ${ElseIf} $registered == 1
        DetailPrint "程序文件夹不是安装程序建立的，旧版本留下的文件未删除：$INSTDIR"
    ${EndIf}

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

    Call secureFolder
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
    ${If} $made == 1
        WriteRegDWORD HKLM "${KEY}" "FolderMade" 1
    ${Else}
        DeleteRegValue HKLM "${KEY}" "FolderMade"
    ${EndIf}
    ; The folder that this installation went into, by which the next one and the uninstaller find it again.
    ${If} $identity != ""
        WriteRegStr HKLM "${KEY}" "FolderId" $identity
    ${Else}
        DeleteRegValue HKLM "${KEY}" "FolderId"
    ${EndIf}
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
    Call letGoOfFolder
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

; The identity that the client's key records for this folder, in $recorded: in the view whose entry names it.
!macro recordIn VIEW
    ${If} $view == ""
        SetRegView ${VIEW}
        ClearErrors
        ReadRegStr $0 HKLM "${KEY}" "InstallDir"
        ${IfNot} ${Errors}
        ${AndIf} $0 == $INSTDIR
            StrCpy $view ${VIEW}
            ReadRegStr $recorded HKLM "${KEY}" "FolderId"
        ${EndIf}
    ${EndIf}
!macroend

; Removes the program, its shortcuts and its entries. Every user's data directory stays: it holds what the
; user has kept (settings, records, the cache), not the program. Only the files that the installer puts
; there are removed, so that a folder chosen for the program that held other things keeps them, and only in
; the folder that the client was installed into, held and found again: one that stands in its place now, or a
; link to another, is somebody else's, and loses nothing.
Section Uninstall
    Call un.findRoot
    StrCpy $view ""
    StrCpy $recorded ""
    !insertmacro recordIn ${OWN_VIEW}
    ${If} ${RunningX64}
        !insertmacro recordIn ${OTHER_VIEW}
    ${EndIf}
    Call un.holdFolder
    SetShellVarContext all
    Delete "$SMPROGRAMS\${PRODUCT}.lnk"
    Delete "$DESKTOP\${PRODUCT}.lnk"

    ${If} $identity != ""
    ${AndIf} $identity == $recorded
        !insertmacro removeFolder
        ; MinGW's unwinder of the other architecture, which that architecture's installer left where this
        ; one's update found no list of it.
        Delete "$INSTDIR\libgcc_s_*.dll"
        Delete "$INSTDIR\NewUpdate.exe"
        Delete "$INSTDIR\${INSTALLED_LIST}"
        Delete "$INSTDIR\${UNINSTALLER}"
        ; A folder that is held open cannot be removed.
        Call un.letGoOfFolder
        RMDir "$INSTDIR"
    ${Else}
        Call un.letGoOfFolder
        DetailPrint "程序文件夹已不是安装时的那个，其中的文件未删除：$INSTDIR"
    ${EndIf}

    !insertmacro forgetIn 32
    ${If} ${RunningX64}
        !insertmacro forgetIn 64
    ${EndIf}
SectionEnd

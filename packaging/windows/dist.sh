#!/usr/bin/env bash
# Gathers the folder that runs on a Windows without anything else installed, a zip of it, and its installer.
#   packaging/windows/dist.sh BUILD_FOLDER PREFIX ARCH
# BUILD_FOLDER/dist gets the programs and the files beside them, Qt's plugins and Chinese translation, and
# every DLL that any of them imports, found by following the imports; BUILD_FOLDER/tovaPcClient-ARCH.zip
# holds that folder, and BUILD_FOLDER/tovaPcClient-ARCH-installer.exe installs it (installer.nsi), unsigned.
# A DLL that is neither ours, nor Qt's, the libraries' or MinGW's, nor one of Windows' own that it names, stops
# the assembly; so does a function imported that Windows 7 lacks (delay-loaded or not), a file whose imports
# cannot be read, and a program without the application manifest of cmake/Program.manifest.
set -euo pipefail
build=$(cd "$1" && pwd)
prefix=$2
arch=$3
triple=$arch-w64-mingw32
dist=$build/dist
objdump=$triple-objdump
# binutils reads no delay imports: LLVM's reader reads both kinds.
readobj=llvm-readobj

rm -rf "$dist"
mkdir -p "$dist"/{platforms,styles,imageformats,translations}
for file in tovaPcClient.exe pickhost.exe afterupdate.exe tovamedia.dll qv8thread.dll wavesink.dll loopcap.dll mrqplog.dll \
    testMusic.mp3 trophy_music.wav; do
    cp "$build/bin/$file" "$dist/"
done
cp "$prefix/plugins/platforms/qwindows.dll" "$dist/platforms/"
cp "$prefix/plugins/styles/qwindowsvistastyle.dll" "$dist/styles/"
for format in qgif qjpeg qico; do
    cp "$prefix/plugins/imageformats/$format.dll" "$dist/imageformats/"
done
# Qt's own texts (buttons of standard dialogs, the file picker) in Chinese. Translations are the same files on
# every system.
cp /usr/share/qt5/translations/qtbase_zh_CN.qm "$dist/translations/"
# Without it, Qt would look for its plugins and translations where it was built.
printf '[Paths]\nPrefix = .\nPlugins = .\nTranslations = translations\n' >"$dist/qt.conf"

# Where the DLLs that the files import may come from.
search=("$prefix/bin" "$(dirname "$("$triple-g++-posix" -print-libgcc-file-name)")" "/usr/$triple/lib")
# Windows' own DLLs that the folder may rely on: each comes with every Windows from 7 on, of both architectures.
# Wine has more of them (run-times of other compilers among them), which a plain Windows lacks.
system="advapi32.dll avicap32.dll bcrypt.dll crypt32.dll d3d11.dll dbghelp.dll dnsapi.dll dwmapi.dll dxgi.dll
    gdi32.dll imm32.dll iphlpapi.dll kernel32.dll mpr.dll msvcrt.dll netapi32.dll ole32.dll oleaut32.dll
    secur32.dll setupapi.dll shell32.dll shlwapi.dll user32.dll userenv.dll uxtheme.dll version.dll winmm.dll
    wintrust.dll ws2_32.dll wtsapi32.dll"
system=" $(echo $system) "

# Functions that came with Windows 8 or later, which Windows 7 lacks and Wine has: a program or DLL that imports
# one does not start on Windows 7, or fails where it first calls one that it loads late. Everything is built for
# Windows 7 (recipe.sh, cmake/Toolchain.cmake), so this finds a library that calls one all the same. What is
# looked up at run time is the library's own affair.
newer="GetSystemTimePreciseAsFileTime CreateFile2 CopyFile2 GetCurrentThreadStackLimits GetOverlappedResultEx
    PrefetchVirtualMemory GetProcessMitigationPolicy SetProcessMitigationPolicy GetThreadInformation
    SetThreadInformation GetFirmwareType CreateFileMappingFromApp MapViewOfFileFromApp VirtualAllocFromApp
    GetCurrentPackageFullName GetCurrentPackageId GetPackageFamilyName DiscardVirtualMemory OfferVirtualMemory
    ReclaimVirtualMemory SetThreadDescription GetThreadDescription GetSystemCpuSetInformation
    WaitOnAddress WakeByAddressSingle WakeByAddressAll
    GetDpiForWindow GetDpiForSystem GetSystemMetricsForDpi SystemParametersInfoForDpi AdjustWindowRectExForDpi
    EnableNonClientDpiScaling SetThreadDpiAwarenessContext GetThreadDpiAwarenessContext
    GetWindowDpiAwarenessContext SetProcessDpiAwarenessContext AreDpiAwarenessContextsEqual
    GetAwarenessFromDpiAwarenessContext LogicalToPhysicalPointForPerMonitorDPI
    PhysicalToLogicalPointForPerMonitorDPI GetPointerInfo GetPointerType GetPointerFrameInfo GetPointerPenInfo
    GetPointerTouchInfo GetPointerDevices EnableMouseInPointer IsMouseInPointerEnabled InitializeTouchInjection
    InjectTouchInput GetDisplayAutoRotationPreferences SetDisplayAutoRotationPreferences
    GetAddrInfoExCancel GetAddrInfoExOverlappedResult
    CreateDXGIFactory2 DXGIGetDebugInterface1 D3D11On12CreateDevice"
newer=" $(echo $newer) "

# What a file imports, a line each: "DLL" for each DLL that it names, then "DLL FUNCTION" for each function that
# it imports from it by name. Both kinds count: the import tables, which Windows resolves as it loads the file,
# and the delay-import tables, which it resolves at a function's first call (binutils' objdump reads only the
# former). The caller checks the status: in a pipe or a loop's input a failure would pass unseen.
imports_of() {
    "$readobj" --coff-imports "$1" | awk '
        /^(Import|DelayImport) \{$/ { table = 1; next }
        /^\}$/ { table = 0; next }
        table && /^  Name: / { dll = $2; print dll; next }
        table && /^ +Symbol: [^ (]/ { print dll, $2 }'
}
find_dll() {
    local folder
    for folder in "${search[@]}"; do
        [ -e "$folder/$1" ] && { echo "$folder/$1"; return; }
    done
    return 0
}

# Every program and DLL of the folder, and each DLL that one of them imports, copied in as it is found.
declare -A seen
queue=()
while IFS= read -r -d '' file; do
    queue+=("$file")
done < <(find "$dist" -iname '*.exe' -print0 -o -iname '*.dll' -print0)
while [ ${#queue[@]} -gt 0 ]; do
    file=${queue[0]}
    queue=("${queue[@]:1}")
    imports=$(imports_of "$file") || { echo "$readobj could not read the imports of ${file#"$dist/"}" >&2; exit 1; }
    while read -r dll function; do
        [ -n "$dll" ] || continue
        if [ -n "$function" ]; then
            [[ $newer == *" $function "* ]] || continue
            echo "${file#"$dist/"} imports $function from $dll, which came with Windows 8 or later" >&2
            exit 1
        fi
        name=${dll,,}
        [ -n "${seen[$name]:-}" ] && continue
        seen[$name]=1
        [ -e "$dist/$dll" ] && continue
        found=$(find_dll "$dll")
        if [ -n "$found" ]; then
            cp "$found" "$dist/"
            queue+=("$dist/$dll")
        elif [[ $system == *" $name "* ]]; then
            continue
        else
            echo "$(basename "$file") imports $dll, which is neither in the folder nor one of Windows' own" >&2
            exit 1
        fi
    done <<<"$imports"
done

# Every program says, in its manifest, that it runs as whoever starts it and on which Windows, and that it is
# aware of the DPI; without one, Windows treats it as written for Vista. For 32 bits it also says that it copes
# with addresses above 2 GB, and so gets more than 2 GB of address space: a classroom full of video decoders
# needs them.
manifest=$(dirname "$0")/../../cmake/Program.manifest
while IFS= read -r -d '' program; do
    wrestool -x --raw --type=24 --name=1 "$program" 2>/dev/null | cmp -s - "$manifest" ||
        { echo "${program#"$dist/"} carries no manifest, or another than cmake/Program.manifest" >&2; exit 1; }
    if [ "$arch" = i686 ]; then
        headers=$("$objdump" -p "$program") || { echo "$objdump could not read ${program#"$dist/"}" >&2; exit 1; }
        [[ $headers =~ $'\n'[[:space:]]*large\ address\ aware$'\n' ]] ||
            { echo "${program#"$dist/"} is not large-address-aware" >&2; exit 1; }
    fi
done < <(find "$dist" -iname '*.exe' -print0)

rm -f "$build/tovaPcClient-$arch.zip"
(cd "$build" && ln -sfn dist tovaPcClient && zip -qr "tovaPcClient-$arch.zip" tovaPcClient && rm tovaPcClient)
installer=$build/tovaPcClient-$arch-installer.exe
# What the installer needs to know of the folder: the version and maker that the list of installed programs
# shows, as the build was configured; what its uninstaller removes, the deepest first, through no link on the
# way (removeBelow in installer.nsi); and which files it brings, by which an update tells what an earlier
# installation left that this one lacks.
nsis_text() {
    sed 's/\$/$$/g; s/"/$\\"/g'
}
setting() {
    sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt" | nsis_text
}
# The folder's files and folders as Windows names them below it.
files=$(cd "$dist" && find . -type f | sed 's|^\./||; s|/|\\|g' | LC_ALL=C sort)
folders=$(cd "$dist" && find . -mindepth 1 -type d | sed 's|^\./||; s|/|\\|g' | LC_ALL=C sort -r)
folder_list=$build/installer-folder.nsh
{
    echo "!define VERSION \"$(setting TOVA_VERSION)\""
    echo "!define PUBLISHER \"$(setting TOVA_MAKER_NAME)\""
    echo '!macro removeFolder'
    nsis_text <<<"$files" | sed 's/.*/    !insertmacro removeBelow Delete "&"/'
    nsis_text <<<"$folders" | sed 's/.*/    !insertmacro removeBelow RMDir "&"/'
    echo '!macroend'
    # StrCmp compares without regard to case, as Windows names files.
    echo '!macro ifShipped LABEL'
    nsis_text <<<"$files" | sed 's/.*/    StrCmp $R0 "&" ${LABEL}/'
    echo '!macroend'
} >"$folder_list"
# The list that the installer leaves in the folder, of what it put there: a path below the folder a line,
# in UTF-16 with its byte order mark and Windows' line ends, as Windows' own tools write text.
installed_list=$build/installed-files.txt
{
    printf '\xff\xfe'
    sed 's/$/\r/' <<<"$files" | iconv -f UTF-8 -t UTF-16LE
} >"$installed_list"
makensis -V1 -DDIST="$dist" -DARCH="$arch" -DFOLDER="$folder_list" -DINSTALLED="$installed_list" \
    -DOUTFILE="$installer" "$(dirname "$0")/installer.nsi"
echo "$dist: $(find "$dist" -type f | wc -l) files; $build/tovaPcClient-$arch.zip; $installer"

#!/usr/bin/env bash
# Checks that each of the four libraries exports on Windows what it exports on Linux: the same functions,
# classes, virtual tables and type information, by their mangled names, which the two compilers share.
#   packaging/windows/check_exports.sh LINUX_LIBRARY_FOLDER WINDOWS_FOLDER ARCH
# Two differences are the compiler's: on Windows, where types are matched by the text of their names, GCC
# exports no type names (_ZTS); and it exports the type information (_ZTI) of the classes that an exported
# class's code derives from or catches. Those extra ones are listed, and do not fail the check.
set -euo pipefail
linux=$1
windows=$2
objdump=$3-w64-mingw32-objdump

linux_exports() {
    nm -D --defined-only "$1" | awk '$3 !~ /^_ZTS/ { print $3 }' | sort -u
}
windows_exports() { # the names of the export table, which objdump prints as "[ordinal] name"
    "$objdump" -p "$1" | awk '/^\[Ordinal\/Name Pointer\] Table/ { table = 1; next } table && /^[ \t]*\[/ { print $NF; next } table { table = 0 }' |
        sort -u
}

status=0
for library in qv8thread wavesink loopcap mrqplog; do
    expected=$(linux_exports "$linux/lib$library.so")
    found=$(windows_exports "$windows/$library.dll")
    extra=$(comm -13 <(echo "$expected") <(echo "$found") | grep '^_ZTI' || true)
    found=$(comm -12 <(echo "$expected") <(echo "$found"); comm -13 <(echo "$expected") <(echo "$found") | grep -v '^_ZTI' || true)
    found=$(echo "$found" | sed '/^$/d' | sort -u)
    if [ -z "$expected" ]; then
        echo "lib$library.so exports nothing" >&2
        status=1
    elif [ "$expected" != "$found" ]; then
        echo "$library.dll does not export what lib$library.so does (< Linux only, > Windows only):" >&2
        diff <(echo "$expected") <(echo "$found") | grep '^[<>]' | c++filt >&2 || true
        status=1
    else
        echo "$library.dll: $(echo "$found" | wc -l) exports, as on Linux${extra:+; also$(echo "$extra" | c++filt | sed 's/^/, /' | tr -d '\n' | cut -c2-)}"
    fi
done
exit $status

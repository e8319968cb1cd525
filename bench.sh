#!/usr/bin/env bash
# Measures the client's speed and memory, each figure beside a baseline from the same run, and writes the
# ratios to build/bench.json. Fails when a row misses its limit. Run it on an otherwise idle machine.
#   ./bench.sh [ROW...]      all rows, or the named ones
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

install_packages build test
build default build tova_bench
# A row is named on the command line as its test is, or with "-" for "_": windows32_start or windows32-start.
named=" ${*//_/-} "
# The rows for Windows run the folder that is shipped under Wine.
if [ $# -eq 0 ] || [[ $named == *" windows-"* ]]; then
    install_packages windows
    windows_build windows64 x86_64 dist bare_dialog
    export TOVA_WINDOWS_DIST=$PWD/build/windows64/dist TOVA_WINDOWS_BARE_DIALOG=$PWD/build/windows64/bin/bare_dialog.exe
fi
if [ $# -eq 0 ] || [[ $named == *" windows32-"* ]]; then
    install_packages windows
    windows_build windows32 i686 dist bare_dialog
    export TOVA_WINDOWS32_DIST=$PWD/build/windows32/dist
    export TOVA_WINDOWS32_BARE_DIALOG=$PWD/build/windows32/bin/bare_dialog.exe
fi

export TOVA_BENCH_JSON="$PWD/build/bench.json"
rm -f "$TOVA_BENCH_JSON"
bench=build/bin/tova_bench

# Every row gets a process of its own, so that none inherits another's memory or caches.
rows=$("$bench" --gtest_list_tests | awk '/^[^ ]+\.$/ { suite = $1 } /^  / { print suite $1 }')
status=0 ran=" "
for row in $rows; do
    name=${row#*.}
    [ $# -eq 0 ] || [[ $named == *" ${name//_/-} "* ]] || continue
    ran+="${name//_/-} "
    "$bench" --gtest_filter="$row" --gtest_brief=1 | sed '/^\[/d' || status=1
done
# A name that is no row's would measure nothing, which is no pass.
for name in $named; do
    [[ $ran == *" $name "* ]] || { echo "No row is named $name." >&2; status=1; }
done
exit $status

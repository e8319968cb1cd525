#!/usr/bin/env bash
# Builds the project and runs its tests; installs what is missing. No display is needed.
#   ./test.sh [CTEST OPTIONS]            the format check and all tests
#   ./test.sh sanitize [CTEST OPTIONS]   the tests under ASan and UBSan, the libraries' also under TSan
#   ./test.sh windows                    builds the Windows program and its folder, for 64 and 32 bits, and
#                                        tests both under Wine
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

check_format() {
    find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0 |
        xargs -0 -n 50 -P "$(nproc)" clang-format --dry-run --Werror
}

run_tests() {
    ctest --test-dir "$1" --parallel "$(nproc)" --output-on-failure --no-tests=error "${@:2}"
}

# Like run_tests, for the sanitized build. Now and then the leak checker itself breaks down at a program's
# end ("LeakSanitizer has encountered a fatal error"), after the tests passed: that finds nothing either
# way, so the tests that failed only so run once more. Any other failure stands.
run_sanitized_tests() {
    local folder=$1 log=$1/Testing/output.log
    mkdir -p "$folder/Testing"
    run_tests "$@" | tee "$log" && return 0
    local failed unchecked
    failed=$(cut -d: -f2- "$folder/Testing/Temporary/LastTestsFailed.log" | sort)
    unchecked=$(awk '
        /Test +#[0-9]+: / { name = ""; if (/\*\*\*/) { match($0, /#[0-9]+: [^ ]+/); name = substr($0, RSTART, RLENGTH); sub(/#[0-9]+: /, "", name) } }
        /^ +Start +[0-9]+: / { name = "" }
        name != "" && /LeakSanitizer has encountered a fatal error/ { print name; name = "" }' "$log" | sort -u)
    [ -n "$failed" ] && [ "$failed" = "$unchecked" ] || return 1
    echo "The leak checker broke down in: $failed; once more."
    run_tests "$folder" --rerun-failed
}

# test_windows PRESET ARCH [OTHER_PRESET OTHER_ARCH]: the Windows build of that preset, which is built, under
# Wine; with the other architecture's build, which is built too, also the updates across the two.
test_windows() {
    local folder=build/$1
    packaging/windows/check_exports.sh build/lib "$folder/bin" "$2"
    # A teacher on Windows, with a Wine prefix of his own, and a student on Linux; and an update of the client
    # for Windows by its signed installer.
    (
        export TOVA_WINDOWS_DIST=$PWD/$folder/dist TOVA_WINDOWS_TESTS=$PWD/$folder/bin/tests \
            TOVA_WINDOWS_INSTALLER=$PWD/$folder/tovaPcClient-$2-installer.exe
        if [ $# -ge 4 ]; then
            export TOVA_WINDOWS_OTHER_DIST=$PWD/build/$3/dist TOVA_WINDOWS_OTHER_TESTS=$PWD/build/$3/bin/tests \
                TOVA_WINDOWS_OTHER_INSTALLER=$PWD/build/$3/tovaPcClient-$4-installer.exe
        fi
        run_tests build --parallel 1 --tests-regex '^lesson\.Windows(Lesson|Update[A-Za-z0-9]*)\.'
    )
    start_wine "$folder" "$2"
    # One at a time: programs that start Wine's desktop together get in each other's way.
    run_tests "$folder" --parallel 1 --exclude-regex WithOutput
    start_sound_server
    run_tests "$folder" --parallel 1 --tests-regex WithOutput
    stop_wine
}

case "${1:-}" in
sanitize)
    install_packages build test
    build sanitize build/sanitize
    run_sanitized_tests build/sanitize "${@:2}"
    build threads build/threads libs_tests mrqplog_tests
    run_tests build/threads --tests-regex '^(libs|mrqplog)\.'
    ;;
windows)
    install_packages build test windows
    # On a new machine the 32-bit libraries build meanwhile; where they are kept this ends at once.
    mkdir -p build
    packaging/windows/dependencies.sh i686 >build/dependencies-i686.prefix 2>build/dependencies-i686.txt &
    i686_dependencies=$!
    windows_build windows64 x86_64 all dist
    # The Linux side: the libraries to compare with, and the student of the lesson under Wine.
    build default build qv8thread wavesink loopcap mrqplog lesson_tests
    source scripts/wine.sh
    test_windows windows64 x86_64
    wait $i686_dependencies || { cat build/dependencies-i686.txt >&2 && exit 1; }
    # What it said, such as a newer version that could not be built, and the prefix that it gave, which is
    # taken as it is: asking again would try that version again at once.
    cat build/dependencies-i686.txt >&2
    windows_prefix=$(cat build/dependencies-i686.prefix) windows_build windows32 i686 all dist
    test_windows windows32 i686 windows64 x86_64
    ;;
*)
    install_packages build test
    check_format
    build default build
    run_tests build "$@"
    ;;
esac

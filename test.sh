#!/usr/bin/env bash
# Builds the project and runs its tests; installs what is missing. No display is needed.
#   ./test.sh [CTEST OPTIONS]            the format check and all tests
#   ./test.sh sanitize [CTEST OPTIONS]   the tests under ASan and UBSan, the libraries' also under TSan
#   ./test.sh windows                    compiles everything for Windows; the platform and log tests under Wine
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

case "${1:-}" in
sanitize)
    install_packages build test
    build sanitize build/sanitize
    run_tests build/sanitize "${@:2}"
    build threads build/threads libs_tests mrqplog_tests
    run_tests build/threads --tests-regex '^(libs|mrqplog)\.'
    ;;
windows)
    install_packages build windows
    build windows64 build/windows64 platform_tests mrqplog_tests loopcap_objects
    source scripts/wine.sh
    start_wine build/windows64
    # One at a time: programs that start Wine's desktop together get in each other's way.
    run_tests build/windows64 --parallel 1 --exclude-regex WithOutput
    start_sound_server
    run_tests build/windows64 --parallel 1 --tests-regex WithOutput
    stop_wine
    build windows32 build/windows32 platform_tests mrqplog_tests objects
    ;;
*)
    install_packages build test
    check_format
    build default build
    run_tests build "$@"
    ;;
esac

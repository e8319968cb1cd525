#!/usr/bin/env bash
# Builds the client and runs it against the development server; installs what is missing.
#   ./run.sh         one client
#   ./run.sh class   a teacher's and a student's client, to try a lesson alone
# The server's state and the clients' home folders lie in build/demo; delete it to start afresh.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

demo=$PWD/build/demo

start_server() {
    mkdir -p "$demo"
    coproc SERVER { exec build/bin/devserver --state "$demo/server"; }
    # shellcheck disable=SC2064 # the variable is gone once the server has ended
    trap "kill $SERVER_PID 2>/dev/null || true" EXIT
    exec 3<&"${SERVER[0]}"

    local line
    while IFS= read -r -u 3 line; do
        echo "$line"
        if [[ $line == "devserver ready"* ]]; then
            cat <&3 & # it goes on to print the verification codes
            return
        fi
    done
    echo "The development server did not start." >&2
    exit 1
}

# start_client NAME [LAUNCH LINK]: starts a client with a home folder of its own, where its output goes too.
start_client() {
    local home=$demo/$1
    mkdir -p "$home"
    XAUTHORITY=${XAUTHORITY:-$HOME/.Xauthority} PULSE_COOKIE=${PULSE_COOKIE:-$HOME/.config/pulse/cookie} \
        HOME=$home build/bin/tovaPcClient "${@:2}" 2>>"$home/output.txt" &
    clients+=($!)
}

if [ $# -gt 0 ] && [ "$*" != class ]; then
    echo "usage: ./run.sh [class]" >&2
    exit 2
fi
if [ -z "${DISPLAY:-}" ]; then
    echo "The client needs a display, and DISPLAY is not set. Run this on a desktop; ./test.sh needs none." >&2
    exit 1
fi

install_packages build
build default build tovaPcClient devserver

# The client keeps Chinese file names, and shows a test pattern where there is no camera.
[ "$(locale charmap 2>/dev/null)" = UTF-8 ] || export LC_ALL=C.UTF-8
compgen -G '/dev/video*' >/dev/null || export TOVA_TEST_CAMERAS=${TOVA_TEST_CAMERAS:-1}

clients=()
start_server
if [ "${1:-}" = class ]; then
    echo "Both clients go straight into the demo course. Alt+Tab changes between them."
    start_client student tova://demo_student/
    start_client teacher tova://demo_teacher/
else
    start_client home
fi
wait "${clients[@]}"

#!/usr/bin/env bash
# Runs a command while every core is busy, as on a school computer where other programs run beside the
# client, and ends the load however the command ends. The command's exit code is the script's.
#   scripts/busy.sh ./test.sh
#   scripts/busy.sh ctest --test-dir build -R SigwireDevices --repeat until-fail:20
set -euo pipefail
[ $# -gt 0 ] || { sed -n '2,5s/^# \{0,1\}//p' "$0" >&2 && exit 2; }
(cd "$(dirname "$0")/.." && source scripts/common.sh && install_packages busy)

stress-ng --cpu "$(nproc)" --quiet &
load=$!
trap 'kill "$load" 2>/dev/null; wait "$load" 2>/dev/null || true' EXIT
trap 'exit 130' INT TERM
"$@"

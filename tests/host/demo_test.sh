#!/usr/bin/env bash
# The demo follows the printer through its changes, and names its scenarios when it is asked for one that it lacks.
set -euo pipefail
demo() { TIME_LIMIT=120 "$(dirname "$0")/../../tools/in-prefix" "$bin/demo.exe" "$@" 2>&1 | tr -d '\r'; }
bin=$1

# The real status numbers: ready, printing, ink low, paper out, ink low twice, ready.
statuses=$(demo monitor | tee /dev/stderr | awk '/(yes|no)$/ { printf "%s ", $(NF - 4) }')
[[ $statuses == "1 2 20 5 20 20 1 " ]]

status=0
usage=$(demo no-such-scenario) || status=$?
[[ $status == 2 && $usage == *monitor* ]]

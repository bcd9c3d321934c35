#!/usr/bin/env bash
# Starts the real program on a virtual X display, sets a search or the flashing hint going,
# closes the window as a window manager would, and requires a prompt exit with code 0.
set -euo pipefail
programm=$1
fernbedienung=$2
fall=$3

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>display.$$ 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -f display.$$' EXIT
for _ in $(seq 100); do [ -s display.$$ ] && break; sleep 0.05; done
export DISPLAY=:$(cat display.$$)
export QT_QPA_PLATFORM=xcb

"$programm" &
pid=$!
"$fernbedienung" finden
# Control centres in logical pixels (twips / 15).
case "$fall" in
search)
    "$fernbedienung" klick 360 72    # =>
    "$fernbedienung" klick 684 148   # optwin
    ;;
hint)
    "$fernbedienung" klick 596 99    # txt_Wurf_Treffer
    "$fernbedienung" tippe 99
    "$fernbedienung" klick 720 88    # berechnen
    ;;
esac
sleep 0.5
kill -0 $pid  # still running: the search or the hint is under way
start=$(date +%s%N)
"$fernbedienung" schliessen
status=0
for _ in $(seq 100); do kill -0 $pid 2>/dev/null || break; sleep 0.02; done
if kill -0 $pid 2>/dev/null; then
    echo "the program still runs 2 s after its window was closed" >&2
    kill -9 $pid
    exit 1
fi
wait $pid || status=$?
echo "closed during the $fall after $(( ($(date +%s%N) - start) / 1000000 )) ms, exit code $status"
exit $status

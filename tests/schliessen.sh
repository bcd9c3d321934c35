#!/usr/bin/env bash
# Starts the real program on a virtual X display, sets a search or the flashing hint going,
# closes the window as a window manager would, and requires a prompt exit with code 0.
set -euo pipefail
programm=$1
fernbedienung=$2
fall=$3
eintrag=$4

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>display.$$ 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -f display.$$' EXIT
for _ in $(seq 100); do [ -s display.$$ ] && break; sleep 0.05; done
export DISPLAY=:$(cat display.$$)
export QT_QPA_PLATFORM=xcb

"$programm" &
pid=$!
"$fernbedienung" finden
# The desktop entry names the class the window really has, so that a launcher finds it.
klasse=$("$fernbedienung" klasse)
grep -qx "StartupWMClass=$klasse" "$eintrag" ||
    { echo "the window's class $klasse is not the desktop entry's StartupWMClass" >&2; exit 1; }

# CPU time the program has used, in clock ticks.
cpu() { awk '{ print $14 + $15 }' /proc/"$1"/stat; }

case "$fall" in
search)
    "$fernbedienung" klick cmd_Einlesen
    "$fernbedienung" klick cmd_optwin
    # The search really runs: the program keeps a core busy while the test waits.
    vorher=$(cpu $pid)
    sleep 0.5
    nachher=$(cpu $pid)
    echo "CPU time during 0.5 s of search: $((nachher - vorher)) ticks"
    if [ $((nachher - vorher)) -lt 10 ]; then
        echo "no search is running" >&2
        exit 1
    fi
    ;;
hint)
    "$fernbedienung" klick txt_Wurf_Treffer
    "$fernbedienung" tippe 99
    "$fernbedienung" klick cmd_berech
    # The hint really flashes: lbl_treffer's pixels change back and forth.
    "$fernbedienung" blinkt lbl_treffer || { echo "no hint is flashing" >&2; exit 1; }
    ;;
esac
kill -0 $pid  # still running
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

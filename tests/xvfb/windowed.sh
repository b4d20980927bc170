#!/usr/bin/env bash
# Starts the program with --windowed on a private X server of the given size
# and checks that its window has the expected 4:3 size, not the whole screen.
# Usage: windowed.sh PROGRAM SCREEN WINDOW   (SCREEN, WINDOW as WxH)
set -u
program=$1 screen=$2 window=$3
app=""
runtime=$(mktemp -d)
chmod 700 "$runtime"
xvfb=""
trap 'kill $app $xvfb 2>/dev/null; wait 2>/dev/null; rm -rf "$runtime"' EXIT
. "$(dirname "$0")/xvfb.sh"
xvfb_start "${screen}x24" "$runtime" || { echo "no X server"; exit 1; }

XDG_RUNTIME_DIR=$runtime HOME=$runtime "$program" --windowed --no-music >"$runtime/log" 2>&1 &
app=$!
name=$(basename "$program")
[ "$name" = Vivido ] && name="Vivido Kitab"
# Generous: a loaded machine may take seconds to map the first window.
for _ in $(seq 300); do
    for w in $(xdotool search --onlyvisible --name "^$name" 2>/dev/null); do
        if xdotool getwindowgeometry "$w" | grep -q "Geometry: $window\$"; then
            kill -0 $app 2>/dev/null || { echo "program ended"; exit 1; }
            echo "window $w is $window on $screen"
            exit 0
        fi
    done
    sleep 0.1
done
echo "no $window window; windows seen:"
xdotool search --name . getwindowgeometry %@ 2>&1 | head -20
cat "$runtime/log"
exit 1

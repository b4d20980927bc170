#!/usr/bin/env bash
# Starts the program on a private X server of the given size and checks that
# its main window appears borderless and covering the whole screen.
set -u
program=$1
app=""
screen=$2
width=${screen%x*}
height=${screen#*x}

runtime=$(mktemp -d)
chmod 700 "$runtime"
xvfb=""
trap 'kill $app $xvfb 2>/dev/null; wait 2>/dev/null; rm -rf "$runtime"' EXIT
. "$(dirname "$0")/xvfb.sh"
xvfb_start "${screen}x24" "$runtime" || { echo "no X server"; exit 1; }
display=$DISPLAY

DISPLAY=$display XDG_RUNTIME_DIR=$runtime "$program" >/dev/null 2>&1 &
app=$!
name=$(basename "$program")
[ "$name" = Vivido ] && name="Vivido Kitab"

# Generous: a loaded machine may take seconds to map the first window.
for _ in $(seq 300); do
    for w in $(DISPLAY=$display xdotool search --onlyvisible --name "^$name" 2>/dev/null); do
        geometry=$(DISPLAY=$display xdotool getwindowgeometry "$w")
        if grep -q "Position: 0,0" <<<"$geometry" && grep -q "Geometry: ${width}x${height}" <<<"$geometry"; then
            echo "window $w covers ${width}x${height}"
            kill -0 $app 2>/dev/null || { echo "program ended"; exit 1; }
            exit 0
        fi
    done
    sleep 0.1
done
echo "no window covering the screen; windows seen:"
DISPLAY=$display xdotool search --name . getwindowgeometry %@ 2>&1 | head -20
exit 1

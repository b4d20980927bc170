#!/usr/bin/env bash
# Starts the program on a private 8-bit X server, a depth it cannot draw on: it must
# say so on standard error and end with exit code 1 at once, not paint a black screen.
set -u
program=$1
runtime=$(mktemp -d)
chmod 700 "$runtime"
xvfb=""
trap 'kill $xvfb 2>/dev/null; wait 2>/dev/null; rm -rf "$runtime"' EXIT
. "$(dirname "$0")/xvfb.sh"
xvfb_start 1024x768x8 "$runtime" || { echo "no X server"; exit 1; }
display=$DISPLAY

DISPLAY=$display XDG_RUNTIME_DIR=$runtime timeout 20 "$program" >"$runtime/out" 2>&1
code=$?
cat "$runtime/out"
[ $code -eq 1 ] || { echo "exit code $code, not 1"; exit 1; }
grep -q "8 bits a pixel" "$runtime/out" || { echo "no word of the depth"; exit 1; }
lines=$(wc -l <"$runtime/out")
[ "$lines" -le 3 ] || { echo "$lines lines on standard error"; exit 1; }
echo "ended with exit code 1 and said why"

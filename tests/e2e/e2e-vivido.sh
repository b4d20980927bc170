#!/usr/bin/env bash
# Vivido as a child uses it: brush, press in a white region, next page, help, exit.
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
e2e_start "$1" "$2"
e2e_run Vivido
sleep 3
alive || fail "Vivido ended during its intro"

# The work area (a 640 x 480 hole at 192,144 on the stage) shows page 1.
wx=$(sx 192 0); wy=$(sy 0 144); ww=$(( $(sx 832 0) - wx )); wh=$(( $(sy 0 624) - wy ))
shot
[ "$(share_of '#FFFF00' "$wx" "$wy" "$ww" "$wh")" = 0 ] || fail "the work area still shows the yellow backdrop"

# The green brush (code 8) on the right edge, which the work area leaves
# uncovered on every screen shape; then a white point of the page turns green.
press_stage 915 613
target=""
for p in "320 40" "40 40" "600 40" "320 300" "100 250" "540 250"; do
    set -- $p
    x=$(( wx + $1 * ww / 640 )); y=$(( wy + $2 * wh / 480 ))
    [ "$(pixel "$x" "$y")" = "255,255,255" ] && { target="$x $y"; break; }
done
[ -n "$target" ] || fail "no white point found on page 1"
set -- $target
xdotool mousemove "$1" "$2" sleep 0.15 click 1
sleep 0.5
shot
[ "$(pixel "$1" "$2")" = "51,160,44" ] || fail "the region did not turn green: $(pixel "$1" "$2")"
note "fill: $1,$2 is green"

# Next page: the work area changes.
before=$(crop_sum "$wx" "$wy" "$ww" "$wh")
press_stage 884 296
shot
[ "$(crop_sum "$wx" "$wy" "$ww" "$wh")" != "$before" ] || fail "next did not change the page"
note "next page shown"

# Help starts the help program with topic 2.
press_stage 838 730
wait_until 5 pgrep -f "$folder/Dadude.exe 2" >/dev/null || fail "the help program did not start with 2"
pkill -f "$folder/Dadude.exe"
note "help started with topic 2"

wait_until 5 music_reached_audio || fail "no music reached the audio device"
note "music samples reached the audio file"

press_stage 958 730
wait_until 5 ended || fail "exit did not end Vivido"
exited_cleanly Vivido || fail "Vivido did not end cleanly"
note "exit ended the program"
echo "PASS"

#!/usr/bin/env bash
# Vivido as a child uses it: a brush on the bottom edge, press in a white region, a brush on the
# right edge, next page, help, exit; the screen's edges show the panel's artwork.
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
e2e_start "$1" "$2"
e2e_run Vivido
sleep 3
alive || fail "Vivido ended during its intro"

# The work area (the 640 x 480 hole at 192,144 on the stage) shows page 1.
shot
[ "$(share_of '#FFFF00' "$wx" "$wy" "$ww" "$wh")" = 0 ] || fail "the work area still shows the yellow backdrop"
edges_are_artwork
note "the screen's edges show the panel's artwork"

# white_point: a white point of the page, as "x y" on the screen.
white_point() {
    for p in "320 40" "40 40" "600 40" "320 300" "100 250" "540 250" "600 400" "40 440"; do
        set -- $p
        x=$(( wx + $1 * ww / 640 )); y=$(( wy + $2 * wh / 480 ))
        [ "$(pixel "$x" "$y")" = "255,255,255" ] && { echo "$x $y"; return 0; }
    done
    return 1
}

# fill_with STAGE_X STAGE_Y RGB NAME: presses that brush, then a white point of the page.
fill_with() {
    press_stage "$1" "$2"
    shot
    target=$(white_point) || fail "no white point left on page 1"
    set -- $target "$3" "$4"
    xdotool mousemove "$1" "$2" sleep 0.15 click 1
    sleep 0.5
    shot
    [ "$(pixel "$1" "$2")" = "$3" ] || fail "the region did not turn $4: $(pixel "$1" "$2")"
    note "fill: $1,$2 is $4"
}

# The blue brush (code 4) on the bottom edge, then the green one (code 8) on the right edge.
fill_with 342 668 "10,80,161" blue
fill_with 915 613 "51,160,44" green

# Next page: the work area changes.
before=$(crop_sum "$wx" "$wy" "$ww" "$wh")
press_stage 884 296
shot
[ "$(crop_sum "$wx" "$wy" "$ww" "$wh")" != "$before" ] || fail "next did not change the page"
note "next page shown"

# Help starts the help program with topic 2.
press_stage 838 730
wait_until 5 pgrep -f "$folder/Dadude.exe 2" >/dev/null || fail "the help program did not start with 2"
for p in $(pgrep -f "$folder/Dadude.exe"); do kill "$p"; done
note "help started with topic 2"

wait_until 5 music_reached_audio || fail "no music reached the audio device"
note "music samples reached the audio file"

press_stage 958 730
wait_until 5 ended || fail "exit did not end Vivido"
exited_cleanly Vivido || fail "Vivido did not end cleanly"
note "exit ended the program"
echo "PASS"

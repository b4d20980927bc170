#!/usr/bin/env bash
# Vivido's keeping controls through real presses: fill a white region, take it
# back with "geri al", fill it again, keep it with "kaydet", and find the PNG in
# the pictures folder of a home of the test's own, holding the coloured page.
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
e2e_start "$1" "$2"
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
export XDG_CONFIG_DIRS=$work/etc-xdg XDG_DATA_DIRS=$work/usr-share
mkdir -p "$HOME"
e2e_run Vivido
sleep 3
alive || fail "Vivido ended during its intro"

# The page fills the work area on the panel's hole (lib.sh's stage map).
pw=$ww; ph=$wh; px=$wx; py=$wy
shot
target=""
for p in "250 15" "30 30" "470 30" "250 230" "80 200" "420 200"; do
    set -- $p
    x=$(( px + $1 * pw / 500 )); y=$(( py + $2 * ph / 375 ))
    [ "$(pixel "$x" "$y")" = "255,255,255" ] && { target="$x $y"; break; }
done
[ -n "$target" ] || fail "no white point found on page 1"
set -- $target
tx=$1; ty=$2
click_page() { xdotool mousemove "$tx" "$ty" sleep 0.15 click 1; sleep 0.5; shot; }

click_page
[ "$(pixel "$tx" "$ty")" = "255,0,0" ] || fail "the region did not turn red: $(pixel "$tx" "$ty")"
press_stage 475 730
shot
[ "$(pixel "$tx" "$ty")" = "255,255,255" ] || fail "geri al did not take the fill back: $(pixel "$tx" "$ty")"
note "fill taken back"

click_page
[ "$(pixel "$tx" "$ty")" = "255,0,0" ] || fail "the region did not turn red again"
press_stage 596 730
saved=""
find_saved() { saved=$(find "$HOME/Pictures/Vivido" -name 'Vivido *.png' 2>/dev/null | head -n1); [ -n "$saved" ]; }
wait_until 5 find_saved || fail "no picture appeared in $HOME/Pictures/Vivido"
name=$(basename "$saved")
[[ "$name" =~ ^Vivido\ [0-9]{4}-[0-9]{2}-[0-9]{2}\ [0-9]{2}-[0-9]{2}-[0-9]{2}\.png$ ]] || fail "odd name: $name"
size=$(identify -format "%wx%h" "$saved")
[ "$size" = "${pw}x${ph}" ] || fail "the picture is $size, the page ${pw}x${ph}"
at=$(convert "$saved" -format "%[fx:int(255*p{$((tx - px)),$((ty - py))}.r)],%[fx:int(255*p{$((tx - px)),$((ty - py))}.g)],%[fx:int(255*p{$((tx - px)),$((ty - py))}.b)]" info:)
[ "$at" = "255,0,0" ] || fail "the saved picture is not the coloured page: $at"
note "saved $name, $size, red where it was filled"

press_stage 958 730
wait_until 5 ended || fail "exit did not end Vivido"
grep -q "not saved" "$work/Vivido.log" && fail "a save failure was logged: $(cat "$work/Vivido.log")"
echo "PASS"

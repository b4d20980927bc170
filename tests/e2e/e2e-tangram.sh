#!/usr/bin/env bash
# Tangram as a child uses it: solve, reset, carry a piece onto its part and
# drop it, exit; the screen's edges show the panel's artwork.
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
e2e_start "$1" "$2"
source_dir=$3
e2e_run Tangram
sleep 4.5
alive || fail "Tangram ended during its intro"

# The board fills the work area the program lays out for this screen.
pw=$ww; ph=$wh; left=$wx; top=$wy
a=$(awk -v w="$pw" 'BEGIN { r = 7 * w / 10; f = int(r); d = r - f; if (d > 0.5 || (d == 0.5 && f % 2 == 1)) f++; print f }')
gu=$(( (pw - a) / 18 )); tl=$(( gu * (a / gu) ))
note "board ${pw}x${ph} at $left,$top; grid unit $gu, tray from $tl"

tray_yellow() { shot; share_of '#FFFF00' $(( left + tl + 2 )) $(( top + 2 )) $(( pw - tl - 4 )) $(( ph - 4 )); }
play_yellow() { shot; share_of '#FFFF00' $(( left + 2 )) $(( top + 2 )) $(( tl - 4 )) $(( ph - 4 )); }
nonzero() { awk -v v="$1" 'BEGIN { exit !(v > 0.01) }'; }
zero() { awk -v v="$1" 'BEGIN { exit !(v < 0.0005) }'; }

nonzero "$(tray_yellow)" || fail "no pieces in the tray"
edges_are_artwork
note "the screen's edges show the panel's artwork"
press_stage 263 646
zero "$(tray_yellow)" || fail "solve left pieces in the tray"
nonzero "$(play_yellow)" || fail "solve placed no piece"
note "solve: every piece left the tray"
press_stage 411 646
nonzero "$(tray_yellow)" || fail "reset brought no piece back"
zero "$(play_yellow)" || fail "reset left pieces on the silhouette"
note "reset: the pieces are back in the tray"

# Piece 0: its tray place and corners from the pieces text, its part from the
# first figure's first row; turned and flipped as the part is, then dropped.
read -r hx hy cx cy < <(awk 'NR == 4 { x = $1; y = $2 } NR == 5 { n = $1 }
    NR >= 6 && NR < 6 + n { sx += $1; sy += $2 } NR == 6 + n { print x, y, sx / n, sy / n; exit }' \
    "$source_dir/resources/tangram/pieces/tangram_pcs.txt")
read -r tx ty tr tf < <(awk 'NR > 3 && NF == 6 { print $3, $4, $5, $6; exit }' \
    "$source_dir/resources/tangram/figures/tangram_tan.txt")
turns=$(( ((8 - tr % 8) % 8 + 8) % 8 ))
px=$(awk -v l="$left" -v t="$tl" -v x="$hx" -v c="$cx" -v g="$gu" 'BEGIN { printf "%d", l + t + (x + c) * g }')
py=$(awk -v t="$top" -v y="$hy" -v c="$cy" -v g="$gu" 'BEGIN { printf "%d", t + (y + c) * g }')
if [ "$turns" -gt 0 ]; then
    xdotool mousemove "$px" "$py" sleep 0.15 click 3
    for _ in $(seq $(( turns - 1 ))); do xdotool sleep 0.1 click 3; done
else
    xdotool mousemove "$px" "$py" sleep 0.15 click 1
fi
[ "$tf" -gt 0 ] && xdotool sleep 0.1 key f
xdotool sleep 0.2 mousemove $(( left + tx * gu )) $(( top + ty * gu )) sleep 0.2 click 1
sleep 0.3
placed=$(play_yellow)
nonzero "$placed" || fail "piece 0 did not reach the silhouette"
xdotool mousemove $(( left + tl + 5 * gu )) $(( top + 5 * gu )) sleep 0.3
[ "$(play_yellow)" = "$placed" ] || fail "piece 0 was not dropped: it still follows the mouse"
note "piece 0 carried, turned $turns times, dropped on its part"

wait_until 5 music_reached_audio || fail "no music reached the audio device"
note "music samples reached the audio file"
press_stage 958 730
wait_until 5 ended || fail "exit did not end Tangram"
exited_cleanly Tangram || fail "Tangram did not end cleanly"
note "exit ended the program"
echo "PASS"

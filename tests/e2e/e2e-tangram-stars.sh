#!/usr/bin/env bash
# A child's way to one figure and back to it the next day: the chooser picks
# figure 57, the hint solves it, and after a restart the chooser shows its star.
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
e2e_start "$1" "$2"
source_dir=$3
figure=57

# The work area, as the program lays it out for this screen.
pw=$ww; ph=$wh; left=$wx; top=$wy

# The chooser's pages for this work area, from the groups of the names text:
# page, cell centre and cell side of the figure, and the next-page arrow.
read -r page cx cy cell nx ny < <(cut -f1 "$source_dir/resources/tangram/figures/names.txt" | awk \
    -v pw="$pw" -v ph="$ph" -v want=$(( figure - 1 )) '
    function r(x) { return int(x + 0.5) }
    { g[NR - 1] = $1 } END {
        u = pw / 100; if (ph / 75 < u) u = ph / 75
        mg = r(2 * u); t = r(6 * u); s = r(9 * u); cols = int((pw / u - 4) / 9.6 + 1e-9)
        c = int((pw - 2 * mg) / cols); bottom = ph - s; p = 0; y = mg; n = 0; f = 0
        while (f < NR) {
            e = f; while (e < NR && g[e] == g[f]) e++
            if (n > 0 && y + t + c > bottom) { p++; y = mg; n = 0 }
            y += t
            for (row = f; row < e; row += cols) {
                if (y + c > bottom && n > 0) { p++; y = mg; n = 0; y += t }
                for (k = row; k < e && k < row + cols; k++) {
                    if (k == want) { wp = p; wx = mg + (k - row) * c + c / 2; wy = y + c / 2 }
                    n++
                }
                y += c
            }
            f = e
        }
        side = s - mg; ys = ph - s + int(mg / 2)
        printf "%d %d %d %d %d %d\n", wp, wx, wy, c, pw - mg - side, ys + side / 2 }')
note "work area ${pw}x${ph} at $left,$top; figure $figure on chooser page $(( page + 1 )) at $cx,$cy"

chooser_shown() { shot; awk -v v="$(share_of '#333333' $(( left + 2 )) $(( top + 2 )) $(( pw - 4 )) $(( ph / 20 )))" \
    'BEGIN { exit !(v > 0.9) }'; }
# The star's gold in the top right corner of the figure's cell.
cell_star() { shot; share_of '#FFC800' $(( left + cx )) $(( top + cy - cell / 2 )) $(( cell / 2 )) $(( cell / 2 )); }
to_figure_page() {
    for _ in $(seq "$page"); do xdotool mousemove $(( left + nx )) $(( top + ny )) sleep 0.15 click 1; sleep 0.3; done
}

e2e_run Tangram
sleep 4.5
alive || fail "Tangram ended during its intro"
press_stage 165 729 # şekiller
chooser_shown || fail "the chooser did not open over the work area"
to_figure_page
nonzero() { awk -v v="$1" 'BEGIN { exit !(v > 0.01) }'; }
zero() { awk -v v="$1" 'BEGIN { exit !(v < 0.0005) }'; }
zero "$(cell_star)" || fail "figure $figure has a star before it was solved"
xdotool mousemove $(( left + cx )) $(( top + cy )) sleep 0.15 click 1
sleep 0.4
chooser_shown && fail "picking a figure left the chooser open"
note "figure $figure picked in the chooser"

# Hints until the tray is empty: at most one per piece on a board left alone.
a=$(awk -v w="$pw" 'BEGIN { r = 7 * w / 10; f = int(r); d = r - f; if (d > 0.5 || (d == 0.5 && f % 2 == 1)) f++; print f }')
gu=$(( (pw - a) / 18 )); tl=$(( gu * (a / gu) ))
tray_yellow() { shot; share_of '#FFFF00' $(( left + tl + 2 )) $(( top + 2 )) $(( pw - tl - 4 )) $(( ph - 4 )); }
presses=0
while [ $presses -lt 7 ] && nonzero "$(tray_yellow)"; do
    press_stage 313 729 # ipucu
    sleep 0.6
    presses=$(( presses + 1 ))
done
zero "$(tray_yellow)" || fail "7 hints left pieces in the tray"
shot
nonzero "$(share_of '#FFC800' "$(sx 748 0)" "$(sy 0 716)" $(( $(sx 774 0) - $(sx 748 0) )) $(( $(sy 0 742) - $(sy 0 716) )))" ||
    fail "no star beside the name once solved"
note "solved with $presses hints; the name shows its star"

press_stage 958 730
wait_until 5 ended || fail "exit did not end Tangram"
[ -s "$XDG_STATE_HOME/tangram/stars" ] || [ -n "$(find "$XDG_DATA_HOME" -path '*tangram/stars' -size +0)" ] ||
    fail "no star record was written"

e2e_run Tangram
sleep 4.5
alive || fail "Tangram ended during its intro after the restart"
press_stage 760 647 # the counter opens the chooser too
chooser_shown || fail "the chooser did not open after the restart"
[ -n "${E2E_SHOTS:-}" ] && cp "$work/shot.png" "$E2E_SHOTS/chooser-$width.png"
to_figure_page
nonzero "$(cell_star)" || fail "figure $figure has no star in the chooser after a restart"
note "after a restart the chooser shows the star of figure $figure"
xdotool mousemove $(( left + 3 )) $(( top + 3 )) sleep 0.15 click 1
sleep 0.4
chooser_shown && fail "a press outside the figures left the chooser open"
press_stage 958 730
wait_until 5 ended || fail "exit did not end Tangram"
echo "PASS"

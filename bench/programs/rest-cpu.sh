#!/usr/bin/env bash
# CPU of a real program at rest: started on a private Xvfb server of the given
# size, left 6 s for its intro, then its user+system time over the next 20 s.
# Usage: rest-cpu.sh PROGRAM WxH   → prints "<percent of one core>"
set -eu
program=$1
screen=$2
work=$(mktemp -d)
chmod 700 "$work"
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $app $xvfb 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
app=""
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
DISPLAY=:$(head -n1 "$work/display") XDG_RUNTIME_DIR=$work SDL_AUDIODRIVER=dummy "$program" >/dev/null 2>&1 &
app=$!
sleep 6
ticks() { awk '{print $14 + $15}' "/proc/$app/stat"; }
t0=$(ticks)
sleep 20
t1=$(ticks)
hz=$(getconf CLK_TCK)
awk -v a="$t0" -v b="$t1" -v hz="$hz" 'BEGIN { printf "%.2f\n", (b - a) / hz / 20 * 100 }'

#!/usr/bin/env bash
# One run of a real program at rest on a private Xvfb server of the given size, with
# the SDL dummy audio driver and a settings file of its own. After REST_WAIT seconds
# (6 by default) it measures REST_SECONDS (20) of:
#   - the program's user+system time and the X server's, in percent of one core;
#   - the program's wake-ups a second: the voluntary context switches of all its
#     threads (voluntary_ctxt_switches in /proc/PID/task/TID/status), each one a sleep
#     that something later ended; a thread that starts in the window counts from 0, one
#     that ends in it is missed (the pools' idle threads end after 30 s);
#   - the program's peak resident memory over the whole run.
# MODE says what the program is doing meanwhile:
#   plain   any program, its environment as it is (no settings file of ours);
#   awake   as it starts (the idle timeout as the settings default, 300 s);
#   asleep  left alone: idle-timeout=2, so after 2 s without input and the 2 s fade it sleeps;
#   hidden  its windows unmapped with xdotool at REST_WAIT, as a window manager does when it
#           minimises a window (idle-timeout=0, so only being hidden can put it to sleep).
# Usage: rest-once.sh WxH MODE PROGRAM [ARGS...]
#   → prints "<cpu %> <X server cpu %> <wake-ups/s> <peak MB>"
set -eu
screen=$1 mode=$2
shift 2
wait_s=${REST_WAIT:-6} window_s=${REST_SECONDS:-20}
work=$(mktemp -d)
chmod 700 "$work"
mkdir -p "$work/config/vivido-tangram"
config=(XDG_CONFIG_HOME="$work/config")
case $mode in
plain) config=() ;;
awake) : >"$work/config/vivido-tangram/settings.ini" ;;
asleep) printf 'idle-timeout=2\n' >"$work/config/vivido-tangram/settings.ini" ;;
hidden) printf 'idle-timeout=0\n' >"$work/config/vivido-tangram/settings.ini" ;;
*) echo "rest-once.sh: unknown mode $mode" >&2; exit 2 ;;
esac
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
display=:$(head -n1 "$work/display")
env DISPLAY="$display" XDG_RUNTIME_DIR="$work" "${config[@]}" SDL_AUDIODRIVER=dummy \
    "$@" >/dev/null 2>&1 &
app=$!
sleep "$wait_s"
if [ "$mode" = hidden ]; then
    for w in $(DISPLAY=$display xdotool search --pid "$app" 2>/dev/null); do
        DISPLAY=$display xdotool windowunmap "$w" 2>/dev/null || true
    done
    sleep 1
fi
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
switches() {
    for t in /proc/"$1"/task/*; do
        awk -v t="${t##*/}" '/^voluntary_ctxt_switches/ {print t, $2}' "$t/status" 2>/dev/null || true
    done
}
a0=$(ticks $app) x0=$(ticks $xvfb)
switches $app >"$work/switches0"
sleep "$window_s"
a1=$(ticks $app) x1=$(ticks $xvfb)
switches $app >"$work/switches1"
woke=$(awk 'NR == FNR {before[$1] = $2; next} {n += $2 - before[$1]} END {print n + 0}' \
    "$work/switches0" "$work/switches1")
peak=$(awk '/VmHWM/ {print $2}' "/proc/$app/status")
kill $app $xvfb 2>/dev/null
wait $app $xvfb 2>/dev/null || true
rm -rf "$work"
awk -v a0="$a0" -v a1="$a1" -v x0="$x0" -v x1="$x1" -v w="$woke" -v p="$peak" \
    -v hz="$(getconf CLK_TCK)" -v t="$window_s" \
    'BEGIN { printf "%.2f %.2f %.2f %.1f\n", (a1 - a0) / hz / t * 100, (x1 - x0) / hz / t * 100, w / t, p / 1024 }'

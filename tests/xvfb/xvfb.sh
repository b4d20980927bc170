# A private X server for one check. Sourced by the window checks, the end-to-end
# checks and the program benches.
#
# xvfb_start WxHxD DIR: starts Xvfb on a free display (it picks one itself, so
# checks can run in parallel), waits until it serves clients and exports DISPLAY;
# sets $xvfb to the server's PID. Its messages go to DIR/xvfb.log. Returns 1,
# saying why on standard error, when no server came up.
#
# -noreset matters: without it the server resets itself each time its last
# client leaves, so the client that checks it is ready leaves it resetting, and
# a program that connects in that moment cannot open the display. A server that
# dies or does not serve within 15 s is ended and another started, three times.
xvfb_start() {
    local screen=$1 dir=$2 attempt
    for attempt in 1 2 3; do
        rm -f "$dir/display"
        Xvfb -noreset -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$dir/display" >>"$dir/xvfb.log" 2>&1 &
        xvfb=$!
        if xvfb_serves "$dir"; then
            return 0
        fi
        echo "X server attempt $attempt did not serve; its log:" >&2
        tail -n 5 "$dir/xvfb.log" >&2
        kill "$xvfb" 2>/dev/null
        wait "$xvfb" 2>/dev/null
    done
    xvfb=""
    return 1
}

# The server of $xvfb wrote its display number and answers a client, within 15 s.
xvfb_serves() {
    local dir=$1
    for _ in $(seq 150); do
        kill -0 "$xvfb" 2>/dev/null || return 1
        if [ -s "$dir/display" ]; then
            export DISPLAY=:$(head -n1 "$dir/display")
            xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
        fi
        sleep 0.1
    done
    return 1
}

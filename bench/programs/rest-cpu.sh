#!/usr/bin/env bash
# CPU of a real program at rest: started on a private Xvfb server of the given
# size, left 6 s for its intro (REST_WAIT seconds if set), then its user+system
# time over the next 20 s; also its peak resident memory over the whole run.
# Three runs: the median CPU and the highest peak (a shared machine adds its own
# load now and then).
# Usage: rest-cpu.sh WxH PROGRAM [ARGS...]
#   → prints {"cpu_percent": <percent of one core>, "peak_rss_mb": <MB>, "runs": [...]}
set -eu
screen=$1
shift
once() {
    local work app xvfb
    work=$(mktemp -d)
    chmod 700 "$work"
    Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
    DISPLAY=:$(head -n1 "$work/display") XDG_RUNTIME_DIR=$work SDL_AUDIODRIVER=dummy "$@" >/dev/null 2>&1 &
    app=$!
    sleep "${REST_WAIT:-6}"
    local t0 t1 hz peak
    t0=$(awk '{print $14 + $15}' "/proc/$app/stat")
    sleep 20
    t1=$(awk '{print $14 + $15}' "/proc/$app/stat")
    peak=$(awk '/VmHWM/ {print $2}' "/proc/$app/status")
    kill $app $xvfb 2>/dev/null
    wait $app $xvfb 2>/dev/null || true
    rm -rf "$work"
    hz=$(getconf CLK_TCK)
    awk -v a="$t0" -v b="$t1" -v hz="$hz" -v p="$peak" 'BEGIN { printf "%.2f %.1f\n", (b - a) / hz / 20 * 100, p / 1024 }'
}
runs=$(for _ in 1 2 3; do once "$@"; done)
python3 - "$runs" <<'PY'
import json, statistics, sys
runs = [tuple(map(float, l.split())) for l in sys.argv[1].splitlines() if l.strip()]
print(json.dumps({"cpu_percent": statistics.median(r[0] for r in runs),
                  "peak_rss_mb": max(r[1] for r in runs),
                  "runs": [r[0] for r in runs]}))
PY

#!/usr/bin/env bash
# The first press after start, over 9 cold starts: each run starts MEASURE (a measure_*
# program) with --first-press 300 on a private Xvfb server of the given size, so that the
# press comes 300 ms after the work area appears, and prints the medians and the runs.
# Usage: first-press.sh WxH MEASURE
set -eu
screen=$1 measure=$2
runs=$(for _ in $(seq 9); do
    work=$(mktemp -d)
    chmod 700 "$work"
    Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
    DISPLAY=:$(head -n1 "$work/display") XDG_RUNTIME_DIR=$work XDG_CONFIG_HOME=$work \
        SDL_AUDIODRIVER=dummy "$measure" --first-press 300 2>/dev/null || true
    kill $xvfb 2>/dev/null
    wait $xvfb 2>/dev/null || true
    rm -rf "$work"
done)
python3 - "$runs" <<'PY'
import json, statistics, sys
runs = [json.loads(l) for l in sys.argv[1].splitlines() if l.startswith("{")]
out = {k: statistics.median(r[k] for r in runs) for k in runs[0]} if runs else {}
out["runs"] = runs
print(json.dumps(out))
PY

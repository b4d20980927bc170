#!/usr/bin/env bash
# What each platform trick earns: every figure measured with all tricks on and with the
# one trick left out (VT_BENCH_TRICKS_OFF), the two runs of a pair one right after the
# other, in three rounds; the order within a pair alternates from round to round.
#   - CPU at rest and peak memory: `measure_<program> --rest 20` full screen on a private
#     Xvfb server per program and size (the SDL dummy audio driver);
#   - intro frames: bench_player's Intro benchmarks, offscreen (the slowest frame and the
#     mean frame).
# The streams (a program at a size, the intros at a size) run side by side, each pairing
# its own runs; the load of the machine is written down before and after.
# Usage: tricks.sh BUILD_DIR OUT_DIR   → OUT_DIR/rest_*.txt, intro_*.txt, load.txt
# (TRICKS: the tricks to measure, split by spaces, "none" being the control of all on against
# all on, which tricks-summary.py takes as each figure's noise; PARTS: "rest", "intro" or both;
# REST_SECONDS: the window at rest, 20 s)
set -euo pipefail
build=$1 out=$2
mkdir -p "$out"
read -r -a tricks <<<"${TRICKS:-none map-threshold discard trim strips}"
rest_s=${REST_SECONDS:-20}
runtime=$(mktemp -d)
chmod 700 "$runtime"
trap 'rm -rf "$runtime"' EXIT
export SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR=$runtime

# Runs `measure` (a function of the trick list) on and off in the pair's order; each
# result line: "<round> <trick> <on|off> <figures...>".
pairs() {
    local measure=$1 file=$2
    for round in 1 2 3; do
        for i in "${!tricks[@]}"; do
            local t=${tricks[$i]} order=(on off)
            (((round + i) % 2)) && order=(off on)
            for side in "${order[@]}"; do
                local list=none
                [ "$side" = off ] && list=$t
                echo "$round $t $side $("$measure" "$list")" >>"$file"
            done
        done
    done
}

rest_stream() { # program WxH
    local program=$1 screen=$2 work
    work=$(mktemp -d -p "$runtime")
    mkdir -p "$work/config/vivido-tangram"
    : >"$work/config/vivido-tangram/settings.ini"
    Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
    local xvfb=$!
    for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
    rest_once() {
        DISPLAY=:$(head -n1 "$work/display") XDG_CONFIG_HOME="$work/config" \
            VT_BENCH_TRICKS_OFF=$1 "$build/bench/programs/measure_$program" --rest "$rest_s" 2>/dev/null |
            python3 -c 'import json,sys; j=json.load(sys.stdin); print(j["rest_cpu_percent"], j["peak_rss_mb"], j["rss_mb"])'
    }
    pairs rest_once "$out/rest_${program}_$screen.txt"
    kill $xvfb
    wait $xvfb 2>/dev/null || true
}

intro_stream() { # WxH
    local screen=$1 suffix=""
    [ "$screen" = 1920x1080 ] || suffix="@$screen"
    local cfg=$runtime/screen-$screen.json
    printf '{"screens":[{"name":"s","x":0,"y":0,"width":%d,"height":%d,"logicalDpi":96,"dpr":1}]}' \
        "${screen%x*}" "${screen#*x}" >"$cfg"
    # Each run repeats each intro benchmark INTRO_REPETITIONS times (1) and gives the median.
    intro_once() {
        QT_QPA_PLATFORM="offscreen:configfile=$cfg" VT_BENCH_TRICKS_OFF=$1 \
            "$build/bench/player/bench_player" --benchmark_format=json \
            --benchmark_repetitions="${INTRO_REPETITIONS:-1}" \
            --benchmark_filter="^Intro/(vivido|tangram)$suffix/" 2>/dev/null |
            python3 -c 'import json,sys,statistics
runs={}
for x in json.load(sys.stdin)["benchmarks"]:
    if x.get("run_type") != "aggregate":
        runs.setdefault(x["name"].split("/")[1].split("@")[0], []).append(x)
print(*(statistics.median(r[k] for r in runs[p]) for k in ("max_ms", "mean_ms") for p in ("vivido", "tangram")))'
    }
    pairs intro_once "$out/intro_$screen.txt"
}

uptime >"$out/load.txt"
for screen in 1024x768 1920x1080; do
    if [[ " ${PARTS:-rest intro} " == *" rest "* ]]; then
        for program in vivido tangram; do rest_stream $program $screen & done
    fi
    [[ " ${PARTS:-rest intro} " == *" intro "* ]] && intro_stream $screen &
done
wait
uptime >>"$out/load.txt"

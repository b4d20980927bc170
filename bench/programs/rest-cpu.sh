#!/usr/bin/env bash
# CPU of a program at rest: three runs of rest-once.sh (MODE plain: the program with its
# own environment) on a private Xvfb server of the given size, each waiting 6 s for the
# intro (REST_WAIT seconds if set) and measuring the next 20 s. The median CPU of the
# program and of the X server, the median wake-ups and the highest peak memory (a shared
# machine adds its own load now and then).
# Usage: rest-cpu.sh WxH PROGRAM [ARGS...]
#   → prints {"cpu_percent", "x_cpu_percent", "wakeups_per_s", "peak_rss_mb", "runs", "x_runs"}
set -eu
here=$(cd "$(dirname "$0")" && pwd)
runs=$(for _ in 1 2 3; do "$here/rest-once.sh" "$1" plain "${@:2}"; done)
python3 "$here/rest-summary.py" "$runs"

#!/usr/bin/env python3
"""Summarises runs of rest-once.sh (one "cpu x_cpu wakeups peak" line each) as JSON."""
import json
import statistics
import sys

runs = [tuple(map(float, line.split())) for line in sys.argv[1].splitlines() if line.strip()]
print(json.dumps({"cpu_percent": statistics.median(r[0] for r in runs),
                  "x_cpu_percent": statistics.median(r[1] for r in runs),
                  "both_percent": statistics.median(r[0] + r[1] for r in runs),
                  "wakeups_per_s": statistics.median(r[2] for r in runs),
                  "peak_rss_mb": max(r[3] for r in runs),
                  "runs": [r[0] for r in runs],
                  "x_runs": [r[1] for r in runs],
                  "wakeup_runs": [r[2] for r in runs]}))

#!/usr/bin/env python3
"""Turns the benchmark results of scripts/bench-report into bench/README.md."""
import glob
import json
import os
import platform
import re
import subprocess
import sys
from datetime import date

out, target = sys.argv[1], sys.argv[2]


def load(name):
    path = os.path.join(out, name)
    return json.load(open(path)) if os.path.exists(path) else None


def bench_rows():
    rows = {}
    for path in sorted(glob.glob(os.path.join(out, "bench_*.json"))):
        for b in json.load(open(path)).get("benchmarks", []):
            if b.get("run_type") == "aggregate":
                continue
            rows[b["name"]] = b
    return rows


def ms(b):
    if b is None:
        return None
    t = b.get("real_time", 0)
    unit = b.get("time_unit", "ns")
    return t * {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[unit]


def find(rows, pattern):
    for name, b in rows.items():
        if re.search(pattern, name):
            return b
    return None


rows = bench_rows()
goals = []


def goal(what, value, limit, unit, fmt="{:.2f}"):
    if value is None:
        goals.append((what, "not measured", f"≤ {limit} {unit}", "—"))
        return
    goals.append((what, fmt.format(value) + " " + unit, f"≤ {limit} {unit}", "met" if value <= limit else "MISSED"))


fill = ms(find(rows, r"^BM_FillLargestWhiteRegion$"))
plain = ms(find(rows, r"^BM_PlainLoopSamePixels"))
goal("fill of the largest white region, 1600x1200", fill, 3, "ms")
goal("fill against a plain write of the same pixels", fill / plain if fill and plain else None, 3, "x")
goal("page change at 1600x1200", ms(find(rows, r"^BM_PageChange/2560/1920")), 15, "ms")
goal("undo of the largest fill, 1600x1200", ms(find(rows, r"^BM_UndoLargestFill")), 2, "ms")
with_pages = ms(find(rows, r"^BM_StartUpWithTeacherPages/20$"))
without = ms(find(rows, r"^BM_StartUpWithTeacherPages/0$"))
goal("start-up: what a folder of 20 teacher's pages adds", with_pages - without
     if with_pages is not None and without is not None else None, 200, "ms")
solve = ms(find(rows, r"^BM_SolveEveryFigureInAllOrders"))
goal("solving every figure in all 5040 orders", solve / 1000 if solve else None, 10, "s")
goal("tangram: opening the figure chooser, 1920x1080 (work area 900x675)",
     ms(find(rows, r"^BM_ChooserOpen/900")), 30, "ms")
goal("tangram: a frame of a hint's glide, 1920x1080 (work area 900x675)",
     ms(find(rows, r"^BM_HintFrame/900")), 10, "ms")
for panel in ("vivido", "tangram"):
    for size, suffix in (("1024x768", "@1024x768"), ("1920x1080", ""), ("2560x1440", "@2560x1440"),
                         ("3840x2160 (QT_SCALE_FACTOR=2)", "@3840x2160")):
        for kind, bench in (("intro, slowest frame", "Intro"), ("at rest", "Rest")):
            b = find(rows, rf"^{bench}/{re.escape(panel + suffix)}(/|$)")
            # The intro benchmark times the whole intro; its max_ms counter is the slowest frame.
            value = b.get("max_ms") if b and kind.startswith("intro") else ms(b)
            goal(f"{panel} panel frame, {kind}, {size}", value, 10, "ms")
for p in ("vivido", "tangram"):
    sizes = (("1024x768", "1024x768"), ("1920x1080", "1920x1080"), ("2560x1440", "2560x1440"),
             ("3840x2160 (QT_SCALE_FACTOR=2)", "3840x2160_dpr2"))
    for s, f in sizes:
        m = load(f"measure_{p}_{f}.json")
        goal(f"{p}: start to first panel frame, {s}", m and m["first_frame_s"], 0.3, "s", "{:.3f}")
    m = load(f"measure_{p}_1920x1080.json")
    goal(f"{p}: peak memory at 1920x1080, offscreen", m and m["peak_rss_mb"], 80, "MB", "{:.1f}")
    # The goal is for 1920 x 1080; the larger screens' pixels cost memory in proportion.
    for s, f in sizes[2:]:
        m = load(f"measure_{p}_{f}.json")
        value = m and m["peak_rss_mb"]
        goals.append((f"{p}: peak memory at {s}, offscreen",
                      "not measured" if value is None else f"{value:.1f} MB", "(reported)", "—"))
    r = load(f"rest_{p}.json")
    goal(f"{p}: peak memory at 1920x1080, real program on Xvfb (highest of 3 runs)",
         r and r.get("peak_rss_mb"), 80, "MB", "{:.1f}")
    goal(f"{p}: CPU at rest over 20 s, 1920x1080 (median of 3 runs)", r and r["cpu_percent"],
         0.5 if p == "vivido" else 2, "% of one core")
    for mode, what in (("asleep", "asleep after the idle timeout"), ("hidden", "hidden (unmapped)")):
        a = load(f"paired_{p}_{mode}.json")
        goal(f"{p}: CPU {what}, program + X server, 1920x1080 (median of 3 paired runs)",
             a and a["both_percent"], 0.1, "% of one core")
        goal(f"{p}: wake-ups {what} (median of 3 paired runs)", a and a["wakeups_per_s"], 2,
             "a second")
    f = load(f"first_press_{p}.json")
    goal(f"{p}: first {'fill' if p == 'vivido' else 'pick-up'} after start, 1920x1080 on Xvfb (median of 9 cold starts)",
         f and f.get("first_press_ms"), 10, "ms")

cpu = subprocess.run(["sh", "-c", "grep -m1 'model name' /proc/cpuinfo | cut -d: -f2"], capture_output=True, text=True).stdout.strip()
lines = [
    "# Benchmarks",
    "",
    f"Made by `scripts/bench-report` on {date.today().isoformat()}, {os.cpu_count()} cores ({cpu}), {platform.system()} {platform.release()}.",
    "Frame and start-up figures are taken on Qt's offscreen platform; CPU at rest runs the real program on a",
    "private Xvfb server with the SDL dummy audio driver (`bench/programs/rest-once.sh`), and so does the",
    "first press. Figures vary with the machine's load; the benchmarks themselves are in `bench/<unit>/`.",
    "",
    "## Against the goals",
    "",
    "The goals are set for 1920x1080; the larger screens are reported against the same frame and start-up",
    "goals. At 3840x2160 with QT_SCALE_FACTOR=2 every raster is made at the screen's device pixels (the",
    "stage scaled by 2.8125): the intros' large pieces, rasterised once each within the rehearsal's lead",
    "of four frames, hold up a frame there; at rest a frame stays under a millisecond.",
    "",
    "| what | measured | goal | |",
    "|---|---|---|---|",
]
lines += [f"| {a} | {b} | {c} | {d} |" for a, b, c, d in goals]
floors = [("vivido", "14 repaints a second of a 60x60 square (Vivido's arcs and banner)"),
          ("tangram", "24 repaints a second of four 166x166 squares (Tangram's decoration layer)")]
lines += ["", "## What the repaints alone cost",
          "",
          "`bench/floor`: a bare Qt window doing nothing but the same number of repaints, measured like",
          "the programs (median of 3 runs of 20 s on Xvfb). The difference is the programs' own work",
          "(movie clock, display list, blits, sound).",
          "",
          "| program | bare window with | its CPU | the program's CPU |",
          "|---|---|---|---|"]


def runs(x):
    return f"{x['cpu_percent']:.2f} % (runs: {', '.join(f'{v:.2f}' for v in x['runs'])})" if x else "not measured"


for p, what in floors:
    f, r = load(f"floor_{p}.json"), load(f"rest_{p}.json")
    lines.append(f"| {p} | {what} | {runs(f)} | {runs(r)} |")
def rounded(values):
    return ", ".join(f"{v:.2f}" for v in values)


lines += ["", "## Awake, asleep and hidden",
          "",
          "`bench/programs/rest-once.sh`, full screen at 1920x1080 on Xvfb: 6 s after the start (7 s when",
          "hidden), 20 s measured. *Awake*: at rest as it starts. *Asleep*: `idle-timeout=2` in a settings",
          "file of its own, so that it has slept for 2 s after the 2 s fade when the 20 s begin. *Hidden*:",
          "`idle-timeout=0` and its windows unmapped with `xdotool windowunmap`, as a window manager does when",
          "it minimises a window (Xvfb runs no window manager). CPU is user + system time in percent of one",
          "core, of the program and of the X server; wake-ups are the program's voluntary context switches",
          "a second, over all its threads (`/proc/PID/task/TID/status`). Three rounds, each running every",
          "program in every state once, so that the figures compared share the same minutes; the median",
          "of the three is given with the runs behind it, which show the machine's noise.",
          "",
          "| program | state | program CPU | X server CPU | together | wake-ups a second |",
          "|---|---|---|---|---|---|"]
for p in ("vivido", "tangram"):
    for mode in ("awake", "asleep", "hidden"):
        a = load(f"paired_{p}_{mode}.json")
        if not a:
            lines.append(f"| {p} | {mode} | not measured | | | |")
            continue
        lines.append(f"| {p} | {mode} | {a['cpu_percent']:.2f} % ({rounded(a['runs'])}) "
                     f"| {a['x_cpu_percent']:.2f} % ({rounded(a['x_runs'])}) | {a['both_percent']:.2f} % "
                     f"| {a['wakeups_per_s']:.2f} ({rounded(a['wakeup_runs'])}) |")
lines += ["", "## The first press",
          "",
          "`bench/programs/first-press.sh`: 9 cold starts of `measure_<program> --first-press 300` on Xvfb at",
          "1920x1080; 300 ms after the work area appears the first press lands in it (Vivido fills a white",
          "region of the page, Tangram picks up a piece) and, for Vivido, then on a brush of the panel; a",
          "second later the same presses again on the same places (the same region in another colour, the",
          "same piece after it was put back). Each is timed from the press until the widget pressed has",
          "been painted. Medians, and the slowest of the 9.",
          "",
          "| program | press | first | later |",
          "|---|---|---|---|"]
for p, what in (("vivido", "fill"), ("tangram", "pick-up")):
    f = load(f"first_press_{p}.json")
    if not f:
        lines.append(f"| {p} | {what} | not measured | |")
        continue
    for label, key in ((what, "press_ms"), ("brush of the panel", "panel_press_ms")):
        if f.get("first_" + key, -1) < 0:
            continue
        worst = lambda k: max(r[k] for r in f["runs"])
        lines.append(f"| {p} | {label} | {f['first_' + key]:.2f} ms (slowest {worst('first_' + key):.2f}) "
                     f"| {f['later_' + key]:.2f} ms (slowest {worst('later_' + key):.2f}) |")
peer = load("peer_gcompris_tangram.json")
lines += ["", "## A peer, for scale", ""]
if peer:
    version = open(os.path.join(out, "peer_version.txt")).read().strip()
    tangram = load("rest_tangram.json")
    lines += [f"GCompris {version}'s tangram activity (Debian's `gcompris-qt`), measured like the programs in the",
              "same run: full screen at 1920x1080 on Xvfb, its software renderer, sound off, 12 s to start.",
              "",
              "| program | what moves at rest | CPU at rest |",
              "|---|---|---|",
              f"| GCompris, tangram | nothing | {runs(peer)} |",
              f"| tangram | 32 stars, 2 spirals, 5 pieces on paths, the music toggle's arcs | {runs(tangram)} |"]
else:
    lines.append("Not measured: GCompris is not installed here (`apt-get install gcompris-qt` adds it to the report).")
COUNTERS = ("max_ms", "worst_run_ms", "mean_ms", "cpu_percent", "painted_px", "made", "cache_MiB")
TRICKS = "## What each platform trick earns"


def tricks_section():
    """The table of bench/programs/tricks.sh when this run made it, else the one the README has."""
    made = os.path.join(out, "tricks.md")
    if os.path.exists(made):
        return open(made).read().rstrip("\n").split("\n")
    if not os.path.exists(target):
        return []
    old = open(target).read().split("\n")
    if TRICKS not in old:
        return []
    start = old.index(TRICKS)
    end = next((i for i in range(start + 1, len(old)) if old[i].startswith("## ")), len(old))
    return old[start:end]


section = tricks_section()
if section and section[0] == TRICKS:
    lines += [""] + section
    while lines[-1] == "":
        lines.pop()
lines += ["", "## Every benchmark", "",
          "`max_ms` of an intro is its slowest frame, each frame timed by its best of 5 runs;",
          "`worst_run_ms` is the slowest frame of any single run, the machine's own delays included.",
          "", "| benchmark | real time | CPU time | iterations | counters |", "|---|---|---|---|---|"]
for name, b in rows.items():
    counters = ", ".join(f"{k} {b[k]:.4g}" for k in COUNTERS if k in b)
    lines.append(f"| `{name}` | {b['real_time']:.3f} {b['time_unit']} | {b['cpu_time']:.3f} {b['time_unit']} | {b['iterations']} | {counters} |")
open(target, "w").write("\n".join(lines) + "\n")

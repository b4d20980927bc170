#!/usr/bin/env python3
"""Turns the paired runs of tricks.sh into the Markdown table of what each trick earns.

A trick's contribution to a figure is what leaving it out adds, as a share of the figure
without it: (off - on) / off, pair by pair; the median of the pairs is given, with the
pairs behind it. A trick is kept when it earns at least 5 % on one figure."""
import os
import statistics
import sys

out = sys.argv[1]
KEEP = 5.0
# File prefix, then for each column after "round trick side": its name, its unit and whether
# the decision counts it (what is resident at the end of the rest is told, not judged).
FIGURES = [
    ("rest", [("CPU at rest", "% of one core", True), ("peak memory", "MB", True),
              ("resident after 26 s (not judged)", "MB", False)]),
    ("intro", [("intro, slowest frame", "ms", True), ("intro, slowest frame", "ms", True),
               ("intro, mean frame", "ms", True), ("intro, mean frame", "ms", True)]),
]
INTRO_PROGRAMS = ["vivido", "tangram", "vivido", "tangram"]  # the columns of intro_*.txt
CONTROL = "none"  # all on against all on: what the machine alone makes of a figure
SCREENS = ["1024x768", "1920x1080"]


def pairs(path):
    """{trick: {round: {"on": [...], "off": [...]}}} from a file of tricks.sh."""
    runs = {}
    for line in open(path):
        r, trick, side, *values = line.split()
        runs.setdefault(trick, {}).setdefault(r, {})[side] = [float(v) for v in values]
    return runs


rows, verdict, order = [], {}, []
for prefix, columns in FIGURES:
    for screen in SCREENS:
        files = [f for f in sorted(os.listdir(out)) if f.startswith(prefix) and f.endswith(f"_{screen}.txt")]
        for f in files:
            program = f[len(prefix) + 1:-len(f"_{screen}.txt")]
            for trick, rounds in pairs(os.path.join(out, f)).items():
                if trick not in order:
                    order.append(trick)
                done = [p for p in rounds.values() if "on" in p and "off" in p]
                for k, (name, unit, judged) in enumerate(columns):
                    on = [p["on"][k] for p in done]
                    off = [p["off"][k] for p in done]
                    share = [100 * (b - a) / b if b else 0 for a, b in zip(on, off)]
                    if not share:
                        continue
                    who = program or INTRO_PROGRAMS[k]
                    rows.append((trick, f"{name}, {who}, {screen}", statistics.median(on),
                                 statistics.median(off), unit, statistics.median(share), share,
                                 judged))

# The control's widest pair on a figure is its noise: a trick earns on the figure when its
# median is at least 5 % and above that noise.
noise = {label: max(abs(x) for x in share) for t, label, *_, share, _j in rows if t == CONTROL}


def earns(label, earned, judged):
    return judged and earned >= KEEP and earned > noise.get(label, 0)


for t, label, on, off, unit, earned, share, judged in rows:
    verdict[t] = verdict.get(t, False) or earns(label, earned, judged)

def load():
    path = os.path.join(out, "load.txt")
    if not os.path.exists(path):
        return "not written down"
    averages = [line.split("load average:")[1].strip() for line in open(path) if "load average:" in line]
    return " and ".join(f"({a})" for a in averages)


print("## What each platform trick earns")
print()
print("`bench/programs/tricks.sh` (`VT_BENCH_TRICKS=1 scripts/bench-report` runs it): each figure with")
print("every trick on and with one left out (`VT_BENCH_TRICKS_OFF=<trick>`, read by the benchmarks only),")
print("the two runs of a pair one right after the other, three pairs, the order within a pair")
print("alternating. CPU at rest and peak memory: `measure_<program> --rest 20`, full screen on a")
print("private Xvfb server, CPU time of the process over 20 s after 6 s for the intro. Intro: the")
print("slowest frame of `Intro/<panel>` in `bench_player`, offscreen. The streams (each program at each")
print("size, the intros at each size) ran side by side. The contribution is what leaving the trick")
print("out adds, as a share of the figure without it, pair by pair; the median is given, with the")
print("three pairs. The first rows, `none`, pair all on with all on: the widest of their pairs is")
print("the noise of that figure on this machine at that time. A trick earns on a figure when its")
print("median is at least 5 % and above that noise; it is kept when it earns on one figure that is")
print("judged (what is resident at the end is told, not judged).")
print()
print(f"The machine's load averages (1, 5 and 15 minutes) before and after: {load()}, on")
print(f"{os.cpu_count()} cores, other people's builds and tests running meanwhile.")
print()
print("| trick | figure | on | off | contribution (pairs) | noise | decision |")
print("|---|---|---|---|---|---|---|")
for trick in [CONTROL] + [t for t in order if t != CONTROL]:
    decision = "control" if trick == CONTROL else "kept" if verdict.get(trick) else "removed"
    for t, label, on, off, unit, earned, share, judged in rows:
        if t != trick:
            continue
        pairs_text = ", ".join(f"{s:+.1f}" for s in share)
        mark = " **earns**" if trick != CONTROL and earns(label, earned, judged) else ""
        level = f"±{noise[label]:.1f} %" if label in noise else "—"
        print(f"| {t} | {label} | {on:.2f} {unit} | {off:.2f} {unit} | {earned:+.1f} % ({pairs_text}){mark} "
              f"| {level} | {decision} |")

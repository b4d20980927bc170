#!/usr/bin/env python3
"""Turns the paired runs of tricks.sh into the Markdown section of what each trick earns.

Usage: tricks-summary.py DIR [DIR ...]: each DIR one session of tricks.sh, with a title.txt
of one line when there are several. A trick's contribution to a figure is what leaving it
out adds, as a share of the figure without it: (off - on) / off, pair by pair; the median of
the pairs is given, with the pairs behind it. The control `none` pairs all on with all on:
the widest of its pairs is the noise of that figure in that session. A trick earns on a
figure when its median is at least 5 % and above that noise, and is kept when it earns on
one judged figure in one session."""
import os
import statistics
import sys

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
CONTROL = "none"
SCREENS = ["1024x768", "1920x1080"]


def pairs(path):
    """{trick: {round: {"on": [...], "off": [...]}}} from a file of tricks.sh."""
    runs = {}
    for line in open(path):
        r, trick, side, *values = line.split()
        runs.setdefault(trick, {}).setdefault(r, {})[side] = [float(v) for v in values]
    return runs


def session_rows(out):
    """(trick, figure, on, off, unit, contribution, pairs, judged) for every figure measured."""
    rows = []
    for prefix, columns in FIGURES:
        for screen in SCREENS:
            suffix = f"_{screen}.txt"
            for f in sorted(x for x in os.listdir(out) if x.startswith(prefix) and x.endswith(suffix)):
                program = f[len(prefix) + 1:-len(suffix)]
                for trick, rounds in pairs(os.path.join(out, f)).items():
                    done = [p for p in rounds.values() if "on" in p and "off" in p]
                    for k, (name, unit, judged) in enumerate(columns):
                        on = [p["on"][k] for p in done]
                        off = [p["off"][k] for p in done]
                        share = [100 * (b - a) / b if b else 0 for a, b in zip(on, off)]
                        if share:
                            rows.append((trick, f"{name}, {program or INTRO_PROGRAMS[k]}, {screen}",
                                         statistics.median(on), statistics.median(off), unit,
                                         statistics.median(share), share, judged))
    return rows


def load(out):
    path = os.path.join(out, "load.txt")
    if not os.path.exists(path):
        return "not written down"
    averages = [line.split("load average:")[1].strip() for line in open(path) if "load average:" in line]
    return " to ".join(f"({a})" for a in averages)


sessions = []
for out in sys.argv[1:]:
    rows = session_rows(out)
    noise = {label: max(abs(x) for x in share) for t, label, *_, share, _j in rows if t == CONTROL}
    title = os.path.join(out, "title.txt")
    sessions.append((open(title).read().strip() if os.path.exists(title) else "", out, rows, noise))


def earns(noise, label, earned, judged):
    return judged and earned >= KEEP and earned > noise.get(label, 0)


kept, order, where = {}, [], {}
for _, _, rows, noise in sessions:
    for t, label, on, off, unit, earned, share, judged in rows:
        if t == CONTROL:
            continue
        if t not in order:
            order.append(t)
        kept[t] = kept.get(t, False) or earns(noise, label, earned, judged)
        if earns(noise, label, earned, judged):
            where.setdefault(t, []).append(f"{label} ({earned:+.1f} %)")

print("## What each platform trick earns")
print()
print("`bench/programs/tricks.sh` (`VT_BENCH_TRICKS=1 scripts/bench-report` runs it): each figure with")
print("every trick on and with one left out (`VT_BENCH_TRICKS_OFF=<trick>`, read by the benchmarks only),")
print("the two runs of a pair one right after the other, three pairs, the order within a pair")
print("alternating. CPU at rest and peak memory: `measure_<program> --rest 20`, full screen on a")
print("private Xvfb server, CPU time of the process over 20 s after 6 s for the intro. Intro: the")
print("slowest and the mean frame of `Intro/<panel>` in `bench_player`, offscreen. The streams (each")
print("program at each size, the intros at each size) run side by side. The contribution is what")
print("leaving the trick out adds, as a share of the figure without it, pair by pair; the median is")
print("given, with the pairs. The rows `none` pair all on with all on: the widest of their pairs is")
print("the noise of that figure in that session. A trick earns on a figure when its median is at")
print("least 5 % and above that noise; it is kept when it earns on one judged figure.")
print()
print("| trick | earns on | decision |")
print("|---|---|---|")
for t in order:
    print(f"| {t} | {'; '.join(where.get(t, [])) or 'no figure above the noise'} | "
          f"{'kept' if kept.get(t) else 'removed'} |")
for title, out, rows, noise in sessions:
    print()
    if title:
        print(title)
        print()
    print(f"Load averages (1, 5 and 15 minutes) from {load(out)}, on {os.cpu_count()} cores.")
    print()
    print("| trick | figure | on | off | contribution (pairs) | noise | decision |")
    print("|---|---|---|---|---|---|---|")
    for trick in [CONTROL] + order:
        decision = "control" if trick == CONTROL else "kept" if kept.get(trick) else "removed"
        for t, label, on, off, unit, earned, share, judged in rows:
            if t != trick:
                continue
            pairs_text = ", ".join(f"{s:+.1f}" for s in share)
            mark = " **earns**" if trick != CONTROL and earns(noise, label, earned, judged) else ""
            level = f"±{noise[label]:.1f} %" if label in noise else "—"
            print(f"| {t} | {label} | {on:.2f} {unit} | {off:.2f} {unit} | {earned:+.1f} % ({pairs_text}){mark} "
                  f"| {level} | {decision} |")

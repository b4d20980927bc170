#!/usr/bin/env python3
"""Turns silhouettes drawn in cells into figure book entries.

A draft is a figure's head lines as in the book (figure, tr, group, family,
optionally at) followed by its picture, one text line per row of lattice
cells, every picture line starting with "|":

    figure Cat
    tr Kedi
    group animals
    family S
    |◣ ◢
    |##
    |##◣
    |###◣

A cell is empty (blank or "."), full ("#") or half full, the filled half
shown by the triangle whose right angle sits in that corner: ◣ ◢ ◤ ◥. One
cell is one lattice step of the family (6 grid units in S, 4 in D), so an
S picture holds 8 cells and a D picture 16. The tool finds how the seven
pieces tile the picture (the first tiling in a fixed search order, or the
N-th with "solution N" among the head lines) and prints the book entry, the
picture kept above it as a comment. It reads drafts from the files named
(or standard input) and writes the entries to standard output.

    tools/figures/draft.py drafts.txt > entries.book
"""

import os
import random
import sys

HALVES = {"#": "TRBL", "◣": "BL", "◢": "BR", "◤": "TL", "◥": "TR", ".": "", " ": ""}
PIECES = ["medium", "small1", "small2", "large1", "large2", "parallelogram", "square"]


def rotations(poly, turns=4):
    out = []
    p = poly
    for _ in range(turns):
        out.append(p)
        p = [(-y, x) for x, y in p]
    return out


def shapes(family):
    """Each piece kind's outlines in lattice steps, screen y downwards."""
    if family == "S":
        return {
            "square": [[(0, 0), (1, 0), (1, 1), (0, 1)]],
            "small": rotations([(0, 0), (1, 0), (0, 1)]),
            "medium": rotations([(0, 0), (2, 0), (1, 1)]),
            "large": rotations([(0, 0), (2, 0), (0, 2)]),
            "parallelogram": [[(0, 0), (1, 0), (2, 1), (1, 1)], [(1, 0), (2, 0), (1, 1), (0, 1)],
                              [(0, 0), (0, 1), (1, 2), (1, 1)], [(1, 0), (1, 1), (0, 2), (0, 1)]],
        }
    return {
        "square": [[(1, 0), (2, 1), (1, 2), (0, 1)]],
        "small": rotations([(0, 0), (2, 0), (1, 1)]),
        "medium": rotations([(0, 0), (2, 0), (0, 2)]),
        "large": rotations([(0, 0), (4, 0), (2, 2)]),
        "parallelogram": [[(0, 0), (2, 0), (3, 1), (1, 1)], [(1, 0), (3, 0), (2, 1), (0, 1)],
                          [(0, 0), (0, 2), (1, 3), (1, 1)], [(1, 0), (1, 2), (0, 3), (0, 1)]],
    }


QUARTER_CENTRE = {"T": (0.5, 0.2), "R": (0.8, 0.5), "B": (0.5, 0.8), "L": (0.2, 0.5)}


def inside(poly, px, py):
    sign = 0
    for i in range(len(poly)):
        ax, ay = poly[i]
        bx, by = poly[(i + 1) % len(poly)]
        c = (bx - ax) * (py - ay) - (px - ax) * (by - ay)
        s = (c > 0) - (c < 0)
        if s and sign and s != sign:
            return False
        sign = sign or s
    return True


def quarters(poly):
    xs = [x for x, _ in poly]
    ys = [y for _, y in poly]
    out = set()
    for cx in range(min(xs), max(xs)):
        for cy in range(min(ys), max(ys)):
            for q, (dx, dy) in QUARTER_CENTRE.items():
                if inside(poly, cx + dx, cy + dy):
                    out.add((cx, cy, q))
    return frozenset(out)


def order_key(q):
    return (q[1], q[0], "TLRB".index(q[2]))


def tilings(region, family, fixed=()):
    kinds = shapes(family)
    options = {k: [(p, quarters(p)) for p in v] for k, v in kinds.items()}
    left = {"square": 1, "small": 2, "medium": 1, "large": 2, "parallelogram": 1}
    placed = list(fixed)
    todo = set(region)
    for kind, poly in fixed:
        if not quarters(poly) <= todo:
            return
        todo -= quarters(poly)
        left[kind] -= 1

    def search():
        if not todo:
            if not any(left.values()):
                yield list(placed)
            return
        first = min(todo, key=order_key)
        for kind, outlines in options.items():
            if not left[kind]:
                continue
            for poly, qs in outlines:
                for ax, ay, aq in qs:
                    if aq != first[2]:
                        continue
                    dx, dy = first[0] - ax, first[1] - ay
                    moved = {(x + dx, y + dy, q) for x, y, q in qs}
                    if not moved <= todo:
                        continue
                    todo.difference_update(moved)
                    left[kind] -= 1
                    placed.append((kind, [(x + dx, y + dy) for x, y in poly]))
                    yield from search()
                    placed.pop()
                    left[kind] += 1
                    todo.update(moved)

    yield from search()


def connected(region):
    """Joined along edges: quarters meet across a cell's diagonals and across
    the sides of neighbouring cells."""
    near = {"T": [("L", 0, 0), ("R", 0, 0), ("B", 0, -1)], "B": [("L", 0, 0), ("R", 0, 0), ("T", 0, 1)],
            "L": [("T", 0, 0), ("B", 0, 0), ("R", -1, 0)], "R": [("T", 0, 0), ("B", 0, 0), ("L", 1, 0)]}
    start = next(iter(region))
    seen = {start}
    todo = [start]
    while todo:
        x, y, q = todo.pop()
        for nq, dx, dy in near[q]:
            n = (x + dx, y + dy, nq)
            if n in region and n not in seen:
                seen.add(n)
                todo.append(n)
    return len(seen) == len(region)


def components(cover):
    region = set(cover)
    count = 0
    while region:
        count += 1
        todo = [region.pop()]
        while todo:
            x, y, q = todo.pop()
            for nq, dx, dy in NEAR[q]:
                n = (x + dx, y + dy, nq)
                if n in region:
                    region.remove(n)
                    todo.append(n)
    return count


NEAR = {"T": [("L", 0, 0), ("R", 0, 0), ("B", 0, -1)], "B": [("L", 0, 0), ("R", 0, 0), ("T", 0, 1)],
        "L": [("T", 0, 0), ("B", 0, 0), ("R", -1, 0)], "R": [("T", 0, 0), ("B", 0, 0), ("L", 1, 0)]}
KINDS = ["medium", "small", "small", "large", "large", "parallelogram", "square"]


def closest(region, family, seed, fixed=()):
    """The placement of the seven pieces that covers the sketch best: no
    overlap, joined, as few quarter cells missed or added as can be found."""
    kinds = shapes(family)
    options = {k: [(p, sorted(quarters(p))) for p in v] for k, v in kinds.items()}
    xs = [x for x, _, _ in region]
    ys = [y for _, y, _ in region]
    box = (min(xs) - 1, max(xs) + 1, min(ys) - 1, max(ys) + 1)
    rng = random.Random(seed)

    KINDS_ = list(KINDS)
    for kind, _ in fixed:
        KINDS_.remove(kind)
    pinned = [sorted(quarters(poly)) for _, poly in fixed]

    def placed(state):
        return pinned + [[(x + dx, y + dy, q) for x, y, q in options[KINDS_[i]][o][1]]
                         for i, (o, dx, dy) in enumerate(state)]

    def cost(state):
        cover = {}
        for qs in placed(state):
            for q in qs:
                cover[q] = cover.get(q, 0) + 1
        over = sum(n - 1 for n in cover.values())
        extra = sum(1 for q in cover if q not in region)
        miss = sum(1 for q in region if q not in cover)
        parts = components(cover) - 1
        return 3 * over + extra + miss + 4 * parts, over == 0 and parts == 0

    def random_piece(i):
        return (rng.randrange(len(options[KINDS_[i]])), rng.randint(box[0], box[1]),
                rng.randint(box[2], box[3]))

    best, best_cost = None, None
    for _ in range(10):
        state = [random_piece(i) for i in range(len(KINDS_))]
        c, _ = cost(state)
        steps = 8000
        for step in range(steps):
            t = 3.0 * (1 - step / steps) + 0.1
            i = rng.randrange(len(KINDS_))
            o, dx, dy = state[i]
            r = rng.random()
            if r < 0.55:
                new = (o, dx + rng.choice((-1, 0, 1)), dy + rng.choice((-1, 0, 1)))
            elif r < 0.8:
                new = (rng.randrange(len(options[KINDS_[i]])), dx + rng.choice((-1, 0, 1)),
                       dy + rng.choice((-1, 0, 1)))
            else:
                new = random_piece(i)
            old = state[i]
            state[i] = new
            n, valid = cost(state)
            if n <= c or rng.random() < pow(2.718, (c - n) / t):
                c = n
                if valid and (best_cost is None or c < best_cost):
                    best, best_cost = list(state), c
            else:
                state[i] = old
        if best_cost == 0:
            break
    pieces = list(fixed) + [(KINDS_[i], [(x + dx, y + dy) for x, y in options[KINDS_[i]][o][0]])
                            for i, (o, dx, dy) in enumerate(best)]
    return pieces, best_cost


def picture(pieces):
    inverse = {frozenset(v): k for k, v in HALVES.items() if k != " "}
    cover = set()
    for _, poly in pieces:
        cover |= quarters(poly)
    xs = [x for x, _, _ in cover]
    ys = [y for _, y, _ in cover]
    rows = []
    for y in range(min(ys), max(ys) + 1):
        rows.append("".join(inverse.get(frozenset(q for a, b, q in cover if (a, b) == (x, y)), "?")
                            for x in range(min(xs), max(xs) + 1)).rstrip("."))
    return rows


def parse(text):
    drafts = []
    for line in text.split("\n"):
        if line.startswith("figure "):
            drafts.append({"head": [line], "rows": [], "solution": 1})
        elif not drafts or not line.strip() or line.lstrip().startswith("#"):
            continue
        elif line.startswith("|"):
            drafts[-1]["rows"].append(line[1:])
        elif line.split()[0] == "solution":
            drafts[-1]["solution"] = int(line.split()[1])
        elif line.split()[0] == "fixed":
            words = line.split()
            corners = [tuple(int(v) for v in w.split(",")) for w in words[2:] if "," in w]
            suffix = " ".join(words[2 + len(corners):])
            drafts[-1].setdefault("fixed", []).append((words[1], corners, suffix))
        else:
            drafts[-1]["head"].append(line.strip())
    return drafts


def region_of(rows):
    region = set()
    for y, row in enumerate(rows):
        for x, ch in enumerate(row):
            if ch not in HALVES:
                raise ValueError("unknown cell %r" % ch)
            region.update((x, y, q) for q in HALVES[ch])
    return region


def entry(draft):
    name = draft["head"][0][7:]
    family = next(h.split()[1] for h in draft["head"] if h.startswith("family"))
    region = region_of(draft["rows"])
    cells = len(region) / 4
    want = 8 if family == "S" else 16
    found = None
    kind_of = {"small1": "small", "small2": "small", "large1": "large", "large2": "large"}
    fixed = [(kind_of.get(p, p), c) for p, c, _ in draft.get("fixed", [])]
    if cells == want and connected(region):
        for n, tiling in enumerate(tilings(region, family, fixed), 1):
            if n == draft["solution"]:
                found = tiling
                break
    rows = draft["rows"]
    if not found:
        found, missed = closest(region, family, draft["solution"], fixed)
        rows = picture(found)
        print("%s: %g cells sketched, %d quarter cells off; drawn as" % (name, cells, missed),
              *rows, sep="\n  |", file=sys.stderr)
    names = {"small": ["small1", "small2"], "large": ["large1", "large2"]}
    corners = {}
    suffixes = {}
    for p, c, suffix in draft.get("fixed", []):
        corners[p] = c
        suffixes[p] = suffix
        if p in ("small1", "small2", "large1", "large2"):
            names[kind_of[p]].remove(p)
    for kind, poly in found[len(fixed):]:
        key = names[kind].pop(0) if kind in names else kind
        corners[key] = poly
    out = [draft["head"][0]]
    out += ["  " + h for h in draft["head"][1:]]
    out += ["  # |" + r.rstrip() for r in rows]
    for p in PIECES:
        line = "  %-14s %s" % (p, "  ".join("%d,%d" % c for c in corners[p]))
        out.append((line + "  " + suffixes[p]).rstrip() if suffixes.get(p) else line)
    return "\n".join(out) + "\n"


def main():
    text = "".join(open(f, encoding="utf-8").read() for f in sys.argv[1:]) or sys.stdin.read()
    failed = False
    drafts = parse(text)
    variants = int(os.environ.get("DRAFT_VARIANTS", "0"))
    if variants:
        many = []
        for d in drafts:
            for k in range(1, variants + 1):
                v = dict(d, head=["%s %d" % (d["head"][0], k)] + d["head"][1:], solution=k)
                v["head"] = [h if not h.startswith("tr ") else "%s %d" % (h, k) for h in v["head"]]
                many.append(v)
        drafts = many
    for d in drafts:
        try:
            print(entry(d))
        except ValueError as e:
            print(e, file=sys.stderr)
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Writes the figures fixtures the tangram tests compile in. Run it here after
editing a figure below; the outputs are committed."""

def row(used, colour, x, y, rot, flip):
    return "".join("%5d" % v for v in (used, colour, x, y, rot, flip))

# Grid units on a 500-pixel board: play area x 0..42, y 0..46.
# Pieces: 0 medium, 1 small (right angle right), 2 small (right angle left),
# 3 large (right angle up), 4 large (right angle down), 5 parallelogram, 6 square.
PLAIN = [  # every piece as it lies in the tray
    (1, 1, 32, 6, 0, 0),   # medium, alone
    (1, 1, 30, 22, 0, 0),  # the two small ones form a diamond on one hypotenuse
    (1, 1, 30, 22, 0, 0),
    (1, 1, 12, 12, 0, 0),  # the two large ones likewise
    (1, 1, 12, 12, 0, 0),
    (1, 1, 8, 32, 0, 0),
    (1, 1, 24, 36, 0, 0),  # the square, with free play-area to its right
]
TURNED = [  # turns, mirrors, an unused piece and odd colour indexes
    (1, 3, 8, 8, -1, 0),
    (1, 20, 20, 8, 2, 0),
    (1, -1, 32, 8, 0, 1),
    (1, 1, 10, 24, -7, 0),
    (1, 1, 30, 26, 4, 0),
    (1, 1, 10, 40, 2, 1),
    (0, 1, 5, 5, 3, 1),
]
SQUARE_ONLY = [(0, 1, 0, 0, 0, 0)] * 6 + [(1, 1, 24, 36, 0, 0)]
UNUSED = (0, 1, 0, 0, 0, 0)
# A small triangle's part inside the lower large triangle's part, its
# hypotenuse (and its first corner) on the large one's hypotenuse.
NESTED = [UNUSED, (1, 1, 12, 12, 6, 0), UNUSED, UNUSED, (1, 1, 12, 12, 0, 0), UNUSED, UNUSED]
# The same one unit lower: every corner of the small part strictly inside.
NESTED_DEEP = [UNUSED, (1, 1, 12, 13, 6, 0), UNUSED, UNUSED, (1, 1, 12, 12, 0, 0), UNUSED,
               UNUSED]


def text(figures, pieces="tangram_pcs", count=None):
    lines = ["100", pieces, str(len(figures) if count is None else count)]
    for f in figures:
        lines.append("")
        lines += [row(*r) for r in f]
    return "\n".join(lines) + "\n"


def shifted(figure, dx):
    return [(u, c, x + dx, y, r, f) if u else (u, c, x, y, r, f) for (u, c, x, y, r, f) in figure]


def write(name, content):
    with open(name, "w", newline="\n") as out:
        out.write(content)


write("fix_figures.tan", text([PLAIN, TURNED, SQUARE_ONLY, NESTED, NESTED_DEEP]))
# 130 figures as the window counts them: the plain figure at three places.
write("fix_130.tan", text([shifted(PLAIN, f % 3) for f in range(130)]))
write("fix_short.tan", text([PLAIN], count=2))
write("fix_none.tan", text([], count=0))
write("fix_nopieces.tan", text([PLAIN], pieces="no_such_pcs"))
write("fix_sixcorners.tan", text([PLAIN], pieces="fix_six_pcs"))

PENTAGON = "100\n1\n\n2 3 1 1\n5\n 0 -4\n 4 -1\n 2  3\n-2  3\n-4 -1\n"
write("fix_five.pcs", PENTAGON)
write("fix_six.pcs", "100\n2\n\n9 1 0 0\n3\n-6  0\n 6  0\n 0  6\n\n2 3 0 0\n6\n"
      " 0 -4\n 4 -2\n 4  2\n 0  4\n-4  2\n-4 -2\n")

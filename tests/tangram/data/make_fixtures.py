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
# Two large parts whose outlines cross: the second piece is refused.
CROSSING = [UNUSED, UNUSED, UNUSED, (1, 1, 12, 12, 0, 0), (1, 1, 12, 10, 0, 0), UNUSED, UNUSED]
# The square's part in the right-angled corner of the large triangle's part
# (turned once): the triangle over the square shares two stretches with it.
CORNERED = [UNUSED, UNUSED, UNUSED, (1, 1, 12, 12, 7, 0), UNUSED, UNUSED, (1, 1, 15, 9, 0, 0)]
# Four parts around a hole: the square turned into a diamond can have a
# corner on each part and its pivot in the hole.
HOLE = [UNUSED, (1, 1, 16, 16, 0, 0), (1, 1, 8, 16, 0, 0), (1, 1, 12, 12, 0, 0),
        (1, 1, 12, 20, 0, 0), UNUSED, (1, 1, 30, 36, 0, 0)]
# A large part reaching over the tray's edge, across the other large piece's
# home place.
EDGE = [UNUSED, UNUSED, UNUSED, (1, 1, 38, 16, 0, 0), (1, 1, 12, 30, 0, 0), UNUSED, UNUSED]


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


write("fix_figures.tan", text([PLAIN, TURNED, SQUARE_ONLY, NESTED, NESTED_DEEP, CROSSING, CORNERED, HOLE,
                                  EDGE]))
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
write("fix_zero.pcs", "100\n0\n")
write("fix_nopiece.tan", text([], pieces="fix_zero_pcs", count=2000000000))
# Places at the ends of the 32-bit range: nonsense, but never a fault.
write("fix_huge.pcs", "100\n2\n\n2147483647 -2147483648 0 1\n3\n2147483647 0\n-2147483648 5\n"
      "0 2147483647\n\n3 8 -2147483648 2147483647\n3\n 0 -4\n 4  0\n 0  4\n")
write("fix_huge.tan", "100\nfix_huge_pcs\n2\n\n1 1 2147483647 -2147483647 -7 1\n1 1 20 20 0 0\n\n"
      "1 99 30 30 1 0\n1 1 -2147483648 2147483647 3 0\n")

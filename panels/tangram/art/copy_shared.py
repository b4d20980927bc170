#!/usr/bin/env python3
"""Copies the elements both panels share from Vivido's artwork into shared-elements.svg.

The bottom bar, help, exit and the music toggle look the same in both panels, so
Tangram takes Vivido's drawing of them as it stands, with the gradients they use;
only the toggle moves, from Vivido's place (28-88; 678-738) to Tangram's
(20-80; 676-736). Run after Vivido's artwork changes:

    python3 panels/tangram/art/copy_shared.py panels/vivido/vivido.svg
"""
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SHARED = ["bar-deep", "bar", "help-up", "help-over", "exit-up", "exit-over"]
TOGGLE = ["pause-face", "play-face", "waves3", "waves2", "waves1", "waves0"]
TOGGLE_SHIFT = (20 - 28, 676 - 678)


def element(svg, tag, eid):
    """The whole element with this id, nested children included."""
    start = svg.find('<%s id="%s"' % (tag, eid))
    if start < 0:
        raise SystemExit("%s has no <%s id=\"%s\">" % (sys.argv[1], tag, eid))
    head = re.compile(r"<(/?)%s\b[^>]*?(/?)>" % tag)
    depth = 0
    for m in head.finditer(svg, start):
        if m.group(1):
            depth -= 1
        elif not m.group(2):
            depth += 1
        if depth == 0:
            return svg[start:m.end()]
    raise SystemExit("unterminated <%s id=\"%s\">" % (tag, eid))


def gradient(svg, gid):
    for tag in ("linearGradient", "radialGradient"):
        if '<%s id="%s"' % (tag, gid) in svg:
            return element(svg, tag, gid)
    raise SystemExit("gradient %s not found" % gid)


def main():
    svg = open(sys.argv[1], encoding="utf-8").read()
    groups = [element(svg, "g", g) for g in SHARED]
    dx, dy = TOGGLE_SHIFT
    for g in TOGGLE:
        body = element(svg, "g", g)
        inner = body[body.index(">") + 1:body.rindex("</g>")]
        groups.append('<g id="%s"><g transform="translate(%d %d)">%s</g></g>' % (g, dx, dy, inner))
    refs = sorted(set(re.findall(r"url\(#([^)]+)\)", "".join(groups))))
    defs = [gradient(svg, r) for r in refs]
    with open(os.path.join(HERE, "shared-elements.svg"), "w", encoding="utf-8") as fh:
        fh.write('<?xml version="1.0" encoding="UTF-8"?>\n'
                 "<!-- Copied from Vivido's panel artwork by copy_shared.py; do not edit. -->\n"
                 '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
                 'width="1024" height="768" viewBox="0 0 1024 768">\n<defs>\n%s\n</defs>\n%s\n</svg>\n'
                 % ("\n".join(defs), "\n".join(groups)))


if __name__ == "__main__":
    main()

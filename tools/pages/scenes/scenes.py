#!/usr/bin/env python3
"""The thirty colouring pages, one function a page (pages1.py, pages2.py, pages3.py).

Run:  python3 tools/pages/scenes/scenes.py resources/pages/src
writes G001.svg .. G030.svg there; then pagegen turns them into the GIFs.
"""
import os
import sys

import pages1  # noqa: F401  (the modules register their scenes)
import pages2  # noqa: F401
import pages3  # noqa: F401
from book import SCENES, SIZES
from drawing import Page


def main(out):
    os.makedirs(out, exist_ok=True)
    for n, (title, fn) in sorted(SCENES.items()):
        page = Page(*SIZES[n])
        fn(page)
        with open(os.path.join(out, f"G{n:03d}.svg"), "w") as fh:
            fh.write(page.svg(title))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "resources/pages/src")

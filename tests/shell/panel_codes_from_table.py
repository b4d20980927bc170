#!/usr/bin/env python3
"""Fails when a panel's movie script writes a command code of its own instead of
taking it from the programs' table, shell/TPanelCommand.h.

Both scripts make their movie twice: from the table as it stands, and from a
copy of it with every code moved on by 100. Every command of the second movie
must be the first one's moved on by 100, and nothing else may differ: a code
written into a script stays as it was and is named here with where it stands.
(tst_panelcommand checks the committed movies against the table, and the
panels' own checks that they are what their scripts make.)

    panel_codes_from_table.py <source root>
"""
import json
import os
import re
import runpy
import sys
import tempfile

ROOT = sys.argv[1]
SHIFT = 100
SCRIPTS = {"vivido": "panels/vivido/art/make_movie.py",
           "tangram": "panels/tangram/make_movie.py"}

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.join(ROOT, "panels"))
import panelcommands  # noqa: E402


def shifted_table(text):
    """The header with every code moved on: the enum's values and the rows' numbers."""
    def enum(m):
        return re.sub(r"=\s*(\d+)", lambda v: "= %d" % (int(v.group(1)) + SHIFT), m.group(0))

    def rows(m):
        return re.sub(r"\{\s*(\d+)\s*,", lambda v: "{%d," % (int(v.group(1)) + SHIFT), m.group(0))

    text = re.sub(r"enum\s+TCode\s*:\s*int\s*\{[^}]*\}", enum, text)
    return re.sub(r"Table\[\]\s*=\s*\{.*?\};", rows, text, flags=re.S)


def made(script, header):
    """The movie the script makes with `header` as the table; a fresh module each time."""
    panelcommands.HEADER = header
    names = runpy.run_path(str(script), run_name="movie_%d" % id(header))
    return names["movie"]()


def compare(plain, moved, where, problems):
    if isinstance(plain, list) and plain[:1] == ["fscommand"] and len(plain) == len(moved):
        for i in range(1, len(plain)):
            expected = str(int(plain[i]) + SHIFT)
            if moved[i] != expected:
                problems.append("%s: %s stays %s (a code of the script's own)"
                                % (where, json.dumps(plain), json.dumps(moved[i])))
        return
    if type(plain) is not type(moved) or (not isinstance(plain, (dict, list)) and plain != moved):
        problems.append("%s: %s became %s" % (where, json.dumps(plain), json.dumps(moved)))
    elif isinstance(plain, dict):
        for key in sorted(set(plain) | set(moved)):
            compare(plain.get(key), moved.get(key), "%s.%s" % (where, key), problems)
    elif isinstance(plain, list):
        if len(plain) != len(moved):
            problems.append("%s: %d items became %d" % (where, len(plain), len(moved)))
        for i, (a, b) in enumerate(zip(plain, moved)):
            compare(a, b, "%s[%d]" % (where, i), problems)


def main():
    real = os.path.join(ROOT, "shell", "TPanelCommand.h")
    with open(real, encoding="utf-8") as f:
        text = f.read()
    problems = []
    with tempfile.TemporaryDirectory() as folder:
        moved_header = os.path.join(folder, "TPanelCommand.h")
        with open(moved_header, "w", encoding="utf-8") as f:
            f.write(shifted_table(text))
        if panelcommands.Table("vivido", moved_header).of("btnHelp") == \
                panelcommands.Table("vivido", real).of("btnHelp"):
            sys.exit("the moved copy of the table moved nothing: this check is out of date")
        for panel, script in SCRIPTS.items():
            path = os.path.join(ROOT, script)
            compare(made(path, real), made(path, moved_header), panel, problems)
    if problems:
        sys.exit("\n".join(problems))


if __name__ == "__main__":
    main()

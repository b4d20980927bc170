"""The command codes the panels send, read from the programs' own table.

shell/TPanelCommand.h holds the one table of codes, names and senders that
both programs dispatch by; the movie scripts take every code they write from
it, so a code changed there changes the movies when they are made again, and a
control the table does not list cannot be given a command at all.

    import panelcommands
    CODES = panelcommands.Table("vivido")
    CODES.of("btnNext")     # "22", as the movie sends it
"""
import os
import re

HEADER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "shell", "TPanelCommand.h")

_ENUM = re.compile(r"enum\s+TCode\s*:\s*int\s*\{(?P<body>[^}]*)\}")
_ENUMERATOR = re.compile(r"(\w+)\s*=\s*(\d+)")
_TABLE = re.compile(r"Table\[\]\s*=\s*\{(?P<body>.*?)\};", re.S)
_ROW = re.compile(r"\{\s*(\w+)\s*,\s*(Vivido|Tangram|Both)\s*,\s*\"([^\"]*)\"\s*,\s*\"([^\"]*)\"\s*\}")
_PROGRAMS = {"vivido": ("Vivido", "Both"), "tangram": ("Tangram", "Both")}


def _strip_comments(text):
    return re.sub(r"//[^\n]*", "", text)


class Table:
    """The rows of one program's panel: sender -> code."""

    def __init__(self, program, header=None):
        header = header or HEADER  # read when called: a check may point it at another table
        with open(header, encoding="utf-8") as f:
            text = _strip_comments(f.read())
        enum, table = _ENUM.search(text), _TABLE.search(text)
        if not enum or not table:
            raise SystemExit("%s: no TCode enum or Table[] found" % header)
        values = {name: int(v) for name, v in _ENUMERATOR.findall(enum.group("body"))}
        rows = _ROW.findall(table.group("body"))
        if not rows:
            raise SystemExit("%s: Table[] has no rows this script can read" % header)
        self._codes = {}
        for code, prog, _, sender in rows:
            if prog not in _PROGRAMS[program]:
                continue
            if code.isdigit():
                value = int(code)
            elif code in values:
                value = values[code]
            else:
                raise SystemExit("%s: the code %s is not a TCode" % (header, code))
            self._codes[sender] = value

    def of(self, sender):
        """The command `sender` sends, in the decimal digits the movie writes."""
        if sender not in self._codes:
            raise SystemExit("%s sends no command in shell/TPanelCommand.h: add its row there first"
                             % sender)
        return str(self._codes[sender])

    def start(self):
        """The command the movie's own timeline sends at the end of its intro."""
        return self.of("_root")

"""Advance widths of a TrueType font, read straight from its cmap and hmtx tables.

Enough to lay out captions and letters of the panel artwork without any
third-party module; kerning is ignored (Andika carries none that matters at
these sizes).
"""
import struct


class Font:
    def __init__(self, path):
        with open(path, "rb") as f:
            self.data = f.read()
        self.tables = self._read_directory()
        self.units_per_em = struct.unpack_from(">H", self.data, self.tables["head"] + 18)[0]
        self.ascender, self.descender = struct.unpack_from(">hh", self.data, self.tables["hhea"] + 4)
        self.cmap = self._read_cmap()
        self.advances = self._read_hmtx()

    def _read_directory(self):
        count = struct.unpack_from(">H", self.data, 4)[0]
        tables = {}
        for i in range(count):
            tag, _, offset, _ = struct.unpack_from(">4sIII", self.data, 12 + 16 * i)
            tables[tag.decode("latin-1")] = offset
        return tables

    def _read_cmap(self):
        base = self.tables["cmap"]
        count = struct.unpack_from(">H", self.data, base + 2)[0]
        for i in range(count):
            platform, encoding, offset = struct.unpack_from(">HHI", self.data, base + 4 + 8 * i)
            sub = base + offset
            if struct.unpack_from(">H", self.data, sub)[0] == 4 and platform in (0, 3):
                return self._read_format4(sub)
        raise ValueError("no Unicode BMP cmap")

    def _read_format4(self, sub):
        seg2 = struct.unpack_from(">H", self.data, sub + 6)[0]
        n = seg2 // 2
        ends = struct.unpack_from(">%dH" % n, self.data, sub + 14)
        starts = struct.unpack_from(">%dH" % n, self.data, sub + 16 + seg2)
        deltas = struct.unpack_from(">%dh" % n, self.data, sub + 16 + 2 * seg2)
        ro_base = sub + 16 + 3 * seg2
        ranges = struct.unpack_from(">%dH" % n, self.data, ro_base)
        cmap = {}
        for i in range(n):
            for c in range(starts[i], ends[i] + 1):
                if c == 0xFFFF:
                    continue
                if ranges[i] == 0:
                    g = (c + deltas[i]) & 0xFFFF
                else:
                    at = ro_base + 2 * i + ranges[i] + 2 * (c - starts[i])
                    g = struct.unpack_from(">H", self.data, at)[0]
                    if g:
                        g = (g + deltas[i]) & 0xFFFF
                if g:
                    cmap[c] = g
        return cmap

    def _read_hmtx(self):
        nlong = struct.unpack_from(">H", self.data, self.tables["hhea"] + 34)[0]
        base = self.tables["hmtx"]
        adv = [struct.unpack_from(">H", self.data, base + 4 * i)[0] for i in range(nlong)]
        return adv

    def advance(self, ch, size):
        g = self.cmap.get(ord(ch))
        if g is None:
            raise KeyError("glyph missing for %r" % ch)
        a = self.advances[min(g, len(self.advances) - 1)]
        return a * size / self.units_per_em

    def width(self, text, size):
        return sum(self.advance(c, size) for c in text)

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


class Outlines(Font):
    """Glyph outlines from the glyf table, as SVG path data, so captions need no font at run time."""

    def __init__(self, path):
        super().__init__(path)
        self.long_loca = struct.unpack_from(">h", self.data, self.tables["head"] + 50)[0] == 1

    def _glyph_range(self, g):
        loca = self.tables["loca"]
        if self.long_loca:
            a, b = struct.unpack_from(">II", self.data, loca + 4 * g)
        else:
            a, b = (2 * v for v in struct.unpack_from(">HH", self.data, loca + 2 * g))
        return self.tables["glyf"] + a, b - a

    def contours(self, g):
        """Contours of glyph g: lists of (x, y, on_curve) in font units, y up."""
        at, length = self._glyph_range(g)
        if length == 0:
            return []
        n = struct.unpack_from(">h", self.data, at)[0]
        if n < 0:
            return self._composite(at + 10)
        ends = struct.unpack_from(">%dH" % n, self.data, at + 10)
        p = at + 10 + 2 * n
        ins = struct.unpack_from(">H", self.data, p)[0]
        p += 2 + ins
        count = ends[-1] + 1 if n else 0
        flags = []
        while len(flags) < count:
            fl = self.data[p]
            p += 1
            flags.append(fl)
            if fl & 8:
                rep = self.data[p]
                p += 1
                flags.extend([fl] * rep)
        xs, p = self._coords(flags, p, 2, 16)
        ys, p = self._coords(flags, p, 4, 32)
        pts = [(xs[i], ys[i], bool(flags[i] & 1)) for i in range(count)]
        out, start = [], 0
        for e in ends:
            out.append(pts[start:e + 1])
            start = e + 1
        return out

    def _coords(self, flags, p, short_bit, same_bit):
        vals, v = [], 0
        for fl in flags:
            if fl & short_bit:
                d = self.data[p]
                p += 1
                v += d if fl & same_bit else -d
            elif not fl & same_bit:
                v += struct.unpack_from(">h", self.data, p)[0]
                p += 2
            vals.append(v)
        return vals, p

    def _composite(self, p):
        out = []
        while True:
            fl, g = struct.unpack_from(">HH", self.data, p)
            p += 4
            if fl & 1:
                dx, dy = struct.unpack_from(">hh", self.data, p)
                p += 4
            else:
                dx, dy = struct.unpack_from(">bb", self.data, p)
                p += 2
            a, b, c, d = 1.0, 0.0, 0.0, 1.0
            if fl & 8:
                a = d = struct.unpack_from(">h", self.data, p)[0] / 16384
                p += 2
            elif fl & 0x40:
                a, d = (v / 16384 for v in struct.unpack_from(">hh", self.data, p))
                p += 4
            elif fl & 0x80:
                a, b, c, d = (v / 16384 for v in struct.unpack_from(">hhhh", self.data, p))
                p += 8
            for contour in self.contours(g):
                out.append([(a * x + c * y + dx, b * x + d * y + dy, on) for x, y, on in contour])
            if not fl & 0x20:
                return out

    def path(self, text, size, x, y, anchor="start"):
        """SVG path data of text set at baseline (x, y), in stage pixels."""
        s = size / self.units_per_em
        if anchor == "middle":
            x -= self.width(text, size) / 2
        parts = []
        for ch in text:
            g = self.cmap.get(ord(ch))
            if g is None:
                raise KeyError("glyph missing for %r" % ch)
            for contour in self.contours(g):
                parts.append(_contour_path(contour, lambda px, py: (x + px * s, y - py * s)))
            x += self.advance(ch, size)
        return " ".join(parts)


def _contour_path(contour, tf):
    """One closed quadratic contour; implied on-curve points sit midway between two off-curve ones."""
    pts = list(contour)
    if not pts:
        return ""
    if not pts[0][2]:
        if pts[-1][2]:
            pts = [pts[-1]] + pts[:-1]
        else:
            mid = ((pts[0][0] + pts[-1][0]) / 2, (pts[0][1] + pts[-1][1]) / 2, True)
            pts = [mid] + pts
    def fmt(p):
        px, py = tf(p[0], p[1])
        return ("%.2f,%.2f" % (px, py))
    d = ["M" + fmt(pts[0])]
    i, n = 1, len(pts)
    while i <= n:
        p = pts[i % n]
        if p[2]:
            d.append("L" + fmt(p))
            i += 1
            continue
        nxt = pts[(i + 1) % n]
        if nxt[2]:
            d.append("Q" + fmt(p) + " " + fmt(nxt))
            i += 2
        else:
            mid = ((p[0] + nxt[0]) / 2, (p[1] + nxt[1]) / 2, True)
            d.append("Q" + fmt(p) + " " + fmt(mid))
            i += 1
    d.append("Z")
    return " ".join(d)

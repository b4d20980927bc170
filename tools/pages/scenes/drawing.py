"""Primitives for colouring-page outlines.

Every shape is drawn with a black stroke and a white fill, so a shape drawn
later covers what lies under it and its outline crosses the lines beneath:
outlines overlap where they meet and every region stays closed.  Scenes are
laid out on a 640 x 480 frame centred on the page; backgrounds reach past the
frame so pages of other sizes are covered to their edges.
"""
import math
from contextlib import contextmanager

STROKE = 3.6       # outline width at 640 px, the lines that close regions
DETAIL = 3.0       # open detail lines (smiles, whiskers, grass) that close nothing


def f(v):
    s = f"{v:.1f}"
    return s[:-2] if s.endswith(".0") else s


def pts(points):
    return " ".join(f"{f(x)},{f(y)}" for x, y in points)


class Page:
    def __init__(self, width, height):
        self.w, self.h = width, height
        self.ox, self.oy = (width - 640) / 2, (height - 480) / 2
        self.stack = [[]]
        self.scales = [1.0]

    @property
    def scale(self):
        """How much the current group enlarges what is drawn in it; line widths are divided by it
        so every outline keeps its width on the page."""
        return self.scales[-1]

    def width(self, w):
        return f(w / self.scale) if abs(w / self.scale - round(w / self.scale, 1)) < 1e-9 else f"{w / self.scale:.2f}"

    # -- output ---------------------------------------------------------
    def add(self, element):
        self.stack[-1].append(element)

    def svg(self, title):
        body = "\n".join(self.stack[0])
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" '
                f'viewBox="0 0 {self.w} {self.h}">\n<title>{title}</title>\n'
                f'<rect x="0" y="0" width="{self.w}" height="{self.h}" fill="white"/>\n'
                f'<g transform="translate({f(self.ox)},{f(self.oy)})" fill="white" stroke="black" '
                f'stroke-width="{STROKE}" stroke-linecap="round" stroke-linejoin="round">\n'
                f'{body}\n</g>\n</svg>\n')

    # -- grouping -------------------------------------------------------
    @contextmanager
    def group(self, transform, scale=1.0):
        self.stack.append([])
        self.scales.append(self.scale * scale)
        yield
        items = self.stack.pop()
        self.scales.pop()
        width = f' stroke-width="{self.width(STROKE / scale)}"' if scale != 1.0 else ""
        self.add(f'<g transform="{transform}"{width}>\n' + "\n".join(items) + "\n</g>")

    @contextmanager
    def mirror(self, cx):
        """What is drawn inside appears twice: as drawn and mirrored about x = cx."""
        self.stack.append([])
        yield
        items = "\n".join(self.stack.pop())
        self.add(items)
        self.add(f'<g transform="translate({f(2 * cx)},0) scale(-1,1)">\n{items}\n</g>')

    # -- closed shapes --------------------------------------------------
    def circle(self, cx, cy, r, fill="white"):
        self.add(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="{fill}"/>')

    def ellipse(self, cx, cy, rx, ry, rot=0, fill="white"):
        t = f' transform="rotate({f(rot)} {f(cx)} {f(cy)})"' if rot else ""
        self.add(f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="{fill}"{t}/>')

    def rect(self, x, y, w, h, r=0, rot=0, fill="white"):
        t = f' transform="rotate({f(rot)} {f(x + w / 2)} {f(y + h / 2)})"' if rot else ""
        rr = f' rx="{f(r)}"' if r else ""
        self.add(f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}"{rr} fill="{fill}"{t}/>')

    def poly(self, points, fill="white"):
        self.add(f'<polygon points="{pts(points)}" fill="{fill}"/>')

    def path(self, d, fill="white"):
        self.add(f'<path d="{d}" fill="{fill}"/>')

    def blob(self, points, fill="white", tension=1.0):
        """A smooth closed shape through the points (Catmull-Rom)."""
        self.path(spline(points, True, tension), fill)

    # -- open lines (details inside a region) ---------------------------
    def line(self, x1, y1, x2, y2, width=DETAIL):
        self.add(f'<line x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}" stroke-width="{self.width(width)}"/>')

    def polyline(self, points, width=STROKE):
        self.add(f'<polyline points="{pts(points)}" fill="none" stroke-width="{self.width(width)}"/>')

    def curve(self, points, width=DETAIL, tension=1.0):
        self.add(f'<path d="{spline(points, False, tension)}" fill="none" stroke-width="{self.width(width)}"/>')

    def stroke_path(self, d, width=DETAIL):
        self.add(f'<path d="{d}" fill="none" stroke-width="{self.width(width)}"/>')

    # -- common parts -----------------------------------------------------
    def dot(self, cx, cy, r):
        self.circle(cx, cy, r, fill="black")

    def eye(self, cx, cy, r, look=(0, 0), ry=None):
        """A big friendly eye: white ball, large black pupil, a clear white ring between them.
        An eye too small on the page for that ring is a black oval."""
        ry = ry or r * 1.15
        if r * self.scale < 12:
            self.ellipse(cx, cy, r * 0.62, ry * 0.7, fill="black")
            return
        room = max(0.0, r * 0.5 - (STROKE + 2.5) / self.scale)
        self.ellipse(cx, cy, r, ry)
        self.ellipse(cx + look[0] * room, cy + look[1] * room, r * 0.5, ry * 0.5, fill="black")

    def smile(self, cx, cy, w, depth=None, width=DETAIL):
        depth = depth if depth is not None else w * 0.45
        self.stroke_path(f"M{f(cx - w / 2)},{f(cy)} Q{f(cx)},{f(cy + depth * 2)} {f(cx + w / 2)},{f(cy)}", width)

    def ground(self, y, wave=10, waves=3, phase=0.0):
        """The land from a gently waving horizon down past the page's foot."""
        top = []
        for i in range(0, 41):
            x = -120 + i * 880 / 40
            top.append((x, y + wave * math.sin(phase + x / 880 * waves * 2 * math.pi)))
        self.path(spline(top, False) + " L760,700 L-120,700 Z")

    def hill(self, x0, x1, y, top):
        """A rounded hill rising from y to top; draw it before the ground in front of it."""
        a, b = x0 + (x1 - x0) * 0.22, x1 - (x1 - x0) * 0.22
        k = y + (top - y) * 4 / 3
        self.path(f"M{f(x0)},{f(y + 40)} L{f(x0)},{f(y)} C{f(a)},{f(k)} {f(b)},{f(k)} {f(x1)},{f(y)} L{f(x1)},{f(y + 40)} Z")

    def tree(self, x, y, s=1.0):
        """A round tree standing on y."""
        self.path(f"M{f(x - 14 * s)},{f(y + 4)} L{f(x - 10 * s)},{f(y - 70 * s)} L{f(x + 10 * s)},{f(y - 70 * s)} "
                  f"L{f(x + 14 * s)},{f(y + 4)} Z")
        self.crown(x, y - 110 * s, 60 * s, 45 * s)

    def crown(self, cx, cy, w, h, bumps=9):
        """A tree's leafy crown or a bush, w and h its half sizes: rounder and with more bumps
        than a cloud."""
        self.path(cloud_path(cx, cy, 2 * w, 2 * h, bumps))

    def flower(self, x, y, r, stem=40, petals=6, leaf=True):
        self.line(x, y, x, y + stem, STROKE)
        if leaf:
            self.leaf(x, y + stem * 0.65, 16 + r * 0.6, 30)
        for i in range(petals):
            a = 360 * i / petals
            rad = math.radians(a)
            self.ellipse(x + math.cos(rad) * r * 0.95, y + math.sin(rad) * r * 0.95, r * 0.75, r * 0.5, rot=a)
        self.circle(x, y, r * 0.6)

    def leaf(self, x, y, length, angle):
        a = math.radians(angle)
        ex, ey = x + math.cos(a) * length, y - math.sin(a) * length
        nx, ny = -math.sin(a) * length * 0.35, -math.cos(a) * length * 0.35
        mx, my = (x + ex) / 2, (y + ey) / 2
        self.path(f"M{f(x)},{f(y)} Q{f(mx + nx)},{f(my + ny)} {f(ex)},{f(ey)} Q{f(mx - nx)},{f(my - ny)} {f(x)},{f(y)} Z")

    def grass(self, x, y, s=1.0):
        self.polyline([(x - 8 * s, y - 12 * s), (x - 3 * s, y), (x, y - 16 * s), (x + 3 * s, y), (x + 8 * s, y - 12 * s)], DETAIL)

    def heart(self, cx, cy, s):
        self.path(f"M{f(cx)},{f(cy + s * 0.9)} C{f(cx - s * 1.3)},{f(cy)} {f(cx - s * 0.7)},{f(cy - s * 1.0)} {f(cx)},{f(cy - s * 0.35)} "
                  f"C{f(cx + s * 0.7)},{f(cy - s * 1.0)} {f(cx + s * 1.3)},{f(cy)} {f(cx)},{f(cy + s * 0.9)} Z")

    def star(self, cx, cy, r, points=5, inner=0.48, rot=-90):
        p = []
        for i in range(points * 2):
            a = math.radians(rot + 180 * i / points)
            rr = r if i % 2 == 0 else r * inner
            p.append((cx + math.cos(a) * rr, cy + math.sin(a) * rr))
        self.poly(p)


def cloud_path(cx, cy, w, h, bumps=7):
    """Bumps all round an ellipse, each an arc bulging outwards."""
    p = []
    for i in range(bumps):
        a = 2 * math.pi * (i + 0.5) / bumps
        p.append((cx + math.cos(a) * w / 2, cy + math.sin(a) * h / 2))
    d = f"M{f(p[0][0])},{f(p[0][1])}"
    for i in range(bumps):
        x0, y0 = p[i]
        x1, y1 = p[(i + 1) % bumps]
        r = math.hypot(x1 - x0, y1 - y0) * 0.62
        d += f" A{f(r)},{f(r)} 0 0 1 {f(x1)},{f(y1)}"
    return d + " Z"


def spline(points, closed, tension=1.0):
    n = len(points)
    if closed:
        ext = [points[-1]] + list(points) + [points[0], points[1]]
        segs = n
    else:
        ext = [points[0]] + list(points) + [points[-1]]
        segs = n - 1
    d = f"M{f(ext[1][0])},{f(ext[1][1])}"
    t = tension / 6
    for i in range(1, segs + 1):
        p0, p1, p2, p3 = ext[i - 1], ext[i], ext[i + 1], ext[i + 2]
        c1 = (p1[0] + (p2[0] - p0[0]) * t, p1[1] + (p2[1] - p0[1]) * t)
        c2 = (p2[0] - (p3[0] - p1[0]) * t, p2[1] - (p3[1] - p1[1]) * t)
        d += f" C{f(c1[0])},{f(c1[1])} {f(c2[0])},{f(c2[1])} {f(p2[0])},{f(p2[1])}"
    return d + (" Z" if closed else "")


def chord(cx, cy, rx, ry, dx):
    """End points of the vertical line x = cx + dx across an ellipse, on its outline."""
    k = math.sqrt(max(0.0, 1 - (dx / rx) ** 2))
    return (cx + dx, cy - ry * k), (cx + dx, cy + ry * k)


def hchord(cx, cy, rx, ry, dy):
    """End points of the horizontal line y = cy + dy across an ellipse, on its outline."""
    k = math.sqrt(max(0.0, 1 - (dy / ry) ** 2))
    return (cx - rx * k, cy + dy), (cx + rx * k, cy + dy)


# -- settings: what stands behind a page's subject ------------------------------------------
# A page's sky and land are its own: there is no stock sun or cloud, and a heaped cloud is used
# on a few pages only, each time drawn for that page.

def bird(p, x, y, s=1.0):
    """A bird far away, two open strokes: it closes nothing."""
    p.stroke_path(f"M{f(x - 14 * s)},{f(y)} Q{f(x - 7 * s)},{f(y - 10 * s)} {f(x)},{f(y)} "
                  f"Q{f(x + 7 * s)},{f(y - 10 * s)} {f(x + 14 * s)},{f(y)}")


def rainbow(p, cx, cy, r, bands=4, width=16):
    """Half rings over cx, cy, the outer one first; its feet must stand behind what is drawn later
    below cy (the ground), so every band is one closed arc."""
    for i in range(bands + 1):
        rr = r - i * width
        p.path(f"M{f(cx - rr)},{f(cy)} A{f(rr)},{f(rr)} 0 0 1 {f(cx + rr)},{f(cy)} Z")


def mountain(p, x, base, top, half, snow=0.3):
    """A peak rising from base to top, half its width each side, with a cap of snow."""
    p.path(f"M{f(x - half)},{f(base)} L{f(x - half * 0.12)},{f(top + 6)} Q{f(x)},{f(top - 4)} "
           f"{f(x + half * 0.12)},{f(top + 6)} L{f(x + half)},{f(base)} Z")
    if snow:
        y = top + (base - top) * snow
        k = (y - top) / (base - top) * half
        p.path(f"M{f(x - half * 0.12)},{f(top + 6)} Q{f(x)},{f(top - 4)} {f(x + half * 0.12)},{f(top + 6)} "
               f"L{f(x + k + 2)},{f(y + 2)} L{f(x + k * 0.4)},{f(y - 10)} L{f(x)},{f(y + 6)} "
               f"L{f(x - k * 0.4)},{f(y - 10)} L{f(x - k - 2)},{f(y + 2)} Z")


def cumulus(p, x, y, w, h, bumps=(0.5, 0.8, 1.0, 0.7)):
    """A heaped cloud on a flat base at y, w wide; its round bumps' heights (fractions of h) left
    to right."""
    n = len(bumps)
    step = w / n
    d = f"M{f(x - w / 2)},{f(y)}"
    for i, k in enumerate(bumps):
        x1 = x - w / 2 + step * (i + 1)
        y1 = y if i == n - 1 else y - h * 0.4
        d += f" A{f(step * 0.55)},{f(h * k * 0.75)} 0 1 1 {f(x1)},{f(y1)}"
    p.path(d + " Z")


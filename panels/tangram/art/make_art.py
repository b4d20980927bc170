#!/usr/bin/env python3
"""Writes tangram.svg, the artwork of Tangram's front panel.

Every element is one top-level group with an id, drawn at its place on the
1024 x 768 stage as the panel shows it at rest; the movie moves, scales and
fades these groups, it never redraws them. Run from anywhere:

    python3 panels/tangram/art/make_art.py

Authoring rules are in README.md beside this file.
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import ttfmetrics  # noqa: E402

FONTS = os.path.join(HERE, "..", "..", "..", "resources", "fonts")
BOLD = ttfmetrics.Outlines(os.path.join(FONTS, "Andika-Bold.ttf"))
REGULAR = ttfmetrics.Outlines(os.path.join(FONTS, "Andika-Regular.ttf"))


out = []
defs = []


def emit(s):
    out.append(s)


def f(v):
    return ("%.2f" % v).rstrip("0").rstrip(".")


def group(gid, body, extra=""):
    emit('<g id="%s"%s>\n%s\n</g>' % (gid, extra, body))


def linear(gid, stops, x2=1, y2=0):
    s = "".join('<stop offset="%s" stop-color="%s"/>' % (f(o), c) for o, c in stops)
    defs.append('<linearGradient id="%s" x1="0" y1="0" x2="%s" y2="%s">%s</linearGradient>' % (gid, f(x2), f(y2), s))


def radial(gid, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
    # Fractions, never percentages: Qt SVG 6.4 renders "%" radial gradients flat.
    s = "".join('<stop offset="%s" stop-color="%s"/>' % (f(o), c) for o, c in stops)
    fx = cx if fx is None else fx
    fy = cy if fy is None else fy
    defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s" fx="%s" fy="%s">%s</radialGradient>'
                % (gid, f(cx), f(cy), f(r), f(fx), f(fy), s))


def text(x, y, s, size, fill, font=BOLD, anchor="start", extra=""):
    """A caption as glyph outlines of the embedded Andika, so it needs no font at run time."""
    return '<path d="%s" fill="%s"%s/>' % (font.path(s, size, x, y, anchor), fill, extra)


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append("%s,%s" % (f(cx + r * math.cos(a)), f(cy + r * math.sin(a))))
    return " ".join(pts)


# ---------------------------------------------------------------- background

def clip_band(c0, c1, nx, ny, box):
    """The part of box (x0, y0, x1, y1) where c0 <= nx*x + ny*y <= c1, as a polygon."""
    x0, y0, x1, y1 = box
    poly = [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]
    for sign, c in ((1, c0), (-1, c1)):
        inside = lambda p: sign * (nx * p[0] + ny * p[1] - c) >= 0
        out = []
        for i, p in enumerate(poly):
            q = poly[(i + 1) % len(poly)]
            if inside(p):
                out.append(p)
            if inside(p) != inside(q):
                dp, dq = nx * p[0] + ny * p[1] - c, nx * q[0] + ny * q[1] - c
                t = dp / (dp - dq)
                out.append((p[0] + t * (q[0] - p[0]), p[1] + t * (q[1] - p[1])))
        poly = out
        if not poly:
            break
    return poly


# The stage is scaled by one factor and centred, so on a screen that is not 4:3 the artwork
# beyond the stage shows: 410 stage pixels at each side on 21:9, 530 above and below on 9:16.
# The stripes reach this far past every edge of the stage (the bar does so in its own artwork).
BLEED = 640


def background():
    # The intro only ever shows the stripes enlarged about the middle, never smaller than at rest.
    colours = ["#DBF2F7", "#FFFFFF", "#82D0E3", "#C1E8E9"]
    band, box = 34, (-BLEED, -BLEED, 1024 + BLEED, 768 + BLEED)
    a = math.radians(35)
    nx, ny = math.cos(a), math.sin(a)
    shapes = ['<rect x="%d" y="%d" width="%d" height="%d" fill="#DBF2F7"/>'
              % (box[0], box[1], box[2] - box[0], box[3] - box[1])]
    reach = int(math.hypot(box[2] - 512, box[3] - 384) / band) + 2
    for i in range(-reach, reach):
        c = nx * 512 + ny * 384 + i * band
        poly = clip_band(c, c + band + 0.6, nx, ny, box)
        if len(poly) >= 3 and i % 4:
            shapes.append('<polygon points="%s" fill="%s"/>'
                          % (" ".join("%s,%s" % (f(x), f(y)) for x, y in poly), colours[i % 4]))
    stripes = "".join(shapes)
    radial("gEllipse", [(0, "#FFFFFF"), (0.45, "#BFE3F2"), (0.72, "#1E88BC"), (1, "#161B88")])
    ellipse = ('<ellipse cx="512" cy="388" rx="492" ry="362" fill="url(#gEllipse)" '
               'stroke="#FFFFFF" stroke-width="4"/>')
    group("bg-stripes", stripes)
    group("bg-ellipse", ellipse)
    # Both at rest as one opaque picture: whatever moves over it repaints one layer, not two.
    group("bg", stripes + ellipse)


# ------------------------------------------------------------ decoration layer

def spiral_path(cx, cy, turns, r_end, width):
    """A purple swirl: an Archimedean arm whose band widens outwards."""
    steps = int(turns * 48)
    outer, inner = [], []
    for i in range(steps + 1):
        t = i / steps
        a = t * turns * 2 * math.pi
        r = r_end * t
        w = width * (0.25 + 0.75 * t)
        outer.append((cx + (r + w / 2) * math.cos(a), cy + (r + w / 2) * math.sin(a)))
        inner.append((cx + max(r - w / 2, 0) * math.cos(a), cy + max(r - w / 2, 0) * math.sin(a)))
    pts = outer + inner[::-1]
    return "M" + " L".join("%s,%s" % (f(x), f(y)) for x, y in pts) + " Z"


def spiral(gid, cx, cy, scale, colour="#841A89"):
    # 287 x 289 at scale 1, its centre at (cx, cy).
    d = spiral_path(cx, cy, 3.0, 126 * scale, 34 * scale)
    group(gid, '<path d="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>'
          '<circle cx="%s" cy="%s" r="%s" fill="%s"/>'
          % (d, colour, colour, f(2 * scale), f(cx), f(cy), f(6 * scale), colour))


def globe(cx, cy):
    radial("gGlobe", [(0, "#FFD27A"), (0.55, "#FF9A1F"), (1, "#E0600A")], cx=0.38, cy=0.35, r=0.65)
    body = ('<ellipse cx="{x}" cy="{y}" rx="52" ry="13" fill="none" stroke="#FFC060" stroke-width="6" '
            'transform="rotate(-20 {x} {y})"/>'
            '<circle cx="{x}" cy="{y}" r="30" fill="url(#gGlobe)" stroke="#C04E00" stroke-width="2"/>'
            '<path d="M{l},{y} A52,13 0 0 0 {r},{y}" fill="none" stroke="#FFC060" stroke-width="6" '
            'transform="rotate(-20 {x} {y})"/>'
            '<polygon points="{star}" fill="#FFF07A" stroke="#E0A000" stroke-width="1.5" stroke-linejoin="round"/>'
            ).format(x=f(cx), y=f(cy), l=f(cx - 52), r=f(cx + 52),
                     star=star_points(cx + 40, cy - 36, 13, 5.5))
    group("deco-globe", body)


def moon(cx, cy):
    # Crescent: the lit disc minus a shifted disc, as one even-odd path.
    r = 30
    d = ("M{a},{t} A{r},{r} 0 1 0 {a},{b} A{r2},{r2} 0 1 1 {a},{t} Z"
         ).format(a=f(cx + 8), t=f(cy - r + 1.5), b=f(cy + r - 1.5), r=r, r2=f(r * 0.8))
    group("deco-moon", '<path d="%s" fill="#FFF3A8" stroke="#E8C440" stroke-width="2" '
          'stroke-linejoin="round" transform="rotate(-25 %s %s)"/>' % (d, f(cx), f(cy)))


def planet(cx, cy):
    radial("gPlanet", [(0, "#F6B8FF"), (0.6, "#B45CD6"), (1, "#6A2C9A")], cx=0.4, cy=0.35, r=0.7)
    body = ('<ellipse cx="{x}" cy="{y}" rx="50" ry="12" fill="none" stroke="#9FE8FF" stroke-width="5" '
            'transform="rotate(15 {x} {y})"/>'
            '<circle cx="{x}" cy="{y}" r="26" fill="url(#gPlanet)" stroke="#4E1F78" stroke-width="2"/>'
            '<path d="M{l},{y} A50,12 0 0 0 {r},{y}" fill="none" stroke="#9FE8FF" stroke-width="5" '
            'transform="rotate(15 {x} {y})"/>'
            '<circle cx="{mx}" cy="{my}" r="5" fill="#D890F0"/>'
            ).format(x=f(cx), y=f(cy), l=f(cx - 50), r=f(cx + 50), mx=f(cx - 8), my=f(cy - 9))
    group("deco-planet", body)


def satellite(cx, cy):
    panel = '<rect x="%s" y="%s" width="26" height="14" rx="2" fill="#3C7BE0" stroke="#FFFFFF" stroke-width="2"/>'
    lines = "".join('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="#FFFFFF" stroke-width="1"/>'
                    % (f(x), f(cy - 7), f(x), f(cy + 7)) for x in (cx - 36, cx - 28, cx + 28, cx + 36))
    body = ('<line x1="{l}" y1="{y}" x2="{r}" y2="{y}" stroke="#DDDDDD" stroke-width="3"/>'
            + panel % (f(cx - 45), f(cy - 7)) + panel % (f(cx + 19), f(cy - 7)) + lines +
            '<rect x="{bx}" y="{by}" width="20" height="22" rx="4" fill="#F2F2F2" stroke="#FFFFFF" stroke-width="2"/>'
            '<line x1="{x}" y1="{by}" x2="{ax}" y2="{ay}" stroke="#FFFFFF" stroke-width="2"/>'
            '<circle cx="{ax}" cy="{ay}" r="3.5" fill="#FF5050"/>'
            ).format(l=f(cx - 19), r=f(cx + 19), x=f(cx), y=f(cy), bx=f(cx - 10), by=f(cy - 11),
                     ax=f(cx + 8), ay=f(cy - 22))
    group("deco-satellite", '<g transform="rotate(-15 %s %s)">%s</g>' % (f(cx), f(cy), body))


def atom(cx, cy):
    orbits = "".join('<ellipse cx="%s" cy="%s" rx="34" ry="12" fill="none" stroke="#7FF0FF" stroke-width="3.5" '
                     'transform="rotate(%d %s %s)"/>' % (f(cx), f(cy), a, f(cx), f(cy)) for a in (0, 60, 120))
    body = orbits + '<circle cx="%s" cy="%s" r="7" fill="#FF4FA0" stroke="#FFFFFF" stroke-width="2"/>' % (f(cx), f(cy))
    group("deco-atom", body)


# Small stars of the decoration layer: (x, y, outer radius). Most sit where the
# board and the bar leave the background visible.
STARS = [
    (345, 22, 8), (420, 88, 6), (480, 30, 9), (560, 75, 6), (630, 20, 7), (700, 96, 8),
    (760, 40, 6), (820, 84, 9), (875, 22, 7), (1000, 150, 8), (1005, 40, 6), (330, 108, 6),
    (30, 140, 8), (150, 175, 6), (25, 330, 9), (150, 360, 7), (40, 480, 6), (140, 520, 8),
    (30, 650, 7), (160, 665, 6), (880, 170, 6), (990, 250, 9), (1000, 385, 8), (1000, 470, 6),
    (895, 520, 7), (985, 640, 8), (870, 660, 6), (250, 685, 6), (520, 688, 7), (760, 684, 6),
    (660, 108, 5), (110, 135, 6),
]


def stars():
    for i, (x, y, r) in enumerate(STARS, 1):
        group("deco-star-%02d" % i, '<polygon points="%s" fill="#FFFFFF" stroke="#FFF3A0" stroke-width="1.2" '
              'stroke-linejoin="round"/>' % star_points(x, y, r, r * 0.45))


# ------------------------------------------------------------------- title

def title():
    # Oval 7-314; 13-119 with its rim; letters bouncing on it.
    linear("gTitleOval", [(0, "#FFF45C"), (0.5, "#FFE600"), (1, "#FFC400")], x2=0, y2=1)
    parts = ['<ellipse cx="160.5" cy="66" rx="149.5" ry="49.5" fill="url(#gTitleOval)" stroke="#1B2A8C" stroke-width="7"/>',
             '<ellipse cx="160.5" cy="66" rx="141" ry="41" fill="none" stroke="#FFFFFF" stroke-width="2" stroke-opacity="0.7"/>']
    word, size = "Tangram", 54
    x = 160.5 - BOLD.width(word, size) / 2
    tilt = [-8, 5, -4, 6, -5, 4, -6]
    lift = [0, -3, 2, -2, 3, -3, 1]
    for i, ch in enumerate(word):
        w = BOLD.advance(ch, size)
        cx, base = x + w / 2, 84 + lift[i]
        rot = ' transform="rotate(%d %s %s)"' % (tilt[i], f(cx), f(base - 18))
        layers = [
            text(cx + 2.5, base + 3, ch, size, "#8A0048", anchor="middle",
                 extra=' stroke="#8A0048" stroke-width="8" stroke-linejoin="round"'),
            text(cx, base, ch, size, "#1B2A8C", anchor="middle",
                 extra=' stroke="#1B2A8C" stroke-width="8" stroke-linejoin="round"'),
            text(cx - 1, base - 1, ch, size, "#FF8CC8", anchor="middle"),
            text(cx + 0.8, base + 0.8, ch, size, "#F0037F", anchor="middle"),
        ]
        parts.append("<g%s>%s</g>" % (rot, "".join(layers)))
        x += w
    group("title", "".join(parts))


# ------------------------------------------------------------------- board

def board():
    linear("gBoardRim", [(0, "#FEE88A"), (1, "#FEDE58")], x2=0, y2=1)
    group("board", '<rect x="174" y="119" width="677" height="556" rx="26" fill="url(#gBoardRim)"/>'
          '<rect x="175" y="120" width="675" height="554" rx="25" fill="none" stroke="#E8B820" stroke-width="2"/>'
          '<rect x="182" y="127" width="661" height="540" rx="19" fill="#FFFF00"/>')


INSTRUCTION = "Şekli sağ tuşla ya da «döndür» ile çevirin."


def instruction():
    # Centred in its place 364-666, which the shorter caption no longer fills.
    s, size = INSTRUCTION, 14
    squeeze = min(1.0, 301.0 / REGULAR.width(s, size))
    x0 = 515 - REGULAR.width(s, size) * squeeze / 2
    group("instruction", '<g transform="translate(%s 0) scale(%s 1)">%s</g>'
          % (f(x0), f(squeeze), text(0, 138, s, size, "#333333", font=REGULAR)))


# ---------------------------------------------------------------- arrow tabs

def tabs():
    looks = {"up": ("#FEDE58", "#E8B820", "#0A50A1"), "over": ("#FF9900", "#E07000", "#FFFFFF")}
    for look, (face, edge, tri) in looks.items():
        group("prev-" + look,
              '<path d="M191,291 A61,84 0 0 0 191,459 Z" fill="%s" stroke="%s" stroke-width="2" stroke-linejoin="round"/>'
              '<polygon points="146,375 172,356 172,394" fill="%s" stroke="%s" stroke-width="5" stroke-linejoin="round"/>'
              % (face, edge, tri, tri))
        group("next-" + look,
              '<path d="M834,292 A57,83 0 0 1 834,458 Z" fill="%s" stroke="%s" stroke-width="2" stroke-linejoin="round"/>'
              '<polygon points="877,375 851,356 851,394" fill="%s" stroke="%s" stroke-width="5" stroke-linejoin="round"/>'
              % (face, edge, tri, tri))


# --------------------------------------------------------------------- pills

BAR_PILL_Y = 716  # the pills on the bottom bar, centred on its buttons

PILLS = [
    # id, x0, x1, y0, rest stops, knob hues (light, mid, dark), over stops, caption, caption outline, icon
    ("solve", 199, 328, 633, [(0, "#E9F1F2"), (0.45, "#1E88BC"), (1, "#161B88")], ("#FFFFFF", "#00A0C6", "#0A50A1"),
     [(0, "#0066CC"), (1, "#FFFFFF")], "çöz", "#0A2A6A", None),
    ("reset", 347, 476, 633, [(0, "#E9F1F2"), (0.45, "#F0037F"), (1, "#BF0764")], ("#E9F1F2", "#F0037F", "#BF0764"),
     [(0, "#CA066A"), (1, "#FFFFFF")], "yenile", "#6A0030", None),
    ("flip", 495, 625, 633, [(0, "#FFFFFF"), (1, "#009900")], ("#FFFFFF", "#33B833", "#009900"),
     [(0, "#009900"), (1, "#FFFFFF")], "ters çevir", "#004400", None),
    ("figures", 100, 230, BAR_PILL_Y, [(0, "#FFF4E0"), (0.45, "#FF9900"), (1, "#C44E00")],
     ("#FFFFFF", "#FFB030", "#C44E00"), [(0, "#E67E00"), (1, "#FFFFFF")], "şekiller", "#5A2400", "grid"),
    ("hint", 248, 378, BAR_PILL_Y, [(0, "#F3E9F7"), (0.45, "#9B59B6"), (1, "#5B2C83")],
     ("#FFFFFF", "#B47CD0", "#5B2C83"), [(0, "#7D3C98"), (1, "#FFFFFF")], "ipucu", "#34105A", "bulb"),
    ("turn", 396, 526, BAR_PILL_Y, [(0, "#E6F7F4"), (0.45, "#16A085"), (1, "#0B5E4E")],
     ("#FFFFFF", "#2CC3A5", "#0B5E4E"), [(0, "#0E8C73"), (1, "#FFFFFF")], "döndür", "#053A30", "turn"),
]

CAPTION_OUTLINE = 3.2  # the caption's dark rim, stage pixels, so white reads on any gradient


def luminance(hex_colour):
    def channel(c):
        c /= 255
        return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))
    return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b)


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


def knob_icon(kind, cx, cy, dark):
    """A white symbol on the knob, for the controls a child cannot read yet."""
    if kind == "grid":
        return "".join('<rect x="%s" y="%s" width="5" height="5" rx="1" fill="#FFFFFF" stroke="%s" stroke-width="0.8"/>'
                       % (f(cx - 5.5 + dx), f(cy - 5.5 + dy), dark) for dx in (0, 6) for dy in (0, 6))
    if kind == "bulb":
        return ('<circle cx="%s" cy="%s" r="4.6" fill="#FFF7A0" stroke="%s" stroke-width="1"/>'
                '<rect x="%s" y="%s" width="4.4" height="3.6" rx="1" fill="#FFFFFF" stroke="%s" stroke-width="0.8"/>'
                % (f(cx), f(cy - 1.6), dark, f(cx - 2.2), f(cy + 2.6), dark))
    if kind == "turn":
        r = 5
        x0, y0 = cx + r * math.cos(math.radians(-60)), cy + r * math.sin(math.radians(-60))
        x1, y1 = cx + r * math.cos(math.radians(200)), cy + r * math.sin(math.radians(200))
        return ('<path d="M%s,%s A%s,%s 0 1 1 %s,%s" fill="none" stroke="#FFFFFF" stroke-width="2.4" stroke-linecap="round"/>'
                '<polygon points="%s,%s %s,%s %s,%s" fill="#FFFFFF"/>'
                % (f(x1), f(y1), r, r, f(x0), f(y0), f(x0 - 3.8), f(y0 - 1.2), f(x0 + 1.4), f(y0 - 4.4), f(x0 + 1.6), f(y0 + 1.6)))
    return ""


def pills():
    h = 27
    for pid, x0, x1, y0, rest, knob, over, caption, shade, icon in PILLS:
        # White on its dark rim is what the eye reads, whatever the pill's gradient beneath.
        assert contrast("#FFFFFF", shade) >= 3, (pid, contrast("#FFFFFF", shade))
        cy = y0 + h / 2
        radial("gKnob-" + pid, [(0, knob[0]), (0.55, knob[1]), (1, knob[2])], cx=0.4, cy=0.35, r=0.6)
        linear("gPill-%s-up" % pid, rest)
        linear("gPill-%s-over" % pid, over)
        size = 23
        squeeze = 0.75
        room = (x1 - x0) - h - 8
        width = BOLD.width(caption, size) * squeeze
        if width > room:
            squeeze *= room / width
            width = room
        tx = x0 + h + 3 + (room - width) / 2
        base = cy + 7.0
        rim = ' stroke="%s" stroke-width="%s" stroke-linejoin="round"' % (shade, f(CAPTION_OUTLINE / squeeze))
        cap = ('<g transform="translate(%s 0) scale(%s 1)">%s%s%s</g>'
               % (f(tx), f(squeeze), text(1.2 / squeeze, base + 1.2, caption, size, shade, extra=' fill-opacity="0.55"'),
                  text(0, base, caption, size, shade, extra=rim), text(0, base, caption, size, "#FFFFFF")))
        for look in ("up", "over"):
            group("%s-%s" % (pid, look),
                  '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="url(#gPill-%s-%s)" stroke="%s" stroke-width="1"/>'
                  '<circle cx="%s" cy="%s" r="%s" fill="url(#gKnob-%s)" stroke="%s" stroke-width="1"/>%s%s'
                  % (f(x0 + 0.5), f(y0 + 0.5), f(x1 - x0 - 1), f(h - 1), f((h - 1) / 2), pid, look, knob[2],
                     f(x0 + h / 2), f(cy), f(h / 2 - 1.5), pid, knob[2], knob_icon(icon, x0 + h / 2, cy, knob[2]), cap))


# ------------------------------------------------------ counter button, name star

def counter_button():
    """A soft plate under the counter: pressing the counter opens the chooser."""
    for look, fill, edge in (("up", "#FFF9A8", "#E8C840"), ("over", "#FFD27A", "#E07000")):
        group("figurPlate-" + look, '<rect x="702.5" y="632.5" width="122" height="30" rx="9" fill="%s" '
              'stroke="%s" stroke-width="1.5"/>' % (fill, edge))


def name_star():
    group("name-star", '<polygon points="%s" fill="#FFC800" stroke="#805000" stroke-width="1.6" '
          'stroke-linejoin="round"/>' % star_points(761, 729, 13, 5.8))


# --------------------------------------------------------- bottom bar, help, exit, toggle

def shared_elements():
    """The bar, help, exit and music toggle, copied from Vivido's panel (copy_shared.py)."""
    src = open(os.path.join(HERE, "shared-elements.svg"), encoding="utf-8").read()
    d0, d1 = src.index("<defs>") + len("<defs>"), src.index("</defs>")
    defs.append(src[d0:d1].strip())
    emit(src[d1 + len("</defs>"):src.rindex("</svg>")].strip())


# ------------------------------------------------------------ congratulation

def tebrik():
    # 287 x 82 centred on (511, 64): x 367.5-654.5, y 23-105.
    cx, cy = 511, 64
    pts = []
    n = 36
    for i in range(n):
        a = 2 * math.pi * i / n
        jag = 1.0 if i % 2 == 0 else 0.86
        wob = 1 + 0.04 * math.sin(5 * a)
        pts.append((cx + 139.5 * jag * wob * math.cos(a), cy + 38.5 * jag * wob * math.sin(a)))
    poly = " ".join("%s,%s" % (f(x), f(y)) for x, y in pts)
    shadow = " ".join("%s,%s" % (f(x + 4), f(y + 4)) for x, y in pts)
    word, size = "Tebrikler", 44
    base = cy + 14
    label = (text(cx, base, word, size, "#000000", anchor="middle",
                  extra=' stroke="#000000" stroke-width="7" stroke-linejoin="round"') +
             text(cx, base, word, size, "#FFFFFF", anchor="middle"))
    group("tebrik-label", '<polygon points="%s" fill="#780000" transform="translate(-3 -3)"/>'
          '<polygon points="%s" fill="#FD03F7" stroke="#C000C0" stroke-width="1.5" stroke-linejoin="round" '
          'transform="translate(-3 -3)"/>%s' % (shadow, poly, label))


def main():
    background()
    spiral("spiral", 512, 384, 1.0)
    spiral("deco-spiral", 88, 262, 0.34)  # shown at (938, 572) as well, by the movie
    globe(90, 560)
    moon(955, 70)
    planet(935, 330)
    satellite(600, 48)
    atom(95, 420)
    stars()
    title()
    board()
    tabs()
    pills()
    counter_button()
    name_star()
    shared_elements()
    instruction()
    tebrik()
    svg = ('<?xml version="1.0" encoding="UTF-8"?>\n'
           '<!-- Generated by make_art.py; edit that script, not this file. -->\n'
           '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
           'width="1024" height="768" viewBox="0 0 1024 768">\n'
           '<defs>\n%s\n</defs>\n%s\n</svg>\n' % ("\n".join(defs), "\n".join(out)))
    with open(os.path.join(HERE, "tangram.svg"), "w", encoding="utf-8") as fh:
        fh.write(svg)


if __name__ == "__main__":
    main()

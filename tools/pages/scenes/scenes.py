#!/usr/bin/env python3
"""The thirty colouring pages, one function a page.

Run:  python3 tools/pages/scenes/scenes.py resources/pages/src
writes G001.svg .. G030.svg there; then pagegen turns them into the GIFs.
"""
import math
import os
import sys

from drawing import Page, STROKE, DETAIL, spline, cloud_path

SIZES = {}
for size, pages in {(640, 480): [6, 9, 10, 13, 15, 17, 19, 20, 25],
                    (641, 481): [1, 2, 3, 4, 5, 7, 16, 21, 22, 27],
                    (639, 479): [14, 29], (638, 478): [24, 30], (642, 480): [8], (641, 483): [11],
                    (641, 482): [12], (639, 481): [18], (640, 478): [23], (647, 483): [26],
                    (715, 488): [28]}.items():
    for n in pages:
        SIZES[n] = size

SCENES = {}


def scene(n, title):
    def register(fn):
        SCENES[n] = (title, fn)
        return fn
    return register


def whiskers(p, cx, cy, spread=34, length=40):
    with p.mirror(cx):
        for dy in (-6, 4):
            p.line(cx - spread, cy + dy, cx - spread - length, cy + dy * 2.2 - 4)


# ---------------------------------------------------------------------------
@scene(1, "A cat with a ball of wool")
def cat_and_wool(p):
    # room: wall with a window, floor with a rug
    p.rect(-60, -60, 760, 420)
    p.rect(380, 60, 180, 140, r=6)
    p.line(470, 60, 470, 200, STROKE)
    p.line(380, 130, 560, 130, STROKE)
    p.path("M372,52 Q400,130 372,214 L352,214 L352,52 Z")
    p.path("M568,52 Q540,130 568,214 L588,214 L588,52 Z")
    p.rect(340, 40, 260, 14, r=7)
    p.rect(60, 70, 120, 90, r=4)
    p.heart(120, 118, 26)
    p.rect(-60, 360, 760, 200)
    p.ellipse(290, 420, 250, 42)
    p.ellipse(290, 420, 200, 28)
    # tail curling round
    p.path("M300,380 C390,390 400,320 370,290 C355,275 350,300 362,312 C380,335 360,362 300,356 Z")
    # body
    p.blob([(250, 240), (305, 290), (318, 370), (250, 400), (182, 370), (195, 290)])
    p.ellipse(250, 340, 38, 48)
    p.ellipse(222, 398, 26, 14)
    p.ellipse(278, 398, 26, 14)
    # ears behind the head
    with p.mirror(250):
        p.poly([(185, 185), (190, 105), (240, 150)])
        p.poly([(196, 168), (199, 125), (226, 150)])
    p.ellipse(250, 200, 82, 64)
    with p.mirror(250):
        p.eye(218, 190, 21, look=(0.5, 0.3))
    p.path("M242,220 L258,220 L250,230 Z", fill="black")
    p.stroke_path("M250,230 Q244,242 234,238")
    p.stroke_path("M250,230 Q256,242 266,238")
    whiskers(p, 250, 228, 30, 44)
    # ball of wool and its loose strand
    p.curve([(268, 404), (320, 440), (380, 400), (430, 410)], STROKE)
    p.circle(475, 375, 48)
    p.stroke_path("M440,345 Q480,360 500,330", DETAIL)
    p.stroke_path("M432,370 Q480,385 515,345", DETAIL)
    p.stroke_path("M438,398 Q490,405 522,372", DETAIL)
    p.stroke_path("M455,334 Q440,380 462,420", DETAIL)
    p.stroke_path("M490,330 Q475,380 500,418", DETAIL)


@scene(2, "A dog and its kennel")
def dog_and_kennel(p):
    p.ground(360, 6, 2)
    p.sun(560, 70, 34)
    p.cloud(150, 70, 130, 60)
    p.cloud(360, 110, 100, 46)
    # kennel
    p.rect(60, 220, 200, 160)
    p.poly([(40, 230), (160, 140), (280, 230)])
    p.rect(30, 222, 260, 18, r=8)
    p.path("M110,380 L110,300 A50,50 0 0 1 210,300 L210,380 Z")
    p.rect(120, 180, 80, 24, r=6)
    p.ellipse(110, 400, 40, 14)
    # dog sitting on the right
    p.path("M470,330 C520,300 540,260 520,240 C510,232 500,250 505,262 C512,290 490,305 465,318 Z")
    p.blob([(400, 250), (460, 290), (470, 380), (400, 398), (330, 380), (340, 290)])
    p.ellipse(400, 345, 36, 40)
    p.ellipse(372, 396, 26, 14)
    p.ellipse(428, 396, 26, 14)
    p.ellipse(400, 205, 74, 64)
    with p.mirror(400):
        p.path("M340,165 C305,170 300,240 318,262 C330,272 345,250 348,215 Z")
        p.eye(372, 196, 15, look=(0.3, 0.3))
    p.ellipse(400, 232, 32, 22)
    p.ellipse(400, 220, 13, 9, fill="black")
    p.stroke_path("M400,229 L400,240 Q390,250 380,244")
    p.stroke_path("M400,240 Q410,250 420,244")
    p.rect(350, 258, 100, 16, r=8)
    p.circle(400, 284, 11)
    # bowl and bone
    p.path("M520,400 L600,400 L588,380 L532,380 Z")
    p.path("M540,382 a10,10 0 1 1 8,-16 L572,366 a10,10 0 1 1 8,16 Z")


@scene(3, "A butterfly garden")
def butterfly_garden(p):
    p.ground(380, 8, 3)
    p.sun(80, 70, 36)
    p.cloud(330, 70, 140, 56)
    p.cloud(560, 120, 110, 48)
    for x, y, r in [(80, 300, 26), (200, 330, 22), (450, 320, 24), (570, 300, 28)]:
        p.flower(x, y, r, stem=380 - y + 30)
    for x in (30, 140, 260, 330, 400, 510, 620):
        p.grass(x, 430)

    def butterfly(cx, cy, s, rot):
        with p.group(f"rotate({rot} {cx} {cy})"):
            with p.mirror(cx):
                p.blob([(cx - 4 * s, cy - 6 * s), (cx - 40 * s, cy - 46 * s), (cx - 72 * s, cy - 40 * s),
                        (cx - 70 * s, cy - 2 * s)])
                p.blob([(cx - 4 * s, cy + 2 * s), (cx - 52 * s, cy + 8 * s), (cx - 56 * s, cy + 42 * s),
                        (cx - 22 * s, cy + 46 * s)])
                p.circle(cx - 42 * s, cy - 26 * s, 11 * s)
                p.circle(cx - 34 * s, cy + 26 * s, 8 * s)
                p.curve([(cx - 3 * s, cy - 40 * s), (cx - 10 * s, cy - 58 * s), (cx - 20 * s, cy - 64 * s)], DETAIL)
                p.circle(cx - 20 * s, cy - 64 * s, 4 * s, fill="black")
            p.ellipse(cx, cy, 9 * s, 38 * s)
            p.circle(cx, cy - 42 * s, 15 * s)
            with p.mirror(cx):
                p.dot(cx - 6 * s, cy - 45 * s, max(2.8, 3 * s))
            if s > 1:
                p.smile(cx, cy - 36 * s, 12 * s, 3 * s, 2.6)

    butterfly(320, 230, 1.5, 0)
    butterfly(140, 180, 0.9, -20)
    butterfly(500, 210, 0.95, 18)


@scene(4, "A ladybird on a leaf")
def ladybird_on_leaf(p):
    p.ground(410, 6, 2)
    p.sun(560, 70, 32)
    p.cloud(120, 70, 140, 56)
    p.cloud(330, 50, 100, 40)
    # the big leaf and its stalk
    p.path("M140,400 Q150,330 180,300 L190,310 Q165,340 160,400 Z")
    p.path("M170,310 C200,130 420,90 560,150 C520,330 330,390 170,310 Z")
    p.curve([(175, 305), (300, 230), (420, 180), (550, 155)], STROKE)
    for x, y in [(230, 270), (450, 175), (500, 163)]:
        p.curve([(x, y), (x + 22, y - 40)], DETAIL)
        p.curve([(x + 6, y - 3), (x + 34, y + 34)], DETAIL)
    # ladybird seen from above, resting on the leaf
    cx, cy = 350, 240
    with p.mirror(cx):
        p.curve([(cx - 18, cy - 110), (cx - 32, cy - 142), (cx - 48, cy - 150)], STROKE)
        p.circle(cx - 50, cy - 150, 8, fill="black")
    p.circle(cx, cy - 78, 50)
    with p.mirror(cx):
        p.eye(cx - 20, cy - 90, 15, look=(0, -0.2))
        p.line(cx - 78, cy - 10, cx - 100, cy - 26, STROKE)
        p.line(cx - 82, cy + 25, cx - 108, cy + 28, STROKE)
        p.line(cx - 70, cy + 55, cx - 92, cy + 78, STROKE)
    p.smile(cx, cy - 62, 26, 6)
    p.ellipse(cx, cy + 10, 85, 78)
    p.line(cx, cy - 68, cx, cy + 88, STROKE)
    with p.mirror(cx):
        p.circle(cx - 40, cy - 20, 16)
        p.circle(cx - 52, cy + 30, 13)
        p.circle(cx - 20, cy + 56, 12)
    # a flower and stones on the ground
    p.flower(560, 360, 22, stem=60)
    p.ellipse(470, 440, 40, 16)
    p.ellipse(60, 440, 30, 12)


@scene(5, "A snail and mushrooms")
def snail_and_mushrooms(p):
    p.ground(370, 8, 2)
    p.sun(90, 70, 34)
    p.cloud(320, 60, 120, 52)
    p.cloud(540, 90, 130, 54)

    def mushroom(cx, base, w, h, spots):
        p.path(f"M{cx - w * 0.22},{base} Q{cx - w * 0.18},{base - h * 0.5} {cx - w * 0.16},{base - h * 0.6} "
               f"L{cx + w * 0.16},{base - h * 0.6} Q{cx + w * 0.18},{base - h * 0.5} {cx + w * 0.22},{base} Z")
        p.path(f"M{cx - w / 2},{base - h * 0.55} C{cx - w / 2},{base - h * 1.25} {cx + w / 2},{base - h * 1.25} "
               f"{cx + w / 2},{base - h * 0.55} Q{cx},{base - h * 0.45} {cx - w / 2},{base - h * 0.55} Z")
        for dx, dy, r in spots:
            p.circle(cx + dx * w, base - h * dy, r)

    mushroom(480, 390, 170, 190, [(-0.25, 0.8, 14), (0.05, 0.92, 12), (0.28, 0.76, 13)])
    mushroom(590, 400, 90, 110, [(-0.1, 0.85, 9)])
    mushroom(90, 395, 110, 130, [(-0.15, 0.82, 10), (0.2, 0.8, 8)])
    # the snail: a long foot, a round head on stalks, a spiral shell
    p.path("M165,402 Q150,402 152,385 Q156,362 190,362 L370,368 Q420,380 425,404 Z")
    with p.mirror(210):
        p.curve([(196, 268), (188, 236), (176, 212)], STROKE)
    p.ellipse(210, 310, 46, 52)
    with p.mirror(210):
        p.eye(175, 204, 15, look=(0.2, 0.3))
        p.circle(182, 322, 8)
    p.smile(210, 318, 34, 9)
    p.circle(320, 300, 70)
    p.stroke_path("M320,300 a12,12 0 1 1 14,12 a28,28 0 1 1 -42,-30 a44,44 0 1 1 72,34", STROKE)
    for x in (40, 160, 380, 630):
        p.grass(x, 440)
    p.flower(120, 345, 16, stem=40)


def main(out):
    os.makedirs(out, exist_ok=True)
    for n, (title, fn) in sorted(SCENES.items()):
        page = Page(*SIZES[n])
        fn(page)
        with open(os.path.join(out, f"G{n:03d}.svg"), "w") as fh:
            fh.write(page.svg(title))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "resources/pages/src")

"""Pages 21 to 30: more animals, children at play, parties and journeys."""
import math

from book import scene
from drawing import STROKE, DETAIL, spline, cloud_path


def arm(p, x, y, angle, length=60, width=20):
    """An arm from the shoulder at x, y, pointing at angle degrees (0 right, 90 down), with a hand."""
    a = math.radians(angle)
    ex, ey = x + math.cos(a) * length, y + math.sin(a) * length
    with p.group(f"rotate({angle} {x} {y})"):
        p.rect(x - width / 2, y - width / 2, length + width / 2, width, r=width / 2)
    p.circle(ex, ey, width * 0.7)
    return ex, ey


def child(p, cx, base, s=1.0, hair="short", arms=(120, 60), dress=False):
    """A child standing with feet on base, about 230 px tall at s = 1."""
    with p.group(f"translate({cx},{base}) scale({s}) translate({-cx},{-base})"):
        top = base - 230
        with p.mirror(cx):
            p.rect(cx - 26, base - 80, 22, 70, r=8)
            p.ellipse(cx - 22, base - 8, 22, 11)
        hands = [arm(p, cx - 30, top + 106, arms[0]), arm(p, cx + 30, top + 106, arms[1])]
        if dress:
            p.path(f"M{cx - 32},{top + 96} L{cx + 32},{top + 96} L{cx + 58},{base - 70} L{cx - 58},{base - 70} Z")
        else:
            p.rect(cx - 36, top + 94, 72, 70, r=16)
            p.rect(cx - 38, top + 150, 76, 30, r=8)
        if hair == "pigtails":
            with p.mirror(cx):
                p.ellipse(cx - 54, top + 54, 18, 26, rot=20)
        p.circle(cx, top + 54, 46)
        if hair == "pigtails":
            p.path(f"M{cx - 46},{top + 50} C{cx - 46},{top - 6} {cx + 46},{top - 6} {cx + 46},{top + 50} "
                   f"C{cx + 20},{top + 30} {cx - 20},{top + 30} {cx - 46},{top + 50} Z")
        else:
            p.path(f"M{cx - 46},{top + 52} C{cx - 50},{top - 4} {cx + 50},{top - 4} {cx + 46},{top + 52} "
                   f"L{cx + 34},{top + 34} L{cx + 14},{top + 26} L{cx - 8},{top + 34} L{cx - 30},{top + 30} Z")
        with p.mirror(cx):
            p.ellipse(cx - 17, top + 56, 6, 8, fill="black")
            p.circle(cx - 30, top + 76, 7)
        p.smile(cx, top + 76, 22, 6)
    return hands


def palm(p, x, base, h=200):
    p.path(f"M{x - 10},{base} C{x - 8},{base - h * 0.5} {x + 10},{base - h * 0.8} {x + 26},{base - h} "
           f"L{x + 40},{base - h + 6} C{x + 22},{base - h * 0.8} {x + 10},{base - h * 0.5} {x + 12},{base} Z")
    for ang in (170, 130, 60, 15, -20):
        p.leaf(x + 32, base - h, 80, ang)
    p.circle(x + 26, base - h + 14, 10)
    p.circle(x + 44, base - h + 14, 10)


@scene(21, "A giraffe")
def giraffe(p):
    from drawing import cloud_path
    p.sun(570, 60, 30)
    p.cloud(350, 60, 110, 44)
    p.ground(380, 4, 2)
    # acacia tree with leaves the giraffe eats
    p.path("M100,400 L108,200 L128,200 L138,400 Z")
    p.path(cloud_path(120, 160, 220, 90, 10))
    # legs, tail, body
    for x, foot in [(470, 420), (330, 420), (440, 430), (360, 430)]:
        p.rect(x - 13, 300, 26, foot - 300, r=10)
        p.rect(x - 15, foot - 16, 30, 18, r=4)
    p.stroke_path("M500,260 C520,280 524,310 520,330", STROKE)
    p.ellipse(520, 338, 8, 12)
    p.ellipse(410, 280, 100, 58)
    # neck and head reaching up to the tree
    p.path("M318,286 C300,220 270,160 240,104 L296,84 C316,150 350,210 388,258 Z")
    with p.mirror(262):
        p.line(250, 60, 244, 30, STROKE)
        p.circle(243, 28, 8)
    p.ellipse(236, 74, 20, 10, rot=-30)
    p.ellipse(288, 74, 20, 10, rot=30)
    p.ellipse(262, 90, 44, 34)
    p.ellipse(242, 104, 30, 20)
    p.dot(232, 100, 3)
    p.dot(250, 100, 3)
    p.eye(272, 80, 10, look=(-0.3, 0))
    p.smile(246, 114, 18, 4)
    # spots
    for x, y, r in [(370, 270, 18), (420, 250, 16), (460, 290, 18), (400, 305, 14), (500, 262, 12),
                    (327, 216, 10), (300, 164, 9), (345, 290, 10)]:
        p.blob([(x - r, y), (x - r * 0.3, y - r), (x + r, y - r * 0.6), (x + r * 0.8, y + r * 0.8),
                (x - r * 0.4, y + r)])
    for x in (40, 250, 600):
        p.grass(x, 460)


@scene(22, "A dinosaur")
def dinosaur(p):
    p.cloud(300, 50, 100, 40)
    # a volcano with a puff of smoke
    p.path("M420,250 L500,110 L540,110 L620,250 Z")
    p.path("M500,112 Q510,130 520,114 Q530,130 540,112 Z")
    p.cloud(520, 70, 80, 44)
    p.sun(80, 60, 28)
    p.ground(250, 3, 1)
    palm(p, 560, 330, 170)
    # tail, legs, body, plates, head
    p.path("M420,330 C480,330 560,360 630,420 C560,400 480,380 410,380 Z")
    for x, foot in [(400, 410), (240, 410), (370, 428), (270, 428)]:
        p.rect(x - 24, 320, 48, foot - 320, r=16)
        for t in (-12, 4):
            p.ellipse(x + t + 4, foot - 6, 6, 5)
    for x, y, a in [(200, 248, -40), (250, 214, -18), (310, 204, 0), (370, 214, 18), (420, 246, 38)]:
        with p.group(f"rotate({a} {x} {y})"):
            p.path(f"M{x - 24},{y + 20} L{x - 20},{y - 14} L{x},{y - 34} L{x + 20},{y - 14} L{x + 24},{y + 20} Z")
    p.path("M160,330 C160,220 440,210 460,330 C470,380 170,390 160,330 Z")
    p.path("M190,300 C150,290 120,280 110,250 L150,230 C160,250 180,270 210,280 Z")
    p.ellipse(110, 236, 56, 40)
    p.eye(110, 222, 13, look=(-0.3, 0))
    p.smile(86, 250, 40, 6)
    p.dot(70, 228, 3.5)
    for x, y, r in [(250, 300, 14), (310, 280, 16), (370, 306, 14), (300, 330, 10)]:
        p.circle(x, y, r)
    # eggs in a nest
    p.path("M40,440 Q90,470 150,440 L140,420 L50,420 Z")
    for x in (70, 95, 120):
        p.ellipse(x, 414, 14, 20)
    for x in (200, 470, 620):
        p.grass(x, 460)


@scene(23, "A child flying a kite")
def kite(p):
    p.sun(80, 60, 30)
    p.cloud(300, 80, 110, 44)
    p.cloud(560, 200, 100, 40)
    p.hill(300, 720, 330, 260)
    p.ground(340, 4, 2)
    p.tree(560, 350, 0.9)
    # kite high on the right with its tail of bows
    kx, ky = 470, 90
    p.curve([(kx, ky + 60), (kx - 30, ky + 110), (kx + 10, ky + 160), (kx - 20, ky + 210)], DETAIL)
    for i, (x, y) in enumerate([(kx - 22, ky + 110), (kx + 6, ky + 160)]):
        p.path(f"M{x},{y} L{x - 16},{y - 10} L{x - 16},{y + 10} Z")
        p.path(f"M{x},{y} L{x + 16},{y - 10} L{x + 16},{y + 10} Z")
    p.poly([(kx, ky - 60), (kx + 44, ky), (kx, ky + 60), (kx - 44, ky)])
    p.line(kx, ky - 60, kx, ky + 60, STROKE)
    p.line(kx - 44, ky, kx + 44, ky, STROKE)
    # the child holding the string
    hands = child(p, 220, 440, 1.2, hair="pigtails", arms=(150, -45), dress=True)
    p.stroke_path(f"M{hands[1][0]},{hands[1][1]} Q380,150 {kx},{ky + 60}", 2.6)
    for x, y in [(80, 400), (400, 420), (130, 450)]:
        p.flower(x, y, 14, stem=22, leaf=False)
    for x in (30, 330, 620):
        p.grass(x, 460)


@scene(24, "Children building a sandcastle")
def sandcastle(p):
    from drawing import cloud_path
    p.sun(570, 56, 28)
    p.cloud(120, 50, 100, 40)
    # sea and waves behind the beach
    p.ground(180, 4, 3)
    for x, y in [(80, 210), (240, 200), (420, 214)]:
        p.stroke_path(f"M{x - 20},{y} Q{x - 10},{y - 8} {x},{y} Q{x + 10},{y - 8} {x + 20},{y}")
    p.path("M-120,250 C60,230 200,260 330,244 C450,230 560,250 760,236 L760,700 L-120,700 Z")
    # beach umbrella
    p.line(560, 420, 560, 150, STROKE)
    p.path("M470,180 Q560,90 650,180 Q620,170 605,180 Q582,168 560,180 Q538,168 515,180 Q500,170 470,180 Z")
    # the sandcastle in the middle
    cx = 320
    for tx in (cx - 70, cx + 70):
        p.rect(tx - 28, 300, 56, 120, r=4)
        p.path(f"M{tx - 32},304 L{tx - 32},284 L{tx - 18},284 L{tx - 18},294 L{tx - 6},294 L{tx - 6},284 "
               f"L{tx + 6},284 L{tx + 6},294 L{tx + 18},294 L{tx + 18},284 L{tx + 32},284 L{tx + 32},304 Z")
    p.rect(cx - 50, 260, 100, 160, r=4)
    p.path(f"M{cx - 54},266 L{cx - 54},244 L{cx - 36},244 L{cx - 36},256 L{cx - 18},256 L{cx - 18},244 "
           f"L{cx},244 L{cx},256 L{cx + 18},256 L{cx + 18},244 L{cx + 36},244 L{cx + 36},256 L{cx + 54},256 "
           f"L{cx + 54},244 L{cx + 54},266 Z")
    p.line(cx, 244, cx, 200, STROKE)
    p.poly([(cx, 200), (cx + 34, 210), (cx, 222)])
    p.path(f"M{cx - 20},420 L{cx - 20},380 A20,20 0 0 1 {cx + 20},380 L{cx + 20},420 Z")
    p.path(f"M{cx - 82},340 A12,12 0 0 1 {cx - 58},340 L{cx - 58},356 L{cx - 82},356 Z")
    p.path(f"M{cx + 58},340 A12,12 0 0 1 {cx + 82},340 L{cx + 82},356 L{cx + 58},356 Z")
    # two children, one each side
    child(p, 124, 446, 0.9, hair="short", arms=(130, 20))
    child(p, 506, 446, 0.9, hair="pigtails", arms=(160, 50), dress=True)
    # bucket and spade
    p.path("M190,440 L198,392 L246,392 L254,440 Z")
    p.stroke_path("M198,392 Q222,356 246,392", STROKE)
    p.rect(560, 360, 8, 60, r=3)
    p.path("M552,440 L576,440 L572,416 L556,416 Z")
    p.star(60, 400, 24)
    p.path(cloud_path(610, 450, 50, 24, 6))


def balloon(p, x, y, rx=34, ry=42, string=120):
    p.curve([(x, y + ry + 6), (x - 10, y + ry + string * 0.4), (x + 8, y + ry + string * 0.7),
             (x, y + ry + string)], DETAIL)
    p.path(f"M{x - 7},{y + ry + 10} L{x + 7},{y + ry + 10} L{x},{y + ry - 2} Z")
    p.ellipse(x, y, rx, ry)
    p.stroke_path(f"M{x - rx * 0.55},{y - ry * 0.3} Q{x - rx * 0.5},{y - ry * 0.6} {x - rx * 0.2},{y - ry * 0.75}", DETAIL)


@scene(25, "A birthday cake and balloons")
def birthday(p):
    p.rect(-60, -60, 760, 420)
    # bunting across the top
    p.stroke_path("M-10,30 Q320,90 650,30", STROKE)
    for i in range(9):
        x = 20 + i * 72
        y = 30 + 60 * (1 - ((x - 320) / 330) ** 2) * 0.97
        p.poly([(x - 22, y - 4), (x + 22, y - 4), (x, y + 36)])
    # table and its cloth
    p.rect(-60, 360, 760, 200)
    p.path("M60,330 L580,330 L600,400 Q560,420 520,400 Q480,420 440,400 Q400,420 360,400 Q320,420 280,400 "
           "Q240,420 200,400 Q160,420 120,400 Q80,420 40,400 Z")
    # the cake: two tiers with icing, candles
    cx = 320
    p.rect(cx - 120, 240, 240, 92, r=10)
    p.path(f"M{cx - 120},254 L{cx - 120},240 L{cx + 120},240 L{cx + 120},254 Q{cx + 100},274 {cx + 80},254 "
           f"Q{cx + 60},274 {cx + 40},254 Q{cx + 20},274 {cx},254 Q{cx - 20},274 {cx - 40},254 "
           f"Q{cx - 60},274 {cx - 80},254 Q{cx - 100},274 {cx - 120},254 Z")
    p.rect(cx - 80, 170, 160, 74, r=10)
    p.path(f"M{cx - 80},184 L{cx - 80},170 L{cx + 80},170 L{cx + 80},184 Q{cx + 60},202 {cx + 40},184 "
           f"Q{cx + 20},202 {cx},184 Q{cx - 20},202 {cx - 40},184 Q{cx - 60},202 {cx - 80},184 Z")
    for x in (cx - 80, cx, cx + 80):
        p.heart(x, 300, 16)
    for x in (cx - 44, cx, cx + 44):
        p.rect(x - 8, 116, 16, 56, r=3)
        p.path(f"M{x},{84} Q{x + 12},{102} {x},{112} Q{x - 12},{102} {x},{84} Z")
    p.ellipse(cx, 336, 150, 12)
    # presents and balloons
    p.rect(470, 262, 80, 70, r=4)
    p.rect(462, 248, 96, 20, r=4)
    p.rect(502, 248, 16, 84)
    p.ellipse(496, 238, 18, 10, rot=20)
    p.ellipse(524, 238, 18, 10, rot=-20)
    p.rect(86, 282, 64, 50, r=4)
    p.rect(112, 282, 12, 50)
    for x, y in [(70, 150), (150, 120), (570, 140), (500, 110)]:
        balloon(p, x, y, string=330 - y - 46 - 10)
    p.poly([(196, 330), (222, 270), (248, 330)])
    p.circle(222, 268, 8)

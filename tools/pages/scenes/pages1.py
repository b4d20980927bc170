"""Pages 1 to 10: animals, insects, the sea, a house."""
import math

from book import scene
from drawing import STROKE, DETAIL, bird, f


def spiral(cx, cy, r0, r1, turns):
    """Points of a spiral from radius r0 at the centre out to r1, ending on a circle of radius r1."""
    n = int(turns * 16)
    return [(cx + math.cos(a) * r, cy + math.sin(a) * r)
            for a, r in ((math.pi * 2 * turns * i / n - math.pi * 0.5, r0 + (r1 - r0) * i / n) for i in range(n + 1))]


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
    # the back garden's fence behind the kennel and the dog
    p.rect(-40, 290, 720, 14)
    p.rect(-40, 330, 720, 14)
    for x in range(-30, 660, 46):
        p.path(f"M{x},370 L{x},282 L{x + 15},266 L{x + 30},282 L{x + 30},370 Z")
    p.ground(360, 6, 2)
    for x, y in [(120, 70), (160, 96), (520, 60), (560, 90)]:
        bird(p, x, y)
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


def flower_sun(p, cx, cy, r):
    """The garden's sun: round petals for rays, a smiling face."""
    for i in range(12):
        a = math.radians(30 * i)
        p.ellipse(cx + math.cos(a) * (r + 14), cy + math.sin(a) * (r + 14), 14, 8, rot=30 * i)
    p.circle(cx, cy, r)
    p.ellipse(cx - 11, cy - 6, 4, 5, fill="black")
    p.ellipse(cx + 11, cy - 6, 4, 5, fill="black")
    p.smile(cx, cy + 8, 24, 6)


@scene(3, "A butterfly garden")
def butterfly_garden(p):
    p.ground(380, 8, 3)
    flower_sun(p, 70, 64, 34)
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


def dragonfly(p, cx, cy):
    with p.mirror(cx):
        p.ellipse(cx - 34, cy - 8, 32, 10, rot=10)
        p.ellipse(cx - 30, cy + 12, 26, 9, rot=-15)
    p.rect(cx - 5, cy - 4, 10, 54, r=5)
    p.circle(cx, cy - 10, 10)
    with p.mirror(cx):
        p.dot(cx - 4, cy - 12, 2.8)


@scene(4, "A ladybird on a leaf")
def ladybird_on_leaf(p):
    dragonfly(p, 490, 52)
    p.line(70, 150, 70, 420, STROKE)
    p.leaf(70, 330, 40, 150)
    for i in range(10):
        a = math.radians(36 * i)
        p.ellipse(70 + math.cos(a) * 34, 150 + math.sin(a) * 34, 20, 9, rot=36 * i)
    p.circle(70, 150, 18)
    p.ground(410, 6, 2)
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
    # the edge of a wood: two old trees, a few leaves falling
    for cx, cy, w, h in [(600, 60, 130, 100), (0, 110, 100, 80)]:
        p.path(f"M{cx - 26},400 C{cx - 16},300 {cx - 20},200 {cx - 14},{cy + h * 0.5} "
               f"L{cx + 16},{cy + h * 0.5} C{cx + 22},200 {cx + 16},300 {cx + 30},400 Z")
        p.crown(cx, cy, w, h)
    p.stroke_path("M596,200 Q604,240 598,280", DETAIL)
    for x, y, a in [(200, 90, 30), (270, 150, -40), (460, 120, 60)]:
        p.leaf(x, y, 30, a)
    p.ground(370, 8, 2)

    def mushroom(cx, base, w, h, spots):
        p.path(f"M{cx - w * 0.22},{base} Q{cx - w * 0.18},{base - h * 0.5} {cx - w * 0.16},{base - h * 0.6} "
               f"L{cx + w * 0.16},{base - h * 0.6} Q{cx + w * 0.18},{base - h * 0.5} {cx + w * 0.22},{base} Z")
        p.path(f"M{cx - w / 2},{base - h * 0.55} C{cx - w / 2},{base - h * 1.25} {cx + w / 2},{base - h * 1.25} "
               f"{cx + w / 2},{base - h * 0.55} Q{cx},{base - h * 0.45} {cx - w / 2},{base - h * 0.55} Z")
        for dx, dy, r in spots:
            p.circle(cx + dx * w, base - h * dy, r)

    mushroom(480, 390, 170, 190, [(-0.25, 0.8, 14), (0.05, 0.92, 12), (0.28, 0.76, 13)])
    mushroom(590, 440, 90, 110, [(-0.1, 0.85, 9)])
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
    p.curve(spiral(320, 304, 8, 70, 2.25), STROKE)
    for x in (40, 160, 380, 630):
        p.grass(x, 440)
    p.flower(120, 345, 16, stem=40)


def bee(p, cx, cy, s=1.0, facing=1):
    from drawing import chord
    with p.group(f"translate({cx},{cy}) scale({facing * s},{s})", s):
        p.ellipse(-8, -30, 16, 24, rot=-20)
        p.ellipse(12, -30, 16, 24, rot=20)
        p.ellipse(0, 0, 38, 26)
        for dx in (-12, 8):
            a, b = chord(0, 0, 38, 26, dx)
            p.line(a[0], a[1], b[0], b[1], STROKE)
        p.poly([(-37, -4), (-52, 0), (-37, 4)])
        p.curve([(40, -16), (46, -34), (56, -40)], DETAIL)
        p.circle(58, -41, 4, fill="black")
        p.circle(40, -2, 22)
        p.eye(46, -7, 8)
        p.smile(42, 6, 14, 3, 2.6)


@scene(6, "Bees and a hive")
def bees_and_hive(p):
    p.line(570, 170, 570, 400, STROKE)
    p.leaf(570, 300, 44, 20)
    p.leaf(570, 340, 44, 160)
    for i in range(14):
        a = math.radians(360 * i / 14)
        p.ellipse(570 + math.cos(a) * 48, 150 + math.sin(a) * 48, 22, 9, rot=360 * i / 14)
    p.circle(570, 150, 32)
    p.ground(390, 6, 2)
    # a tree branch holding the hive from the top left
    p.path("M-40,40 C80,30 200,44 300,60 L300,76 C200,64 80,62 -40,66 Z")
    p.leaf(250, 66, 40, -30)
    p.leaf(120, 50, 40, 60)
    p.rect(150, 64, 14, 40, r=4)
    bands = [(100, 34), (140, 38), (170, 40), (180, 40), (170, 40), (140, 38)]
    y = 96
    for w, h in bands:
        p.rect(157 - w / 2, y, w, h + 6, r=(h + 6) / 2)
        y += h
    p.path("M132,326 A25,25 0 0 1 182,326 Z", fill="black")
    p.rect(60, 330, 194, 20, r=6)
    p.rect(80, 350, 16, 50, r=3)
    p.rect(218, 350, 16, 50, r=3)
    # the bees
    bee(p, 360, 180, 1.4, 1)
    bee(p, 470, 290, 1.1, -1)
    bee(p, 320, 330, 0.9, -1)
    for x, y, r in [(450, 380, 22)]:
        p.flower(x, y, r, stem=40)
    for x in (20, 300, 380, 630):
        p.grass(x, 440)


def fish(p, cx, cy, s=1.0, facing=1, stripes=True):
    from drawing import chord
    with p.group(f"translate({cx},{cy}) scale({facing * s},{s})", s):
        p.path("M-34,0 L-66,-26 Q-58,0 -66,26 Z")
        p.path("M-10,-24 Q0,-46 22,-28 Z")
        p.ellipse(0, 0, 42, 28)
        if stripes:
            for dx in (-16, -2):
                a, b = chord(0, 0, 42, 28, dx)
                p.stroke_path(f"M{a[0]},{a[1]} Q{dx + 8},0 {b[0]},{b[1]}", STROKE)
        p.eye(20, -6, 9)
        p.smile(28, 10, 12, 3, 2.6)


@scene(7, "A fish tank")
def fish_tank(p):
    p.rect(-60, -60, 760, 400)
    p.rect(-60, 340, 760, 200)
    p.circle(535, 58, 38)
    for i in range(12):
        a = math.radians(30 * i)
        p.dot(535 + math.cos(a) * 29, 58 + math.sin(a) * 29, 2.6)
    p.line(535, 58, 535, 36, STROKE)
    p.line(535, 58, 552, 64, STROKE)
    p.rect(40, 40, 60, 70, r=4)
    p.star(70, 75, 22)
    # the table
    p.rect(70, 380, 24, 90, r=4)
    p.rect(546, 380, 24, 90, r=4)
    p.rect(50, 362, 540, 24, r=6)
    # the tank
    p.rect(90, 110, 460, 252, r=14)
    p.curve([(90, 150), (170, 140), (250, 160), (330, 140), (410, 160), (490, 140), (550, 150)], STROKE)
    p.rect(80, 100, 480, 18, r=6)
    for x, w in [(120, 30), (170, 24), (230, 34), (300, 26), (370, 30), (430, 24), (500, 34)]:
        p.ellipse(x, 346, w, 14)
    p.blob([(150, 340), (130, 290), (150, 250), (140, 210), (160, 190), (172, 230), (160, 270), (176, 320)])
    p.blob([(470, 340), (455, 300), (470, 260), (462, 220), (482, 200), (492, 240), (482, 280), (496, 330)])
    p.rect(380, 280, 60, 60)
    p.path("M396,340 L396,318 A14,14 0 0 1 424,318 L424,340 Z")
    for x in (380, 402, 424):
        p.rect(x, 266, 16, 18)
    fish(p, 260, 220, 1.2, 1)
    fish(p, 400, 200, 0.9, -1)
    fish(p, 300, 300, 0.8, -1, stripes=False)
    for x, y, r in [(300, 176, 9), (312, 158, 7), (430, 170, 8)]:
        p.circle(x, y, r)


@scene(8, "A whale and a boat")
def whale_and_boat(p):
    from drawing import chord
    for x, y in [(300, 80), (340, 60), (560, 70), (600, 100)]:
        bird(p, x, y)
    # a lighthouse on its rock far out
    p.path("M330,276 Q344,246 380,244 Q420,244 444,276 Z")
    p.path("M376,250 L382,150 L410,150 L416,250 Z")
    for y0, y1 in [(172, 190), (212, 230)]:
        p.path(f"M{f(382 - (y0 - 150) * 0.06)},{y0} L{f(410 + (y0 - 150) * 0.06)},{y0} "
               f"L{f(410 + (y1 - 150) * 0.06)},{y1} L{f(382 - (y1 - 150) * 0.06)},{y1} Z")
    p.rect(378, 124, 36, 28, r=3)
    p.poly([(372, 126), (396, 100), (420, 126)])
    # the sailing boat far out on the left
    with p.group("translate(-420,0)"):
        p.line(520, 140, 520, 262, STROKE)
        p.poly([(524, 146), (524, 246), (590, 246)])
        p.poly([(516, 156), (516, 246), (470, 246)])
        p.poly([(520, 140), (546, 148), (520, 156)])
        p.path("M456,252 L600,252 Q590,282 560,284 L490,284 Q466,282 456,252 Z")
    p.ground(272, 8, 4)
    for y in (330, 390, 445):
        for x in (40, 600):
            p.stroke_path(f"M{x - 20},{y} Q{x - 10},{y - 10} {x},{y} Q{x + 10},{y - 10} {x + 20},{y}")
    # the whale: spout, tail, body, belly, face
    p.path("M210,225 C200,175 160,165 140,185 C170,175 196,195 204,227 Z")
    p.path("M222,225 C232,175 272,165 292,185 C262,175 236,195 228,227 Z")
    p.ellipse(216, 232, 14, 10)
    p.path("M532,262 C522,222 488,206 470,182 C505,184 528,200 536,228 C546,200 566,180 604,178 "
           "C590,206 554,222 546,264 Z")
    p.path("M90,350 C90,250 240,230 340,256 C420,276 470,300 520,250 L548,262 "
           "C510,340 460,420 300,420 C170,420 90,410 90,350 Z")
    p.ellipse(260, 398, 150, 22)
    for dx in (-100, -50, 0, 50, 100):
        a, b = chord(260, 398, 150, 22, dx)
        p.line(a[0], a[1], b[0], b[1], DETAIL)
    p.eye(170, 318, 19, look=(-0.3, 0))
    p.smile(150, 352, 50, 8)
    p.circle(212, 346, 9)
    p.path("M330,368 Q370,336 400,356 Q372,390 330,368 Z")
    # a little fish leaping from the waves
    fish(p, 560, 330, 0.7, -1, stripes=False)
    p.stroke_path("M520,356 Q560,344 600,356")


def beach_sun(p, cx, cy, r):
    """The beach's sun: wavy rays and sunglasses."""
    for i in range(12):
        a = math.radians(30 * i)
        x0, y0 = cx + math.cos(a) * (r + 8), cy + math.sin(a) * (r + 8)
        x1, y1 = cx + math.cos(a) * (r + 26), cy + math.sin(a) * (r + 26)
        nx, ny = -math.sin(a) * 6, math.cos(a) * 6
        p.stroke_path(f"M{f(x0)},{f(y0)} Q{f((x0 + x1) / 2 + nx)},{f((y0 + y1) / 2 + ny)} {f(x1)},{f(y1)}", STROKE)
    p.circle(cx, cy, r)
    p.line(cx - 30, cy - 8, cx + 30, cy - 8, STROKE)
    p.path(f"M{cx - 26},{cy - 10} L{cx - 4},{cy - 10} Q{cx - 4},{cy + 8} {cx - 15},{cy + 8} Q{cx - 26},{cy + 8} {cx - 26},{cy - 10} Z", fill="black")
    p.path(f"M{cx + 4},{cy - 10} L{cx + 26},{cy - 10} Q{cx + 26},{cy + 8} {cx + 15},{cy + 8} Q{cx + 4},{cy + 8} {cx + 4},{cy - 10} Z", fill="black")
    p.smile(cx, cy + 16, 26, 6)


@scene(9, "A turtle on a beach")
def turtle_on_beach(p):
    beach_sun(p, 560, 70, 36)
    for x, y in [(120, 70), (160, 96), (330, 60)]:
        bird(p, x, y)
    p.ground(220, 4, 3)
    for x, y in [(60, 260), (200, 250), (150, 290)]:
        p.stroke_path(f"M{x - 20},{y} Q{x - 10},{y - 8} {x},{y} Q{x + 10},{y - 8} {x + 20},{y}")
    p.path("M-120,320 C60,280 200,330 330,300 C450,270 560,300 760,280 L760,700 L-120,700 Z")
    # palm tree on the right
    p.path("M560,420 C560,360 545,280 520,200 L538,196 C568,280 582,360 584,420 Z")
    for ang in (-160, -120, -60, -20, 20):
        p.leaf(530, 196, 90, ang if ang > -90 else ang)
    p.circle(520, 214, 12)
    p.circle(540, 216, 12)
    # the turtle walking on the sand
    for x in (200, 330):
        p.ellipse(x, 410, 24, 16)
    for x in (240, 360):
        p.ellipse(x, 418, 24, 16)
    p.path("M380,384 C410,376 420,360 424,346 L450,340 C452,370 440,392 400,400 Z")
    p.ellipse(462, 330, 40, 32)
    p.path("M170,390 L140,398 L170,404 Z")
    p.path("M160,395 C160,300 230,270 280,270 C330,270 400,300 400,395 Z")
    p.rect(150, 386, 262, 20, r=10)
    p.poly([(250, 300), (310, 300), (330, 340), (300, 375), (260, 375), (230, 340)])
    p.line(250, 300, 230, 282, STROKE)
    p.line(310, 300, 330, 282, STROKE)
    p.line(230, 340, 178, 340, STROKE)
    p.line(330, 340, 384, 340, STROKE)
    p.line(260, 375, 250, 388, STROKE)
    p.line(300, 375, 310, 388, STROKE)
    p.eye(474, 322, 13, look=(0.3, 0))
    p.smile(470, 344, 26, 5)
    # shells, starfish, bucket
    p.star(90, 420, 28)
    p.path("M60,370 a24,24 0 0 1 48,0 Q84,380 60,370 Z")
    p.line(84, 346, 84, 372, DETAIL)
    p.line(72, 350, 76, 372, DETAIL)
    p.line(96, 350, 92, 372, DETAIL)
    p.path("M590,460 L600,410 L640,410 L650,460 Z")
    p.stroke_path("M600,410 Q620,370 640,410", STROKE)
    p.rect(560, 400, 8, 60, r=3)
    p.path("M552,460 L576,460 L572,440 L556,440 Z")


@scene(10, "A house with a garden fence and a tree")
def house_fence_tree(p):
    for x, y in [(80, 70), (120, 96), (170, 60), (520, 70), (560, 50)]:
        bird(p, x, y)
    p.hill(-60, 260, 320, 250)
    p.hill(420, 720, 320, 230)
    p.ground(320, 4, 2)
    # chimney and smoke behind the roof
    p.rect(330, 120, 34, 70)
    p.circle(352, 100, 14)
    p.circle(370, 74, 18)
    p.circle(392, 44, 22)
    # house
    p.rect(170, 200, 240, 180)
    p.poly([(150, 206), (290, 100), (430, 206)])
    p.circle(290, 160, 22)
    p.line(290, 138, 290, 182, STROKE)
    p.line(268, 160, 312, 160, STROKE)
    p.rect(260, 270, 60, 110, r=4)
    p.circle(306, 328, 5, fill="black")
    for x in (190, 340):
        p.rect(x, 230, 54, 54, r=3)
        p.line(x + 27, 230, x + 27, 284, STROKE)
        p.line(x, 257, x + 54, 257, STROKE)
    p.path("M260,380 L320,380 L360,480 L220,480 Z")
    # tree
    p.tree(530, 360, 1.3)
    for x, y in [(500, 220), (560, 200), (540, 250)]:
        p.circle(x, y, 10)
    # fence across the front, either side of the path
    for x0, x1 in [(-20, 222), (358, 660)]:
        p.rect(x0, 396, x1 - x0, 12)
        p.rect(x0, 428, x1 - x0, 12)
        x = x0 + 10
        while x + 24 <= x1:
            p.path(f"M{x},{470} L{x},{392} L{x + 12},{378} L{x + 24},{392} L{x + 24},{470} Z")
            x += 44
    p.flower(140, 360, 14, stem=20, leaf=False)
    p.flower(440, 360, 14, stem=20, leaf=False)

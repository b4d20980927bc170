"""Pages 11 to 20: story scenes, the farm, big animals."""
import math

from book import scene
from drawing import STROKE, DETAIL, spline, cloud_path, bird, mountain, rainbow


def palm(p, x, base, h=200):
    from pages3 import palm as draw
    draw(p, x, base, h)


def flag(p, x, y, h=50, facing=1):
    p.line(x, y, x, y - h, STROKE)
    p.poly([(x, y - h), (x + 36 * facing, y - h + 10), (x, y - h + 22)])


def battlements(p, x, y, w, n, h=18):
    """A wall top of n merlons standing on y, as one closed outline."""
    step = w / (2 * n - 1)
    d = f"M{x},{y + 6} L{x},{y - h}"
    for i in range(n):
        x0 = x + 2 * i * step
        d += f" L{x0 + step},{y - h}"
        if i < n - 1:
            d += f" L{x0 + step},{y} L{x0 + 2 * step},{y} L{x0 + 2 * step},{y - h}"
    d += f" L{x + w},{y + 6} Z"
    p.path(d)


@scene(11, "A castle with flags")
def castle(p):
    # snowy mountains behind the towers, birds over the keep
    mountain(p, 40, 340, 120, 130)
    mountain(p, 600, 340, 110, 130)
    for x, y in [(230, 60), (262, 80), (400, 56)]:
        bird(p, x, y)
    p.hill(-60, 200, 340, 270)
    p.hill(440, 720, 340, 260)
    p.ground(340, 4, 2)
    # the keep in the middle
    battlements(p, 210, 170, 220, 5)
    p.rect(210, 170, 220, 230)
    flag(p, 320, 150, 50)
    # side towers with cone roofs
    for cx in (160, 480):
        p.rect(cx - 50, 170, 100, 230)
        p.poly([(cx - 64, 176), (cx, 80), (cx + 64, 176)])
        flag(p, cx, 84, 46, 1)
        p.path(f"M{cx - 16},260 L{cx - 16},238 A16,16 0 0 1 {cx + 16},238 L{cx + 16},260 Z")
    for cx in (262, 378):
        p.path(f"M{cx - 16},240 L{cx - 16},218 A16,16 0 0 1 {cx + 16},218 L{cx + 16},240 Z")
    # gate with its bars, drawbridge and the moat
    p.path("M270,400 L270,320 A50,50 0 0 1 370,320 L370,400 Z")
    for x in (295, 320, 345):
        p.line(x, 280 + abs(x - 320) * 0.4, x, 400, STROKE)
    p.line(272, 340, 368, 340, STROKE)
    p.path("M-120,410 C100,398 540,398 760,410 L760,450 C540,440 100,440 -120,450 Z")
    p.poly([(270, 400), (370, 400), (390, 470), (250, 470)])
    p.line(258, 440, 382, 440, DETAIL)
    for x in (40, 580, 620):
        p.grass(x, 470)


def dolphin(p, cx, cy):
    """A dolphin leaping to the left out of a wave."""
    p.path(f"M{cx + 40},{cy + 14} L{cx + 62},{cy + 2} L{cx + 58},{cy + 30} Z")
    p.path(f"M{cx - 10},{cy - 30} Q{cx - 2},{cy - 52} {cx + 12},{cy - 50} Q{cx + 4},{cy - 40} {cx + 8},{cy - 28} Z")
    p.path(f"M{cx - 60},{cy - 4} C{cx - 40},{cy - 40} {cx + 10},{cy - 42} {cx + 48},{cy + 16} "
           f"C{cx + 10},{cy - 4} {cx - 20},{cy - 2} {cx - 40},{cy + 8} L{cx - 62},{cy + 4} Z")
    p.dot(cx - 38, cy - 10, 3.5)
    p.stroke_path(f"M{cx - 70},{cy + 30} Q{cx - 50},{cy + 18} {cx - 30},{cy + 30} Q{cx - 10},{cy + 18} {cx + 10},{cy + 30}")


@scene(12, "A pirate ship")
def pirate_ship(p):
    for x, y in [(470, 60), (510, 90), (560, 50), (120, 80)]:
        bird(p, x, y)
    # island far away
    with p.group("translate(-500,0)"):
        p.path("M500,300 Q560,250 630,300 Z")
        p.path("M566,276 Q560,240 570,206 L578,208 Q570,240 576,276 Z")
        p.leaf(572, 208, 40, 160)
        p.leaf(572, 208, 40, 20)
        p.leaf(572, 208, 34, 90)
    p.ground(300, 6, 3)
    # masts, sails and the flag
    p.line(250, 350, 250, 14, STROKE)
    p.line(390, 350, 390, 110, STROKE)
    p.path("M180,110 Q250,96 320,110 Q330,170 320,230 Q250,218 180,230 Q170,170 180,110 Z")
    p.path("M330,150 Q390,138 450,150 Q460,200 450,250 Q390,240 330,250 Q320,200 330,150 Z")
    p.rect(226, 86, 48, 20, r=4)
    p.path("M252,16 Q300,6 350,16 Q346,46 350,78 Q300,68 252,78 Z")
    p.rect(272, 50, 56, 10, r=5, rot=30)
    p.rect(272, 50, 56, 10, r=5, rot=-30)
    p.circle(300, 38, 15)
    p.rect(292, 46, 16, 10, r=3)
    p.dot(294, 37, 4)
    p.dot(306, 37, 4)
    # the pirate at the stern, behind the rail
    px = 140
    p.rect(px - 24, 250, 48, 50, r=12)
    p.circle(px, 232, 26)
    p.path(f"M{px - 40},214 Q{px},186 {px + 40},214 Q{px + 20},196 {px},206 Q{px - 20},196 {px - 40},214 Z")
    p.path(f"M{px - 28},212 Q{px - 26},176 {px},174 Q{px + 26},176 {px + 28},212 Q{px},202 {px - 28},212 Z")
    p.line(px - 24, 220, px + 18, 232, DETAIL)
    p.ellipse(px + 9, 232, 8, 7, fill="black")
    p.ellipse(px - 10, 232, 4, 5, fill="black")
    p.smile(px, 244, 20, 5)
    # the hull with portholes
    p.path("M110,300 L530,300 Q520,380 460,396 L180,396 Q130,380 110,300 Z")
    p.rect(100, 286, 440, 20, r=8)
    p.rect(460, 260, 80, 30, r=4)
    for x in (180, 250, 320, 390):
        p.circle(x, 340, 16)
    p.path("M530,300 L600,280 L596,290 L536,314 Z")
    dolphin(p, 576, 414)
    for y in (420, 455):
        for x in (40, 140, 460):
            p.stroke_path(f"M{x - 20},{y} Q{x - 10},{y - 10} {x},{y} Q{x + 10},{y - 10} {x + 20},{y}")


@scene(13, "A train")
def train(p):
    for x, y in [(120, 60), (160, 84), (220, 50)]:
        bird(p, x, y)
    p.hill(300, 720, 330, 250)
    p.ground(330, 2, 1)

    # track: sleepers and two rails
    for x in range(-20, 680, 64):
        p.rect(x, 412, 20, 24, r=3)
    p.line(-60, 410, 700, 410, STROKE)
    # smoke from the chimney
    for x, y, r in [(536, 120, 18), (500, 84, 24), (446, 56, 28), (380, 44, 24)]:
        p.circle(x, y, r)
    # engine: boiler, chimney, cab, cowcatcher
    p.path("M530,210 L520,160 L560,160 L550,210 Z")
    p.rect(510, 150, 60, 16, r=6)
    p.rect(420, 210, 170, 110, r=40)
    p.circle(470, 200, 18)
    p.path("M586,330 L630,390 L586,390 Z")
    p.rect(350, 150, 110, 200, r=8)
    p.rect(340, 140, 130, 20, r=8)
    p.rect(372, 176, 66, 60, r=6)
    p.circle(405, 218, 17)
    p.path("M386,210 Q386,190 405,190 Q424,190 424,210 Z")
    p.rect(382, 206, 46, 8, r=4)
    p.dot(399, 219, 2.8)
    p.dot(411, 219, 2.8)
    p.smile(405, 226, 12, 3, 2.6)
    p.rect(410, 320, 200, 34, r=8)
    p.circle(600, 250, 16)
    # carriages with windows
    for x0 in (40, 200):
        p.rect(x0, 210, 140, 140, r=10)
        p.rect(x0 - 6, 200, 152, 18, r=8)
        for wx in (x0 + 14, x0 + 78):
            p.rect(wx, 236, 48, 48, r=8)
    p.rect(176, 310, 30, 12, r=4)
    p.rect(336, 310, 20, 12, r=4)
    # wheels
    for cx, r in [(75, 26), (145, 26), (235, 26), (305, 26), (390, 30), (460, 36), (548, 36)]:
        p.circle(cx, 410 - r, r)
        p.circle(cx, 410 - r, r * 0.3)
    p.rect(440, 366, 130, 10, r=5)


def cow(p, cx, base, s=1.0):
    with p.group(f"translate({cx},{base}) scale({s})", s):
        p.path("M104,-90 C130,-80 136,-50 128,-20", fill="none")
        p.circle(128, -16, 8)
        for x in (-70, -30, 40, 80):
            p.rect(x - 13, -60, 26, 60, r=8)
            p.rect(x - 14, -14, 28, 14, r=4, fill="black")
        p.rect(-100, -150, 210, 110, r=50)
        p.blob([(-40, -140), (0, -130), (10, -100), (-30, -80), (-60, -110)])
        p.blob([(50, -150), (90, -140), (100, -110), (60, -100)])
        p.ellipse(40, -40, 26, 14)
        # head
        with p.mirror(-110):
            p.path("M-150,-200 C-160,-226 -146,-236 -140,-226 C-142,-214 -138,-206 -134,-198 Z")
            p.ellipse(-172, -180, 24, 12, rot=20)
        p.ellipse(-110, -160, 54, 56)
        with p.mirror(-110):
            p.eye(-128, -176, 13)
        p.ellipse(-110, -118, 44, 28)
        p.ellipse(-126, -120, 6, 8, fill="black")
        p.ellipse(-94, -120, 6, 8, fill="black")
        p.smile(-110, -104, 26, 4)


def windmill(p, x, base):
    """A windmill on base: its tower, cap and four sails."""
    p.path(f"M{x - 30},{base + 10} L{x - 18},{base - 110} L{x + 18},{base - 110} L{x + 30},{base + 10} Z")
    p.path(f"M{x - 10},{base + 10} L{x - 10},{base - 16} A10,10 0 0 1 {x + 10},{base - 16} L{x + 10},{base + 10} Z")
    p.path(f"M{x - 24},{base - 108} A24,22 0 0 1 {x + 24},{base - 108} Z")
    hub = (x, base - 118)
    for a in (45, 135, 225, 315):
        with p.group(f"rotate({a} {hub[0]} {hub[1]})"):
            p.rect(hub[0] + 10, hub[1] - 12, 70, 24, r=3)
            p.line(hub[0] + 10, hub[1], hub[0] + 80, hub[1], DETAIL)
    p.circle(hub[0], hub[1], 9)


@scene(14, "A farm with a barn and a cow")
def farm(p):
    for x, y in [(300, 40), (340, 60), (600, 70)]:
        bird(p, x, y)
    p.hill(-60, 320, 300, 230)
    windmill(p, 110, 250)
    p.ground(300, 3, 1)
    # silo and barn
    p.rect(460, 110, 70, 200)
    p.path("M460,112 A35,35 0 0 1 530,112 Z")
    for y in (160, 210, 260):
        p.line(460, y, 530, y, STROKE)
    p.poly([(250, 150), (300, 90), (400, 90), (450, 150), (450, 320), (250, 320)])
    p.poly([(236, 156), (300, 80), (400, 80), (464, 156), (450, 160), (398, 98), (302, 98), (250, 160)])
    p.rect(320, 120, 60, 40, r=4)
    p.rect(300, 210, 100, 110)
    p.line(300, 210, 400, 320, STROKE)
    p.line(400, 210, 300, 320, STROKE)
    p.line(350, 210, 350, 320, STROKE)
    # hay bale and fence
    p.rect(540, 280, 80, 54, r=16)
    p.stroke_path("M556,290 Q566,306 556,324")
    p.stroke_path("M604,290 Q594,306 604,324")
    for x in range(10, 220, 50):
        p.rect(x, 270, 14, 70, r=3)
    p.rect(-20, 286, 240, 10, r=4)
    p.rect(-20, 310, 240, 10, r=4)
    cow(p, 230, 450, 1.0)
    p.flower(560, 400, 16, stem=40)
    for x in (480, 610, 40):
        p.grass(x, 460)


def scarecrow(p, x, base):
    """A scarecrow on its pole: hat, sack face, arms out in a shirt."""
    p.rect(x - 5, base - 170, 10, 170)
    p.rect(x - 62, base - 150, 124, 12, r=5)
    p.path(f"M{x - 30},{base - 160} L{x + 30},{base - 160} L{x + 38},{base - 84} L{x - 38},{base - 84} Z")
    with p.mirror(x):
        p.path(f"M{x - 30},{base - 160} L{x - 66},{base - 150} L{x - 62},{base - 126} L{x - 28},{base - 136} Z")
    p.circle(x, base - 186, 24)
    with p.mirror(x):
        p.dot(x - 9, base - 190, 3.5)
    p.smile(x, base - 180, 18, 4)
    p.path(f"M{x - 38},{base - 200} L{x + 38},{base - 200} L{x + 26},{base - 208} L{x + 20},{base - 236} "
           f"L{x - 20},{base - 236} L{x - 26},{base - 208} Z")


@scene(15, "A tractor")
def tractor(p):
    p.hill(320, 720, 300, 220)
    p.ground(300, 4, 2)
    scarecrow(p, 80, 330)
    for x, y in [(150, 60), (190, 90), (560, 80), (600, 110)]:
        bird(p, x, y)
    for y in (350, 380, 420, 462):
        p.line(-20, y, 660, y + 6, DETAIL)
    # exhaust with puffs
    p.rect(416, 120, 16, 116, r=4)
    p.circle(430, 98, 14)
    p.circle(452, 72, 18)
    # cab, bonnet, grille, farmer
    p.rect(200, 120, 160, 20, r=8)
    p.rect(210, 134, 12, 90)
    p.rect(338, 134, 12, 90)
    p.circle(280, 184, 24)
    p.path("M252,170 Q280,140 308,170 Z")
    p.rect(244, 166, 72, 10, r=4)
    with p.mirror(280):
        p.dot(271, 186, 3.5)
    p.smile(280, 194, 16, 4)
    p.rect(196, 220, 180, 110, r=14)
    p.rect(360, 230, 170, 100, r=12)
    p.rect(510, 244, 30, 70, r=6)
    for y in (256, 274, 292):
        p.line(516, y, 534, y, DETAIL)
    p.circle(470, 254, 10)
    # wheels
    p.circle(250, 350, 90)
    p.circle(250, 350, 50)
    p.circle(250, 350, 16)
    p.circle(470, 380, 54)
    p.circle(470, 380, 30)
    p.circle(470, 380, 10)
    p.path("M140,300 Q150,246 250,244 Q350,246 360,300 L346,300 Q336,262 250,262 Q164,262 154,300 Z")


def duck(p, cx, cy, s=1.0, facing=1, big_eye=True):
    with p.group(f"translate({cx},{cy}) scale({facing * s},{s})", s):
        p.poly([(-46, -12), (-80, -40), (-58, 8)])
        p.ellipse(0, 0, 62, 34)
        p.path("M-30,-6 Q10,-24 34,2 Q0,22 -30,-6 Z")
        p.circle(40, -44, 27)
        p.path("M60,-50 Q90,-50 92,-40 Q80,-30 60,-34 Z")
        p.line(64, -41, 86, -41, DETAIL)
        if big_eye:
            p.eye(44, -52, 11, look=(0.4, 0))
        else:
            p.dot(46, -52, 5)


@scene(16, "A duck pond")
def duck_pond(p):
    rainbow(p, 330, 282, 200)
    p.hill(-60, 260, 280, 210)
    p.ground(280, 3, 1)
    p.tree(80, 300, 1.0)
    p.ellipse(330, 380, 290, 80)
    # reeds on the right bank
    for x, h in [(560, 110), (590, 140), (618, 100)]:
        p.line(x, 380, x, 380 - h, STROKE)
        p.rect(x - 8, 380 - h - 6, 16, 46, r=8)
    for x, y in [(120, 400), (480, 424)]:
        p.path(f"M{x},{y} L{x + 44},{y - 10} A48,20 0 1 1 {x + 42},{y + 14} Z")
    # a frog sitting on the left lily pad
    fx, fy = 126, 388
    with p.mirror(fx):
        p.ellipse(fx - 26, fy + 6, 16, 8)
        p.circle(fx - 15, fy - 30, 13)
    p.ellipse(fx, fy - 8, 34, 24)
    with p.mirror(fx):
        p.circle(fx - 15, fy - 30, 13)
        p.ellipse(fx - 15, fy - 30, 6, 7, fill="black")
    p.smile(fx, fy - 10, 30, 6)
    for x, y in [(230, 350), (440, 440)]:
        p.stroke_path(f"M{x - 24},{y} Q{x},{y - 10} {x + 24},{y}")
    duck(p, 300, 380, 1.15, 1)
    duck(p, 420, 370, 0.6, 1, big_eye=False)
    duck(p, 500, 386, 0.6, 1, big_eye=False)
    for x in (30, 210, 620):
        p.grass(x, 470)


def carrot_top(p, x, y):
    p.leaf(x, y - 8, 40, 115)
    p.leaf(x, y - 8, 44, 90)
    p.leaf(x, y - 8, 40, 65)
    p.path(f"M{x - 18},{y} A18,12 0 0 1 {x + 18},{y} Z")


def butterfly(p, cx, cy, angle):
    with p.group(f"rotate({angle} {cx} {cy})"):
        with p.mirror(cx):
            p.ellipse(cx - 22, cy - 12, 22, 18, rot=-20)
            p.ellipse(cx - 18, cy + 14, 15, 12, rot=20)
            p.curve([(cx - 2, cy - 22), (cx - 8, cy - 34), (cx - 16, cy - 38)], DETAIL)
        p.ellipse(cx, cy, 6, 24)


@scene(17, "A rabbit in a carrot field")
def rabbit_carrots(p):
    for x, y, a in [(110, 100, -15), (520, 90, 20)]:
        butterfly(p, x, y, a)
    for x, y in [(200, 50), (440, 40)]:
        bird(p, x, y)
    p.hill(-60, 700, 240, 200)
    p.ground(250, 3, 1)
    for y in (300, 370, 440):
        p.line(-40, y + 4, 680, y + 4, DETAIL)
        for x in range(40, 640, 110):
            if not (180 < x < 460 and y > 280):
                carrot_top(p, x + (y % 70 == 0) * 40, y)
    # the rabbit sitting up, holding a carrot
    cx = 320
    with p.mirror(cx):
        p.ellipse(cx - 34, 150, 24, 64, rot=-12)
        p.ellipse(cx - 34, 154, 11, 44, rot=-12)
    p.ellipse(cx, 370, 86, 90)
    p.ellipse(cx, 390, 50, 56)
    with p.mirror(cx):
        p.ellipse(cx - 60, 450, 40, 18)
    p.circle(cx, 250, 66)
    with p.mirror(cx):
        p.eye(cx - 24, 236, 15, look=(0, 0.2))
        p.circle(cx - 44, 272, 9)
        p.line(cx - 30, 268, cx - 74, 260)
        p.line(cx - 30, 278, cx - 72, 284)
    p.ellipse(cx, 264, 9, 6, fill="black")
    p.stroke_path(f"M{cx},{270} Q{cx - 10},{284} {cx - 20},{278}")
    p.stroke_path(f"M{cx},{270} Q{cx + 10},{284} {cx + 20},{278}")
    p.rect(cx - 8, 279, 16, 12, r=2)
    # the pulled carrot held in both paws
    p.leaf(cx + 40, 336, 40, 70)
    p.leaf(cx + 40, 336, 40, 30)
    p.path(f"M{cx + 24},330 Q{cx + 44},316 {cx + 58},334 L{cx - 36},420 Z")
    p.line(cx + 10, 356, cx + 24, 364, DETAIL)
    p.line(cx - 6, 376, cx + 6, 384, DETAIL)
    with p.mirror(cx):
        p.ellipse(cx - 30, 352, 20, 16)


@scene(18, "An owl on a branch at night")
def owl_night(p):
    p.path("M520,40 A52,52 0 1 0 580,120 A42,42 0 1 1 520,40 Z")
    for x, y, r in [(200, 60, 18), (360, 36, 16), (440, 120, 16), (610, 200, 16), (180, 170, 16)]:
        p.star(x, y, r)
    p.star(270, 140, 14)
    p.hill(-60, 700, 420, 390)
    p.ground(430, 3, 1)
    # the tree on the left, its branch across the page, leaves at the top
    p.path("M0,500 C20,400 26,200 14,-20 L104,-20 C92,200 96,400 116,500 Z")
    p.path("M96,254 C260,246 440,252 680,240 L680,278 C440,290 260,290 96,296 Z")
    p.ellipse(62, 380, 16, 24, fill="black")
    p.crown(60, 10, 100, 60)
    for x, a in [(200, 60), (470, 110), (560, 60), (600, 120)]:
        p.leaf(x, 268, 36, a)
    # the owl
    cx = 320
    with p.mirror(cx):
        p.ellipse(cx - 76, 200, 30, 62, rot=14)
    p.ellipse(cx, 180, 90, 100)
    p.ellipse(cx, 210, 56, 62)
    for y in (180, 210, 240):
        for x in (cx - 20, cx + 20):
            p.stroke_path(f"M{x - 10},{y} Q{x},{y + 10} {x + 10},{y}")
    with p.mirror(cx):
        p.poly([(cx - 80, 100), (cx - 88, 44), (cx - 46, 88)])
        p.circle(cx - 34, 120, 36)
        p.eye(cx - 34, 120, 24, ry=24)
        for dx in (-14, 0, 14):
            p.ellipse(cx - 30 + dx, 270, 7, 12)
    p.path(f"M{cx - 12},{140} L{cx + 12},{140} L{cx},{164} Z")
    # a little owl beside it, and bushes under the tree
    bx = 520
    with p.mirror(bx):
        p.poly([(bx - 38, 188), (bx - 42, 160), (bx - 20, 182)])
    p.ellipse(bx, 210, 44, 50)
    p.ellipse(bx, 226, 26, 28)
    with p.mirror(bx):
        p.eye(bx - 17, 194, 13, ry=13)
        p.ellipse(bx - 10, 258, 6, 9)
    p.path(f"M{bx - 7},204 L{bx + 7},204 L{bx},218 Z")
    p.crown(200, 404, 76, 34, 14)
    p.crown(500, 412, 90, 30, 16)
    p.star(330, 340, 16)
    p.star(610, 330, 16)


@scene(19, "A lion")
def lion(p):
    from drawing import cloud_path
    p.path("M-40,350 L-20,230 Q0,190 60,180 L170,172 Q200,176 206,200 L196,260 Q214,300 230,350 Z")
    p.stroke_path("M30,230 Q70,226 110,240", DETAIL)
    p.stroke_path("M120,290 Q160,280 180,300", DETAIL)
    for x, y in [(70, 80), (110, 110), (600, 90), (630, 60)]:
        bird(p, x, y)
    p.ground(340, 4, 2)
    # an acacia tree
    p.path("M520,350 L530,190 L548,190 L560,350 Z")
    p.path(cloud_path(540, 170, 200, 60, 9))
    p.ellipse(130, 400, 60, 26)
    # tail, body and legs
    p.stroke_path("M400,380 C470,380 480,320 450,300", 6)
    p.path("M438,300 C430,270 470,260 476,290 C486,300 462,318 438,300 Z")
    p.ellipse(330, 350, 100, 80)
    with p.mirror(330):
        p.rect(262, 360, 38, 90, r=18)
        p.ellipse(281, 448, 26, 14)
    # mane, ears, face
    p.path(cloud_path(320, 210, 230, 220, 13))
    with p.mirror(320):
        p.circle(262, 148, 22)
        p.circle(262, 148, 11)
    p.circle(320, 220, 80)
    with p.mirror(320):
        p.eye(290, 200, 16, look=(0, 0.2))
        p.ellipse(300, 252, 26, 20)
        for dy in (-4, 6):
            p.line(284, 250 + dy, 240, 246 + dy * 2)
    p.path("M304,230 L336,230 Q336,240 320,246 Q304,240 304,230 Z", fill="black")
    p.smile(320, 272, 28, 6)


@scene(20, "An elephant")
def elephant(p):
    p.hill(-80, 200, 372, 272)
    for x, y in [(420, 60), (460, 84), (520, 50)]:
        bird(p, x, y)
    p.ground(370, 4, 2)
    palm(p, 586, 380, 190)
    p.ellipse(540, 420, 90, 26)
    p.stroke_path("M500,418 Q520,410 540,418", DETAIL)
    # tail, back legs, body, front legs
    p.stroke_path("M488,260 C510,270 516,300 510,320", STROKE)
    p.path("M504,318 L516,318 L520,340 L500,340 Z")
    for x, foot in [(430, 404), (300, 404), (470, 420), (330, 420)]:
        p.rect(x - 32, 290, 64, foot - 290, r=22)
        for t in (-16, 0, 16):
            p.ellipse(x + t, foot - 9, 7, 6)
    p.ellipse(390, 270, 120, 90)
    # head, trunk lifted with water drops, ear, face
    p.path("M200,240 C160,250 120,250 100,210 C90,190 80,170 96,160 C110,150 118,170 120,182 "
           "C130,210 160,214 190,200 Z")
    for x, y in [(96, 116), (66, 96), (116, 80), (50, 136), (86, 60), (40, 70)]:
        p.path(f"M{x},{y - 18} Q{x + 13},{y} {x},{y + 8} Q{x - 13},{y} {x},{y - 18} Z")
    p.circle(230, 210, 72)
    p.path("M240,160 C300,120 340,150 340,210 C340,270 300,300 256,260 Z")
    p.eye(210, 196, 15, look=(-0.3, 0))
    p.smile(214, 246, 30, 7)
    p.circle(186, 236, 9)
    for x, y in [(60, 420), (120, 455), (170, 400)]:
        p.flower(x, y, 14, stem=22, leaf=False)
    for x in (40, 250, 620):
        p.grass(x, 460)

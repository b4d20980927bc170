"""Pages 21 to 30: more animals, children at play, parties and journeys."""
import math

from book import scene
from drawing import STROKE, DETAIL, spline, cloud_path, bird, cumulus, mountain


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
    with p.group(f"translate({cx},{base}) scale({s}) translate({-cx},{-base})", s):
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


def pterosaur(p, cx, cy):
    """A flying reptile seen from below, wings spread."""
    with p.mirror(cx):
        p.path(f"M{cx - 8},{cy - 4} C{cx - 40},{cy - 40} {cx - 80},{cy - 30} {cx - 110},{cy - 20} "
               f"Q{cx - 70},{cy} {cx - 60},{cy + 24} Q{cx - 30},{cy + 6} {cx - 6},{cy + 14} Z")
    p.ellipse(cx, cy + 6, 14, 24)
    p.path(f"M{cx - 4},{cy - 20} L{cx + 30},{cy - 40} L{cx + 6},{cy - 10} Z")
    p.path(f"M{cx},{cy - 20} L{cx - 26},{cy - 44} L{cx - 10},{cy - 16} Z")
    p.circle(cx, cy - 18, 12)
    p.dot(cx + 4, cy - 21, 3)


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
    # the savanna: a far mountain, birds over the plain
    mountain(p, 612, 390, 200, 96)
    for x, y, s in [(400, 70, 1.0), (440, 100, 0.8), (620, 80, 0.9)]:
        bird(p, x, y, s)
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
    p.eye(270, 82, 12, look=(-0.4, 0))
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
    # a volcano alone at the back, smoking, lava running down
    p.path("M470,252 L548,96 L592,96 L680,252 Z")
    p.path("M548,98 L521,150 Q530,176 542,152 Q556,196 570,154 Q582,178 594,154 Q608,190 622,150 L592,98 Z")
    for x, y, r in [(572, 80, 14), (590, 56, 17), (574, 28, 15)]:
        p.circle(x, y, r)
    pterosaur(p, 300, 70)
    p.ground(250, 3, 1)
    # tail, legs, body, plates, head
    p.path("M420,330 C480,330 560,360 630,420 C560,400 480,380 410,380 Z")
    for x, foot in [(400, 410), (240, 410), (370, 428), (270, 428)]:
        p.rect(x - 24, 320, 48, foot - 320, r=16)
    for x, y, a in [(200, 248, -40), (250, 214, -18), (310, 204, 0), (370, 214, 18), (420, 246, 38)]:
        with p.group(f"rotate({a} {x} {y})"):
            p.path(f"M{x - 24},{y + 20} L{x - 20},{y - 14} L{x},{y - 34} L{x + 20},{y - 14} L{x + 24},{y + 20} Z")
    p.path("M230,330 C190,316 150,296 112,258 L150,226 C176,262 204,280 250,290 Z")
    p.path("M160,330 C160,220 440,210 460,330 C470,380 170,390 160,330 Z")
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
    # a cloud with puffed cheeks blows the wind that lifts the kite
    cumulus(p, 130, 130, 190, 60, (0.7, 1.0, 0.8))
    p.ellipse(100, 100, 6, 8, fill="black")
    p.ellipse(140, 100, 6, 8, fill="black")
    p.circle(176, 112, 11)
    p.curve([(200, 108), (250, 96), (300, 114), (360, 100)], DETAIL)
    for x, y in [(600, 60), (560, 200), (620, 230)]:
        bird(p, x, y, 0.9)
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
    for x, y in [(90, 60), (130, 90), (380, 50)]:
        bird(p, x, y)
    # sea and waves behind the beach, a sail boat far out
    p.line(430, 70, 430, 178, STROKE)
    p.poly([(434, 76), (434, 166), (494, 166)])
    p.poly([(426, 88), (426, 166), (380, 166)])
    p.ground(180, 4, 3)
    p.path("M370,172 L502,172 Q490,196 464,198 L406,198 Q382,196 370,172 Z")
    for x, y in [(80, 210), (240, 200), (420, 214)]:
        p.stroke_path(f"M{x - 20},{y} Q{x - 10},{y - 8} {x},{y} Q{x + 10},{y - 8} {x + 20},{y}")
    p.path("M-120,250 C60,230 200,260 330,244 C450,230 560,250 760,236 L760,700 L-120,700 Z")
    # the beach umbrella planted in the sand, its shade wholly on the page
    p.line(566, 420, 566, 120, STROKE)
    p.path("M504,140 Q566,20 628,140 Q613,128 597,140 Q582,128 566,140 Q551,128 535,140 Q520,128 504,140 Z")
    p.line(566, 84, 566, 66, STROKE)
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
    child(p, 470, 446, 0.9, hair="pigtails", arms=(160, 50), dress=True)
    # bucket and spade
    p.path("M190,440 L198,392 L246,392 L254,440 Z")
    p.stroke_path("M198,392 Q222,356 246,392", STROKE)
    p.rect(530, 360, 8, 60, r=3)
    p.path("M522,440 L546,440 L542,416 L526,416 Z")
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


def pine(p, x, base, s=1.0):
    p.rect(x - 10 * s, base - 30 * s, 20 * s, 34 * s)
    for i, (w, y) in enumerate([(60, 30), (48, 80), (34, 124)]):
        p.poly([(x - w * s, base - y * s), (x, base - (y + 70) * s), (x + w * s, base - y * s)])


def snowflake(p, x, y, r):
    for a in (0, 60, 120):
        rad = math.radians(a)
        p.line(x - math.cos(rad) * r, y - math.sin(rad) * r, x + math.cos(rad) * r, y + math.sin(rad) * r, 2.6)


@scene(26, "A snowman")
def snowman(p):
    # a heavy snow cloud letting its flakes fall
    cumulus(p, 510, 100, 200, 44, (0.8, 1.0, 0.7))
    for x, y in [(420, 140), (460, 170), (510, 132), (560, 160), (600, 136), (60, 60), (160, 40),
                 (250, 90), (120, 120)]:
        snowflake(p, x, y, 9)
    p.hill(-80, 280, 300, 230)
    p.hill(380, 740, 300, 220)
    p.ground(320, 4, 2)
    pine(p, 80, 360, 1.0)
    pine(p, 570, 350, 0.9)
    for x, y in [(240, 60), (40, 200), (600, 190), (200, 170), (470, 230)]:
        p.circle(x, y, 9)
    cx = 320
    # stick arms behind the body
    p.polyline([(cx - 40, 250), (cx - 130, 200), (cx - 150, 176)])
    p.polyline([(cx - 130, 200), (cx - 158, 204)])
    p.polyline([(cx + 40, 250), (cx + 130, 200), (cx + 150, 176)])
    p.polyline([(cx + 130, 200), (cx + 158, 204)])
    p.circle(cx, 380, 90)
    p.circle(cx, 250, 66)
    for y in (224, 256, 288):
        p.circle(cx, y, 8, fill="black")
    # scarf, head, hat
    p.path(f"M{cx + 10},190 L{cx + 46},190 L{cx + 56},260 L{cx + 26},262 Z")
    for x in (cx + 32, cx + 44):
        p.line(x, 262, x + 2, 276, DETAIL)
    p.circle(cx, 140, 54)
    p.rect(cx - 60, 176, 120, 26, r=12)
    p.rect(cx - 40, 46, 80, 64, r=4)
    p.rect(cx - 62, 100, 124, 16, r=6)
    p.rect(cx - 40, 84, 80, 14)
    with p.mirror(cx):
        p.ellipse(cx - 20, 128, 8, 10, fill="black")
    p.path(f"M{cx - 2},146 L{cx + 40},156 L{cx - 2},164 Z")
    for i in range(5):
        a = math.radians(30 + i * 30)
        p.dot(cx + math.cos(a) * 28 - 0, 150 + math.sin(a) * 18, 3.5)


@scene(27, "A rocket and planets")
def rocket(p):
    from drawing import cloud_path
    for x, y, r in [(60, 60, 18), (200, 40, 14), (610, 200, 18), (40, 270, 16),
                    (560, 350, 16), (220, 250, 14), (470, 170, 14)]:
        p.star(x, y, r)
    # a comet streaking past
    p.path("M330,40 C380,20 420,24 450,40 C420,50 380,56 330,40 Z")
    p.star(456, 40, 18)
    # a ringed planet
    px, py = 130, 170
    p.ellipse(px, py, 110, 30, rot=-15)
    p.ellipse(px, py, 80, 18, rot=-15)
    p.circle(px, py, 58)
    with p.group(f"rotate(-15 {px} {py})"):
        p.path(f"M{px - 110},{py} A110,30 0 0 0 {px + 110},{py} L{px + 80},{py} A80,18 0 0 1 {px - 80},{py} Z")
    # the moon with craters
    p.circle(540, 100, 62)
    for x, y, r in [(520, 80, 14), (566, 116, 10), (530, 136, 8)]:
        p.circle(x, y, r)
    p.circle(130, 330, 38)
    p.stroke_path("M96,320 Q130,306 166,322")
    p.stroke_path("M100,346 Q130,334 162,348")
    # the ground of a little planet, with craters
    p.ground(400, 14, 1.5, 1.0)
    for x, y, rx in [(80, 440, 40), (260, 450, 30), (520, 430, 46)]:
        p.ellipse(x, y, rx, rx * 0.3)
    # a friendly flying saucer
    ux, uy = 520, 260
    p.path(f"M{ux - 32},{uy + 2} A32,34 0 0 1 {ux + 32},{uy + 2} Z")
    p.ellipse(ux, uy + 12, 70, 16)
    for dx in (-40, 0, 40):
        p.circle(ux + dx, uy + 14, 6)
    with p.mirror(ux):
        p.dot(ux - 10, uy - 16, 3.5)
    p.smile(ux, uy - 9, 14, 3, 2.6)
    # the rocket flying up, flame underneath
    with p.group("rotate(20 340 260)"):
        p.path(cloud_path(340, 420, 70, 90, 7))
        p.path("M310,300 C280,330 270,370 280,400 L318,376 Z")
        p.path("M370,300 C400,330 410,370 400,400 L362,376 Z")
        p.path("M300,380 L300,200 C300,140 320,100 340,76 C360,100 380,140 380,200 L380,380 Z")
        p.path("M310,140 Q340,92 370,140 Z")
        p.rect(296, 370, 88, 20, r=8)
        p.circle(340, 220, 28)
        p.circle(340, 220, 18)
        p.path("M330,300 L350,300 L352,372 L328,372 Z")


def envelope_x(cx, y):
    """Where the left side of the balloon's envelope crosses height y."""
    p0, p1, p2, p3 = (cx - 60, 280), (cx - 160, 200), (cx - 150, 40), (cx, 40)
    best = min((abs(bez(p0[1], p1[1], p2[1], p3[1], t / 400) - y), t / 400) for t in range(401))[1]
    return bez(p0[0], p1[0], p2[0], p3[0], best)


def bez(a, b, c, d, t):
    return (1 - t) ** 3 * a + 3 * (1 - t) ** 2 * t * b + 3 * (1 - t) * t * t * c + t ** 3 * d


@scene(28, "A hot-air balloon")
def hot_air_balloon(p):
    # heaped clouds the balloon sails between
    cumulus(p, 90, 110, 150, 50, (0.6, 1.0, 0.7))
    cumulus(p, 574, 200, 130, 50, (0.6, 1.0, 0.7))
    cumulus(p, 600, 60, 110, 36, (0.8, 1.0, 0.6))
    for x, y in [(520, 120), (548, 104)]:
        bird(p, x, y)
    # a small balloon far away
    p.path("M110,220 C80,220 74,180 90,166 C100,156 120,156 130,166 C146,180 140,220 110,220 Z")
    p.rect(102, 232, 16, 12, r=2)
    p.line(98, 214, 104, 232, DETAIL)
    p.line(122, 214, 116, 232, DETAIL)
    p.hill(-120, 300, 380, 300)
    p.hill(340, 780, 380, 290)
    p.ground(380, 4, 2)
    # village below
    for x in (80, 520):
        p.rect(x, 360, 60, 50)
        p.poly([(x - 8, 364), (x + 30, 330), (x + 68, 364)])
        p.rect(x + 22, 380, 16, 30)
    p.tree(200, 420, 0.6)
    p.tree(620, 420, 0.6)
    # the big balloon: ropes, basket, envelope with its gores
    cx = 330
    for x0, x1 in [(cx - 62, cx - 34), (cx + 62, cx + 34)]:
        p.line(x0, 276, x1, 330, STROKE)
    p.rect(cx - 42, 326, 84, 60, r=6)
    p.line(cx - 42, 350, cx + 42, 350, DETAIL)
    p.line(cx - 14, 350, cx - 14, 386, DETAIL)
    p.line(cx + 14, 350, cx + 14, 386, DETAIL)
    p.path(f"M{cx - 60},280 C{cx - 160},200 {cx - 150},40 {cx},40 C{cx + 150},40 {cx + 160},200 {cx + 60},280 Z")
    for dx in (-64, 0, 64):
        p.stroke_path(f"M{cx},{40} C{cx + dx * 2.1},{90} {cx + dx * 1.9},{200} {cx + dx * 0.55},{280}", STROKE)
    p.rect(cx - 66, 268, 132, 20, r=8)
    for y in (140, 205):
        x = envelope_x(cx, y)
        p.stroke_path(f"M{x},{y} Q{cx},{y + 44} {2 * cx - x},{y}", STROKE)
    # two passengers waving
    for x in (cx - 18, cx + 18):
        p.circle(x, 314, 14)
        p.dot(x - 5, 312, 2.5)
        p.dot(x + 5, 312, 2.5)
    p.rect(cx - 48, 322, 96, 14, r=6)


@scene(29, "A clown")
def clown(p):
    from drawing import cloud_path
    # the circus tent behind
    p.ground(380, 2, 1)
    p.path("M380,380 L380,230 L640,230 L640,380 Z")
    p.poly([(370, 236), (510, 120), (650, 236)])
    for x in (440, 510, 580):
        p.line(x, 230, x, 380, STROKE)
    p.line(510, 120, 510, 80, STROKE)
    p.poly([(510, 80), (540, 90), (510, 100)])
    p.path("M480,380 L480,320 Q510,290 540,320 L540,380 Z")
    for x, y in [(60, 60), (590, 40), (320, 30)]:
        p.star(x, y, 14)
    cx = 220
    with p.group(f"translate({cx},452) scale(0.86) translate({-cx},-452)", 0.86):
        clown_figure(p, cx)


def clown_figure(p, cx):
    # shoes, legs, body with buttons
    with p.mirror(cx):
        p.ellipse(cx - 54, 430, 50, 22)
        p.rect(cx - 50, 330, 40, 100, r=10)
    p.path(f"M{cx - 70},210 L{cx + 70},210 L{cx + 100},350 Q{cx},370 {cx - 100},350 Z")
    for y in (240, 280, 320):
        p.circle(cx, y, 10)
    for x, y in [(cx - 50, 250), (cx + 54, 270), (cx - 56, 320), (cx + 60, 326)]:
        p.circle(x, y, 12)
    # arms, the right one holding balloons
    arm(p, cx - 66, 226, 150, 70, 26)
    hx, hy = arm(p, cx + 66, 226, -40, 60, 26)
    for bx, by in [(hx + 30, 60), (hx + 80, 90), (hx - 10, 100)]:
        p.line(hx, hy, bx, by + 40, DETAIL)
        p.ellipse(bx, by, 30, 38)
    # ruffle collar, hair, face, hat
    p.path(cloud_path(cx, 206, 150, 40, 9))
    with p.mirror(cx):
        p.path(cloud_path(cx - 64, 136, 60, 70, 6))
    p.circle(cx, 140, 58)
    with p.mirror(cx):
        p.eye(cx - 22, 126, 13)
    p.circle(cx, 150, 16)
    p.path(f"M{cx - 34},166 Q{cx},196 {cx + 34},166 Q{cx},180 {cx - 34},166 Z")
    p.poly([(cx - 36, 96), (cx, 10), (cx + 36, 96)])
    p.circle(cx, 12, 12)
    p.rect(cx - 44, 90, 88, 14, r=7)


def bear(p, cx, base, s=1.0):
    with p.group(f"translate({cx},{base}) scale({s}) translate({-cx},{-base})", s):
        top = base - 260
        with p.mirror(cx):
            p.ellipse(cx - 34, base - 20, 32, 22)
            p.ellipse(cx - 66, top + 146, 22, 40, rot=24)
        p.ellipse(cx, top + 170, 70, 84)
        p.ellipse(cx, top + 180, 42, 52)
        with p.mirror(cx):
            p.circle(cx - 46, top + 24, 22)
            p.circle(cx - 46, top + 24, 11)
        p.circle(cx, top + 70, 60)
        with p.mirror(cx):
            p.ellipse(cx - 22, top + 58, 8, 10, fill="black")
        p.ellipse(cx, top + 94, 26, 20)
        p.ellipse(cx, top + 84, 9, 6, fill="black")
        p.smile(cx, top + 96, 18, 4)
    return top


@scene(30, "A family of bears")
def bear_family(p):
    for x, y in [(200, 60), (240, 84), (300, 50)]:
        bird(p, x, y)
    p.hill(170, 440, 300, 205)
    p.rect(500, 90, 24, 50)
    for x, y, r in [(516, 72, 10), (530, 52, 13), (552, 30, 16)]:
        p.circle(x, y, r)
    p.ground(300, 3, 1)
    pine(p, 40, 310, 0.9)
    pine(p, 600, 310, 0.9)
    # their cottage in the wood
    p.rect(380, 150, 150, 150)
    p.poly([(366, 156), (455, 84), (544, 156)])
    p.circle(455, 126, 14)
    p.rect(430, 230, 50, 70, r=4)
    p.rect(396, 180, 30, 30, r=3)
    p.rect(484, 180, 30, 30, r=3)
    # father, mother and baby bear
    top = bear(p, 130, 450, 1.05)
    head = 450 - 250 * 1.05
    p.rect(108, head - 44, 44, 50, r=4)
    p.rect(92, head, 76, 16, r=6)
    top = bear(p, 320, 450, 0.9)
    bx = 320
    p.poly([(bx, 450 - 260 * 0.9 + 28), (bx - 26, 450 - 260 * 0.9 + 14), (bx - 26, 450 - 260 * 0.9 + 42)])
    p.poly([(bx, 450 - 260 * 0.9 + 28), (bx + 26, 450 - 260 * 0.9 + 14), (bx + 26, 450 - 260 * 0.9 + 42)])
    p.circle(bx, 450 - 260 * 0.9 + 28, 8)
    bear(p, 500, 450, 0.62)
    p.flower(420, 420, 12, stem=24, leaf=False)
    p.flower(600, 420, 12, stem=24, leaf=False)

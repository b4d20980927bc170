#!/usr/bin/env python3
"""Writes movie.json, Tangram's front-panel movie, from the tables below.

The artwork is art/tangram.svg (every id named here is a group drawn at its
place at rest); the format is the player's (movie/README.md). Every command
code comes from the programs' table, shell/TPanelCommand.h
(../panelcommands.py). Run:

    python3 panels/tangram/make_movie.py
"""
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.join(HERE, ".."))
import panelcommands  # noqa: E402

CODES = panelcommands.Table("tangram")

INTRO = 70  # the root timeline stops here and sends the start command
STAGE_CENTRE = [512, 384]

symbols = {}


def art(name, element=None, origin=None):
    if name in symbols and origin is None:
        return name
    s = {"art": element or name}
    if origin:
        s["origin"] = origin
    symbols[name] = s
    return name


def clip(name, timeline, origin=None):
    s = {"clip": timeline}
    if origin:
        s["origin"] = origin
    symbols[name] = s
    return name


def button(name, look, press=None, release=None, roll_over=None, origin=None):
    s = {"button": {"up": art(look + "-up"), "over": art(look + "-over"),
                    "down": look + "-over", "hit": look + "-up"}}
    if origin:
        s["origin"] = origin
    if press is not None:
        s["press"] = press
    if release is not None:
        s["release"] = release
    if roll_over is not None:
        s["rollOver"] = roll_over
    symbols[name] = s
    return name




def layer(symbol, name=None, frm=None, to=None, keys=None, **events):
    entry = {"symbol": symbol}
    if name:
        entry["name"] = name
    if frm:
        entry["from"] = frm
    if to:
        entry["to"] = to
    if keys:
        entry["keys"] = keys
    for k, v in events.items():
        entry["rollOver" if k == "roll_over" else k] = v
    return entry


def fmt(v):
    return ("%.2f" % v).rstrip("0").rstrip(".")


def ellipse_loop(start, rx, ry, t0_deg, clockwise=True, steps=48):
    """A closed loop through `start`, which lies at angle t0 of the ellipse."""
    t0 = math.radians(t0_deg)
    cx, cy = start[0] - rx * math.cos(t0), start[1] - ry * math.sin(t0)
    sign = 1 if clockwise else -1
    pts = []
    for i in range(steps + 1):
        t = t0 + sign * 2 * math.pi * i / steps
        pts.append((cx + rx * math.cos(t), cy + ry * math.sin(t)))
    pts[-1] = tuple(start)
    return "M " + " L ".join("%s %s" % (fmt(x), fmt(y)) for x, y in pts)


# ------------------------------------------------------------ decoration layer

# name, art id, start (the art's drawn centre), loop period, rx, ry, start angle, turns per loop
MOVERS = [
    ("globe", "deco-globe", (90, 560), 600, 30, 50, 90, 0),
    ("moon", "deco-moon", (955, 70), 120, 25, 12, 0, 0),
    ("planet", "deco-planet", (935, 330), 823, 30, 70, -90, 0),
    ("satellite", "deco-satellite", (600, 48), 550, 230, 22, -90, 0),
    ("atom", "deco-atom", (95, 420), 80, 14, 10, 0, 0),
]

# One spiral drawn at the first place, shown at both: the two share every raster of their turn.
SPIRAL = ("deco-spiral", (88, 262))
SPIRAL_PLACES = [(88, 262), (938, 572)]
SPIRAL_PERIOD = 40

STAR_CYCLES = [20, 24, 30, 40]
STAR_COUNT = 32


def turning_clip(name, element, centre, period, place=None):
    """`element`, drawn around `centre`, turning once a loop where `place` is (its centre)."""
    art(element, origin=list(centre))
    at = {"x": place[0], "y": place[1]} if place and tuple(place) != tuple(centre) else {}
    return clip(name, {"frames": period, "layers": [
        layer(element, keys=[dict(f=1, rotation=0, **at), dict(f=period + 1, rotation=360, **at)])]})


def mover_clip(name, element, start, period, rx, ry, t0, turns):
    art(element, origin=list(start))
    first = {"f": 1, "path": ellipse_loop(start, rx, ry, t0)}
    last = {"f": period + 1, "x": start[0], "y": start[1]}
    if turns:
        first["rotation"] = 0
        last["rotation"] = 360 * turns
    return clip(name + "_mc", {"frames": period, "layers": [layer(element, keys=[first, last])]})


STAR_FADE = 6  # frames to fade out, and again to fade back in


def star_clip(i):
    """Star i twinkles once a cycle: it holds, fades out and back in, from its own phase.

    Holding most of the cycle keeps few stars changing at any frame, so the layer at
    rest repaints little."""
    n = STAR_CYCLES[i % len(STAR_CYCLES)]
    phase = (i * 7) % n
    corners = {0: 1.0, n - 2 * STAR_FADE: 1.0, n - STAR_FADE: 0.0}

    def alpha(t):
        if t <= n - 2 * STAR_FADE:
            return 1.0
        if t <= n - STAR_FADE:
            return 1 - (t - (n - 2 * STAR_FADE)) / STAR_FADE
        return (t - (n - STAR_FADE)) / STAR_FADE

    frames = sorted({1, n + 1} | {f for f in range(1, n + 2) if (f - 1 + phase) % n in corners})
    keys = [{"f": f, "alpha": round(alpha((f - 1 + phase) % n), 4)} for f in frames]
    element = "deco-star-%02d" % (i + 1)
    art(element)
    return clip("star%02d_mc" % (i + 1), {"frames": n, "layers": [layer(element, name="star", keys=keys)]})


def decoration():
    layers = []
    for i in range(STAR_COUNT):
        star = star_clip(i)
        layers.append(layer(star, name=star))
    for i, place in enumerate(SPIRAL_PLACES, 1):
        name = "spiral%d_mc" % i
        layers.append(layer(turning_clip(name, *SPIRAL, SPIRAL_PERIOD, place), name=name))
    for m in MOVERS:
        layers.append(layer(mover_clip(*m), name=m[0] + "_mc"))
    # The layer itself stands still; only its clips move, each on its own loop.
    return clip("deco_mc", {"frames": 1, "actions": {"1": [["stop"]]}, "layers": layers})


# ------------------------------------------------------------------ intro

SPIRAL_GROWTH = (1, 25)
# Colour steps from the purple to its darkest, six frames apart: the darkest from frame 19
# on, so no step lands on the spiral's last frame, where a new drawing would show once.
SPIRAL_SHADES = [1, 7, 13, 19]


def intro_spiral():
    """The purple spiral grows from the middle, turning, and darkens to half with a blue tint.

    The colour changes in four steps, not every frame: each new colour has the growing
    spiral drawn anew, while growing and turning only move a drawing already made."""
    art("spiral", origin=STAGE_CENTRE)
    clip("spiral_mc", {"frames": SPIRAL_PERIOD, "layers": [
        layer("spiral", keys=[{"f": 1, "rotation": 0}, {"f": SPIRAL_PERIOD + 1, "rotation": 360}])]},
        origin=STAGE_CENTRE)
    first, last = SPIRAL_GROWTH
    shades = []
    for i, f in enumerate(SPIRAL_SHADES):
        t = i / (len(SPIRAL_SHADES) - 1)
        mul = round(1 - 0.5 * t, 4)
        shades.append({"f": f, "tween": False, "colorMul": [mul, mul, round(mul + 0.1 * t, 4)],
                       "colorAdd": [0, 0, round(40 * t)]})
    clip("spiralShade_mc", {"frames": last, "loop": False, "layers": [layer("spiral_mc", keys=shades)]},
         origin=STAGE_CENTRE)
    return layer("spiralShade_mc", name="spiral", to=last, keys=[{"f": first, "scale": 0.004}, {"f": last, "scale": 12.3}])


# The title is drawn at its place at rest, 63 % of its full size.
TITLE_ORIGIN = [160.5, 66]
TITLE_FULL = round(1 / 0.63, 4)
TITLE_CORNER = [7 + 307 * TITLE_FULL / 2, 13 + 106 * TITLE_FULL / 2]
TITLE_LOOP = ("M 512 384 C 650 384 700 560 570 600 C 440 640 330 540 350 440 "
              "C 370 330 520 310 560 260 C 600 200 480 120 %s %s" % (fmt(TITLE_CORNER[0]), fmt(TITLE_CORNER[1])))


def title():
    art("title", origin=TITLE_ORIGIN)
    small = round(0.12 * TITLE_FULL, 4)
    tumble = [(15, -40, 0, 0), (18, 25, -12, 8), (21, -20, 10, -6), (24, 15, -8, 10), (27, -8, 6, -4)]
    grow = lambda f: round(small + (TITLE_FULL - small) * (f - 15) / 15, 4)
    keys = [{"f": f, "x": 512 + dx, "y": 384 + dy, "rotation": r, "scale": grow(f)} for f, r, dx, dy in tumble]
    keys += [
        {"f": 30, "x": 512, "y": 384, "rotation": 0, "scale": TITLE_FULL, "path": TITLE_LOOP},
        # 15 degrees a frame: one full turn from 30 to 54, at rest in the corner by 55.
        {"f": 54, "x": TITLE_CORNER[0], "y": TITLE_CORNER[1], "rotation": 360},
        {"f": 55, "rotation": 360},
        {"f": INTRO, "x": TITLE_ORIGIN[0], "y": TITLE_ORIGIN[1], "scale": 1, "rotation": 360},
    ]
    return layer("title", name="title", frm=15, keys=keys)


def background():
    art("bg-stripes", origin=STAGE_CENTRE)
    art("bg-ellipse", origin=STAGE_CENTRE)
    # At rest the stripes show at 80 % of the size they arrive with (121 %).
    stripes = layer("bg-stripes", name="stripes", frm=15, to=29, keys=[
        {"f": 15, "alpha": 0, "scale": round(1.21 / 0.8, 4), "x": 572, "y": 424},
        {"f": 30, "alpha": 1, "scale": 1, "x": 512, "y": 384}])
    ellipse = layer("bg-ellipse", name="ellipse", frm=15, to=29, keys=[{"f": 15, "alpha": 0}, {"f": 30, "alpha": 1}])
    # From frame 30 on, when both have arrived, one picture of the two stands for them.
    art("bg")
    return [stripes, ellipse, layer("bg", name="bg", frm=30)]


def board():
    art("board", origin=STAGE_CENTRE)
    return layer("board", name="board", frm=55, keys=[{"f": 55, "scaleY": 0.03}, {"f": INTRO, "scaleY": 1}])


TABS = {"prev": ([160, 375], "btnPrev", 496), "next": ([862.5, 375], "btnNext", 528)}


def tab_layers(side):
    origin, instance, start_x = TABS[side]
    button(side, side, press=[["fscommand", CODES.of(instance)]], roll_over=[["sound", "click"]],
           origin=origin)
    # While they slide out the tabs show their looks and click, but a press sends nothing.
    sliding = layer(side, name="tab" + instance[3:], frm=60, to=INTRO - 1, press=[], keys=[
        {"f": 60, "x": start_x, "y": origin[1], "scaleX": 0.04},
        {"f": INTRO - 1, "x": origin[0], "y": origin[1], "scaleX": 1}])
    placed = layer(side, name=instance, frm=INTRO)
    return [sliding, placed]


def command_button(look, instance, click=False):
    press = [["fscommand", CODES.of(instance)]] + ([["sound", "click"]] if click else [])
    button(look, look, press=press)
    return layer(look, name=instance, frm=INTRO)


# The controls beyond the original panel: three pills on the bottom bar, the
# counter's plate (both open the chooser), the figure's name and its star.
EXTRA_PILLS = [("figures", "btnFigures"), ("hint", "btnHint"), ("turn", "btnTurn")]
NAME_BOX = (540, 713, 202, 32)  # x, y, width, height: right-aligned against the star


def extra_pills():
    return [command_button(look, instance, click=True) for look, instance in EXTRA_PILLS]


def counter_plate():
    return command_button("figurPlate", "btnFigur", click=True)


def name_fields():
    x, y, w, h = NAME_BOX
    fields = []
    for name, colour, dx in (("lblNameShadow", "#06264F", 1.5), ("lblName", "#FFFFFF", 0)):
        symbols[name] = {"text": {"text": "", "width": w, "height": h, "font": "Andika", "bold": True,
                                  "size": 22, "color": colour, "align": "right", "valign": "middle"}}
        fields.append(layer(name, name=name, frm=INTRO, keys=[{"f": INTRO, "x": x + dx, "y": y + dx}]))
    return fields


def name_star():
    """Frame 1 empty, frame 2 the star, each stopping: every play request turns it over."""
    art("name-star")
    clip("nameStar", {"frames": 2, "actions": {"1": [["stop"]], "2": [["stop"]]},
                      "layers": [layer("name-star", frm=2)]})
    return layer("nameStar", name="nameStar_mc", frm=INTRO)


def bar():
    art("bar")
    art("bar-deep")
    button("help", "help", press=[["fscommand", CODES.of("btnHelp")]])
    button("exit", "exit", press=[["fscommand", CODES.of("btnExit")]])
    clip("bar_mc", {"frames": 1, "actions": {"1": [["stop"]]}, "layers": [
        layer("bar-deep"), layer("bar"), layer("help", name="btnHelp"), layer("exit", name="btnExit")]})
    return layer("bar_mc", name="bar_mc", frm=INTRO)


TOGGLE_CENTRE = [50, 706]


def toggle_button(name, face, with_waves):
    """At rest half transparent; under the pointer 75 px across and opaque; pressed opaque."""
    def look(scale, alpha):
        parts = [{"symbol": face, "scale": scale, "alpha": alpha}]
        if with_waves:
            parts.append({"symbol": "waves", "scale": scale, "alpha": alpha})
        return parts
    symbols[name] = {"button": {"up": look(1, 0.5), "over": look(1.25, 1), "down": look(1, 1), "hit": face}}
    return name


def music_toggle():
    art("pauseFace", "pause-face", origin=TOGGLE_CENTRE)
    art("playFace", "play-face", origin=TOGGLE_CENTRE)
    for n in range(4):
        art("waves%d" % n)
    # Three arcs, two, one, a dot, nothing: two frames each.
    clip("waves", {"frames": 10, "layers": [
        layer("waves3", frm=1, to=2), layer("waves2", frm=3, to=4),
        layer("waves1", frm=5, to=6), layer("waves0", frm=7, to=8)]}, origin=TOGGLE_CENTRE)
    toggle_button("pause", "pauseFace", True)
    toggle_button("play", "playFace", False)
    symbols["pause"]["release"] = [["gotoAndStop", 2]]
    symbols["play"]["release"] = [["gotoAndStop", 1]]
    clip("toggle", {"frames": 2, "loop": False, "actions": {
        "1": [["stop"], ["music", "music", 32767]],
        "2": [["stop"], ["stopMusic"]]}, "layers": [
        layer("pause", name="btnPause", frm=1, to=1),
        layer("play", name="btnPlay", frm=2, to=2)]})
    return layer("toggle", name="music_mc", frm=INTRO)


def counter():
    symbols["figur"] = {"text": {"text": "0", "width": 113, "height": 27, "font": "Andika", "size": 20,
                                 "color": "#333333", "align": "right", "leading": 2}}
    return layer("figur", name="lblFigur", frm=INTRO, keys=[{"f": INTRO, "x": 707, "y": 634}])


# Frames of the congratulation clip on which the label shows; hidden on the others from 2 on.
TEBRIK_SHOWN = [(2, 4), (7, 9), (12, 14), (17, 19), (22, 24)]


def tebrik():
    art("tebrik-label")
    keys = []
    for first, last in TEBRIK_SHOWN:
        keys.append({"f": first, "visible": True})
        if last < 24:
            keys.append({"f": last + 1, "visible": False})
    clip("tebrik", {"frames": 24, "actions": {"1": [["stop"]], "2": [["sound", "jingle"]]},
                    "layers": [layer("tebrik-label", name="lblTebrik", frm=2, keys=keys)]})
    return layer("tebrik", name="tebrik_mc", frm=INTRO)


def movie():
    art("instruction")
    layers = background() + [intro_spiral(), layer(decoration(), name="deco_mc", frm=30,
                                                       keys=[{"f": 30, "alpha": 0.3}]),
                              title(), board()]
    layers += tab_layers("next") + tab_layers("prev")
    layers += [command_button("solve", "btnSolve"), command_button("reset", "btnReset"),
               bar()] + extra_pills() + name_fields() + [name_star(), music_toggle(),
               command_button("flip", "btnFlip"), counter_plate(), counter(),
               layer("instruction", name="instruction", frm=INTRO), tebrik()]
    return {
        "stage": [1024, 768],
        "fps": 24,
        "background": "#FFFFFF",
        "art": "tangram.svg",
        "fonts": [":/res/FONT/ANDIKA-BOLD", ":/res/FONT/ANDIKA-REGULAR"],
        "sounds": {"music": "music.mp3", "click": "click.mp3", "jingle": "jingle.mp3"},
        "symbols": symbols,
        "timeline": {"frames": INTRO, "loop": False,
                     "actions": {str(INTRO): [["stop"], ["fscommand", CODES.start()]]},
                     "layers": layers},
    }


def main():
    doc = movie()
    with open(os.path.join(HERE, "movie.json"), "w", encoding="utf-8") as fh:
        json.dump(doc, fh, ensure_ascii=False, indent=1)
        fh.write("\n")


if __name__ == "__main__":
    main()

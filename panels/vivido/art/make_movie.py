#!/usr/bin/env python3
"""Writes Vivido's front-panel movie document (../movie.json).

    python3 make_movie.py [OUT.json]

The document names the artwork of vivido.svg (make_art.py) by element id.
Timings are root frames at 24 fps; places are stage pixels at rest. Every command
code comes from the programs' table, shell/TPanelCommand.h (../../panelcommands.py).
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.join(HERE, "..", ".."))
import panelcommands  # noqa: E402

CODES = panelcommands.Table("vivido")

# Brushes from lowest to highest: where two overlap, the higher takes the press.
BRUSH_STACKING = [3, 1, 2, 4, 5, 6, 7, 8, 9, 10]
TOGGLE_CENTRE = [58, 708]
BAR_CENTRE_AT_REST = 731.25
BAR_CENTRE_AT_START = 811.25

# The controls that take back, keep and print the picture: instance,
# the centre of the button at rest (make_art.py NEW_BUTTONS), and whether the host
# confirms it by sending its clip to "ok" or "fail".
NEW_BUTTONS = [("undo", "btnUndo", [475, 729.5], False),
               ("save", "btnSave", [596, 729.5], True),
               ("print", "btnPrint", [717, 729.5], True)]
OK_FRAMES = (2, 25)     # a bounce and a green tick, about a second
FAIL_FRAMES = (26, 61)  # greyed, a slow wobble and a grey cloud, about a second and a half


def art(element, **extra):
    return dict({"art": element}, **extra)


def brush(n):
    tag = "%02d" % n
    # selectColor(n): the indicator shows swatch n, then the panel sends colour n's code
    return {"button": {"up": "btn%s-up" % tag, "over": "btn%s-over" % tag,
                       "down": "btn%s-down" % tag, "hit": "btn%s-up" % tag},
            "press": [["gotoAndStop", n, "renkler_mc"], ["fscommand", CODES.of("btn" + tag)]]}


def symbols():
    s = {
        "bg": art("bg"),
        "title": art("title", origin=[512, 98.4]),
        "backdrop": art("backdrop", origin=[512, 384]),
        "paletteDeco": art("palette-deco"),
        "sun": art("sun"),
        "bar": art("bar"),
        "barDeep": art("bar-deep"),
        "help": {"button": {"up": "help-up", "over": "help-over"}, "press": [["fscommand", CODES.of("btnHelp")]]},
        "exit": {"button": {"up": "exit-up", "over": "exit-over"}, "press": [["fscommand", CODES.of("btnExit")]]},
        "prev": {"button": {"up": "prev-up", "over": "prev-over", "down": "prev-down"},
                 "press": [["fscommand", CODES.of("btnPrev")]], "rollOver": [["sound", "click"]]},
        "next": {"button": {"up": "next-up", "over": "next-over", "down": "next-down"},
                 "press": [["fscommand", CODES.of("btnNext")]], "rollOver": [["sound", "click"]]},
        "pauseFace": art("pause-face", origin=TOGGLE_CENTRE),
        "playFace": art("play-face", origin=TOGGLE_CENTRE),
    }
    # every look a button shows is a symbol of its own, named as its SVG element
    looks = ["help-up", "help-over", "exit-up", "exit-over"]
    for name, instance, centre, confirmed in NEW_BUTTONS:
        looks += ["%s-%s" % (name, l) for l in ("up", "over", "down")]
        s[name] = {"button": {"up": name + "-up", "over": name + "-over", "down": name + "-down"},
                   "origin": centre, "press": [["fscommand", CODES.of(instance)]],
                   "rollOver": [["sound", "click"]]}
        if confirmed:
            s[name + "Ok"] = art(name + "-ok")
            s[name + "Fail"] = art(name + "-fail")
            s[name + "Clip"] = confirmation(name, instance)
    looks += ["%s-%s" % (a, l) for a in ("prev", "next") for l in ("up", "over", "down")]
    looks += ["btn%02d-%s" % (n, l) for n in range(1, 11) for l in ("up", "over", "down")]
    for look in looks:
        s[look] = art(look)
    for n in range(1, 11):
        s["swatch%02d" % n] = art("swatch%02d" % n)
        s["brush%02d" % n] = brush(n)
    for k in range(4):
        s["waves%d" % k] = art("waves%d" % k)
    s.update(indicator=indicator(), waves=waves(), palette=palette(), bottomBar=bottom_bar(),
             toggle=toggle())
    s["pause"] = toggle_button("pauseFace", True, 2)
    s["play"] = toggle_button("playFace", False, 1)
    return s


def confirmation(name, instance):
    """save_mc, print_mc: the button at rest on frame 1; the host sends the clip to
    "ok" or "fail" after the work is done, and the clip comes back to rest on its own."""
    ok0, ok1 = OK_FRAMES
    fail0, fail1 = FAIL_FRAMES
    grey = ["#8A96A3", 0.55]
    button = {"symbol": name, "name": instance, "keys": [
        {"f": 1}, {"f": ok0}, {"f": ok0 + 4, "scale": 1.15}, {"f": ok0 + 8, "scale": 0.96},
        {"f": ok0 + 11, "scale": 1}, {"f": fail0, "tint": ["#8A96A3", 0]},
        {"f": fail0 + 3, "tint": grey, "rotation": -3}, {"f": fail0 + 8, "rotation": 3},
        {"f": fail0 + 13, "rotation": -2}, {"f": fail0 + 18, "rotation": 0},
        {"f": fail1 - 6, "tint": grey}, {"f": fail1, "tint": ["#8A96A3", 0]}]}
    ok = {"symbol": name + "Ok", "from": ok0, "to": ok1, "keys": [
        {"f": ok0, "alpha": 0, "scale": 0.5}, {"f": ok0 + 4, "alpha": 1, "scale": 1},
        {"f": ok1 - 4, "alpha": 1}, {"f": ok1, "alpha": 0}]}
    fail = {"symbol": name + "Fail", "from": fail0, "to": fail1, "keys": [
        {"f": fail0, "alpha": 0}, {"f": fail0 + 6, "alpha": 1}, {"f": fail1 - 6, "alpha": 1},
        {"f": fail1, "alpha": 0}]}
    return {"clip": {"frames": fail1, "loop": False,
                     "labels": {"rest": 1, "ok": ok0, "fail": fail0},
                     "actions": {"1": [["stop"]],
                                 str(ok0): [["play"], ["sound", "done"]],
                                 str(ok1): [["gotoAndStop", 1]],
                                 str(fail0): [["play"], ["sound", "oops"]],
                                 str(fail1): [["gotoAndStop", 1]]},
                     "layers": [button, ok, fail]}}


def indicator():
    """renkler_mc: frame n shows swatch n; it rests on frame 1 until a brush moves it."""
    return {"clip": {"frames": 10, "loop": False, "actions": {"1": [["stop"]]},
                     "layers": [{"symbol": "swatch%02d" % n, "from": n, "to": n}
                                for n in range(1, 11)]}}


def waves():
    """The shrinking sound waves: three arcs, two, one, a dot, nothing; two frames each."""
    return {"clip": {"frames": 10, "loop": True,
                     "layers": [{"symbol": "waves%d" % k, "from": 7 - 2 * k, "to": 8 - 2 * k}
                                for k in (3, 2, 1, 0)]},
            "origin": TOGGLE_CENTRE}


def toggle_button(face, with_waves, goto):
    def look(scale, alpha):
        parts = [{"symbol": face, "scale": scale, "alpha": alpha}]
        if with_waves:
            parts.append({"symbol": "waves", "scale": scale, "alpha": alpha})
        return parts
    # half transparent at rest, larger and opaque under the pointer, opaque while pressed;
    # the hit area is the opaque face, so the half-transparent rest look still takes the mouse
    return {"button": {"up": look(1, 0.5), "over": look(1.25, 1), "down": look(1, 1),
                       "hit": face},
            "release": [["gotoAndStop", goto]]}


def toggle():
    """Frame 1: music on (btnPause), frame 2: music off (btnPlay)."""
    return {"clip": {"frames": 2, "loop": False,
                     "actions": {"1": [["stop"], ["music", "music", 32767]],
                                 "2": [["stop"], ["stopMusic"]]},
                     "layers": [{"symbol": "pause", "name": "btnPause", "from": 1, "to": 1},
                                {"symbol": "play", "name": "btnPlay", "from": 2, "to": 2}]}}


def palette():
    layers = [{"symbol": "paletteDeco"}]
    layers += [{"symbol": "brush%02d" % n, "name": "btn%02d" % n} for n in BRUSH_STACKING]
    layers += [{"symbol": "sun"}, {"symbol": "indicator", "name": "renkler_mc"}]
    return {"clip": {"frames": 1, "layers": layers}}


def bottom_bar():
    layers = [{"symbol": "barDeep"}, {"symbol": "bar"}]
    for name, instance, _, confirmed in NEW_BUTTONS:
        if confirmed:
            layers.append({"symbol": name + "Clip", "name": name + "_mc"})
        else:
            layers.append({"symbol": name, "name": instance})
    layers += [{"symbol": "help", "name": "btnHelp"}, {"symbol": "exit", "name": "btnExit"}]
    return {"clip": {"frames": 1, "layers": layers}, "origin": [512, BAR_CENTRE_AT_REST]}


def timeline():
    layers = [
        # the host never addresses these three; their names serve inspection in tests
        {"symbol": "bg", "name": "background", "keys": [{"f": 1, "alpha": 0}, {"f": 15, "alpha": 1}]},
        {"symbol": "title", "name": "title", "from": 10,
         "keys": [{"f": 10, "x": 512, "y": -55.6}, {"f": 20, "y": 98.4}]},
        {"symbol": "palette", "name": "palette_mc", "from": 15,
         "keys": [{"f": 15, "alpha": 0.05}, {"f": 30, "alpha": 1}]},
        {"symbol": "bottomBar", "name": "bar_mc", "from": 20,
         "keys": [{"f": 20, "x": 512, "y": BAR_CENTRE_AT_START},
                  {"f": 30, "y": BAR_CENTRE_AT_REST}]},
        {"symbol": "backdrop", "name": "backdrop", "from": 20,
         "keys": [{"f": 20, "scaleY": 0.04}, {"f": 30, "scaleY": 1}]},
        {"symbol": "prev", "name": "btnPrev", "from": 30},
        {"symbol": "next", "name": "btnNext", "from": 30},
        {"symbol": "toggle", "name": "music_mc", "from": 30},
    ]
    # the intro ends here: the panel stops and tells the program to start, once
    return {"frames": 30, "loop": False, "actions": {"30": [["stop"], ["fscommand", CODES.start()]]},
            "layers": layers}


def movie():
    return {"stage": [1024, 768], "fps": 24, "background": "#FFFFFF", "art": "vivido.svg",
            "sounds": {"music": "sounds/music.mp3", "click": "sounds/click.mp3",
                       "done": "sounds/done.mp3", "oops": "sounds/oops.mp3"},
            "symbols": symbols(), "timeline": timeline()}


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "movie.json")
    with open(out, "w", encoding="utf-8") as f:
        json.dump(movie(), f, indent=1, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    main()

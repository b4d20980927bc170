#!/usr/bin/env python3
"""Writes bench.svg, intro.json and rest.json: the artwork of the player benchmark's movies: a full-stage
background of gradient rays around a shaded ellipse (the costly kind of artwork the
panels have), a title of stroked letters-like blobs, ten buttons and a small looping
wave, and two movies of it (everything moving at once, for ever; and the same
at rest but for the wave). Run it from this folder; the result is committed beside it."""
import math

W, H = 1024, 768
out = [f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {W} {H}" width="{W}" height="{H}">',
       '<defs>',
       '<radialGradient id="glow" cx="0.5" cy="0.5" r="0.5">'
       '<stop offset="0" stop-color="#FFFFFF"/><stop offset="0.6" stop-color="#1E88BC"/>'
       '<stop offset="1" stop-color="#161B88"/></radialGradient>',
       '<linearGradient id="ray" x1="0" y1="0" x2="1" y2="1">'
       '<stop offset="0" stop-color="#FF9900"/><stop offset="1" stop-color="#FFCC33"/></linearGradient>',
       '<linearGradient id="pill" x1="0" y1="0" x2="0" y2="1">'
       '<stop offset="0" stop-color="#00A0C6"/><stop offset="0.5" stop-color="#FFFFFF"/>'
       '<stop offset="1" stop-color="#00A0C6"/></linearGradient>',
       '</defs>', '<g id="bg">', f'<rect x="-50" y="-50" width="{W + 100}" height="{H + 100}" fill="#FFCC33"/>']
cx, cy, r = W / 2, H / 2, 1200
for i in range(24):
    a0, a1 = 2 * math.pi * i / 24, 2 * math.pi * (i + 0.5) / 24
    pts = [(cx, cy), (cx + r * math.cos(a0), cy + r * math.sin(a0)), (cx + r * math.cos(a1), cy + r * math.sin(a1))]
    out.append('<polygon fill="url(#ray)" points="' + ' '.join(f'{x:.1f},{y:.1f}' for x, y in pts) + '"/>')
out.append(f'<ellipse cx="{cx}" cy="{cy}" rx="430" ry="330" fill="url(#glow)" stroke="#FEDE58" stroke-width="12"/>')
out.append('</g>')
out.append('<g id="title">')
for i in range(12):
    x = 250 + i * 45
    out.append(f'<path d="M {x} 60 c 20 -10 40 10 35 40 c -5 30 -40 40 -45 10 z" fill="#F0037F" '
               f'stroke="#161B88" stroke-width="4"/>')
out.append('</g>')
for i in range(10):
    x, y = 60 + i * 95, 640
    out.append(f'<g id="btn{i}-up"><rect x="{x}" y="{y}" width="80" height="40" rx="20" fill="#00A0C6" '
               f'stroke="#0A50A1" stroke-width="3"/><circle cx="{x + 20}" cy="{y + 20}" r="12" fill="#FFFFFF"/></g>')
    out.append(f'<g id="btn{i}-over"><rect x="{x}" y="{y}" width="80" height="40" rx="20" fill="url(#pill)" '
               f'stroke="#0A50A1" stroke-width="3"/><circle cx="{x + 20}" cy="{y + 20}" r="12" fill="#FFFFFF"/></g>')
for i in range(3):
    out.append(f'<path id="arc{i}" d="M {70 + 8 * i} {700 - 10 - 6 * i} a {12 + 6 * i} {12 + 6 * i} 0 0 1 0 {20 + 12 * i}" '
               'fill="none" stroke="#0A50A1" stroke-width="4" stroke-linecap="round"/>')
out.append('</svg>')
open('bench.svg', 'w').write('\n'.join(out) + '\n')

import json


def movie(intro):
    symbols = {"bg": {"art": "bg"}, "title": {"art": "title"}}
    for i in range(10):
        symbols[f"btn{i}-up"] = {"art": f"btn{i}-up"}
        symbols[f"btn{i}-over"] = {"art": f"btn{i}-over"}
        symbols[f"btn{i}"] = {"button": {"up": f"btn{i}-up", "over": f"btn{i}-over"},
                              "press": [["fscommand", str(i)]]}
    for i in range(3):
        symbols[f"arc{i}"] = {"art": f"arc{i}"}
    symbols["wave"] = {"clip": {"frames": 10, "layers": [
        {"symbol": f"arc{i}", "from": 1, "to": 2 * (3 - i)} for i in range(3)]}}
    if intro:
        symbols["show"] = {"clip": {"frames": 48, "layers": [
            {"symbol": "bg", "keys": [{"f": 1, "alpha": 0.05}, {"f": 49, "alpha": 1}]},
            {"symbol": "title", "keys": [{"f": 1, "scale": 0.12, "rotation": 0},
                                         {"f": 49, "scale": 1.3, "rotation": 360}]},
        ] + [{"name": f"b{i}", "symbol": f"btn{i}",
              "keys": [{"f": 1, "y": 820}, {"f": 25, "y": 660}, {"f": 49, "y": 820}]} for i in range(10)]}}
        layers = [{"symbol": "show"}, {"symbol": "wave"}]
    else:
        layers = [{"symbol": "bg"}, {"symbol": "title"}] + \
                 [{"name": f"b{i}", "symbol": f"btn{i}"} for i in range(10)] + [{"symbol": "wave"}]
    return {"stage": [1024, 768], "fps": 24, "art": "bench.svg", "symbols": symbols,
            "timeline": {"frames": 1, "layers": layers}}


for name, intro in (("intro.json", True), ("rest.json", False)):
    with open(name, "w") as f:
        json.dump(movie(intro), f, indent=1)
        f.write("\n")

#!/usr/bin/env python3
"""Writes the colouring book's fixture pages (GIF89a, four-colour palette).

Run from this folder: python3 make_pages.py
The geometry below is what tst_vivido_book.cpp relies on; change both together.
"""

import math
import struct

DARK, LIGHT, BLACK, WHITE = 0, 1, 2, 3
PALETTE = [(0x66, 0x66, 0x66), (0xC0, 0xC0, 0xC0), (0, 0, 0), (255, 255, 255)]


class Page:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = bytearray([WHITE]) * (w * h)

    def put(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y * self.w + x] = c

    def fill(self, x0, y0, x1, y1, c):
        """Inclusive rectangle."""
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.put(x, y, c)

    def frame(self, x0, y0, x1, y1, t, c=BLACK):
        """A rectangle outline t pixels thick, inside x0..x1, y0..y1."""
        self.fill(x0, y0, x1, y0 + t - 1, c)
        self.fill(x0, y1 - t + 1, x1, y1, c)
        self.fill(x0, y0, x0 + t - 1, y1, c)
        self.fill(x1 - t + 1, y0, x1, y1, c)

    def ellipse(self, cx, cy, a, b, c=BLACK):
        """A one-pixel outline whose pixels join at least diagonally."""
        steps = int(8 * (a + b))
        for i in range(steps):
            t = 2 * math.pi * i / steps
            self.put(round(cx + a * math.cos(t)), round(cy + b * math.sin(t)), c)


def lzw(indices, min_size=2):
    clear, end = 1 << min_size, (1 << min_size) + 1
    bits, nbits, out = 0, 0, bytearray()

    def emit(code, size):
        nonlocal bits, nbits
        bits |= code << nbits
        nbits += size
        while nbits >= 8:
            out.append(bits & 0xFF)
            bits >>= 8
            nbits -= 8

    def reset():
        return {}, end + 1, min_size + 1

    table, next_code, size = reset()
    emit(clear, size)
    prefix = indices[0]
    for k in indices[1:]:
        key = (prefix << 8) | k
        if key in table:
            prefix = table[key]
            continue
        emit(prefix, size)
        if next_code < 4096:
            table[key] = next_code
            next_code += 1
            if next_code > (1 << size) and size < 12:
                size += 1
        else:
            emit(clear, size)
            table, next_code, size = reset()
        prefix = k
    emit(prefix, size)
    # The decoder takes one more entry on reading that last code; when that
    # entry fills the width, the end code follows at the next width.
    if next_code >= (1 << size) and size < 12:
        size += 1
    emit(end, size)
    if nbits:
        out.append(bits & 0xFF)
    return bytes(out)


def gif(page):
    data = bytearray(b"GIF89a")
    data += struct.pack("<HHBBB", page.w, page.h, 0x91, 0, 0)
    for rgb in PALETTE:
        data += bytes(rgb)
    data += bytes([0x21, 0xF9, 4, 0, 0, 0, 0, 0])
    data += b"\x2c" + struct.pack("<HHHHB", 0, 0, page.w, page.h, 0)
    data.append(2)
    body = lzw(page.px)
    for i in range(0, len(body), 255):
        chunk = body[i:i + 255]
        data.append(len(chunk))
        data += chunk
    data += b"\x00\x3b"
    return bytes(data)


def fill_page():
    """G002, 640 x 480: the regions the fill tests press on."""
    p = Page(640, 480)
    # Box A: a 3-pixel frame; inside it a light grey run along the top and a
    # dark grey run down the left; outside it another light grey run on top.
    p.frame(100, 100, 299, 299, 3)
    p.fill(103, 103, 296, 103, LIGHT)
    p.fill(103, 104, 103, 296, DARK)
    p.fill(100, 99, 299, 99, LIGHT)
    # Box B: a 2-pixel frame split corner to corner by a one-pixel diagonal.
    p.frame(350, 100, 549, 299, 2)
    for i in range(196):
        p.put(352 + i, 102 + i, BLACK)
    # Box C: a small box.
    p.frame(100, 350, 199, 429, 2)
    return p


def outline_page(w, h):
    """One-pixel outlines spread over the page, for the stretch tests."""
    p = Page(w, h)
    p.frame(0, 0, w - 1, h - 1, 1)
    p.ellipse(w // 4, h // 3, w // 6, h // 5)
    p.ellipse(w // 4 + 1, h // 3, w // 6 + 3, h // 5 + 3, DARK)
    p.ellipse(3 * w // 4, h // 3, w // 7, h // 4)
    p.frame(w // 2 - 60, 2 * h // 3 - 40, w // 2 + 61, 2 * h // 3 + 41, 1)
    for x in range(w // 2 - 59, w // 2 + 61, 7):
        p.fill(x, 2 * h // 3 - 39, x, 2 * h // 3 + 40, BLACK)
    p.fill(w // 2 + 62, 2 * h // 3 - 40, w // 2 + 62, 2 * h // 3 + 41, LIGHT)
    return p


def main():
    pages = {
        "G001.gif": outline_page(641, 481),
        "G002.gif": fill_page(),
        "G003.gif": outline_page(715, 488),
        "G004.gif": outline_page(640, 480),
        "G030.gif": outline_page(638, 478),
    }
    for name, page in pages.items():
        with open(name, "wb") as f:
            f.write(gif(page))
    # A page the decoder rejects: a GIF header with no image behind it.
    with open("G005.gif", "wb") as f:
        f.write(b"GIF89a" + struct.pack("<HHBBB", 640, 480, 0x91, 0, 0) + b"\x00" * 12 + b"\x2c\xff")


if __name__ == "__main__":
    main()

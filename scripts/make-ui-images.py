#!/usr/bin/env python3
"""Draws the bitmaps and icons of the desktop controls.

The controls name their pictures by resource number: the title strip (168 is
the fill repeated along the strip, 169 the 559 x 70 picture at its left end),
the combo-box arrow (171, 16 x 17) and the check-box cell icons (176
unchecked, 177 checked, 16 x 16).  They are drawn here from simple shapes and
written as PNG files under src/ui/controls/res, which the build turns into Qt
resources: bitmaps/<number>.png and icons/<number>.png.  Run it from anywhere;
it rewrites the files in place.
"""

import importlib.util
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "src", "ui", "controls", "res")

# The check-box drawing and the 16-colour palette are shared with the
# templates' images, so that the tool and the generated projects agree.
_spec = importlib.util.spec_from_file_location(
    "template_images", os.path.join(HERE, "make-template-images.py"))
template_images = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(template_images)

STRIP_TOP = (28, 50, 157)        # the panel title colour
STRIP_BOTTOM = (212, 225, 238)   # the theme background below the strip
STRIP_HEIGHT = 70


def write_png(path, pixels):
    """RGB or RGBA rows (top-down) as an 8-bit PNG."""
    height, width = len(pixels), len(pixels[0])
    alpha = len(pixels[0][0]) == 4
    raw = b"".join(b"\0" + b"".join(bytes(p) for p in row) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6 if alpha else 2, 0, 0, 0)
    data = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "wb") as f:
        f.write(data)
    print("wrote", os.path.relpath(full, os.path.join(HERE, "..")), len(data), "bytes")


def mix(a, b, t):
    return tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))


def strip_column(y):
    """The strip's colour in row y: the title colour fading into the theme."""
    return mix(STRIP_TOP, STRIP_BOTTOM, (y / (STRIP_HEIGHT - 1)) ** 1.6)


def strip_fill():
    return [[strip_column(y)] * 8 for y in range(STRIP_HEIGHT)]


def strip_left():
    """A row of soft rings on the strip, fading out well before the right end
    so that the fill continues it without a seam."""
    width = 559
    px = [[strip_column(y)] * width for y in range(STRIP_HEIGHT)]
    rings = [(34, 26, 22), (86, 30, 17), (128, 24, 12), (160, 28, 8)]
    for x in range(width):
        fade = max(0.0, 1.0 - x / 320.0)
        if fade == 0.0:
            continue
        for y in range(STRIP_HEIGHT):
            glow = 0.0
            for cx, cy, r in rings:
                d = math.hypot(x - cx, y - cy)
                glow = max(glow, max(0.0, 1.0 - abs(d - r) / 2.5))
                glow = max(glow, 0.35 * max(0.0, 1.0 - d / r))
            px[y][x] = mix(px[y][x], (255, 255, 255), 0.45 * glow * fade)
    return px


def combo_arrow():
    """16 x 17: a small flat button with a downward triangle, on the window colour."""
    w, h = 16, 17
    white, outline, dark = (255, 255, 255), (107, 161, 184), STRIP_TOP
    px = [[white] * w for _ in range(h)]
    for y in range(1, h - 1):
        face = mix((236, 243, 250), (190, 210, 230), (y - 1) / (h - 3))
        for x in range(1, w - 1):
            px[y][x] = face
    for x in range(1, w - 1):
        px[0][x] = px[h - 1][x] = outline
    for y in range(1, h - 1):
        px[y][0] = px[y][w - 1] = outline
    for i, half in enumerate([4, 3, 2, 1, 0]):
        for x in range(7 - half, 8 + half + 1):
            if x < w - 1:
                px[6 + i][x] = dark
    return px


def as_rgba(icon):
    """A 16-colour icon of the templates' script as RGBA rows."""
    pal = template_images.PALETTE
    return [[(0, 0, 0, 0) if p is template_images.TRANSPARENT else pal[p] + (255,) for p in row]
            for row in icon]


def main():
    write_png("bitmaps/168.png", strip_fill())
    write_png("bitmaps/169.png", strip_left())
    write_png("bitmaps/171.png", combo_arrow())
    write_png("icons/176.png", as_rgba(template_images.check_box(False)))
    write_png("icons/177.png", as_rgba(template_images.check_box(True)))


if __name__ == "__main__":
    main()

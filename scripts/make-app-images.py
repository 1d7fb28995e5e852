#!/usr/bin/env python3
"""Draws the bitmaps and icons of the desktop application.

The application names its pictures by resource number: the toolbar strip
(128, twelve 16 x 15 buttons side by side), the About picture (163,
500 x 375) with its OK button (164, 80 x 29), and the project tree's images
(130 class, 131 member, 155 class inheriting a definition, 154 class whose
definition others inherit; 16 x 16), the settings pages' image (153, a
sheet with a cog; 16 x 16), the validation message's (175; 16 x 16), the
node image of the tree icons page (159; its selected node shows 160), the
picture of the main dialog settings' browse button (181, 20 x 17), the
generation report's images (160 running, an arrow; 166 done; 182 error; 189
disabled; 16 x 16), the option panels' header images (192 generate, 190 open
project, 191 compile; 16 x 16) and their details button (193 collapsed, 194
expanded; 16 x 16).  They are drawn here from simple shapes
and a small block alphabet and written as PNG files under src/ui/app/res,
which the build turns into Qt resources beside the controls' pictures.  Run
it from anywhere; it rewrites the files in place.
"""

import importlib.util
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))

# The PNG writer and the colour mixing are the controls' script's.
_spec = importlib.util.spec_from_file_location("ui_images", os.path.join(HERE, "make-ui-images.py"))
ui_images = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(ui_images)
ui_images.ROOT = os.path.join(HERE, "..", "src", "ui", "app", "res")
write_png, mix = ui_images.write_png, ui_images.mix

NAVY = (28, 50, 157)          # the panel title colour
THEME = (212, 225, 238)       # the theme background
EDIT = (152, 2, 2)            # the edit text colour
ORANGE = (255, 181, 92)       # the generation dialog colour
WHITE = (255, 255, 255)
INK = (40, 40, 60)
CLEAR = (0, 0, 0, 0)

# A 5 x 7 block alphabet for the few words the pictures carry.
GLYPHS = {
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "C": ["01111", "10000", "10000", "10000", "10000", "10000", "01111"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "F": ["11111", "10000", "10000", "11110", "10000", "10000", "10000"],
    "G": ["01111", "10000", "10000", "10011", "10001", "10001", "01111"],
    "I": ["11111", "00100", "00100", "00100", "00100", "00100", "11111"],
    "K": ["10001", "10010", "10100", "11000", "10100", "10010", "10001"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "N": ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "P": ["11110", "10001", "10001", "11110", "10000", "10000", "10000"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    "U": ["10001", "10001", "10001", "10001", "10001", "10001", "01110"],
    "V": ["10001", "10001", "10001", "10001", "10001", "01010", "00100"],
    "0": ["01110", "10001", "10011", "10101", "11001", "10001", "01110"],
    "1": ["00100", "01100", "00100", "00100", "00100", "00100", "01110"],
    ".": ["00000", "00000", "00000", "00000", "00000", "01100", "01100"],
    "?": ["01110", "10001", "00001", "00110", "00100", "00000", "00100"],
    " ": ["00000"] * 7,
}


def canvas(w, h, colour):
    return [[colour] * w for _ in range(h)]


def rect(px, x0, y0, x1, y1, colour):
    """Fills x0..x1, y0..y1 inclusive, clipped to the picture."""
    for y in range(max(y0, 0), min(y1, len(px) - 1) + 1):
        for x in range(max(x0, 0), min(x1, len(px[0]) - 1) + 1):
            px[y][x] = colour


def outline(px, x0, y0, x1, y1, colour):
    rect(px, x0, y0, x1, y0, colour)
    rect(px, x0, y1, x1, y1, colour)
    rect(px, x0, y0, x0, y1, colour)
    rect(px, x1, y0, x1, y1, colour)


def text_width(text, scale):
    return len(text) * 6 * scale - scale


def text(px, x, y, words, scale, colour):
    for i, ch in enumerate(words):
        for gy, row in enumerate(GLYPHS[ch]):
            for gx, bit in enumerate(row):
                if bit == "1":
                    left = x + (i * 6 + gx) * scale
                    rect(px, left, y + gy * scale, left + scale - 1, y + gy * scale + scale - 1, colour)


def about_picture():
    """500 x 375: a navy sky fading into the theme, a ring of class boxes and
    the tool's name; the lower right corner stays plain for the OK button."""
    w, h = 500, 375
    px = [[mix(NAVY, THEME, (y / (h - 1)) ** 1.3)] * w for y in range(h)]
    # Soft concentric rings behind the boxes.
    cx, cy = 370, 120
    for y in range(h):
        for x in range(w):
            d = math.hypot(x - cx, y - cy)
            glow = max(0.0, 1.0 - abs((d % 38) - 19) / 19.0) * max(0.0, 1.0 - d / 260.0)
            if glow > 0:
                px[y][x] = mix(px[y][x], WHITE, 0.18 * glow)
    # A small class tree: a root box and its children joined by lines.
    boxes = [(340, 60), (290, 130), (370, 130), (450, 130), (330, 200), (410, 200)]
    links = [(0, 1), (0, 2), (0, 3), (2, 4), (2, 5)]
    for a, b in links:
        (xa, ya), (xb, yb) = boxes[a], boxes[b]
        for t in range(101):
            x = int(xa + 16 + (xb - xa) * t / 100)
            y = int(ya + 12 + (yb - ya) * t / 100)
            rect(px, x, y, x + 1, y + 1, WHITE)
    for i, (x, y) in enumerate(boxes):
        face = ORANGE if i == 0 else THEME
        rect(px, x, y, x + 32, y + 24, face)
        outline(px, x, y, x + 32, y + 24, NAVY)
        rect(px, x + 5, y + 7, x + 27, y + 8, NAVY)
        rect(px, x + 5, y + 13, x + 20, y + 14, EDIT)
        rect(px, x + 5, y + 18, x + 24, y + 19, EDIT)
    # The name and two lines under it.
    text(px, 30, 250, "PELLACOR", 6, WHITE)
    rect(px, 30, 300, 30 + text_width("PELLACOR", 6), 302, ORANGE)
    text(px, 30, 314, "CONFIGURATION CLASS", 2, NAVY)
    text(px, 30, 334, "TOOLKIT  V 0.1", 2, NAVY)
    outline(px, 0, 0, w - 1, h - 1, NAVY)
    return px


def ok_button():
    """80 x 29: a rounded orange button with OK in navy."""
    w, h = 80, 29
    px = canvas(w, h, THEME)
    for y in range(h):
        for x in range(w):
            corner = min(x, w - 1 - x) + min(y, h - 1 - y)
            if corner >= 2:
                px[y][x] = mix(WHITE, ORANGE, 0.25 + 0.75 * y / (h - 1))
    for x in range(2, w - 2):
        px[0][x] = px[h - 1][x] = NAVY
    for y in range(2, h - 2):
        px[y][0] = px[y][w - 1] = NAVY
    for d in ((1, 1), (w - 2, 1), (1, h - 2), (w - 2, h - 2)):
        px[d[1]][d[0]] = NAVY
    text(px, (w - text_width("OK", 2)) // 2, (h - 14) // 2, "OK", 2, NAVY)
    return px


def button_strip(images):
    """Toolbar pictures of 16 x 15 side by side."""
    rows = []
    for y in range(15):
        rows.append([p for image in images for p in image[y]])
    return rows


def tool(draw):
    px = canvas(16, 15, CLEAR)
    draw(px)
    return px


PAPER, LINE, GREY, DARK = WHITE + (255,), INK + (255,), (150, 150, 160, 255), (70, 70, 80, 255)
BLUE_A, YELLOW_A, RED_A = NAVY + (255,), (240, 200, 80, 255), EDIT + (255,)


def page(px, x0, y0, x1, y1):
    rect(px, x0, y0, x1, y1, PAPER)
    outline(px, x0, y0, x1, y1, LINE)


def icon_new(px):
    page(px, 3, 1, 12, 14)
    rect(px, 10, 1, 12, 3, CLEAR)
    rect(px, 10, 3, 12, 3, LINE)
    rect(px, 10, 1, 10, 3, LINE)


def icon_open(px):
    rect(px, 1, 4, 7, 5, YELLOW_A)
    rect(px, 1, 5, 13, 13, YELLOW_A)
    outline(px, 1, 5, 13, 13, LINE)
    rect(px, 4, 8, 15, 8, LINE)


def icon_save(px):
    rect(px, 1, 1, 14, 13, BLUE_A)
    rect(px, 4, 2, 11, 6, PAPER)
    rect(px, 4, 9, 11, 13, GREY)
    rect(px, 9, 10, 10, 12, DARK)


def icon_cut(px):
    for i in range(7):
        px[1 + i][4 + i // 2] = LINE
        px[1 + i][11 - i // 2] = LINE
    outline(px, 2, 9, 6, 13, RED_A)
    outline(px, 9, 9, 13, 13, RED_A)


def icon_copy(px):
    page(px, 1, 1, 9, 10)
    page(px, 6, 4, 14, 14)


def icon_paste(px):
    rect(px, 2, 2, 11, 14, (180, 120, 60, 255))
    rect(px, 5, 1, 8, 3, GREY)
    page(px, 7, 6, 14, 14)


def icon_print(px):
    page(px, 4, 1, 11, 6)
    rect(px, 1, 6, 14, 11, GREY)
    outline(px, 1, 6, 14, 11, LINE)
    page(px, 4, 10, 11, 14)


def icon_large(px):
    for x, y in ((1, 1), (9, 1), (1, 8), (9, 8)):
        rect(px, x, y, x + 5, y + 5, BLUE_A)


def icon_small(px):
    for y in (2, 6, 10):
        for x in (1, 8):
            rect(px, x, y, x + 2, y + 2, BLUE_A)
            rect(px, x + 4, y + 1, x + 6, y + 1, LINE)


def icon_list(px):
    for y in (2, 5, 8, 11):
        rect(px, 1, y, 2, y + 1, BLUE_A)
        rect(px, 4, y, 13, y, LINE)


def icon_details(px):
    for y in (2, 5, 8, 11):
        rect(px, 1, y, 2, y + 1, BLUE_A)
        rect(px, 4, y, 7, y, LINE)
        rect(px, 9, y, 14, y, GREY)


def icon_about(px):
    text(px, 2, 0, "?", 2, BLUE_A)


def tree_icon(kind):
    """16 x 16 tree images: a class box, a member bullet, and the class box
    marked as inheriting (arrow) or as inherited (bar across)."""
    px = canvas(16, 16, CLEAR)
    if kind == "member":
        for y in range(16):
            for x in range(16):
                d = abs(x - 7.5) + abs(y - 7.5)
                if d <= 5.5:
                    px[y][x] = (mix((120, 200, 120), (20, 110, 40), (y - 2) / 11) + (255,)) if d <= 4.5 else LINE
        return px
    face = {"class": (120, 160, 230), "inherits": (170, 200, 240), "inherited": ORANGE}[kind]
    rect(px, 1, 2, 14, 13, face + (255,))
    outline(px, 1, 2, 14, 13, BLUE_A)
    rect(px, 1, 2, 14, 4, BLUE_A)
    rect(px, 3, 7, 11, 7, LINE)
    rect(px, 3, 10, 9, 10, LINE)
    if kind == "inherits":
        for i in range(5):
            rect(px, 10 + i, 11 - i, 10 + i, 11 + i, RED_A)
    elif kind == "inherited":
        rect(px, 9, 9, 15, 15, PAPER)
        outline(px, 9, 9, 15, 15, RED_A)
        rect(px, 11, 11, 13, 13, RED_A)
    return px


def settings_icon():
    """16 x 16 image of a settings page: a sheet of paper with a cog."""
    px = canvas(16, 16, CLEAR)
    rect(px, 2, 1, 11, 14, PAPER)
    outline(px, 2, 1, 11, 14, BLUE_A)
    for y in (4, 6, 8):
        rect(px, 4, y, 9, y, LINE)
    cog(px, 11, 11, (2.0, 2.6, 3.6, 4.6), RED_A, ORANGE + (255,))
    return px


def cog(px, cx, cy, radii, inner, outer):
    """A cog with eight teeth around (cx, cy): radii are the hole, the inner
    ring, the body and the teeth's tips."""
    hole, ring, body, tips = radii
    for y in range(len(px)):
        for x in range(len(px[0])):
            d = math.hypot(x - cx, y - cy)
            tooth = int(round(math.atan2(y - cy, x - cx) / (math.pi / 4))) % 2 == 0
            if d <= hole:
                px[y][x] = PAPER
            elif d <= body or (tooth and d <= tips):
                px[y][x] = outer if d > ring else inner


def disc(px, cx, cy, radius, face, edge):
    """A filled circle with a one-pixel edge."""
    for y in range(len(px)):
        for x in range(len(px[0])):
            d = math.hypot(x - cx, y - cy)
            if d <= radius - 1:
                px[y][x] = face
            elif d <= radius:
                px[y][x] = edge


def line(px, x0, y0, x1, y1, colour, width=1):
    steps = max(abs(x1 - x0), abs(y1 - y0)) * 2 + 1
    for t in range(steps + 1):
        x = x0 + (x1 - x0) * t / steps
        y = y0 + (y1 - y0) * t / steps
        rect(px, int(round(x)), int(round(y)), int(round(x)) + width - 1, int(round(y)) + width - 1, colour)


def report_icon(kind):
    """16 x 16 images of the generation report and the option panels."""
    px = canvas(16, 16, CLEAR)
    if kind == "running":
        # A right arrow: it also joins the pictures of a panel's header.
        rect(px, 2, 6, 9, 9, BLUE_A)
        for i in range(6):
            rect(px, 9 + i, 2 + i, 9 + i, 13 - i, BLUE_A)
    elif kind == "done":
        disc(px, 7.5, 7.5, 7.5, (60, 170, 70, 255), (20, 100, 30, 255))
        line(px, 4, 8, 6, 11, PAPER, 2)
        line(px, 6, 11, 11, 4, PAPER, 2)
    elif kind == "error":
        disc(px, 7.5, 7.5, 7.5, (210, 40, 40, 255), (120, 10, 10, 255))
        line(px, 5, 5, 10, 10, PAPER, 2)
        line(px, 10, 5, 5, 10, PAPER, 2)
    elif kind == "disabled":
        disc(px, 7.5, 7.5, 7.5, (190, 190, 200, 255), (110, 110, 120, 255))
        rect(px, 4, 7, 11, 8, PAPER)
    elif kind == "generate":
        page(px, 3, 1, 12, 14)
        for y in (4, 6, 8, 10):
            rect(px, 5, y, 10, y, LINE)
        rect(px, 9, 9, 14, 14, ORANGE + (255,))
        outline(px, 9, 9, 14, 14, RED_A)
    elif kind == "open":
        icon_open(px)
    elif kind == "compile":
        cog(px, 7.5, 7.5, (2.2, 3.2, 5.2, 7.2), DARK, GREY)
    return px


def details_button(expanded):
    """16 x 16: a framed button with two chevrons, up when the panel is open."""
    px = canvas(16, 16, THEME + (255,))
    rect(px, 1, 1, 14, 14, ORANGE + (255,))
    outline(px, 1, 1, 14, 14, BLUE_A)
    for top in (4, 8):
        for i in range(4):
            y = top + (3 - i if expanded else i)
            rect(px, 4 + i, y, 4 + i, y, BLUE_A)
            rect(px, 11 - i, y, 11 - i, y, BLUE_A)
    return px


def info_icon():
    """16 x 16 image of the validation page's message panel: a blue disc
    with a white i."""
    px = canvas(16, 16, CLEAR)
    for y in range(16):
        for x in range(16):
            d = math.hypot(x - 7.5, y - 7.5)
            if d <= 7.5:
                px[y][x] = BLUE_A if d > 6.5 else (60, 110, 210, 255)
    rect(px, 7, 3, 8, 4, PAPER)
    rect(px, 7, 6, 8, 12, PAPER)
    rect(px, 6, 12, 9, 12, PAPER)
    return px


def node_icon():
    """16 x 16 image of a navigation-tree node: a box with two branches."""
    px = canvas(16, 16, CLEAR)
    face = (120, 160, 230)
    rect(px, 3, 4, 3, 12, LINE)
    rect(px, 3, 8, 7, 8, LINE)
    rect(px, 3, 12, 7, 12, LINE)
    rect(px, 0, 0, 6, 5, face + (255,))
    outline(px, 0, 0, 6, 5, BLUE_A)
    for y in (6, 10):
        rect(px, 8, y, 15, y + 4, PAPER)
        outline(px, 8, y, 15, y + 4, BLUE_A)
    return px


def browse_button():
    """20 x 17: a flat theme button with three dots, as "..." reads."""
    w, h = 20, 17
    px = [[mix(WHITE, THEME, y / (h - 1))] * w for y in range(h)]
    outline(px, 0, 0, w - 1, h - 1, (107, 161, 184))
    for x in (5, 9, 13):
        rect(px, x, 10, x + 1, 11, NAVY)
    return px


def main():
    write_png("bitmaps/128.png", button_strip([tool(f) for f in (
        icon_new, icon_open, icon_save, icon_cut, icon_copy, icon_paste, icon_print,
        icon_large, icon_small, icon_list, icon_details, icon_about)]))
    write_png("bitmaps/163.png", about_picture())
    write_png("bitmaps/164.png", ok_button())
    write_png("icons/130.png", tree_icon("class"))
    write_png("icons/131.png", tree_icon("member"))
    write_png("icons/154.png", tree_icon("inherited"))
    write_png("icons/155.png", tree_icon("inherits"))
    write_png("icons/153.png", settings_icon())
    write_png("icons/175.png", info_icon())
    write_png("icons/159.png", node_icon())
    write_png("bitmaps/181.png", browse_button())
    for number, kind in ((160, "running"), (166, "done"), (182, "error"), (189, "disabled"),
                         (190, "open"), (191, "compile"), (192, "generate")):
        write_png("icons/%d.png" % number, report_icon(kind))
    write_png("bitmaps/193.png", details_button(False))
    write_png("bitmaps/194.png", details_button(True))


if __name__ == "__main__":
    main()

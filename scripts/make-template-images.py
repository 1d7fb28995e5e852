#!/usr/bin/env python3
"""Draws the small icons and bitmaps of the templates folder.

The generated Windows projects need a few images (an empty tree icon, the
check-box icons of the table cells, the combo-box button bitmaps of both DLL
skeletons and the test application's icon).  They are drawn here from simple shapes and written as
16-colour .ico files and 24-bit .bmp files, so that nothing is taken from an
existing product.  Run it from anywhere; it rewrites the files in place.
"""

import os
import struct

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "templates")

# Our 16-colour palette (index -> RGB); index 0 is used for transparent pixels.
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, DARK_GREY, LIGHT_GREY, WHITE, NAVY, BLUE = 0, 8, 7, 15, 4, 12
TRANSPARENT = None


def blank(size):
    return [[TRANSPARENT] * size for _ in range(size)]


def fill(img, x0, y0, x1, y1, colour):
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            img[y][x] = colour


def frame(img, x0, y0, x1, y1, colour):
    for x in range(x0, x1 + 1):
        img[y0][x] = img[y1][x] = colour
    for y in range(y0, y1 + 1):
        img[y][x0] = img[y][x1] = colour


def icon_image(pixels):
    """One 4-bit icon image: header, palette, colour rows, mask rows (bottom-up)."""
    size = len(pixels)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 4, 0, 0, 0, 0, 16, 0)
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for (r, g, b) in PALETTE)
    colour_stride = ((size * 4 + 31) // 32) * 4
    mask_stride = ((size + 31) // 32) * 4
    colour_rows, mask_rows = b"", b""
    for row in reversed(pixels):
        nibbles = [0 if p is TRANSPARENT else p for p in row]
        packed = bytes((nibbles[i] << 4) | nibbles[i + 1] for i in range(0, size, 2))
        colour_rows += packed.ljust(colour_stride, b"\0")
        bits = 0
        for p in row:
            bits = (bits << 1) | (1 if p is TRANSPARENT else 0)
        mask = bits.to_bytes((size + 7) // 8, "big")
        mask_rows += mask.ljust(mask_stride, b"\0")
    return header + palette + colour_rows + mask_rows


def write_icon(path, images):
    entries, blobs = b"", b""
    offset = 6 + 16 * len(images)
    for pixels in images:
        blob = icon_image(pixels)
        size = len(pixels)
        entries += struct.pack("<BBBBHHII", size % 256, size % 256, 16, 0, 1, 4, len(blob), offset)
        blobs += blob
        offset += len(blob)
    data = struct.pack("<HHH", 0, 1, len(images)) + entries + blobs
    save(path, data)


def write_bmp(path, pixels):
    """24-bit bitmap of RGB tuples, rows given top-down."""
    height, width = len(pixels), len(pixels[0])
    stride = ((width * 3 + 3) // 4) * 4
    rows = b""
    for row in reversed(pixels):
        line = b"".join(struct.pack("<BBB", b, g, r) for (r, g, b) in row)
        rows += line.ljust(stride, b"\0")
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(rows), 2835, 2835, 0, 0)
    file_header = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(rows), 0, 0, 14 + len(info))
    save(path, file_header + info + rows)


def save(path, data):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "wb") as f:
        f.write(data)
    print("wrote", os.path.relpath(full, os.path.join(ROOT, "..")), len(data), "bytes")


def check_box(checked):
    img = blank(16)
    fill(img, 1, 1, 13, 13, WHITE)
    frame(img, 1, 1, 13, 13, DARK_GREY)
    if checked:
        # a tick drawn two pixels thick
        for x, y in [(4, 7), (5, 8), (6, 9), (7, 8), (8, 7), (9, 6), (10, 5)]:
            img[y][x] = img[y + 1][x] = BLACK
    return img


def combo_button(face):
    light, shade, dark = (255, 255, 255), (128, 128, 128), (0, 0, 0)
    w, h = 16, 16
    px = [[face] * w for _ in range(h)]
    for x in range(w):
        px[0][x], px[h - 1][x] = light, dark
        px[h - 2][x] = shade if 0 < x < w - 1 else px[h - 2][x]
    for y in range(h):
        px[y][0], px[y][w - 1] = light, dark
        if 0 < y < h - 1:
            px[y][w - 2] = shade
    # the arrow: a small downward triangle in the middle
    for i, half in enumerate([3, 2, 1, 0]):
        for x in range(7 - half, 8 + half):
            px[6 + i][x] = dark
    return px


def app_icon(size):
    img = blank(size)
    s = size // 16
    fill(img, s, s, size - 1 - s, size - 1 - s, NAVY)
    frame(img, s, s, size - 1 - s, size - 1 - s, BLACK)
    # three list lines with a bullet each
    for i in range(3):
        y = (4 + 3 * i) * s
        fill(img, 3 * s, y, 4 * s - 1, y + s - 1, WHITE)
        fill(img, 6 * s, y, 12 * s - 1, y + s - 1, WHITE)
    return img


def main():
    # Both DLL skeletons (the MFC DLL and the ATL COM server) carry the same images.
    for skeleton in ("ProjectConfigDll", "ProjectConfigAtl"):
        write_icon(skeleton + "/res/icon1.ico", [blank(32), blank(16)])
        write_icon(skeleton + "/res/chkChecked.ico", [check_box(True)])
        write_icon(skeleton + "/res/chkUnchecked.ico", [check_box(False)])
        write_bmp(skeleton + "/res/combobox_normal.bmp", combo_button((192, 192, 192)))
        write_bmp(skeleton + "/res/combobox_over.bmp", combo_button((204, 224, 255)))
    write_icon("testProject/res/TestProject.ico", [app_icon(32), app_icon(16)])


if __name__ == "__main__":
    main()

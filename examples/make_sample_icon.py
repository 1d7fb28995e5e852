#!/usr/bin/env python3
"""Prints, as upper-case hexadecimal, the small two-colour icon embedded in
Sample.xml: a 16x16 and a 32x32 image of a framed box with a diagonal, drawn
here from scratch. Usage: make_sample_icon.py [file.ico] (also writes it)."""
import struct
import sys


def pixel(size, x, y):
    """1 = blue, 0 = background; None = transparent."""
    margin = size // 8
    if x < margin or y < margin or x >= size - margin or y >= size - margin:
        return None
    edge = x in (margin, size - margin - 1) or y in (margin, size - margin - 1)
    return 1 if edge or x == y else 0


def bits(row):
    """Packs a row of 0/1 values MSB first, padded to a multiple of 32 bits."""
    padded = row + [0] * (-len(row) % 32)
    return bytes(int("".join(map(str, padded[i:i + 8])), 2) for i in range(0, len(padded), 8))


def image(size):
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 1, 0, 0, 0, 0, 2, 0)
    palette = bytes([0xFF, 0xFF, 0xFF, 0, 0xC0, 0x70, 0x30, 0])  # white, blue (BGRx)
    rows = range(size - 1, -1, -1)  # bottom-up
    xor = b"".join(bits([pixel(size, x, y) or 0 for x in range(size)]) for y in rows)
    mask = b"".join(bits([1 if pixel(size, x, y) is None else 0 for x in range(size)]) for y in rows)
    return header + palette + xor + mask


def icon():
    images = [image(16), image(32)]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, data in zip((16, 32), images):
        out += struct.pack("<BBBBHHII", size, size, 2, 0, 1, 1, len(data), offset)
        offset += len(data)
    return out + b"".join(images)


if __name__ == "__main__":
    data = icon()
    if len(sys.argv) > 1:
        with open(sys.argv[1], "wb") as f:
            f.write(data)
    print(data.hex().upper())

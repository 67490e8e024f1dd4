#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Draws the demonstration program's two pictures and stores them in its layout.

    python3 demo/pictures/make_pictures.py

writes demo/pictures/note.bmp (16 x 16, 16 colours, 246 bytes) and
demo/pictures/background.bmp (240 x 180, 256 colours, 44,278 bytes), then
replaces the picture data of Image1, Orbimeter3 and Orbimeter4 in
demo/uMain.form with them. Standard library only; the output is the same on
every run.

A bitmap draws transparently by its bottom-left pixel's colour, so both
pictures keep that colour for what should disappear: the note's background,
and the corners around the background's round face (Orbimeter4 shows the
panel there, Orbimeter3 a dark frame).
"""
import math
import os
import re
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
FORM = os.path.join(HERE, "..", "uMain.form")


def bmp(width, height, bits, palette, rows):
    """An uncompressed bottom-up BMP file; rows are lists of palette indexes, top row first."""
    stride = ((width * bits + 31) // 32) * 4
    pixels = bytearray()
    for row in reversed(rows):
        line = bytearray()
        if bits == 8:
            line.extend(row)
        else:  # 4 bits, two pixels a byte, high nibble first
            for x in range(0, width, 2):
                line.append((row[x] << 4) | (row[x + 1] if x + 1 < width else 0))
        line.extend(b"\0" * (stride - len(line)))
        pixels.extend(line)
    colours = bytearray()
    for r, g, b in palette:
        colours.extend((b, g, r, 0))
    offset = 14 + 40 + len(colours)
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, len(pixels), 2835, 2835,
                       len(palette), 0)
    return header + info + bytes(colours) + bytes(pixels)


def note():
    """A yellow note with a folded corner and three lines of writing, on magenta."""
    palette = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
               (0, 128, 128), (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0),
               (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255)]
    key, ink, paper, edge, fold = 13, 12, 11, 8, 15
    rows = [[key] * 16 for _ in range(16)]
    for y in range(1, 15):
        for x in range(2, 14):
            rows[y][x] = edge if x in (2, 13) or y in (1, 14) else paper
    for y in range(1, 6):  # the folded top-right corner
        for x in range(9, 14):
            if x - 9 > y - 1:
                rows[y][x] = key
            elif x - 9 == y - 1 or x == 9 or y == 5:
                rows[y][x] = edge if x - 9 == y - 1 else fold
    for y, (x0, x1) in ((4, (4, 8)), (7, (4, 11)), (9, (4, 11)), (11, (4, 9))):
        for x in range(x0, x1 + 1):
            rows[y][x] = ink
    return bmp(16, 16, 4, palette, rows)


def background():
    """A dark, calm round face: deep blue-grey with soft rings and a glow from above."""
    width, height = 240, 180
    # Entry 0 is the frame around the face (the transparent colour); 1..255 a
    # ramp from near-black through slate blue to a muted steel.
    palette = [(12, 14, 20)]
    for i in range(1, 256):
        t = (i - 1) / 254.0
        palette.append((int(16 + 70 * t ** 1.3), int(22 + 88 * t ** 1.2), int(34 + 120 * t)))
    cx, cy = (width - 1) / 2.0, (height - 1) / 2.0
    rx, ry = width / 2.0 - 1, height / 2.0 - 1
    rows = []
    for y in range(height):
        row = []
        for x in range(width):
            dx, dy = (x - cx) / rx, (y - cy) / ry
            d = math.hypot(dx, dy)
            if d > 1.0:
                row.append(0)
                continue
            light = 0.55 * (1.0 - d) ** 0.8                      # brighter towards the middle
            light += 0.18 * max(0.0, -dy) * (1.0 - d)          # a glow from above
            light += 0.02 * math.cos(d * 38.0)                  # brushed rings
            if d > 0.93:                                         # a thin bright rim
                light += 0.25 * (1.0 - abs(d - 0.965) / 0.035)
            row.append(max(1, min(255, 1 + int(light * 300))))
        rows.append(row)
    return bmp(width, height, 8, palette, rows)


def picture_hex(data, indent):
    """The picture as the form writer stores it: class name first, 32 bytes a line."""
    packed = bytes([7]) + b"TBitmap" + data
    lines = [" " * indent + packed[i:i + 32].hex().upper() for i in range(0, len(packed), 32)]
    return "\n".join(lines)


def update_form(pictures):
    with open(FORM, encoding="utf-8") as f:
        text = f.read()
    pattern = re.compile(r"(object (\w+): \w+\n(?:(?!\s*object ).*\n)*?( *)(?:\w+\.)*Picture\.Data = \{)\n[0-9A-F\s]*\}")

    def replace(m):
        name, indent = m.group(2), len(m.group(3))
        if name not in pictures:
            return m.group(0)
        return m.group(1) + "\n" + picture_hex(pictures[name], indent + 2) + "}"

    new_text, count = pattern.subn(replace, text)
    if count < len(pictures):
        sys.exit("uMain.form lacks a Picture.Data block for one of " + ", ".join(pictures))
    with open(FORM, "w", encoding="utf-8") as f:
        f.write(new_text)


def main():
    pictures = {"note.bmp": note(), "background.bmp": background()}
    assert len(pictures["note.bmp"]) == 246 and len(pictures["background.bmp"]) == 44278
    for name, data in pictures.items():
        with open(os.path.join(HERE, name), "wb") as f:
            f.write(data)
    if os.path.exists(FORM):
        update_form({"Image1": pictures["note.bmp"], "Orbimeter3": pictures["background.bmp"],
                     "Orbimeter4": pictures["background.bmp"]})


if __name__ == "__main__":
    main()

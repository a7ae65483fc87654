#!/usr/bin/env python3
"""Draws the game's icon as a PNG of any size, with the Python standard library only.

The motif is one Sudoku box on a card: a rounded accent-blue tile, a white 3x3 box with its
grid, the centre cell selected and three digits (a clue, a placed number, a clue), all in the
light theme's colours. Shapes are signed distance fields, so every size is drawn from the same
geometry with smooth edges; below 40 px the digits would be mush, so they give way to a bolder
selected cell and the grid alone carries the picture.

    scripts/make-icons.py --size 192 --out icon-192.png
    scripts/make-icons.py --size 16 --size 48 --size 512 --out-dir icons/   # icons/sudoku-48.png ...
    scripts/make-icons.py --size 512 --maskable --out icon-maskable-512.png

A maskable icon (for launchers that cut icons to their own shape) fills the whole square with
the tile's blue and draws the card smaller, inside the circle of 40 % of the size that every
mask keeps.
"""

import argparse
import math
import os
import struct
import sys
import zlib

# The light theme (data/scene.json, themes "Light").
ACCENT = (0x3A, 0x6F, 0xD8)
ACCENT_DEEP = (0x2F, 0x62, 0xCC)
SURFACE = (0xFF, 0xFF, 0xFF)
CELL_SELECTED = (0xC6, 0xD8, 0xF8)
GRID_LINE = (0xCE, 0xD4, 0xE0)
BOX_BORDER = (0x3A, 0x41, 0x54)
NUMBER_CLUE = (0x1E, 0x24, 0x33)
NUMBER_PLACED = (0x2F, 0x62, 0xCC)

SMALLEST_WITH_DIGITS = 40

# Geometry in unit coordinates: (0, 0) top left, (1, 1) bottom right.
TILE_HALF = 0.46
TILE_RADIUS = 0.2
CARD_HALF = 0.33
CARD_RADIUS = 0.05
CELL = 2 * CARD_HALF / 3

# Digits as strokes inside a cell's own unit square (0..1), straight lines only so they stay
# crisp: a 7, a 4 and a 1.
DIGIT_STROKES = {
    7: [((0.30, 0.24), (0.70, 0.24)), ((0.70, 0.24), (0.42, 0.78))],
    4: [((0.60, 0.78), (0.60, 0.22)), ((0.60, 0.22), (0.28, 0.62)), ((0.28, 0.62), (0.74, 0.62))],
    1: [((0.52, 0.22), (0.52, 0.78)), ((0.52, 0.22), (0.38, 0.34))],
}
# (row, column, digit, colour)
DIGITS = [(0, 0, 7, NUMBER_CLUE), (1, 1, 4, NUMBER_PLACED), (2, 2, 1, NUMBER_CLUE)]


def rounded_box_distance(px, py, cx, cy, half_w, half_h, radius):
    qx = abs(px - cx) - (half_w - radius)
    qy = abs(py - cy) - (half_h - radius)
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    inside = min(max(qx, qy), 0.0)
    return outside + inside - radius


def segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)
    t = min(max(t, 0.0), 1.0)
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


class Canvas:
    """A straight-alpha RGBA float image that shapes are blended onto, in unit coordinates."""

    def __init__(self, size, zoom=1.0):
        self.size = size
        # Shapes are drawn this much smaller (or larger) about the centre.
        self.zoom = zoom
        self.pixels = [[0.0, 0.0, 0.0, 0.0] for _ in range(size * size)]

    def pixel_span(self, lo, hi):
        """Pixel indices whose centres may be touched by [lo, hi] (unit coordinates)."""
        first = max(0, int(math.floor(lo * self.size)) - 1)
        last = min(self.size - 1, int(math.ceil(hi * self.size)) + 1)
        return range(first, last + 1)

    def paint(self, bounds, distance, colour_at):
        """Blends a shape given by its signed distance (unit coordinates, negative inside)."""
        z = self.zoom
        x0, y0, x1, y1 = (0.5 + (v - 0.5) * z for v in bounds)
        for j in self.pixel_span(y0, y1):
            py = 0.5 + ((j + 0.5) / self.size - 0.5) / z
            for i in self.pixel_span(x0, x1):
                px = 0.5 + ((i + 0.5) / self.size - 0.5) / z
                coverage = min(max(0.5 - distance(px, py) * z * self.size, 0.0), 1.0)
                if coverage > 0.0:
                    self.blend(j * self.size + i, colour_at(px, py), coverage)

    def blend(self, index, rgb, alpha):
        dst = self.pixels[index]
        out_a = alpha + dst[3] * (1.0 - alpha)
        for c in range(3):
            dst[c] = (rgb[c] * alpha + dst[c] * dst[3] * (1.0 - alpha)) / out_a
        dst[3] = out_a

    def rgba_rows(self):
        for j in range(self.size):
            row = bytearray(b"\0")  # filter type: none
            for i in range(self.size):
                r, g, b, a = self.pixels[j * self.size + i]
                row += bytes((round(r), round(g), round(b), round(a * 255.0)))
            yield bytes(row)


def png_bytes(size, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)  # 8-bit RGBA
    data = zlib.compress(b"".join(rows), 9)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", data) + chunk(b"IEND", b"")


def solid(rgb):
    return lambda px, py: rgb


def vertical_gradient(top, bottom, y0, y1):
    def colour_at(px, py):
        t = min(max((py - y0) / (y1 - y0), 0.0), 1.0)
        return tuple(a + (b - a) * t for a, b in zip(top, bottom))

    return colour_at


def line_width(size, unit_width, min_pixels):
    """A stroke width in unit coordinates that never drops below min_pixels on small icons."""
    return max(unit_width, min_pixels / size)


# The card's corners sit at CARD_HALF * sqrt(2) from the centre; a maskable icon's content
# must stay within 0.4 of the size.
MASKABLE_ZOOM = 0.8


def draw_icon(size, maskable=False):
    canvas = Canvas(size)
    lo, hi = 0.5 - TILE_HALF, 0.5 + TILE_HALF
    if maskable:
        canvas.paint((0.0, 0.0, 1.0, 1.0), lambda x, y: rounded_box_distance(x, y, 0.5, 0.5, 0.5, 0.5, 0.0),
                     vertical_gradient(ACCENT, ACCENT_DEEP, 0.0, 1.0))
        canvas.zoom = MASKABLE_ZOOM
    else:
        canvas.paint((lo, lo, hi, hi),
                     lambda x, y: rounded_box_distance(x, y, 0.5, 0.5, TILE_HALF, TILE_HALF, TILE_RADIUS),
                     vertical_gradient(ACCENT, ACCENT_DEEP, lo, hi))

    card_lo, card_hi = 0.5 - CARD_HALF, 0.5 + CARD_HALF
    canvas.paint((card_lo, card_lo, card_hi, card_hi),
                 lambda x, y: rounded_box_distance(x, y, 0.5, 0.5, CARD_HALF, CARD_HALF, CARD_RADIUS), solid(SURFACE))

    with_digits = size >= SMALLEST_WITH_DIGITS
    selected = CELL_SELECTED if with_digits else ACCENT
    half = CELL / 2
    canvas.paint((0.5 - half, 0.5 - half, 0.5 + half, 0.5 + half),
                 lambda x, y: rounded_box_distance(x, y, 0.5, 0.5, half, half, 0.0), solid(selected))

    grid = line_width(size, 0.012, 1.0) / 2
    for k in (1, 2):
        at = card_lo + k * CELL
        canvas.paint((at - grid, card_lo, at + grid, card_hi),
                     lambda x, y, at=at: rounded_box_distance(x, y, at, 0.5, grid, CARD_HALF, 0.0), solid(GRID_LINE))
        canvas.paint((card_lo, at - grid, card_hi, at + grid),
                     lambda x, y, at=at: rounded_box_distance(x, y, 0.5, at, CARD_HALF, grid, 0.0), solid(GRID_LINE))

    border = line_width(size, 0.022, 1.0) / 2
    canvas.paint((card_lo - border, card_lo - border, card_hi + border, card_hi + border),
                 lambda x, y: abs(rounded_box_distance(x, y, 0.5, 0.5, CARD_HALF, CARD_HALF, CARD_RADIUS)) - border,
                 solid(BOX_BORDER))

    if with_digits:
        stroke = 0.028
        for row, column, digit, colour in DIGITS:
            left, top = card_lo + column * CELL, card_lo + row * CELL
            for (ax, ay), (bx, by) in DIGIT_STROKES[digit]:
                a = (left + ax * CELL, top + ay * CELL)
                b = (left + bx * CELL, top + by * CELL)
                bounds = (min(a[0], b[0]) - stroke, min(a[1], b[1]) - stroke, max(a[0], b[0]) + stroke,
                          max(a[1], b[1]) + stroke)
                canvas.paint(bounds, lambda x, y, a=a, b=b: segment_distance(x, y, *a, *b) - stroke, solid(colour))
    return png_bytes(size, canvas.rgba_rows())


def main(argv):
    parser = argparse.ArgumentParser(description="Draws the game's icon as PNG files.")
    parser.add_argument("--size", type=int, action="append", required=True, help="edge in pixels (repeatable)")
    parser.add_argument("--maskable", action="store_true", help="full-bleed, content in the maskable safe zone")
    target = parser.add_mutually_exclusive_group(required=True)
    target.add_argument("--out", help="output file (one --size only)")
    target.add_argument("--out-dir", help="folder for sudoku-SIZE.png files")
    args = parser.parse_args(argv)

    if any(size < 1 or size > 4096 for size in args.size):
        parser.error("--size must be between 1 and 4096")
    if args.out and len(args.size) != 1:
        parser.error("--out takes exactly one --size; use --out-dir for several")

    for size in args.size:
        path = args.out or os.path.join(args.out_dir, f"sudoku-{size}.png")
        os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
        # Written beside the target and renamed, so an interrupted build never leaves half a PNG.
        temporary = path + ".part"
        with open(temporary, "wb") as out:
            out.write(draw_icon(size, args.maskable))
        os.replace(temporary, path)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

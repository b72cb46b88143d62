#!/usr/bin/env python3
"""Writes the game's plain icon, a sword on a rounded square, as PNGs for the hicolor icon theme.

Usage:
    gen_icon.py OUTDIR      writes OUTDIR/<N>x<N>/apps/vornakel.png for each size

Shapes are signed distance fields, so every size is drawn sharp and smoothed at the edges without
supersampling. Output is deterministic. Only the Python standard library is used.
"""

import math
import struct
import sys
import zlib
from pathlib import Path

SIZES = (32, 48, 64, 128, 256)

BACKGROUND_TOP = (70, 58, 150)
BACKGROUND_BOTTOM = (26, 22, 64)
BLADE = (232, 238, 245)
GOLD = (242, 193, 78)
GRIP = (138, 90, 43)


def rounded_square(x, y, margin, radius):
    # Distance to a square of side 1 - 2*margin centred at (0.5, 0.5) with rounded corners.
    half = 0.5 - margin - radius
    qx = abs(x - 0.5) - half
    qy = abs(y - 0.5) - half
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    return outside + min(max(qx, qy), 0.0) - radius


def capsule(x, y, a, b, radius):
    ax, ay = a
    bx, by = b
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(x - ax - t * dx, y - ay - t * dy) - radius


def convex_polygon(x, y, points):
    # Largest signed distance to the edge lines: exact inside, close enough outside for smoothing.
    # Points go clockwise on screen (y downwards).
    worst = -1.0
    for i, (ax, ay) in enumerate(points):
        bx, by = points[(i + 1) % len(points)]
        ex, ey = bx - ax, by - ay
        length = math.hypot(ex, ey)
        worst = max(worst, ((x - ax) * ey - (y - ay) * ex) / length)
    return worst


def sword_shapes():
    base = (0.40, 0.60)
    tip = (0.80, 0.20)
    ux, uy = tip[0] - base[0], tip[1] - base[1]
    length = math.hypot(ux, uy)
    ux, uy = ux / length, uy / length
    vx, vy = -uy, ux
    width = 0.05
    shoulder = (tip[0] - ux * 0.09, tip[1] - uy * 0.09)
    blade = [
        (base[0] - vx * width, base[1] - vy * width),
        (shoulder[0] - vx * width, shoulder[1] - vy * width),
        tip,
        (shoulder[0] + vx * width, shoulder[1] + vy * width),
        (base[0] + vx * width, base[1] + vy * width),
    ]
    guard = ((base[0] - vx * 0.13, base[1] - vy * 0.13), (base[0] + vx * 0.13, base[1] + vy * 0.13))
    pommel = (base[0] - ux * 0.19, base[1] - uy * 0.19)
    return [
        (GRIP, lambda x, y: capsule(x, y, base, pommel, 0.028)),
        (BLADE, lambda x, y: convex_polygon(x, y, blade)),
        (GOLD, lambda x, y: capsule(x, y, guard[0], guard[1], 0.032)),
        (GOLD, lambda x, y: math.hypot(x - pommel[0], y - pommel[1]) - 0.05),
    ]


def blend(under, over, alpha):
    return tuple(u + (o - u) * alpha for u, o in zip(under, over))


def render(size):
    shapes = sword_shapes()
    pixel = 1.0 / size
    rows = []
    for j in range(size):
        y = (j + 0.5) * pixel
        row = bytearray([0])  # PNG filter: none
        for i in range(size):
            x = (i + 0.5) * pixel
            coverage = max(0.0, min(1.0, 0.5 - rounded_square(x, y, 0.04, 0.18) / pixel))
            colour = blend(BACKGROUND_TOP, BACKGROUND_BOTTOM, y)
            for shape_colour, distance in shapes:
                alpha = max(0.0, min(1.0, 0.5 - distance(x, y) / pixel))
                if alpha > 0.0:
                    colour = blend(colour, shape_colour, alpha)
            row += bytes(round(c) for c in colour) + bytes([round(coverage * 255)])
        rows.append(bytes(row))
    return b"".join(rows)


def png(size, raw):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    out = Path(argv[1])
    for size in SIZES:
        target = out / f"{size}x{size}" / "apps" / "vornakel.png"
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_bytes(png(size, render(size)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

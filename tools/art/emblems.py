"""Emblems of the item kinds, drawn on a unit square (0..1, y downwards) with room for the outline.

Each emblem takes the canvas and its main colour; a few take a variant. Shapes are lit from the top left:
lighter above, darker below, one bright highlight.
"""

import math

from .canvas import Radial, Vertical, darker, faded, lighter, regular, rotate

WHITE = "#FFFFFF"
INK = "#1B1622"
GOLD = "#F2C14E"
STEEL = "#C9D3DD"
WOOD = "#8A5A2B"


def shade(colour, y0, y1, light=0.4, dark=0.35):
    return Vertical(lighter(colour, light), darker(colour, dark), y0, y1)


def glow(c, cx, cy, r, colour, alpha=150):
    c.circle(cx, cy, r, Radial(faded(colour, alpha), faded(colour, 0), cx, cy, r))


def shine(c, cx, cy, rx, ry, alpha=150):
    c.ellipse(cx, cy, rx, ry, faded(WHITE, alpha))


def sphere(c, cx, cy, r, colour):
    c.circle(cx, cy, r, Radial(lighter(colour, 0.55), darker(colour, 0.35), cx - r * 0.35, cy - r * 0.35, r * 1.5))
    shine(c, cx - r * 0.35, cy - r * 0.42, r * 0.28, r * 0.16, 170)


# -- currencies ---------------------------------------------------------------------------------------

def coin(c, colour=GOLD):
    c.circle(0.5, 0.5, 0.38, shade(colour, 0.12, 0.88, 0.3, 0.45))
    c.ring(0.5, 0.5, 0.31, 0.27, darker(colour, 0.35))
    c.circle(0.5, 0.5, 0.27, shade(colour, 0.2, 0.8, 0.5, 0.15))
    c.rect(0.42, 0.42, 0.58, 0.58, darker(colour, 0.55))
    c.frame(0.38, 0.38, 0.62, 0.62, 0.03, darker(colour, 0.3))
    for dx, dy in ((0, -0.17), (0, 0.17), (-0.17, 0), (0.17, 0)):
        c.rect(0.5 + dx - 0.025, 0.5 + dy - 0.025, 0.5 + dx + 0.025, 0.5 + dy + 0.025, darker(colour, 0.3), 0.01)
    c.arc(0.5, 0.5, 0.34, 200, 250, 0.03, faded(WHITE, 200))


def diamond(c, colour="#49D7FF"):
    top, girdle, tip = 0.22, 0.4, 0.86
    crown = [(0.3, top), (0.7, top), (0.88, girdle), (0.12, girdle)]
    c.polygon(crown, shade(colour, top, girdle, 0.6, 0.0))
    c.polygon([(0.12, girdle), (0.88, girdle), (0.5, tip)], shade(colour, girdle, tip, 0.1, 0.45))
    c.polygon([(0.3, top), (0.5, girdle), (0.12, girdle)], faded(lighter(colour, 0.75), 220))
    c.polygon([(0.7, top), (0.88, girdle), (0.5, girdle)], faded(darker(colour, 0.1), 220))
    c.polygon([(0.12, girdle), (0.5, girdle), (0.5, tip)], faded(lighter(colour, 0.3), 200))
    c.polygon([(0.5, girdle), (0.88, girdle), (0.5, tip)], faded(darker(colour, 0.3), 200))
    c.star(0.3, 0.26, 0.07, 0.018, 4, faded(WHITE, 230))


def experience(c, colour="#4BDB6A"):
    glow(c, 0.5, 0.52, 0.44, colour, 120)
    sphere(c, 0.5, 0.53, 0.32, colour)
    c.polygon([(0.5, 0.28), (0.68, 0.5), (0.57, 0.5), (0.57, 0.72), (0.43, 0.72), (0.43, 0.5), (0.32, 0.5)],
              faded(WHITE, 235))
    c.star(0.78, 0.24, 0.08, 0.02, 4, faded(WHITE, 230))
    c.star(0.22, 0.76, 0.05, 0.015, 4, faded(WHITE, 200))


# -- paper, tokens, stones, shards, crystals ----------------------------------------------------------

def scroll(c, colour="#D8B36A"):
    paper = "#F3E6C4"
    c.rect(0.2, 0.3, 0.8, 0.7, shade(paper, 0.3, 0.7, 0.2, 0.15))
    for i in range(4):
        y = 0.38 + i * 0.085
        c.line([(0.3, y), (0.7 - (i % 2) * 0.12, y)], 0.025, faded("#6B4A2A", 190))
    for x in (0.18, 0.82):
        c.rect(x - 0.05, 0.24, x + 0.05, 0.76, shade(WOOD, 0.24, 0.76), 0.04)
        c.circle(x, 0.23, 0.055, shade(colour, 0.17, 0.29))
        c.circle(x, 0.77, 0.055, shade(colour, 0.71, 0.83))
    c.rect(0.44, 0.28, 0.56, 0.72, faded(colour, 230))
    c.circle(0.5, 0.5, 0.07, shade(darker(colour, 0.2), 0.43, 0.57))


def token(c, colour="#C8923A"):
    c.line([(0.5, 0.06), (0.5, 0.2)], 0.04, "#B0302A")
    c.ring(0.5, 0.09, 0.05, 0.025, "#B0302A")
    body = [(0.24, 0.3), (0.36, 0.17), (0.64, 0.17), (0.76, 0.3), (0.76, 0.88), (0.24, 0.88)]
    c.polygon(body, shade(colour, 0.17, 0.88, 0.35, 0.4))
    inner = [(0.3, 0.32), (0.39, 0.23), (0.61, 0.23), (0.7, 0.32), (0.7, 0.82), (0.3, 0.82)]
    c.polygon(inner, shade(darker(colour, 0.25), 0.23, 0.82, 0.2, 0.2))
    c.line([(0.34, 0.32), (0.66, 0.32)], 0.02, faded(lighter(colour, 0.5), 200))


STONE_SYMBOLS = ("arrow", "wisp", "star", "flame", "clover")


def stone(c, colour, symbol):
    rock = [(0.2, 0.5), (0.3, 0.26), (0.56, 0.18), (0.8, 0.34), (0.84, 0.62), (0.64, 0.84), (0.32, 0.82)]
    c.polygon(rock, shade(colour, 0.18, 0.84, 0.35, 0.45))
    c.polygon([(0.3, 0.26), (0.56, 0.18), (0.62, 0.4), (0.38, 0.44)], faded(lighter(colour, 0.45), 210))
    c.polygon([(0.62, 0.4), (0.8, 0.34), (0.84, 0.62), (0.64, 0.84)], faded(darker(colour, 0.25), 200))
    mark = faded(WHITE, 225)
    if symbol == "arrow":
        c.polygon([(0.5, 0.4), (0.64, 0.56), (0.55, 0.56), (0.55, 0.72), (0.45, 0.72), (0.45, 0.56), (0.36, 0.56)], mark)
    elif symbol == "wisp":
        c.circle(0.5, 0.62, 0.09, mark)
        c.polygon([(0.41, 0.6), (0.47, 0.4), (0.52, 0.5), (0.58, 0.36), (0.59, 0.6)], mark)
    elif symbol == "star":
        c.star(0.5, 0.57, 0.16, 0.065, 5, mark)
    elif symbol == "flame":
        flame(c, 0.5, 0.6, 0.16, "#FFB347")
    elif symbol == "clover":
        for a in (0, 90, 180, 270):
            x = 0.5 + 0.075 * math.cos(math.radians(a))
            y = 0.56 + 0.075 * math.sin(math.radians(a))
            c.circle(x, y, 0.07, mark)
        c.line([(0.5, 0.6), (0.56, 0.74)], 0.03, mark)


def fragment(c, colour="#A070FF"):
    shards = [
        [(0.18, 0.42), (0.44, 0.16), (0.5, 0.5), (0.3, 0.62)],
        [(0.54, 0.2), (0.84, 0.38), (0.7, 0.6), (0.56, 0.5)],
        [(0.32, 0.7), (0.54, 0.56), (0.74, 0.72), (0.5, 0.88)],
    ]
    for s in shards:
        ys = [y for _, y in s]
        c.polygon(s, shade(colour, min(ys), max(ys), 0.45, 0.35))
    c.line([(0.3, 0.42), (0.42, 0.34)], 0.025, faded(WHITE, 220))
    c.line([(0.62, 0.36), (0.72, 0.44)], 0.025, faded(WHITE, 220))
    c.line([(0.46, 0.72), (0.58, 0.74)], 0.025, faded(WHITE, 220))


def crystal(c, colour="#7FD8FF"):
    def prism(cx, bottom, w, h, tilt):
        pts = [(cx - w, bottom), (cx - w, bottom - h), (cx, bottom - h - w * 1.4), (cx + w, bottom - h), (cx + w, bottom)]
        pts = rotate(pts, cx, bottom, tilt)
        ys = [y for _, y in pts]
        c.polygon(pts, shade(colour, min(ys), max(ys), 0.5, 0.3))
        face = rotate([(cx, bottom), (cx, bottom - h), (cx + w, bottom - h), (cx + w, bottom)], cx, bottom, tilt)
        c.polygon(face, faded(darker(colour, 0.3), 150))
    prism(0.34, 0.84, 0.08, 0.3, -24)
    prism(0.68, 0.84, 0.08, 0.26, 26)
    prism(0.5, 0.86, 0.11, 0.42, 0)
    c.ellipse(0.5, 0.86, 0.3, 0.05, faded(darker(colour, 0.5), 200))
    c.star(0.44, 0.3, 0.07, 0.018, 4, faded(WHITE, 230))


def flower(c, colour="#FF8FC8"):
    for i in range(6):
        a = i * 60 - 90
        x = 0.5 + 0.18 * math.cos(math.radians(a))
        y = 0.5 + 0.18 * math.sin(math.radians(a))
        pts = [(0.5 + 0.34 * math.cos(math.radians(a + d)) * (0.55 if d else 1.0),
                0.5 + 0.34 * math.sin(math.radians(a + d)) * (0.55 if d else 1.0)) for d in (-28, 0, 28)]
        c.polygon([(0.5, 0.5)] + pts, shade(colour, 0.16, 0.84, 0.45, 0.25))
        c.circle(x, y, 0.1, shade(colour, y - 0.1, y + 0.1, 0.55, 0.1))
    c.circle(0.5, 0.5, 0.1, shade(GOLD, 0.4, 0.6, 0.3, 0.3))
    for i in range(6):
        a = math.radians(i * 60)
        c.circle(0.5 + 0.05 * math.cos(a), 0.5 + 0.05 * math.sin(a), 0.018, lighter(GOLD, 0.6))


def pill(c, colour):
    glow(c, 0.5, 0.52, 0.42, colour, 110)
    sphere(c, 0.5, 0.54, 0.28, colour)
    c.arc(0.5, 0.54, 0.2, 20, 160, 0.035, faded(lighter(colour, 0.6), 200))
    c.arc(0.5, 0.54, 0.2, 200, 300, 0.035, faded(darker(colour, 0.35), 200))


def jade(c, colour="#5FD3A0"):
    c.ring(0.5, 0.5, 0.36, 0.13, shade(colour, 0.14, 0.86, 0.45, 0.35))
    for i in range(8):
        a = math.radians(i * 45 + 22.5)
        c.circle(0.5 + 0.25 * math.cos(a), 0.5 + 0.25 * math.sin(a), 0.035, faded(darker(colour, 0.3), 220))
    c.arc(0.5, 0.5, 0.31, 200, 260, 0.035, faded(WHITE, 200))
    c.line([(0.5, 0.02), (0.5, 0.14)], 0.035, "#B0302A")


def flask(c, colour="#6FE0FF"):
    c.rect(0.42, 0.12, 0.58, 0.36, shade("#E8F4FF", 0.12, 0.36, 0.1, 0.3))
    c.rect(0.4, 0.08, 0.6, 0.16, shade(WOOD, 0.08, 0.16), 0.02)
    c.circle(0.5, 0.6, 0.28, faded("#E8F4FF", 150))
    c.pie(0.5, 0.6, 0.25, 0, 180, shade(colour, 0.5, 0.85, 0.4, 0.3))
    c.rect(0.25, 0.56, 0.75, 0.6, faded(lighter(colour, 0.5), 230))
    c.circle(0.42, 0.72, 0.035, faded(WHITE, 200))
    c.circle(0.56, 0.66, 0.025, faded(WHITE, 200))
    shine(c, 0.38, 0.47, 0.06, 0.1, 140)


# -- packs ---------------------------------------------------------------------------------------------

def giftbox(c, colour, ribbon=GOLD):
    c.rect(0.18, 0.44, 0.82, 0.86, shade(colour, 0.44, 0.86), 0.03)
    c.rect(0.14, 0.34, 0.86, 0.46, shade(lighter(colour, 0.1), 0.34, 0.46), 0.03)
    c.rect(0.45, 0.34, 0.55, 0.86, shade(ribbon, 0.34, 0.86, 0.3, 0.2))
    for side in (-1, 1):
        loop = [(0.5, 0.34), (0.5 + side * 0.24, 0.16), (0.5 + side * 0.28, 0.28), (0.5 + side * 0.08, 0.36)]
        c.polygon(loop, shade(ribbon, 0.16, 0.36, 0.35, 0.2))
    c.circle(0.5, 0.33, 0.06, shade(ribbon, 0.27, 0.39, 0.4, 0.3))


def chest(c, colour, band=GOLD):
    c.rect(0.14, 0.48, 0.86, 0.86, shade(colour, 0.48, 0.86), 0.03)
    c.pie(0.5, 0.5, 0.36, 180, 360, shade(lighter(colour, 0.15), 0.14, 0.5))
    c.rect(0.14, 0.44, 0.86, 0.52, shade(band, 0.44, 0.52, 0.3, 0.3))
    for x in (0.28, 0.72):
        c.rect(x - 0.04, 0.2, x + 0.04, 0.86, faded(shade(band, 0.2, 0.86).top, 255))
    c.rect(0.42, 0.44, 0.58, 0.64, shade(band, 0.44, 0.64, 0.5, 0.2), 0.02)
    c.circle(0.5, 0.53, 0.03, INK)
    c.rect(0.49, 0.53, 0.51, 0.6, INK)


# -- arms, armour, skills ------------------------------------------------------------------------------

def sword(c, colour=STEEL, glow_colour=None, angle=45.0):
    """A straight sword, tip to the top right at `angle` degrees from upright."""
    if glow_colour:
        glow(c, 0.5, 0.5, 0.46, glow_colour, 130)
    blade = [(0.465, 0.62), (0.465, 0.14), (0.5, 0.06), (0.535, 0.14), (0.535, 0.62)]
    blade = rotate(blade, 0.5, 0.5, angle)
    c.polygon(blade, shade(colour, 0.1, 0.7, 0.5, 0.25))
    c.polygon(rotate([(0.5, 0.62), (0.5, 0.1), (0.535, 0.14), (0.535, 0.62)], 0.5, 0.5, angle),
              faded(darker(colour, 0.25), 160))
    guard = rotate([(0.36, 0.62), (0.64, 0.62), (0.6, 0.68), (0.4, 0.68)], 0.5, 0.5, angle)
    c.polygon(guard, shade(GOLD, 0.55, 0.75))
    grip = rotate([(0.475, 0.68), (0.525, 0.68), (0.525, 0.84), (0.475, 0.84)], 0.5, 0.5, angle)
    c.polygon(grip, shade("#7A3B2E", 0.6, 0.9))
    px, py = rotate([(0.5, 0.87)], 0.5, 0.5, angle)[0]
    c.circle(px, py, 0.045, shade(GOLD, py - 0.05, py + 0.05))


def shield(c, colour):
    body = [(0.5, 0.12), (0.82, 0.22), (0.8, 0.5), (0.5, 0.9), (0.2, 0.5), (0.18, 0.22)]
    c.polygon(body, shade(colour, 0.12, 0.9, 0.35, 0.4))
    inner = [(0.5, 0.2), (0.74, 0.27), (0.72, 0.49), (0.5, 0.8), (0.28, 0.49), (0.26, 0.27)]
    c.polygon(inner, shade(lighter(colour, 0.15), 0.2, 0.8, 0.3, 0.3))
    c.circle(0.5, 0.45, 0.1, shade(GOLD, 0.35, 0.55))
    c.line([(0.5, 0.22), (0.5, 0.76)], 0.035, faded(GOLD, 220))
    c.line([(0.3, 0.4), (0.7, 0.4)], 0.035, faded(GOLD, 220))


def bow(c, colour):
    c.arc(0.62, 0.5, 0.38, 120, 240, 0.06, shade(colour, 0.1, 0.9, 0.35, 0.35))
    c.line([(0.43, 0.17), (0.43, 0.83)], 0.015, "#EFE6D0")
    c.line([(0.18, 0.5), (0.84, 0.5)], 0.03, shade(WOOD, 0.47, 0.53, 0.3, 0.2))
    c.polygon([(0.92, 0.5), (0.8, 0.43), (0.8, 0.57)], shade(STEEL, 0.43, 0.57))
    for dy in (-1, 1):
        c.polygon([(0.18, 0.5), (0.26, 0.5), (0.22, 0.5 + dy * 0.08), (0.14, 0.5 + dy * 0.08)], lighter(colour, 0.3))


def flame(c, cx, cy, r, colour="#FF7A2A"):
    outer = [(cx, cy - r * 1.9), (cx + r * 0.55, cy - r * 0.9), (cx + r, cy), (cx + r * 0.7, cy + r * 0.75),
             (cx, cy + r), (cx - r * 0.7, cy + r * 0.75), (cx - r, cy), (cx - r * 0.45, cy - r * 0.7),
             (cx - r * 0.25, cy - r * 0.25), (cx - r * 0.1, cy - r * 1.1)]
    c.polygon(outer, Vertical(lighter(colour, 0.25), darker(colour, 0.15), cy - r * 1.9, cy + r))
    inner = [(cx, cy - r * 0.9), (cx + r * 0.5, cy + r * 0.1), (cx + r * 0.35, cy + r * 0.6), (cx, cy + r * 0.75),
             (cx - r * 0.35, cy + r * 0.6), (cx - r * 0.5, cy + r * 0.1)]
    c.polygon(inner, Vertical("#FFF6A8", "#FFC040", cy - r * 0.9, cy + r * 0.75))


def bolt(c, colour="#FFE04A", scale=1.0, cx=0.5, cy=0.5):
    pts = [(0.58, 0.08), (0.3, 0.52), (0.48, 0.52), (0.38, 0.92), (0.72, 0.42), (0.53, 0.42), (0.66, 0.08)]
    pts = [(cx + (x - 0.5) * scale, cy + (y - 0.5) * scale) for x, y in pts]
    c.polygon(pts, Vertical(lighter(colour, 0.6), darker(colour, 0.1), cy - 0.42 * scale, cy + 0.42 * scale))


def snowflake(c, colour="#9FE8FF", r=0.36, cx=0.5, cy=0.5):
    for i in range(6):
        a = math.radians(i * 60 - 90)
        x, y = cx + r * math.cos(a), cy + r * math.sin(a)
        c.line([(cx, cy), (x, y)], 0.05, lighter(colour, 0.3))
        for side in (-1, 1):
            b = a + side * math.radians(40)
            mx, my = cx + r * 0.58 * math.cos(a), cy + r * 0.58 * math.sin(a)
            c.line([(mx, my), (mx + r * 0.3 * math.cos(b), my + r * 0.3 * math.sin(b))], 0.04, lighter(colour, 0.5))
    c.polygon(regular(cx, cy, r * 0.28, 6), shade(colour, cy - r * 0.3, cy + r * 0.3, 0.6, 0.1))


def swirl(c, colour="#8CF0B0", cx=0.5, cy=0.5, r=0.36, turn=0.0):
    for i, w in enumerate((0.07, 0.055, 0.04)):
        rr = r * (1.0 - i * 0.26)
        c.arc(cx, cy, rr, turn + i * 70, turn + i * 70 + 250, w, faded(lighter(colour, 0.2 * i), 235 - i * 30))


def burst(c, colour="#FFF3C0", cx=0.5, cy=0.5, r=0.38):
    c.star(cx, cy, r, r * 0.35, 8, Radial(WHITE, colour, cx, cy, r))
    c.star(cx, cy, r * 0.6, r * 0.2, 8, faded(WHITE, 220), turn=-67.5)


ELEMENTS = {
    "thunder": ("#FFE04A", lambda c: bolt(c, "#FFE04A", 0.9)),
    "fire": ("#FF7A2A", lambda c: flame(c, 0.5, 0.6, 0.26)),
    "ice": ("#9FE8FF", lambda c: snowflake(c)),
    "wind": ("#8CF0B0", lambda c: swirl(c)),
    "light": ("#FFF3C0", lambda c: burst(c)),
}


def element(c, kind):
    colour, draw = ELEMENTS[kind]
    glow(c, 0.5, 0.5, 0.46, colour, 110)
    draw(c)


def meteor(c, colour="#FF8A3A"):
    """A burning rock falling to the lower left, its flames streaming back to the upper right; the glow
    around the rock takes the colour."""
    hx, hy = 0.38, 0.62
    for width, reach, inner, outer in ((0.2, 0.86, "#FFB040", "#FF5A1A"), (0.12, 0.74, "#FFF0A0", "#FFA030")):
        tail = [(hx - width * 0.7, hy - width * 0.7), (reach, 1.0 - reach), (hx + width * 0.7, hy + width * 0.7)]
        c.polygon(tail, Radial(faded(inner, 240), faded(outer, 0), hx, hy, 0.62))
    glow(c, hx, hy, 0.3, colour, 190)
    c.polygon(regular(hx, hy, 0.16, 7, -80), Radial("#B08A6A", "#3A2A22", hx - 0.05, hy - 0.05, 0.22))
    c.circle(hx - 0.05, hy + 0.04, 0.035, faded("#2A1A14", 220))
    c.circle(hx + 0.05, hy - 0.03, 0.025, faded("#2A1A14", 220))
    c.arc(hx, hy, 0.15, 200, 290, 0.025, faded("#FFD080", 230))


def wheel(c, colour, flames=True):
    if flames:
        for i in range(8):
            a = i * 45
            pts = rotate([(0.5, 0.06), (0.56, 0.2), (0.44, 0.2)], 0.5, 0.5, a)
            c.polygon(pts, faded("#FF9A3A", 230))
    c.ring(0.5, 0.5, 0.33, 0.24, shade(colour, 0.17, 0.83, 0.4, 0.35))
    for i in range(6):
        a = math.radians(i * 60)
        c.line([(0.5 + 0.08 * math.cos(a), 0.5 + 0.08 * math.sin(a)),
                (0.5 + 0.25 * math.cos(a), 0.5 + 0.25 * math.sin(a))], 0.035, darker(colour, 0.2))
    c.circle(0.5, 0.5, 0.09, shade(GOLD, 0.41, 0.59))


# -- garments: the five cuts of the ancient cloths, shared with the equipment models --------------------

def garment(c, colour, cut):
    trim = GOLD if cut in ("immortal", "divine") else lighter(colour, 0.45)
    if cut == "plain":  # a tunic with short sleeves
        body = [(0.36, 0.18), (0.64, 0.18), (0.86, 0.34), (0.78, 0.46), (0.68, 0.4), (0.68, 0.86), (0.32, 0.86),
                (0.32, 0.4), (0.22, 0.46), (0.14, 0.34)]
    elif cut == "robe":  # wide sleeves, long hem
        body = [(0.38, 0.14), (0.62, 0.14), (0.9, 0.4), (0.9, 0.56), (0.7, 0.5), (0.76, 0.9), (0.24, 0.9),
                (0.3, 0.5), (0.1, 0.56), (0.1, 0.4)]
    elif cut == "dress":  # fitted waist, flared skirt
        body = [(0.4, 0.14), (0.6, 0.14), (0.8, 0.3), (0.72, 0.38), (0.62, 0.32), (0.58, 0.5), (0.84, 0.9),
                (0.16, 0.9), (0.42, 0.5), (0.38, 0.32), (0.28, 0.38), (0.2, 0.3)]
    elif cut == "immortal":  # robe with a cloud collar and streamers
        body = [(0.36, 0.16), (0.64, 0.16), (0.92, 0.44), (0.82, 0.58), (0.68, 0.46), (0.74, 0.9), (0.26, 0.9),
                (0.32, 0.46), (0.18, 0.58), (0.08, 0.44)]
    else:  # "divine": plate armour with pauldrons
        body = [(0.36, 0.2), (0.64, 0.2), (0.72, 0.3), (0.7, 0.82), (0.5, 0.9), (0.3, 0.82), (0.28, 0.3)]
    ys = [y for _, y in body]
    c.polygon(body, shade(colour, min(ys), max(ys), 0.4, 0.35))
    if cut == "divine":
        for side in (-1, 1):
            c.ellipse(0.5 + side * 0.26, 0.28, 0.14, 0.1, shade(lighter(colour, 0.1), 0.18, 0.38))
            c.ellipse(0.5 + side * 0.26, 0.28, 0.14, 0.1, faded(darker(colour, 0.3), 0))
        for i in range(3):
            y = 0.42 + i * 0.12
            c.line([(0.34, y), (0.66, y)], 0.03, faded(darker(colour, 0.35), 220))
        c.polygon([(0.44, 0.22), (0.56, 0.22), (0.5, 0.34)], trim)
        c.circle(0.5, 0.5, 0.05, shade(trim, 0.45, 0.55))
        return
    c.polygon([(0.42, 0.16), (0.5, 0.34), (0.58, 0.16)], faded(lighter(colour, 0.5), 230))
    c.line([(0.43, 0.17), (0.5, 0.33), (0.57, 0.17)], 0.025, trim)
    c.rect(0.33 if cut != "dress" else 0.4, 0.48, 0.67 if cut != "dress" else 0.6, 0.54, trim)
    if cut == "immortal":
        for side in (-1, 1):
            c.line([(0.5 + side * 0.06, 0.54), (0.5 + side * 0.12, 0.72), (0.5 + side * 0.07, 0.88)], 0.03, trim)
        c.ellipse(0.5, 0.18, 0.16, 0.06, faded(WHITE, 160))
    if cut == "robe":
        c.line([(0.5, 0.34), (0.5, 0.88)], 0.02, faded(darker(colour, 0.35), 200))
    if cut == "dress":
        for x in (0.38, 0.5, 0.62):
            c.line([(0.5, 0.56), (x, 0.88)], 0.015, faded(lighter(colour, 0.4), 180))


# -- the seven artifact kinds --------------------------------------------------------------------------

def sword_case(c, colour):
    sword(c, STEEL, angle=0.0)
    c.rect(0.26, 0.4, 0.74, 0.88, shade(colour, 0.4, 0.88), 0.04)
    c.frame(0.3, 0.44, 0.7, 0.84, 0.03, faded(GOLD, 220), 0.03)
    c.circle(0.5, 0.64, 0.06, shade(GOLD, 0.58, 0.7))


def seal(c, colour):
    c.rect(0.22, 0.52, 0.78, 0.86, shade(colour, 0.52, 0.86), 0.04)
    c.frame(0.27, 0.57, 0.73, 0.81, 0.03, faded(darker(colour, 0.35), 220))
    c.polygon([(0.34, 0.52), (0.38, 0.3), (0.5, 0.18), (0.62, 0.3), (0.66, 0.52)], shade(lighter(colour, 0.1), 0.18, 0.52))
    c.circle(0.44, 0.3, 0.025, INK)
    c.circle(0.56, 0.3, 0.025, INK)
    c.line([(0.3, 0.1), (0.38, 0.2)], 0.03, "#B0302A")


def scale_armour(c, colour):
    c.polygon([(0.3, 0.16), (0.7, 0.16), (0.8, 0.3), (0.76, 0.86), (0.24, 0.86), (0.2, 0.3)],
              shade(colour, 0.16, 0.86, 0.35, 0.4))
    for row in range(5):
        y = 0.3 + row * 0.11
        for col in range(4 + row % 2):
            x = 0.3 + col * 0.13 - (row % 2) * 0.065
            if 0.24 < x < 0.76:
                c.arc(x + 0.065, y, 0.065, 0, 180, 0.02, faded(lighter(colour, 0.45), 210))
    c.polygon([(0.4, 0.16), (0.5, 0.28), (0.6, 0.16)], faded(GOLD, 230))


def pearl(c, colour):
    glow(c, 0.5, 0.44, 0.42, colour, 140)
    sphere(c, 0.5, 0.44, 0.25, colour)
    for x, r in ((0.3, 0.1), (0.5, 0.12), (0.7, 0.1)):
        c.circle(x, 0.78, r, shade("#EEF4FF", 0.66, 0.88, 0.2, 0.25))


def astrolabe(c, colour):
    c.circle(0.5, 0.5, 0.38, shade(colour, 0.12, 0.88, 0.35, 0.4))
    c.ring(0.5, 0.5, 0.34, 0.31, faded(GOLD, 230))
    c.ring(0.5, 0.5, 0.2, 0.18, faded(GOLD, 200))
    dots = [(0.36, 0.32), (0.44, 0.4), (0.52, 0.36), (0.6, 0.44), (0.64, 0.56), (0.58, 0.66), (0.48, 0.7)]
    c.line(dots, 0.018, faded(lighter(colour, 0.7), 220))
    for x, y in dots:
        c.circle(x, y, 0.028, WHITE)


def mirror(c, colour):
    c.circle(0.5, 0.5, 0.38, shade(colour, 0.12, 0.88, 0.3, 0.45))
    c.circle(0.5, 0.5, 0.3, Radial(lighter(colour, 0.75), lighter(colour, 0.2), 0.42, 0.42, 0.34))
    for i in range(12):
        a = math.radians(i * 30)
        c.circle(0.5 + 0.34 * math.cos(a), 0.5 + 0.34 * math.sin(a), 0.02, faded(GOLD, 230))
    c.circle(0.5, 0.5, 0.07, shade(GOLD, 0.43, 0.57))
    c.line([(0.38, 0.34), (0.46, 0.28)], 0.03, faded(WHITE, 200))


# -- talents (a hexagonal seal with a sign) ------------------------------------------------------------

def talent_seal(c, colour, sign):
    c.polygon(regular(0.5, 0.5, 0.4, 6, -90), shade(colour, 0.1, 0.9, 0.35, 0.45))
    c.polygon(regular(0.5, 0.5, 0.33, 6, -90), shade(darker(colour, 0.35), 0.17, 0.83, 0.2, 0.25))
    mark = faded(lighter(colour, 0.75), 240)
    if sign == "heart":
        c.circle(0.42, 0.45, 0.09, mark)
        c.circle(0.58, 0.45, 0.09, mark)
        c.polygon([(0.335, 0.48), (0.665, 0.48), (0.5, 0.68)], mark)
    elif sign == "wing":
        for i in range(3):
            c.polygon([(0.32, 0.62 - i * 0.02), (0.7, 0.3 + i * 0.1), (0.62, 0.42 + i * 0.1)], mark)
    elif sign == "spiral":
        swirl(c, lighter(colour, 0.75), 0.5, 0.5, 0.2)
    elif sign == "drop":
        c.circle(0.5, 0.56, 0.12, mark)
        c.polygon([(0.385, 0.53), (0.5, 0.3), (0.615, 0.53)], mark)
    elif sign == "claw":
        for dx in (-0.1, 0.0, 0.1):
            c.line([(0.42 + dx, 0.32), (0.56 + dx, 0.66)], 0.04, mark)
    elif sign == "shield":
        c.polygon([(0.5, 0.3), (0.66, 0.36), (0.64, 0.52), (0.5, 0.68), (0.36, 0.52), (0.34, 0.36)], mark)
    elif sign == "sword":
        c.polygon([(0.5, 0.28), (0.53, 0.34), (0.53, 0.6), (0.47, 0.6), (0.47, 0.34)], mark)
        c.rect(0.42, 0.6, 0.58, 0.63, mark)
        c.rect(0.485, 0.63, 0.515, 0.72, mark)
    elif sign == "eye":
        c.polygon([(0.32, 0.5), (0.42, 0.41), (0.58, 0.41), (0.68, 0.5), (0.58, 0.59), (0.42, 0.59)], mark)
        c.circle(0.5, 0.5, 0.065, darker(colour, 0.5))
        c.circle(0.5, 0.5, 0.025, WHITE)


# -- gold finger offers -------------------------------------------------------------------------------

def touch_gold(c):
    """A pointing hand touching a stone that turns to gold."""
    c.polygon([(0.12, 0.8), (0.22, 0.62), (0.44, 0.58), (0.6, 0.66), (0.56, 0.86), (0.2, 0.88)], shade("#9A9AA4", 0.58, 0.88))
    c.polygon([(0.3, 0.62), (0.44, 0.58), (0.6, 0.66), (0.56, 0.86), (0.36, 0.84)], shade(GOLD, 0.58, 0.86))
    glow(c, 0.46, 0.6, 0.16, GOLD, 200)
    skin = "#F4C7A1"
    c.line([(0.52, 0.52), (0.66, 0.34)], 0.075, shade(skin, 0.34, 0.52, 0.2, 0.2))
    c.rect(0.6, 0.18, 0.86, 0.4, shade(skin, 0.18, 0.4, 0.2, 0.25), 0.07)
    for y in (0.24, 0.3, 0.36):
        c.line([(0.66, y), (0.84, y)], 0.012, faded(darker(skin, 0.35), 200))
    c.star(0.46, 0.56, 0.08, 0.02, 4, faded(WHITE, 240))
    c.star(0.3, 0.5, 0.05, 0.013, 4, faded(WHITE, 220))


def treasure_bowl(c):
    for x, y in ((0.36, 0.36), (0.5, 0.3), (0.64, 0.36), (0.44, 0.26), (0.58, 0.24)):
        c.circle(x, y, 0.09, shade(GOLD, y - 0.09, y + 0.09))
        c.rect(x - 0.02, y - 0.02, x + 0.02, y + 0.02, darker(GOLD, 0.5))
    c.pie(0.5, 0.42, 0.36, 0, 180, shade("#C0392B", 0.42, 0.78))
    c.ellipse(0.5, 0.44, 0.37, 0.06, shade(GOLD, 0.38, 0.5))
    c.rect(0.38, 0.76, 0.62, 0.86, shade("#A0302A", 0.76, 0.86), 0.02)


def gourd(c):
    c.circle(0.5, 0.66, 0.24, shade("#E0A030", 0.42, 0.9))
    c.circle(0.5, 0.36, 0.15, shade("#E8B040", 0.21, 0.51))
    c.rect(0.4, 0.46, 0.6, 0.5, "#B0302A")
    c.rect(0.46, 0.12, 0.54, 0.22, shade(WOOD, 0.12, 0.22))
    c.line([(0.6, 0.48), (0.74, 0.56), (0.7, 0.7)], 0.03, "#B0302A")
    shine(c, 0.42, 0.6, 0.06, 0.1, 140)


def jade_plate(c):
    c.ellipse(0.5, 0.6, 0.4, 0.22, shade("#7FE0B8", 0.38, 0.82, 0.4, 0.4))
    c.ellipse(0.5, 0.56, 0.34, 0.17, shade("#A8F0D0", 0.39, 0.73, 0.4, 0.2))
    c.pie(0.5, 0.56, 0.14, 90, 270, "#1E2A28")
    c.pie(0.5, 0.56, 0.14, 270, 450, "#F2F8F4")
    c.circle(0.5, 0.49, 0.07, "#F2F8F4")
    c.circle(0.5, 0.63, 0.07, "#1E2A28")
    c.circle(0.5, 0.49, 0.025, "#1E2A28")
    c.circle(0.5, 0.63, 0.025, "#F2F8F4")
    glow(c, 0.5, 0.3, 0.2, "#FFFFFF", 120)


# -- the basic attack (the skill cell of skill 1) -------------------------------------------------------

def energy_shot(c, colour="#7CC8FF"):
    glow(c, 0.5, 0.5, 0.46, colour, 120)
    for i, w in enumerate((0.24, 0.15, 0.07)):
        c.line([(0.5, 0.84), (0.5, 0.4)], w, faded(lighter(colour, 0.25 * i), 90 + 60 * i))
    c.polygon([(0.5, 0.1), (0.64, 0.38), (0.5, 0.32), (0.36, 0.38)], Vertical(WHITE, colour, 0.1, 0.38))
    c.circle(0.5, 0.42, 0.1, Radial(WHITE, colour, 0.5, 0.42, 0.1))


def star(c, colour):
    c.star(0.5, 0.5, 0.4, 0.17, 5, shade(colour, 0.1, 0.9))


def sword_spirit(c):
    sword(c, "#D8F4FF", glow_colour="#58B8FF")
    c.star(0.26, 0.3, 0.07, 0.018, 4, faded(WHITE, 230))

"""The 24 equipment models, four per slot, each its own outline, on a unit square."""

import math

from .canvas import darker, faded, lighter, rotate
from .emblems import GOLD, STEEL, WOOD, garment, glow, scale_armour, shade, sphere

LEATHER = "#8C5A3C"
CLOTH = "#5E7FC0"
JADE = "#6FD6A8"


def _blade(c, pts, colour=STEEL, angle=45.0):
    pts = rotate(pts, 0.5, 0.5, angle)
    ys = [y for _, y in pts]
    c.polygon(pts, shade(colour, min(ys), max(ys), 0.5, 0.25))


def _hilt(c, angle, guard_w=0.14, grip=(0.68, 0.84), colour=GOLD, wrap="#7A3B2E"):
    _blade(c, [(0.5 - guard_w, 0.62), (0.5 + guard_w, 0.62), (0.5 + guard_w - 0.04, 0.68), (0.5 - guard_w + 0.04, 0.68)],
           colour, angle)
    _blade(c, [(0.475, grip[0]), (0.525, grip[0]), (0.525, grip[1]), (0.475, grip[1])], wrap, angle)
    x, y = rotate([(0.5, grip[1] + 0.03)], 0.5, 0.5, angle)[0]
    c.circle(x, y, 0.04, shade(colour, y - 0.04, y + 0.04))


def long_sword(c):
    _blade(c, [(0.47, 0.62), (0.47, 0.12), (0.5, 0.04), (0.53, 0.12), (0.53, 0.62)])
    _hilt(c, 45.0)


def broadsword(c):
    _blade(c, [(0.46, 0.62), (0.44, 0.3), (0.48, 0.1), (0.6, 0.04), (0.58, 0.2), (0.56, 0.62)])
    _hilt(c, 45.0, guard_w=0.1, colour="#D0A040")


def spear(c):
    c.line(rotate([(0.5, 0.28), (0.5, 0.96)], 0.5, 0.5, 45.0), 0.045, shade(WOOD, 0.1, 0.9))
    _blade(c, [(0.5, 0.02), (0.56, 0.18), (0.5, 0.3), (0.44, 0.18)])
    x, y = rotate([(0.5, 0.32)], 0.5, 0.5, 45.0)[0]
    c.circle(x, y, 0.05, "#C0392B")


def staff(c):
    c.line([(0.3, 0.9), (0.62, 0.22)], 0.05, shade(WOOD, 0.2, 0.9))
    c.arc(0.66, 0.2, 0.12, 120, 420, 0.04, shade(GOLD, 0.08, 0.32))
    glow(c, 0.66, 0.2, 0.16, "#8FD8FF", 160)
    sphere(c, 0.66, 0.2, 0.07, "#8FD8FF")


def crown(c):
    pts = [(0.18, 0.72), (0.18, 0.36), (0.34, 0.52), (0.5, 0.26), (0.66, 0.52), (0.82, 0.36), (0.82, 0.72)]
    c.polygon(pts, shade(GOLD, 0.26, 0.72))
    c.rect(0.18, 0.68, 0.82, 0.78, shade(darker(GOLD, 0.1), 0.68, 0.78))
    for x, col in ((0.34, "#49D7FF"), (0.5, "#FF4A4A"), (0.66, "#49D7FF")):
        c.circle(x, 0.62, 0.04, col)
    for x, y in ((0.18, 0.36), (0.5, 0.26), (0.82, 0.36)):
        c.circle(x, y, 0.035, lighter(GOLD, 0.5))


def helmet(c):
    c.pie(0.5, 0.56, 0.32, 180, 360, shade(STEEL, 0.24, 0.56))
    c.rect(0.18, 0.54, 0.82, 0.62, shade(darker(STEEL, 0.2), 0.54, 0.62))
    c.polygon([(0.22, 0.6), (0.4, 0.6), (0.4, 0.84), (0.26, 0.78)], shade(STEEL, 0.6, 0.84))
    c.polygon([(0.78, 0.6), (0.6, 0.6), (0.6, 0.84), (0.74, 0.78)], shade(STEEL, 0.6, 0.84))
    c.polygon([(0.46, 0.24), (0.5, 0.08), (0.54, 0.24)], "#C0392B")
    c.line([(0.5, 0.26), (0.5, 0.54)], 0.03, faded(GOLD, 220))


def taoist_crown(c):
    c.polygon([(0.3, 0.66), (0.34, 0.36), (0.5, 0.22), (0.66, 0.36), (0.7, 0.66)], shade("#3A3A52", 0.22, 0.66, 0.3, 0.2))
    c.rect(0.24, 0.62, 0.76, 0.72, shade(GOLD, 0.62, 0.72), 0.02)
    c.line([(0.14, 0.44), (0.86, 0.44)], 0.035, shade(GOLD, 0.42, 0.46))
    c.circle(0.5, 0.44, 0.06, JADE)
    for side in (-1, 1):
        c.line([(0.5 + side * 0.24, 0.7), (0.5 + side * 0.3, 0.9)], 0.03, faded("#C0392B", 230))


def hairpin(c):
    c.line([(0.22, 0.84), (0.68, 0.26)], 0.035, shade(GOLD, 0.26, 0.84))
    for i, a in enumerate((0, 72, 144, 216, 288)):
        r = math.radians(a - 90)
        c.circle(0.7 + 0.09 * math.cos(r), 0.24 + 0.09 * math.sin(r), 0.06, shade("#FF8FC8", 0.1, 0.36, 0.4, 0.2))
    c.circle(0.7, 0.24, 0.045, GOLD)
    for i in range(3):
        c.line([(0.62, 0.34), (0.58 - i * 0.04, 0.5 + i * 0.06)], 0.015, faded(GOLD, 220))
        c.circle(0.58 - i * 0.04, 0.52 + i * 0.06, 0.022, "#49D7FF")


def boots(c, colour, top, toe, cuff=None, sole="#3A2A20"):
    shaft = [(0.34, top), (0.6, top), (0.6, 0.64), (toe, 0.7), (toe, 0.84), (0.3, 0.84)]
    c.polygon(shaft, shade(colour, top, 0.84))
    c.rect(0.28, 0.82, toe + 0.02, 0.88, shade(sole, 0.82, 0.88), 0.02)
    if cuff:
        c.rect(0.3, top - 0.02, 0.64, top + 0.08, shade(cuff, top - 0.02, top + 0.08), 0.02)


def war_boots(c):
    boots(c, STEEL, 0.18, 0.82, cuff=GOLD)
    for y in (0.36, 0.5):
        c.line([(0.36, y), (0.58, y)], 0.025, faded(darker(STEEL, 0.4), 220))


def cloud_shoes(c):
    c.polygon([(0.16, 0.78), (0.26, 0.58), (0.6, 0.56), (0.84, 0.66), (0.86, 0.8)], shade("#F2F2F6", 0.56, 0.8))
    c.rect(0.14, 0.78, 0.88, 0.86, shade("#3A3A52", 0.78, 0.86), 0.03)
    for x in (0.3, 0.46, 0.62):
        c.arc(x, 0.66, 0.06, 180, 360, 0.02, faded("#5E7FC0", 230))


def cloud_boots(c):
    boots(c, CLOTH, 0.2, 0.8, cuff="#F2F2F6")
    for x, y in ((0.76, 0.84), (0.86, 0.78), (0.18, 0.86)):
        c.circle(x, y, 0.07, faded("#FFFFFF", 220))


def straw_sandals(c):
    c.ellipse(0.5, 0.56, 0.2, 0.34, shade("#D8B46A", 0.22, 0.9))
    for i in range(6):
        y = 0.32 + i * 0.08
        c.line([(0.34, y), (0.66, y)], 0.015, faded(darker("#D8B46A", 0.35), 230))
    c.line([(0.36, 0.5), (0.5, 0.3), (0.64, 0.5)], 0.025, "#8C5A3C")


def belt(c, colour, buckle, jewel=None, tails=False):
    c.rect(0.1, 0.42, 0.9, 0.58, shade(colour, 0.42, 0.58), 0.03)
    c.rect(0.38, 0.36, 0.62, 0.64, shade(buckle, 0.36, 0.64), 0.04)
    c.rect(0.44, 0.42, 0.56, 0.58, faded(darker(buckle, 0.4), 230), 0.02)
    if jewel:
        c.circle(0.5, 0.5, 0.05, jewel)
    if tails:
        for side in (-1, 1):
            c.line([(0.5 + side * 0.05, 0.62), (0.5 + side * 0.1, 0.9)], 0.04, shade(colour, 0.62, 0.9))


def plain_belt(c):
    belt(c, LEATHER, STEEL)
    for x in (0.2, 0.28, 0.72, 0.8):
        c.circle(x, 0.5, 0.018, darker(LEATHER, 0.5))


def jade_belt(c):
    belt(c, "#3A3A52", GOLD, jewel=JADE)
    for x in (0.2, 0.3, 0.7, 0.8):
        c.rect(x - 0.03, 0.44, x + 0.03, 0.56, shade(JADE, 0.44, 0.56), 0.01)


def sash(c):
    c.polygon([(0.1, 0.4), (0.9, 0.44), (0.9, 0.6), (0.1, 0.56)], shade("#C0392B", 0.4, 0.6))
    c.polygon([(0.5, 0.5), (0.4, 0.9), (0.5, 0.84), (0.58, 0.92)], shade("#C0392B", 0.5, 0.92))
    c.circle(0.5, 0.5, 0.07, shade("#E05040", 0.43, 0.57))


def ribbon_cord(c):
    belt(c, "#7A4FB0", GOLD, jewel="#FF4A4A", tails=True)


def bracer(c):
    c.polygon([(0.28, 0.2), (0.72, 0.26), (0.7, 0.8), (0.3, 0.86)], shade(LEATHER, 0.2, 0.86))
    for y in (0.36, 0.54, 0.72):
        c.line([(0.3, y), (0.7, y + 0.03)], 0.03, faded(GOLD, 230))


def glove(c):
    c.rect(0.3, 0.56, 0.72, 0.86, shade(LEATHER, 0.56, 0.86), 0.04)
    for i, (x, top) in enumerate(((0.34, 0.26), (0.44, 0.18), (0.54, 0.2), (0.64, 0.28))):
        c.rect(x - 0.04, top, x + 0.04, 0.62, shade(lighter(LEATHER, 0.1), top, 0.62), 0.04)
    c.line([(0.3, 0.66), (0.16, 0.5)], 0.08, shade(lighter(LEATHER, 0.1), 0.5, 0.66))
    c.rect(0.28, 0.78, 0.74, 0.86, shade(GOLD, 0.78, 0.86), 0.02)


def vambrace(c):
    c.polygon([(0.26, 0.2), (0.74, 0.2), (0.7, 0.84), (0.3, 0.84)], shade(STEEL, 0.2, 0.84))
    for i in range(4):
        y = 0.3 + i * 0.14
        c.arc(0.5, y - 0.06, 0.2, 30, 150, 0.03, faded(darker(STEEL, 0.4), 230))
    c.polygon([(0.5, 0.26), (0.56, 0.36), (0.5, 0.46), (0.44, 0.36)], "#C0392B")


def finger_ring(c):
    c.ring(0.5, 0.6, 0.26, 0.18, shade(GOLD, 0.34, 0.86))
    c.polygon([(0.5, 0.14), (0.64, 0.26), (0.5, 0.42), (0.36, 0.26)], shade("#FF4A6A", 0.14, 0.42, 0.5, 0.2))
    c.polygon([(0.5, 0.14), (0.64, 0.26), (0.5, 0.26)], faded("#FFFFFF", 120))


# Model id -> drawing. Body models share the cloth cuts; their colour is the model's own.
MODELS = {
    101: long_sword, 102: broadsword, 103: spear, 104: staff,
    201: crown, 202: helmet, 203: taoist_crown, 204: hairpin,
    301: lambda c: garment(c, "#4A6FD0", "robe"),
    302: lambda c: garment(c, "#9AA6B4", "divine"),
    303: lambda c: garment(c, "#3A9A78", "plain"),
    304: lambda c: scale_armour(c, "#5AA08A"),
    401: war_boots, 402: cloud_shoes, 403: cloud_boots, 404: straw_sandals,
    501: plain_belt, 502: jade_belt, 503: sash, 504: ribbon_cord,
    601: bracer, 602: glove, 603: vambrace, 604: finger_ring,
}


"""Monsters, bosses, the hero and the figures of the role forms, seen from the front on a unit square.

Every creature has its own outline (slime, bat, mushroom ...) and colour, so a wave can be read at a
glance; bosses are drawn with more parts and a crown or aura. Portraits for windows (challenges, role
forms) put a creature or figure on a round backdrop.
"""

import math

from PIL import Image

from .canvas import Canvas, Radial, Vertical, darker, faded, lighter, mix, regular
from .emblems import GOLD, INK, STEEL, WHITE, flame, glow, shade, sphere, sword

EYE = "#FFF6D8"


def eyes(c, y, dx, r, colour=EYE, pupil=INK, cx=0.5, angry=False):
    for side in (-1, 1):
        x = cx + side * dx
        c.circle(x, y, r, colour)
        c.circle(x + side * r * 0.15, y + r * 0.15, r * 0.5, pupil)
        c.circle(x - r * 0.2, y - r * 0.25, r * 0.2, faded(WHITE, 220))
        if angry:
            c.line([(x - side * r * 1.2, y - r * 1.5), (x + side * r * 1.1, y - r * 0.8)], r * 0.45, INK)


def glowing_eyes(c, y, dx, r, colour, cx=0.5):
    for side in (-1, 1):
        glow(c, cx + side * dx, y, r * 2.6, colour, 200)
        c.circle(cx + side * dx, y, r, lighter(colour, 0.6))


def fangs(c, y, dx, size):
    for side in (-1, 1):
        x = 0.5 + side * dx
        c.polygon([(x - size * 0.5, y), (x + size * 0.5, y), (x, y + size * 1.3)], WHITE)


def horns(c, y, dx, size, colour="#F0E6D0", curl=1.0):
    for side in (-1, 1):
        x = 0.5 + side * dx
        c.polygon([(x - side * size * 0.35, y), (x + side * size * 0.35, y),
                   (x + side * size * 0.9 * curl, y - size * 1.6)], shade(colour, y - size * 1.6, y, 0.3, 0.3))


# -- the fourteen monsters -----------------------------------------------------------------------------

def slime(c, colour):
    c.polygon([(0.14, 0.84), (0.2, 0.56), (0.36, 0.32), (0.5, 0.22), (0.64, 0.32), (0.8, 0.56), (0.86, 0.84)],
              shade(colour, 0.22, 0.84))
    c.ellipse(0.5, 0.8, 0.36, 0.08, shade(colour, 0.72, 0.88))
    c.ellipse(0.36, 0.4, 0.07, 0.05, faded(WHITE, 170))
    eyes(c, 0.56, 0.12, 0.065)
    c.arc(0.5, 0.64, 0.08, 20, 160, 0.025, INK)


def bat(c, colour):
    for side in (-1, 1):
        wing = [(0.5, 0.42), (0.5 + side * 0.46, 0.22), (0.5 + side * 0.42, 0.42), (0.5 + side * 0.46, 0.6),
                (0.5 + side * 0.3, 0.54), (0.5 + side * 0.2, 0.64)]
        c.polygon(wing, shade(darker(colour, 0.15), 0.22, 0.64))
        c.polygon([(0.5 + side * 0.08, 0.34), (0.5 + side * 0.2, 0.16), (0.5 + side * 0.2, 0.36)], shade(colour, 0.16, 0.36))
    c.circle(0.5, 0.46, 0.18, shade(colour, 0.28, 0.64))
    eyes(c, 0.42, 0.07, 0.045, colour="#FFE04A")
    fangs(c, 0.54, 0.04, 0.04)


def mushroom(c, colour):
    c.rect(0.36, 0.48, 0.64, 0.86, shade("#F2E6C8", 0.48, 0.86), 0.08)
    c.pie(0.5, 0.5, 0.4, 180, 360, shade(colour, 0.1, 0.5))
    c.ellipse(0.5, 0.5, 0.4, 0.06, darker(colour, 0.3))
    for x, y, r in ((0.34, 0.34, 0.06), (0.56, 0.22, 0.05), (0.7, 0.38, 0.055)):
        c.circle(x, y, r, faded(WHITE, 235))
    eyes(c, 0.64, 0.07, 0.045)


def ghost(c, colour):
    body = [(0.2, 0.86), (0.2, 0.44)]
    for i in range(21):
        a = math.radians(180 + i * 9)
        body.append((0.5 + 0.3 * math.cos(a), 0.44 + 0.3 * math.sin(a)))
    body += [(0.8, 0.86), (0.7, 0.78), (0.6, 0.88), (0.5, 0.78), (0.4, 0.88), (0.3, 0.78)]
    c.polygon(body, Vertical(faded(lighter(colour, 0.5), 240), faded(colour, 200), 0.14, 0.88))
    for side in (-1, 1):
        c.ellipse(0.5 + side * 0.11, 0.42, 0.055, 0.08, INK)
    c.ellipse(0.5, 0.6, 0.06, 0.04, INK)


def skull(c, colour):
    c.circle(0.5, 0.42, 0.3, shade(colour, 0.12, 0.72, 0.3, 0.25))
    c.rect(0.34, 0.58, 0.66, 0.82, shade(colour, 0.58, 0.82, 0.2, 0.3), 0.05)
    for side in (-1, 1):
        c.circle(0.5 + side * 0.12, 0.46, 0.08, INK)
        glow(c, 0.5 + side * 0.12, 0.46, 0.07, "#FF4A4A", 230)
    c.polygon([(0.5, 0.56), (0.54, 0.64), (0.46, 0.64)], INK)
    for x in (0.4, 0.47, 0.54, 0.61):
        c.line([(x, 0.72), (x, 0.8)], 0.02, INK)


def wolf(c, colour):
    for side in (-1, 1):
        c.polygon([(0.5 + side * 0.12, 0.3), (0.5 + side * 0.34, 0.08), (0.5 + side * 0.34, 0.4)], shade(colour, 0.08, 0.4))
    head = [(0.2, 0.36), (0.5, 0.22), (0.8, 0.36), (0.76, 0.62), (0.6, 0.86), (0.4, 0.86), (0.24, 0.62)]
    c.polygon(head, shade(colour, 0.22, 0.86))
    c.polygon([(0.38, 0.6), (0.62, 0.6), (0.56, 0.84), (0.44, 0.84)], shade(lighter(colour, 0.4), 0.6, 0.84))
    c.ellipse(0.5, 0.66, 0.05, 0.035, INK)
    eyes(c, 0.46, 0.13, 0.05, colour="#FFD040", angry=True)
    fangs(c, 0.8, 0.04, 0.035)


def golem(c, colour):
    for side in (-1, 1):
        c.rect(0.5 + side * 0.36 - 0.1, 0.4, 0.5 + side * 0.36 + 0.1, 0.78, shade(colour, 0.4, 0.78), 0.05)
    c.polygon([(0.24, 0.3), (0.76, 0.3), (0.8, 0.86), (0.2, 0.86)], shade(colour, 0.3, 0.86))
    c.rect(0.32, 0.1, 0.68, 0.36, shade(lighter(colour, 0.1), 0.1, 0.36), 0.04)
    glowing_eyes(c, 0.23, 0.08, 0.03, "#FFB040")
    c.polygon(regular(0.5, 0.58, 0.08, 6), Radial("#FFE080", "#FF8A20", 0.5, 0.58, 0.08))
    for a, b in (((0.3, 0.46), (0.38, 0.52)), ((0.66, 0.7), (0.72, 0.78))):
        c.line([a, b], 0.02, faded(darker(colour, 0.5), 230))


def imp(c, colour):
    c.line([(0.64, 0.72), (0.84, 0.78), (0.86, 0.6)], 0.03, darker(colour, 0.2))
    c.polygon([(0.86, 0.56), (0.9, 0.64), (0.82, 0.64)], darker(colour, 0.2))
    horns(c, 0.28, 0.16, 0.1, "#3A2A30")
    c.circle(0.5, 0.44, 0.22, shade(colour, 0.22, 0.66))
    c.ellipse(0.5, 0.76, 0.16, 0.12, shade(colour, 0.64, 0.88))
    eyes(c, 0.42, 0.09, 0.05, colour="#FFF04A", angry=True)
    c.arc(0.5, 0.5, 0.09, 20, 160, 0.025, INK)
    fangs(c, 0.58, 0.05, 0.03)


def snake(c, colour):
    c.ellipse(0.5, 0.78, 0.34, 0.1, shade(colour, 0.68, 0.88))
    c.ellipse(0.5, 0.66, 0.26, 0.09, shade(lighter(colour, 0.1), 0.57, 0.75))
    c.line([(0.5, 0.62), (0.46, 0.44), (0.5, 0.3)], 0.14, shade(colour, 0.3, 0.62))
    c.ellipse(0.52, 0.26, 0.15, 0.11, shade(colour, 0.15, 0.37))
    eyes(c, 0.22, 0.07, 0.035, colour="#FFE04A", cx=0.52)
    c.line([(0.56, 0.34), (0.6, 0.44), (0.56, 0.48)], 0.015, "#FF4A6A")
    for y in (0.7, 0.8):
        for x in (0.3, 0.42, 0.54, 0.66):
            c.arc(x, y, 0.04, 0, 180, 0.012, faded(lighter(colour, 0.4), 200))


def crab(c, colour):
    for side in (-1, 1):
        c.line([(0.5 + side * 0.2, 0.62), (0.5 + side * 0.34, 0.46), (0.5 + side * 0.36, 0.32)], 0.05, darker(colour, 0.15))
        c.pie(0.5 + side * 0.36, 0.28, 0.11, 200 if side < 0 else -20, 520 if side < 0 else 300, shade(colour, 0.17, 0.39))
        for k in range(3):
            x = 0.5 + side * (0.22 + k * 0.06)
            c.line([(x, 0.7), (x + side * 0.1, 0.88)], 0.025, darker(colour, 0.2))
        c.line([(0.5 + side * 0.08, 0.5), (0.5 + side * 0.1, 0.38)], 0.02, darker(colour, 0.2))
        c.circle(0.5 + side * 0.1, 0.36, 0.04, EYE)
        c.circle(0.5 + side * 0.1, 0.36, 0.02, INK)
    c.ellipse(0.5, 0.64, 0.28, 0.16, shade(colour, 0.48, 0.8))


def eyeball(c, colour):
    for side in (-1, 1):
        c.polygon([(0.5, 0.46), (0.5 + side * 0.46, 0.26), (0.5 + side * 0.38, 0.52), (0.5 + side * 0.3, 0.62)],
                  shade(darker(colour, 0.2), 0.26, 0.62))
    for i, x in enumerate((0.36, 0.46, 0.56, 0.66)):
        c.line([(x, 0.68), (x + (0.04 if i % 2 else -0.04), 0.86)], 0.035, darker(colour, 0.1))
    c.circle(0.5, 0.48, 0.24, Radial("#FFFFFF", "#E8C8C8", 0.44, 0.42, 0.3))
    c.circle(0.5, 0.5, 0.12, shade(colour, 0.38, 0.62, 0.5, 0.1))
    c.circle(0.5, 0.5, 0.055, INK)
    c.circle(0.46, 0.46, 0.025, WHITE)


def spider(c, colour):
    for side in (-1, 1):
        for k in range(4):
            y = 0.44 + k * 0.07
            c.line([(0.5 + side * 0.12, y), (0.5 + side * (0.3 + k * 0.02), y - 0.14 + k * 0.04),
                    (0.5 + side * (0.44 - k * 0.02), y + 0.16 + k * 0.04)], 0.025, darker(colour, 0.3))
    c.circle(0.5, 0.62, 0.2, shade(colour, 0.42, 0.82))
    c.circle(0.5, 0.38, 0.13, shade(lighter(colour, 0.1), 0.25, 0.51))
    for x, y in ((0.45, 0.36), (0.55, 0.36), (0.41, 0.42), (0.59, 0.42)):
        c.circle(x, y, 0.025, "#FF3A3A")
    c.polygon(regular(0.5, 0.64, 0.07, 4, 0), faded("#FF3A3A", 220))


def treant(c, colour):
    c.rect(0.34, 0.4, 0.66, 0.86, shade("#7A4A28", 0.4, 0.86), 0.06)
    for side in (-1, 1):
        c.line([(0.5 + side * 0.14, 0.52), (0.5 + side * 0.32, 0.4), (0.5 + side * 0.4, 0.46)], 0.05, "#6A3E20")
    for x, y, r in ((0.3, 0.3, 0.16), (0.7, 0.3, 0.16), (0.5, 0.2, 0.2), (0.5, 0.36, 0.16)):
        c.circle(x, y, r, shade(colour, y - r, y + r))
    glowing_eyes(c, 0.56, 0.07, 0.025, "#D0FF60")
    c.arc(0.5, 0.66, 0.07, 200, 340, 0.03, INK)


def wisp(c, colour):
    glow(c, 0.5, 0.56, 0.42, colour, 140)
    flame(c, 0.5, 0.6, 0.26, colour)
    eyes(c, 0.6, 0.07, 0.04, colour=WHITE)
    c.ellipse(0.5, 0.7, 0.04, 0.03, INK)


MONSTERS = {
    1001: (slime, "#5BC85B"),
    1002: (bat, "#7A5AA8"),
    1003: (mushroom, "#D8453A"),
    1004: (ghost, "#B8D8F0"),
    1005: (skull, "#E8E2D0"),
    1006: (wolf, "#8A8F9A"),
    1007: (golem, "#8A7A6A"),
    1008: (imp, "#D05A3A"),
    1009: (snake, "#4AA070"),
    1010: (crab, "#E0703A"),
    1011: (eyeball, "#4A7AD0"),
    1012: (spider, "#3A3448"),
    1013: (treant, "#4AA040"),
    1014: (wisp, "#5AB8FF"),
}


# -- the five bosses -----------------------------------------------------------------------------------

def boss_crown(c, y, w, colour=GOLD):
    pts = [(0.5 - w, y), (0.5 - w, y - 0.1), (0.5 - w * 0.5, y - 0.04), (0.5, y - 0.14), (0.5 + w * 0.5, y - 0.04),
           (0.5 + w, y - 0.1), (0.5 + w, y)]
    c.polygon(pts, shade(colour, y - 0.14, y))
    c.circle(0.5, y - 0.04, 0.02, "#FF3A3A")


def demon_king(c):
    glow(c, 0.5, 0.5, 0.5, "#FF3A20", 110)
    horns(c, 0.3, 0.2, 0.14, "#2A1A1A", 1.4)
    c.polygon([(0.16, 0.9), (0.2, 0.56), (0.5, 0.46), (0.8, 0.56), (0.84, 0.9)], shade("#5A1A2A", 0.46, 0.9))
    c.polygon([(0.26, 0.3), (0.74, 0.3), (0.72, 0.56), (0.5, 0.7), (0.28, 0.56)], shade("#C8302A", 0.3, 0.7))
    boss_crown(c, 0.3, 0.16)
    glowing_eyes(c, 0.44, 0.1, 0.035, "#FFE040")
    fangs(c, 0.58, 0.05, 0.04)
    for side in (-1, 1):
        c.ellipse(0.5 + side * 0.3, 0.56, 0.1, 0.07, shade("#8A8A9A", 0.49, 0.63))


def dragon(c):
    glow(c, 0.5, 0.5, 0.5, "#40FF90", 90)
    for side in (-1, 1):
        c.polygon([(0.5 + side * 0.1, 0.28), (0.5 + side * 0.3, 0.04), (0.5 + side * 0.24, 0.3)], shade("#E8D8A0", 0.04, 0.3))
        c.line([(0.5 + side * 0.16, 0.62), (0.5 + side * 0.36, 0.66), (0.5 + side * 0.44, 0.8)], 0.02, GOLD)
    c.polygon([(0.22, 0.36), (0.5, 0.22), (0.78, 0.36), (0.7, 0.72), (0.5, 0.84), (0.3, 0.72)], shade("#2F9A5A", 0.22, 0.84))
    c.polygon([(0.36, 0.6), (0.64, 0.6), (0.58, 0.82), (0.42, 0.82)], shade("#7AD09A", 0.6, 0.82))
    for side in (-1, 1):
        c.circle(0.5 + side * 0.05, 0.68, 0.018, INK)
    eyes(c, 0.44, 0.13, 0.05, colour="#FFD040", angry=True)
    for i in range(4):
        c.polygon([(0.42 + i * 0.05, 0.24), (0.445 + i * 0.05, 0.14), (0.47 + i * 0.05, 0.24)], "#E0B040")


def stone_king(c):
    glow(c, 0.5, 0.55, 0.5, "#B060FF", 110)
    golem(c, "#6A5A8A")
    boss_crown(c, 0.1, 0.14)
    for x, y in ((0.26, 0.34), (0.74, 0.34)):
        c.polygon([(x, y - 0.1), (x + 0.05, y), (x, y + 0.04), (x - 0.05, y)], shade("#D090FF", y - 0.1, y + 0.04))


def fox(c):
    for i in range(9):
        a = math.radians(-160 + i * 17.5)
        ux, uy = math.cos(a), math.sin(a)
        vx, vy = -uy, ux
        pts = [(0.5, 0.62)]
        for t, w in ((0.15, 0.04), (0.3, 0.07), (0.42, 0.06), (0.5, 0.0)):
            pts.append((0.5 + ux * t + vx * w, 0.62 + uy * t + vy * w))
        for t, w in ((0.42, 0.06), (0.3, 0.07), (0.15, 0.04)):
            pts.append((0.5 + ux * t - vx * w, 0.62 + uy * t - vy * w))
        c.polygon(pts, Radial("#FF9A40", "#FFF4E8", 0.5, 0.62, 0.5))
    for side in (-1, 1):
        c.polygon([(0.5 + side * 0.08, 0.4), (0.5 + side * 0.22, 0.2), (0.5 + side * 0.24, 0.46)], shade("#FF9A40", 0.2, 0.46))
    c.polygon([(0.28, 0.44), (0.72, 0.44), (0.62, 0.7), (0.5, 0.84), (0.38, 0.7)], shade("#F8F0E8", 0.44, 0.84))
    c.ellipse(0.5, 0.78, 0.035, 0.025, INK)
    for side in (-1, 1):
        c.polygon([(0.5 + side * 0.06, 0.56), (0.5 + side * 0.16, 0.52), (0.5 + side * 0.14, 0.58)], "#D0302A")
    c.circle(0.5, 0.46, 0.025, "#D0302A")


def dark_lord(c):
    glow(c, 0.5, 0.5, 0.5, "#6A4AFF", 130)
    c.line([(0.82, 0.08), (0.8, 0.92)], 0.035, shade("#4A3A2A", 0.08, 0.92))
    c.polygon([(0.82, 0.1), (0.6, 0.06), (0.44, 0.16), (0.66, 0.14)], shade(STEEL, 0.06, 0.16))
    c.polygon([(0.5, 0.1), (0.74, 0.3), (0.84, 0.9), (0.16, 0.9), (0.26, 0.3)], shade("#2A2444", 0.1, 0.9, 0.25, 0.3))
    c.ellipse(0.5, 0.36, 0.14, 0.16, "#0A0810")
    glowing_eyes(c, 0.36, 0.055, 0.025, "#A0E0FF")
    c.line([(0.3, 0.6), (0.5, 0.68), (0.7, 0.6)], 0.03, faded("#8A6AFF", 220))


BOSSES = {2001: demon_king, 2002: dragon, 2003: stone_king, 2004: fox, 2005: dark_lord}


# -- figures: the hero and the role forms --------------------------------------------------------------

def figure(c, robe, hair="#2A2030", skin="#F4D2B0", trim=GOLD, hat=None, beard=None, long_hair=False):
    if long_hair:
        c.rect(0.34, 0.2, 0.66, 0.6, shade(hair, 0.2, 0.6), 0.12)
    c.polygon([(0.5, 0.4), (0.76, 0.52), (0.84, 0.92), (0.16, 0.92), (0.24, 0.52)], shade(robe, 0.4, 0.92))
    for side in (-1, 1):
        c.polygon([(0.5 + side * 0.2, 0.5), (0.5 + side * 0.38, 0.74), (0.5 + side * 0.3, 0.8), (0.5 + side * 0.18, 0.66)],
                  shade(lighter(robe, 0.1), 0.5, 0.8))
    c.polygon([(0.42, 0.42), (0.5, 0.6), (0.58, 0.42)], faded(lighter(robe, 0.5), 230))
    c.rect(0.3, 0.64, 0.7, 0.69, trim)
    c.circle(0.5, 0.3, 0.14, shade(skin, 0.16, 0.44, 0.2, 0.15))
    c.pie(0.5, 0.28, 0.145, 180, 360, shade(hair, 0.13, 0.28))
    if hat == "bun":
        c.circle(0.5, 0.13, 0.06, shade(hair, 0.07, 0.19))
        c.line([(0.42, 0.13), (0.58, 0.13)], 0.02, trim)
    elif hat == "crown":
        c.polygon([(0.4, 0.18), (0.42, 0.06), (0.5, 0.12), (0.58, 0.06), (0.6, 0.18)], shade(trim, 0.06, 0.18))
    elif hat == "guan":
        c.rect(0.42, 0.06, 0.58, 0.18, shade("#3A3A52", 0.06, 0.18), 0.02)
        c.line([(0.34, 0.14), (0.66, 0.14)], 0.02, trim)
    for side in (-1, 1):
        c.circle(0.5 + side * 0.055, 0.32, 0.018, INK)
    if beard:
        c.polygon([(0.42, 0.38), (0.58, 0.38), (0.5, 0.58)], shade(beard, 0.38, 0.58))


def hero(c):
    sword(c, "#E8F4FF", angle=-30.0)
    figure(c, "#3A7AD0", hat="bun")


FORMS = {
    1: lambda c: (glow(c, 0.5, 0.5, 0.48, "#60E0C0", 120), sword(c, "#E8F4FF", angle=30.0),
                  figure(c, "#2FA08A", hat="bun")),
    2: lambda c: (glow(c, 0.5, 0.5, 0.48, "#D080FF", 120), figure(c, "#9A5AD0", long_hair=True, hat="crown"),
                  c.arc(0.5, 0.6, 0.4, 200, 340, 0.03, faded("#FFB0E0", 230))),
    3: lambda c: (glow(c, 0.5, 0.5, 0.48, "#FFF0A0", 120), figure(c, "#E8E2D0", hair="#D8D8D8", hat="guan",
                                                                     beard="#F0F0F0")),
    4: lambda c: (glow(c, 0.5, 0.5, 0.48, "#FF7040", 120), c.line([(0.84, 0.06), (0.78, 0.94)], 0.04, shade(GOLD, 0.06, 0.94)),
                  figure(c, "#C0392B", trim=GOLD, hat="crown")),
    5: lambda c: (c.circle(0.5, 0.34, 0.3, Radial("#FFFFFF", "#303040", 0.5, 0.34, 0.3)),
                  figure(c, "#2A2A3A", hair="#E8E8E8", hat="guan", beard="#E8E8E8", trim="#E8E8E8")),
}


# -- the eight challenge guardians --------------------------------------------------------------------

CHALLENGES = {
    1: lambda c: (sword(c, STEEL, angle=-35.0), sword(c, STEEL, angle=35.0), ghost(c, "#A8C8FF")),
    2: lambda c: golem(c, "#9A7A58"),
    3: lambda c: (c.circle(0.5, 0.5, 0.44, faded("#2A6AD0", 140)), dragon(c)),
    4: lambda c: (c.circle(0.5, 0.5, 0.4, shade("#B08A50", 0.1, 0.9)), eyeball(c, "#8A4AD0")),
    5: lambda c: demon_king(c),
    6: lambda c: treant(c, "#7AD060"),
    7: lambda c: stone_king(c),
    8: lambda c: (figure(c, "#6A7A8A", hat="guan", trim="#C0392B"), c.rect(0.34, 0.58, 0.66, 0.8, shade("#8A5A2B", 0.58, 0.8), 0.02)),
}


def backdrop(c, colour):
    """The round plate a portrait stands on."""
    c.circle(0.5, 0.5, 0.48, shade(colour, 0.02, 0.98, 0.3, 0.4))
    c.circle(0.5, 0.5, 0.44, Radial(mix(colour, "#141824", 0.55), mix(colour, "#141824", 0.85), 0.5, 0.4, 0.5))


def portrait(draw, colour):
    def paint(c):
        backdrop(c, colour)
        # The figure a little smaller than the plate.
        inner = Canvas(c.width, c.height, c.unit)
        draw(inner)
        w, h = int(c.image.width * 0.84), int(c.image.height * 0.84)
        small = inner.image.convert("RGBa").resize((w, h), Image.Resampling.LANCZOS).convert("RGBA")
        c.image.alpha_composite(small, dest=((c.image.width - w) // 2, (c.image.height - h) // 2))
    return paint


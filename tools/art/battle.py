"""Pictures of the scene battle: units, weapons, projectiles, the frame sequences of the area skills and
the death effect, and the ground of the map.

Projectiles and the flying sword point up: their up axis is their flight direction. Sizes here are
pixels; the templates give each sprite its size in world units.
"""

import math
import random

from .canvas import Canvas, Radial, Vertical, darker, faded, lighter, mix, regular, rotate
from . import creatures, emblems
from .emblems import GOLD, STEEL, WHITE, glow

UNIT_PIXELS = 128        # pixels a world unit for units and weapons
EFFECT_PIXELS = 192      # area effects span 4 world units: soft shapes, fewer pixels
OUTLINE = "#1B1622"


def _finish(c, outline=True):
    return c.result(outline=OUTLINE, outline_px=2, shadow=False) if outline else c.result()


def unit_picture(draw, size):
    c = Canvas(size, size)
    draw(c)
    return _finish(c)


# -- projectiles, pointing up --------------------------------------------------------------------------

def streak(c, head, colour, tail_width):
    """A comet shape: a bright head at the top, a tail fading downwards (units of a w x h canvas)."""
    w, h = c.width / c.unit, c.height / c.unit
    cx = w / 2
    c.polygon([(cx - tail_width, head), (cx + tail_width, head), (cx, h * 0.98)],
              Vertical(faded(colour, 220), faded(colour, 0), head, h))
    c.polygon([(cx - tail_width * 0.45, head), (cx + tail_width * 0.45, head), (cx, h * 0.8)],
              Vertical(faded(lighter(colour, 0.7), 240), faded(lighter(colour, 0.4), 0), head, h * 0.8))


def bullet_player():
    c = Canvas(32, 64, unit=32)
    streak(c, 0.5, "#6CC8FF", 0.32)
    c.polygon([(0.5, 0.04), (0.8, 0.42), (0.5, 0.6), (0.2, 0.42)], Vertical(WHITE, "#8AD8FF", 0.04, 0.6))
    return c.result()


def bullet_monster():
    c = Canvas(32, 64, unit=32)
    streak(c, 0.45, "#FF4A6A", 0.34)
    c.circle(0.5, 0.42, 0.3, Radial("#FFE0E8", "#D02A5A", 0.45, 0.36, 0.34))
    return c.result()


def bullet_magic():
    c = Canvas(40, 80, unit=40)
    streak(c, 0.55, "#C07AFF", 0.36)
    glow(c, 0.5, 0.5, 0.5, "#C07AFF", 160)
    c.star(0.5, 0.5, 0.36, 0.14, 5, Radial(WHITE, "#C07AFF", 0.5, 0.5, 0.36))
    return c.result()


def bullet_meteor():
    c = Canvas(48, 96, unit=48)
    streak(c, 0.6, "#FF8A2A", 0.42)
    glow(c, 0.5, 0.5, 0.5, "#FF8A2A", 180)
    c.polygon(regular(0.5, 0.5, 0.3, 7, -80), Radial("#FFD080", "#8A3A1A", 0.42, 0.4, 0.4))
    c.circle(0.42, 0.56, 0.06, faded("#4A1A0A", 200))
    c.circle(0.6, 0.44, 0.045, faded("#4A1A0A", 200))
    return c.result()


# -- weapons (their own look shows until the weapon takes its skill's icon) ----------------------------

def weapon(draw, size=64):
    c = Canvas(size, size)
    draw(c)
    return _finish(c)


def flying_sword():
    c = Canvas(40, 104, unit=40)
    glow(c, 0.5, 1.0, 0.5, "#58B8FF", 150)
    c.polygon([(0.38, 1.8), (0.38, 0.3), (0.5, 0.04), (0.62, 0.3), (0.62, 1.8)], Vertical(WHITE, "#9ACCF0", 0.04, 1.8))
    c.polygon([(0.5, 1.8), (0.5, 0.1), (0.62, 0.3), (0.62, 1.8)], faded("#5A8AB0", 140))
    c.rect(0.08, 1.8, 0.92, 1.92, Vertical(lighter(GOLD, 0.3), darker(GOLD, 0.3), 1.8, 1.92), 0.05)
    c.rect(0.42, 1.92, 0.58, 2.46, Vertical("#8A4A3A", "#5A2A20", 1.92, 2.46))
    c.circle(0.5, 2.5, 0.1, GOLD)
    return c.result(outline=OUTLINE, outline_px=1)


def armor_effect():
    c = Canvas(40, 40)
    glow(c, 0.5, 0.5, 0.5, "#FFD860", 200)
    c.polygon([(0.5, 0.16), (0.78, 0.26), (0.74, 0.56), (0.5, 0.84), (0.26, 0.56), (0.22, 0.26)],
              Vertical("#FFF4C0", "#E0A020", 0.16, 0.84))
    return c.result()


# -- area skills and the death effect, as frame sequences -----------------------------------------------

def _effect_canvas():
    return Canvas(EFFECT_PIXELS, EFFECT_PIXELS)


def wind_frame(i, count=5):
    """A whirlwind turning a quarter each frame, growing in, then thinning out."""
    c = _effect_canvas()
    t = i / (count - 1)
    strength = math.sin(math.pi * (0.15 + 0.85 * t)) if i < count - 1 else 0.35
    alpha = int(120 + 120 * strength)
    c.circle(0.5, 0.5, 0.46, Radial(faded("#C8FFE0", int(70 * strength)), faded("#C8FFE0", 0), 0.5, 0.5, 0.46))
    for k in range(4):
        r = 0.42 - k * 0.09
        start = i * 70 + k * 95
        c.arc(0.5, 0.5, r, start, start + 200, 0.045 - k * 0.006, faded(mix("#8CF0B0", WHITE, k * 0.2), alpha))
    for k in range(6):
        a = math.radians(i * 50 + k * 60)
        r = 0.3 + 0.12 * ((k + i) % 3) / 2
        c.circle(0.5 + r * math.cos(a), 0.5 + r * math.sin(a), 0.02, faded(WHITE, alpha))
    return c.result()


def fire_frame(i):
    """The fire ball in flight (its up axis along its flight): a flickering head and a trailing flame."""
    c = _effect_canvas()
    wobble = (0.0, 0.025, -0.015, 0.01)[i % 4]
    glow(c, 0.5, 0.5, 0.22, "#FF8A2A", 170)
    c.polygon([(0.4, 0.5), (0.6, 0.5), (0.5 + wobble, 0.86)], Vertical(faded("#FF7A2A", 230), faded("#FF3A1A", 0), 0.5, 0.86))
    c.polygon([(0.45, 0.5), (0.55, 0.5), (0.5 - wobble, 0.74)], Vertical(faded("#FFE080", 240), faded("#FF9A3A", 0), 0.5, 0.74))
    c.circle(0.5, 0.48, 0.1 + 0.008 * (i % 2), Radial("#FFF8D0", "#FF6A1A", 0.48, 0.45, 0.12))
    return c.result()


def fire_burst_frame(i, count=4):
    """The fire ball's strike: a burst filling the strike area, then embers."""
    c = _effect_canvas()
    t = (i + 1) / count
    r = 0.18 + 0.3 * t
    fade = int(255 * (1.0 - 0.55 * t))
    c.circle(0.5, 0.5, r, Radial(faded("#FFD040", fade), faded("#FF3A10", 0), 0.5, 0.5, r))
    c.star(0.5, 0.5, r * 0.9, r * 0.45, 10, Radial(faded("#FFE060", fade), faded("#FF4A10", fade), 0.5, 0.5, r * 0.9),
           turn=i * 9)
    c.circle(0.5, 0.5, r * 0.4, Radial(faded("#FFFFF0", fade), faded("#FFC030", fade), 0.5, 0.5, r * 0.4))
    rng = random.Random(2000 + i)
    for _ in range(10):
        a = rng.random() * 2 * math.pi
        d = r * (0.7 + 0.5 * rng.random())
        c.circle(0.5 + d * math.cos(a), 0.5 + d * math.sin(a), 0.015 + 0.01 * rng.random(), faded("#FFD060", fade))
    return c.result()


def ice_frame(i):
    """Ice shards bursting up from the point: rising, full, shattering."""
    c = _effect_canvas()
    grow = (0.55, 1.0, 0.9)[i]
    alpha = (220, 245, 150)[i]
    c.circle(0.5, 0.5, 0.44, Radial(faded("#DFF8FF", int(alpha * 0.5)), faded("#9FE8FF", 0), 0.5, 0.5, 0.44))
    for k in range(8):
        a = k * 45 + 22.5 * (k % 2)
        length = (0.34 if k % 2 == 0 else 0.24) * grow
        shard = [(0.5 - 0.035, 0.5), (0.5, 0.5 - length), (0.5 + 0.035, 0.5)]
        shard = rotate(shard, 0.5, 0.5, a)
        if i == 2:
            shard = [(x + 0.04 * math.cos(math.radians(a - 90)), y + 0.04 * math.sin(math.radians(a - 90))) for x, y in shard]
        c.polygon(shard, faded(mix("#9FE8FF", WHITE, 0.3 + 0.2 * (k % 2)), alpha))
    emblems.snowflake(c, "#9FE8FF", 0.12 * grow)
    return c.result()


def thunder_frame(i):
    """A bolt from the top of the area to its centre, the ground ring flashing."""
    c = _effect_canvas()
    alpha = (255, 235, 140)[i]
    c.circle(0.5, 0.5, 0.4, Radial(faded("#FFFBE0", int(alpha * 0.7)), faded("#FFE04A", 0), 0.5, 0.5, 0.4))
    c.ring(0.5, 0.5, 0.2 + 0.08 * i, 0.17 + 0.08 * i, faded("#FFF080", alpha))
    rng = random.Random(3000 + i)
    pts = [(0.5 + (rng.random() - 0.5) * 0.1, 0.0)]
    for k in range(1, 6):
        pts.append((0.5 + (rng.random() - 0.5) * 0.16, k * 0.1))
    pts.append((0.5, 0.5))
    c.line(pts, 0.05, faded("#FFE04A", alpha))
    c.line(pts, 0.02, faded(WHITE, alpha))
    for side in (-1, 1):
        j = 2 + i % 2
        branch = [pts[j], (pts[j][0] + side * 0.1, pts[j][1] + 0.08), (pts[j][0] + side * 0.14, pts[j][1] + 0.18)]
        c.line(branch, 0.018, faded("#FFF4A0", alpha))
    return c.result()


def death_frame(i):
    """A puff where a unit fell: a flash, a ring of smoke, the smoke thinning."""
    c = Canvas(128, 128)
    t = (i + 1) / 3
    alpha = int(255 * (1.1 - 0.5 * t))
    alpha = min(alpha, 255)
    c.circle(0.5, 0.5, 0.2 + 0.25 * t, Radial(faded(WHITE, alpha), faded("#C8C0D8", 0), 0.5, 0.5, 0.2 + 0.25 * t))
    for k in range(8):
        a = math.radians(k * 45 + 20 * i)
        d = 0.16 + 0.22 * t
        c.circle(0.5 + d * math.cos(a), 0.5 + d * math.sin(a), 0.08 - 0.015 * i, faded("#D8D0E8", int(alpha * 0.8)))
    c.star(0.5, 0.5, 0.22 * (1.2 - t), 0.06, 4, faded("#FFF4C0", alpha))
    return c.result()


def warning():
    c = _effect_canvas()
    c.circle(0.5, 0.5, 0.48, faded("#FF3A3A", 60))
    c.ring(0.5, 0.5, 0.48, 0.44, faded("#FF3A3A", 230))
    c.ring(0.5, 0.5, 0.2, 0.18, faded("#FF3A3A", 160))
    return c.result()


# -- the hero's stand ------------------------------------------------------------------------------

def hero_base():
    """A ring of flagstones with a rune circle that the hero stands on. (A ground over the whole view was
    tried: drawn behind the lobby it cost about a millisecond a frame, a fifth of the frame's budget.)"""
    c = Canvas(160, 160)
    c.circle(0.5, 0.5, 0.48, Radial(faded("#4A4C54", 230), faded("#34363E", 230), 0.5, 0.45, 0.5))
    c.ring(0.5, 0.5, 0.48, 0.44, faded("#6E7078", 240))
    for k in range(8):
        a = math.radians(k * 45 + 22.5)
        c.line([(0.5 + 0.2 * math.cos(a), 0.5 + 0.2 * math.sin(a)), (0.5 + 0.44 * math.cos(a), 0.5 + 0.44 * math.sin(a))],
               0.018, faded("#26282E", 230))
    c.ring(0.5, 0.5, 0.3, 0.285, faded("#7CC8FF", 150))
    for k in range(12):
        a = math.radians(k * 30)
        c.circle(0.5 + 0.37 * math.cos(a), 0.5 + 0.37 * math.sin(a), 0.012, faded("#7CC8FF", 170))
    c.ring(0.5, 0.5, 0.2, 0.17, faded("#6E7078", 240))
    return c.result()


# -- catalogue ------------------------------------------------------------------------------------------

def pictures():
    out = {"Images/Battle/hero": lambda: unit_picture(creatures.hero, UNIT_PIXELS)}
    for mid, (draw, colour) in creatures.MONSTERS.items():
        out["Images/Battle/Monster/monster_%d" % mid] = (
            lambda draw=draw, colour=colour: unit_picture(lambda c: draw(c, colour), UNIT_PIXELS))
    for bid, draw in creatures.BOSSES.items():
        out["Images/Battle/Monster/boss_%d" % bid] = lambda draw=draw: unit_picture(draw, UNIT_PIXELS * 2)
    out["Images/Battle/Bullet/bullet_player"] = bullet_player
    out["Images/Battle/Bullet/bullet_monster"] = bullet_monster
    out["Images/Battle/Bullet/bullet_magic"] = bullet_magic
    out["Images/Battle/Bullet/bullet_meteor"] = bullet_meteor
    weapons = {
        "sword": lambda c: emblems.sword(c, STEEL, angle=0.0),
        "armor": lambda c: emblems.shield(c, "#C08A30"),
        "arrow": lambda c: _arrow_up(c),
        "magic": lambda c: emblems.element(c, "thunder"),
        "meteor": lambda c: emblems.meteor(c),
        "circle": lambda c: emblems.wheel(c, "#C0392B"),
        "bullet": lambda c: emblems.energy_shot(c),
    }
    for name, draw in weapons.items():
        out["Images/Battle/Weapon/" + name] = lambda draw=draw: weapon(draw)
    out["Images/Battle/Weapon/armor_effect"] = armor_effect
    out["Images/Battle/Weapon/flying_sword"] = flying_sword
    for i in range(5):
        out["Images/Battle/Skill/wind_%d" % i] = lambda i=i: wind_frame(i)
    for i in range(4):
        out["Images/Battle/Skill/fire_%d" % i] = lambda i=i: fire_frame(i)
        out["Images/Battle/Skill/fire_burst_%d" % i] = lambda i=i: fire_burst_frame(i)
    for i in range(3):
        out["Images/Battle/Skill/ice_%d" % i] = lambda i=i: ice_frame(i)
        out["Images/Battle/Skill/thunder_%d" % i] = lambda i=i: thunder_frame(i)
        out["Images/Battle/Effect/death_%d" % i] = lambda i=i: death_frame(i)
    out["Images/Battle/Skill/warning"] = warning
    out["Images/Battle/hero_base"] = hero_base
    return out


def _arrow_up(c):
    c.line([(0.5, 0.3), (0.5, 0.9)], 0.05, Vertical(lighter(emblems.WOOD, 0.3), emblems.WOOD, 0.3, 0.9))
    c.polygon([(0.5, 0.06), (0.62, 0.32), (0.38, 0.32)], Vertical(WHITE, STEEL, 0.06, 0.32))
    for side in (-1, 1):
        c.polygon([(0.5, 0.72), (0.5 + side * 0.12, 0.8), (0.5 + side * 0.12, 0.94), (0.5, 0.86)], "#E05A4A")

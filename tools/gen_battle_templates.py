#!/usr/bin/env python3
"""Writes the scene battle's templates (resources/Prefabs/Game/**.json).

Usage:
    gen_battle_templates.py              write into resources/Prefabs/Game next to this tool
    gen_battle_templates.py --out DIR    write into DIR
    gen_battle_templates.py --check DIR  compare with DIR; exit 1 on any difference

World units: the camera shows 100 canvas pixels a unit (7.2 x 12.8 units on screen). Sprites name their
pictures under Images/Battle/ (drawn by tools/gen_art.py) and give their world size, so a picture's pixel
count only sets its sharpness. Area effects span their strike area: 4 units across for a radius of 2.
Drawing order inside the scene (sortingOrder): the hero's stand 1, death effects 5, monsters 10, the
hero 20, weapons 25, bullets 30, area skills 35, health bars 40.
Only the Python standard library is used.
"""

import argparse
import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_OUT = os.path.join(HERE, "..", "resources", "Prefabs", "Game")


def sprite(path, size, order, color=None, extra=None):
    c = {"type": "SpriteRenderer", "size": size, "sortingOrder": order}
    if path:
        c["sprite"] = path
    if color:
        c["color"] = color
    if extra:
        c.update(extra)
    return c


def animator():
    return {"type": "Animator", "defaultState": "Idle", "transitions": {"attack": "Attack"}}


def health_bar(width, y):
    # Health's x scale follows health / maximum; its fill hangs right of its left-edge origin.
    half = round(width / 2, 4)
    return {"name": "HealthBar", "position": [0, y, 0], "children": [
        {"name": "Back", "components": [sprite("", [width, 0.1], 40, "#3A1010")]},
        {"name": "Health", "position": [-half, 0, 0], "children": [
            {"name": "Fill", "position": [half, 0, 0], "components": [sprite("", [width, 0.1], 41, "#E53935")]},
        ]},
    ]}


def unit(name, picture, size, bar_width, extra_children=(), animated=True):
    img = {"name": "Img", "components": [sprite(picture, [size, size], 10 if name != "Player" else 20)]}
    if animated:
        img["components"].append(animator())
    return {"name": name, "components": [{"type": "MonoObjectProperty"}],
            "children": [img, health_bar(bar_width, round(size / 2 + 0.15, 4))] + list(extra_children)}


def frames(stem, count):
    return ["Images/Battle/%s_%d" % (stem, i) for i in range(count)]


def effect(name, stem, size, order, count, fps, loop=False, death=None):
    # A pooled effect whose child "Img" plays its frames; the death sequence (played when a fire ball
    # lands) is its own burst, or the same pictures where nothing plays it.
    player = {"type": "MySpriteEffect", "FPS": fps, "SpriteFrames": frames(stem, count),
              "DeathSpriteFrames": frames(*death) if death else frames(stem, count)}
    if loop:
        player["Loop"] = True
    return {"name": name, "components": [{"type": "MonoObjectProperty"}], "children": [
        {"name": "Img", "components": [sprite(frames(stem, count)[0], [size, size], order), player]},
    ]}


def bullet(name, picture, size):
    # Drawn pointing up: the up axis is the flight direction.
    return {"name": name, "components": [{"type": "MonoObjectProperty"},
                                        sprite(picture, [size * 0.5, size], 30)]}


def weapon(name, picture, size):
    return {"name": name, "components": [{"type": "MonoObjectProperty"}], "children": [
        {"name": "Img", "components": [sprite(picture, [size, size], 25), animator()]},
    ]}


# Muzzles and weapon rest points around the hero (local positions).
WEAPON_POSITIONS = [[-0.55, 0.35], [0.55, 0.35], [-0.8, -0.1], [0.8, -0.1], [-0.55, -0.5], [0.55, -0.5]]

MONSTER_SIZES = {1001: 0.8, 1002: 0.85, 1003: 0.9, 1004: 0.8, 1005: 0.95, 1006: 0.9, 1007: 1.0,
                 1008: 1.0, 1009: 0.85, 1010: 0.9, 1011: 0.95, 1012: 1.0, 1013: 1.05, 1014: 1.1}


def templates():
    out = {}
    # The hero stands on its stand, drawn under everything else of the battle.
    stand = {"name": "Base", "position": [0, -0.35, 0], "components": [sprite("Images/Battle/hero_base", [2.4, 2.4], 1)]}
    out["Player"] = unit("Player", "Images/Battle/hero", 1.2, 1.0,
                         [stand] + [{"name": "WeaponPos%d" % (i + 1), "position": [p[0], p[1], 0]}
                                    for i, p in enumerate(WEAPON_POSITIONS)], animated=False)
    for mid, size in MONSTER_SIZES.items():
        out["Monsters/Monster%d" % mid] = unit("Monster%d" % mid, "Images/Battle/Monster/monster_%d" % mid,
                                               size, size)
    for bid in range(2001, 2006):
        out["Monsters/Monster%d" % bid] = unit("Monster%d" % bid, "Images/Battle/Monster/boss_%d" % bid, 1.8, 1.6)
    out["Bullets/BulletPlayer"] = bullet("BulletPlayer", "Images/Battle/Bullet/bullet_player", 0.4)
    out["Bullets/BulletMonster"] = bullet("BulletMonster", "Images/Battle/Bullet/bullet_monster", 0.35)
    out["Bullets/MagicBullet"] = bullet("MagicBullet", "Images/Battle/Bullet/bullet_magic", 0.5)
    out["Bullets/LiuxingBullet"] = bullet("LiuxingBullet", "Images/Battle/Bullet/bullet_meteor", 0.6)
    out["Bullets/ArmorEffect"] = {"name": "ArmorEffect", "children": [
        {"name": "Img", "components": [sprite("Images/Battle/Weapon/armor_effect", [0.3, 0.3], 25)]}]}
    # Wind lives 0.5 s, ice and thunder 0.3 s: their frames run once in that time. The fire ball flies
    # about a second with its flames looping, and bursts in the 0.2 s between landing and striking.
    out["Bullets/SkillFeng"] = effect("SkillFeng", "Skill/wind", 4.0, 35, 5, 10)
    out["Bullets/SkillFire"] = effect("SkillFire", "Skill/fire", 4.0, 35, 4, 16, loop=True,
                                      death=("Skill/fire_burst", 4))
    out["Bullets/SkillIce"] = effect("SkillIce", "Skill/ice", 4.0, 35, 3, 10)
    out["Bullets/SkillThor"] = effect("SkillThor", "Skill/thunder", 4.0, 35, 3, 10)
    out["SkillForward"] = {"name": "SkillForward", "components": [
        sprite("Images/Battle/Skill/warning", [4.0, 4.0], 4)]}
    out["DeathEffect"] = effect("DeathEffect", "Effect/death", 1.2, 5, 3, 10)
    out["TextMO"] = {"name": "TextMO", "rect": {"size": [320, 80]}, "components": [
        {"type": "Text", "fontSize": 39, "alignment": "MiddleCenter", "raycastTarget": False}]}
    weapons = [("WeaponSword", "sword", 0.6), ("WeaponArmor", "armor", 0.5), ("WeaponArrow", "arrow", 0.5),
               ("WeaponMagic", "magic", 0.5), ("WeaponLiuxing", "meteor", 0.5), ("WeaponCircle", "circle", 0.5),
               ("WeaponBullet", "bullet", 0.4)]
    for name, picture, size in weapons:
        out["Weapons/" + name] = weapon(name, "Images/Battle/Weapon/" + picture, size)
    out["Weapons/FlyingSword"] = {"name": "FlyingSword", "components": [
        {"type": "MonoObjectProperty"}, sprite("Images/Battle/Weapon/flying_sword", [0.3, 0.8], 26)]}
    out["Joystick"] = {"name": "Joystick", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
                       "components": [{"type": "Image", "color": [0, 0, 0, 0]},
                                      {"type": "MyJoystickCtrl", "joystickType": "FollowMove"}],
                       "children": [{"name": "Background", "rect": {"size": [240, 240]},
                                     "components": [{"type": "Image", "color": [1, 1, 1, 0.25]}],
                                     "children": [{"name": "Thumb", "rect": {"size": [100, 100]},
                                                   "components": [{"type": "Image", "color": [1, 1, 1, 0.6]}]}]}]}
    return out


def render(node):
    text = json.dumps(node, ensure_ascii=False, indent=1)
    # Number lists and single-component objects on one line keep the files short to read.
    text = re.sub(r"\[\s*([-0-9.,\s]+?)\s*\]", lambda m: "[" + ", ".join(m.group(1).split()).replace(",,", ",") + "]", text)
    return text + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    group = parser.add_mutually_exclusive_group()
    group.add_argument("--out")
    group.add_argument("--check")
    args = parser.parse_args()
    files = {name + ".json": render(node) for name, node in templates().items()}
    if args.check:
        bad = []
        for name, text in sorted(files.items()):
            path = os.path.join(args.check, name)
            try:
                with open(path, encoding="utf-8") as f:
                    if f.read() != text:
                        bad.append(name)
            except OSError:
                bad.append(name)
        for name in bad:
            print("differs from the generator's output: " + name, file=sys.stderr)
        return 1 if bad else 0
    out = args.out or DEFAULT_OUT
    for name, text in files.items():
        path = os.path.join(out, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())

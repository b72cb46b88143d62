"""Which picture goes to which resource path: every sprite path the tables name, each drawn from a short
design per family (an emblem, a colour, and a mark where two of a family would look alike), plus the
frames, tabs and defaults the code names and the battle's pictures.

A table row that no family describes stops the tool with its table, id and name, so a new row cannot
quietly go without a picture.
"""

import json
import os

from .canvas import Canvas, darker, lighter
from . import battle, creatures, emblems as E, frames, furniture, gear

ICON_PIXELS = 128
OUTLINE = "#1B1622"


class DesignError(Exception):
    pass


def read_table(config_dir, name):
    with open(os.path.join(config_dir, name + ".json"), encoding="utf-8") as f:
        rows = json.load(f)
    return rows if isinstance(rows, list) else list(rows.values())


def icon(draw, mark=None, mark_colour="#3A4A6A"):
    """An icon: the emblem with a dark outline and a soft shadow, and the mark in a badge at its lower right."""
    def paint():
        c = Canvas(ICON_PIXELS, ICON_PIXELS)
        draw(c)
        if mark:
            c.circle(0.79, 0.79, 0.19, darker(mark_colour, 0.55))
            c.circle(0.79, 0.79, 0.165, mark_colour)
            c.text(0.79, 0.785, mark, 0.22, "#FFFFFF", stroke=0.012, stroke_paint=darker(mark_colour, 0.6))
        return c.result(outline=OUTLINE, outline_px=2, shadow=True)
    return paint


def marks(names):
    """For names of one family, the character that tells each apart: the one after a "·" when there is
    one, else the first character no other name of the family has at the same place."""
    out = {}
    for name in names:
        if "·" in name:
            out[name] = name.rsplit("·", 1)[1][:1]
            continue
        others = [n for n in names if n != name]
        out[name] = next((ch for i, ch in enumerate(name) if all(len(o) <= i or o[i] != ch for o in others)), name[0])
    return out


# -- items -------------------------------------------------------------------------------------------

TIER_COLOURS = ["#B87333", "#C8D8E8", "#B070FF", "#F2C14E", "#FF5A3A", "#FF3AA0"]
CLOTH_CUTS = {1: "plain", 2: "robe", 3: "dress", 4: "immortal", 5: "divine"}
CLOTH_COLOURS = {1: "#3AB0A0", 2: "#9A5AD0", 3: "#E0503A", 4: "#7FC8F0", 5: "#E0C040"}
SKILL_GROUPS = {1: "sword", 2: "shield", 3: "bow", 4: "element", 5: "meteor", 6: "wheel"}
ARTIFACT_KINDS = {1: E.sword_case, 2: E.seal, 3: E.scale_armour, 4: E.pearl, 5: E.astrolabe, 6: E.wheel, 7: E.mirror}
ELEMENT_BY_SIGN = (("雷", "thunder"), ("火", "fire"), ("冰", "ice"), ("风", "wind"), ("光", "light"))
PACK_COLOURS = {0: "#D04040", 1: "#6A5AD0", 2: "#3A9A78", 3: "#8A5A2B"}

# Single items: id -> (emblem, colour where it takes one).
SINGLES = {
    6000: lambda c: E.diamond(c),
    6001: lambda c: E.coin(c),
    6003: lambda c: E.experience(c),
    1001: lambda c: E.sword_spirit(c),
    1002: lambda c: E.flower(c),
    1003: lambda c: E.stone(c, "#8E9AAE", "arrow"),
    1004: lambda c: E.scroll(c),
    1005: lambda c: E.stone(c, "#9A5AD0", "wisp"),
    1007: lambda c: E.stone(c, "#3A5AC0", "star"),
    1008: lambda c: E.pill(c, "#8AE0FF"),
    1009: lambda c: E.fragment(c),
    1010: lambda c: E.jade(c),
    1601: lambda c: E.stone(c, "#D0603A", "flame"),
    1602: lambda c: E.flask(c),
    1603: lambda c: E.crystal(c, "#E0A0FF"),
}


def item_family(row):
    """(family, emblem drawing, badge colour) of an item row, or None for a row no family describes."""
    i = row["id"]
    tier_colour = TIER_COLOURS[(min(max(row["quality"], 1), 6)) - 1]
    if i in SINGLES:
        return None, SINGLES[i], None
    if 1301 <= i <= 1303:
        return "token", lambda c: E.token(c, tier_colour), darker(tier_colour, 0.2)
    if 1331 <= i <= 1333:
        return "luck", lambda c: E.stone(c, ("#4AB060", "#3AC0A0", "#E0C040")[i - 1331], "clover"), "#2A7A4A"
    if 1513 <= i <= 1515:
        colour = ("#FF6A5A", "#FFA040", "#5A9AFF")[i - 1513]
        return "essence", lambda c: E.crystal(c, colour), darker(colour, 0.3)
    if 11001 <= i <= 11005:
        colour = ("#FF5A4A", "#5AE0FF", "#B07AFF", "#FFE05A", "#8AFFB0")[i - 11001]
        return "energy", lambda c: E.pill(c, colour), darker(colour, 0.45)
    if 2001 <= i <= 2099:
        series = (i - 2000) // 10
        colour = PACK_COLOURS.get(series, "#D04040")
        draw = E.giftbox if row["type"] == 4 else E.chest
        return "pack", lambda c: draw(c, colour), darker(colour, 0.2)
    if 301001 <= i <= 306999:
        group, tier = i % 1000, (i // 1000) % 100
        kind = SKILL_GROUPS.get(group)
        if not kind:
            return None
        colour = TIER_COLOURS[min(tier, 6) - 1]
        if kind == "element":
            element = next((e for sign, e in ELEMENT_BY_SIGN if sign in row["name"]), "light")
            return "skill%d" % group, lambda c: E.element(c, element), "#3A4A6A"
        draw = {"sword": lambda c: E.sword(c, lighter(colour, 0.4), glow_colour=colour),
                "shield": lambda c: E.shield(c, colour),
                "bow": lambda c: E.bow(c, colour),
                "meteor": lambda c: E.meteor(c, colour),
                "wheel": lambda c: E.wheel(c, colour)}[kind]
        return "skill%d" % group, draw, darker(colour, 0.35)
    if 201001 <= i <= 205999:
        tier, element = (i // 1000) % 10, i % 1000
        if tier not in CLOTH_CUTS or element not in CLOTH_COLOURS:
            return None
        return "cloth", lambda c: E.garment(c, CLOTH_COLOURS[element], CLOTH_CUTS[tier]), None
    if 401001 <= i <= 407999:
        kind, tier = (i // 1000) % 10, i % 1000
        if kind not in ARTIFACT_KINDS or not 1 <= tier <= 5:
            return None
        colour = TIER_COLOURS[tier - 1]
        return "artifact%d" % kind, lambda c: ARTIFACT_KINDS[kind](c, colour), darker(colour, 0.35)
    return None


# Families whose members differ by colour and cut already: no mark.
UNMARKED = {"cloth"}


def item_pictures(config_dir):
    rows = read_table(config_dir, "MstItemConfig")
    designs = {}
    for row in rows:
        design = item_family(row)
        if design is None:
            raise DesignError("MstItemConfig: no picture design for item %d (%s)" % (row["id"], row["name"]))
        designs[row["id"]] = design
    by_family = {}
    for row in rows:
        family = designs[row["id"]][0]
        if family and family not in UNMARKED:
            by_family.setdefault(family, []).append(row["name"])
    family_marks = {f: marks(names) for f, names in by_family.items()}
    out, by_id = {}, {}
    for row in rows:
        family, draw, badge = designs[row["id"]]
        mark = family_marks.get(family, {}).get(row["name"])
        by_id[row["id"]] = icon(draw, mark, badge or "#3A4A6A")
        out[row["path"]] = by_id[row["id"]]
    return out, by_id


# -- the other tables --------------------------------------------------------------------------------

def artifact_pictures(config_dir, item_icons):
    out = {}
    for row in read_table(config_dir, "MstArtifactConfig"):
        if row["id"] not in item_icons:
            raise DesignError("MstArtifactConfig: artifact %d (%s) has no item to share its picture with"
                              % (row["id"], row["name"]))
        out[row["path"]] = item_icons[row["id"]]
    return out


def equip_model_pictures(config_dir):
    out = {}
    for row in read_table(config_dir, "MstEquipModelConfig"):
        draw = gear.MODELS.get(row["id"])
        if not draw:
            raise DesignError("MstEquipModelConfig: no picture design for model %d (%s)" % (row["id"], row["equip_name"]))
        out[row["equip_path"]] = icon(draw)
    return out


CHALLENGE_COLOURS = {1: "#6A8ACA", 2: "#9A7A58", 3: "#2A6AD0", 4: "#8A4AD0", 5: "#C0392B", 6: "#4AA040",
                     7: "#7A5AB0", 8: "#6A7A8A"}


def _numbered(path):
    return int(path.rsplit("_", 1)[1])


def challenge_pictures(config_dir):
    out = {}
    for row in read_table(config_dir, "MstChallengeConfig"):
        n = _numbered(row["path"])
        if n not in creatures.CHALLENGES:
            raise DesignError("MstChallengeConfig: no picture design for %s (%s)" % (row["path"], row["name"]))
        out[row["path"]] = icon(creatures.portrait(creatures.CHALLENGES[n], CHALLENGE_COLOURS[n]))
    return out


SPIRIT_SIGNS = {1: ("heart", "#FF6A8A"), 2: ("wing", "#5AE0FF"), 3: ("spiral", "#B07AFF"), 4: ("drop", "#5A9AFF"),
                5: ("claw", "#FF7A3A"), 6: ("shield", "#E0C040"), 7: ("sword", "#C8D8E8"), 8: ("eye", "#4AD08A")}


def spirit_talent_pictures(config_dir):
    # Each talent has a sign and a colour of its own, so none needs a mark.
    out = {}
    for row in read_table(config_dir, "MstSpiritTalentConfig"):
        if row["id"] not in SPIRIT_SIGNS:
            raise DesignError("MstSpiritTalentConfig: no picture design for talent %d (%s)" % (row["id"], row["name"]))
        sign, colour = SPIRIT_SIGNS[row["id"]]
        out[row["path"]] = icon(lambda c, s=sign, col=colour: E.talent_seal(c, col, s))
    return out


FORM_COLOURS = {1: "#2FA08A", 2: "#9A5AD0", 3: "#E8C860", 4: "#C0392B", 5: "#8A8A9A"}


def role_form_pictures(config_dir):
    out = {}
    for row in read_table(config_dir, "MstRoleFormConfig"):
        if row["id"] not in creatures.FORMS:
            raise DesignError("MstRoleFormConfig: no picture design for form %d (%s)" % (row["id"], row["name"]))
        out[row["path"]] = icon(creatures.portrait(creatures.FORMS[row["id"]], FORM_COLOURS[row["id"]]))
    return out


GOLD_FINGER = {1: E.touch_gold, 2: E.treasure_bowl, 3: E.gourd, 4: E.jade_plate}


def gold_finger_pictures(config_dir):
    out = {}
    for row in read_table(config_dir, "MstGoldFingerConfig"):
        if row["id"] not in GOLD_FINGER:
            raise DesignError("MstGoldFingerConfig: no picture design for offer %d (%s)" % (row["id"], row["name"]))
        out[row["path"]] = icon(GOLD_FINGER[row["id"]])
    return out


def code_pictures():
    """The pictures the code names by itself: quality frames, tabs and the basic attack's skill cell."""
    out = dict(frames.frames())
    out["Images/game/material/item/item_skill_0"] = icon(E.energy_shot)
    return out


# Soft, glowing effects and the gradients of the window furniture (stretched when sliced) band when brought
# down to a palette; every other picture keeps its look with 256 colours and takes a third of the room.
FULL_COLOUR = ("Images/Battle/Skill/", "Images/Battle/Effect/", "Images/UI/")


def keeps_full_colour(path):
    return path.startswith(FULL_COLOUR)


def catalogue(config_dir):
    """Every picture: resource path (without ".png") -> a function drawing it."""
    items, by_id = item_pictures(config_dir)
    parts = [items, artifact_pictures(config_dir, by_id), equip_model_pictures(config_dir),
             challenge_pictures(config_dir), spirit_talent_pictures(config_dir), role_form_pictures(config_dir),
             gold_finger_pictures(config_dir), code_pictures(), battle.pictures(), furniture.furniture()]
    out = {}
    for part in parts:
        out.update(part)
    return out

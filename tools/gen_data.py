#!/usr/bin/env python3
"""Writes the game's configuration tables (resources/Config/*.json).

Usage:
    gen_data.py                 write into resources/Config next to this tool
    gen_data.py --out DIR       write into DIR (created when missing)
    gen_data.py --check DIR     compare what would be written with DIR; exit 1 on any difference

Where the rows come from:
  * Ladders (hero levels, maps, role properties, sword, chips, tower, tiers, god powers, ...) are
    computed by the functions below from a few growth constants.
  * Hand-written rows (items, skills, talents, shop, sign-in, tasks, honours, window table, ...) are
    literal data in this file, in the HAND-WRITTEN DATA section, kept next to the code that lays
    them out so that ids and cross-references stay in one place.

Output is deterministic: no clock, no unseeded randomness, rows in a fixed order, one row a line.
Number kinds matter to the loader: columns that are read as float-big are always written as floating
literals (1500.0), int columns as plain integers, and amounts too large for 64 bits as decimal text.
Only the Python standard library is used.
"""

import argparse
import json
import math
import os
import sys

# ---------------------------------------------------------------------------------------------
# Writing helpers
# ---------------------------------------------------------------------------------------------

INT32_MAX = 2**31 - 1
INT64_MAX = 2**63 - 1


def F(x):
    """A float-big value: a whole number written as a floating literal."""
    v = float(math.floor(x + 0.5))
    if v >= 2**53:
        # keep 15 significant digits so the literal stays short and exact on every platform
        v = float("%.15g" % v)
    return v


def B(x):
    """A big value: an integer, or decimal text when it does not fit 64 bits."""
    v = int(x)
    if -INT64_MAX <= v <= INT64_MAX:
        return v
    return str(v)


def I(x):
    """An int column; clamps to the 32-bit range so no row can break the loader."""
    v = int(x)
    return max(-INT32_MAX, min(INT32_MAX, v))


def rl(*entries):
    """Reward list: (type, model_id, count) triples."""
    return [{"type": t, "model_id": m, "count": B(c)} for (t, m, c) in entries]


def rg(*members):
    """Random group: (type, model_id, weight, count) quadruples."""
    return [{"type": t, "model_id": m, "rate": w, "count": B(c)} for (t, m, w, c) in members]


def po(ptype, pid, value):
    return {"param1": ptype, "param2": pid, "param3": B(value)}


def pr(a, b):
    return {"param1": a, "param2": b}


def gp(goal):
    return {"param1": int(goal)}


def item_rw(model_id, count):
    return (1, model_id, count)


PROPERTY_NAMES = {1: "攻击", 2: "防御", 3: "生命", 4: "攻速", 5: "暴击率", 6: "暴击伤害", 7: "经验加成", 8: "金币加成",
                  9: "最终伤害", 10: "闪避", 11: "吸血", 12: "回复", 18: "飞剑伤害", 19: "飞剑速度",
                  20: "飞剑攻击次数", 21: "飞剑数量"}
# flat values of these properties are ten-thousandths, shown as percentages
PERCENT_FLAT = {4, 5, 6, 7, 8, 9, 10, 11, 12}


def effect_text(prop):
    ptype, pid, value = prop["param1"], prop["param2"], int(prop["param3"])
    name = PROPERTY_NAMES.get(pid, "属性")
    if ptype != 1 or pid in PERCENT_FLAT:
        return "%s+%g%%" % (name, value / 100.0)
    return "%s+%d" % (name, value)


def dump_table(rows):
    lines = [json.dumps(r, ensure_ascii=False, separators=(",", ":")) for r in rows]
    if not lines:
        return "[]\n"
    return "[\n" + ",\n".join(lines) + "\n]\n"


# Property ids (battle properties)
P_ATK, P_DEF, P_HP, P_SPD, P_CRIT, P_CDMG, P_EXP, P_COIN, P_FINAL, P_DODGE, P_VAMP, P_HEAL = range(1, 13)
P_FENG, P_HUO, P_BING, P_LEI, P_DOUBLE, P_SWORD_RATE, P_SWORD_SPEED, P_SWORD_COUNT_ATK, P_SWORD_COUNT = range(13, 22)
FLAT, RATE = 1, 2

# Fixed item ids
DIAMOND, COIN, EXP = 6000, 6001, 6003
SWORD_ITEM, FLOWER, STONE, TICKET, SOUL, STAR_ITEM, FORGET_ITEM, SECRET_ITEM, FORM_ITEM = (
    1001, 1002, 1003, 1004, 1005, 1007, 1008, 1009, 1010)
LUCK1, LUCK2, LUCK3 = 1331, 1332, 1333
GOD1, GOD2, GOD3 = 1513, 1514, 1515
BEAT_ITEM, WASH_ITEM, ADV_ITEM = 1601, 1602, 1603
BULLETS = [11001, 11002, 11003, 11004, 11005]

# ---------------------------------------------------------------------------------------------
# Growth constants of the ladders
# ---------------------------------------------------------------------------------------------

G_HERO = 1.0058      # hero base stats per level
G_MON = 1.0062       # monster stats, experience and coins per map level
LEVEL_BANDS, LEVELS_PER_BAND = 30, 100
MAPS, LEVELS_PER_MAP = 30, 100
EQUIP_TIERS = 15     # tier fights; base and property rows exist for tiers 1..16
UPGRADE_BANDS, UPGRADE_BAND_SIZE = 30, 10
ROLE_PROPERTY_LEVELS = 600


# Stats, experience and coins are scaled up so that the per-level increments of the first bands
# are whole numbers (float-big columns are truncated to integers by the loader).
SCALE = 10.0


def hero_hp(n):
    return SCALE * 150.0 * G_HERO ** n


def hero_atk(n):
    return SCALE * 20.0 * G_HERO ** n


def hero_def(n):
    return SCALE * 5.0 * G_HERO ** n


def mon_hp(x):
    return SCALE * 60.0 * G_MON ** x


def mon_atk(x):
    return SCALE * 12.0 * G_MON ** x


def mon_def(x):
    return SCALE * 3.0 * G_MON ** x


def kill_exp(x):
    return SCALE * 4.0 * G_MON ** x


def kill_coin(x):
    return SCALE * 8.0 * G_MON ** x


def coin_cost(c):
    """A coin price written at the scale of the coin income."""
    return int(SCALE * c)


def need_exp(n):
    # kills per level grow slowly from one towards a few dozen
    return SCALE * 4.0 * G_MON ** n * (1.0 + n / 30.0)


def opponent(x, hp_mul=1.0, atk_mul=1.0, interval=1200, crit=0, vamp=0, dodge=0):
    return {
        "health_point": I(mon_hp(x) * hp_mul),
        "attack_point": I(mon_atk(x) * atk_mul),
        "armor_point": I(mon_def(x) * atk_mul),
        "attack_interval": interval,
        "attack_speed": 0,
        "vampire_point": vamp,
        "dodge_point": dodge,
        "critical_rate": crit,
        "critical_damage": 15000,
        "heal_rate": 0,
    }


# ---------------------------------------------------------------------------------------------
# HAND-WRITTEN DATA
# ---------------------------------------------------------------------------------------------

VIEWS = [
    "UIAccumulativeAdvertiseView", "UIAchievementView", "UIActiveCodeView", "UIAdvertiseView",
    "UIAncientClothView", "UIAncientEquipView", "UIAncientWeaponView", "UIArtifactView", "UIBagView",
    "UIBattleEndView", "UIBloodView", "UIBulletView", "UIChallengeView", "UIDailyRewardView",
    "UIDetialPropertyView", "UIEnergyView", "UIEquipLevelView", "UIEquipView", "UIGambleView", "UIGmView",
    "UIGodLevelView", "UIGoldFingerView", "UIHistoryRecordView", "UIHonorView", "UILobbyView",
    "UILoginTipsView", "UILoginView", "UILotteryView", "UIMailView", "UIMapRewardView", "UIMapView",
    "UIMonsterRecordView", "UINoticeView", "UIOfflineView", "UIOnlineRewardView", "UIOreHomeView",
    "UIPlayerView", "UIRankView", "UIRoleFormView", "UIRoleStarView", "UIRoleTalentDetialView",
    "UIRoleTalentListView", "UIRoleTalentView", "UISettingView", "UIShopView", "UISignView",
    "UISkillStudyView", "UISkillView", "UISpiritTalentView", "UIStartView", "UISuperEquipView",
    "UISwordAdvanceView", "UISwordStarView", "UITalentView", "UITapRewardView", "UITaskView",
    "UITowerView", "UIVersionView",
]

# windows that are not plain popups of the normal layer
WINDOW_LAYERS = {
    "UIStart": "SceneLayer",
    "UILobby": "BackgroudLayer",
    "UIBattleEnd": "BattleLayer",
    "UIDetialProperty": "InfoLayer",
    "UIRoleTalentDetial": "InfoLayer",
    "UIHistoryRecord": "InfoLayer",
    "UIOffline": "InfoLayer",
    "UIMapReward": "InfoLayer",
    "UILoginTips": "TipLayer",
    "UIVersion": "TipLayer",
    "UINotice": "TopLayer",
}


def gen_ui():
    rows = []
    for view in VIEWS:
        name = view[:-len("View")]
        rows.append({"name": name, "layer": WINDOW_LAYERS.get(name, "NormalLayer"), "view": view,
                     "prefab_path": "Prefabs/UI/" + name})
    return rows


# Skills: id = 300000 + tier * 1000 + group; tiers 3 and 4 have no sixth weapon.
SKILL_GROUPS = {
    1: ("飞剑", 1000, ["青锋剑诀", "流云剑诀", "惊鸿剑诀", "太虚剑诀", "万剑朝宗", "天罡剑阵"]),
    2: ("护体", 300, ["金钟罩", "玄武护体", "不动明王", "八荒罡气", "混元金身", "太极天罡"]),
    3: ("追魂箭", 1000, ["穿云箭", "追星箭", "落日神弓", "破军箭阵", "射日神箭", "天罡箭雨"]),
    4: ("法术", 3000, ["掌心雷", "三昧真火", "玄冰咒", "九天神雷", "太乙神火", "混沌神光"]),
    5: ("流星", 5000, ["陨石术", "流星火雨", "天外流火", "星辰坠", "九星连珠", "灭世星陨"]),
    6: ("飞轮", 1000, ["风火轮", "乾坤圈", "日月轮", "紫金轮", "周天星轮", "轮回天盘"]),
}
SKILL_TIERS = {1: [1, 2, 3, 4, 5, 6], 2: [1, 2, 3, 4, 5, 6], 3: [1, 2, 3, 4, 5], 4: [1, 2, 3, 4, 5],
               5: [1, 2, 3, 4, 5, 6], 6: [1, 2, 3, 4, 5, 6]}


def skill_ids():
    out = []
    for tier in sorted(SKILL_TIERS):
        for group in SKILL_TIERS[tier]:
            out.append((300000 + tier * 1000 + group, tier, group))
    return out


CLOTH_TIERS = ["布衣", "道袍", "霓裳", "仙衣", "神铠"]
CLOTH_KINDS = ["青云", "紫霞", "赤焰", "玄冰", "雷霆"]


def cloth_ids():
    return [(200000 + t * 1000 + k, t, k) for t in range(1, 6) for k in range(1, 6)]


ARTIFACT_TYPES = {
    1: ("剑匣", ["青铜剑匣", "白玉剑匣", "紫金剑匣", "太虚剑匣", "鸿蒙剑匣"]),
    2: ("剑印", ["锋锐印", "破甲印", "斩魔印", "诛邪印", "戮仙印"]),
    3: ("宝甲", ["铁鳞甲", "玄龟甲", "麒麟甲", "金乌甲", "应龙甲"]),
    4: ("法珠", ["聚灵珠", "避水珠", "定风珠", "混元珠", "造化珠"]),
    5: ("星盘", ["星辰盘", "周天盘", "北斗盘", "紫微盘", "太初盘"]),
    6: ("灵轮", ["灵光轮", "金刚轮", "八宝轮", "七宝轮", "混沌轮"]),
    7: ("宝镜", ["照妖镜", "明心镜", "太阴镜", "太阳镜", "轮回镜"]),
}
# per artifact kind: (per-level property, active property) as (type, property id, base value)
ARTIFACT_EFFECTS = {
    1: ((RATE, P_SWORD_RATE, 30), (FLAT, P_SWORD_COUNT, 1)),
    2: ((RATE, P_ATK, 20), (FLAT, P_CDMG, 500)),
    3: ((RATE, P_DEF, 20), (FLAT, P_HP, 500)),
    4: ((RATE, P_HP, 20), (FLAT, P_HEAL, 100)),
    5: ((FLAT, P_CRIT, 5), (FLAT, P_EXP, 300)),
    6: ((FLAT, P_CDMG, 60), (FLAT, P_COIN, 300)),
    7: ((RATE, P_ATK, 30), (FLAT, P_FINAL, 100)),
}


def artifact_ids():
    return [(400000 + t * 1000 + k, t, k) for t in sorted(ARTIFACT_TYPES) for k in range(1, 6)]


BULLET_NAMES = {11001: "重伤元气", 11002: "迅捷元气", 11003: "聚合元气", 11004: "纯粹元气", 11005: "虚幻元气"}


def item(iid, name, desc, quality, itype, param, bag_type=1, sell=0, stack=999999, path=None):
    return {"id": iid, "name": name, "desc": desc, "quality": quality, "type": itype, "bag_type": bag_type,
            "sell_price": sell, "max_stack_size": stack,
            "path": path if path is not None else "Images/Item/item_%d" % iid, "param": param}


def mat(iid, name, desc, quality, bag_type=1, value=0):
    return item(iid, name, desc, quality, 1, {"value": value}, bag_type=bag_type)


PACKETS = [
    # (id, name, desc, quality, type, param)
    (2001, "新手礼包", "踏入仙途的第一份馈赠，打开可获得金币、钻石与强化石。", 2, 4,
     rl(item_rw(COIN, 2000), item_rw(DIAMOND, 100), item_rw(STONE, 50))),
    (2002, "修士补给箱", "宗门配发的补给，打开获得强化石与天机券。", 3, 4,
     rl(item_rw(STONE, 100), item_rw(TICKET, 5))),
    (2003, "灵石宝匣", "匣中灵气氤氲，打开随机获得一种宝物。", 3, 5,
     rg((1, DIAMOND, 3000, 100), (1, STONE, 3000, 200), (1, TICKET, 2500, 5), (1, SWORD_ITEM, 1500, 50))),
    (2004, "秘境宝箱", "秘境深处寻得的宝箱，打开随机获得珍稀材料。", 4, 5,
     rg((1, FLOWER, 3000, 20), (1, STAR_ITEM, 3000, 20), (1, FORM_ITEM, 2000, 10), (1, SOUL, 2000, 50))),
    (2005, "神兵宝库", "开启后获得一件随机装备。", 4, 4, rl((2, 1001, 1))),
    (2006, "元气宝箱", "打开随机获得一种元气丹。", 4, 5,
     rg((1, 11001, 2000, 20), (1, 11002, 2000, 20), (1, 11003, 2000, 20), (1, 11004, 2000, 20),
        (1, 11005, 2000, 20))),
]


CN_NUM = "一二三四五六七八九十"


def chip_packets():
    """Random packets that open into one chip of a skill tier, cloth tier or artifact kind."""
    out = []
    for tier in sorted(SKILL_TIERS):
        ids = [sid for (sid, t, _g) in skill_ids() if t == tier]
        w = 10000 // len(ids)
        out.append((2010 + tier, "第%s重秘籍宝箱" % CN_NUM[tier - 1],
                    "打开随机获得一种第%s重技能秘籍残页。" % CN_NUM[tier - 1], min(tier + 1, 7), 5,
                    rg(*[(1, sid, w, 5) for sid in ids])))
    for tier in range(1, 6):
        ids = [cid for (cid, t, _k) in cloth_ids() if t == tier]
        out.append((2020 + tier, CLOTH_TIERS[tier - 1] + "宝箱", "打开随机获得一种%s碎片。" % CLOTH_TIERS[tier - 1],
                    min(tier + 1, 7), 5, rg(*[(1, cid, 2000, 5) for cid in ids])))
    for atype in sorted(ARTIFACT_TYPES):
        ids = [aid for (aid, t, _k) in artifact_ids() if t == atype]
        weights = [3500, 2500, 2000, 1300, 700]
        out.append((2030 + atype, ARTIFACT_TYPES[atype][0] + "宝箱",
                    "打开随机获得一种%s碎片，品质越高越难得。" % ARTIFACT_TYPES[atype][0], 5, 5,
                    rg(*[(1, aid, weights[i], 3) for i, aid in enumerate(ids)])))
    return out


def gen_items():
    rows = [
        item(DIAMOND, "钻石", "稀有的灵晶，可在商城中购买各种珍宝。", 5, 6, 0, bag_type=0),
        item(COIN, "金币", "修行路上最常用的货币，用于提升属性与购买神兵。", 2, 6, 0, bag_type=0),
        item(EXP, "经验", "击败妖兽获得的修为，积累足够即可突破境界。", 2, 6, 0, bag_type=0),
        mat(SWORD_ITEM, "飞剑精魄", "蕴含剑意的精魄，用于飞剑升星与神器升级。", 3),
        mat(FLOWER, "永恒之花", "千年一开的灵花，用于飞剑进阶与血脉升星。", 4),
        mat(STONE, "强化石", "淬炼装备的灵石，用于装备强化，出售装备也可获得。", 2),
        mat(TICKET, "天机券", "可在寻宝阁抽奖，也可用于洗炼装备的进阶词条。", 4),
        mat(SOUL, "魂石", "镇妖塔中凝聚的魂魄结晶，可在魂石商店兑换宝物。", 3),
        mat(STAR_ITEM, "星辰石", "坠落凡间的星辰碎片，用于角色升星。", 4),
        mat(FORGET_ITEM, "忘忧丹", "服下后忘却所学，可重置天赋书的全部天赋点。", 4),
        mat(SECRET_ITEM, "秘法碎片", "残缺的秘法书页，通关地图后可持续获得。", 3),
        mat(FORM_ITEM, "化形玉", "蕴含变化之道的玉石，用于解锁角色形态。", 5),
        mat(1301, "寻宝令·凡", "寻宝阁的信物，暂未开放。", 2),
        mat(1302, "寻宝令·灵", "寻宝阁的信物，暂未开放。", 3),
        mat(1303, "寻宝令·仙", "寻宝阁的信物，暂未开放。", 4),
        mat(LUCK1, "幸运石·凡", "可洗炼一个角色天赋。", 2),
        mat(LUCK2, "幸运石·灵", "可洗炼一个角色天赋，更易获得高品质天赋。", 3),
        mat(LUCK3, "幸运石·仙", "可洗炼一个角色天赋，极易获得高品质天赋。", 5),
        mat(GOD1, "神力精华·体", "凝聚神力的精华，用于提升体魄神力。", 4),
        mat(GOD2, "神力精华·力", "凝聚神力的精华，用于提升力量神力。", 4),
        mat(GOD3, "神力精华·御", "凝聚神力的精华，用于提升守御神力。", 4),
        mat(BEAT_ITEM, "淬炼石", "用于重铸超级装备的基础属性。", 4),
        mat(WASH_ITEM, "洗炼灵液", "用于洗炼超级装备的附加属性。", 4),
        mat(ADV_ITEM, "进阶神晶", "用于提升超级装备的品质。", 5),
    ]
    for bid in BULLETS:
        rows.append(mat(bid, BULLET_NAMES[bid] + "丹", "用于提升元气弹的%s之力。" % BULLET_NAMES[bid][:2], 4))
    for (iid, name, desc, quality, itype, param) in PACKETS + chip_packets():
        rows.append(item(iid, name, desc, quality, itype, param))
    for (sid, tier, group) in skill_ids():
        kind, _cd, names = SKILL_GROUPS[group]
        rows.append(mat(sid, names[tier - 1], "%s秘籍残页，集齐可领悟或提升技能【%s】。" % (kind, names[tier - 1]),
                        min(tier, 6), bag_type=2))
    for (cid, tier, kind) in cloth_ids():
        rows.append(mat(cid, CLOTH_KINDS[kind - 1] + CLOTH_TIERS[tier - 1],
                        "古衣碎片，集齐可炼制或提升古衣。", tier, bag_type=2))
    for (aid, atype, k) in artifact_ids():
        rows.append(mat(aid, ARTIFACT_TYPES[atype][1][k - 1], "神器碎片，集齐可合成或提升神器。", k, bag_type=2))
    return rows


def gen_skills():
    rows = []
    for (sid, tier, group) in skill_ids():
        kind, cd, names = SKILL_GROUPS[group]
        rows.append({
            "id": sid, "name": names[tier - 1],
            "skill_desc": "%s之术，第%d重。提升攻击力，并在战斗中自动施展。" % (kind, tier),
            "quality": min(tier, 5), "group": group,
            "normal_rate": 500 * tier, "normal_level_rate": 20 * tier,
            "cd": max(200, cd - 50 * (tier - 1)) if group != 2 else cd,
            "skill_param_1": 10000 + 5000 * (tier - 1), "skill_param_2": tier, "skill_param_3": 0,
        })
    return rows


def gen_cloths():
    rows = []
    for (cid, tier, kind) in cloth_ids():
        normal = 300 * tier + 50 * (kind - 1)
        rows.append({"id": cid, "name": CLOTH_KINDS[kind - 1] + CLOTH_TIERS[tier - 1], "quality": tier,
                     "wear_rate": normal, "wear_level_rate": 15 * tier,
                     "normal_rate": normal, "normal_level_rate": 10 * tier})
    return rows


def gen_artifacts():
    rows = []
    for (aid, atype, k) in artifact_ids():
        (pt, pid, pv), (at, apid, av) = ARTIFACT_EFFECTS[atype]
        name = ARTIFACT_TYPES[atype][1][k - 1]
        rows.append({"id": aid, "name": name, "path": "Images/Artifact/artifact_%d" % aid, "quality": k,
                     "upgrade_chip": 2 + k, "cost_item": 10 * k, "type": atype,
                     "property": po(pt, pid, pv * k), "active_property": po(at, apid, av * k)})
    return rows


ROLE_TALENTS = [
    # (name, quality, weight1, weight2, weight3, property)
    ("铜皮", 1, 1200, 600, 200, po(RATE, P_HP, 300)), ("蛮力", 1, 1200, 600, 200, po(RATE, P_ATK, 300)),
    ("坚韧", 1, 1200, 600, 200, po(RATE, P_DEF, 300)), ("敏捷", 1, 1200, 600, 200, po(FLAT, P_SPD, 300)),
    ("财运", 1, 1200, 600, 200, po(FLAT, P_COIN, 500)), ("悟性", 1, 1200, 600, 200, po(FLAT, P_EXP, 500)),
    ("铁骨", 2, 800, 800, 400, po(RATE, P_HP, 600)), ("神力", 2, 800, 800, 400, po(RATE, P_ATK, 600)),
    ("磐石", 2, 800, 800, 400, po(RATE, P_DEF, 600)), ("疾风", 2, 800, 800, 400, po(FLAT, P_SPD, 600)),
    ("锐眼", 2, 800, 800, 400, po(FLAT, P_CRIT, 300)), ("嗜血", 2, 800, 800, 400, po(FLAT, P_VAMP, 200)),
    ("金身", 3, 400, 700, 700, po(RATE, P_HP, 1000)), ("霸体", 3, 400, 700, 700, po(RATE, P_ATK, 1000)),
    ("不屈", 3, 400, 700, 700, po(RATE, P_DEF, 1000)), ("鹰眼", 3, 400, 700, 700, po(FLAT, P_CRIT, 600)),
    ("狂暴", 3, 400, 700, 700, po(FLAT, P_CDMG, 3000)), ("回春", 3, 400, 700, 700, po(FLAT, P_HEAL, 300)),
    ("不灭", 4, 200, 500, 800, po(RATE, P_HP, 1800)), ("破军", 4, 200, 500, 800, po(RATE, P_ATK, 1800)),
    ("幻影", 4, 200, 500, 800, po(FLAT, P_DODGE, 500)), ("噬魂", 4, 200, 500, 800, po(FLAT, P_VAMP, 500)),
    ("天眼", 4, 200, 500, 800, po(FLAT, P_CRIT, 1000)), ("剑心", 4, 200, 500, 800, po(RATE, P_SWORD_RATE, 1500)),
    ("仙骨", 5, 80, 300, 600, po(RATE, P_HP, 3000)), ("战神", 5, 80, 300, 600, po(RATE, P_ATK, 3000)),
    ("灭世", 5, 80, 300, 600, po(FLAT, P_FINAL, 1000)), ("天命", 5, 80, 300, 600, po(FLAT, P_COIN, 5000)),
    ("混沌体", 6, 20, 100, 300, po(RATE, P_ATK, 5000)), ("大道体", 6, 20, 100, 300, po(RATE, P_HP, 5000)),
]

TALENT_GROUPS = {
    1: ("攻伐", [(RATE, P_ATK, 100), (FLAT, P_CRIT, 50), (FLAT, P_CDMG, 500)]),
    2: ("守御", [(RATE, P_HP, 100), (RATE, P_DEF, 100), (FLAT, P_DODGE, 30)]),
    3: ("御剑", [(RATE, P_SWORD_RATE, 100), (FLAT, P_SWORD_SPEED, 50), (FLAT, P_SWORD_COUNT_ATK, 1)]),
    4: ("玄法", [(FLAT, P_EXP, 200), (FLAT, P_COIN, 200), (FLAT, P_FINAL, 30)]),
}
TALENT_FLOOR_NAMES = ["初悟", "小成", "精通", "大成", "化境", "通玄", "入圣", "超凡", "归真", "无极"]
TALENT_POS_NAMES = {
    1: ["锋芒", "会心", "暴烈"], 2: ["固本", "金刚", "灵动"], 3: ["剑意", "剑速", "剑影"], 4: ["悟道", "聚财", "破妄"],
}


def gen_talents():
    rows = []
    tid = 0
    for group in range(1, 5):
        gname, effects = TALENT_GROUPS[group]
        for floor in range(1, 11):
            for pos in range(1, 4):
                tid += 1
                ptype, pid, base = effects[pos - 1]
                per = base * (1 + (floor - 1) // 2)
                limit = 5 if floor < 10 else 3
                rows.append({"id": 500000 + group * 1000 + floor * 10 + pos,
                             "name": "%s·%s%s" % (gname, TALENT_FLOOR_NAMES[floor - 1], TALENT_POS_NAMES[group][pos - 1]),
                             "group": group, "floor": floor, "pos": pos,
                             "need_point": (floor - 1) * 3, "level_limit": limit,
                             "desc": "%s天赋第%d层，每级%s。" % (gname, floor, effect_text(po(ptype, pid, per))),
                             "type": group,
                             "property": po(ptype, pid, per)})
    return rows


SPIRIT_TALENTS = [
    ("灵心", "每级提升元气弹伤害", 20, 1, 100), ("灵速", "每级提升元气弹飞行速度", 20, 2, 100),
    ("灵聚", "每级提升元气弹范围伤害概率", 20, 3, 50), ("灵纯", "每级提升元气弹三倍伤害概率", 20, 4, 50),
    ("灵裂", "每级提升元气弹分裂数量", 5, 5, 1), ("灵护", "每级提升护体强度", 20, 6, 100),
    ("灵剑", "每级提升飞剑伤害", 20, 7, 100), ("灵悟", "每级提升修炼速度", 20, 8, 100),
]

SUPER_EQUIPS = [
    # (id, name, wash pool, base type, base property, min, max)
    (1001, "太初剑", 1, RATE, P_ATK, 1000, 2000),
    (1002, "开天斧", 1, RATE, P_HP, 1000, 2000),
    (1003, "镇魂钟", 1, RATE, P_DEF, 1000, 2000),
    (2001, "照影镜", 2, FLAT, P_CDMG, 3000, 6000),
    (2002, "纳妖壶", 2, FLAT, P_EXP, 2000, 4000),
    (2003, "百草鼎", 2, FLAT, P_COIN, 2000, 4000),
]
WASH_POOLS = {
    1: [(3000, RATE, P_ATK, 200, 800), (3000, RATE, P_HP, 200, 800), (2000, RATE, P_DEF, 200, 800),
        (800, FLAT, P_CRIT, 100, 500), (800, FLAT, P_CDMG, 500, 2000), (400, FLAT, P_FINAL, 50, 300)],
    2: [(2500, FLAT, P_EXP, 300, 1000), (2500, FLAT, P_COIN, 300, 1000), (2000, FLAT, P_CDMG, 500, 2000),
        (1500, FLAT, P_CRIT, 100, 500), (1000, FLAT, P_VAMP, 50, 300), (500, FLAT, P_FINAL, 50, 300)],
}

CHALLENGES = [
    # (challenge no, name, type, super equip, monster model, base map index)
    (1, "剑冢守灵", 1, 1001, 2001, 25),
    (2, "不周山巨灵", 1, 1002, 2002, 160),
    (3, "东海蛟王", 1, 1003, 2003, 300),
    (4, "照影镜妖", 1, 2001, 2004, 450),
    (5, "万妖谷主", 1, 2002, 2005, 600),
    (6, "百草药灵", 1, 2003, 2001, 750),
    (7, "灵石矿妖", 2, 0, 2002, 100),
    (8, "藏经阁守卫", 2, 0, 2003, 250),
]

MAP_NAMES = [
    "青云山脚", "落霞林", "迷雾沼泽", "赤炎峡谷", "寒冰洞", "幽冥古道", "碧波湖", "万兽岭", "天坑秘境", "黄沙古城",
    "枯骨荒原", "紫竹林", "雷鸣崖", "龙脊山", "妖月谷", "镜花水月", "九曲黄河", "昆仑墟", "蓬莱仙岛", "血海魔渊",
    "天魔战场", "星河古路", "太虚幻境", "南天门", "凌霄宝殿", "九幽地府", "混沌之海", "鸿蒙古界", "诸神遗迹", "大道之巅",
]

REALMS = ["炼气", "筑基", "结丹", "元婴", "化神", "炼虚", "合体", "大乘", "渡劫", "地仙",
          "天仙", "真仙", "玄仙", "金仙", "太乙", "大罗", "准圣", "圣人", "天尊", "道祖"]
REALM_STAGES = ["初期", "中期", "后期", "圆满", "巅峰"]

FIRST_NAMES = {
    1: ["粗制", "破旧", "凡铁", "朴素", "寻常"],
    2: ["精良", "坚固", "锋利", "轻灵", "百炼"],
    3: ["灵光", "玄铁", "寒霜", "烈焰", "碧玉"],
    4: ["紫电", "天罡", "青冥", "赤霄", "九幽"],
    5: ["太古", "鸿蒙", "神圣", "混沌", "不朽"],
}
EQUIP_MODELS = {
    1: ["长剑", "战刀", "长枪", "法杖"],
    2: ["头冠", "战盔", "道冠", "发簪"],
    3: ["法袍", "战甲", "道衣", "鳞甲"],
    4: ["战靴", "云履", "步云靴", "草鞋"],
    5: ["腰带", "玉带", "束腰", "宝绦"],
    6: ["护腕", "手套", "臂甲", "指环"],
}
# words: id -> (property type, property id, value at tier 1, group rate ends)
BASE_WORDS = {1001: (FLAT, P_ATK, 10), 1002: (FLAT, P_DEF, 3), 1003: (FLAT, P_HP, 60)}
EXTRA_WORDS = {2001: (FLAT, P_ATK, 6), 2002: (FLAT, P_DEF, 2), 2003: (FLAT, P_HP, 40), 2004: (FLAT, P_CRIT, 20),
               2005: (FLAT, P_CDMG, 200), 2006: (FLAT, P_VAMP, 10), 2007: (FLAT, P_EXP, 50),
               2008: (FLAT, P_COIN, 50)}
ADVANCE_WORDS = {3001: (RATE, P_ATK, 50), 3002: (RATE, P_HP, 50), 3003: (RATE, P_DEF, 50), 3004: (FLAT, P_FINAL, 20),
                 3005: (FLAT, P_DODGE, 20), 3006: (FLAT, P_HEAL, 20)}

SHOP = [
    # (shop tab, buy limit, cost item, cost count, reward type, reward id, reward count)
    (1, 0, DIAMOND, 100, 1, TICKET, 1),
    (1, 0, DIAMOND, 900, 1, TICKET, 10),
    (1, 5, DIAMOND, 200, 1, STONE, 200),
    (1, 3, DIAMOND, 300, 1, FLOWER, 10),
    (1, 3, DIAMOND, 300, 1, STAR_ITEM, 10),
    (1, 3, DIAMOND, 500, 1, FORM_ITEM, 5),
    (1, 1, DIAMOND, 300, 1, FORGET_ITEM, 1),
    (1, 5, DIAMOND, 100, 1, LUCK1, 5),
    (1, 3, DIAMOND, 300, 1, LUCK2, 3),
    (1, 1, DIAMOND, 800, 1, LUCK3, 2),
    (1, 5, DIAMOND, 200, 1, SWORD_ITEM, 100),
    (1, 2, DIAMOND, 500, 2, 1001, 5),
    (2, 10, SOUL, 50, 1, STONE, 100),
    (2, 5, SOUL, 100, 1, BEAT_ITEM, 5),
    (2, 5, SOUL, 150, 1, WASH_ITEM, 5),
    (2, 3, SOUL, 300, 1, ADV_ITEM, 5),
    (2, 5, SOUL, 120, 1, 2006, 1),
    (2, 3, SOUL, 300, 1, 2013, 1),
    (2, 3, SOUL, 300, 1, 2023, 1),
    (2, 3, SOUL, 300, 1, 2033, 1),
    (2, 3, SOUL, 200, 1, GOD1, 5),
    (2, 3, SOUL, 200, 1, GOD2, 5),
    (2, 3, SOUL, 200, 1, GOD3, 5),
]

TASKS = [
    # (finish type, name, tips, goal, reward)
    (5, "每日签到", "完成一次每日签到", 1, rl(item_rw(DIAMOND, 50))),
    (6, "在线修炼", "今日领取一次在线奖励", 1, rl(item_rw(STONE, 50))),
    (3, "斩妖除魔", "击败100只妖兽", 100, rl(item_rw(COIN, 5000), item_rw(STONE, 30))),
    (3, "除魔卫道", "击败500只妖兽", 500, rl(item_rw(DIAMOND, 50), item_rw(TICKET, 1), item_rw(2002, 1))),
    (1, "广进财源", "累计获得100000金币", 100000, rl(item_rw(STONE, 50))),
    (2, "灵晶收集", "累计获得200钻石", 200, rl(item_rw(TICKET, 1))),
    (4, "寻宝达人", "进行5次寻宝", 5, rl(item_rw(DIAMOND, 100))),
    (7, "勤修苦练", "提升10次角色属性", 10, rl(item_rw(COIN, 10000))),
    (8, "精益求精", "强化装备或提升技能5次", 5, rl(item_rw(STONE, 80))),
    (9, "福缘深厚", "观看3次广告", 3, rl(item_rw(DIAMOND, 100), item_rw(TICKET, 2))),
    (11, "镇妖塔", "镇妖塔达到第5层", 5, rl(item_rw(SOUL, 50))),
    (10, "境界突破", "角色达到50级", 50, rl(item_rw(DIAMOND, 50))),
]

SIGN_MILESTONES = {1: rl(item_rw(2001, 1)), 7: rl(item_rw(TICKET, 10)), 14: rl(item_rw(FORM_ITEM, 10)),
                   21: rl(item_rw(LUCK3, 2)), 28: rl(item_rw(2004, 2)), 30: rl(item_rw(DIAMOND, 500))}

ONLINE = [(300, 100), (600, 150), (1200, 200), (1800, 300), (3600, 500), (5400, 600), (7200, 800), (10800, 1000)]

GOLD_FINGERS = [
    (1, "点石成金", STONE, 50, 10000, "随机获得钻石或强化石",
     rg((1, DIAMOND, 5000, 100), (1, STONE, 5000, 150))),
    (2, "聚宝盆", STONE, 100, 50000, "随机获得天机券或钻石",
     rg((1, TICKET, 5000, 3), (1, DIAMOND, 5000, 200))),
    (3, "八宝葫芦", STONE, 200, 200000, "随机获得珍稀材料",
     rg((1, FLOWER, 3500, 10), (1, STAR_ITEM, 3500, 10), (1, FORM_ITEM, 3000, 5))),
    (4, "造化玉碟", STONE, 500, 1000000, "随机获得神力精华",
     rg((1, GOD1, 3400, 5), (1, GOD2, 3300, 5), (1, GOD3, 3300, 5))),
]

ADVERTS = [(5, rl(item_rw(DIAMOND, 200))), (10, rl(item_rw(TICKET, 10))),
           (15, rl(item_rw(FLOWER, 20), item_rw(STAR_ITEM, 20))), (20, rl(item_rw(DIAMOND, 500), item_rw(FORM_ITEM, 5)))]

# honours: (finish type, name pattern, tips pattern, goals, property per step)
HONORS = [
    (3, "斩妖{0}", "累计击败{0}只妖兽", [100, 1000, 5000, 20000, 100000], (RATE, P_ATK, 200)),
    (10, "境界{0}", "角色达到{0}级", [50, 100, 300, 600, 1000, 1500, 2000], (RATE, P_HP, 300)),
    (11, "镇妖塔{0}层", "镇妖塔达到第{0}层", [10, 30, 60, 100, 150], (RATE, P_DEF, 200)),
    (1, "财富{0}", "累计获得{0}金币", [100000, 10000000, 1000000000, 100000000000], (FLAT, P_COIN, 500)),
    (2, "灵晶{0}", "累计获得{0}钻石", [1000, 10000, 100000], (FLAT, P_EXP, 500)),
    (4, "寻宝{0}次", "累计寻宝{0}次", [10, 100, 500, 2000], (FLAT, P_CRIT, 50)),
    (5, "签到{0}天", "累计签到{0}天", [7, 30, 100], (FLAT, P_CDMG, 500)),
    (6, "在线奖励{0}次", "累计领取{0}次在线奖励", [10, 50, 200], (FLAT, P_HEAL, 50)),
    (7, "勤修{0}次", "累计提升{0}次角色属性", [100, 1000, 10000], (RATE, P_ATK, 100)),
    (8, "精炼{0}次", "累计强化装备或提升技能{0}次", [50, 500, 2000], (RATE, P_DEF, 100)),
    (9, "福缘{0}", "累计观看{0}次广告", [10, 100, 500], (FLAT, P_COIN, 300)),
]

LOTTERY_POOLS = {
    # pool -> list of (item type, item id, count, quality, weight in column 1, weight in column 10);
    # both columns of every pool sum to 10000, the columns between are blended
    1: [(1, STONE, 50, 1, 2000, 1200), (1, COIN, 5000, 1, 1800, 900), (1, SWORD_ITEM, 20, 2, 1400, 1100),
        (1, LUCK1, 1, 2, 900, 800), (1, 2011, 1, 2, 1500, 1500), (1, 2021, 1, 3, 800, 1000),
        (1, 2031, 1, 3, 600, 900), (1, FLOWER, 5, 4, 400, 800), (1, 2012, 1, 4, 300, 800),
        (1, 2022, 1, 4, 200, 500), (1, 2032, 1, 5, 100, 500)],
    2: [(1, 2012, 1, 4, 2000, 1500), (1, 2013, 1, 5, 1500, 1500), (1, 2022, 1, 4, 1500, 1200),
        (1, 2023, 1, 5, 1000, 1200), (1, 2032, 1, 4, 1500, 1200), (1, 2033, 1, 5, 1000, 1200),
        (1, STAR_ITEM, 10, 4, 1000, 1000), (1, FORM_ITEM, 3, 5, 500, 1200)],
    3: [(1, 2014, 1, 5, 2000, 1500), (1, 2015, 1, 6, 1500, 1500), (1, 2016, 1, 7, 1000, 1500),
        (1, 2024, 1, 5, 1500, 1200), (1, 2025, 1, 6, 1000, 1300), (1, 2034, 1, 5, 1500, 1000),
        (1, 2035, 1, 6, 1000, 1000), (1, 2036, 1, 6, 300, 600), (1, 2037, 1, 7, 200, 400)],
}
LOTTERY_LEVEL_NEED = [30, 60, 100, 150, 250, 400, 600, 900, 1200]


# ---------------------------------------------------------------------------------------------
# Tables
# ---------------------------------------------------------------------------------------------

def gen_levels():
    rows = []
    for k in range(1, LEVEL_BANDS + 1):
        t0 = (k - 1) * LEVELS_PER_BAND
        t1 = t0 + LEVELS_PER_BAND
        r = LEVELS_PER_BAND

        def lin(f):
            base = F(f(t0))
            return base, F(max(0.0, (f(t1) - base) / r))
        be, ae = lin(need_exp)
        bh, ah = lin(hero_hp)
        ba, aa = lin(hero_atk)
        bd, ad = lin(hero_def)
        rows.append({"id": k, "total_level": t0, "level_range": r, "base_exp": be, "add_exp": ae,
                     "base_health_point": bh, "add_health_point": ah, "base_attack_point": ba,
                     "add_attack_point": aa, "base_armor_point": bd, "add_armor_point": ad})
    return rows


def gen_level_names():
    rows = []
    for i in range(100):
        rows.append({"id": i + 1, "name": REALMS[i // 5] + REALM_STAGES[i % 5]})
    return rows


def gen_maps():
    rows = []
    for m in range(1, MAPS + 1):
        t0 = (m - 1) * LEVELS_PER_MAP
        t1 = t0 + LEVELS_PER_MAP
        r = LEVELS_PER_MAP

        def lin(f):
            base = F(f(t0))
            return base, F(max(0.0, (f(t1) - base) / r))
        be, ae = lin(kill_exp)
        bc, ac = lin(kill_coin)
        bh, ah = lin(mon_hp)
        ba, aa = lin(mon_atk)
        bd, ad = lin(mon_def)
        skill_base = m
        skill_add = 0 if m < 3 else 1
        equip_w = 400 + 10 * m
        drops = rg((2, 1001, equip_w, 1), (1, STONE, 1200, 5 + m * 2), (1, TICKET, 100, 1),
                   (1, SWORD_ITEM, 600, 2 + m), (1, 2003, 50, 1))
        rows.append({
            "id": m, "map_name": MAP_NAMES[m - 1], "total_level": t0, "level_range": r,
            "base_exp": be, "add_exp": ae, "base_coin": bc, "add_coin": ac,
            "base_skill_item": skill_base, "add_skill_item": skill_add,
            "reward_desc": "击败妖兽可获得金币、经验，概率掉落装备、强化石与飞剑精魄",
            "base_health_point": bh, "health_point": ah, "base_attack_point": ba, "attack_point": aa,
            "base_armor_point": bd, "armor_point": ad,
            "boss_health_rate": 50000 + 1000 * m, "boss_attack_rate": 15000,
            "attack_interval": 1200, "attack_speed": 1500,
            "vampire_point": 0 if m < 10 else min(1000, 50 * (m - 9)),
            "dodge_point": 0 if m < 5 else min(1500, 50 * (m - 4)),
            "critical_rate": min(2500, 100 * m), "critical_damage": 15000, "heal_rate": 0,
            "random_reward_array": drops,
        })
    return rows


def gen_role_property():
    rows = []
    for m in range(1, ROLE_PROPERTY_LEVELS + 1):
        cost = F(coin_cost(30.0 * 1.016 ** m))
        # the total bonus tracks part of the hero's own attack further up the level ladder
        atk = 0.4 * hero_atk(2 * m) * min(1.0, m / 20.0)
        rows.append({
            "id": m,
            "attack_cost_coin": cost, "attack_point": F(atk),
            "health_cost_coin": cost, "health_point": F(atk * 8),
            "armor_cost_coin": cost, "armor_point": F(atk * 0.3 + 1),
            "attack_speed_cost_coin": cost, "attack_speed": F(10 * m),
            "critical_rate_cost_coin": cost, "critical_rate": F(min(3000, 5 * m)),
            "critical_damage_cost_coin": cost, "critical_damage": F(50 * m),
            "double_skill_cost_coin": cost, "double_skill": F(10 * m),
            "three_skill_cost_coin": 0.0, "three_skill": 0.0,
        })
    return rows


def gen_role_forms():
    forms = [("青莲剑仙", 100, 1000000, 10, 1000), ("九天玄女", 300, 20000000, 30, 2000),
             ("太乙真人", 600, 200000000, 60, 3500), ("斗战天尊", 1000, 1000000000, 100, 5000),
             ("混元道祖", 1500, 2000000000, 200, 8000)]
    rows = []
    for i, (name, need, coin, items, rate) in enumerate(forms, start=1):
        rows.append({"id": i, "name": name, "need_level": need, "path": "Images/RoleForm/form_%d" % i,
                     "cost_coin": coin, "cost_item": items,
                     "property1": po(RATE, P_ATK, rate), "property2": po(RATE, P_HP, rate),
                     "property3": po(FLAT, P_CDMG, rate)})
    return rows


def gen_role_stars():
    rows = []
    for s in range(1, 101):
        rows.append({"id": s, "need_level": 10 * s, "cost_coin": coin_cost(1000 * 1.12 ** s),
                     "cost_item_count": 5 + 2 * s, "property": po(RATE, [P_ATK, P_HP, P_DEF][s % 3], 100 * s)})
    return rows


def gen_role_talents():
    rows = []
    for i, (name, q, w1, w2, w3, prop) in enumerate(ROLE_TALENTS, start=1):
        rows.append({"id": 600 + i, "name": name, "quality": q, "weight1": w1, "weight2": w2, "weight3": w3,
                     "desc": "天生%s，%s。" % (name, effect_text(prop)), "type": prop["param2"], "property": prop})
    return rows


def gen_chip_upgrade():
    return [{"id": lv, "need_chip_count": 1 + lv + lv * lv // 50} for lv in range(1, 201)]


def gen_sword_star():
    rows = []
    for s in range(1, 301):
        rows.append({"id": s, "cost_coin": coin_cost(200 * 1.035 ** s), "cost_item_id": SWORD_ITEM,
                     "cost_item_count": 5 + s * 2,
                     "health_point": 100 * s, "attack_point": 20 * s, "armor_point": 5 * s,
                     "sword_speed": 10 * s, "sword_attack_rate": 10000 + 100 * s,
                     "sword_attack_count": 1 + s // 50, "sword_count": 1 + s // 60})
    return rows


def gen_sword_advance():
    rows = []
    for a in range(1, 51):
        rows.append({"id": a, "need_sword_level": 6 * a, "cost_coin": coin_cost(5000 * 1.15 ** a),
                     "cost_item_count": 5 * a, "property": po(RATE, P_SWORD_RATE, 200 * a)})
    return rows


def gen_bullets():
    rows = [{"id": 0, "cost_1": 0, "param_1": 0, "cost_2": 0, "param_2": 0, "cost_3": 0, "param_3": 0,
             "cost_4": 0, "param_4": 0, "cost_5": 0, "param_5": 0}]
    for lv in range(1, 51):
        rows.append({"id": lv,
                     "cost_1": 5 * lv, "param_1": 200 * lv,
                     "cost_2": 5 * lv, "param_2": 100 * lv,
                     "cost_3": 8 * lv, "param_3": 50 * lv,
                     "cost_4": 8 * lv, "param_4": 30 * lv,
                     "cost_5": 50 * lv if lv <= 10 else 0, "param_5": min(lv, 10)})
    return rows


def gen_spirit_talents():
    rows = []
    for i, (name, desc, limit, typ, value) in enumerate(SPIRIT_TALENTS, start=1):
        rows.append({"id": i, "name": name, "path": "Images/SpiritTalent/spirit_%d" % i, "level_limit": limit,
                     "desc": desc, "type": typ, "value": value})
    return rows


def gen_spirit_points():
    return [{"id": p, "cost_coin": B(coin_cost(10000) * 2 ** (p - 1))} for p in range(1, 51)]


def gen_god_levels():
    rows = []
    for lv in range(1, 101):
        cnt = 2 + lv * 2
        atk = SCALE * 4.0 * lv ** 1.5 * 1.045 ** lv
        rows.append({"id": lv,
                     "cost_item_1": GOD1, "cost_count_1": cnt, "add_value_1": B(atk * 8),
                     "cost_item_2": GOD2, "cost_count_2": cnt, "add_value_2": B(atk),
                     "cost_item_3": GOD3, "cost_count_3": cnt, "add_value_3": B(atk * 0.3 + 1)})
    return rows


ANCIENT_TYPES = {
    1: ("神剑", ["青霜", "紫电", "龙泉", "湛卢", "干将", "莫邪", "鱼肠", "纯钧", "泰阿", "承影"], (RATE, P_ATK)),
    2: ("宝戟", ["方天", "赤炎", "寒月", "虎牙", "龙胆", "凤翅", "破天", "裂地", "镇海", "擎天"], (RATE, P_HP)),
    3: ("仙弓", ["鹊画", "落雁", "惊鸿", "追月", "射日", "神臂", "震天", "乾坤", "开元", "逐日"], (RATE, P_DEF)),
}


def gen_ancient_weapons():
    rows = []
    for t in sorted(ANCIENT_TYPES):
        kind, names, (ptype, pid) = ANCIENT_TYPES[t]
        for lv in range(1, 11):
            zero = po(0, 0, 0)
            rows.append({"id": t * 1000 + lv, "type": t, "level": lv, "name": names[lv - 1] + kind,
                         "need_coin": F(1000.0 * kill_coin(150 * lv + 50 * (t - 1))),
                         "base_property_1": po(ptype, pid, 500 * lv),
                         "base_property_2": po(FLAT, P_CRIT, 50 * lv),
                         "advance_property_1": po(FLAT, P_CDMG, 300 * lv) if lv >= 3 else zero,
                         "advance_property_2": po(FLAT, P_FINAL, 50 * lv) if lv >= 5 else zero,
                         "advance_property_3": po(FLAT, P_EXP, 200 * lv) if lv >= 7 else zero,
                         "advance_property_4": po(FLAT, P_COIN, 200 * lv) if lv >= 9 else zero})
    return rows


def gen_super_equips():
    rows = []
    for (sid, name, pool, btype, bid, vmin, vmax) in SUPER_EQUIPS:
        rows.append({"id": sid, "name": name, "type": pool, "beat_id": BEAT_ITEM, "wash_id": WASH_ITEM,
                     "advance_id": ADV_ITEM, "base_property_type": btype, "base_property_id": bid,
                     "base_property_value_min": vmin, "base_property_value_max": vmax})
    return rows


def gen_super_wash():
    rows = []
    for pool in sorted(WASH_POOLS):
        for i, (w, pt, pid, vmin, vmax) in enumerate(WASH_POOLS[pool], start=1):
            rows.append({"id": pool * 100 + i, "type": pool, "weight": w, "property_type": pt,
                         "property_id": pid, "property_value_min": vmin, "property_value_max": vmax})
    return rows


def gen_challenges():
    rows = []
    for (no, name, ctype, super_id, monster, x0) in CHALLENGES:
        for d in range(1, 7):
            x = x0 + 150 * (d - 1)
            row = {"id": 40000 + no * 10 + d, "challenge_id": 4000 + no, "level": d, "challenge_type": ctype,
                   "unlock_super_equip_id": super_id, "name": name, "path": "Images/Challenge/challenge_%d" % no,
                   "need_map_level": x, "limit_count": 3, "reward_desc": "",
                   "monster_id": monster}
            row.update(opponent(x, hp_mul=8.0, atk_mul=1.2, interval=1500, crit=500 * d))
            if ctype == 1:
                row["reward_desc"] = "首胜解锁超级装备，并获得淬炼材料"
                fixed = rl(item_rw(BEAT_ITEM, d), item_rw(WASH_ITEM, d), item_rw(ADV_ITEM, 1 + d // 2))
                group = rg((1, DIAMOND, 5000, 50 * d), (1, TICKET, 3000, d), (1, 2004, 2000, 1))
            else:
                if no == 7:
                    row["reward_desc"] = "获得大量强化石与金币"
                    fixed = rl(item_rw(STONE, 200 * d), item_rw(COIN, int(kill_coin(x) * 200)))
                else:
                    row["reward_desc"] = "获得技能秘籍与古衣碎片"
                    fixed = rl(item_rw(FORGET_ITEM, 1 if d >= 4 else 0), item_rw(LUCK2, d))
                    fixed = [e for e in fixed if int(e["count"]) > 0]
                group = rg((1, 2010 + min(d, 6), 4000, 1), (1, 2020 + min(d, 5), 3000, 1), (1, 2030 + d, 3000, 1))
            row["random_reward_array"] = group
            row["reward_array"] = fixed
            rows.append(row)
    return rows


def gen_tower():
    rows = []
    for f in range(1, 151):
        x = 13 * f
        row = {"id": f, "fire_coin": 1 + f // 5}
        row.update(opponent(x, hp_mul=4.0, atk_mul=1.1, interval=1200, crit=min(3000, 20 * f),
                            dodge=min(1000, 10 * f)))
        rewards = [item_rw(DIAMOND, 20 + 2 * f), item_rw(SOUL, 10 + f)]
        if f % 10 == 0:
            rewards.append(item_rw(BULLETS[(f // 10 - 1) % 5], 10 + f // 2))
        if f % 25 == 0:
            rewards.append(item_rw(ADV_ITEM, 5))
        row["reward_array"] = rl(*rewards)
        rows.append(row)
    return rows


def gen_equip_levels():
    rows = []
    for t in range(1, EQUIP_TIERS + 1):
        x = 100 * t + 50
        # Reaching map t + 1 means map t is cleared; the tier window names map need_max_map_id - 1.
        row = {"id": t, "need_max_map_id": t + 1}
        row.update(opponent(x, hp_mul=6.0, atk_mul=1.2, interval=1200, crit=200 * t))
        rows.append(row)
    return rows


def gen_equip_drops():
    rows = [{"id": 1001, "equip_type": [1, 2, 3, 4, 5, 6],
             "quality_pool": [pr(1, 3000), pr(2, 3000), pr(3, 2000), pr(4, 1500), pr(5, 500)]}]
    for slot in range(1, 7):
        rows.append({"id": 1001 + slot, "equip_type": [slot], "quality_pool": [pr(3, 5000), pr(4, 4000), pr(5, 1000)]})
    return rows


def gen_equip_base():
    rows = []
    rid = 0
    extra = sorted(EXTRA_WORDS)
    adv = sorted(ADVANCE_WORDS)
    for tier in range(1, EQUIP_TIERS + 2):
        for q in range(1, 6):
            rid += 1
            counts = [p for p in (pr(0, 6000 - 1500 * q), pr(1, 3000), pr(2, 1000 + 1000 * q)) if p["param2"] > 0]
            rows.append({"id": rid, "level": tier, "quality": q, "sell_coin": tier * q * 2,
                         "word_count_array": counts,
                         "word_type_array": [pr(w, 1000 if w < 2007 else 500) for w in extra],
                         "advance_word_array": [pr(w, 1000 if w < 3004 else 600) for w in adv]})
    return rows


def gen_equip_names():
    rows = []
    rid = 0
    for q in range(1, 6):
        for n in FIRST_NAMES[q]:
            rid += 1
            rows.append({"id": rid, "quality": q, "first_name": n})
    return rows


def gen_equip_models():
    rows = []
    for slot in range(1, 7):
        for i, n in enumerate(EQUIP_MODELS[slot], start=1):
            mid = slot * 100 + i
            rows.append({"id": mid, "equip_type": slot, "equip_name": n, "equip_path": "Images/Equip/equip_%d" % mid})
    return rows


def all_words():
    out = {}
    out.update(BASE_WORDS)
    out.update(EXTRA_WORDS)
    out.update(ADVANCE_WORDS)
    return out


def gen_equip_words():
    return [{"id": w, "property_id": pid, "property_type": pt} for w, (pt, pid, _v) in sorted(all_words().items())]


def gen_equip_property():
    rows = []
    rid = 0
    words = all_words()
    for w in sorted(words):
        _pt, _pid, v1 = words[w]
        for tier in range(1, EQUIP_TIERS + 2):
            rid += 1
            scale = 1.6 ** (tier - 1) if w < 3000 else 1.0 + 0.25 * (tier - 1)
            lo = int(v1 * scale)
            rows.append({"id": rid, "word_id": w, "level": tier,
                         "property_value1": lo, "property_value2": lo * 3,
                         "group_rate_value1": 100 * tier, "group_rate_value2": 300 * tier})
    return rows


def gen_equip_upgrade():
    rows = []
    total = 0
    for k in range(1, UPGRADE_BANDS + 1):
        lo = (k - 1) * UPGRADE_BAND_SIZE + 1
        hi = lo + UPGRADE_BAND_SIZE - 1
        base = 5 * k * k
        add = 2 * k
        rows.append({"id": k, "min_level": lo, "max_level": hi, "level_range": UPGRADE_BAND_SIZE,
                     "cost_item_id": STONE, "base_cost": base, "add_cost": add, "base_total_cost": total})
        for L in range(lo, hi + 1):
            total += base + add * (L - lo + 1)
    return rows


def gen_shop():
    rows = []
    for i, (tab, limit, cost_id, cost_n, rtype, rid, rcount) in enumerate(SHOP, start=1):
        rows.append({"id": 100 * tab + i, "order_id": i, "shop_id": tab, "buy_limit": limit,
                     "cost": {"type": 1, "model_id": cost_id, "count": cost_n},
                     "reward": {"type": rtype, "model_id": rid, "count": rcount}})
    return rows


def gen_sign():
    rows = []
    cycle = [rl(item_rw(DIAMOND, 50)), rl(item_rw(STONE, 100)), rl(item_rw(COIN, 20000)), rl(item_rw(TICKET, 2)),
             rl(item_rw(SWORD_ITEM, 50)), rl(item_rw(LUCK1, 3))]
    for d in range(1, 31):
        reward = SIGN_MILESTONES.get(d, cycle[(d - 1) % len(cycle)])
        first = reward[0]
        rows.append({"id": d, "desc": "第%d天" % d,
                     "forver_desc": "累计签到%d天" % d,
                     "reward": reward, "forver_reward": rl(item_rw(DIAMOND, 10 * d))})
        assert int(first["count"]) > 0
    return rows


def gen_online():
    rows = []
    for i, (sec, dia) in enumerate(ONLINE, start=1):
        rows.append({"id": i, "time": sec, "reward_desc": "在线%d分钟" % (sec // 60),
                     "reward_array": rl(item_rw(DIAMOND, dia), item_rw(STONE, dia // 2),
                                        *([item_rw(2005, 1)] if sec >= 3600 else []))})
    return rows


def gen_lottery():
    rows = []
    rid = 0
    for pool in sorted(LOTTERY_POOLS):
        prizes = LOTTERY_POOLS[pool]
        cols = {}
        for c in range(1, 11):
            # shift the weight from the first column towards the last, then even out to 10000
            ws = [int(round(w1 + (w10 - w1) * (c - 1) / 9.0)) for (_t, _i, _n, _q, w1, w10) in prizes]
            ws[0] += 10000 - sum(ws)
            cols[c] = ws
        for j, (itype, iid, cnt, q, _w1, _w10) in enumerate(prizes):
            rid += 1
            row = {"id": rid, "group": 1, "lib_type": pool, "item_type": itype, "item_id": iid,
                   "item_count": cnt, "quality": q}
            for c in range(1, 11):
                row["weight%d" % c] = cols[c][j]
            rows.append(row)
    return rows


def gen_lottery_levels():
    return [{"id": i, "need_count": n} for i, n in enumerate(LOTTERY_LEVEL_NEED, start=1)]


def gen_gold_fingers():
    return [{"id": i, "name": n, "path": "Images/GoldFinger/gold_finger_%d" % i, "cost_item_id": ci,
             "cost_count": cc, "cost_coin": coin, "reward_desc": desc, "random_reward_array": grp}
            for (i, n, ci, cc, coin, desc, grp) in GOLD_FINGERS]


def gen_tasks():
    rows = []
    for i, (ft, name, tips, goal, reward) in enumerate(TASKS, start=1):
        rows.append({"id": 700 + i, "task_type": 1, "order_id": i, "name": name, "tips": tips,
                     "finish_type": ft, "reward": reward, "param": gp(goal)})
    return rows


def short_number(n):
    if n >= 100000000:
        return "%d亿" % (n // 100000000)
    if n >= 10000:
        return "%d万" % (n // 10000)
    return str(n)


def gen_honors():
    rows = []
    hid = 0
    for (ft, name, tips, goals, (pt, pid, pv)) in HONORS:
        for step, goal in enumerate(goals, start=1):
            hid += 1
            rows.append({"id": 800 + hid, "order_id": hid, "name": name.format(short_number(goal)),
                         "tips": tips.format(goal), "finish_type": ft, "property_type": pt, "property_id": pid,
                         "property_value": pv * step, "param": gp(goal)})
    return rows


def gen_adverts():
    return [{"id": i, "desc": "今日观看%d次广告" % n, "need_count": n, "reward": r}
            for i, (n, r) in enumerate(ADVERTS, start=1)]


def gen_params():
    return [{"id": 1, "first_reward": rl(item_rw(DIAMOND, 500))}]


def gen_monster_records():
    names = {1001: "山野狼妖", 1002: "赤眼蝙蝠", 1003: "青鳞蛇妖", 1004: "石魔", 1005: "鬼面蛛"}
    rows = []
    rid = 0
    for mid in sorted(names):
        for lv in range(1, 4):
            rid += 1
            rows.append({"id": rid, "monster_id": mid, "level": lv, "need_count": 100 * 10 ** (lv - 1),
                         "monster_name": names[mid], "monster_desc": "出没于野外的妖兽。",
                         "desc": "击败%d只" % (100 * 10 ** (lv - 1)), "type": 1})
    return rows


def gen_skill_upgrade():
    return [{"id": lv, "cost_coin": coin_cost(1000 * 1.2 ** lv), "cost_item": 5 * lv, "health_point": 50 * lv,
             "attack_point": 10 * lv, "armor_point": 3 * lv} for lv in range(1, 21)]


def gen_skill_star():
    return [{"id": s, "cost_item_count": 10 * s, "attack_rate": 500 * s, "attack_speed": 50 * s,
             "attack_count": s // 3} for s in range(1, 11)]


# table file name -> generator, in the loader's order
TABLES = [
    ("GameUIConfig", gen_ui),
    ("MstItemConfig", gen_items),
    ("MstLevelConfig", gen_levels),
    ("MstAccumulativeAdvertiseConfig", gen_adverts),
    ("MstArtifactConfig", gen_artifacts),
    ("MstChallengeConfig", gen_challenges),
    ("MstGoldFingerConfig", gen_gold_fingers),
    ("MstLotteryConfig", gen_lottery),
    ("MstMapConfig", gen_maps),
    ("MstMonsterRecordConfig", gen_monster_records),
    ("MstOnlineRewardConfig", gen_online),
    ("MstParamConfig", gen_params),
    ("MstRoleFormConfig", gen_role_forms),
    ("MstRoleStarConfig", gen_role_stars),
    ("MstRoleTalentConfig", gen_role_talents),
    ("MstShopConfig", gen_shop),
    ("MstSignConfig", gen_sign),
    ("MstSkillConfig", gen_skills),
    ("MstSkillUpgradeConfig", gen_skill_upgrade),
    ("MstSkillStarConfig", gen_skill_star),
    ("MstSwordStarConfig", gen_sword_star),
    ("MstSwordAdvanceConfig", gen_sword_advance),
    ("MstTalentConfig", gen_talents),
    ("MstTaskConfig", gen_tasks),
    ("MstHonorConfig", gen_honors),
    ("MstTowerConfig", gen_tower),
    ("MstEquipDropConfig", gen_equip_drops),
    ("MstEquipBaseConfig", gen_equip_base),
    ("MstEquipFirstNameConfig", gen_equip_names),
    ("MstEquipModelConfig", gen_equip_models),
    ("MstEquipWordConfig", gen_equip_words),
    ("MstEquipPropertyConfig", gen_equip_property),
    ("MstEquipUpgradeConfig", gen_equip_upgrade),
    ("MstLevelNameConfig", gen_level_names),
    ("MstEquipLevelConfig", gen_equip_levels),
    ("MstRolePropertyConfig", gen_role_property),
    ("MstLotteryLevelConfig", gen_lottery_levels),
    ("MstChipUpgradeConfig", gen_chip_upgrade),
    ("MstAncientWeaponConfig", gen_ancient_weapons),
    ("MstAncientClothConfig", gen_cloths),
    ("MstSpiritTalentConfig", gen_spirit_talents),
    ("MstSpiritTalentPointConfig", gen_spirit_points),
    ("MstBulletConfig", gen_bullets),
    ("MstSuperEquipConfig", gen_super_equips),
    ("MstSuperEquipWashConfig", gen_super_wash),
    ("MstGodLevelConfig", gen_god_levels),
]


def render():
    return {name + ".json": dump_table(fn()) for name, fn in TABLES}


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description="Write the game's configuration tables.")
    ap.add_argument("--out", default=os.path.join(here, "..", "resources", "Config"))
    ap.add_argument("--check", metavar="DIR", help="compare with DIR instead of writing")
    args = ap.parse_args(argv)
    files = render()
    if args.check:
        bad = []
        for fname in sorted(files):
            path = os.path.join(args.check, fname)
            try:
                with open(path, encoding="utf-8") as fh:
                    same = fh.read() == files[fname]
            except OSError:
                same = False
            if not same:
                bad.append(fname)
        try:
            bad += sorted(f for f in os.listdir(args.check) if f.endswith(".json") and f not in files)
        except OSError:
            pass
        for fname in bad:
            print("%s: differs from the generator's output (run tools/gen_data.py)" % fname)
        return 1 if bad else 0
    os.makedirs(args.out, exist_ok=True)
    for fname in sorted(files):
        with open(os.path.join(args.out, fname), "w", encoding="utf-8", newline="\n") as fh:
            fh.write(files[fname])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

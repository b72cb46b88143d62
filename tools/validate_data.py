#!/usr/bin/env python3
"""Checks the configuration tables (resources/Config/*.json) before the game ever loads them.

Usage: validate_data.py [CONFIG_DIR]     exit 0 when clean, 1 with one line per problem

Checked: every file present and valid JSON; every key each record reads present with the right
kind (int, long, string, big, float-big, and the nested shapes); no repeated ids; every item,
equipment drop, super equipment and word that a row grants, charges or names has its row; ladders
contiguous; the fixed ids the game asks for by number exist; weighted pools carry weight; the 120
talent nodes exist. Each problem names the file, the row (1-based, with its id) and the key.
Only the Python standard library is used.
"""

import json
import os
import re
import sys

INT32 = (-2**31, 2**31 - 1)
INT64 = (-2**63, 2**63 - 1)
BIG_TEXT = re.compile(r"^\s*[+-]?[0-9]+\s*$")

LAYERS = ["SceneLayer", "BackgroudLayer", "NormalLayer", "BattleLayer", "InfoLayer", "TipLayer", "TopLayer"]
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

# Kinds: i int, l long, s string, B big, F float-big, RL reward list, RG random group,
# PO property object, PRS list of pair objects, GP goal param, IL list of int, ENTRY shop entry,
# PARAM the item parameter (checked by type).
OPP = [("health_point", "i"), ("attack_point", "i"), ("armor_point", "i"), ("attack_interval", "i"),
       ("attack_speed", "i"), ("vampire_point", "i"), ("dodge_point", "i"), ("critical_rate", "i"),
       ("critical_damage", "i"), ("heal_rate", "i")]
ROLE_COLUMNS = [("attack_cost_coin", "attack_point"), ("health_cost_coin", "health_point"),
                ("armor_cost_coin", "armor_point"), ("attack_speed_cost_coin", "attack_speed"),
                ("critical_rate_cost_coin", "critical_rate"), ("critical_damage_cost_coin", "critical_damage"),
                ("double_skill_cost_coin", "double_skill"), ("three_skill_cost_coin", "three_skill")]

SCHEMA = {
    "GameUIConfig": [("name", "s"), ("layer", "s"), ("view", "s"), ("prefab_path", "s")],
    "MstItemConfig": [("id", "i"), ("name", "s"), ("desc", "s"), ("quality", "i"), ("type", "i"),
                      ("bag_type", "i"), ("sell_price", "i"), ("max_stack_size", "i"), ("path", "s"),
                      ("param", "PARAM")],
    "MstLevelConfig": [("id", "i"), ("total_level", "i"), ("level_range", "i"), ("base_exp", "F"),
                       ("add_exp", "F"), ("base_health_point", "F"), ("add_health_point", "F"),
                       ("base_attack_point", "F"), ("add_attack_point", "F"), ("base_armor_point", "F"),
                       ("add_armor_point", "F")],
    "MstAccumulativeAdvertiseConfig": [("id", "i"), ("desc", "s"), ("need_count", "i"), ("reward", "RL")],
    "MstArtifactConfig": [("id", "i"), ("name", "s"), ("path", "s"), ("quality", "i"), ("upgrade_chip", "i"),
                          ("cost_item", "i"), ("type", "i"), ("property", "PO"), ("active_property", "PO")],
    "MstChallengeConfig": [("id", "i"), ("challenge_id", "i"), ("level", "i"), ("challenge_type", "i"),
                           ("unlock_super_equip_id", "i"), ("name", "s"), ("path", "s"),
                           ("need_map_level", "i"), ("limit_count", "i"), ("reward_desc", "s"),
                           ("monster_id", "i")] + OPP + [("random_reward_array", "RG"), ("reward_array", "RL")],
    "MstGoldFingerConfig": [("id", "i"), ("name", "s"), ("path", "s"), ("cost_item_id", "i"), ("cost_count", "i"),
                            ("cost_coin", "i"), ("reward_desc", "s"), ("random_reward_array", "RG")],
    "MstLotteryConfig": [("id", "i"), ("group", "i"), ("lib_type", "i"), ("item_type", "i"), ("item_id", "i"),
                         ("item_count", "i"), ("quality", "i")] + [("weight%d" % c, "i") for c in range(1, 11)],
    "MstMapConfig": [("id", "i"), ("map_name", "s"), ("total_level", "i"), ("level_range", "i"),
                     ("base_exp", "F"), ("add_exp", "F"), ("base_coin", "F"), ("add_coin", "F"),
                     ("base_skill_item", "i"), ("add_skill_item", "i"), ("reward_desc", "s"),
                     ("base_health_point", "F"), ("health_point", "F"), ("base_attack_point", "F"),
                     ("attack_point", "F"), ("base_armor_point", "F"), ("armor_point", "F"),
                     ("boss_health_rate", "i"), ("boss_attack_rate", "i"), ("attack_interval", "i"),
                     ("attack_speed", "i"), ("vampire_point", "i"), ("dodge_point", "i"), ("critical_rate", "i"),
                     ("critical_damage", "i"), ("heal_rate", "i"), ("random_reward_array", "RG")],
    "MstMonsterRecordConfig": [("id", "i"), ("monster_id", "i"), ("level", "i"), ("need_count", "i"),
                               ("monster_name", "s"), ("monster_desc", "s"), ("desc", "s"), ("type", "i")],
    "MstOnlineRewardConfig": [("id", "i"), ("time", "i"), ("reward_desc", "s"), ("reward_array", "RL")],
    "MstParamConfig": [("id", "i"), ("first_reward", "RL")],
    "MstRoleFormConfig": [("id", "i"), ("name", "s"), ("need_level", "i"), ("path", "s"), ("cost_coin", "i"),
                          ("cost_item", "i"), ("property1", "PO"), ("property2", "PO"), ("property3", "PO")],
    "MstRoleStarConfig": [("id", "i"), ("need_level", "i"), ("cost_coin", "l"), ("cost_item_count", "i"),
                          ("property", "PO")],
    "MstRoleTalentConfig": [("id", "i"), ("name", "s"), ("quality", "i"), ("weight1", "i"), ("weight2", "i"),
                            ("weight3", "i"), ("desc", "s"), ("type", "i"), ("property", "PO")],
    "MstShopConfig": [("id", "i"), ("order_id", "i"), ("shop_id", "i"), ("buy_limit", "i"), ("cost", "ENTRY"),
                      ("reward", "ENTRY")],
    "MstSignConfig": [("id", "i"), ("desc", "s"), ("forver_desc", "s"), ("reward", "RL"), ("forver_reward", "RL")],
    "MstSkillConfig": [("id", "i"), ("name", "s"), ("skill_desc", "s"), ("quality", "i"), ("group", "i"),
                       ("normal_rate", "i"), ("normal_level_rate", "i"), ("cd", "i"), ("skill_param_1", "i"),
                       ("skill_param_2", "i"), ("skill_param_3", "i")],
    "MstSkillUpgradeConfig": [("id", "i"), ("cost_coin", "l"), ("cost_item", "i"), ("health_point", "i"),
                              ("attack_point", "i"), ("armor_point", "i")],
    "MstSkillStarConfig": [("id", "i"), ("cost_item_count", "i"), ("attack_rate", "i"), ("attack_speed", "i"),
                           ("attack_count", "i")],
    "MstSwordStarConfig": [("id", "i"), ("cost_coin", "l"), ("cost_item_id", "i"), ("cost_item_count", "i"),
                           ("health_point", "l"), ("attack_point", "l"), ("armor_point", "l"), ("sword_speed", "l"),
                           ("sword_attack_rate", "l"), ("sword_attack_count", "l"), ("sword_count", "l")],
    "MstSwordAdvanceConfig": [("id", "i"), ("need_sword_level", "i"), ("cost_coin", "l"),
                              ("cost_item_count", "i"), ("property", "PO")],
    "MstTalentConfig": [("id", "i"), ("name", "s"), ("group", "i"), ("floor", "i"), ("pos", "i"),
                        ("need_point", "i"), ("level_limit", "i"), ("desc", "s"), ("type", "i"), ("property", "PO")],
    "MstTaskConfig": [("id", "i"), ("task_type", "i"), ("order_id", "i"), ("name", "s"), ("tips", "s"),
                      ("finish_type", "i"), ("reward", "RL"), ("param", "GP")],
    "MstHonorConfig": [("id", "i"), ("order_id", "i"), ("name", "s"), ("tips", "s"), ("finish_type", "i"),
                       ("property_type", "i"), ("property_id", "i"), ("property_value", "i"), ("param", "GP")],
    "MstTowerConfig": [("id", "i"), ("fire_coin", "i")] + OPP + [("reward_array", "RL")],
    "MstEquipDropConfig": [("id", "i"), ("equip_type", "IL"), ("quality_pool", "PRS")],
    "MstEquipBaseConfig": [("id", "i"), ("level", "i"), ("quality", "i"), ("sell_coin", "i"),
                           ("word_count_array", "PRS"), ("word_type_array", "PRS"), ("advance_word_array", "PRS")],
    "MstEquipFirstNameConfig": [("id", "i"), ("quality", "i"), ("first_name", "s")],
    "MstEquipModelConfig": [("id", "i"), ("equip_type", "i"), ("equip_name", "s"), ("equip_path", "s")],
    "MstEquipWordConfig": [("id", "i"), ("property_id", "i"), ("property_type", "i")],
    "MstEquipPropertyConfig": [("id", "i"), ("word_id", "i"), ("level", "i"), ("property_value1", "i"),
                               ("property_value2", "i"), ("group_rate_value1", "i"), ("group_rate_value2", "i")],
    "MstEquipUpgradeConfig": [("id", "i"), ("min_level", "i"), ("max_level", "i"), ("level_range", "i"),
                              ("cost_item_id", "i"), ("base_cost", "i"), ("add_cost", "i"),
                              ("base_total_cost", "i")],
    "MstLevelNameConfig": [("id", "i"), ("name", "s")],
    "MstEquipLevelConfig": [("id", "i"), ("need_max_map_id", "i")] + OPP,
    "MstRolePropertyConfig": [("id", "i")] + [(k, "F") for pair in ROLE_COLUMNS for k in pair],
    "MstLotteryLevelConfig": [("id", "i"), ("need_count", "i")],
    "MstChipUpgradeConfig": [("id", "i"), ("need_chip_count", "i")],
    "MstAncientWeaponConfig": [("id", "i"), ("type", "i"), ("level", "i"), ("name", "s"), ("need_coin", "F"),
                               ("base_property_1", "PO"), ("base_property_2", "PO"), ("advance_property_1", "PO"),
                               ("advance_property_2", "PO"), ("advance_property_3", "PO"),
                               ("advance_property_4", "PO")],
    "MstAncientClothConfig": [("id", "i"), ("name", "s"), ("quality", "i"), ("wear_rate", "i"),
                              ("wear_level_rate", "i"), ("normal_rate", "i"), ("normal_level_rate", "i")],
    "MstSpiritTalentConfig": [("id", "i"), ("name", "s"), ("path", "s"), ("level_limit", "i"), ("desc", "s"),
                              ("type", "i"), ("value", "i")],
    "MstSpiritTalentPointConfig": [("id", "i"), ("cost_coin", "B")],
    "MstBulletConfig": [("id", "i")] + [(k % n, "i") for n in range(1, 6) for k in ("cost_%d", "param_%d")],
    "MstSuperEquipConfig": [("id", "i"), ("name", "s"), ("type", "i"), ("beat_id", "i"), ("wash_id", "i"),
                            ("advance_id", "i"), ("base_property_type", "i"), ("base_property_id", "i"),
                            ("base_property_value_min", "i"), ("base_property_value_max", "i")],
    "MstSuperEquipWashConfig": [("id", "i"), ("type", "i"), ("weight", "i"), ("property_type", "i"),
                                ("property_id", "i"), ("property_value_min", "i"), ("property_value_max", "i")],
    "MstGodLevelConfig": [("id", "i")] + [(k % n, kind) for n in (1, 2, 3)
                                          for (k, kind) in (("cost_item_%d", "i"), ("cost_count_%d", "i"),
                                                            ("add_value_%d", "B"))],
}


class Problems:
    def __init__(self):
        self.lines = []

    def add(self, fname, row, key, msg):
        where = fname
        if row is not None:
            where += ": row %d" % row[0]
            if row[1] is not None:
                where += " (id %s)" % json.dumps(row[1], ensure_ascii=False)
        if key:
            where += ": key \"%s\"" % key
        self.lines.append("%s: %s" % (where, msg))


def is_int(v):
    return isinstance(v, int) and not isinstance(v, bool)


def seq(v):
    """The loader reads an object where an array is expected as the list of its member values."""
    if isinstance(v, list):
        return v
    if isinstance(v, dict):
        return list(v.values())
    return None


def big_value(v):
    """Value of a big column, or None when the loader would refuse it or misread it."""
    if is_int(v):
        return v if INT64[0] <= v <= INT64[1] else None
    if isinstance(v, float):
        return int(v) if v == v and abs(v) != float("inf") else None
    if isinstance(v, str):
        return int(v.strip()) if BIG_TEXT.match(v) else None
    return None


class Checker:
    def __init__(self, folder):
        self.folder = folder
        self.p = Problems()
        self.tables = {}     # name -> list of (row number, row dict)
        self.ids = {}        # name -> {id: row}

    # --- loading and kinds ---------------------------------------------------------------

    def load(self):
        present = set(f[:-5] for f in os.listdir(self.folder) if f.endswith(".json"))
        for name in SCHEMA:
            fname = name + ".json"
            if name not in present:
                self.p.add(fname, None, None, "missing file")
                self.tables[name] = []
                continue
            try:
                with open(os.path.join(self.folder, fname), encoding="utf-8") as fh:
                    text = fh.read()
                if text.startswith("\ufeff"):
                    self.p.add(fname, None, None, "starts with a byte order mark")
                data = json.loads(text)
            except (OSError, UnicodeDecodeError, ValueError) as e:
                self.p.add(fname, None, None, "not valid JSON: %s" % e)
                self.tables[name] = []
                continue
            rows = seq(data)
            if rows is None:
                self.p.add(fname, None, None, "top level is neither an array nor an object")
                rows = []
            good = []
            for n, row in enumerate(rows, start=1):
                if not isinstance(row, dict):
                    self.p.add(fname, (n, None), None, "row is not a JSON object")
                    continue
                good.append((n, row))
            self.tables[name] = good
        for extra in sorted(present - set(SCHEMA)):
            self.p.add(extra + ".json", None, None, "not a table the game loads")

    def check_kinds(self):
        for name, cols in SCHEMA.items():
            fname = name + ".json"
            keyname = cols[0][0]
            seen = {}
            for (n, row) in self.tables[name]:
                rid = row.get(keyname)
                where = (n, rid)
                for key, kind in cols:
                    if key not in row:
                        self.p.add(fname, where, key, "missing")
                        continue
                    self.kind(fname, where, key, row[key], kind, row)
                if rid in seen and (is_int(rid) or isinstance(rid, str)):
                    self.p.add(fname, where, keyname, "repeats the id of row %d" % seen[rid])
                elif is_int(rid) or isinstance(rid, str):
                    seen[rid] = n
            self.ids[name] = {row.get(keyname): (n, row) for (n, row) in self.tables[name]}

    def kind(self, f, w, key, v, kind, row):
        bad = lambda msg: self.p.add(f, w, key, msg)
        if kind == "i":
            if not is_int(v):
                bad("must be an integer (int), got %s" % json.dumps(v, ensure_ascii=False))
            elif not INT32[0] <= v <= INT32[1]:
                bad("%d does not fit 32 bits" % v)
        elif kind == "l":
            if not is_int(v) or not INT64[0] <= v <= INT64[1]:
                bad("must be an integer of at most 64 bits (long), got %s" % json.dumps(v))
        elif kind == "s":
            if not isinstance(v, str):
                bad("must be a string")
        elif kind == "B":
            if v is None or big_value(v) is None:
                bad("must be an integer, a decimal text or a float (big), got %s" % json.dumps(v, ensure_ascii=False))
        elif kind == "F":
            if not isinstance(v, float):
                bad("float-big column must be written as a floating literal (e.g. 1500.0), got %s; "
                    "the loader would read 0" % json.dumps(v, ensure_ascii=False))
            elif v != v or abs(v) == float("inf"):
                bad("not a finite number")
        elif kind == "RL":
            self.shape(f, w, key, v, [("type", "i"), ("model_id", "i"), ("count", "B")], row)
        elif kind == "RG":
            self.shape(f, w, key, v, [("type", "i"), ("model_id", "i"), ("rate", "i"), ("count", "B")], row)
        elif kind == "PO":
            self.obj(f, w, key, v, [("param1", "i"), ("param2", "i"), ("param3", "B")], row)
        elif kind == "PRS":
            self.shape(f, w, key, v, [("param1", "i"), ("param2", "i")], row)
        elif kind == "GP":
            self.obj(f, w, key, v, [("param1", "l")], row)
        elif kind == "ENTRY":
            self.obj(f, w, key, v, [("type", "i"), ("model_id", "i"), ("count", "l")], row)
        elif kind == "IL":
            items = seq(v)
            if items is None:
                bad("must be an array")
            else:
                for j, e in enumerate(items):
                    self.kind(f, w, "%s[%d]" % (key, j), e, "i", row)
        elif kind == "PARAM":
            t = row.get("type")
            if t == 1:
                self.obj(f, w, key, v, [("value", "i")], row)
            elif t == 4:
                self.shape(f, w, key, v, [("type", "i"), ("model_id", "i"), ("count", "B")], row)
            elif t == 5:
                self.shape(f, w, key, v, [("type", "i"), ("model_id", "i"), ("rate", "i"), ("count", "B")], row)

    def obj(self, f, w, key, v, cols, row):
        if not isinstance(v, dict):
            self.p.add(f, w, key, "must be an object")
            return
        for k, kind in cols:
            if k not in v:
                self.p.add(f, w, "%s.%s" % (key, k), "missing")
            else:
                self.kind(f, w, "%s.%s" % (key, k), v[k], kind, row)

    def shape(self, f, w, key, v, cols, row):
        items = seq(v)
        if items is None:
            self.p.add(f, w, key, "must be an array")
            return
        for j, e in enumerate(items):
            self.obj(f, w, "%s[%d]" % (key, j), e, cols, row)

    # --- helpers for the rules -----------------------------------------------------------

    def rows(self, name):
        return self.tables[name]

    def has(self, name, rid):
        return rid in self.ids.get(name, {})

    def err(self, name, n, row, key, msg):
        keyname = SCHEMA[name][0][0]
        self.p.add(name + ".json", (n, row.get(keyname)) if n is not None else None, key, msg)

    def entries(self, v):
        return [e for e in (seq(v) or []) if isinstance(e, dict)]

    def ref_entry(self, name, n, row, key, e, allow_group=False):
        t, mid = e.get("type"), e.get("model_id")
        if t == 1:
            if not self.has("MstItemConfig", mid):
                self.err(name, n, row, key, "item %s has no row in MstItemConfig" % mid)
        elif t == 2:
            if not self.has("MstEquipDropConfig", mid):
                self.err(name, n, row, key, "equipment drop %s has no row in MstEquipDropConfig" % mid)
        else:
            self.err(name, n, row, key, "entry type must be 1 (item) or 2 (equipment drop), got %s" % t)
        c = big_value(e.get("count"))
        if c is not None and c <= 0:
            self.err(name, n, row, key, "count must be above 0")

    def check_rl(self, name, key, required=False):
        for (n, row) in self.rows(name):
            es = self.entries(row.get(key))
            if required and not es:
                self.err(name, n, row, key, "needs at least one entry")
            for j, e in enumerate(es):
                self.ref_entry(name, n, row, "%s[%d]" % (key, j), e)

    def check_rg(self, name, key, required=True):
        for (n, row) in self.rows(name):
            es = self.entries(row.get(key))
            total = 0
            for j, e in enumerate(es):
                self.ref_entry(name, n, row, "%s[%d]" % (key, j), e)
                r = e.get("rate")
                if is_int(r):
                    if r <= 0:
                        self.err(name, n, row, "%s[%d].rate" % (key, j), "weight must be above 0")
                    total += r
            if total > 10000:
                self.err(name, n, row, key, "weights sum to %d, above 10000" % total)
            if required and total <= 0:
                self.err(name, n, row, key, "random group has no weight")

    def item_ref(self, name, n, row, key, allow_zero=False):
        v = row.get(key)
        if allow_zero and v == 0:
            return
        if not self.has("MstItemConfig", v):
            self.err(name, n, row, key, "item %s has no row in MstItemConfig" % v)

    def po_check(self, name, n, row, key, allow_zero=False):
        v = row.get(key)
        if not isinstance(v, dict):
            return
        t, pid = v.get("param1"), v.get("param2")
        if allow_zero and t == 0:
            return
        if t not in (1, 2):
            self.err(name, n, row, key + ".param1", "property type must be 1 (flat) or 2 (rate), got %s" % t)
        if not (is_int(pid) and 1 <= pid <= 38):
            self.err(name, n, row, key + ".param2", "property id must be 1 to 38, got %s" % pid)

    def ladder(self, name, start=1, need=None, key="id"):
        """Ids start at `start` and follow one another in file order."""
        ids = [row.get(key) for (_n, row) in self.rows(name)]
        expect = start
        for (n, row) in self.rows(name):
            if row.get(key) != expect:
                self.err(name, n, row, key, "ladder not contiguous: expected %d" % expect)
                return
            expect += 1
        if need is not None and len(ids) < need:
            self.p.add(name + ".json", None, None, "ladder has %d rows, needs at least %d" % (len(ids), need))
        if not ids:
            self.p.add(name + ".json", None, None, "ladder is empty")

    def require(self, name, rid, why):
        if not self.has(name, rid):
            self.p.add(name + ".json", None, SCHEMA[name][0][0], "fixed id %s missing (%s)" % (rid, why))

    # --- the rules -----------------------------------------------------------------------

    def check_rules(self):
        self.fixed_ids()
        self.ui()
        self.items()
        self.bands("MstLevelConfig")
        self.bands("MstMapConfig")
        self.maps()
        self.ladders()
        self.equipment()
        self.growth()
        self.gear()
        self.rewards()
        self.fights()
        self.first_fight()

    def fixed_ids(self):
        for iid in (6000, 6001, 6003):
            self.require("MstItemConfig", iid, "value item")
            if self.has("MstItemConfig", iid):
                n, row = self.ids["MstItemConfig"][iid]
                if row.get("type") != 6:
                    self.err("MstItemConfig", n, row, "type", "value item must have type 6")
        for iid in (1001, 1002, 1003, 1004, 1005, 1007, 1008, 1009, 1010, 1331, 1332, 1333, 1513, 1514, 1515,
                    11001, 11002, 11003, 11004, 11005):
            self.require("MstItemConfig", iid, "granted or charged by the game")
        for sid in range(301001, 301007):
            self.require("MstSkillConfig", sid, "default skill of a weapon group")
        self.require("MstAncientClothConfig", 201001, "the cloth window's default")
        self.require("MstChallengeConfig", 40011, "the lobby's challenge button")
        self.require("MstEquipDropConfig", 1001, "the GM window's drop")
        for sid in (1001, 1002, 1003, 2001):
            self.require("MstSuperEquipConfig", sid, "unlocked by the GM window")
        self.require("MstParamConfig", 1, "the daily first reward")
        self.require("MstBulletConfig", 0, "a bullet not yet owned")
        for i in range(1, 101):
            self.require("MstLevelNameConfig", i, "level title")
        for i in range(1, 31):
            self.require("MstSignConfig", i, "sign-in day")
        for i in range(1, 5):
            self.require("MstGoldFingerConfig", i, "gold finger window")
        for (n, row) in self.rows("MstSkillConfig"):
            if row.get("id") in range(301001, 301007) and row.get("group") != row.get("id") - 301000:
                self.err("MstSkillConfig", n, row, "group", "default skill must sit in group %d" % (row["id"] - 301000))

    def ui(self):
        names = set()
        for (n, row) in self.rows("GameUIConfig"):
            names.add(row.get("name"))
            if row.get("layer") not in LAYERS:
                self.err("GameUIConfig", n, row, "layer", "unknown layer %s" % json.dumps(row.get("layer")))
            if row.get("view") not in VIEWS:
                self.err("GameUIConfig", n, row, "view", "unknown view class %s" % json.dumps(row.get("view")))
            if not row.get("prefab_path"):
                self.err("GameUIConfig", n, row, "prefab_path", "empty")
        for v in VIEWS:
            if v[:-4] not in names:
                self.p.add("GameUIConfig.json", None, "name", "window %s has no row" % v[:-4])

    def items(self):
        for (n, row) in self.rows("MstItemConfig"):
            if not row.get("name"):
                self.err("MstItemConfig", n, row, "name", "empty")
            q = row.get("quality")
            if is_int(q) and not 1 <= q <= 7:
                self.err("MstItemConfig", n, row, "quality", "must be 1 to 7")
            t = row.get("type")
            if t == 4:
                es = self.entries(row.get("param"))
                if not es:
                    self.err("MstItemConfig", n, row, "param", "packet gives nothing")
                for j, e in enumerate(es):
                    self.ref_entry("MstItemConfig", n, row, "param[%d]" % j, e)
        self.check_rg_items()
        chips = [("MstSkillConfig", "skill"), ("MstAncientClothConfig", "cloth"), ("MstArtifactConfig", "artifact")]
        for name, what in chips:
            for (n, row) in self.rows(name):
                if not self.has("MstItemConfig", row.get("id")):
                    self.err(name, n, row, "id", "%s chips: item %s has no row in MstItemConfig" % (what, row.get("id")))

    def check_rg_items(self):
        for (n, row) in self.rows("MstItemConfig"):
            if row.get("type") != 5:
                continue
            es = self.entries(row.get("param"))
            total = 0
            for j, e in enumerate(es):
                self.ref_entry("MstItemConfig", n, row, "param[%d]" % j, e)
                if is_int(e.get("rate")):
                    total += e["rate"]
            if total <= 0 or total > 10000:
                self.err("MstItemConfig", n, row, "param", "random packet weights sum to %d (need 1..10000)" % total)

    def bands(self, name):
        expect_id, expect_total = 1, 0
        for (n, row) in self.rows(name):
            if row.get("id") != expect_id:
                self.err(name, n, row, "id", "bands must be numbered 1, 2, 3... in file order; expected %d" % expect_id)
                return
            if row.get("total_level") != expect_total:
                self.err(name, n, row, "total_level", "band not contiguous: expected %d" % expect_total)
                return
            r = row.get("level_range")
            if not is_int(r) or r <= 0:
                self.err(name, n, row, "level_range", "must be above 0")
                return
            expect_id += 1
            expect_total += r
        if expect_id == 1:
            self.p.add(name + ".json", None, None, "no bands")

    def maps(self):
        for (n, row) in self.rows("MstMapConfig"):
            for key in ("base_health_point", "base_attack_point", "base_exp", "base_coin"):
                if isinstance(row.get(key), float) and row[key] <= 0:
                    self.err("MstMapConfig", n, row, key, "must be above 0")
            for key in ("boss_health_rate", "boss_attack_rate", "attack_interval", "attack_speed"):
                if is_int(row.get(key)) and row[key] <= 0:
                    self.err("MstMapConfig", n, row, key, "must be above 0")
        self.check_rg("MstMapConfig", "random_reward_array", required=False)
        for (n, row) in self.rows("MstLevelConfig"):
            for key in ("base_exp", "base_health_point", "base_attack_point"):
                if isinstance(row.get(key), float) and row[key] <= 0:
                    self.err("MstLevelConfig", n, row, key, "must be above 0")

    def ladders(self):
        for name in ("MstRolePropertyConfig", "MstRoleStarConfig", "MstSwordStarConfig", "MstSwordAdvanceConfig",
                     "MstGodLevelConfig", "MstChipUpgradeConfig", "MstSpiritTalentPointConfig",
                     "MstLotteryLevelConfig", "MstTowerConfig", "MstEquipLevelConfig", "MstLevelNameConfig",
                     "MstSignConfig", "MstGoldFingerConfig"):
            self.ladder(name)
        self.ladder("MstBulletConfig", start=0)
        for (n, row) in self.rows("MstLotteryLevelConfig"):
            if is_int(row.get("id")) and row["id"] > 9:
                self.err("MstLotteryLevelConfig", n, row, "id", "lottery levels above 9 have no weight column")
            if is_int(row.get("need_count")) and row["need_count"] <= 0:
                self.err("MstLotteryLevelConfig", n, row, "need_count", "must be above 0")
        for (n, row) in self.rows("MstChipUpgradeConfig"):
            if is_int(row.get("need_chip_count")) and row["need_chip_count"] <= 0:
                self.err("MstChipUpgradeConfig", n, row, "need_chip_count", "must be above 0")
        for (n, row) in self.rows("MstSpiritTalentPointConfig"):
            c = big_value(row.get("cost_coin"))
            if c is not None and c <= 0:
                self.err("MstSpiritTalentPointConfig", n, row, "cost_coin", "must be above 0")

    def equipment(self):
        tiers = len(self.rows("MstEquipLevelConfig")) + 1
        for (n, row) in self.rows("MstEquipLevelConfig"):
            need = row.get("need_max_map_id")
            if not self.has("MstMapConfig", need):
                self.err("MstEquipLevelConfig", n, row, "need_max_map_id", "map %s has no row" % need)
            # The tier window names the map to clear, need_max_map_id - 1; without it the tier reads as the last.
            elif not self.has("MstMapConfig", need - 1):
                self.err("MstEquipLevelConfig", n, row, "need_max_map_id",
                         "map %s to clear (one below) has no row" % (need - 1))
        base = {}
        words = {1001, 1002, 1003}
        for (n, row) in self.rows("MstEquipBaseConfig"):
            base[(row.get("level"), row.get("quality"))] = True
            for key in ("word_count_array", "word_type_array", "advance_word_array"):
                es = self.entries(row.get(key))
                total = sum(e.get("param2") for e in es if is_int(e.get("param2")))
                if total <= 0:
                    self.err("MstEquipBaseConfig", n, row, key, "weighted pool has no weight")
                if key != "word_count_array":
                    words.update(e.get("param1") for e in es)
                else:
                    for j, e in enumerate(es):
                        if e.get("param1") not in (0, 1, 2):
                            self.err("MstEquipBaseConfig", n, row, "%s[%d].param1" % (key, j), "extra words are 0 to 2")
        for t in range(1, tiers + 1):
            for q in range(1, 6):
                if (t, q) not in base:
                    self.p.add("MstEquipBaseConfig.json", None, "level", "no row for tier %d quality %d" % (t, q))
        props = set((row.get("word_id"), row.get("level")) for (_n, row) in self.rows("MstEquipPropertyConfig"))
        for w in sorted(x for x in words if is_int(x)):
            for t in range(1, tiers + 1):
                if (w, t) not in props:
                    self.p.add("MstEquipPropertyConfig.json", None, "word_id", "no row for word %d at tier %d" % (w, t))
        for (n, row) in self.rows("MstEquipPropertyConfig"):
            if is_int(row.get("property_value1")) and is_int(row.get("property_value2")) and \
                    row["property_value1"] > row["property_value2"]:
                self.err("MstEquipPropertyConfig", n, row, "property_value1", "above property_value2")
        quals = set(row.get("quality") for (_n, row) in self.rows("MstEquipFirstNameConfig"))
        for q in range(1, 6):
            if q not in quals:
                self.p.add("MstEquipFirstNameConfig.json", None, "quality", "no name prefix for quality %d" % q)
        slots = set(row.get("equip_type") for (_n, row) in self.rows("MstEquipModelConfig"))
        for (n, row) in self.rows("MstEquipDropConfig"):
            types = seq(row.get("equip_type")) or []
            if not types:
                self.err("MstEquipDropConfig", n, row, "equip_type", "drop lists no slot")
            for j, t in enumerate(types):
                if t not in range(1, 7):
                    self.err("MstEquipDropConfig", n, row, "equip_type[%d]" % j, "slot must be 1 to 6")
                elif t not in slots:
                    self.err("MstEquipDropConfig", n, row, "equip_type[%d]" % j, "slot %d has no model" % t)
        expect_id, expect_min, total = 1, 1, 0
        for (n, row) in self.rows("MstEquipUpgradeConfig"):
            if row.get("id") != expect_id:
                self.err("MstEquipUpgradeConfig", n, row, "id", "expected %d" % expect_id)
                break
            if row.get("min_level") != expect_min:
                self.err("MstEquipUpgradeConfig", n, row, "min_level", "band not contiguous: expected %d" % expect_min)
                break
            lo, hi = row.get("min_level"), row.get("max_level")
            if not is_int(hi) or hi < lo or row.get("level_range") != hi - lo + 1:
                self.err("MstEquipUpgradeConfig", n, row, "level_range", "must equal max_level - min_level + 1")
                break
            if row.get("cost_item_id") != 1003:
                self.err("MstEquipUpgradeConfig", n, row, "cost_item_id", "upgrade-all and refunds count item 1003")
            if row.get("base_total_cost") != total:
                self.err("MstEquipUpgradeConfig", n, row, "base_total_cost", "expected %d (cost of all earlier levels)" % total)
            b, a = row.get("base_cost"), row.get("add_cost")
            if is_int(b) and is_int(a):
                total += sum(b + a * (L - lo + 1) for L in range(lo, hi + 1))
            expect_id += 1
            expect_min = hi + 1
        if total > INT32[1]:
            self.p.add("MstEquipUpgradeConfig.json", None, "base_total_cost", "total cost does not fit 32 bits")

    def growth(self):
        for (n, row) in self.rows("MstRolePropertyConfig"):
            for ck, vk in ROLE_COLUMNS[:7]:
                for k in (ck, vk):
                    if isinstance(row.get(k), float) and row[k] < 0:
                        self.err("MstRolePropertyConfig", n, row, k, "must not be negative")
        for name, key in (("MstRoleStarConfig", "property"), ("MstSwordAdvanceConfig", "property"),
                          ("MstRoleTalentConfig", "property"), ("MstTalentConfig", "property"),
                          ("MstRoleFormConfig", "property1"), ("MstRoleFormConfig", "property2"),
                          ("MstRoleFormConfig", "property3")):
            for (n, row) in self.rows(name):
                self.po_check(name, n, row, key)
        for (n, row) in self.rows("MstSwordStarConfig"):
            self.item_ref("MstSwordStarConfig", n, row, "cost_item_id")
        for (n, row) in self.rows("MstGodLevelConfig"):
            for k in (1, 2, 3):
                self.item_ref("MstGodLevelConfig", n, row, "cost_item_%d" % k)
        for (n, row) in self.rows("MstBulletConfig"):
            if row.get("id") == 0:
                continue
            if not any(is_int(row.get("cost_%d" % k)) and row["cost_%d" % k] > 0 for k in range(1, 6)):
                self.err("MstBulletConfig", n, row, "cost_1", "level row with no cost for any bullet")
        # talents: the full book of 4 groups x 10 floors x 3 positions
        grid = {}
        for (n, row) in self.rows("MstTalentConfig"):
            cell = (row.get("group"), row.get("floor"), row.get("pos"))
            if cell in grid:
                self.err("MstTalentConfig", n, row, "pos", "node %s repeats row %d" % (cell, grid[cell]))
            grid[cell] = n
            if is_int(row.get("level_limit")) and row["level_limit"] <= 0:
                self.err("MstTalentConfig", n, row, "level_limit", "must be above 0")
        for g in range(1, 5):
            for f in range(1, 11):
                for p in range(1, 4):
                    if (g, f, p) not in grid:
                        self.p.add("MstTalentConfig.json", None, "group", "no node at group %d floor %d pos %d" % (g, f, p))
        if len(grid) != 120:
            self.p.add("MstTalentConfig.json", None, None, "talent book must hold exactly 120 nodes, has %d" % len(grid))
        # a node's requirement must be reachable from the floors below it
        for (n, row) in self.rows("MstTalentConfig"):
            below = sum(r.get("level_limit") for (_m, r) in self.rows("MstTalentConfig")
                        if r.get("group") == row.get("group") and is_int(r.get("floor")) and is_int(row.get("floor"))
                        and r["floor"] < row["floor"] and is_int(r.get("level_limit")))
            if is_int(row.get("need_point")) and row["need_point"] > below:
                self.err("MstTalentConfig", n, row, "need_point",
                         "needs %d points but the floors below hold only %d" % (row["need_point"], below))
        top = 0
        for (_n, row) in self.rows("MstLevelConfig"):
            if is_int(row.get("total_level")) and is_int(row.get("level_range")):
                top = max(top, row["total_level"] + row["level_range"])
        for name in ("MstRoleFormConfig", "MstRoleStarConfig"):
            for (n, row) in self.rows(name):
                if is_int(row.get("need_level")) and row["need_level"] > top:
                    self.err(name, n, row, "need_level", "hero levels stop at %d" % top)
        swords = len(self.rows("MstSwordStarConfig"))
        for (n, row) in self.rows("MstSwordAdvanceConfig"):
            if is_int(row.get("need_sword_level")) and row["need_sword_level"] > swords:
                self.err("MstSwordAdvanceConfig", n, row, "need_sword_level", "flying sword levels stop at %d" % swords)
        for k in (1, 2, 3):
            good = [r for (_n, r) in self.rows("MstRoleTalentConfig") if is_int(r.get("weight%d" % k)) and r["weight%d" % k] > 0]
            if len(good) < 7:
                self.p.add("MstRoleTalentConfig.json", None, "weight%d" % k,
                           "needs at least 7 talents with weight above 0, has %d" % len(good))
        for (n, row) in self.rows("MstRoleTalentConfig"):
            if is_int(row.get("quality")) and not 1 <= row["quality"] <= 6:
                self.err("MstRoleTalentConfig", n, row, "quality", "must be 1 to 6")
        for (n, row) in self.rows("MstSkillConfig"):
            if is_int(row.get("group")) and not 1 <= row["group"] <= 6:
                self.err("MstSkillConfig", n, row, "group", "must be 1 to 6")
            if is_int(row.get("cd")) and row["cd"] <= 0:
                self.err("MstSkillConfig", n, row, "cd", "must be above 0")

    def gear(self):
        for (n, row) in self.rows("MstArtifactConfig"):
            self.po_check("MstArtifactConfig", n, row, "property")
            self.po_check("MstArtifactConfig", n, row, "active_property")
            for k in ("upgrade_chip", "cost_item"):
                if is_int(row.get(k)) and row[k] <= 0:
                    self.err("MstArtifactConfig", n, row, k, "must be above 0")
        types = set()
        for (n, row) in self.rows("MstAncientWeaponConfig"):
            types.add(row.get("type"))
            for k in ("base_property_1", "base_property_2", "advance_property_1", "advance_property_2",
                      "advance_property_3", "advance_property_4"):
                self.po_check("MstAncientWeaponConfig", n, row, k, allow_zero=True)
            if isinstance(row.get("need_coin"), float) and row["need_coin"] <= 0:
                self.err("MstAncientWeaponConfig", n, row, "need_coin", "must be above 0")
        for t in (1, 2, 3):
            if t not in types:
                self.p.add("MstAncientWeaponConfig.json", None, "type", "no weapon of type %d" % t)
        pools = {}
        for (n, row) in self.rows("MstSuperEquipWashConfig"):
            if is_int(row.get("weight")) and row["weight"] > 0:
                pools[row.get("type")] = pools.get(row.get("type"), 0) + row["weight"]
            if row.get("property_type") not in (1, 2):
                self.err("MstSuperEquipWashConfig", n, row, "property_type", "must be 1 or 2")
            if not (is_int(row.get("property_id")) and 1 <= row["property_id"] <= 38):
                self.err("MstSuperEquipWashConfig", n, row, "property_id", "must be 1 to 38")
            if is_int(row.get("property_value_min")) and is_int(row.get("property_value_max")) and \
                    row["property_value_min"] > row["property_value_max"]:
                self.err("MstSuperEquipWashConfig", n, row, "property_value_min", "above property_value_max")
        for (n, row) in self.rows("MstSuperEquipConfig"):
            if pools.get(row.get("type"), 0) <= 0:
                self.err("MstSuperEquipConfig", n, row, "type", "wash pool %s has no weight" % row.get("type"))
            for k in ("beat_id", "wash_id", "advance_id"):
                self.item_ref("MstSuperEquipConfig", n, row, k)
            if is_int(row.get("base_property_value_min")) and is_int(row.get("base_property_value_max")) and \
                    row["base_property_value_min"] > row["base_property_value_max"]:
                self.err("MstSuperEquipConfig", n, row, "base_property_value_min", "above base_property_value_max")

    def rewards(self):
        self.check_rl("MstAccumulativeAdvertiseConfig", "reward", required=True)
        self.check_rl("MstParamConfig", "first_reward")
        self.check_rl("MstSignConfig", "reward", required=True)
        self.check_rl("MstSignConfig", "forver_reward")
        self.check_rl("MstOnlineRewardConfig", "reward_array", required=True)
        self.check_rl("MstTaskConfig", "reward", required=True)
        self.check_rg("MstGoldFingerConfig", "random_reward_array")
        for (n, row) in self.rows("MstGoldFingerConfig"):
            self.item_ref("MstGoldFingerConfig", n, row, "cost_item_id")
        tabs = set()
        for (n, row) in self.rows("MstShopConfig"):
            tabs.add(row.get("shop_id"))
            cost, reward = row.get("cost"), row.get("reward")
            if isinstance(cost, dict):
                if cost.get("type") != 1:
                    self.err("MstShopConfig", n, row, "cost.type", "costs are always charged as items: use 1")
                if not self.has("MstItemConfig", cost.get("model_id")):
                    self.err("MstShopConfig", n, row, "cost.model_id", "item %s has no row" % cost.get("model_id"))
                if is_int(cost.get("count")) and cost["count"] <= 0:
                    self.err("MstShopConfig", n, row, "cost.count", "must be above 0")
            if isinstance(reward, dict):
                self.ref_entry("MstShopConfig", n, row, "reward", reward)
        for t in (1, 2):
            if t not in tabs:
                self.p.add("MstShopConfig.json", None, "shop_id", "no offer in shop tab %d" % t)
        tabs = set(row.get("task_type") for (_n, row) in self.rows("MstTaskConfig"))
        if 1 not in tabs:
            self.p.add("MstTaskConfig.json", None, "task_type", "no daily task (task_type 1)")
        for name in ("MstTaskConfig", "MstHonorConfig"):
            for (n, row) in self.rows(name):
                if not (is_int(row.get("finish_type")) and 1 <= row["finish_type"] <= 11):
                    self.err(name, n, row, "finish_type", "must be 1 to 11")
                g = row.get("param")
                if isinstance(g, dict) and is_int(g.get("param1")) and g["param1"] <= 0:
                    self.err(name, n, row, "param.param1", "goal must be above 0")
        for (n, row) in self.rows("MstHonorConfig"):
            if row.get("property_type") not in (1, 2):
                self.err("MstHonorConfig", n, row, "property_type", "must be 1 or 2")
            if not (is_int(row.get("property_id")) and 1 <= row["property_id"] <= 38):
                self.err("MstHonorConfig", n, row, "property_id", "must be 1 to 38")
        # lottery: group 1 pools 1..3, each column of each pool sums to 10000
        cols = {}
        for (n, row) in self.rows("MstLotteryConfig"):
            t = row.get("item_type")
            entry = {"type": t, "model_id": row.get("item_id"), "count": row.get("item_count")}
            self.ref_entry("MstLotteryConfig", n, row, "item_id", entry)
            if is_int(row.get("quality")) and not 1 <= row["quality"] <= 7:
                self.err("MstLotteryConfig", n, row, "quality", "must be 1 to 7")
            pool = (row.get("group"), row.get("lib_type"))
            sums = cols.setdefault(pool, [0] * 10)
            for c in range(10):
                w = row.get("weight%d" % (c + 1))
                if is_int(w):
                    if w < 0:
                        self.err("MstLotteryConfig", n, row, "weight%d" % (c + 1), "must not be negative")
                    sums[c] += w
        for lib in (1, 2, 3):
            if (1, lib) not in cols:
                self.p.add("MstLotteryConfig.json", None, "lib_type", "lottery group 1 has no pool %d" % lib)
        for pool, sums in sorted(cols.items(), key=lambda kv: str(kv[0])):
            for c, s in enumerate(sums):
                if s != 10000:
                    self.p.add("MstLotteryConfig.json", None, "weight%d" % (c + 1),
                               "group %s pool %s: weights sum to %d, shown odds expect 10000" % (pool[0], pool[1], s))

    def fights(self):
        for (n, row) in self.rows("MstChallengeConfig"):
            if not (is_int(row.get("level")) and 1 <= row["level"] <= 6):
                self.err("MstChallengeConfig", n, row, "level", "must be 1 to 6")
            if row.get("challenge_type") not in (1, 2):
                self.err("MstChallengeConfig", n, row, "challenge_type", "must be 1 or 2")
            if row.get("challenge_type") == 1 and not self.has("MstSuperEquipConfig", row.get("unlock_super_equip_id")):
                self.err("MstChallengeConfig", n, row, "unlock_super_equip_id",
                         "super equipment %s has no row" % row.get("unlock_super_equip_id"))
            if is_int(row.get("limit_count")) and row["limit_count"] <= 0:
                self.err("MstChallengeConfig", n, row, "limit_count", "must be above 0")
            mid = row.get("monster_id")
            if not (is_int(mid) and (1001 <= mid <= 1014 or 2001 <= mid <= 2005)):
                self.err("MstChallengeConfig", n, row, "monster_id",
                         "must be a monster the battle has a template for (1001-1014, 2001-2005)")
        self.check_rg("MstChallengeConfig", "random_reward_array", required=False)
        self.check_rl("MstChallengeConfig", "reward_array")
        self.check_rl("MstTowerConfig", "reward_array")
        for name in ("MstChallengeConfig", "MstTowerConfig", "MstEquipLevelConfig"):
            for (n, row) in self.rows(name):
                for key in ("health_point", "attack_point", "attack_interval"):
                    if is_int(row.get(key)) and row[key] <= 0:
                        self.err(name, n, row, key, "must be above 0")

    def first_fight(self):
        """A new player (band 1 step 1, skill 301001 at level 1) must win the first map levels."""
        lv = self.ids.get("MstLevelConfig", {}).get(1)
        mp = self.ids.get("MstMapConfig", {}).get(1)
        sk = self.ids.get("MstSkillConfig", {}).get(301001)
        if not lv or not mp or not sk:
            return
        lv, mp, sk = lv[1], mp[1], sk[1]
        try:
            hp = lv["base_health_point"] + lv["add_health_point"]
            atk = (lv["base_attack_point"] + lv["add_attack_point"]) * (1 + sk["normal_rate"] / 10000.0)
            arm = lv["base_armor_point"] + lv["add_armor_point"]
            for level in (1, 2, 3):
                m_hp = mp["base_health_point"] + mp["health_point"] * level
                m_atk = mp["base_attack_point"] + mp["attack_point"] * level
                m_arm = mp["base_armor_point"] + mp["armor_point"] * level
                hit = max(1, int(atk - m_arm))
                back = max(1, int(m_atk - arm)) * (1.5 if mp["critical_rate"] > 0 else 1.0)
                blows = -(-int(m_hp) // hit)
                if (blows - 1) * back >= hp:
                    self.err("MstMapConfig", 1, mp, "base_health_point",
                             "a new player loses map 1 level %d (needs %d blows, takes %d damage of %d)"
                             % (level, blows, (blows - 1) * back, hp))
        except (TypeError, KeyError):
            return

    def run(self):
        self.load()
        self.check_kinds()
        self.check_rules()
        return self.p.lines


def validate(folder):
    return Checker(folder).run()


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    folder = argv[0] if argv else os.path.join(here, "..", "resources", "Config")
    if not os.path.isdir(folder):
        print("%s: not a folder" % folder)
        return 1
    problems = validate(folder)
    for line in problems:
        print(line)
    if problems:
        print("%d problem(s)" % len(problems))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

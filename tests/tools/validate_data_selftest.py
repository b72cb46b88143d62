#!/usr/bin/env python3
"""Breaks copies of the real tables one fault at a time and checks the validator names each fault."""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True  # keep the source tree free of caches
ROOT = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
sys.path.insert(0, os.path.join(ROOT, "tools"))
import validate_data  # noqa: E402

CONFIG = os.path.join(ROOT, "resources", "Config")


def edit_rows(fn):
    def apply(rows):
        fn(rows)
        return rows
    return apply


def row_of(rows, rid, key="id"):
    return next(r for r in rows if r.get(key) == rid)


# (file, change applied to the parsed rows, text the validator's report must contain)
CASES = [
    ("MstItemConfig.json", edit_rows(lambda r: row_of(r, 1003).__setitem__("quality", 5.0)),
     'MstItemConfig.json: row 6 (id 1003): key "quality": must be an integer'),
    ("MstLevelConfig.json", edit_rows(lambda r: row_of(r, 2).__setitem__("base_exp", 1500)),
     'MstLevelConfig.json: row 2 (id 2): key "base_exp": float-big column must be written as a floating literal'),
    ("MstRolePropertyConfig.json", edit_rows(lambda r: row_of(r, 3).pop("three_skill")),
     'MstRolePropertyConfig.json: row 3 (id 3): key "three_skill": missing'),
    ("MstItemConfig.json", edit_rows(lambda r: r.remove(row_of(r, 6001))),
     'MstItemConfig.json: key "id": fixed id 6001 missing'),
    ("MstMapConfig.json", edit_rows(lambda r: row_of(r, 4).__setitem__("total_level", 301)),
     'MstMapConfig.json: row 4 (id 4): key "total_level": band not contiguous: expected 300'),
    ("MstTowerConfig.json", edit_rows(lambda r: row_of(r, 12).__setitem__("fire_coin", 12.5)),
     'MstTowerConfig.json: row 12 (id 12): key "fire_coin": must be an integer'),
    ("MstShopConfig.json", edit_rows(lambda r: r[0]["cost"].__setitem__("count", 3.0)),
     'MstShopConfig.json: row 1 (id 101): key "cost.count": must be an integer of at most 64 bits'),
    ("MstSignConfig.json", edit_rows(lambda r: row_of(r, 5)["reward"][0].__setitem__("model_id", 4242)),
     'MstSignConfig.json: row 5 (id 5): key "reward[0]": item 4242 has no row in MstItemConfig'),
    ("MstSpiritTalentPointConfig.json", edit_rows(lambda r: row_of(r, 2).__setitem__("cost_coin", "12a")),
     'MstSpiritTalentPointConfig.json: row 2 (id 2): key "cost_coin": must be an integer, a decimal text'),
    ("MstTalentConfig.json", edit_rows(lambda r: r.pop()),
     'MstTalentConfig.json: key "group": no node at group 4 floor 10 pos 3'),
    ("MstEquipUpgradeConfig.json", edit_rows(lambda r: row_of(r, 2).__setitem__("min_level", 12)),
     'MstEquipUpgradeConfig.json: row 2 (id 2): key "min_level": band not contiguous: expected 11'),
    ("MstMapConfig.json", edit_rows(lambda r: r[0]["random_reward_array"].append(
        {"type": 1, "model_id": 1003, "rate": 9000, "count": 1})),
     'MstMapConfig.json: row 1 (id 1): key "random_reward_array": weights sum to'),
    ("MstSuperEquipWashConfig.json", edit_rows(lambda r: r.__setitem__(slice(None), [x for x in r if x["type"] != 2])),
     'MstSuperEquipConfig.json: row 4 (id 2001): key "type": wash pool 2 has no weight'),
    ("MstSkillConfig.json", edit_rows(lambda r: r.append(dict(r[0]))),
     'MstSkillConfig.json: row 35 (id 301001): key "id": repeats the id of row 1'),
    ("MstEquipPropertyConfig.json", edit_rows(lambda r: r.remove(next(x for x in r if x["word_id"] == 1002
                                                                       and x["level"] == 16))),
     'MstEquipPropertyConfig.json: key "word_id": no row for word 1002 at tier 16'),
    ("MstMapConfig.json", edit_rows(lambda r: row_of(r, 1).__setitem__("base_attack_point", 5000.0)),
     'MstMapConfig.json: row 1 (id 1): key "base_health_point": a new player loses map 1 level 1'),
    ("MstEquipLevelConfig.json", edit_rows(lambda r: row_of(r, 1).__setitem__("need_max_map_id", 1)),
     'MstEquipLevelConfig.json: row 1 (id 1): key "need_max_map_id": map 0 to clear (one below) has no row'),
    ("GameUIConfig.json", edit_rows(lambda r: row_of(r, "UILobby", "name").__setitem__("layer", "backgroudLayer")),
     'GameUIConfig.json: row 25 (id "UILobby"): key "layer": unknown layer'),
]


class ValidatorTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp()
        self.dir = os.path.join(self.tmp, "Config")
        shutil.copytree(CONFIG, self.dir)

    def tearDown(self):
        shutil.rmtree(self.tmp)

    def rewrite(self, fname, change):
        path = os.path.join(self.dir, fname)
        with open(path, encoding="utf-8") as fh:
            rows = json.load(fh)
        with open(path, "w", encoding="utf-8") as fh:
            json.dump(change(rows), fh, ensure_ascii=False)

    def test_real_tables_are_clean(self):
        self.assertEqual(validate_data.validate(self.dir), [])

    def test_each_fault_is_named_with_file_row_and_key(self):
        for fname, change, expected in CASES:
            with self.subTest(expected=expected):
                shutil.rmtree(self.dir)
                shutil.copytree(CONFIG, self.dir)
                self.rewrite(fname, change)
                report = validate_data.validate(self.dir)
                self.assertTrue(any(expected in line for line in report), "\n".join(report) or "no problem reported")

    def test_unreadable_and_missing_files_fail_the_run(self):
        with open(os.path.join(self.dir, "MstParamConfig.json"), "w") as fh:
            fh.write("{not json")
        os.remove(os.path.join(self.dir, "MstBulletConfig.json"))
        run = subprocess.run([sys.executable, os.path.join(ROOT, "tools", "validate_data.py"), self.dir],
                             capture_output=True, text=True)
        self.assertEqual(run.returncode, 1)
        self.assertIn("MstParamConfig.json: not valid JSON", run.stdout)
        self.assertIn("MstBulletConfig.json: missing file", run.stdout)

    def test_generator_writes_the_committed_tables(self):
        out = os.path.join(self.tmp, "gen")
        subprocess.run([sys.executable, os.path.join(ROOT, "tools", "gen_data.py"), "--out", out], check=True)
        self.assertEqual(sorted(os.listdir(out)), sorted(f for f in os.listdir(CONFIG) if f.endswith(".json")))
        for fname in os.listdir(out):
            with open(os.path.join(out, fname), "rb") as a, open(os.path.join(CONFIG, fname), "rb") as b:
                self.assertEqual(a.read(), b.read(), fname)


if __name__ == "__main__":
    unittest.main()

#!/usr/bin/python3
"""Alters a copy of the committed pictures and checks that the drawing tool's check names each change,
and that a table row no design covers stops the tool with its table, id and name."""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

from PIL import Image

sys.dont_write_bytecode = True
ROOT = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
TOOL = os.path.join(ROOT, "tools", "gen_art.py")
IMAGES = os.path.join(ROOT, "resources", "Images")
CONFIG = os.path.join(ROOT, "resources", "Config")


def run(*args):
    return subprocess.run([sys.executable, TOOL, *args], capture_output=True, text=True)


class GenArtCheck(unittest.TestCase):
    def test_pixels_decide_and_every_kind_of_change_is_named(self):
        with tempfile.TemporaryDirectory() as tmp:
            copy = os.path.join(tmp, "Images")
            shutil.copytree(IMAGES, copy)
            # The same pixels in other bytes: full colour, no compression.
            same = os.path.join(copy, "Item", "item_6001.png")
            with Image.open(same) as im:
                before = open(same, "rb").read()
                im.convert("RGBA").save(same, compress_level=0)
            self.assertNotEqual(before, open(same, "rb").read())
            # One pixel changed.
            changed = os.path.join(copy, "Item", "item_6000.png")
            with Image.open(changed) as im:
                im = im.convert("RGBA")
            r, g, b, a = im.getpixel((64, 64))
            im.putpixel((64, 64), ((r + 40) % 256, g, b, a))
            im.save(changed)
            os.remove(os.path.join(copy, "Equip", "equip_101.png"))
            os.makedirs(os.path.join(copy, "Stray"))
            Image.new("RGBA", (4, 4)).save(os.path.join(copy, "Stray", "extra.png"))

            result = run("--check", copy)
            self.assertEqual(result.returncode, 1, result.stderr)
            problems = [line for line in result.stderr.splitlines() if ": " in line and "out of date" not in line]
            self.assertEqual(sorted(problems), [
                "differs from the generator's drawing: Item/item_6000.png",
                "missing: Equip/equip_101.png",
                "not drawn by the generator: Stray/extra.png",
            ])

    def test_a_row_without_a_design_stops_the_tool(self):
        with tempfile.TemporaryDirectory() as tmp:
            config = os.path.join(tmp, "Config")
            shutil.copytree(CONFIG, config)
            items = os.path.join(config, "MstItemConfig.json")
            with open(items, encoding="utf-8") as f:
                rows = json.load(f)
            rows.append(dict(rows[0], id=9999, name="无名之物", path="Images/Item/item_9999"))
            with open(items, "w", encoding="utf-8") as f:
                json.dump(rows, f, ensure_ascii=False)
            result = run("--config", config, "--list")
            self.assertEqual(result.returncode, 1)
            self.assertIn("MstItemConfig: no picture design for item 9999 (无名之物)", result.stderr)


if __name__ == "__main__":
    unittest.main()

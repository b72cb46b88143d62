#!/usr/bin/env python3
"""Runs the layering check over small made-up trees and checks what it lets through and what it names."""

import os
import subprocess
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True  # keep the source tree free of caches
ROOT = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
CHECK = os.path.join(ROOT, "tools", "check_layering.py")

# low <- mid <- mid/sub; top links mid only.
TABLE = [("low", "low", ["Threads::Threads"]),
         ("mid", "mid", ["low"]),
         ("mid_sub", "mid/sub", ["mid", "low"]),
         ("top", "top", ["mid"])]
FILES = {
    "low/Low.h": "#pragma once\n#include <string>\n",
    "mid/Mid.h": '#pragma once\n#include "low/Low.h"\n',
    "mid/sub/Sub.cpp": '#include "mid/Mid.h"\n#include "low/Low.h"\n',
    "top/Top.cpp": '#include "mid/Mid.h"\n',
}


class LayeringCheck(unittest.TestCase):
    def run_check(self, changes=None, table=TABLE):
        with tempfile.TemporaryDirectory() as root:
            for path, text in {**FILES, **(changes or {})}.items():
                os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
                with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                    f.write(text)
            table_file = os.path.join(root, "layering.txt")
            with open(table_file, "w", encoding="utf-8") as f:
                for name, folder, deps in table:
                    f.write(f"{name}\t{folder}\t{';'.join(deps)}\n")
            done = subprocess.run([sys.executable, CHECK, root, table_file], capture_output=True, text=True)
            return done.returncode, done.stderr

    def test_a_tree_that_keeps_its_layers_passes(self):
        self.assertEqual(self.run_check(), (0, ""))

    def test_an_upward_include_is_named_with_file_and_line(self):
        rc, out = self.run_check({"low/Low.cpp": '#include "low/Low.h"\n\n#  include <top/Top.h>\n'})
        self.assertEqual(rc, 1)
        self.assertIn('low/Low.cpp:3: error: library low includes "top/Top.h" of library top, '
                      "which is not among its dependencies", out)

    def test_a_dependency_reached_only_through_another_is_not_enough(self):
        rc, out = self.run_check({"top/Top.cpp": '#include "mid/Mid.h"\n#include "low/Low.h"\n'})
        self.assertEqual(rc, 1)
        self.assertIn('top/Top.cpp:2: error: library top includes "low/Low.h" of library low', out)

    def test_a_sub_folder_with_its_own_library_is_checked_as_that_library(self):
        rc, out = self.run_check({"mid/sub/Sub.cpp": '#include "top/Top.h"\n'})
        self.assertEqual(rc, 1)
        self.assertIn('mid/sub/Sub.cpp:1: error: library mid_sub includes "top/Top.h"', out)
        self.assertIn("mid/sub/CMakeLists.txt: error: library mid_sub links mid but includes nothing of it", out)

    def test_a_linked_library_nothing_includes_is_named(self):
        table = TABLE[:-1] + [("top", "top", ["mid", "low"])]
        rc, out = self.run_check(table=table)
        self.assertEqual(rc, 1)
        self.assertEqual(out, "top/CMakeLists.txt: error: library top links low but includes nothing of it\n")


if __name__ == "__main__":
    unittest.main()

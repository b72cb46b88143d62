#!/usr/bin/python3
"""Draws every picture of the game (resources/Images/**.png) from short designs per family.

Usage:
    gen_art.py                write into resources/Images next to this tool
    gen_art.py --out DIR      write into DIR (the folder that plays the part of resources/Images)
    gen_art.py --check DIR    draw into a temporary folder and compare the decoded pixels with DIR;
                              exit 1 naming every picture that differs, is missing or is not drawn here
    gen_art.py --list         print every resource path drawn, one a line

The pictures follow the tables (resources/Config): a row that no design covers stops the tool. Drawing
needs Pillow and the game's font (WenQuanYi Micro Hei, found through fontconfig); run it with Debian's
/usr/bin/python3, which has python3-pil. PNG bytes vary with library versions, so the check compares
pixels, not files.
"""

import argparse
import os
import sys
import tempfile

sys.dont_write_bytecode = True  # keep the source tree free of caches
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

try:
    from PIL import Image
except ImportError:
    sys.exit("gen_art: Pillow is missing; install python3-pil and run this with /usr/bin/python3")

from art.catalogue import DesignError, catalogue, keeps_full_colour  # noqa: E402

RESOURCES = os.path.join(HERE, "..", "resources")
DEFAULT_OUT = os.path.join(RESOURCES, "Images")
CONFIG = os.path.join(RESOURCES, "Config")
PREFIX = "Images/"


def file_of(folder, path):
    return os.path.join(folder, path[len(PREFIX):] + ".png")


def write_all(pictures, folder):
    for path, draw in sorted(pictures.items()):
        target = file_of(folder, path)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        image = draw()
        if not keeps_full_colour(path):
            image = image.quantize(colors=256, method=Image.Quantize.FASTOCTREE, dither=Image.Dither.NONE)
        image.save(target, optimize=True)


def remove_stale(pictures, folder):
    """PNGs in the folder that no design draws any more (the folder holds exactly the tool's output)."""
    drawn = {path[len(PREFIX):] + ".png" for path in pictures}
    for name in sorted(committed_files(folder) - drawn):
        if name.endswith(".png"):
            os.remove(os.path.join(folder, name))
    for root, dirs, files in os.walk(folder, topdown=False):
        if root != folder and not dirs and not files:
            os.rmdir(root)


def committed_files(folder):
    out = set()
    for root, _, names in os.walk(folder):
        for name in names:
            out.add(os.path.relpath(os.path.join(root, name), folder).replace(os.sep, "/"))
    return out


def same_pixels(a, b):
    with Image.open(a) as x, Image.open(b) as y:
        x, y = x.convert("RGBA"), y.convert("RGBA")
        return x.size == y.size and x.tobytes() == y.tobytes()


def check(pictures, folder):
    problems = []
    with tempfile.TemporaryDirectory(prefix="gen_art.") as fresh:
        write_all(pictures, fresh)
        drawn = {path[len(PREFIX):] + ".png" for path in pictures}
        have = committed_files(folder) if os.path.isdir(folder) else set()
        for name in sorted(drawn):
            if name not in have:
                problems.append("missing: " + name)
            elif not same_pixels(os.path.join(fresh, name), os.path.join(folder, name)):
                problems.append("differs from the generator's drawing: " + name)
        for name in sorted(have - drawn):
            problems.append("not drawn by the generator: " + name)
    for p in problems:
        print(p, file=sys.stderr)
    if problems:
        print("%d of %d pictures out of date; run tools/gen_art.py" % (len(problems), len(pictures)), file=sys.stderr)
    return 1 if problems else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    group = parser.add_mutually_exclusive_group()
    group.add_argument("--out")
    group.add_argument("--check")
    group.add_argument("--list", action="store_true")
    parser.add_argument("--config", default=CONFIG, help="the tables' folder (default: resources/Config)")
    args = parser.parse_args()
    try:
        pictures = catalogue(args.config)
    except DesignError as e:
        print("gen_art: %s" % e, file=sys.stderr)
        return 1
    if args.list:
        for path in sorted(pictures):
            print(path)
        return 0
    if args.check:
        return check(pictures, args.check)
    out = args.out or DEFAULT_OUT
    write_all(pictures, out)
    remove_stale(pictures, out)
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Checks that every library includes only the libraries it links, and links only what it includes.

The table is written by CMake from the library targets, one line a library:
    NAME <tab> FOLDER <tab> DEP;DEP;...
FOLDER is relative to the source root; a library owns every source below its folder except those below another
library's folder. An include names a library by the longest library folder its path starts with.
"""

import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^">]+)[">]')
SOURCE_ENDINGS = (".h", ".hpp", ".cpp", ".cc")


def read_table(path):
    libraries = {}
    with open(path, encoding="utf-8") as table:
        for line in table:
            line = line.rstrip("\n")
            if not line:
                continue
            name, folder, deps = line.split("\t")
            libraries[name] = (folder.strip("/"), [d for d in deps.split(";") if d])
    return libraries


def owner_of(path, folders):
    """The library whose folder is the longest prefix of PATH's folder, or None."""
    parts = path.split("/")[:-1]
    while parts:
        name = folders.get("/".join(parts))
        if name:
            return name
        parts.pop()
    return None


def library_files(root, folder, folders):
    """The sources of the library at FOLDER, as paths relative to ROOT."""
    for current, dirs, files in os.walk(os.path.join(root, folder)):
        dirs.sort()
        for file in sorted(files):
            if file.endswith(SOURCE_ENDINGS):
                relative = os.path.relpath(os.path.join(current, file), root).replace(os.sep, "/")
                if owner_of(relative, folders) == folders[folder]:
                    yield relative


def check(root, libraries):
    """Returns the faults found, one text each."""
    folders = {folder: name for name, (folder, _) in libraries.items()}
    faults = []
    for name, (folder, deps) in sorted(libraries.items()):
        allowed = set(deps) | {name}
        used = set()
        for relative in library_files(root, folder, folders):
            with open(os.path.join(root, relative), encoding="utf-8") as source:
                for number, line in enumerate(source, 1):
                    match = INCLUDE.match(line)
                    if not match:
                        continue
                    target = owner_of(match.group(1), folders)
                    if target is None:
                        continue
                    used.add(target)
                    if target not in allowed:
                        faults.append(f'{relative}:{number}: error: library {name} includes "{match.group(1)}" '
                                      f'of library {target}, which is not among its dependencies')
        for dep in sorted(set(deps) & set(libraries) - used):
            faults.append(f"{folder}/CMakeLists.txt: error: library {name} links {dep} but includes nothing of it")
    return faults


def main(argv):
    if len(argv) != 3:
        print("usage: check_layering.py SOURCE_ROOT TABLE", file=sys.stderr)
        return 2
    faults = check(argv[1], read_table(argv[2]))
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

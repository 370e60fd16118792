#!/usr/bin/env python3
"""Lists the includes of the client API that run against its layers (docs/layers.md).

The layers, from the bottom: core < results < session < port < coordination < the subsystem
folders (every other folder) < wiring (the operations of a parent that need the classes of higher
folders). An include from a folder to a higher one is an arrow upwards. The subsystem folders
share one layer; includes among them are listed on their own.

Usage: scripts/include_arrows.py [--check] [source root]; prints the arrows upwards, then the
includes between subsystem folders, one "file -> included header" a line under a heading each,
and a count per pair of folders. With --check (the test command) it prints only the arrows
upwards and exits 1 if there is one.
"""
import collections
import pathlib
import re
import sys

CHECK = "--check" in sys.argv[1:]
ARGS = [a for a in sys.argv[1:] if a != "--check"]
ROOT = pathlib.Path(ARGS[0]) if ARGS else pathlib.Path(__file__).resolve().parent.parent / "client/src/API/base"

# The layer of each folder below the subsystems; every other folder is a subsystem, but for the
# wiring folder above them all.
LAYERS = {"core": 0, "results": 1, "session": 2, "port": 3, "coordination": 4}
SUBSYSTEM = len(LAYERS)
WIRING = {"wiring": SUBSYSTEM + 1}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"/]+)/([^"]+)"', re.M)


def layer(folder):
    return LAYERS.get(folder, WIRING.get(folder, SUBSYSTEM))


def includes(root):
    """(source file, its folder, included header, the header's folder) for every include of a
    folder of the tree."""
    folders = {p.name for p in root.iterdir() if p.is_dir()}
    for path in sorted(root.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        rel = path.relative_to(root)
        source = rel.parts[0]
        for match in INCLUDE.finditer(path.read_text(encoding="utf-8")):
            target = match.group(1)
            if target in folders and target != source:
                yield rel.as_posix(), source, f"{target}/{match.group(2)}", target


def main():
    upwards, across = [], []
    for rel, source, header, target in includes(ROOT):
        if layer(target) > layer(source):
            upwards.append((rel, source, header, target))
        elif layer(source) == layer(target) == SUBSYSTEM:
            across.append((rel, source, header, target))
    if CHECK:
        for rel, _, header, _ in upwards:
            print(f"{rel} -> {header}: an include upwards (docs/layers.md)")
        return 1 if upwards else 0
    for title, arrows in (("upwards", upwards), ("between subsystems", across)):
        print(f"## {title}: {len(arrows)}")
        for rel, _, header, _ in arrows:
            print(f"{rel} -> {header}")
        pairs = collections.Counter((source, target) for _, source, _, target in arrows)
        for (source, target), count in sorted(pairs.items()):
            print(f"  {source} -> {target}: {count}")
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Lists what a player can tap in level scenes: every named object placed in
them, by its path of instance names, with its frame span, its keyframes, its
tap flags and its bounds (the union of everything drawn in it, over all its
frames, in the coordinates of the object that places it).

    python3 tools/hit_areas.py [LEVEL...]             # the list, levels 1 to 3 by default
    python3 tools/hit_areas.py --against REF [LEVEL...]

With --against, the same list is made from the git revision REF and every
object whose entry differs is printed; the exit status is 1 when any does.
Redrawing art must leave this list unchanged.
"""

import json
import math
import subprocess
import sys

SCENES = {0: "gameScene0", 1: "gameScene", 2: "gameScene2", 3: "gameScene3"}


def read_symbols(levels, ref=None):
    symbols = {}
    for name in ["items", "levelframe"] + [f"scene{n}" for n in levels]:
        path = f"assets/symbols/{name}.json"
        if ref:
            text = subprocess.run(["git", "show", f"{ref}:{path}"], check=True, capture_output=True, text=True).stdout
        else:
            with open(path, encoding="utf-8") as f:
                text = f.read()
        symbols.update(json.loads(text)["symbols"])
    return symbols


def placed(child, box):
    """The box (x0, y0, x1, y1) of a child's content, moved by its placement."""
    if box is None:
        return None
    sx = child.get("scale", child.get("scaleX", 1))
    sy = child.get("scale", child.get("scaleY", 1))
    a = math.radians(child.get("rotation", 0))
    c, s = math.cos(a), math.sin(a)
    xs, ys = [], []
    for px, py in ((box[0], box[1]), (box[2], box[1]), (box[0], box[3]), (box[2], box[3])):
        px, py = px * sx, py * sy
        xs.append(child.get("x", 0) + px * c - py * s)
        ys.append(child.get("y", 0) + px * s + py * c)
    return (min(xs), min(ys), max(xs), max(ys))


def union(a, b):
    if a is None:
        return b
    if b is None:
        return a
    return (min(a[0], b[0]), min(a[1], b[1]), max(a[2], b[2]), max(a[3], b[3]))


def content_box(child, symbols):
    if "symbol" in child:
        return symbol_box(child["symbol"], symbols)
    if "width" in child:
        return (0, 0, child["width"], child["height"])
    return None


def symbol_box(name, symbols, memo={}):
    key = (id(symbols), name)
    if key not in memo:
        box = None
        for child in symbols[name].get("children", []):
            box = union(box, placed(child, content_box(child, symbols)))
        memo[key] = box
    return memo[key]


def entries(symbol, symbols, path=""):
    """One line per named child, depth first."""
    for child in symbols[symbol].get("children", []):
        name = child.get("name")
        here = f"{path}/{name}" if name else path
        if name:
            box = placed(child, content_box(child, symbols))
            bounds = "none" if box is None else ",".join(f"{v:.1f}" for v in (box[0], box[1], box[2] - box[0], box[3] - box[1]))
            flags = {k: child[k] for k in ("frames", "keys", "mouse", "mouseChildren", "visible", "clip") if k in child}
            yield here, f"bounds {bounds} {json.dumps(flags, sort_keys=True)}"
        if "symbol" in child:
            yield from entries(child["symbol"], symbols, here)


def listing(levels, ref=None):
    symbols = read_symbols(levels, ref)
    out = {}
    for level in levels:
        for path, entry in entries(SCENES[level], symbols, f"level{level}"):
            out.setdefault(path, []).append(entry)
    return out


def main(argv):
    ref = None
    if argv[:1] == ["--against"]:
        ref, argv = argv[1], argv[2:]
    levels = [int(a) for a in argv] or [1, 2, 3]
    now = listing(levels)
    if not ref:
        for path, lines in now.items():
            for line in lines:
                print(path, line)
        return 0
    before = listing(levels, ref)
    changed = sorted(p for p in set(now) | set(before) if now.get(p) != before.get(p))
    for p in changed:
        print(p)
        print("  before:", before.get(p))
        print("  now:   ", now.get(p))
    print(f"{len(now)} tappable objects, {len(changed)} changed")
    return 1 if changed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

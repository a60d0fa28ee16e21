#!/usr/bin/env python3
"""Makes level 4's content: the scene gameScene4 with its rooms and
close-ups (assets/symbols/scene4.json), their pictures (assets/art/level4/)
and the fourteen item pictures (assets/art/items/g4_*.svg).

    python3 tools/level4/make_scene.py
"""

import os
import sys

sys.dont_write_bytecode = True  # no caches beside the art scripts
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.append(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from fit_item import fitted  # noqa: E402
from closeups4 import CLOSEUPS, r1_z2, r2_doordown  # noqa: E402
from content4 import ASSETS, Content, art, sym  # noqa: E402
from items4 import ITEMS, item_svg  # noqa: E402
from rooms4 import ROOMS  # noqa: E402
from svgkit import Svg  # noqa: E402

LABELS = ["r1", "r1-desk", "r1-guice", "r1-wall", "r1-z1", "r1-z2",
          "r2", "r2-corner", "r2-doordown", "r2-doortop", "r2-dun", "r2-monster", "r2-zu2",
          "r3", "r3-chains", "r3-desk", "r3-wall", "r3-wallleft", "r3-wb",
          "r4", "r4-base", "r4-door", "r4-wb", "r4-zu"]


def frame(label):
    return LABELS.index(label) + 1


def arrows(c):
    out = []
    for name, pts, w, h, x, y in (("a_left", "62,8 62,82 8,45", 70, 90, 10, 276),
                                  ("a_right", "8,8 8,82 62,45", 70, 90, 944, 276),
                                  ("a_down", "8,8 88,8 48,58", 96, 64, 464, 566)):
        s = Svg(w, h)
        s.add(f'<polygon points="{pts}" fill="#F2D27A" stroke="#5B3A0E" stroke-width="5" stroke-linejoin="round"/>')
        sym_name = c.symbol(f"l4_{name}", children=[art(c.art(name, s), w, h)])
        out.append(sym(name, sym_name, x=x, y=y, mouseChildren=False))
    return out


def main():
    c = Content()
    children = []
    for room, make in ROOMS.items():
        triggers = make(c)
        f = frame(room)
        children.append(sym(f"g4_{room}", f"g4_{room}", x=0, y=0, frames=f))
        children += [dict(t, frames=f) for t in triggers]
    for make in CLOSEUPS:
        label = make.__name__.replace("_", "-")
        triggers = make(c) or []
        f = frame(label)
        name = f"g4_{make.__name__}"
        children.append(sym(name, name, x=0, y=0, frames=f))
        children += [dict(t, frames=f) for t in triggers]
    for make in (r1_z2, r2_doordown):  # pictures only
        children += [dict(p, frames=frame(make.__name__.replace("_", "-"))) for p in make(c)]
    children += arrows(c)
    c.symbol("gameScene4", **{"class": "gameScene4", "frames": len(LABELS),
                              "labels": {l: k + 1 for k, l in enumerate(LABELS)}, "children": children})
    c.write()
    for name in ITEMS:
        with open(os.path.join(ASSETS, "art", "items", f"{name}.svg"), "w", encoding="utf-8") as f:
            f.write(fitted(name, item_svg(name)))
    print(f"wrote {len(c.files)} pictures, {len(c.symbols)} symbols and {len(ITEMS)} items")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Makes level 7's content: the scene gameScene7 with its rooms, close-ups,
labels and placements (assets/symbols/scene7.json), its art
(assets/art/level7/*.svg) and the level's item pictures
(assets/art/items/g7_*.svg).

    python3 tools/level7/make_scene.py

Run tools/make_items.py afterwards when an item picture is new, so the bar
and the item viewer pick it up.
"""

import json
import os
import pathlib
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import items  # noqa: E402
import scene  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ASSETS = os.path.join(ROOT, "assets")


def write(rel, text):
    path = pathlib.Path(ASSETS, rel)
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text, encoding="utf-8")


def main():
    for name, draw in items.ITEMS.items():
        write(f"art/items/{name}.svg", draw().text())
    art, symbols = scene.build()
    for name, a in art.items():
        write(f"art/level7/{name}.svg", a.text())
    write("symbols/scene7.json", json.dumps({"symbols": symbols}, indent=1) + "\n")
    print(f"{len(items.ITEMS)} item pictures, {len(art)} pictures, {len(symbols)} symbols")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Makes level 6's content: the scene gameScene6 with its rooms, close-ups,
triggers and arrows (assets/symbols/scene6.json), its art
(assets/art/level6/*.svg) and its sixteen item pictures
(assets/art/items/g6_*.svg).

    python3 tools/level6/make_scene.py

Then run tools/make_items.py, which places the paper's view on the item
viewer's frame "g6_tong1" and keeps the drawn item pictures."""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.append(os.path.dirname(HERE))
ASSETS = os.path.join(os.path.dirname(os.path.dirname(HERE)), "assets")

from arrowkeys import down_arrow_keys
from fit_item import fitted
import content
from content import put, symbol, hot, pic
import items
import rooms
import closeups_a
import closeups_b
import closeups_c
import closeups_d

# The scene's labels in frame order: the rooms, each followed by its close-ups.
LABELS = ["r1", "r1-d", "r1-top",
          "r2", "r2-cube", "r2-k1", "r2-k2", "r2-sdoor", "r2-w", "r2-wbox",
          "r3", "r3-c", "r3-top", "r3-y1", "r3-y2", "r3-zu",
          "r4", "r4-bt", "r4-desk", "r4-ee", "r4-wb"]
PICTURE_ONLY = {"r2-k1": "l6_r2_k1"}


def view_class(label):
    return "g6_" + label.replace("-", "_")


def scene():
    frame = {label: k + 1 for k, label in enumerate(LABELS)}
    children = []
    for label in LABELS:
        if label in PICTURE_ONLY:
            children.append(put(PICTURE_ONLY[label], None, 0, 0, frames=frame[label], mouse=False, mouseChildren=False))
        else:
            cls = view_class(label)
            children.append(put(cls, cls, 0, 0, frames=frame[label]))
    for room, triggers in rooms.TRIGGERS.items():
        for name, x, y, w, h in triggers:
            children.append(put(hot(w, h), name, x, y, frames=frame[room], mouseChildren=False))
    symbol("l6_arrow_left", [pic("art/level1/arrow_left.svg", 70, 90)])
    symbol("l6_arrow_right", [pic("art/level1/arrow_right.svg", 70, 90)])
    symbol("l6_arrow_down", [pic("art/level1/arrow_down.svg", 96, 64)])
    children += [
        put("l6_arrow_left", "a_left", 10, 276, mouseChildren=False),
        put("l6_arrow_right", "a_right", 944, 276, mouseChildren=False),
        put("l6_arrow_down", "a_down", 464, 566, mouseChildren=False,
            keys=down_arrow_keys(464, len(LABELS), {frame["r2-k2"]})),
    ]
    symbol("gameScene6", children, frames=len(LABELS), labels=frame, cls="gameScene6")


def write(path, text):
    full = os.path.join(ASSETS, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    for name, draw in items.ITEMS.items():
        write(f"art/items/{name}.svg", fitted(name, draw()))
    rooms.build()
    closeups_a.r1_top()
    closeups_a.r1_d()
    closeups_a.r2_k1()
    closeups_a.r2_k2()
    closeups_a.r2_cube()
    closeups_b.r2_sdoor()
    closeups_b.r2_w()
    closeups_b.r2_wbox()
    closeups_c.r3_c()
    closeups_c.r3_top()
    closeups_c.r3_zu()
    closeups_c.r3_y2()
    closeups_d.r3_y1()
    closeups_d.r4_bt()
    closeups_d.r4_desk()
    closeups_d.r4_ee()
    closeups_d.r4_wb()
    closeups_d.tong1_v()
    scene()
    art_dir = os.path.join(ASSETS, content.ART_DIR)
    if os.path.isdir(art_dir):
        for old in os.listdir(art_dir):
            if f"{content.ART_DIR}/{old}" not in content.ARTS:
                os.remove(os.path.join(art_dir, old))
    for path, svg in content.ARTS.items():
        write(path, svg)
    write("symbols/scene6.json", json.dumps({"symbols": content.SYMBOLS}, indent=1) + "\n")
    print(f"{len(content.SYMBOLS)} symbols, {len(content.ARTS)} art files, {len(items.ITEMS)} item pictures")


if __name__ == "__main__":
    main()

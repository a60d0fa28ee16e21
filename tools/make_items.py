#!/usr/bin/env python3
"""Makes the inventory's content: a default picture for every item, the item
symbols, the bar with all items in it and the item viewer's picture clip.

    python3 tools/make_items.py

Writes assets/art/items/<item>.svg (only pictures it made itself: a drawn
picture put there by a level stays) and assets/symbols/items.json. To give an
item its drawn art, either save it as assets/art/items/<item>.svg or name the
file in ART below. To place a view on an item's viewer frame, add it to
VIEWER_VIEWS.
"""

import colorsys
import json
import math
import os
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ASSETS = os.path.join(ROOT, "assets")
ART_DIR = "art/items"
SYMBOLS = os.path.join(ASSETS, "symbols", "items.json")

# Every item of the game, level by level (the bar's order).
ITEMS = {
    0: "coin doorkey paper torch",
    1: "btn doorkey halfround handle key1 lasou lun lx screw sword sz wheelhandle ybtn yuan",
    2: "amulet butterfly doorkey gem hammer key1 lxg nail paper qian qian2 saizi saizi2 sj st ypiece",
    3: "6ban arr brick doorkey feng fish gemstone handle key1 longstick ru starmoon stoneblock wrench",
    4: "btnblock budao chain doorkey gang handle key1 qian ring screwd star stone suozi ya",
    5: "chestblock crowbar doorkey handle key1 knife leaf rbtn stargem stoneblock triangle turnhandle uhandle "
       "wolf zz",
    6: "a block doorkey ee ff flower hu key1 leaf p pyramid rose tong1 tong2 trihandle wrench",
    7: "arrow ball btn chisel doorkey fw hammer handle key1 longplier ring starr stongarrow ybtn",
    8: "chisel doorkey fc ff fw fw2 key1 lf paper rr s symbol weight ybtn yy",
    9: "crstal dancer doorkey eyeblock fish hammer handle key1 sd star star3 szkey woodbtn y6j ypan zz",
    10: "bowl cazi crowbar doorkey flowerkey hkey jiao key1 lblock paper plier steye sword szblock tkey triangle z1",
}

# Picture classes that do not follow the naming rule.
CLASS_EXCEPTIONS = {
    "g1_ybtn": "G1_ybtn_s",
    "g7_stongarrow": "G7stongarrow",
    "g9_star3": "G9_3star",
    "g10_lblock": "G10_block",
}

# Drawn art for an item, by path below assets/ (e.g. "art/level0/coin.svg").
ART = {}

# Views a level places on an item's viewer frame: item -> list of placements.
# Such a view draws the item itself: the plain picture is not placed under it.
VIEWER_VIEWS = {
    "g0_paper": [{"name": "g0_paper_v", "symbol": "g0_paper_v", "x": 0, "y": 0}],
    "g2_saizi": [{"name": "g2_viewmc_saizi", "symbol": "g2_viewmc_saizi", "x": 0, "y": 0}],
    "g6_tong1": [{"name": "g6_tong1_v", "symbol": "g6_tong1_v", "x": 0, "y": 0}],
    "g8_fw": [{"name": "g8_fw_v", "symbol": "g8_fw_v", "x": 0, "y": 0}],
    "g8_paper": [{"name": "g8_paper_v", "symbol": "g8_paper_v", "x": 0, "y": 0}],
    "g10_paper": [{"name": "g10_vm_paper", "symbol": "g10_vm_paper", "x": 0, "y": 0}],
}

W, H = 112.3, 112.6          # every item picture's size
ZOOM = 4                     # the viewer shows items at four times that
MARGIN = 9                   # a picture's drawing keeps this far from its edges, inside the slot's tile
MARK = "<!-- made by tools/make_items.py -->"


def item_names():
    return [f"g{level}_{thing}" for level, things in ITEMS.items() for thing in things.split()]


def picture_class(name):
    if name in CLASS_EXCEPTIONS:
        return CLASS_EXCEPTIONS[name]
    level, thing = name.split("_", 1)
    if level in ("g0", "g8"):
        cls = f"{level}_item_{thing}"
        return cls if level == "g8" else cls[0].upper() + cls[1:]
    return name[0].upper() + name[1:]


# ---- default pictures ----

# The game's SVG renderer draws no text, so captions are drawn as 5 x 7 pixel letters.
FONT = {
    "a": " ### |#   #|#   #|#####|#   #|#   #|#   #", "b": "#### |#   #|#   #|#### |#   #|#   #|#### ",
    "c": " ####|#    |#    |#    |#    |#    | ####", "d": "#### |#   #|#   #|#   #|#   #|#   #|#### ",
    "e": "#####|#    |#    |#### |#    |#    |#####", "f": "#####|#    |#    |#### |#    |#    |#    ",
    "g": " ####|#    |#    |#  ##|#   #|#   #| ### ", "h": "#   #|#   #|#   #|#####|#   #|#   #|#   #",
    "i": "#####|  #  |  #  |  #  |  #  |  #  |#####", "j": "  ###|   # |   # |   # |   # |#  # | ##  ",
    "k": "#   #|#  # |# #  |##   |# #  |#  # |#   #", "l": "#    |#    |#    |#    |#    |#    |#####",
    "m": "#   #|## ##|# # #|# # #|#   #|#   #|#   #", "n": "#   #|##  #|# # #|#  ##|#   #|#   #|#   #",
    "o": " ### |#   #|#   #|#   #|#   #|#   #| ### ", "p": "#### |#   #|#   #|#### |#    |#    |#    ",
    "q": " ### |#   #|#   #|#   #|# # #|#  # | ## #", "r": "#### |#   #|#   #|#### |# #  |#  # |#   #",
    "s": " ####|#    |#    | ### |    #|    #|#### ", "t": "#####|  #  |  #  |  #  |  #  |  #  |  #  ",
    "u": "#   #|#   #|#   #|#   #|#   #|#   #| ### ", "v": "#   #|#   #|#   #|#   #|#   #| # # |  #  ",
    "w": "#   #|#   #|#   #|# # #|# # #|## ##|#   #", "x": "#   #|#   #| # # |  #  | # # |#   #|#   #",
    "y": "#   #|#   #| # # |  #  |  #  |  #  |  #  ", "z": "#####|    #|   # |  #  | #   |#    |#####",
    "0": " ### |#   #|#  ##|# # #|##  #|#   #| ### ", "1": "  #  | ##  |  #  |  #  |  #  |  #  | ### ",
    "2": " ### |#   #|    #|   # |  #  | #   |#####", "3": "#####|   # |  #  |   # |    #|#   #| ### ",
    "4": "   # |  ## | # # |#  # |#####|   # |   # ", "5": "#####|#    |#### |    #|    #|#   #| ### ",
    "6": "  ## | #   |#    |#### |#   #|#   #| ### ", "7": "#####|    #|   # |  #  | #   | #   | #   ",
    "8": " ### |#   #|#   #| ### |#   #|#   #| ### ", "9": " ### |#   #|#   #| ####|    #|   # | ##  ",
}


def caption_path(text, left, top, unit):
    """The text as one path of pixel runs, its top-left corner at (left, top)."""
    runs = []
    for k, ch in enumerate(text):
        for row, line in enumerate(FONT.get(ch, FONT["o"]).split("|")):
            col = 0
            while col < 5:
                if line[col] != "#":
                    col += 1
                    continue
                n = len(line[col:]) - len(line[col:].lstrip("#"))
                x, y = left + (6 * k + col) * unit, top + row * unit
                runs.append(f"M{x:.2f} {y:.2f}h{n * unit:.2f}v{unit:.2f}h{-n * unit:.2f}z")
                col += n
    return "".join(runs)


def hexcolour(hue, sat, light):
    r, g, b = colorsys.hls_to_rgb(hue / 360, light, sat)
    return f"#{round(r * 255):02X}{round(g * 255):02X}{round(b * 255):02X}"


def colour(name):
    h = zlib.crc32(name.encode()) % 360
    return hexcolour(h, 0.62, 0.52), hexcolour(h, 0.55, 0.28)


def polygon(sides, cx, cy, r, turn=-90):
    pts = []
    for k in range(sides):
        a = math.radians(turn + 360 * k / sides)
        pts.append(f"{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}")
    return " ".join(pts)


def shape(name, fill, edge):
    cx, cy, r = W / 2, 42, 26
    kind = zlib.crc32(name[::-1].encode()) % 5
    common = f'fill="{fill}" stroke="{edge}" stroke-width="4"'
    if kind == 0:
        return f'<circle cx="{cx:.2f}" cy="{cy}" r="{r}" {common}/>'
    if kind == 1:
        return f'<rect x="{cx - r:.2f}" y="{cy - r}" width="{2 * r}" height="{2 * r}" rx="10" {common}/>'
    sides = {2: 4, 3: 6, 4: 3}[kind]
    return f'<polygon points="{polygon(sides, cx, cy + (4 if sides == 3 else 0), r + 4)}" {common}/>'


def default_svg(name):
    fill, edge = colour(name)
    level, thing = name.split("_", 1)
    unit = min(3.0, (W - 2 * MARGIN - 8) / (6 * len(thing) - 1))
    width = (6 * len(thing) - 1) * unit
    top = H - MARGIN - 3 - 7 * unit
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">
{MARK}
{shape(name, fill, edge)}
<rect x="{MARGIN}" y="{top - 3:.2f}" width="{W - 2 * MARGIN:.1f}" height="{7 * unit + 6:.2f}" rx="4" fill="#F4ECD8"/>
<path d="{caption_path(thing, (W - width) / 2, top, unit)}" fill="#2A1A08"/>
<path d="{caption_path(level[1:], MARGIN + 2, MARGIN + 2, 1.6)}" fill="#F4ECD8"/>
</svg>
"""


def tile_svg():
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">
{MARK}
<rect x="3" y="3" width="{W - 6:.1f}" height="{H - 6:.1f}" rx="14" fill="#3B2A1A" fill-opacity="0.55" stroke="#C9A46A" stroke-width="3"/>
</svg>
"""


def write_art(file, text):
    """Writes a picture unless someone else's drawing is already there."""
    path = os.path.join(ASSETS, file)
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            if MARK not in f.read():
                return False
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    return True


def item_art(name):
    return ART.get(name, f"{ART_DIR}/{name}.svg")


# ---- symbols ----

def item_symbol(name):
    return {
        "class": picture_class(name),
        "base": "ItemMc",
        "children": [
            {"name": "itembg", "art": f"{ART_DIR}/itembg.svg", "width": W, "height": H},
            {"art": item_art(name), "width": W, "height": H},
        ],
    }


def bar_symbol(names):
    children = [
        {"art": "art/core/level/bar_v.svg", "width": 112, "height": 640, "frames": 1},
        {"art": "art/core/level/bar_h.svg", "width": 1024, "height": 128, "x": -1024, "y": 640, "frames": 2},
    ]
    # Every item rests at the first slot of the vertical bar, hidden until found.
    children += [{"name": n, "symbol": picture_class(n), "x": 0, "y": 0, "mouseChildren": False, "doubleTap": True}
                 for n in names]
    children += [
        {"name": "selframe", "symbol": "selFrame", "x": 0, "y": 0, "visible": False, "mouse": False},
        {"name": "zoomin", "symbol": "btnZoom", "x": 0, "y": 0, "visible": False, "scale": 0.6,
         "mouseChildren": False},
    ]
    return {"class": "ItemsBar", "frames": 2, "labels": {"IPO": 1, "IPA": 2}, "children": children}


def viewer_items_symbol(names):
    children = []
    for i, n in enumerate(names):
        frame = i + 2
        # A view placed on the frame draws the item itself.
        if n not in VIEWER_VIEWS:
            children.append({"art": item_art(n), "width": W * ZOOM, "height": H * ZOOM,
                             "x": round(-W * ZOOM / 2, 2), "y": round(-H * ZOOM / 2, 2), "frames": frame})
        for view in VIEWER_VIEWS.get(n, []):
            children.append(dict(view, frames=frame))
    labels = {n: i + 2 for i, n in enumerate(names)}
    return {"class": "ItemSubmc", "frames": len(names) + 1, "labels": labels, "children": children}


def main():
    names = item_names()
    assert len(names) == len(set(names)) == 155, len(names)
    os.makedirs(os.path.join(ASSETS, ART_DIR), exist_ok=True)
    write_art(f"{ART_DIR}/itembg.svg", tile_svg())
    kept = [n for n in names if n not in ART and not write_art(item_art(n), default_svg(n))]
    symbols = {picture_class(n): item_symbol(n) for n in names}
    symbols["itemsBar"] = bar_symbol(names)
    symbols["viewerItems"] = viewer_items_symbol(names)
    with open(SYMBOLS, "w", encoding="utf-8") as f:
        f.write(json.dumps({"symbols": symbols}, indent=1, ensure_ascii=False) + "\n")
    print(f"{len(names)} items; drawn pictures kept: {', '.join(kept) or 'none'}")


if __name__ == "__main__":
    main()

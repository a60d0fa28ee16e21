#!/usr/bin/env python3
"""Makes level 8's content: assets/symbols/scene8.json, its pictures under
assets/art/level8/, the level's item pictures under assets/art/items/ and
assets/art/level8/clues.json, the table of what each clue shows (read by the
tests that tie every clue to its puzzle).

    python3 tools/level8/make_scene.py
"""

import json
import os
import sys

sys.dont_write_bytecode = True  # no caches left beside the script
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import art  # noqa: E402
import closeups as cu  # noqa: E402
import items  # noqa: E402
from art import LIGHT_SPOTS, TILE_SIZE, H, W  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ASSETS = os.path.join(ROOT, "assets")
ART = "art/level8"

# The fixed answers the art shows as clues (the game's code holds the same).
TILES_LIT = [2, 4, 5, 8, 11, 14, 16]
GAUGE_GOALS = {"g8_r3_w1": 180, "g8_r3_w2": -90}

LABELS = ["r1", "r2", "r3", "r4",
          "r1-guijia", "r1-l1", "r1-zu", "r1-door-top",
          "r2-box", "r2-pan", "r2-y1", "r2-wall-ge",
          "r3-w1", "r3-w2", "r3-wb", "r3-zu",
          "r4-frame", "r4-zu", "r4-zudi", "r4-gui", "r4-gui-bottom"]
FRAME = {label: i + 1 for i, label in enumerate(LABELS)}

symbols = {}
written = []


def picture(name, text):
    path = os.path.join(ASSETS, ART, name + ".svg")
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    written.append(name)
    return f"{ART}/{name}.svg"


def pic(name, text, w, h, x=0, y=0, **kw):
    return dict({"art": picture(name, text), "width": w, "height": h, "x": x, "y": y}, **kw)


def placed(name, symbol, x=0, y=0, **kw):
    return dict({"name": name, "symbol": symbol, "x": x, "y": y}, **kw)


def hot(name, x, y, w, h, **kw):
    """A hot spot: a clip that takes taps as one object, over what is drawn there."""
    sym = f"l8_hot_{w}x{h}"
    symbols.setdefault(sym, {"children": [{"rect": True, "width": w, "height": h, "color": "#00000000"}]})
    return placed(name, sym, x, y, mouseChildren=False, **kw)


def socket(name, x, y, w, h, **kw):
    """A hot spot drawn as an empty socket."""
    sym = f"l8_socket_{w}x{h}"
    symbols.setdefault(sym, {"children": [pic(f"socket_{w}x{h}", art.socket_art(w, h), w, h)]})
    return placed(name, sym, x, y, mouseChildren=False, **kw)


def item_pic(name, x, y, size, **kw):
    """An item lying in a view, drawn as its bar picture, named like the item."""
    sym = f"l8_pic_{name}_{size}"
    symbols.setdefault(sym, {"children": [{"art": f"art/items/{name}.svg", "width": size, "height": size}]})
    return placed(name, sym, x, y, mouseChildren=False, **kw)


def clip(sym, children, frames=1, **kw):
    symbols[sym] = dict({"frames": frames, "children": children} if frames > 1 else {"children": children}, **kw)
    return sym


def view(cls, frames=1, labels=None, children=()):
    s = {"class": cls}
    if frames > 1:
        s["frames"] = frames
    if labels:
        s["labels"] = labels
    s["children"] = list(children)
    symbols[cls] = s
    return s


def press_keys(n=6, low=0.9):
    """A press: the face sinks a little and comes back, over n frames."""
    return [{"frame": 1, "scale": 1}, {"frame": 3, "scale": low}, {"frame": n, "scale": 1}]


# ---- rooms ----

def rooms():
    view("g8_r1", 2, {"open": 2}, [
        pic("r1_room", art.r1_room(TILES_LIT), W, H, frames=1),
        pic("r1_room_open", art.r1_room(TILES_LIT, True), W, H, frames=2),
        hot("area", 416, 156, 192, 288, frames=1),
        hot("doorop", 416, 156, 192, 288, frames=2),
        placed("g8_weight", clip("l8_r1_weight", [pic("r1_weight", art.r1_weight_small(), 60, 90)]), 735, 318,
               mouse=False, mouseChildren=False),
    ])
    view("g8_r2", 1, None, [
        pic("r2_room", art.r2_room(), W, H),
        placed("y1_runner", clip("l8_r2_runner", [
            pic("r2_runner", art.runner_small(), 40, 26, 706, 270,
                keys=[{"frame": 1, "x": 706}, {"frame": 12, "x": 814}, {"frame": 24, "x": 706}])], 24),
               mouse=False, mouseChildren=False),
        placed("g8_rr", clip("l8_r2_rr", [pic("r2_rr", art.disc_item_small(), 44, 44)]), 316, 368,
               mouse=False, mouseChildren=False),
        placed("g8_yy", clip("l8_r2_yy", [pic("r2_yy", art.pan_right_small(), 100, 200)]), 528, 117,
               mouse=False, mouseChildren=False),
    ])
    view("g8_r3", 2, {"ready": 2}, [
        pic("r3_room", art.r3_room(), W, H),
        pic("r3_white", art.white_things(), W, H, frames=1),
        hot("t_r3_wb", 110, 280, 250, 260),
        hot("t_r3_zu", 690, 300, 250, 270),
    ])
    view("g8_r4", 1, None, [
        pic("r4_room", art.r4_room(), W, H),
        item_pic("g8_ff", 498, 258, 44, mouse=False),
        item_pic("g8_s", 330, 360, 40, mouse=False),
        item_pic("g8_ybtn", 726, 504, 48, mouse=False),
    ])


ROOM_TRIGGERS = {
    "r1": [("t_r1_door_top", 440, 78, 144, 60), ("t_r1_guijia", 146, 160, 214, 274), ("t_r1_l1", 686, 180, 160, 146),
           ("t_r1_zu", 716, 366, 236, 200)],
    "r2": [("t_r2_wall_ge", 146, 104, 188, 160), ("t_r2_pan", 426, 112, 208, 210), ("t_r2_y1", 686, 244, 190, 130),
           ("t_r2_box", 136, 316, 268, 136)],
    "r3": [("t_r3_w1", 300, 130, 120, 124), ("t_r3_w2", 604, 130, 120, 124)],
    "r4": [("t_r4_frame", 436, 100, 168, 194), ("t_r4_gui", 120, 284, 300, 206), ("t_r4_gui_bottom", 120, 492, 300, 100),
           ("t_r4_zu", 636, 166, 256, 300), ("t_r4_zudi", 636, 468, 256, 124)],
}


# ---- close-ups of room 1 ----

def room1():
    tiles = [placed(f"b{k}", clip("l8_tile", [pic("tile_lit", cu.tile_lit(), TILE_SIZE, TILE_SIZE)]),
                    *cu.tile_xy((k - 1) % 4, (k - 1) // 4), mouseChildren=False) for k in range(1, 17)]
    view("g8_r1_guijia", 1, None, [
        pic("guijia_bg", cu.guijia_bg(), W, H),
        *tiles,
        placed("box", clip("l8_box_open", [pic("box_open", cu.box_open(), 220, 260)]), 700, 236, mouse=False),
        item_pic("g8_ff", 752, 354, 110),
    ])

    ball_keys = lambda dx: [{"frame": 1, "x": -30}, {"frame": 6, "x": -30 + dx}, {"frame": 12, "x": -30}]
    ball = pic("ball", cu.ball(), 60, 60, -30, -30)
    clip("l8_ball_left", [dict(ball, keys=ball_keys(-230))], 12)
    clip("l8_ball_right", [dict(ball, keys=ball_keys(230))], 12)
    for right in (False, True):
        side = "right" if right else "left"
        # Each button's label is the way its arrow points, the same word as the arrow clue's frames.
        clip(f"l8_btn_{side}", [dict(pic(f"button_{side}", cu.push_button(right), 140, 140, -70, -70),
                                     keys=press_keys())], 6, labels={side: 1})
    view("g8_r1_l1", 3, {"ready": 2, "open": 3}, [
        pic("l1_bg", cu.l1_bg(), W, H, frames=1),
        pic("l1_bg_ready", cu.l1_bg(True), W, H, frames=2),
        pic("l1_bg_open", cu.l1_bg(True, True), W, H, frames=3),
        hot("area", 462, 60, 100, 110, frames=1),
        placed("ball1", "l8_ball_left", 440, 250, frames=[2, 3], mouseChildren=False),
        placed("ball2", "l8_ball_right", 584, 250, frames=[2, 3], mouseChildren=False),
        placed("btn1", "l8_btn_left", 320, 468, frames=[2, 3], mouseChildren=False),
        placed("btn2", "l8_btn_right", 704, 468, frames=[2, 3], mouseChildren=False),
        item_pic("g8_fc", 462, 315, 100, frames=3),
    ])

    door_keys = [{"frame": 19, "scaleX": 1}, {"frame": 26, "scaleX": 0.1}]
    clip("l8_zu_door_left", [pic("zu_door_left", cu.cabinet_door(312, 480, True), 312, 480)])
    clip("l8_zu_door_right", [pic("zu_door_right", cu.cabinet_door(312, 480, False), 312, 480, -312, 0)])
    view("g8_r1_zu", 26, {"ready": 19}, [
        pic("zu_bg", cu.zu_bg(), W, H),
        item_pic("g8_fw", 462, 196, 104, frames=[20, 26]),
        placed("l8_left_door", "l8_zu_door_left", 200, 90, keys=door_keys, mouse=False),
        placed("l8_right_door", "l8_zu_door_right", 824, 90, keys=door_keys, mouse=False),
        socket("area", 452, 250, 120, 120, frames=1),
        item_pic("g8_lf", 457, 255, 110, frames=[19, 20]),
    ])

    return pic("door_top", cu.door_top(TILES_LIT), W, H, frames=FRAME["r1-door-top"])


# ---- close-ups of room 2 ----

def room2():
    clip("l8_disc", [dict(pic("disc", cu.disc(), 140, 140, -70, -70), keys=press_keys(6, 0.93))], 6)
    discs = [placed(f"b{k + 1}", "l8_disc", x, y, mouseChildren=False, **({"rotation": 180} if k == 1 else {}))
             for k, (x, y) in enumerate(cu.DISC_XY)]
    view("g8_r2_box", 2, {"open": 2}, [
        pic("box_bg", cu.box_bg(), W, H, frames=1),
        pic("box_bg_open", cu.box_bg(True), W, H, frames=2),
        socket("area", 682, 230, 140, 140),
        *discs,
        item_pic("g8_paper", 452, 420, 110, frames=2),
    ])

    cx, cy, r = cu.PAN
    clip("l8_pan_right", [pic("pan_right", cu.pan_right(), r + 6, 2 * r + 6, 0, 0,
                              keys=[{"frame": 1, "x": 0}, {"frame": 4, "x": 10}, {"frame": 12, "x": 0}])], 12)
    clip("l8_runes", [pic("runes", cu.rune_ring(), 2 * r + 60, 2 * r + 60, 0, 0,
                          keys=[{"frame": 1, "alpha": 0}, {"frame": 6, "alpha": 1}, {"frame": 12, "alpha": 0}])], 12)
    buttons = []
    for m in range(1, 7):
        sym = clip(f"l8_symbtn_{m}", [pic(f"symbtn_{m}", cu.symbol_button(m), 100, 90)])
        bx, by = cu.PAN_BUTTONS[m - 1]
        buttons.append(placed(f"b{m}", sym, bx - 50, by - 45, alpha=0.6, mouseChildren=False))
    view("g8_r2_pan", 32, {"ready": 2}, [
        pic("pan_bg", cu.pan_bg(), W, H),
        hot("area", cx, cy - r, r, 2 * r, frames=1),
        placed("g8_yy", "l8_pan_right", cx - 3, cy - r - 3, frames=[2, 32], mouseChildren=False),
        placed("syms", "l8_runes", cx - r - 30, cy - r - 30, frames=[2, 32], mouse=False, mouseChildren=False),
        pic("pan_cover", cu.pan_cover(), 96, 96, cx - 48, cy - 48, frames=[1, 28],
            keys=[{"frame": 3, "alpha": 1, "scale": 1}, {"frame": 28, "alpha": 0, "scale": 0.4}]),
        item_pic("g8_ybtn", cx - 44, cy - 44, 88, frames=[29, 32]),
        *buttons,
    ])

    clip("l8_runner", [pic("runner", cu.runner(), 120, 60,
                           keys=[{"frame": 1, "x": 0}, {"frame": 12, "x": 520}, {"frame": 24, "x": 0}])], 24)
    view("g8_r2_y1", 2, {"open": 2}, [
        pic("y1_bg", cu.y1_bg(), W, H, frames=1),
        pic("y1_bg_open", cu.y1_bg(True), W, H, frames=2),
        placed("runner", "l8_runner", 200, 115, mouse=False, mouseChildren=False),
        item_pic("g8_fw2", 422, 240, 180, blend="subtract", alpha=0.5),
        item_pic("g8_key1", 457, 450, 110, frames=2),
    ])
    return pic("wall_ge", cu.wall_ge(), W, H, frames=FRAME["r2-wall-ge"])


# ---- close-ups of room 3 ----

def room3():
    cx, cy, r = cu.GAUGE
    clip("l8_needle", [pic("needle", cu.needle(), 40, 200, -20, -160)])
    for cls, piece, rim, emblem in (("g8_r3_w1", "g8_fc", cu.RIM1, cu.emblem_fc),
                                    ("g8_r3_w2", "g8_symbol", cu.RIM2, cu.emblem_symbol)):
        n = cls[-1]
        view(cls, 16, {"ready": 2}, [
            pic(f"gauge{n}_bg", cu.gauge_bg(rim, lambda s, x, y, e=emblem: e(s, x, y, 36)), W, H),
            hot("area", *cu.GAUGE_SOCKET, 140, 120, frames=1),
            item_pic(piece, cu.GAUGE_SOCKET[0] + 20, cu.GAUGE_SOCKET[1] + 10, 100, frames=[2, 16]),
            placed("needle", "l8_needle", cx, cy, mouseChildren=False),
            pic(f"gauge{n}_cover", cu.gauge_cover(rim), 2 * r + 20, 2 * r + 20, cx - r - 10, cy - r - 10,
                frames=[1, 15], keys=[{"frame": 2, "y": cy - r - 10, "alpha": 1},
                                      {"frame": 15, "y": cy - r - 330, "alpha": 0}]),
        ])

    lights = [placed(f"n{k + 1}", clip("l8_light", [pic("light_lit", cu.light_lit(), 100, 100, -50, -50)]), x, y,
                     mouseChildren=False) for k, (x, y) in enumerate(LIGHT_SPOTS)]
    view("g8_r3_wb", 2, {"open": 2}, [
        pic("wb_bg", cu.wb_bg(), W, H),
        *lights,
        pic("wb_hatch", cu.hatch_open(), 200, 190, 150, 462, frames=2),
        item_pic("g8_yy", 200, 472, 100, frames=2),
    ])

    clip("l8_symtile", [pic(f"symtile_{m}", cu.symbol_tile(m), 90, 100, frames=m) for m in range(1, 7)], 6)
    for m in range(1, 5):
        clip(f"l8_numbtn_{m}", [dict(pic(f"numbtn_{m}", cu.number_button(m), 110, 110, -55, -55),
                                     keys=press_keys())], 6)
    view("g8_r3_zu", 26, None, [
        pic("zu3_bg", cu.zu3_bg(), W, H),
        item_pic("g8_rr", 462, 285, 100, frames=[20, 26]),
        pic("zu3_drawer", cu.drawer(), 364, 150, 330, 260,
            keys=[{"frame": 2, "alpha": 1, "y": 260}, {"frame": 19, "alpha": 0, "y": 300}], frames=[1, 19]),
        *[placed(f"n{i}", "l8_symtile", 212 + (i - 1) * 102, 105, mouseChildren=False) for i in range(1, 7)],
        *[placed(f"btn_{m}", f"l8_numbtn_{m}", 330 + (m - 1) * 120, 490, mouseChildren=False) for m in range(1, 5)],
    ])


# ---- close-ups of room 4 ----

def room4():
    clip("l8_mark", [pic(f"mark_{m}", cu.mark_tile(m), 76, 100, frames=m) for m in range(1, 5)], 4)
    view("g8_r4_frame", 20, {"ready": 12}, [
        pic("frame_bg", cu.frame_bg(), W, H),
        *[placed(f"n{k}", "l8_mark", 312 + (k - 1) * 84, 190, frames=[14, 20], mouseChildren=False)
          for k in range(1, 6)],
        item_pic("g8_lf", 462, 340, 100, frames=[14, 20]),
        pic("painting", cu.painting(), 500, 420, 262, 70,
            keys=[{"frame": 13, "scaleY": 1}, {"frame": 20, "scaleY": 0.02}]),
        hot("area", 452, 490, 120, 56, frames=1),
        item_pic("g8_ff", 480, 482, 64, frames=[12, 20], name_override="area_press"),
    ])

    faces = [pic(f"top_{k + 1}", cu.top_face(k), 220, 200, frames=k + 1) for k in range(4)]
    clip("l8_top", faces + [item_pic("g8_symbol", 72, 86, 66, frames=3)], 4)
    view("g8_r4_zu", 2, {"open": 2}, [
        pic("zu4_bg", cu.zu4_bg(), W, H, frames=1),
        pic("zu4_bg_open", cu.zu4_bg(True), W, H, frames=2),
        placed("topp", "l8_top", 402, 34),
        hot("area", 472, 360, 80, 110, frames=1),
        item_pic("g8_s", 457, 320, 110, frames=2),
    ])

    clip("l8_wheel", [pic("wheel", cu.wheel(), 110, 170),
                      {"name": "num", "text": "0", "x": 0, "y": 42, "width": 110, "height": 86, "size": 72,
                       "bold": True, "align": "center", "color": "#2a1a0c"}])
    view("g8_r4_zudi", 4, {"ready": 2, "show": 3, "open": 4}, [
        pic("zudi_bg", cu.zudi_bg("wait"), W, H, frames=[1, 2]),
        pic("zudi_bg_show", cu.zudi_bg("show"), W, H, frames=3),
        pic("zudi_bg_open", cu.zudi_bg("open"), W, H, frames=4),
        hot("area", 442, 290, 140, 140, frames=1),
        placed("g8_ybtn", clip("l8_zudi_button", [pic("zudi_button", cu.round_button(), 140, 140)]), 442, 290,
               frames=2, mouseChildren=False),
        *[placed(f"n{k}", "l8_wheel", 262 + (k - 1) * 130, 215, frames=[3, 4], mouseChildren=False)
          for k in range(1, 5)],
        item_pic("g8_doorkey", 457, 440, 110, frames=4),
    ])

    view("g8_r4_gui", 2, {"ready": 2}, [
        pic("gui_bg", cu.gui_bg(), W, H),
        item_pic("g8_weight", cu.GUI_DOOR[0] + 270, 320, 120, visible=False),
        placed("door", clip("l8_slide_door", [pic("slide_door", cu.sliding_door(), 440, 330)]), *cu.GUI_DOOR,
               mouseChildren=False),
        hot("area", *cu.GUI_SOCKET, 80, 100, frames=1),
        pic("gui_piece", items.item(items.s_piece), 80, 80, cu.GUI_SOCKET[0], cu.GUI_SOCKET[1] + 10, frames=2),
    ])

    clip("l8_arrow", [pic("arrow_right", cu.painted_arrow(True), 84, 56, -42, -28, frames=1),
                      pic("arrow_left", cu.painted_arrow(False), 84, 56, -42, -28, frames=2)], 2,
         labels={"right": 1, "left": 2})
    view("g8_r4_gui_bottom", 1, None, [
        pic("gui_bottom_bg", cu.gui_bottom_bg(), W, H),
        *[placed(f"n{k}", "l8_arrow", 152 + (k - 1) * 103, 300, alpha=0.6, mouseChildren=False,
                 pose={"rotationX": 35}) for k in range(1, 9)],
        item_pic("g8_chisel", 452, 420, 120),
    ])


def viewer_views():
    view("g8_fw_v", 1, None, [{"rect": True, "width": 450, "height": 450, "x": -225, "y": -225, "color": "#00000000"}])
    view("g8_paper_v", 1, None, [{"name": "nums", "text": "", "x": -170, "y": -36, "width": 340, "height": 72,
                                  "size": 54, "bold": True, "align": "center", "color": "#2a1a0c"}])


def arrows():
    out = []
    for name, d, x, y, w, h in (("a_left", "left", 10, 275, 70, 90), ("a_right", "right", 944, 275, 70, 90),
                                ("a_down", "down", 464, 572, 96, 64)):
        sym = clip(f"l8_arrow_{d}", [pic(f"nav_{d}", art.arrow_nav(d), w, h)])
        out.append(placed(name, sym, x, y, mouseChildren=False))
    return out


def fix_names(children):
    """item_pic's name_override: a picture of an item that acts as another hot spot."""
    for c in children:
        if "name_override" in c:
            c["name"] = c.pop("name_override")


def scene():
    rooms()
    door_top = room1()
    wall_ge = room2()
    room3()
    room4()
    viewer_views()
    children = []
    for label in LABELS:
        cls = "g8_" + label.replace("-", "_")
        if cls in symbols:
            children.append(placed(cls, cls, 0, 0, frames=FRAME[label]))
        elif label == "r1-door-top":
            children.append(door_top)
        elif label == "r2-wall-ge":
            children.append(wall_ge)
    for room, triggers in ROOM_TRIGGERS.items():
        for name, x, y, w, h in triggers:
            children.append(hot(name, x, y, w, h, frames=FRAME[room]))
    children += arrows()
    symbols["gameScene8"] = {"class": "gameScene8", "frames": len(LABELS), "labels": FRAME, "children": children}
    for s in symbols.values():
        fix_names(s.get("children", []))


def item_pictures():
    for name, draw in items.ITEMS.items():
        with open(os.path.join(ASSETS, "art", "items", name + ".svg"), "w", encoding="utf-8") as f:
            f.write(items.item(draw))


def clues():
    """What each clue shows, as drawn, for the tests that tie clues to puzzles."""
    return {
        "tiles": {"grid": [4, 4], "lit": [list(c) for c in cu.tile_cells(TILES_LIT)]},
        "lights": [{"number": k + 1, "x": round(x, 1), "y": round(y, 1)}
                   for k, (x, y) in enumerate(cu.clue_light_xy(*p) for p in LIGHT_SPOTS)],
        "gauges": GAUGE_GOALS,
        "arrow_frames": {"1": "right", "2": "left"},
        "marks": {f"mark_{m}": m for m in range(1, 5)} | {f"numbtn_{m}": m for m in range(1, 5)},
        "symbols": {f"symtile_{m}": m for m in range(1, 7)} | {f"symbtn_{m}": m for m in range(1, 7)},
    }


def main():
    os.makedirs(os.path.join(ASSETS, ART), exist_ok=True)
    scene()
    item_pictures()
    with open(os.path.join(ASSETS, "symbols", "scene8.json"), "w", encoding="utf-8") as f:
        f.write(json.dumps({"symbols": symbols}, indent=1) + "\n")
    with open(os.path.join(ASSETS, ART, "clues.json"), "w", encoding="utf-8") as f:
        f.write(json.dumps(clues(), indent=1) + "\n")
    # Pictures no symbol names any more go.
    for f in os.listdir(os.path.join(ASSETS, ART)):
        if f.endswith(".svg") and f[:-4] not in written:
            os.remove(os.path.join(ASSETS, ART, f))
    print(f"scene8.json: {len(symbols)} symbols; {len(set(written))} pictures")


if __name__ == "__main__":
    main()

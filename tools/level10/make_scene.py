#!/usr/bin/env python3
"""Level 10's content, written whole: the scene's symbols (frame labels,
views, hot spots, moving parts) into assets/symbols/scene10.json, every
picture they place into assets/art/level10/, the seventeen item pictures
into assets/art/items/, and beside the pictures clues.json, which says what
the murals and the paper show; the unit tests read it to tie each clue to
its lock.

    python3 tools/level10/make_scene.py

Where things stand is in layout.py; the drawing is in parts.py, rooms.py,
closeups.py and items.py.
"""

import math
import os
import sys

sys.dont_write_bytecode = True  # no caches left beside the script
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(1, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

import closeups as cu  # noqa: E402
from arrowkeys import down_arrow_keys  # noqa: E402
import items  # noqa: E402
import rooms  # noqa: E402
from layout import (ARROW_CENTRE, ARROW_RING, ARROW_SIZE, COMPARTMENT, DIAL_R, DIAL_XY, FIGURE_SIZE,  # noqa: E402
                    FIGURE_XY, PAPER_SYMBOL, PAPER_XY, R1_TRIGGERS, R2_TRIGGERS, R3_TRIGGERS, R4, R4_TRIGGERS,
                    TKEY_SOCKET)
from parts import FIGURES, arrow_angle, figure_art, symbol_art  # noqa: E402
from scenekit import SceneKit  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ASSETS = os.path.join(ROOT, "assets")
ART = "art/level10"

# The fixed orders the clues show (the game's code holds the same answers).
FIGURE_ORDER = [3, 5, 4, 6, 2, 7, 1]   # the figures pressed, s3 first
ARROW_ORDER = [5, 3, 4, 1, 2]          # the arrows pressed, a5 first

LABELS = ["r1", "r2", "r3", "r4",
          "r1skull", "r1box", "r1boxin", "r1top1", "r1top2", "r1zu",
          "r2bed", "r2beddown", "r2tong", "r2c", "r2wy",
          "r3wb", "r3f", "r3wd", "r3z1", "r3z1in", "r3z2",
          "r4brick", "r4face", "r4gang", "r4head", "r4lazu", "r4lock"]
FRAME = {label: i + 1 for i, label in enumerate(LABELS)}
# Views the scene shows under names of their own; the others bear their class's name.
VIEW_NAMES = {"r1box": "r1box", "r2bed": "r2bed", "r2tong": "r2tong", "r2wy": "r2wyuan", "r4brick": "r4brick1"}

KIT = SceneKit(ASSETS, ART, "l10")
symbols = KIT.symbols
pic, placed, hot, item_pic, look, clip, view, keys = (KIT.pic, KIT.placed, KIT.hot, KIT.item_pic, KIT.look, KIT.clip,
                                                      KIT.view, KIT.keys)


# ---- rooms ----

def rooms_():
    pictures = rooms.room_pictures()
    figure_kinds = [FIGURES[n] for n in FIGURE_ORDER]
    backgrounds = {
        "r1": rooms.r1_room(rooms.figures_clue(figure_kinds), rooms.arrows_clue()),
        "r2": rooms.r2_room(), "r3": rooms.r3_room(), "r4": rooms.r4_room(),
    }
    for room, bg in backgrounds.items():
        children = [pic(f"{room}_room", bg, 1024, 640)]
        for name, ((x, y, w, h), svg) in pictures[room].items():
            if name == "doorop":  # the one picture a room takes taps on: in the doorway, not its glow
                dx, dy, dw, dh = R4["door"]
                sym = clip(f"l10_{room}_{name}", [pic(f"{room}_{name}", svg, w, h, mouse=False),
                                                  {"rect": True, "width": dw, "height": dh, "x": dx - x, "y": dy - y,
                                                   "color": "#00000000"}])
                children.append(placed(name, sym, x, y, mouseChildren=False))
            else:
                children.append(look(name, clip(f"l10_{room}_{name}", [pic(f"{room}_{name}", svg, w, h)]), x, y))
        view(f"g10_{room}", 1, children)


ROOM_TRIGGERS = {"r1": R1_TRIGGERS, "r2": R2_TRIGGERS, "r3": R3_TRIGGERS, "r4": R4_TRIGGERS}


# ---- room 1 ----

def room1():
    view("g10_r1skull", 1, [
        pic("skull_bg", cu.skull_bg(), 1024, 640),
        placed("swordon", clip("l10_dagger_lying", [pic("dagger_lying", cu.dagger_lying(), 410, 100)]), 310, 150,
               mouseChildren=False),
        item_pic("g10_sword", 456, 136, 120),
    ])

    # The X-hole: frame 1 empty; from 2 the button set in, pressed over 3 to 14; the lid shows at 15.
    press = keys((3, {"scale": 1, "x": 0, "y": 0}), (8, {"scale": 0.86, "x": 12.6, "y": 12.6}),
                 (14, {"scale": 1, "x": 0, "y": 0}))
    view("g10_szblockOn", 20, [
        hot("area1", 0, 0, 180, 180, frames=1),
        dict(pic("x_button", cu.x_button_art(), 180, 180), frames=[2, 20], keys=press),
        hot("area2", 0, 0, 180, 180, frames=[2, 20]),
    ])
    view("g10_mc_r1boxgai", 1, [pic("box_lid", cu.box_lid(), 684, 140), hot("area3", 20, 10, 644, 120)])
    view("g10_r1box", 1, [
        pic("box_front", cu.box_front(), 1024, 640),
        placed("szblock", "g10_szblockOn", 422, 270),
        placed("boxgai", "g10_mc_r1boxgai", 170, 10),
    ])
    view("g10_r1boxin", 1, [pic("box_inside", cu.box_inside(), 1024, 640), item_pic("g10_tkey", 437, 250, 150)])

    figures = [FIGURES[n] for n in FIGURE_ORDER]
    top1 = pic("mural_figures", cu.figures_mural(figures), 1024, 640, frames=FRAME["r1top1"])
    top2 = pic("mural_arrows", cu.arrows_mural({a: i + 1 for i, a in enumerate(ARROW_ORDER)}), 1024, 640,
               frames=FRAME["r1top2"])

    # The cover: the crowbar goes in (2 to 18), prises it up and off (18 to 48); the button shows from 32.
    view("g10_topzugai_mv", 55, [
        item_pic("g10_z1", 452, 210, 120, frames=[32, 55]),
        dict(pic("cover", cu.cover_art(), 680, 130, 172, 200), frames=[1, 55],
             keys=keys((18, {"x": 172, "y": 200, "rotation": 0}), (30, {"x": 200, "y": 130, "rotation": -6}),
                       (48, {"x": 700, "y": 60, "rotation": 18}), (55, {"x": 700, "y": 60, "rotation": 18}))),
        dict(pic("crowbar", cu.crowbar_art(), 400, 220, 470, 250), frames=[2, 48],
             keys=keys((2, {"x": 700, "y": 300, "alpha": 0}), (10, {"x": 470, "y": 250, "alpha": 1}),
                       (18, {"x": 470, "y": 250}), (30, {"x": 490, "y": 190, "rotation": -8}),
                       (48, {"x": 1060, "y": 100, "rotation": -8, "alpha": 0}))),
        hot("area1", 172, 200, 680, 110, frames=1),
    ])
    zu = [pic("chest_top", cu.chest_top(), 1024, 640, frames=FRAME["r1zu"]),
          placed("g10_topzugai_mv", "g10_topzugai_mv", 0, 0, frames=FRAME["r1zu"])]
    return [top1, top2] + zu


# ---- room 2 ----

def room2():
    # The bed opens (2 to 5): the blanket drawn back off its board.
    fork = keys((1, {"x": 1100, "alpha": 0}), (2, {"x": 1040, "alpha": 1}), (12, {"x": 610}), (16, {"x": 580}),
                (20, {"x": 610}), (24, {"x": 590}), (30, {"x": 1100}))
    view("g10_mc_cazimv", 30, [dict(pic("fork", cu.fork_art(), 410, 70, 1100, 272), keys=fork)])
    view("g10_r2bed", 5, [
        pic("bed_bg", cu.bed_bg(), 1024, 640),
        item_pic("g10_paper", 440, 250, 130, frames=5),
        dict(pic("blanket", cu.blanket(), 830, 395, 100, 176), frames=[1, 4],
             keys=keys((1, {"x": 100, "scaleX": 1, "alpha": 1}), (4, {"x": 800, "scaleX": 0.2, "alpha": 0.6}))),
        hot("area1", 100, 176, 820, 380, frames=1),
        look("cazim", "g10_mc_cazimv", 0, 0, frames=5),
    ])

    view("g10_r2beddown", 1, [
        pic("under_bed", cu.under_bed(), 1024, 640),
        placed("bowl1", clip("l10_bowl_lying", [pic("bowl_lying", cu.bowl_lying(), 240, 150)]), 392, 360,
               mouseChildren=False),
        item_pic("g10_bowl", 442, 360, 140),
    ])

    view("g10_bowl_mv", 15, [dict(pic("bowl_falling", cu.bowl_falling(), 340, 200, 260, -260),
                                  keys=keys((1, {"y": -260, "alpha": 0}), (2, {"y": -220, "alpha": 1}),
                                            (15, {"y": 130})))])
    view("g10_r2tong", 2, [
        pic("basin_bg", cu.basin_bg(), 1024, 640, frames=1),
        pic("basin_bg_caught", cu.basin_bg(True), 1024, 640, frames=2),
        hot("area1", 260, 170, 340, 200, frames=1),
        item_pic("g10_steye", 600, 226, 130),
        look("bowlmv", "g10_bowl_mv", 0, 0, frames=1),
    ])

    # The hidden door: the block set in (2), the door slides aside (2 to 15) on the handle.
    slide = keys((2, {"x": 300}), (15, {"x": -130}))
    view("g10_r2c", 15, [
        pic("hidden_bg", cu.hidden_bg(), 1024, 640),
        item_pic("g10_hkey", 452, 290, 120, frames=15),
        dict(pic("hidden_door", cu.hidden_door(), 424, 520, 300, 60), keys=slide),
        dict(pic("hidden_block", cu.block_art(), 100, 100, 462, 300), frames=[2, 15],
             keys=keys((2, {"x": 462}), (15, {"x": 32}))),
        pic("hidden_wall_left", cu.hidden_wall_left(), 1024, 640, clip=[0, 0, 300, 640]),
        hot("area1", 462, 300, 100, 100, frames=1),
        hot("area2", 300, 60, 424, 500, frames=2),
    ])

    figures = []
    for k in range(1, 8):
        kind = FIGURES[k]
        glow_keys = keys((1, {"alpha": 0}), (2, {"alpha": 1}), (12, {"alpha": 0}))
        sym = view(f"g10_mc_sxmv{k}", 12, [
            pic(f"figure_{kind}", figure_art(kind), FIGURE_SIZE, FIGURE_SIZE),
            dict(pic(f"figure_{kind}_lit", figure_art(kind, True), FIGURE_SIZE, FIGURE_SIZE), keys=glow_keys),
            hot("area1", 0, 0, FIGURE_SIZE, FIGURE_SIZE),
        ])
        cx, cy = FIGURE_XY[k - 1]
        figures.append(placed(f"s{k}", sym, cx - FIGURE_SIZE / 2, cy - FIGURE_SIZE / 2))
    x, y, w, h = TKEY_SOCKET
    view("g10_mc_tkeyon", 20, [
        hot("area1", 0, 0, w, h, frames=1),
        dict(pic("tkey_set", cu.six_legs_art(), w, h), frames=[2, 20],
             keys=keys((3, {"rotation": 0, "x": 0, "y": 0}), (17, {"rotation": 60, "x": 41.96, "y": -21.96}),
                       (18, {"rotation": 0, "x": 0, "y": 0}))),
        hot("area2", 0, 0, w, h, frames=[2, 20]),
    ])
    cx, cy, cw, ch = COMPARTMENT
    view("g10_mc_r2wyct", 1, [pic("compartment_open", cu.compartment_open(), cw, ch),
                              item_pic("g10_key1", cw / 2 - 70, ch / 2 - 70, 140)])
    view("g10_r2wy", 1, [
        pic("figure_wall_bg", cu.figure_wall_bg(), 1024, 640),
        *figures,
        placed("tkeyon", "g10_mc_tkeyon", x, y),
        placed("ct", "g10_mc_r2wyct", cx, cy),
    ])


# ---- room 3 ----

def room3():
    arrows = []
    size = ARROW_SIZE * 3.2
    for k in range(1, 6):
        sym = view(f"g10_r3warrs{k}", 8, [
            pic(f"arrow_{k}", cu.arrow_art(k), size, size),
            dict(pic(f"arrow_{k}_lit", cu.arrow_art(k, True), size, size),
                 keys=keys((1, {"alpha": 0}), (2, {"alpha": 1}), (8, {"alpha": 0}))),
            hot("area1", size * 0.2, size * 0.2, size * 0.6, size * 0.6),
        ])
        a = math.radians(arrow_angle(k))
        px, py = ARROW_CENTRE[0] + ARROW_RING * math.cos(a), ARROW_CENTRE[1] + ARROW_RING * math.sin(a)
        arrows.append(placed(f"a{k}", sym, round(px - size / 2, 1), round(py - size / 2, 1), frames=1))
    a1x, a1y = ARROW_CENTRE[0], ARROW_CENTRE[1] - ARROW_RING
    view("g10_r3wb", 2, [
        pic("arrow_wall_bg", cu.arrow_wall_bg(), 1024, 640, frames=1),
        pic("arrow_wall_bg_open", cu.arrow_wall_bg(True), 1024, 640, frames=2),
        hot("area1", a1x - ARROW_SIZE * 0.7, a1y - ARROW_SIZE * 0.7, round(ARROW_SIZE * 1.4), round(ARROW_SIZE * 1.4),
            frames=1),
        *arrows,
        item_pic("g10_plier", ARROW_CENTRE[0] - 60, ARROW_CENTRE[1] - 60, 120, frames=2),
    ])

    dial_size = DIAL_R * 2 + 4
    disc = pic("dial_disc", cu.dial_disc(), dial_size, dial_size)
    clip("l10_dial", [disc] + [pic(f"symbol_{k}", symbol_art(k), 96, 96, dial_size / 2 - 48, dial_size / 2 - 48,
                                   frames=k) for k in range(1, 9)], 8)
    view("g10_r3f", 2, [
        pic("dial_box_bg", cu.dial_box_bg(), 1024, 640, frames=1),
        pic("dial_box_bg_open", cu.dial_box_bg(True), 1024, 640, frames=2),
        *[placed(f"p{k + 1}", "l10_dial", cx - dial_size / 2, cy - dial_size / 2, frames=1, mouseChildren=False)
          for k, (cx, cy) in enumerate(DIAL_XY)],
        item_pic("g10_crowbar", 412, 200, 200, frames=2),
    ])

    view("g10_r3wd", 2, [
        pic("wall_door_bg", cu.wall_door_bg(), 1024, 640, frames=1),
        pic("wall_door_bg_open", cu.wall_door_bg(True), 1024, 640, frames=2),
        hot("area1", 340, 120, 344, 400, frames=1),
        item_pic("g10_lblock", 452, 320, 120, frames=2),
    ])

    view("g10_r3z1", 1, [pic("pillar_bg", cu.pillar_bg(), 1024, 640), hot("t_r3z1in", 422, 220, 180, 200)])

    # The niche: the button goes in (2 to 5), is pressed (6 to 9) and the inner plate sinks away (9 to 15).
    view("g10_r3z1in", 15, [
        pic("niche_bg", cu.niche_bg(), 1024, 640),
        item_pic("g10_jiao", 422, 220, 180, frames=15),
        dict(pic("niche_panel", cu.niche_panel(), 400, 370, 312, 110), frames=[1, 15],
             keys=keys((9, {"y": 110, "alpha": 1}), (15, {"y": 400, "alpha": 0}))),
        dict(pic("niche_button", cu.niche_button(), 150, 150, 437, 225), frames=[2, 14],
             keys=keys((2, {"scale": 1.4, "x": 407, "y": 195, "alpha": 0}), (5, {"scale": 1, "x": 437, "y": 225, "alpha": 1}),
                       (7, {"scale": 0.9, "x": 444.5, "y": 232.5}), (9, {"y": 232.5, "alpha": 1}),
                       (14, {"y": 520, "alpha": 0}))),
        hot("area1", 437, 225, 150, 150, frames=1),
        hot("area2", 437, 225, 150, 150, frames=5),
    ])

    # The flower socket: the flower set in (2), turned a fifth round and the side opened (3 to 10).
    view("g10_r3z2", 10, [
        pic("flower_bg", cu.flower_bg(), 1024, 640),
        item_pic("g10_triangle", 452, 430, 120, frames=10),
        dict(pic("flower_panel", cu.stone_panel(200, 120, 5), 200, 120, 412, 430),
             keys=keys((3, {"y": 430, "alpha": 1}), (10, {"y": 560, "alpha": 0}))),
        dict(pic("flower_set", cu.flower_art(), 320, 140, 352, 210), frames=[2, 10]),
        hot("area1", 362, 220, 300, 120, frames=1),
        hot("area2", 362, 220, 300, 120, frames=2),
    ])


# ---- room 4 ----

def room4():
    x, y, w, h = cu.ODD_TILE
    dag = keys((1, {"x": 1100, "y": 300, "rotation": 0, "alpha": 0}), (2, {"x": 1000, "alpha": 1}),
               (12, {"x": 520, "y": 300}), (20, {"x": 520, "y": 280, "rotation": -12}),
               (28, {"x": 520, "y": 250, "rotation": -20}), (40, {"x": 1100, "y": 250, "rotation": -20, "alpha": 0}))
    view("g10_mc_swordmv", 40, [dict(pic("dagger_prising", cu.part(410, 100, lambda s: cu.dagger(s, 400, 50, 20, 50)),
                                         410, 100), keys=dag)])
    view("g10_mc_brick_m", 1, [pic("tile_lifted", cu.tile_lifted(), 410, 220, x, y - 60),
                               item_pic("g10_szblock", x + 36, y + 16, 120)])
    view("g10_r4brick", 1, [
        pic("floor_bg", cu.floor_bg(), 1024, 640),
        placed("brickmv", "g10_mc_brick_m"),
        hot("area1", x, y, w, h),
        look("swordmv", "g10_mc_swordmv"),
    ])

    (lx, ly), (rx, ry) = cu.FACE_EYES
    eye = pic("face_eye", cu.eye_art(), 120, 80)
    clip("l10_face_eye", [eye])
    set_in = keys((2, {"alpha": 0, "scale": 1.3}), (4, {"alpha": 1, "scale": 1}))
    mx, my, mw, mh = cu.FACE_MOUTH
    view("g10_r4face", 10, [
        pic("face_bg", cu.face_bg(), 1024, 640),
        dict(pic("face_jaw", cu.jaw_art(), 240, 106, mx, my - 6), frames=[1, 10],
             keys=keys((5, {"y": my - 6, "alpha": 1}), (10, {"y": my + 80, "alpha": 0}))),
        item_pic("g10_flowerkey", mx + mw / 2 - 55, my - 5, 110, frames=10),
        look("eye1", "l10_face_eye", lx - 60, ly - 40, frames=[2, 10], keys=set_in),
        look("eye2", "l10_face_eye", rx - 60, ry - 40, frames=[2, 10], keys=set_in),
        hot("area1", lx - 80, ly - 50, rx - lx + 160, 100, frames=1),
        hot("area2", lx - 80, ly - 50, rx - lx + 160, 100, frames=4),
    ])

    view("g10_r4gang", 10, [
        pic("slot_bg", cu.slot_bg(), 1024, 640),
        dict(pic("slot_hatch", cu.hatch_art(), 200, 110, 412, 440), keys=keys((3, {"y": 440, "alpha": 1}),
                                                                               (10, {"y": 560, "alpha": 0}))),
        dict(pic("handle_set", cu.handle_art(), 200, 290, 412, 110), frames=[2, 10],
             keys=keys((3, {"y": 110}), (7, {"y": 150}), (10, {"y": 140}))),
        item_pic("g10_cazi", 452, 435, 120, frames=10),
        hot("area1", 452, 150, 120, 180, frames=1),
        hot("area2", 432, 150, 160, 240, frames=2),
    ])

    view("g10_r4head", 10, [
        pic("head_bg", cu.head_bg(), 1024, 640),
        dict(pic("head_plate", cu.head_plate(), 96, 64, 464, 213), frames=[1, 10],
             keys=keys((4, {"y": 213, "alpha": 1}), (10, {"y": 120, "alpha": 0}))),
        dict(pic("head_horn", cu.horn_art(), 300, 320, 482, 40), frames=[2, 10],
             keys=keys((2, {"alpha": 0}), (4, {"alpha": 1}))),
        item_pic("g10_doorkey", 452, 185, 120, frames=10),
        hot("area1", 566, 214, 120, 120, frames=1),
    ])

    view("g10_r4lazu", 5, [
        pic("drawer_bg", cu.drawer_bg(), 1024, 640),
        dict(pic("drawer_inside", cu.drawer_inside(), 664, 140, 180, 300), frames=[2, 5],
             keys=keys((2, {"alpha": 0}), (5, {"alpha": 1}))),
        dict(pic("drawer_front", cu.drawer_art(), 664, 220, 180, 300),
             keys=keys((1, {"y": 300, "scale": 1, "x": 180}), (5, {"y": 400, "scale": 1.08, "x": 153.4}))),
        hot("area1", 180, 300, 664, 220, frames=1),
        hot("area2", 153, 400, 717, 237, frames=5),
    ])

    pull = keys((2, {"x": 1100, "y": 190, "alpha": 0}), (3, {"x": 1040, "alpha": 1}), (14, {"x": 560, "y": 190}),
                (20, {"x": 560}), (34, {"x": 1100, "alpha": 1}), (35, {"alpha": 0}))
    carried = keys((1, {"x": 454, "y": 224}), (20, {"x": 454, "y": 224}), (34, {"x": 994, "y": 224}))
    view("g10_r4lock", 35, [
        pic("lock_bg", cu.lock_bg(), 1024, 640),
        dict(pic("lock_debris", cu.debris_art(), 116, 92, 454, 224), frames=[1, 34], keys=carried),
        dict(pic("lock_pliers", cu.pliers_art(), 320, 160, 1100, 190), frames=[2, 35], keys=pull),
        hot("area1", 442, 200, 140, 250, frames=1),
        hot("area2", 442, 200, 140, 250, frames=35),
    ])


def viewer_views():
    view("g10_vm_paper", 1, [
        pic("old_paper", cu.old_paper(), 460, 320, -230, -160),
        *[placed(f"p{k + 1}", "l10_paper_symbol", x - PAPER_SYMBOL / 2, y - PAPER_SYMBOL / 2)
          for k, (x, y) in enumerate(PAPER_XY)],
    ])
    clip("l10_paper_symbol", [dict(pic(f"symbol_{k}", symbol_art(k), PAPER_SYMBOL, PAPER_SYMBOL), frames=k)
                              for k in range(1, 9)], 8)


def arrows():
    out = []
    for name, d, x, y, w, h in (("a_left", "left", 10, 275, 70, 90), ("a_right", "right", 944, 275, 70, 90),
                                ("a_down", "down", 464, 572, 96, 64)):
        sym = clip(f"l10_arrow_{d}", [pic(f"nav_{d}", cu.nav_arrow(d, w, h), w, h)])
        aside = {"keys": down_arrow_keys(x, len(LABELS), {FRAME["r4lazu"]})} if d == "down" else {}
        out.append(placed(name, sym, x, y, mouseChildren=False, **aside))
    return out


def scene():
    rooms_()
    loose = room1()
    room2()
    room3()
    room4()
    viewer_views()
    children = list(loose)
    for label in LABELS:
        cls = "g10_" + label
        if cls in symbols:
            children.append(placed(VIEW_NAMES.get(label, cls), cls, 0, 0, frames=FRAME[label]))
    for room, triggers in ROOM_TRIGGERS.items():
        for name, (x, y, w, h) in triggers.items():
            children.append(hot(name, x, y, w, h, frames=FRAME[room]))
    children += arrows()
    symbols["gameScene10"] = {"class": "gameScene10", "frames": len(LABELS), "labels": FRAME, "children": children}


def clues():
    """The murals' and the paper's signs as the art draws them."""
    return {
        # the mural of r1top1: the figures' drawings left to right
        "figure_mural": [f"figure_{FIGURES[n]}" for n in FIGURE_ORDER],
        # the mural of r1top2: each arrow of the ring by the way it points, with its dots
        "arrow_mural": [{"angle": arrow_angle(k), "dots": ARROW_ORDER.index(k) + 1} for k in range(1, 6)],
        # the dials and the paper: frame k shows this symbol's drawing
        "symbols": {str(k): f"symbol_{k}" for k in range(1, 9)},
    }


def main():
    scene()
    for name, draw in items.ITEMS.items():
        KIT.item_picture(name, items.item(draw))
    KIT.write("scene10.json", {"clues.json": clues()})
    print(f"scene10.json: {len(symbols)} symbols; {len(KIT.written)} pictures")


if __name__ == "__main__":
    main()

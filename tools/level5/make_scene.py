#!/usr/bin/env python3
"""Makes level 5's content: the scene `gameScene5` with its rooms, close-ups,
moving parts and clues (assets/symbols/scene5.json), its art
(assets/art/level5/*.svg) and its fifteen item pictures
(assets/art/items/g5_*.svg).

    python3 tools/level5/make_scene.py

Then run tools/make_items.py, which builds the item symbols from the pictures.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.append(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

import backdrops as bd  # noqa: E402
from fit_item import fitted  # noqa: E402
import items  # noqa: E402
import parts  # noqa: E402
from content import Content, art, item, keys, spot, text, use  # noqa: E402
from glyphs import STONE_SIGNS, sign  # noqa: E402
from items import leaf_shape, wolf_head  # noqa: E402
from svgkit import (BRONZE, BRONZE_DK, BRONZE_HI, BRONZE_LO, INK, SAND, SAND_DK, SAND_HI, SAND_LO, STONE_DK,  # noqa
                    STONE_LO, WOOD, WOOD_DK, WOOD_HI, WOOD_LO, Svg, block, box3d, circle, digits, disc,
                    ellipse, glow, line, path, poly, rect, shadow, sphere, star_points)

W, H = 1024, 640
# The face each tile of the wall must show for it to open, b1 to b18, six to a row.
TILE_PATTERN = [2, 1, 1, 1, 2, 2, 2, 1, 1, 2, 1, 2, 1, 2, 1, 1, 2, 1]
LABELS = ["r1", "r1deskdown", "r1desk", "r1quan", "r1wb", "r1cc", "r1ddtop",
          "r2", "r2base", "r2round", "r2top", "r2dd", "r2d",
          "r3", "r3bei", "r3sun", "r3zu1", "r3zu2", "r3zu1ce",
          "r4", "r4frame", "r4gin", "r4sun", "r4yuanding"]
F = {label: k + 1 for k, label in enumerate(LABELS)}

c = Content()


def hot(w, h):
    return c.hot(w, h)


def bg(name, svg):
    return art(c.save(name, svg), W, H)


# ---------------------------------------------------------------- shared parts
DIALS = parts.dials(c)
RINGS = parts.rings(c, hot)
GRIP = parts.grip(c)
MARKER = parts.ring_marker(c)
ARROWKEY = parts.arrow_button(c, hot)
STONES = parts.stone_buttons(c, hot)
WALLTILE, WALLTILE_DARK, WALLTILE_LIT = parts.wall_tiles(c)
LEAFTILE, LEAFTILE_FIRST, LEAFTILE_LIT = parts.leaf_tiles(c)
FIRE = parts.fire(c)
WOLF_ART = parts.wolf_relief(c)


def picture(name, w, h, draw):
    """A small piece of art of its own, drawn by `draw(svg)`."""
    s = Svg(w, h)
    draw(s)
    return c.save(name, s)


def compartment(cls, prize, w, h, scale, edge=INK, round_=False):
    """A dark compartment opened in the wall or the furniture, its prize inside."""
    def draw(v):
        if round_:
            v.add(circle(w / 2, h / 2, w / 2 - 2, fill=v.rad([(0, "#0a0603"), (1, "#3a2a14")]), stroke=edge,
                         stroke_width=4))
            v.add(path(f"M{w * 0.12:g} {h * 0.4:g} A{w * 0.4:g} {h * 0.4:g} 0 0 1 {w * 0.88:g} {h * 0.4:g}",
                       stroke="#000", stroke_opacity=0.6, stroke_width=8, fill="none"))
            return
        v.add(rect(0, 0, w, h, rx=8, fill=v.rad([(0, "#2a1a0c"), (1, "#0a0603")], 0.5, 0.7, 0.7), stroke=edge,
                   stroke_width=3))
        v.add(rect(3, 3, w - 6, h * 0.14, rx=4, fill="#000", fill_opacity=0.55))
        v.add(line([(6, h - 3), (w - 6, h - 3)], stroke="#fff", stroke_opacity=0.18, stroke_width=2))
    p = picture(f"{cls}_inside", w, h, draw)
    return c.sym(cls, [art(p, w, h), item(c, prize, w / 2, h / 2 + 2, scale)], cls=cls)


# ====================================================================== rooms

def desk_art(s, x, y, w, h, dials=True):
    """The desk of room 1: a wooden top with its dials and a drawer below."""
    s.add(shadow(s, x + w / 2 + 14, y + h + 6, w / 2 + 30, 16, 0.55))
    for lx in (x + 14, x + w - 34):
        s.add(rect(lx, y + 40, 20, h - 40, fill=s.lin([(0, WOOD_HI), (1, WOOD_DK)], 0, 0, 1, 0), stroke=WOOD_DK,
                   stroke_width=2.5))
    s.add(box3d(s, x, y, w, 26, 40, WOOD_HI, WOOD, WOOD_LO, WOOD_DK))
    s.add(block(s, x + 24, y + 34, w - 48, h * 0.45, WOOD, WOOD_LO, "#3e2616", WOOD_DK))
    s.add(rect(x + w / 2 - 40, y + 30, 80, 6, fill="#120a04", fill_opacity=0.7))
    s.add(ellipse(x + w / 2, y + 34 + h * 0.22, 20, 7, fill="#120a04", fill_opacity=0.6))
    if dials:
        for k in range(3):
            cx = x + 60 + k * (w - 120) / 3
            s.add(ellipse(cx + 3, y - 8, 18, 7, fill="#000", fill_opacity=0.4))
            s.add(ellipse(cx, y - 12, 18, 8, fill=s.lin([(0, BRONZE_HI), (1, BRONZE_LO)]), stroke=BRONZE_DK,
                          stroke_width=2))
        cx = x + 60 + 3 * (w - 120) / 3
        s.add(ellipse(cx, y - 12, 18, 8, fill="#140c06", stroke=BRONZE_DK, stroke_width=2))


def ring_lock_plate(s, cx, cy, r):
    s.add(shadow(s, cx + 10, cy + 14, r + 8, r + 4, 0.5))
    s.add(disc(s, cx, cy, r, SAND_HI, SAND, SAND_LO, SAND_DK))
    s.add(circle(cx, cy, r * 0.78, fill="#1c130b", fill_opacity=0.55))
    s.add(path(f"M{cx - 9:g} {cy - r - 10:g} L{cx + 9:g} {cy - r - 10:g} L{cx:g} {cy - r + 6:g} Z", fill=BRONZE,
               stroke=BRONZE_DK, stroke_width=2))


def wall_box_art(s, x, y, w, h):
    s.add(rect(x + 8, y + 10, w, h, rx=6, fill="#000", fill_opacity=0.4))
    s.add(block(s, x, y, w, h, BRONZE_HI, BRONZE, BRONZE_LO, BRONZE_DK, r=6))
    s.add(rect(x + 10, y + 10, w - 20, h - 20, rx=4, fill="none", stroke=BRONZE_DK, stroke_width=3))
    s.add(circle(x + w * 0.7, y + h * 0.5, 5, fill="#140c06"))
    for px, py in ((x + 8, y + 8), (x + w - 8, y + 8), (x + 8, y + h - 8), (x + w - 8, y + h - 8)):
        s.add(circle(px, py, 3, fill=BRONZE_DK))


def tablet_art(s, x, y, w, h):
    s.add(rect(x + 8, y + 10, w, h, rx=8, fill="#000", fill_opacity=0.4))
    s.add(block(s, x, y, w, h, "#b9a98e", "#8c7c64", "#5e5140", STONE_DK, r=8))
    for k in range(4):
        cx = x + 22 + k * (w - 44) / 3
        s.add(circle(cx, y + h * 0.38, 11, fill="none", stroke=INK, stroke_width=3))
    s.add(rect(x + 30, y + h * 0.64, w - 60, 4, fill=INK, fill_opacity=0.6))


def room1():
    s = bd.room(11)
    tablet_art(s, 170, 104, 140, 116)
    ring_lock_plate(s, 560, 200, 84)
    wall_box_art(s, 742, 170, 118, 130)
    desk_art(s, 200, 372, 340, 190)
    scale = 0.34
    children = [bg("r1_room", s)]
    for ring, sym in RINGS.items():
        children.append(use(sym, 560, 200, ring, scale=scale, mouseChildren=False, mouse=False))
    children += [item(c, "g5_rbtn", 200 + 60 + 3 * 220 / 3, 358, 0.34, mouse=False),
                 item(c, "g5_stargem", 510, 350, 0.32, mouse=False),
                 item(c, "g5_zz", 834, 234, 0.3, mouse=False)]
    return c.sym("g5_r1", children, cls="g5_r1"), [
        ("t_r1cc", 165, 98, 150, 130), ("t_r1quan", 470, 108, 180, 180), ("t_r1wb", 732, 160, 140, 150),
        ("t_r1desk", 200, 330, 345, 66), ("t_r1deskdown", 224, 400, 292, 90)]


def round_plate_art(s, cx, cy, r):
    s.add(shadow(s, cx + 10, cy + 12, r + 6, r + 4, 0.5))
    s.add(disc(s, cx, cy, r, BRONZE_HI, BRONZE, BRONZE_LO, BRONZE_DK))
    s.add(path(f"M{cx - r * 0.3:g} {cy - r * 0.35:g} L{cx - r * 0.3:g} {cy + r * 0.1:g} A{r * 0.3:g} {r * 0.3:g} 0 0 0 "
               f"{cx + r * 0.3:g} {cy + r * 0.1:g} L{cx + r * 0.3:g} {cy - r * 0.35:g}", stroke="#140c06",
               stroke_width=r * 0.16, stroke_linecap="round", fill="none"))
    for k in range(4):
        a = math.radians(k * 90)
        s.add(circle(cx + math.sin(a) * r * 0.78, cy - math.cos(a) * r * 0.78, r * 0.09, fill=STONE_LO,
                     stroke=STONE_DK, stroke_width=2))


def stone_box_art(s, x, y, w, h):
    s.add(rect(x, y + h, w, 12, fill=SAND_DK))
    s.add(shadow(s, x + w / 2 + 8, y + h + 2, w / 2 + 8, 8, 0.5))
    s.add(box3d(s, x + 14, y + 20, w - 28, h - 20, 26, "#c8b894", "#8e7c60", "#54473a", STONE_DK, across=True))
    s.add(rect(x + 10, y + 8, w - 20, 18, rx=3, fill=s.lin([(0, "#d8c8a4"), (1, "#8a7a5c")]), stroke=STONE_DK,
               stroke_width=2.5))


def stone_panel_art(s, x, y, w, h, cols, rows, cell):
    s.add(rect(x + 8, y + 10, w, h, rx=6, fill="#000", fill_opacity=0.4))
    s.add(block(s, x, y, w, h, SAND_HI, SAND, SAND_LO, SAND_DK, r=6))
    gx = (w - cols * cell) / (cols + 1)
    gy = (h - rows * cell) / (rows + 1)
    k = 0
    for r in range(rows):
        for q in range(cols):
            bx, by = x + gx + q * (cell + gx), y + gy + r * (cell + gy)
            s.add(rect(bx, by, cell, cell, rx=4, fill=s.lin([(0, "#b89a6c"), (1, "#6a5034")], 0, 0, 1, 1),
                       stroke=SAND_DK, stroke_width=2))
            if k < 5:
                s.add(sign(STONE_SIGNS[k], bx + cell / 2, by + cell / 2, cell * 0.55, INK, 2.5))
            else:
                s.add(rect(bx + 4, by + 4, cell - 8, cell - 8, fill="#140c06", fill_opacity=0.8))
            k += 1


def pedestal_art(s, x, y, w, h):
    s.add(shadow(s, x + w / 2 + 14, y + h, w / 2 + 24, 14, 0.55))
    s.add(box3d(s, x, y, w, h, 40, "#c8b894", "#8e7c60", "#54473a", STONE_DK, across=True))
    s.add(block(s, x + w * 0.3, y + h * 0.25, w * 0.4, h * 0.5, BRONZE_HI, BRONZE, BRONZE_LO, BRONZE_DK))
    s.add(circle(x + w * 0.5, y + h * 0.45, 5, fill="#140c06"))
    s.add(rect(x + w * 0.5 - 2, y + h * 0.45, 4, 10, fill="#140c06"))


def chest_art(s, x, y, w, h):
    s.add(shadow(s, x + w / 2 + 14, y + h, w / 2 + 26, 14, 0.55))
    s.add(box3d(s, x, y + h * 0.3, w, h * 0.7, 34, WOOD_HI, WOOD, WOOD_LO, WOOD_DK, across=True))
    s.add(path(f"M{x:g} {y + h * 0.3:g} Q{x + w / 2:g} {y - h * 0.1:g} {x + w:g} {y + h * 0.3:g} Z",
               fill=s.lin([(0, WOOD_HI), (1, WOOD_LO)]), stroke=WOOD_DK, stroke_width=3))
    for bx in (x + w * 0.18, x + w * 0.78):
        s.add(rect(bx, y + h * 0.3, w * 0.06, h * 0.7, fill=s.lin([(0, BRONZE_HI), (1, BRONZE_LO)], 0, 0, 1, 0)))
    s.add(poly([(x + w / 2 - 14, y + h * 0.6), (x + w / 2 - 7, y + h * 0.5), (x + w / 2 + 7, y + h * 0.5),
                (x + w / 2 + 14, y + h * 0.6), (x + w / 2 + 7, y + h * 0.7), (x + w / 2 - 7, y + h * 0.7)],
               fill="#140c06", stroke=BRONZE_DK, stroke_width=2))


def room2():
    s = bd.room(22)
    s.add(rect(150, 196, 200, 12, fill=SAND_DK))
    stone_box_art(s, 170, 120, 160, 80)
    round_plate_art(s, 512, 206, 72)
    stone_panel_art(s, 680, 112, 180, 190, 3, 2, 44)
    pedestal_art(s, 150, 410, 170, 150)
    chest_art(s, 640, 420, 240, 140)
    children = [bg("r2_room", s),
                use(c.pic("g5_stoneblock"), 680 + 133 - 22 - 4, 112 + 116 - 4, "stoneblock", scale=0.46,
                    mouseChildren=False, mouse=False),
                use(c.pic("g5_chestblock"), 760 - 14, 420 + 0.55 * 140 - 14, "chestblock", scale=0.26,
                    mouseChildren=False, mouse=False),
                use(c.pic("g5_uhandle"), 512 - 26, 206 - 30, "uhandle", scale=0.46, mouseChildren=False,
                    mouse=False)]
    return c.sym("g5_r2", children, cls="g5_r2"), [
        ("t_r2top", 160, 110, 180, 104), ("t_r2round", 434, 130, 156, 156), ("t_r2dd", 670, 100, 200, 212),
        ("t_r2base", 144, 380, 200, 190), ("t_r2d", 630, 380, 290, 190)]


def pillar_art(s, x, y, w, h, burning=True):
    s.add(shadow(s, x + w / 2 + 18, y + h, w / 2 + 34, 13, 0.6))
    s.add(box3d(s, x, y, w, h, 30, SAND_HI, SAND, SAND_LO, SAND_DK, r=2, across=True))
    for k in range(1, 5):
        s.add(line([(x + w * k / 5, y + 4), (x + w * k / 5, y + h - 4)], stroke=INK, stroke_opacity=0.3,
                   stroke_width=3))
        s.add(line([(x + w * k / 5 + 3, y + 4), (x + w * k / 5 + 3, y + h - 4)], stroke="#fff", stroke_opacity=0.12,
                   stroke_width=2))
    s.add(box3d(s, x - 16, y - 30, w + 32, 30, 16, SAND_HI, SAND, SAND_LO, SAND_DK))
    s.add(path(f"M{x - 10:g} {y - 30:g} L{x + w + 10:g} {y - 30:g} L{x + w - 6:g} {y - 52:g} L{x + 6:g} {y - 52:g} Z",
               fill=s.lin([(0, BRONZE_HI), (1, BRONZE_LO)]), stroke=BRONZE_DK, stroke_width=2.5))
    if burning:
        s.add(glow(s, x + w / 2, y - 90, 120, strength=0.35))
        s.add(path(f"M{x + w / 2:g} {y - 130:g} C{x + w:g} {y - 90:g} {x + w * 0.8:g} {y - 50:g} {x + w / 2:g} "
                   f"{y - 50:g} C{x + w * 0.2:g} {y - 50:g} {x:g} {y - 90:g} {x + w / 2:g} {y - 130:g} Z",
                   fill=s.lin([(0, "#fff3b0"), (0.5, "#ffb43c"), (1, "#e0501e")])))


def stele_art(s, x, y, w, h):
    s.add(shadow(s, x + w / 2 + 12, y + h, w / 2 + 26, 12, 0.55))
    d = 22
    s.add(path(f"M{x + w:g} {y + 40:g} L{x + w + d:g} {y + 30:g} L{x + w + d:g} {y + h - 10:g} L{x + w:g} {y + h:g} Z",
               fill=s.lin([(0, "#4a4236"), (1, "#2a251e")], 0, 0, 1, 0), stroke=STONE_DK, stroke_width=3))
    s.add(path(f"M{x:g} {y + 40:g} Q{x + w / 2:g} {y - 30:g} {x + w:g} {y + 40:g} L{x + w:g} {y + h:g} L{x:g} "
               f"{y + h:g} Z", fill=s.lin([(0, "#cfc3aa"), (0.35, "#9c8f76"), (1, "#5a5040")], 0, 0, 1, 0),
               stroke=STONE_DK, stroke_width=3))
    for k in range(5):
        s.add(leaf_shape(s, x + 22 + k * (w - 44) / 4, y + 42, 20, "#d8f59a", "#5f9e3a", "#2f5a1c", "#173010"))
    for k in range(5):
        s.add(rect(x + 12 + k * (w - 24) / 5, y + h * 0.5, (w - 24) / 5 - 6, (w - 24) / 5 - 6, rx=3,
                   fill="#3a3026", stroke=STONE_DK, stroke_width=2))


def sun_art(s, cx, cy, r):
    s.add(shadow(s, cx + 8, cy + 10, r + 14, r + 10, 0.45))
    for k in range(16):
        a = math.radians(k * 22.5)
        s.add(poly([(cx + math.cos(a - 0.12) * r * 0.9, cy + math.sin(a - 0.12) * r * 0.9),
                    (cx + math.cos(a) * r * 1.35, cy + math.sin(a) * r * 1.35),
                    (cx + math.cos(a + 0.12) * r * 0.9, cy + math.sin(a + 0.12) * r * 0.9)],
                   fill=s.lin([(0, SAND_HI), (1, SAND_LO)], 0, 0, 1, 1), stroke=SAND_DK, stroke_width=2))
    s.add(disc(s, cx, cy, r, SAND_HI, SAND, SAND_LO, SAND_DK))


def room3():
    s = bd.room(33)
    sun_art(s, 512, 136, 48)
    pillar_art(s, 220, 200, 100, 360)
    pillar_art(s, 704, 200, 100, 360, burning=False)
    s.add(rect(710, 262, 88, 48, rx=3, fill="#1a120a"))
    for q in range(6):
        for r in range(3):
            s.add(rect(713 + q * 14, 265 + r * 14, 12, 12, fill="#3b3530", stroke=STONE_DK, stroke_width=1))
    stele_art(s, 430, 260, 164, 270)
    fire0 = picture("fire_out", 140, 90, lambda v: (
        v.add(ellipse(70, 80, 56, 10, fill="#1c140c")),
        v.add(path("M40 78 Q30 50 52 36 Q44 60 70 50 Q62 24 86 14 Q80 44 100 56 Q104 72 96 78 Z", fill="#6a6560",
                   fill_opacity=0.55)),
        v.add(ellipse(70, 78, 40, 6, fill="#e0501e", fill_opacity=0.5))))
    children = [bg("r3_room", s),
                {"name": "fire0", "art": fire0, "width": 140, "height": 90, "x": 200, "y": 64},
                use(LEAFTILE_FIRST, 430 + 12, 260 + 135, "leaf", scale=0.3, mouseChildren=False, mouse=False)]
    return c.sym("g5_r3", children, cls="g5_r3"), [
        ("t_r3zu1", 200, 60, 140, 500), ("t_r3zu2", 690, 150, 130, 420), ("t_r3bei", 424, 240, 176, 300),
        ("t_r3sun", 446, 72, 132, 130)]


def room4():
    s = bd.room(44, top=96)
    # the dome in the ceiling
    s.add(ellipse(512, 48, 150, 40, fill=s.rad([(0, "#6a5236"), (1, "#1e150d")], 0.5, 0.6, 0.6), stroke=BRONZE_DK,
                  stroke_width=4))
    s.add(ellipse(512, 48, 130, 32, fill="none", stroke=BRONZE, stroke_width=3))
    s.add(poly(star_points(512, 50, 22, 9), fill="#140c06"))
    # the picture frame
    s.add(rect(178, 138, 150, 130, fill="#000", fill_opacity=0.4))
    s.add(block(s, 170, 128, 150, 130, WOOD_HI, WOOD, WOOD_LO, WOOD_DK))
    s.add(rect(186, 144, 118, 70, fill=s.lin([(0, "#5a6a5a"), (1, "#2a3a32")])))
    for k, face in enumerate(TILE_PATTERN):
        r, q = divmod(k, 6)
        s.add(rect(190 + q * 19, 148 + r * 21, 16, 18, fill="#d9b060" if face == 2 else "#3a4438"))
    s.add(rect(186, 222, 118, 26, fill=WOOD_LO, stroke=WOOD_DK, stroke_width=2))
    # the sun on the right
    sun_art(s, 790, 170, 40)
    # the code drawer cabinet
    s.add(shadow(s, 800, 560, 110, 14, 0.55))
    s.add(box3d(s, 700, 350, 180, 210, 40, WOOD_HI, WOOD, WOOD_LO, WOOD_DK, across=True))
    s.add(circle(790, 400, 18, fill="#140c06", stroke=BRONZE_DK, stroke_width=3))
    s.add(rect(724, 470, 132, 60, rx=4, fill=WOOD_LO, stroke=WOOD_DK, stroke_width=3))
    s.add(rect(770, 494, 40, 10, rx=4, fill=BRONZE))
    # the door frame
    s.add(rect(436, 150, 200, 302, fill=s.lin([(0, SAND_HI), (1, SAND_DK)], 0, 0, 1, 1)))
    s.add(rect(452, 166, 168, 286, fill="#0c0805"))
    door = Svg(168, 286)
    door.add(rect(0, 0, 168, 286, fill=door.lin([(0, WOOD_HI), (0.5, WOOD), (1, WOOD_LO)], 0, 0, 1, 0),
                  stroke=WOOD_DK, stroke_width=4))
    for k in range(1, 4):
        door.add(line([(k * 42, 4), (k * 42, 282)], stroke=WOOD_DK, stroke_width=3))
    for yy in (40, 240):
        door.add(rect(4, yy, 160, 16, fill=door.lin([(0, "#7c8288"), (1, "#3c4247")]), stroke="#1c2024",
                      stroke_width=2))
    door.add(block(door, 118, 128, 36, 50, BRONZE_HI, BRONZE, BRONZE_LO, BRONZE_DK))
    door.add(circle(136, 146, 5, fill="#140c06"))
    door.add(rect(134, 148, 4, 14, fill="#140c06"))
    closed = c.save("door_closed", door)
    opened = Svg(168, 286)
    opened.add(rect(0, 0, 168, 286, fill=opened.rad([(0, "#fff1c8"), (0.6, "#e8b860"), (1, "#6a4a20")], 0.5, 0.45,
                                                     0.7)))
    opened.add(poly([(0, 0), (34, 14), (34, 272), (0, 286)], fill=opened.lin([(0, WOOD_LO), (1, WOOD_DK)], 0, 0, 1, 0),
                    stroke=WOOD_DK, stroke_width=3))
    openp = c.save("door_open", opened)
    dl = c.sym("l5_doorlock", [art(closed, 168, 286)])
    do = c.sym("l5_dooropen", [art(openp, 168, 286)])
    children = [bg("r4_room", s),
                use(dl, 452, 166, "doorlock", mouseChildren=False),
                use(do, 452, 166, "doorop", mouseChildren=False),
                use(c.pic("g5_turnhandle"), 768, 378, "thandle", scale=0.42, mouseChildren=False, mouse=False),
                use(c.pic("g5_stargem"), 512 - 20, 50 - 20, "stargem", scale=0.36, mouseChildren=False,
                    mouse=False)]
    return c.sym("g5_r4", children, cls="g5_r4"), [
        ("t_r4frame", 164, 120, 164, 146), ("t_r4sun", 736, 116, 108, 108), ("t_r4gin", 690, 306, 224, 260),
        ("t_r4yuanding", 356, 6, 312, 88)]


# ============================================================ room 1 close-ups

DIAL_X = [212, 412, 612, 812]
DIAL_Y = 330


def r1desk():
    s = bd.closeup(12, rows=3, floor=None)
    s.add(rect(0, 150, W, H - 150, fill=s.lin([(0, WOOD_HI), (0.3, WOOD), (1, WOOD_DK)])))
    for k in range(9):
        y = 170 + k * 52
        s.add(path(f"M0 {y} Q300 {y + 12} 520 {y - 4} T{W} {y + 6}", stroke=WOOD_DK, stroke_opacity=0.35,
                   stroke_width=2.5, fill="none"))
    s.add(rect(0, 146, W, 10, fill=WOOD_DK))
    # the brass plate that shows the sum
    s.add(rect(428, 62, 168, 84, rx=8, fill="#000", fill_opacity=0.4))
    s.add(block(s, 420, 54, 168, 84, BRONZE_HI, BRONZE, BRONZE_LO, BRONZE_DK, r=8))
    s.add(rect(436, 70, 136, 52, rx=5, fill="#20160a"))
    # the socket of the fourth dial
    s.add(circle(DIAL_X[3], DIAL_Y, 86, fill=s.rad([(0, "#0a0603"), (1, "#2a1a0c")]), stroke=WOOD_DK,
                 stroke_width=4))
    s.add(circle(DIAL_X[3], DIAL_Y, 20, fill="#3a2a14"))
    # the compartment's lid, set into the desk
    s.add(rect(437, 452, 150, 96, rx=6, fill=s.lin([(0, WOOD_LO), (1, WOOD_DK)]), stroke="#1a0f07",
               stroke_width=3))
    s.add(circle(512, 500, 6, fill=BRONZE))
    bd.finish(s)
    compartment("g5_r1desktop_ct", "g5_stargem", 150, 96, 0.72, edge="#1a0f07")
    children = [bg("r1desk_bg", s), spot(c, "area1", DIAL_X[3] - 90, DIAL_Y - 90, 180, 180)]
    for k, name in enumerate(["b1", "b2", "b3", "b4"]):
        children.append(use(DIALS[name], DIAL_X[k], DIAL_Y, name, mouseChildren=False))
    children += [use("g5_r1desktop_ct", 437, 452, "ct"),
                 text("nnn", 436, 68, 136, 56, "0", size=44, colour="#ffd27a")]
    return c.sym("g5_r1desktop", children, cls="g5_r1desktop")


RING_C = (512, 332)


def r1quan():
    s = bd.closeup(13, rows=5)
    cx, cy = RING_C
    s.add(shadow(s, cx + 16, cy + 22, 262, 256, 0.55))
    s.add(disc(s, cx, cy, 256, SAND_HI, SAND, SAND_LO, SAND_DK))
    s.add(circle(cx, cy, 240, fill=s.rad([(0, "#1a120a"), (1, "#3a2a1c")]), stroke=SAND_DK, stroke_width=3))
    s.add(circle(cx, cy, 178, fill="none", stroke="#000", stroke_opacity=0.5, stroke_width=4))
    s.add(disc(s, cx, cy, 58, BRONZE_HI, BRONZE, BRONZE_LO, BRONZE_DK))
    s.add(circle(cx, cy, 16, fill="#140c06"))
    # the notch where the wrench's grip sits
    s.add(rect(cx + 226, cy - 22, 40, 44, rx=6, fill="#0a0603", stroke=SAND_DK, stroke_width=3))
    bd.finish(s)
    compartment("g5_quan_ct", "g5_key1", 120, 120, 0.8, edge=BRONZE_DK, round_=True)
    children = [bg("r1quan_bg", s),
                spot(c, "area1", cx + 176, cy - 50, 96, 100)]
    for ring in ("q1", "q2", "q3"):
        children.append(use(RINGS[ring], cx, cy, ring, mouseChildren=False))
    children += [art(MARKER, 44, 40, cx - 22, cy - 272),
                 use("g5_quan_ct", cx - 60, cy - 60, "ct")]
    return c.sym("g5_r1quan", children, cls="g5_r1quan")


def r1wb():
    s = bd.closeup(14, rows=5)
    s.add(rect(326, 124, 400, 420, rx=10, fill="#000", fill_opacity=0.45))
    s.add(block(s, 302, 100, 420, 430, BRONZE_HI, BRONZE, BRONZE_LO, BRONZE_DK, r=10))
    s.add(rect(326, 124, 372, 382, rx=6, fill=s.rad([(0, "#2a1c0c"), (1, "#0a0603")], 0.5, 0.5, 0.7)))
    s.add(rect(326, 124, 372, 16, fill="#000", fill_opacity=0.5))
    bd.finish(s)
    door = Svg(372, 382)
    door.add(block(door, 0, 0, 372, 382, "#e8c878", BRONZE, BRONZE_LO, BRONZE_DK, r=6))
    for k in range(3):
        door.add(rect(24, 30 + k * 120, 324, 90, rx=5, fill="none", stroke=BRONZE_DK, stroke_width=3))
    door.add(circle(286, 190, 16, fill="#0a0603", stroke=BRONZE_DK, stroke_width=3))
    door.add(rect(6, 60, 14, 40, rx=3, fill=BRONZE_DK))
    door.add(rect(6, 282, 14, 40, rx=3, fill=BRONZE_DK))
    dp = c.save("wb_door", door)
    dsym = c.sym("l5_wb_door", [art(dp, 372, 382)])
    # the lever stands up from its pivot on the box's side and is pulled down and out
    lever = Svg(60, 150)
    lever.add(rect(22, 20, 16, 124, rx=8, fill=lever.lin([(0, "#d6dade"), (1, "#5a6066")], 0, 0, 1, 0),
                   stroke="#23282c", stroke_width=3))
    lever.add(sphere(lever, 30, 24, 22, "#f0f2f4", "#9aa0a6", "#4a5056", "#1c2024"))
    lever.add(circle(30, 138, 10, fill="#3c4247", stroke="#1c2024", stroke_width=3))
    lp = c.save("wb_lever", lever)
    lsym = c.sym("l5_wb_lever", [art(lp, 60, 150, -30, -138)])
    pin = picture("wb_pin", 40, 40, lambda v: v.add(sphere(v, 20, 20, 15, BRONZE_HI, BRONZE, BRONZE_LO, BRONZE_DK)))
    children = [
        bg("r1wb_bg", s),
        item(c, "g5_uhandle", 512, 316, 1.6, frames=[25, 36]),
        use(dsym, 326, 124, frames=[1, 36], keys=keys((1, {"scaleX": 1}), (3, {"scaleX": 1}),
                                                      (22, {"scaleX": 0.05}))),
        spot(c, "area1", 326 + 256, 124 + 160, 60, 60, frames=1),
        {"art": pin, "width": 40, "height": 40, "x": 326 + 266, "y": 124 + 170, "frames": [2, 3]},
        use(lsym, 752, 360, frames=[2, 36], keys=keys((2, {"rotation": 0}), (3, {"rotation": 0}),
                                                      (9, {"rotation": 120}))),
        spot(c, "area2", 712, 210, 90, 170, frames=2),
    ]
    return c.sym("g5_r1wb", children, cls="g5_r1wb", frames=36)


def r1deskdown():
    s = bd.closeup(15, rows=2, floor=560)
    s.add(shadow(s, 530, 566, 400, 20, 0.55))
    s.add(block(s, 152, 120, 720, 446, WOOD_HI, WOOD, WOOD_LO, WOOD_DK, r=6))
    s.add(rect(212, 176, 600, 48, rx=4, fill=s.lin([(0, WOOD_HI), (1, WOOD_LO)]), stroke=WOOD_DK, stroke_width=3))
    s.add(line([(250, 200), (774, 200)], stroke=WOOD_DK, stroke_width=2, stroke_dasharray="14 10"))
    s.add(rect(222, 236, 580, 250, rx=6, fill="#1a0f07"))
    bd.finish(s)
    front = Svg(580, 250)
    front.add(block(front, 0, 0, 580, 250, WOOD_HI, WOOD, WOOD_LO, WOOD_DK, r=6))
    front.add(rect(40, 30, 500, 190, rx=5, fill="none", stroke=WOOD_DK, stroke_width=3))
    front.add(rect(250, 110, 80, 22, rx=6, fill="#140a04"))
    fp = c.save("deskdown_front", front)
    pull = picture("deskdown_pull", 200, 80, lambda v: (
        v.add(rect(20, 30, 160, 30, rx=12, fill="#000", fill_opacity=0.35)),
        v.add(path("M20 50 L20 24 Q20 10 34 10 L166 10 Q180 10 180 24 L180 50", stroke=BRONZE_DK, stroke_width=16,
                   stroke_linecap="round", fill="none")),
        v.add(path("M20 50 L20 24 Q20 10 34 10 L166 10 Q180 10 180 24 L180 50",
                   stroke=v.lin([(0, BRONZE_HI), (1, BRONZE_LO)]), stroke_width=10, stroke_linecap="round",
                   fill="none"))))
    drawer = Svg(640, 300)
    drawer.add(poly([(30, 0), (610, 0), (640, 60), (0, 60)], fill=drawer.lin([(0, "#1a0f07"), (1, "#3a2414")])))
    drawer.add(rect(0, 60, 640, 240, rx=6, fill=drawer.lin([(0, WOOD_HI), (1, WOOD_LO)]), stroke=WOOD_DK,
                    stroke_width=4))
    drawer.add(rect(40, 100, 560, 170, rx=5, fill="none", stroke=WOOD_DK, stroke_width=3))
    drawer.add(poly([(30, 0), (610, 0), (640, 60), (0, 60)], fill="none", stroke=WOOD_DK, stroke_width=3))
    dp = c.save("deskdown_open", drawer)
    children = [
        bg("r1deskdown_bg", s),
        art(fp, 580, 250, 222, 236, frames=[1, 2]),
        art(pull, 200, 80, 412, 296, frames=2),
        spot(c, "area2", 402, 290, 220, 100, frames=2),
        art(dp, 640, 300, 192, 226, frames=3),
        art(pull, 200, 80, 412, 376, frames=3),
        item(c, "g5_doorkey", 512, 256, 1.1, frames=3),
        spot(c, "t_r1ddtop", 212, 170, 600, 60),
    ]
    return c.sym("g5_r1deskdown", children, cls="g5_r1deskdown", frames=3)


def r1ddtop():
    s = bd.closeup(16, rows=2)
    s.add(rect(0, 150, W, 330, fill=s.lin([(0, WOOD_HI), (0.5, WOOD), (1, WOOD_DK)])))
    for k in range(6):
        y = 170 + k * 52
        s.add(path(f"M0 {y} Q400 {y + 16} 620 {y - 6} T{W} {y + 4}", stroke=WOOD_DK, stroke_opacity=0.4,
                   stroke_width=3, fill="none"))
    s.add(rect(0, 470, W, 170, fill=s.lin([(0, WOOD_LO), (1, WOOD_DK)])))
    s.add(rect(0, 466, W, 10, fill="#140a04"))
    s.add(rect(352, 238, 320, 64, rx=8, fill="#0a0603", stroke=WOOD_DK, stroke_width=3))
    bd.finish(s)
    stuck = picture("ddtop_handle", 300, 50, lambda v: (
        v.add(rect(0, 8, 300, 34, rx=8, fill=v.lin([(0, BRONZE_HI), (1, BRONZE_DK)]), stroke=BRONZE_DK,
                   stroke_width=3)),
        v.add(rect(12, 14, 276, 6, rx=3, fill="#fff", fill_opacity=0.3))))
    out = picture("ddtop_out", 340, 150, lambda v: (
        v.add(ellipse(176, 130, 160, 14, fill="#000", fill_opacity=0.4)),
        v.add(path("M20 120 L20 60 Q20 30 50 30 L290 30 Q320 30 320 60 L320 120", stroke=BRONZE_DK, stroke_width=26,
                   stroke_linecap="round", fill="none")),
        v.add(path("M20 120 L20 60 Q20 30 50 30 L290 30 Q320 30 320 60 L320 120",
                   stroke=v.lin([(0, BRONZE_HI), (1, BRONZE_LO)]), stroke_width=18, stroke_linecap="round",
                   fill="none"))))
    down = picture("ddtop_down", 500, 140, lambda v: (
        v.add(rect(0, 0, 500, 140, rx=10, fill=v.rad([(0, "#ffd27a", 0.35), (1, "#ffd27a", 0)]))),
        v.add(path("M210 40 L290 40 L290 76 L320 76 L250 124 L180 76 L210 76 Z", fill="#ffd27a", fill_opacity=0.6,
                   stroke="#6a4e20", stroke_width=3))))
    children = [
        bg("r1ddtop_bg", s),
        art(stuck, 300, 50, 362, 245, frames=1),
        spot(c, "area1", 352, 228, 320, 84, frames=1),
        art(out, 340, 150, 342, 170, frames=2),
        art(down, 500, 140, 262, 486, frames=2),
        spot(c, "area2", 262, 480, 500, 80, frames=2),
    ]
    return c.sym("g5_r3ddtop", children, cls="g5_r3ddtop", frames=2)


def r1cc():
    """The carved tablet: four dials that together make the number under them."""
    s = bd.closeup(17, rows=5)
    s.add(rect(220, 110, 600, 420, rx=14, fill="#000", fill_opacity=0.45))
    s.add(block(s, 196, 86, 600, 420, "#c9b99c", "#9c8c70", "#6a5c48", STONE_DK, r=14))
    s.add(rect(226, 116, 540, 360, rx=8, fill="none", stroke=INK, stroke_opacity=0.5, stroke_width=4))
    for k in range(4):
        cx = 286 + k * 140
        s.add(circle(cx + 3, 224, 46, fill="#000", fill_opacity=0.35))
        s.add(disc(s, cx, 220, 46, BRONZE_HI, BRONZE, BRONZE_LO, BRONZE_DK))
        s.add(circle(cx, 220, 34, fill="#2a1c0c"))
        s.add(path(f"M{cx} {192} L{cx + 6} {220} L{cx - 6} {220} Z", fill=BRONZE_HI))
        if k < 3:
            s.add(digits("+", cx + 56, 204, 32, INK, cut="#e8dcc0"))
    s.add(digits("=", 482, 300, 40, INK, cut="#e8dcc0"))
    bd.finish(s)
    num, w, h = parts.number(c, 53, height=90, colour="#f0d890")
    return [bg("r1cc_bg", s), art(num, w, h, 512 - w / 2, 360)]


# ============================================================ room 2 close-ups

def r2base():
    s = bd.closeup(21, rows=2, floor=540)
    s.add(shadow(s, 540, 548, 330, 22, 0.6))
    s.add(box3d(s, 232, 150, 560, 396, 60, "#c8b894", "#8e7c60", "#54473a", STONE_DK, across=True))
    s.add(rect(392, 240, 240, 240, rx=8, fill="#0c0805", stroke=STONE_DK, stroke_width=4))
    bd.finish(s)
    door = Svg(240, 240)
    door.add(block(door, 0, 0, 240, 240, BRONZE_HI, BRONZE, BRONZE_LO, BRONZE_DK, r=8))
    door.add(rect(20, 20, 200, 200, rx=6, fill="none", stroke=BRONZE_DK, stroke_width=3))
    door.add(circle(120, 110, 14, fill="#0a0603"))
    door.add(poly([(112, 118), (128, 118), (124, 150), (116, 150)], fill="#0a0603"))
    dp = c.save("base_door", door)
    ajar = picture("base_door_open", 60, 260, lambda v: (
        v.add(poly([(0, 0), (60, 20), (60, 240), (0, 260)], fill=v.lin([(0, BRONZE_HI), (1, BRONZE_DK)], 0, 0, 1, 0),
                   stroke=BRONZE_DK, stroke_width=3)),))
    return c.sym("g5_r2base", [
        bg("r2base_bg", s),
        art(dp, 240, 240, 392, 240, frames=1),
        spot(c, "area1", 392, 240, 240, 240, frames=1),
        art(ajar, 60, 260, 336, 230, frames=2),
        item(c, "g5_wolf", 512, 370, 1.6, frames=2),
    ], cls="g5_r2base", frames=2)


ROUND_C = (512, 316)
ARROW_AT = [(0, -180, 0), (180, 0, 90), (0, 180, 180), (-180, 0, 270)]


def turning_handle():
    opened = Svg(240, 240)
    opened.add(circle(124, 126, 90, fill="#000", fill_opacity=0.35))
    opened.add(circle(120, 120, 90, fill=opened.rad([(0, "#1a120a"), (1, "#3a2a14")]), stroke=BRONZE_DK,
                      stroke_width=4))
    for sx in (-1, 1):
        opened.add(path(f"M{120 + sx * 40} 210 L{120 + sx * 40} 80 A40 40 0 0 {1 if sx > 0 else 0} {120 + sx * 80} 80",
                        stroke=opened.lin([(0, BRONZE_HI), (1, BRONZE_LO)], 0, 0, 1, 0), stroke_width=18,
                        stroke_linecap="round", fill="none"))
    op = c.save("handle_open", opened)
    children = [use(GRIP, 0, 0, frames=[1, 4],
                    keys=[{"frame": k + 1, "rotation": k * 90, "tween": False} for k in range(4)]),
                art(op, 240, 240, -120, -120, frames=5),
                spot(c, "area1", -80, -80, 160, 160)]
    for k, (x, y, rot) in enumerate(ARROW_AT, start=1):
        children.append(use(ARROWKEY, x, y, f"a{k}", rotation=rot))
    children.append(item(c, "g5_rbtn", 0, 0, 1.1, frames=5))
    return c.sym("g5_r2roundarrs", children, cls="g5_r2roundarrs", frames=5)


def r2round():
    s = bd.closeup(23, rows=5)
    cx, cy = ROUND_C
    s.add(shadow(s, cx + 16, cy + 20, 254, 250, 0.55))
    s.add(disc(s, cx, cy, 250, BRONZE_HI, BRONZE, BRONZE_LO, BRONZE_DK))
    s.add(circle(cx, cy, 226, fill="none", stroke=BRONZE_DK, stroke_width=3))
    s.add(path(f"M{cx - 44} {cy - 60} L{cx - 44} {cy + 20} A44 44 0 0 0 {cx + 44} {cy + 20} L{cx + 44} {cy - 60}",
               stroke="#140c06", stroke_width=30, stroke_linecap="round", fill="none"))
    for x, y, _ in ARROW_AT:
        s.add(circle(cx + x, cy + y, 44, fill="#000", fill_opacity=0.35))
    bd.finish(s)
    handle = turning_handle()
    return c.sym("g5_r2round", [
        bg("r2round_bg", s),
        spot(c, "area1", cx - 100, cy - 100, 200, 200),
        use(handle, cx, cy, "uhandle"),
    ], cls="g5_r2round")


STEP_COUNTS = [3, 1, 2, 4]


def r2top():
    """A stone box with a lid; inside, the turning handle's four steps and the presses of each."""
    s = bd.closeup(24, rows=2, floor=520)
    s.add(shadow(s, 540, 526, 330, 20, 0.6))
    s.add(box3d(s, 222, 160, 580, 366, 50, "#c8b894", "#8e7c60", "#54473a", STONE_DK, across=True))
    s.add(rect(252, 190, 520, 306, rx=6, fill=s.lin([(0, "#2a1e12"), (1, "#4a3a28")])))
    bd.finish(s)
    lid = Svg(600, 340)
    lid.add(rect(10, 14, 580, 320, rx=10, fill="#000", fill_opacity=0.4))
    lid.add(block(lid, 0, 0, 580, 320, "#d8c8a4", "#a8987a", "#74644c", STONE_DK, r=10))
    lid.add(rect(250, 140, 80, 30, rx=8, fill=lid.lin([(0, "#8a7a5c"), (1, "#4a3e2c")]), stroke=STONE_DK,
                 stroke_width=2))
    lp = c.save("r2top_lid", lid)
    clue = [bg("r2top_bg", s), art(lp, 600, 340, 222, 170, frames=1),
            spot(c, "area1", 222, 170, 580, 320, frames=1)]
    plate = picture("r2top_plate", 500, 280, lambda v: (
        v.add(rect(0, 0, 500, 280, rx=8, fill=v.lin([(0, "#e8dcc0"), (1, "#b8a880")], 0, 0, 1, 1), stroke=SAND_DK,
                   stroke_width=3)),))
    clue.append(art(plate, 500, 280, 262, 200, frames=2))
    turn = picture("turn_arrow", 40, 30, lambda v: v.add(path("M4 22 Q20 0 34 18 L38 8 M34 18 L24 18", stroke=INK,
                                                              stroke_width=3, fill="none",
                                                              stroke_linecap="round")))
    for k, n in enumerate(STEP_COUNTS):
        x = 322 + k * 126
        clue.append(use(GRIP, x, 300, scale=0.42, rotation=k * 90, frames=2))
        mp, mw, mh = parts.marks(c, n)
        clue.append(art(mp, mw, mh, x - mw / 2, 396, frames=2))
        if k < 3:
            clue.append(art(turn, 40, 30, x + 44, 240, frames=2))
    return c.sym("g5_r2top", clue, cls="g5_r2top", frames=2)


STONE_AT = [(332, 226), (512, 226), (692, 226), (332, 406), (512, 406), (692, 406)]


def r2dd():
    s = bd.closeup(25, rows=5)
    s.add(rect(212, 100, 620, 440, rx=10, fill="#000", fill_opacity=0.45))
    s.add(block(s, 196, 84, 620, 440, SAND_HI, SAND, SAND_LO, SAND_DK, r=10))
    for x, y in STONE_AT:
        s.add(rect(x - 76, y - 76, 152, 152, rx=10, fill="#1a120a"))
    # the compartment's niche beside the panel
    s.add(rect(852, 236, 140, 150, rx=8, fill=s.lin([(0, SAND_DK), (1, SAND_LO)]), stroke=INK, stroke_width=3))
    bd.finish(s)
    compartment("g5_stonect", "g5_leaf", 130, 140, 0.9)
    slot = picture("stone_slot", 150, 150, lambda v: (
        v.add(rect(3, 3, 144, 144, rx=10, fill=v.rad([(0, "#0a0603"), (1, "#2a1a0c")]), stroke=SAND_DK,
                   stroke_width=3)),))
    children = [bg("r2dd_bg", s), art(slot, 150, 150, STONE_AT[5][0] - 75, STONE_AT[5][1] - 75),
                spot(c, "area1", STONE_AT[5][0] - 75, STONE_AT[5][1] - 75, 150, 150)]
    for k, (x, y) in enumerate(STONE_AT, start=1):
        children.append(use(STONES[f"b{k}"], x, y, f"b{k}"))
    children.append(use("g5_stonect", 857, 241, "ct"))
    return c.sym("g5_r2dd", children, cls="g5_r2dd")


def r2d():
    s = bd.closeup(26, rows=2, floor=520)
    s.add(shadow(s, 540, 540, 340, 22, 0.6))
    s.add(box3d(s, 232, 290, 560, 246, 50, WOOD_HI, WOOD, WOOD_LO, WOOD_DK, across=True))
    for bx in (300, 690):
        s.add(rect(bx, 290, 34, 246, fill=s.lin([(0, BRONZE_HI), (1, BRONZE_LO)], 0, 0, 1, 0), stroke=BRONZE_DK,
                   stroke_width=2))
    s.add(poly([(512 + 40 * math.cos(math.radians(a)), 410 + 40 * math.sin(math.radians(a))) for a in range(0, 360, 60)],
               fill="#0c0805", stroke=BRONZE_DK, stroke_width=4))
    bd.finish(s)
    lid = Svg(600, 150)
    lid.add(path("M10 140 Q300 -40 590 140 Z", fill=lid.lin([(0, WOOD_HI), (1, WOOD_LO)]), stroke=WOOD_DK,
                 stroke_width=4))
    for bx in (78, 468):
        lid.add(path(f"M{bx} 120 Q{bx + 17} 60 {bx + 34} 50 L{bx + 34} 140 L{bx} 140 Z", fill=BRONZE_LO))
    lp = c.save("chest_lid", lid)
    lsym = c.sym("l5_chest_lid", [art(lp, 600, 150, -300, -150)])
    # open: the lid stands up behind the opening, the chest's inside dark below its rim
    inside = picture("chest_inside", 600, 40, lambda v: (
        v.add(poly([(0, 36), (30, 4), (590, 4), (560, 36)], fill=v.lin([(0, "#0a0603"), (1, "#2a1a0c")]),
                   stroke=WOOD_DK, stroke_width=3)),))
    lid_up = picture("chest_lid_up", 600, 170, lambda v: (
        v.add(poly([(30, 168), (60, 10), (560, 10), (590, 168)], fill=v.lin([(0, WOOD_LO), (1, "#2a1a0e")]),
                   stroke=WOOD_DK, stroke_width=4)),
        v.add(poly([(52, 150), (76, 28), (544, 28), (568, 150)], fill="none", stroke=WOOD, stroke_width=4)),
        v.add(rect(270, 30, 60, 20, rx=4, fill=BRONZE_LO))))
    return c.sym("g5_mcr2dmv", [
        bg("r2d_bg", s),
        art(lid_up, 600, 170, 222, 100, frames=[19, 25]),
        art(inside, 600, 40, 222, 254, frames=[19, 25]),
        item(c, "g5_zz", 512, 250, 1.3, frames=[19, 25]),
        use(lsym, 512, 296, frames=[1, 18], keys=keys((1, {"scaleY": 1, "y": 296}), (3, {"scaleY": 1, "y": 296}),
                                                      (18, {"scaleY": 0.2, "y": 200}))),
        spot(c, "area1", 452, 350, 120, 120, frames=1),
        use(c.pic("g5_chestblock"), 512 - 44, 410 - 44, scale=0.78, mouse=False, frames=[2, 25]),
        spot(c, "area2", 452, 350, 120, 120, frames=2),
    ], cls="g5_mcr2dmv", frames=25)


# ============================================================ room 3 close-ups

LEAF_X = [292, 402, 512, 622, 732]
LEAF_Y = 320


def r3bei():
    s = bd.closeup(31, rows=2, floor=560)
    s.add(shadow(s, 530, 566, 340, 20, 0.6))
    s.add(path("M202 130 Q512 20 822 130 L822 566 L202 566 Z",
               fill=s.lin([(0, "#c2b69e"), (0.5, "#928670"), (1, "#5e5444")], 0, 0, 1, 1), stroke=STONE_DK,
               stroke_width=4))
    s.add(path("M232 150 Q512 58 792 150", stroke="#fff", stroke_opacity=0.2, stroke_width=4, fill="none"))
    for x in LEAF_X:
        s.add(rect(x - 56, LEAF_Y - 56, 112, 112, rx=10, fill="#2a2118"))
    s.add(rect(432, 416, 160, 110, rx=8, fill=s.lin([(0, "#6e6252"), (1, "#3e3428")]), stroke=STONE_DK,
               stroke_width=3))
    bd.finish(s)
    compartment("g5_r3bei_ct", "g5_crowbar", 150, 100, 0.8, edge=STONE_DK)
    slot = picture("leaf_slot", 100, 100, lambda v: v.add(
        leaf_shape(v, 50, 50, 70, "#1a120a", "#140c06", "#0a0603", SAND_DK)))
    # the stele's crown: five green leaves in a row, every tile turned
    children = [bg("r3bei_bg", s)]
    for k in range(5):
        children.append(art(LEAFTILE_LIT, 100, 100, 340 + k * 70, 110, scale=0.56, name=f"crown{k + 1}"))
    children += [art(slot, 100, 100, LEAF_X[0] - 50, LEAF_Y - 50),
                 spot(c, "area1", LEAF_X[0] - 50, LEAF_Y - 50, 100, 100)]
    for k, x in enumerate(LEAF_X, start=1):
        children.append(use(LEAFTILE_FIRST if k == 1 else LEAFTILE, x - 50, LEAF_Y - 50, f"f{k}",
                            mouseChildren=False))
    children.append(use("g5_r3bei_ct", 437, 421, "ct"))
    for ch in children:
        if ch.get("name", "").startswith("crown"):
            ch.pop("name")
    return c.sym("g5_r3bei", children, cls="g5_r3bei")


def r3zu1():
    s = bd.closeup(32, rows=5)
    s.add(shadow(s, 540, 640, 240, 30, 0.5))
    s.add(poly([(622, 236), (690, 206), (690, 640), (622, 640)], fill=s.lin([(0, SAND_LO), (1, SAND_DK)], 0, 0, 1, 0),
               stroke=INK, stroke_width=3))
    s.add(block(s, 402, 236, 220, 420, SAND_HI, SAND, SAND_LO, SAND_DK, r=2, across=True))
    for k in range(1, 5):
        s.add(line([(402 + 44 * k, 240), (402 + 44 * k, 640)], stroke=INK, stroke_opacity=0.25, stroke_width=4))
    # the wolf's socket on the side
    s.add(path("M640 320 L676 302 L676 420 L640 436 Z", fill="#1a120a", stroke=INK, stroke_width=2))
    s.add(box3d(s, 362, 190, 300, 50, 30, SAND_HI, SAND, SAND_LO, SAND_DK))
    s.add(path("M372 190 L652 190 L630 150 L394 150 Z", fill=s.lin([(0, BRONZE_HI), (1, BRONZE_LO)]),
               stroke=BRONZE_DK, stroke_width=3))
    bd.finish(s)
    opened = picture("zu1_open", 300, 90, lambda v: (
        v.add(ellipse(150, 50, 130, 34, fill=v.rad([(0, "#0a0603"), (1, "#2a1a0c")]), stroke=BRONZE_DK,
                      stroke_width=4)),))
    lid = picture("zu1_lid", 120, 60, lambda v: (
        v.add(ellipse(60, 40, 56, 16, fill="#000", fill_opacity=0.35)),
        v.add(path("M6 36 Q60 -10 114 36 Z", fill=v.lin([(0, BRONZE_HI), (1, BRONZE_LO)]), stroke=BRONZE_DK,
                   stroke_width=3))))
    knife_art = picture("knife_stuck", 130, 130, lambda v: (
        v.add(path("M92 20 L104 30 L52 88 L40 78 Z", fill=v.lin([(0, "#f2f4f6"), (1, "#5e656b")], 0, 0, 1, 1),
                   stroke="#22272b", stroke_width=3)),
        v.add(path("M32 70 L58 94 L52 100 L26 76 Z", fill=v.lin([(0, BRONZE_HI), (1, BRONZE_LO)]),
                   stroke=BRONZE_DK, stroke_width=3)),
        v.add(path("M44 90 L20 116 Q14 122 10 116 L36 86 Z", fill=v.lin([(0, WOOD_HI), (1, WOOD_DK)], 0, 0, 1, 0),
                   stroke=WOOD_DK, stroke_width=3)),
        v.add(path("M92 20 L104 30 L100 34 L88 24 Z", fill="#000", fill_opacity=0.4))))
    ksym = c.sym("l5_knife_stuck", [art(knife_art, 130, 130)])
    dagger = c.sym("g5_r3_z1", [use(ksym, 0, 0, "knife"), item(c, "g5_knife", 65, 65, 1.0)], cls="g5_r3_z1")
    return c.sym("g5_r3zu1", [
        bg("r3zu1_bg", s),
        use(FIRE, 392, 0, "fire", frames=1, mouseChildren=False),
        spot(c, "z1top", 362, 140, 300, 100, frames=1),
        art(opened, 300, 90, 362, 140, frames=2),
        art(lid, 120, 60, 250, 200, frames=2),
        item(c, "g5_turnhandle", 512, 150, 1.0, frames=2),
        spot(c, "t_r3zu1ce", 626, 240, 66, 300),
        use(dagger, 420, 390, "g5_r3_z1"),
    ], cls="g5_r3zu1", frames=2)


def r3zu1ce():
    s = bd.closeup(34, rows=5)
    s.add(rect(262, 60, 500, 540, fill=s.lin([(0, SAND), (1, SAND_LO)], 0, 0, 1, 0)))
    s.add(line([(262, 60), (262, 600)], stroke=INK, stroke_width=4, stroke_opacity=0.5))
    s.add(line([(762, 60), (762, 600)], stroke=INK, stroke_width=4, stroke_opacity=0.5))
    s.add(circle(512, 300, 120, fill=s.rad([(0, "#0a0603"), (1, "#2a1a0c")]), stroke=SAND_DK, stroke_width=5))
    s.add(wolf_head(s, 512, 296, 2.0, "#3a2a1c", "#2a1c10", "#1a1008", "#0a0603"))
    bd.finish(s)
    head = c.sym("l5_wolfhead", [art(WOLF_ART, 200, 200, -100, -100)])
    chain = picture("wolf_chain", 40, 120, lambda v: [v.add(ellipse(20, 10 + k * 22, 12, 14, fill="none",
                                                                   stroke="#7c8288", stroke_width=5))
                                                      for k in range(5)])
    return c.sym("g5_r3z1ce", [
        bg("r3zu1ce_bg", s),
        spot(c, "area1", 392, 180, 240, 240, frames=1),
        art(chain, 40, 120, 492, 300, frames=[6, 25]),
        use(head, 512, 300, frames=[2, 25], keys=keys((2, {"scale": 1, "y": 300}), (3, {"scale": 1, "y": 300}),
                                                      (25, {"scale": 1.25, "y": 380}))),
        spot(c, "area2", 402, 190, 220, 230, frames=2),
    ], cls="g5_r3z1ce", frames=25)


WALL_ORIGIN = (217, 112)
WALL_STEP = 100


def wall_tile_at(k):
    """Tile b1..b18 in six columns and three rows, b1 at the top left."""
    r, q = divmod(k - 1, 6)
    return WALL_ORIGIN[0] + q * WALL_STEP, WALL_ORIGIN[1] + r * WALL_STEP


def r3zu2():
    s = bd.closeup(35, rows=5)
    s.add(rect(176, 80, 680, 500, rx=6, fill="#000", fill_opacity=0.45))
    s.add(block(s, 162, 66, 700, 500, SAND_HI, SAND, SAND_LO, SAND_DK, r=6))
    s.add(rect(197, 92, 620, 320, rx=6, fill="#1a120a"))
    s.add(rect(432, 436, 160, 110, rx=8, fill=s.lin([(0, SAND_DK), (1, SAND_LO)]), stroke=INK, stroke_width=3))
    bd.finish(s)
    compartment("g5_r3wct", "g5_chestblock", 150, 100, 0.8)
    tiles = [use(WALLTILE, *wall_tile_at(k), f"b{k}", mouseChildren=False) for k in range(1, 19)]
    wall = c.sym("g5_r3w", tiles + [use("g5_r3wct", 437, 441, "ct")], cls="g5_r3w")
    return [bg("r3zu2_bg", s), use(wall, 0, 0, "g5_r3w")]


def r3sun():
    """The sun carved in room 3, holding the ring lock as it must stand."""
    s = bd.closeup(36, rows=5)
    sun_art(s, 512, 320, 250)
    s.add(circle(512, 320, 212, fill="#2a1c10", fill_opacity=0.5))
    bd.finish(s)
    k = 0.86
    children = [bg("r3sun_bg", s)]
    for ring, n, at in (("q1", 8, 7), ("q2", 8, 3), ("q3", 4, 4)):
        children.append(use(f"l5_ringface_{ring}", 512, 320, scale=k, rotation=-(at - 1) * 360 / n))
    children.append(art(MARKER, 44, 40, 512 - 22, 320 - 236 * k - 32))
    return children


# ============================================================ room 4 close-ups

def painting(s, x, y, w, h, lit):
    """The picture in the frame: the tile wall as it opens, six by three."""
    s.add(rect(x, y, w, h, fill=s.lin([(0, "#4a5a4c"), (1, "#1e2a22")])))
    cell, gap = 44, 10
    gx = x + (w - 6 * cell - 5 * gap) / 2
    gy = y + (h - 3 * cell - 2 * gap) / 2
    cells = []
    for k in range(18):
        r, q = divmod(k, 6)
        cells.append((gx + q * (cell + gap), gy + r * (cell + gap), k + 1 in lit))
    return cells


def r4frame_parts():
    """r4f: the frame with its painting; frame 2 shows the partition below it pried up."""
    fw, fh = 500, 470
    fr = Svg(fw, fh)
    fr.add(rect(14, 18, fw - 14, fh - 14, fill="#000", fill_opacity=0.45))
    fr.add(block(fr, 0, 0, fw - 14, fh - 14, WOOD_HI, WOOD, WOOD_LO, WOOD_DK, r=6))
    fr.add(rect(30, 30, fw - 74, 296, fill="#1e2a22"))
    fr.add(rect(30, 346, fw - 74, 80, rx=4, fill="#0a0603"))
    framep = c.save("frame_body", fr)
    cells = []
    lit_set = {k for k, f in enumerate(TILE_PATTERN, start=1) if f == 2}
    canvas = Svg(fw - 74, 296)
    painting(canvas, 0, 0, fw - 74, 296, set())
    canvas.add(path("M0 250 Q120 200 220 240 T426 226 L426 296 L0 296 Z", fill="#2a3a2a"))
    canvasp = c.save("frame_canvas", canvas)
    dark = picture("cell_dark", 44, 44, lambda v: v.add(rect(1, 1, 42, 42, rx=3, fill="#3a4438", stroke="#141a14",
                                                              stroke_width=2)))
    lit = picture("cell_lit", 44, 44, lambda v: (
        v.add(rect(1, 1, 42, 42, rx=3, fill=v.lin([(0, "#ffe6a8"), (1, "#c08a3a")], 0, 0, 1, 1), stroke="#5a3a10",
                   stroke_width=2)),))
    for x, y, on in painting(Svg(1, 1), 30, 30, fw - 74, 296, lit_set):
        cells.append({"art": lit if on else dark, "width": 44, "height": 44, "x": round(x, 2), "y": round(y, 2)})
    clue = c.sym("l5_clue_tiles", cells)
    panel = picture("frame_partition", fw - 74, 80, lambda v: (
        v.add(block(v, 0, 0, fw - 74, 80, WOOD_HI, WOOD, WOOD_LO, WOOD_DK, r=4)),
        v.add(line([(20, 40), (fw - 94, 40)], stroke=WOOD_DK, stroke_width=3))))
    pried = picture("frame_pried", fw - 74, 120, lambda v: (
        v.add(poly([(10, 118), (fw - 70, 34), (fw - 62, 52), (14, 120)], fill="#000", fill_opacity=0.4)),
        v.add(poly([(0, 110), (fw - 74, 20), (fw - 74, 44), (0, 120)], fill=v.lin([(0, WOOD_HI), (1, WOOD_DK)]),
                   stroke=WOOD_DK, stroke_width=3))))
    carving = picture("frame_carving", 120, 70, lambda v: (
        v.add(leaf_shape(v, 60, 36, 60, "#e8d89a", "#b58f3c", "#6a4e1c", "#3a2a0c", rot=80)),))
    return c.sym("g5_r4frame", [
        art(framep, fw, fh),
        art(canvasp, fw - 74, 296, 30, 30),
        use(clue, 0, 0),
        art(panel, fw - 74, 80, 30, 346, frames=1),
        art(carving, 120, 70, 30 + (fw - 74) / 2 - 60, 354, frames=2),
        art(pried, fw - 74, 120, 30, 232, frames=2),
    ], cls="g5_r4frame", frames=2)


def knife_clip():
    blade = picture("knife_cut", 180, 60, lambda v: (
        v.add(path("M60 22 L176 30 L60 40 Z", fill=v.lin([(0, "#f2f4f6"), (1, "#6e757b")]), stroke="#22272b",
                   stroke_width=2.5)),
        v.add(rect(48, 14, 14, 34, rx=3, fill=BRONZE, stroke=BRONZE_DK, stroke_width=2)),
        v.add(rect(2, 22, 48, 18, rx=8, fill=v.lin([(0, WOOD_HI), (1, WOOD_DK)]), stroke=WOOD_DK, stroke_width=2))))
    bsym = c.sym("l5_knife_cut", [art(blade, 180, 60, -176, -30)])
    k = keys((2, {"x": 640, "y": 300, "rotation": 0, "alpha": 1}), (14, {"x": 380, "y": 386, "rotation": 0}),
             (26, {"x": 380, "y": 386, "rotation": -22}), (35, {"x": 380, "y": 380, "rotation": -30}),
             (40, {"x": 600, "y": 300, "rotation": 0, "alpha": 0}))
    return c.sym("g5_mc_knifeit", [spot(c, "area1", 30, 346, 426, 80, frames=1),
                                   use(bsym, 640, 300, frames=[2, 40], keys=k)], cls="g5_mc_knifeit", frames=40)


def r4frame():
    s = bd.closeup(41, rows=5)
    bd.finish(s)
    return [bg("r4frame_bg", s), use(r4frame_parts(), 262, 60, "r4f"), use(knife_clip(), 262, 60, "g5_mc_knifeit")]


WHEEL_X = [332, 452, 572, 692]
WHEEL_Y = 232


def r4gin():
    s = bd.closeup(42, rows=1, floor=590)
    s.add(shadow(s, 540, 596, 360, 20, 0.6))
    s.add(box3d(s, 212, 70, 600, 524, 50, WOOD_HI, WOOD, WOOD_LO, WOOD_DK, across=True))
    s.add(circle(512, 150, 64, fill=BRONZE_DK))
    s.add(circle(512, 150, 54, fill=s.rad([(0, "#0a0603"), (1, "#2a1a0c")])))
    s.add(rect(262, 220, 500, 160, rx=8, fill="#140a04"))
    s.add(rect(262, 410, 500, 140, rx=6, fill="#0c0603"))
    bd.finish(s)
    drawer = picture("gin_drawer", 500, 140, lambda v: (
        v.add(block(v, 0, 0, 500, 140, WOOD_HI, WOOD, WOOD_LO, WOOD_DK, r=6)),
        v.add(rect(200, 56, 100, 22, rx=8, fill=v.lin([(0, BRONZE_HI), (1, BRONZE_LO)]), stroke=BRONZE_DK,
                   stroke_width=2))))
    opened = picture("gin_drawer_open", 560, 180, lambda v: (
        v.add(poly([(30, 0), (530, 0), (560, 60), (0, 60)], fill=v.lin([(0, "#0a0603"), (1, "#3a2414")]))),
        v.add(block(v, 0, 60, 560, 120, WOOD_HI, WOOD, WOOD_LO, WOOD_DK, r=6)),
        v.add(rect(230, 104, 100, 22, rx=8, fill=BRONZE))))
    cover = picture("gin_cover", 500, 160, lambda v: (
        v.add(block(v, 0, 0, 500, 160, WOOD, WOOD_LO, "#3e2616", WOOD_DK, r=8)),
        v.add(line([(30, 80), (470, 80)], stroke=WOOD_DK, stroke_width=3))))
    panel = picture("gin_panel", 500, 160, lambda v: (
        v.add(rect(0, 0, 500, 160, rx=8, fill=v.lin([(0, BRONZE_LO), (1, "#2a1c0c")]), stroke=BRONZE_DK,
                   stroke_width=4)),))
    crank = c.sym("l5_crank", [art("art/items/g5_turnhandle.svg", 112.3, 112.6, -26 * 1.6, -74 * 1.6,
                                   scale=1.6)])
    wheel = c.sym("l5_codewheel", parts.code_wheel(c, "code_wheel"))
    children = [
        bg("r4gin_bg", s),
        spot(c, "area1", 447, 85, 130, 130, frames=1),
        use(crank, 512, 150, frames=[2, 27], keys=keys((2, {"rotation": 0}), (3, {"rotation": 0}),
                                                       (20, {"rotation": 720}))),
        spot(c, "area2", 432, 70, 170, 170, frames=2),
        art(cover, 500, 160, 262, 220, frames=[1, 2]),
        art(panel, 500, 160, 262, 220, frames=[3, 27], keys=keys((3, {"y": 380, "alpha": 0}),
                                                                 (21, {"y": 220, "alpha": 1}))),
        art(drawer, 500, 140, 262, 410, frames=[1, 26]),
        art(opened, 560, 180, 232, 380, frames=27),
        item(c, "g5_stoneblock", 512, 440, 0.9, frames=27),
        spot(c, "area3", 262, 220, 500, 160, frames=25),
    ]
    for k, x in enumerate(WHEEL_X, start=1):
        children.append(use(wheel, x - 50, WHEEL_Y, f"p{k}", frames=[22, 27], mouseChildren=False))
    return c.sym("g5_r4gin", children, cls="g5_r4gin", frames=27)


def r4sun():
    """The sun carved in room 4: the stone buttons' signs in the order they are pressed."""
    s = bd.closeup(43, rows=5)
    sun_art(s, 512, 180, 110)
    s.add(rect(152, 340, 720, 190, rx=12, fill="#000", fill_opacity=0.4))
    s.add(block(s, 140, 326, 720, 190, "#c9b99c", "#9c8c70", "#6a5c48", STONE_DK, r=12))
    for k in range(6):
        x = 200 + k * 120
        for d in range(k + 1):
            s.add(circle(x + (d - k / 2) * 10, 352, 3.5, fill=INK))
    bd.finish(s)
    order = [6, 1, 5, 2, 4, 3]
    children = [bg("r4sun_bg", s)]
    for k, b in enumerate(order):
        g = STONE_SIGNS[b - 1]
        children.append(art(f"art/level5/stone_{g}.svg", 140, 140, 200 + k * 120 - 49, 372, scale=0.7))
    return children


DOME_C = (512, 316)
HOLDER_X = [302, 422, 602, 722]


def r4yuanding():
    s = bd.closeup(45, rows=5)
    cx, cy = DOME_C
    s.add(circle(cx + 10, cy + 12, 306, fill="#000", fill_opacity=0.35))
    s.add(circle(cx, cy, 304, fill=s.lin([(0, BRONZE_HI), (0.5, BRONZE), (1, BRONZE_DK)], 0, 0, 1, 1)))
    s.add(circle(cx, cy, 290, fill=s.rad([(0, "#6a5236"), (1, "#1e150d")]), stroke=SAND_DK, stroke_width=6))
    for k in range(12):
        a = math.radians(k * 30)
        s.add(line([(cx + math.cos(a) * 270, cy + math.sin(a) * 270), (cx + math.cos(a) * 150, cy + math.sin(a) * 150)],
                   stroke=INK, stroke_opacity=0.5, stroke_width=4))
    s.add(circle(cx, cy, 150, fill=s.rad([(0, "#0a0603"), (1, "#2a1a0c")])))
    bd.finish(s)
    lid = picture("dome_lid", 240, 240, lambda v: (
        v.add(disc(v, 120, 120, 110, BRONZE_HI, BRONZE, BRONZE_LO, BRONZE_DK)),
        v.add(circle(120, 120, 24, fill=BRONZE_DK))))
    pull = picture("dome_pull", 80, 80, lambda v: (
        v.add(circle(40, 40, 30, fill="none", stroke=BRONZE_DK, stroke_width=12)),
        v.add(circle(40, 40, 30, fill="none", stroke=BRONZE_HI, stroke_width=6))))
    holder_plate = picture("dome_holder", 100, 130, lambda v: (
        v.add(rect(4, 4, 92, 122, rx=10, fill=v.lin([(0, "#f4e6c4"), (1, "#b89a60")]), stroke=BRONZE_DK,
                   stroke_width=4)),))
    holder = c.sym("l5_codeholder", parts.code_wheel(c, "code_holder"))
    halves = []
    # Its foot ends above the down arrow: H / 2 below the centre.
    H = 500
    for side, sx in (("left", -1), ("right", 1)):
        h = Svg(300, H)
        x0 = 300 if sx < 0 else 0
        d = (f"M{x0} 10 A{H / 2 - 10:g} {H / 2 - 10:g} 0 0 {0 if sx < 0 else 1} {x0} {H - 10} Z")
        # together the halves read as one dome, lit from the upper left
        lit = h.rad([(0, "#e8d2a8"), (0.5, SAND), (1, SAND_DK)], 0.95, 0.3, 1.0) if sx < 0 else \
            h.rad([(0, "#b89a70"), (0.5, SAND_LO), (1, "#2a1c10")], 0.05, 0.3, 1.0)
        h.add(path(d, fill=lit, stroke=SAND_DK, stroke_width=5))
        for k in range(4):
            h.add(path(f"M{x0} {50 + k * 108} Q{x0 + sx * 170} {66 + k * 108} {x0 + sx * 220} {92 + k * 100}",
                       stroke=INK, stroke_opacity=0.35, stroke_width=4, fill="none"))
        h.add(path(f"M{x0 + sx * 40} {H / 2:g} L{x0} {H / 2 - 40:g} L{x0} {H / 2 + 40:g} Z", fill="#140c06"))
        p = c.save(f"dome_{side}", h)
        halves.append(c.sym(f"l5_dome_{side}", [art(p, 300, H, -300 if sx < 0 else 0, -H / 2)]))
    socket = picture("dome_star_socket", 120, 120, lambda v: v.add(poly(star_points(60, 60, 56, 24), fill="#0a0603",
                                                                          stroke=BRONZE_DK, stroke_width=3)))
    children = [
        bg("r4yuanding_bg", s),
        art(lid, 240, 240, cx - 120, cy - 120, frames=[1, 50]),
        art(pull, 80, 80, cx - 40, cy + 130, frames=[51, 60]),
        spot(c, "area4", cx - 50, cy + 120, 100, 100, frames=51),
        item(c, "g5_handle", cx, cy, 1.4, frames=[51, 60]),
        use(halves[0], cx, cy, frames=[1, 50], keys=keys((1, {"x": cx}), (3, {"x": cx}), (48, {"x": cx - 300}))),
        use(halves[1], cx, cy, frames=[1, 50], keys=keys((1, {"x": cx}), (3, {"x": cx}), (48, {"x": cx + 300}))),
        art(socket, 120, 120, cx - 60, cy - 60, frames=1),
        spot(c, "area1", cx - 70, cy - 70, 140, 140, frames=1),
        item(c, "g5_stargem", cx, cy, 1.2, frames=[2, 50]),
        spot(c, "area2", cx - 70, cy - 70, 140, 140, frames=2),
        spot(c, "area3", cx - 110, cy - 110, 220, 220, frames=50),
    ]
    for k, x in enumerate(HOLDER_X, start=1):
        children.append(art(holder_plate, 100, 130, x - 50, 40, frames=[52, 59],
                            keys=keys((52, {"alpha": 0, "y": 0}), (59, {"alpha": 1, "y": 40}))))
        children.append(use(holder, x - 50, 40, f"p{k}", frames=60, mouseChildren=False))
    for ch in children:
        if ch.get("name") == "g5_stargem":
            ch.pop("name")
            ch["mouse"] = False
    return c.sym("g5_r4yuanding", children, cls="g5_r4yuanding", frames=60)


# ================================================================== the scene

def arrows():
    def arrow(name, w, h, pts):
        s = Svg(w, h)
        s.add(rect(3, 3, w - 6, h - 6, rx=18, fill="#000", fill_opacity=0.45, stroke="#ffe39a", stroke_width=4))
        s.add(line(pts, stroke="#ffe39a", stroke_width=9, stroke_linecap="round", stroke_linejoin="round"))
        return c.sym(f"l5_arrow_{name}", [art(c.save(f"arrow_{name}", s), w, h)])
    return [use(arrow("left", 64, 96, [(40, 26), (20, 48), (40, 70)]), 10, 272, "a_left", mouseChildren=False),
            use(arrow("right", 64, 96, [(24, 26), (44, 48), (24, 70)]), 950, 272, "a_right", mouseChildren=False),
            use(arrow("down", 96, 64, [(26, 22), (48, 44), (70, 22)]), 464, 568, "a_down", mouseChildren=False)]


def scene():
    rooms = {"r1": room1(), "r2": room2(), "r3": room3(), "r4": room4()}
    views = {"r1deskdown": r1deskdown(), "r1desk": r1desk(), "r1quan": r1quan(), "r1wb": r1wb(),
             "r1ddtop": r1ddtop(), "r2base": r2base(), "r2round": r2round(), "r2top": r2top(), "r2dd": r2dd(),
             "r2d": r2d(), "r3bei": r3bei(), "r3zu1": r3zu1(), "r3zu1ce": r3zu1ce(), "r4gin": r4gin(),
             "r4yuanding": r4yuanding()}
    # close-ups with no view of their own: their art and what is placed on them
    plain = {"r1cc": r1cc(), "r3sun": r3sun(), "r3zu2": r3zu2(), "r4sun": r4sun(), "r4frame": r4frame()}
    children = []
    for label, (view, _) in rooms.items():
        children.append(use(view, 0, 0, view, frames=F[label]))
    for label, view in views.items():
        children.append(use(view, 0, 0, view, frames=F[label]))
    for label, placed in plain.items():
        for p in placed:
            children.append(dict(p, frames=F[label]))
    for label, (_, triggers) in rooms.items():
        for name, x, y, w, h in triggers:
            children.append(spot(c, name, x, y, w, h, frames=F[label]))
    children += arrows()
    c.sym("gameScene5", children, cls="gameScene5", frames=len(LABELS), labels=F)


def item_pictures():
    for name, draw in items.PICTURES.items():
        c.files[f"art/items/{name}.svg"] = fitted(name, draw().text())


def main():
    item_pictures()
    scene()
    c.write()
    print(f"wrote {len(c.files)} pictures and {len(c.symbols)} symbols")


if __name__ == "__main__":
    main()

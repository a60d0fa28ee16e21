#!/usr/bin/env python3
"""Draws level 2's art: a sandstone crypt under a vault, lit by a torch at the
upper right. Writes assets/art/level2/*.svg and the level's item pictures
assets/art/items/g2_*.svg.

    python3 tools/art_level2.py

Positions follow the level's content (assets/symbols/scene2.json). Two clues
are drawn here: the desk's symbol order on the shelf above room 1's tray, and
the arrow buttons' order carved on the arrow box's lid. What they show is
written to assets/art/level2/clues.json.
"""

import math

from svgkit import (LevelArt, Svg, blocks, box, cylinder, dim, dome, face, floor_tiles, glow, halo, key_picture,
                    lit, plate, recess, rivet, round_recess, shadow, speckle, wood_grain)

LIGHT = 1              # the torch burns at the upper right
SAND = "#b48f5e"       # the crypt's blocks
DARK = "#4a3a2a"
FLAG = "#7a6248"
FLAG2 = "#6a533c"
WOOD = "#7a4a2a"
BRONZE = "#b07a3a"
GOLD = "#e0b44a"
FIRE = "#ffb04a"
CARVE = "#e8d9a8"      # the pale inlay of the carved symbols

# The desk's nine symbols, by tile number, and the order that opens it.
TILE_SYMBOLS = {1: "circle", 2: "triangle", 3: "square", 4: "diamond", 5: "star", 6: "cross", 7: "moon",
                8: "hexagon", 9: "bars"}
DESK_ORDER = [8, 9, 7, 1, 4, 2, 3, 6, 5]
# The arrow buttons 1 (left), 2 (up), 3 (right) and the order that opens the box.
ARROWS = {1: "left", 2: "up", 3: "right"}
ARROW_ORDER = [3, 1, 3, 2, 1]


ART = LevelArt(2, LIGHT, 0.45)
new, out, finish, item = ART.new, ART.save, ART.finish, ART.item
FIXED = ART.clue("fixed", {})  # view: a part drawn into a picture, nothing to take, and where it lies in the view
SOCKETS = ART.clue("sockets", {})  # "view/hot spot": the shape of the part its seat is cut to
PARTS = ART.clue("items", {})      # item: the shape its picture has


def socket(where, shape):
    SOCKETS[where] = shape


def part(name, shape, draw):
    PARTS[name] = shape
    item(name, draw)


def fixed_part(view, what, art, x, y):
    FIXED[view] = {"what": what, "art": art, "at": [round(x, 1), round(y, 1)]}


# ---- the crypt ----

def room(s, seed):
    blocks(s, 0, 0, s.w, 480, SAND, 128, 64, seed)
    vault(s)
    floor_tiles(s, 480, FLAG, FLAG2, 10, 6)
    s.rect(0, 466, s.w, 16, s.lin([(0, lit(SAND, 0.1)), (1, dim(SAND, 0.45))]))
    torch(s, 985, 190)
    glow(s, 900, 210, 640, 440, FIRE, 0.42)
    s.rect(0, 0, s.w, 480, s.lin([(0, "#000", 0.38), (1, "#000", 0)], x1=0, x2=1, y2=0))


def vault(s):
    s.path("M0 0 L1024 0 L1024 40 Q512 -30 0 40 Z", dim(SAND, 0.6))
    for k in range(1, 6):
        x = k * 1024 / 6
        s.line(x, 0, x, 36 - abs(x - 512) / 40, dim(SAND, 0.7), 3)
    s.path("M0 40 Q512 -30 1024 40", stroke=dim(SAND, 0.3), sw=6)


def torch(s, x, y):
    s.rect(x - 30, y + 30, 40, 10, "#3a3634", 3)
    s.poly([(x - 8, y + 10), (x + 8, y + 10), (x + 4, y + 70), (x - 4, y + 70)], "#5a3a22")
    s.path(f"M{x} {y - 46} Q{x + 22} {y - 10} {x + 12} {y + 8} Q{x} {y + 18} {x - 12} {y + 8} Q{x - 22} {y - 10} {x} {y - 46} Z",
           s.rad([(0, "#fff6c8"), (0.6, FIRE), (1, "#e0501a", 0.8)], cy=0.65))
    glow(s, x, y - 10, 90, 90, "#ffe6a0", 0.6)


def wall_close(s, seed, bw=220, bh=110):
    """A close-up's backdrop: the crypt's blocks seen near, torchlit from the right."""
    blocks(s, 0, 0, s.w, s.h, SAND, bw, bh, seed)
    glow(s, 860, 120, 820, 560, FIRE, 0.36)
    s.rect(0, 0, s.w, s.h, s.lin([(0, "#000", 0.42), (1, "#000", 0)], x1=0, x2=1, y2=0))


def ledge(s, y, col=SAND):
    """A stone ledge running across a close-up's foot."""
    s.rect(0, y, s.w, s.h - y, s.lin([(0, lit(col, 0.1)), (1, dim(col, 0.5))]))
    s.rect(0, y, s.w, 6, lit(col, 0.35))
    s.rect(0, y + 6, s.w, 16, "#000", op=0.3)
    speckle(s, 0, y, s.w, s.h - y, col, 160, 9, 3, 0.3)


# ---- carved symbols ----

def symbol(s, name, cx, cy, r, col=CARVE, edge="#2a2016"):
    sw = max(2, r * 0.14)
    if name == "circle":
        s.circle(cx, cy, r * 0.9, col, edge, sw)
    elif name == "triangle":
        s.poly([(cx, cy - r), (cx + r * 0.97, cy + r * 0.72), (cx - r * 0.97, cy + r * 0.72)], col, edge, sw)
    elif name == "square":
        s.rect(cx - r * 0.8, cy - r * 0.8, r * 1.6, r * 1.6, col, 2, edge, sw)
    elif name == "diamond":
        s.poly([(cx, cy - r), (cx + r, cy), (cx, cy + r), (cx - r, cy)], col, edge, sw)
    elif name == "star":
        pts = []
        for k in range(10):
            a = math.pi * k / 5 - math.pi / 2
            rr = r * (1.05 if k % 2 == 0 else 0.45)
            pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
        s.poly(pts, col, edge, sw)
    elif name == "cross":
        a = r * 0.35
        s.poly([(cx - a, cy - r), (cx + a, cy - r), (cx + a, cy - a), (cx + r, cy - a), (cx + r, cy + a), (cx + a, cy + a),
                (cx + a, cy + r), (cx - a, cy + r), (cx - a, cy + a), (cx - r, cy + a), (cx - r, cy - a), (cx - a, cy - a)],
               col, edge, sw)
    elif name == "moon":
        s.path(f"M{cx + r * 0.25} {cy - r} A{r} {r} 0 1 0 {cx + r * 0.25} {cy + r} "
               f"A{r * 1.2} {r * 1.2} 0 0 1 {cx + r * 0.25} {cy - r} Z", col, edge, sw)
    elif name == "hexagon":
        s.poly([(cx + r * math.cos(math.radians(60 * k)), cy + r * math.sin(math.radians(60 * k))) for k in range(6)],
               col, edge, sw)
    elif name == "bars":
        for dy in (-r * 0.45, r * 0.45):
            s.rect(cx - r, cy + dy - r * 0.2, r * 2, r * 0.4, col, r * 0.2, edge, sw * 0.8)


def arrow(s, direction, cx, cy, r, col=CARVE, edge="#2a2016"):
    pts = [(-1, 0), (0, 0.78), (0, 0.34), (1, 0.34), (1, -0.34), (0, -0.34), (0, -0.78)]
    turn = {"left": 0, "up": 90, "right": 180}[direction]
    a = math.radians(turn)
    c, sn = math.cos(a), math.sin(a)
    s.poly([(cx + r * (x * c - y * sn), cy + r * (x * sn + y * c)) for x, y in pts], col, edge, max(2, r * 0.12))


def stone_tile(s, cx, cy, size, col="#5a6470"):
    h = size / 2
    s.rect(cx - h + 3 * LIGHT * -1 + 3, cy - h + 6, size, size, "#000", 12, op=0.4)
    s.rect(cx - h, cy - h, size, size, s.lin([(0, lit(col, 0.3)), (1, dim(col, 0.45))], x1=1, y1=0, x2=0, y2=1), 12)
    s.rect(cx - h + 6, cy - h + 6, size - 12, size - 12, face(s, col, 0.12), 9)


# ---- objects shared by a room and its close-up ----

def ball_on_pedestal(s):
    box(s, 130, 340, 140, 150, 40, "#9c9888")
    s.rect(118, 330, 164, 18, face(s, "#aaa593"), 3)
    shadow(s, 200, 338, 70, 10, 0.5)
    dome(s, 200, 260, 85, "#c9c3ae")
    flake_seat(s, 200, 252, 20)


def flake_seat(s, cx, cy, r):
    s.poly([(cx - r * 0.9, cy - r * 0.6), (cx + r * 0.6, cy - r), (cx + r, cy + r * 0.6), (cx - r * 0.5, cy + r)], "#2a241c",
           "#15110c", 2)


def butterfly_box(s):
    s.rect(430, 396, 220, 16, face(s, dim(WOOD, 0.2)), 3)
    for lx in (444, 622):
        s.rect(lx, 410, 14, 62, face(s, dim(WOOD, 0.3)), 2)
    shadow(s, 540, 474, 130, 10, 0.45)
    box(s, 450, 300, 180, 96, 34, WOOD, floor=False, grain=True)
    butterfly_shape(s, 540, 356, 0.32, "#2a1a10")


def butterfly_shape(s, cx, cy, k, col, edge=None):
    for sx in (-1, 1):
        s.path(f"M{cx} {cy} C{cx + sx * 40 * k} {cy - 120 * k} {cx + sx * 140 * k} {cy - 100 * k} {cx + sx * 120 * k} {cy - 10 * k} "
               f"C{cx + sx * 150 * k} {cy + 60 * k} {cx + sx * 60 * k} {cy + 110 * k} {cx} {cy + 20 * k} Z", col, edge,
               3 * k if edge else 0)


def shelf(s, x, y, w):
    s.rect(x, y, w, 16, face(s, WOOD), 3)
    wood_grain(s, x, y, w, 16, WOOD, 3)
    for bx in (x + 20, x + w - 40):
        s.poly([(bx, y + 16), (bx + 20, y + 16), (bx + 20, y + 50)], dim(WOOD, 0.3))
    s.rect(x, y + 16, w, 10, "#000", op=0.3)


def sand_tray(s, cx, y, k=1.0):
    s.rect(cx - 90 * k, y - 26 * k, 180 * k, 26 * k, face(s, "#6a5a4a"), 4 * k)
    s.ellipse(cx, y - 26 * k, 76 * k, 16 * k, s.lin([(0, "#f0d9a0"), (1, "#b8965e")]))


def ring_socket(s, cx, cy, r, hole=0.5, inner="#2a2620"):
    s.circle(cx - LIGHT * 4, cy + 7, r, "#000", op=0.35)
    s.circle(cx, cy, r, s.lin([(0, lit("#8c8a7a", 0.3)), (1, dim("#8c8a7a", 0.45))], x1=1, y1=0, x2=0, y2=1))
    s.circle(cx, cy, r * 0.78, face(s, "#9a9786", 0.1))
    round_recess(s, cx, cy, r * hole, inner)


def niche(s, x, y, w, h):
    plate(s, x, y, w, h, "#8f8a78", 6, 8)
    s.line(x + w * 0.2, y + h * 0.3, x + w * 0.8, y + h * 0.3, dim("#8f8a78", 0.4), 2)
    recess(s, x + w * 0.42, y + h * 0.72, w * 0.16, h * 0.08, 2)


def stove(s, x, y, w, h, door_open=False):
    """The iron stove: a lozenge socket on its crown, a door over the fire box."""
    iron = "#4a4442"
    box(s, x, y, w, h, 36, iron)
    s.rect(x - 8, y - 14, w + 16, 18, face(s, lit(iron, 0.15)), 3)
    lozenge_seat(s, x + w * 0.5, y + h * 0.16, w * 0.09)
    s.rect(x + w * 0.18, y + h * 0.44, w * 0.64, h * 0.38, "#1a1210" if door_open else face(s, dim(iron, 0.1)), 4,
           "#1b1716", 2)
    for k in range(3):
        s.rect(x + w * 0.28, y + h * (0.52 + k * 0.09), w * 0.44, h * 0.025, "#1b1716", 2)


def lozenge_seat(s, cx, cy, r):
    """The stove's socket: a lozenge's outline sunk into a round seat."""
    round_recess(s, cx, cy, r * 1.25, "#2a2220")
    s.poly([(cx, cy - r), (cx + r * 0.75, cy), (cx, cy + r), (cx - r * 0.75, cy)], "#120e0c", GOLD, max(1.5, r * 0.08))


def code_box(s, x, y, w, h):
    box(s, x, y, w, h, 34, WOOD, grain=True)
    for k in range(4):
        s.rect(x + w * (0.1 + k * 0.215), y + h * 0.35, w * 0.17, h * 0.45, s.lin([(0, "#f4ecd8"), (1, "#b8ad92")]), 3,
               "#2a1a10", 2)


def wardrobe(s, x, y, w, h):
    box(s, x, y, w, h, 40, WOOD, grain=True)
    s.line(x + w / 2, y + 8, x + w / 2, y + h - 8, dim(WOOD, 0.6), 3)
    for dx in (0, w / 2):
        s.rect(x + dx + 10, y + 14, w / 2 - 20, h - 28, "none", 3, lit(WOOD, 0.2), 2, op=0.6)
    s.rect(x + w / 2 - 8, y + h * 0.48, 16, 20, GOLD, 3, dim(GOLD, 0.5), 1.5)


def pillar(s, x, y, w, h, col="#a9a290"):
    cylinder(s, x + w / 2, y, y + h, w / 2, col)
    s.rect(x - 8, y + h - 14, w + 16, 16, face(s, dim(col, 0.1)), 2)
    shadow(s, x + w / 2 + 10, y + h + 2, w * 0.8, 8, 0.5)


def skull(s, cx, cy, k, second_eye=True):
    bone = "#e8e0c8"
    s.path(f"M{cx - 60 * k} {cy + 30 * k} Q{cx - 70 * k} {cy - 70 * k} {cx} {cy - 72 * k} Q{cx + 70 * k} {cy - 70 * k} "
           f"{cx + 60 * k} {cy + 30 * k} L{cx + 40 * k} {cy + 56 * k} L{cx - 40 * k} {cy + 56 * k} Z",
           s.rad([(0, lit(bone, 0.3)), (0.7, bone), (1, dim(bone, 0.35))], cx=0.6, cy=0.35, r=0.7))
    s.circle(cx - 24 * k, cy - 4 * k, 15 * k, "#1a1410")
    if second_eye:  # the socket that holds nothing: a stone plug, flush with the bone
        s.circle(cx + 24 * k, cy - 4 * k, 15 * k, "#6a5e50")
        s.circle(cx + 24 * k, cy - 4 * k, 15 * k, "none", "#3a3228", 2 * k)
        s.line(cx + 16 * k, cy - 10 * k, cx + 32 * k, cy + 2 * k, "#3a3228", 1.5 * k)
    s.poly([(cx, cy + 12 * k), (cx + 7 * k, cy + 26 * k), (cx - 7 * k, cy + 26 * k)], "#2a2218")
    for t in range(-3, 4):
        s.rect(cx + t * 9 * k - 3.5 * k, cy + 38 * k, 7 * k, 12 * k, lit(bone, 0.2), 1.5 * k, "#6a604e", k)


def triangle_seat(s, cx, cy, r):
    s.circle(cx, cy, r * 1.4, face(s, "#8f8877"), "#4a443a", 2)
    s.poly([(cx, cy - r), (cx + r * 0.95, cy + r * 0.7), (cx - r * 0.95, cy + r * 0.7)], "#15110c", "#000", 2)


def desk(s, x, y, w, h):
    box(s, x, y, w, h * 0.35, 40, WOOD, floor=False, grain=True)
    for lx in (x + 10, x + w - 28):
        s.rect(lx, y + h * 0.35, 18, h * 0.65, face(s, dim(WOOD, 0.2)), 2)
    shadow(s, x + w / 2, y + h, w * 0.62, 10, 0.45)
    for r_ in range(3):
        for c_ in range(3):
            s.rect(x + 20 + c_ * 22, y - 12 + r_ * 7, 18, 5, "#5a6470", 1)


def sliding_stone(s, x, y, w, h):
    plate(s, x, y, w, h, "#9a9382", 8, 10)
    speckle(s, x + 10, y + 10, w - 20, h - 20, "#9a9382", 60, 12, 2.5, 0.35)
    s.circle(x + w * 0.1, y + h * 0.5, h * 0.07, "#3a3228")


def arrow_box(s, x, y, w, h):
    box(s, x, y, w, h, 34, WOOD, grain=True)
    for k, d in enumerate(("left", "up", "right")):
        cx = x + w * (0.25 + 0.25 * k)
        s.rect(cx - 16, y + h * 0.45, 32, 32, face(s, "#6b4426"), 4, "#2a1a10", 1.5)
        arrow(s, d, cx, y + h * 0.45 + 16, 11, GOLD)


def door(s, x, y, w, h, open_=False):
    s.path(f"M{x - 18} {y + h} L{x - 18} {y + 60} Q{x + w / 2} {y - 40} {x + w + 18} {y + 60} L{x + w + 18} {y + h} Z",
           s.lin([(0, lit(SAND, 0.2)), (1, dim(SAND, 0.4))], x1=1, x2=0, y2=0))
    inner = f"M{x} {y + h} L{x} {y + 70} Q{x + w / 2} {y - 18} {x + w} {y + 70} L{x + w} {y + h} Z"
    if open_:
        s.path(inner, s.lin([(0, "#fff3c4"), (1, "#e9b96a")]))
        glow(s, x + w / 2, y + h * 0.6, w, h * 0.6, "#fff8d8", 0.6)
        return
    s.path(inner, s.lin([(0, lit(WOOD, 0.1)), (1, dim(WOOD, 0.45))], x1=1, x2=0, y2=0))
    for k in range(1, 4):
        s.line(x + k * w / 4, y + 30, x + k * w / 4, y + h, dim(WOOD, 0.55), 3)
    for by in (y + h * 0.3, y + h * 0.75):
        s.rect(x, by, w, 14, s.lin([(0, "#8a8580"), (1, "#3a3634")]))
        for k in range(5):
            rivet(s, x + 14 + k * (w - 28) / 4, by + 7, 3)
    s.circle(x + w * 0.78, y + h * 0.55, 12, GOLD, dim(GOLD, 0.5), 2)
    s.rect(x + w * 0.78 - 3, y + h * 0.55 - 2, 6, 14, "#1a120a")


def lintel(s, x, y, w, h):
    plate(s, x, y, w, h, "#9a9382", 6, 8)
    butterfly_shape(s, x + w / 2, y + h / 2, 0.32, "#3a3228")


# ---- the rooms ----

def r1_room():
    s = new()
    room(s, 21)
    ball_on_pedestal(s)
    butterfly_box(s)
    shelf(s, 760, 130, 220)
    sand_tray(s, 870, 130, 0.8)
    s.rect(790, 76, 160, 26, face(s, "#8f8a78"), 3, "#4a443a", 1.5)
    for k, n in enumerate(DESK_ORDER):
        symbol(s, TILE_SYMBOLS[n], 800 + k * 17.5, 89, 6.5, "#3a3228", "#3a3228")
    finish(s, "r1_room")


def r2_room():
    s = new()
    room(s, 22)
    niche(s, 80, 100, 160, 130)
    ring_socket(s, 471, 191, 100, 0.24)
    stove(s, 700, 230, 240, 240)
    code_box(s, 100, 400, 220, 80)
    finish(s, "r2_room")


def r3_room():
    s = new()
    room(s, 23)
    wardrobe(s, 100, 170, 170, 300)
    pillar(s, 395, 200, 90, 280)
    skull(s, 444, 155, 0.85)
    s.circle(424, 152, 13, "#1a1410")
    pillar(s, 712, 180, 96, 300)
    triangle_seat(s, 760, 303, 22)
    ring_socket(s, 560, 80, 34)
    finish(s, "r3_room")


def r4_room():
    s = new()
    room(s, 24)
    lintel(s, 385, 55, 250, 76)
    desk(s, 95, 320, 220, 150)
    sliding_stone(s, 745, 115, 220, 160)
    arrow_box(s, 770, 400, 180, 80)
    finish(s, "r4_room")
    s = Svg(220, 320, LIGHT)
    door(s, 18, 20, 184, 300)
    s.save("art/level2/door_closed.svg")
    s = Svg(220, 320, LIGHT)
    door(s, 18, 20, 184, 300, open_=True)
    s.save("art/level2/door_open.svg")


# ---- close-ups ----

def ball_closeup():
    s = new()
    wall_close(s, 31)
    ledge(s, 470, "#9c9888")
    shadow(s, 512, 470, 200, 24, 0.55)
    finish(s, "ball_bg")
    s = Svg(300, 300, LIGHT)
    dome(s, 150, 150, 136, "#c9c3ae", turns=True)
    speckle(s, 40, 40, 220, 220, "#c9c3ae", 60, 4, 3, 0.3)
    s.path("M40 120 Q150 90 260 120", stroke="#8a8472", sw=3, op=0.6)
    s.path("M45 190 Q150 215 255 190", stroke="#8a8472", sw=3, op=0.6)
    s.save("art/level2/bigball.svg")
    s = Svg(130, 130, LIGHT)
    flake_seat(s, 65, 65, 52)
    s.save("art/level2/flake_hole.svg")
    socket("g2_r1ball/area1", "flake")


def box_closeup():
    s = new()
    wall_close(s, 32)
    ledge(s, 520, dim(WOOD, 0.1))
    s.rect(300, 160, 424, 360, face(s, WOOD), 10)
    wood_grain(s, 300, 160, 424, 360, WOOD, 7)
    s.rect(300, 160, 424, 360, "none", 10, dim(WOOD, 0.6), 4)
    butterfly_shape(s, 512, 330, 1.0, "#1e120a", "#000")
    socket("g2_r1box/area1", "butterfly")
    finish(s, "box_bg")
    for name, sx in (("wing_l", -1), ("wing_r", 1)):
        s = Svg(150, 220, LIGHT)
        cx = 150 if sx < 0 else 0
        wing(s, cx, 110, sx)
        s.save(f"art/level2/{name}.svg")


def wing(s, cx, cy, sx):
    blue = "#4aa0d8"
    d = (f"M{cx} {cy} C{cx + sx * 40} {cy - 120} {cx + sx * 140} {cy - 100} {cx + sx * 120} {cy - 10} "
         f"C{cx + sx * 150} {cy + 60} {cx + sx * 60} {cy + 110} {cx} {cy + 20} Z")
    s.path(d, s.lin([(0, lit(blue, 0.35)), (1, dim(blue, 0.4))], x1=0, y1=0, x2=1, y2=1), "#1a3a5a", 4)
    s.circle(cx + sx * 78, cy - 40, 16, GOLD, "#6a4a10", 3)
    s.circle(cx + sx * 70, cy + 50, 9, lit(blue, 0.5))


def top_closeup():
    s = new()
    wall_close(s, 33)
    plate(s, 150, 60, 724, 110, "#8f8a78", 8, 8)
    for k, n in enumerate(DESK_ORDER):
        cx = 200 + k * 78
        s.circle(cx, 115, 32, "#5a4a2a", op=0.25)
        symbol(s, TILE_SYMBOLS[n], cx, 115, 24, "#5a4a2a", "#2a2016")
    ART.clue("frieze", {"art": "top_bg", "symbols": [TILE_SYMBOLS[n] for n in DESK_ORDER]})
    shelf(s, 120, 470, 784)
    finish(s, "top_bg")
    s = Svg(360, 120, LIGHT)
    s.rect(8, 40, 344, 76, face(s, "#6a5a4a"), 8)
    s.rect(8, 40, 344, 8, lit("#6a5a4a", 0.3))
    s.rect(8, 40, 344, 76, "none", 8, "#2a2016", 3)
    s.save("art/level2/tray.svg")
    s = Svg(300, 90, LIGHT)
    s.path("M0 90 Q40 20 150 8 Q260 20 300 90 Z", s.lin([(0, "#f4dfa8"), (1, "#b8965e")]))
    speckle(s, 40, 20, 220, 60, "#d8b878", 90, 6, 2, 0.5)
    s.save("art/level2/sandheap.svg")


def sieve(s, cx, cy, r, cover_open):
    """The sieve made from the round lid: a bronze rim, a hole pattern, and the
    sliding cover that the iron stick pushes open."""
    s.circle(cx - LIGHT * 3, cy + 5, r, "#000", op=0.35)
    s.circle(cx, cy, r, s.lin([(0, lit(BRONZE, 0.3)), (1, dim(BRONZE, 0.45))], x1=1, y1=0, x2=0, y2=1),
             dim(BRONZE, 0.6), r * 0.06)
    s.circle(cx, cy, r * 0.8, face(s, dim(BRONZE, 0.1)))
    for i in range(-2, 3):
        for j in range(-2, 3):
            if i * i + j * j <= 5:
                s.circle(cx + i * r * 0.27, cy + j * r * 0.27, r * 0.07, "#1a120a")
    if not cover_open:
        s.rect(cx - r * 0.78, cy - r * 0.34, r * 1.56, r * 0.68, s.lin([(0, "#cfd4d6"), (1, "#6b7174")]), r * 0.12,
               "#3a3e40", r * 0.04)
        s.circle(cx + r * 0.62, cy, r * 0.1, "#2a2e30")
    else:
        s.rect(cx + r * 0.62, cy - r * 0.34, r * 0.3, r * 0.68, s.lin([(0, "#cfd4d6"), (1, "#6b7174")]), r * 0.1,
               "#3a3e40", r * 0.04)


def basebox_closeup():
    s = new()
    wall_close(s, 34)
    s.rect(230, 60, 564, 560, face(s, WOOD), 12)
    wood_grain(s, 230, 60, 564, 560, WOOD, 8)
    s.rect(230, 60, 564, 560, "none", 12, dim(WOOD, 0.6), 4)
    recess(s, 296, 94, 432, 192, 8, "#1a110a")
    s.rect(286, 356, 452, 150, face(s, dim(WOOD, 0.25)), 8, dim(WOOD, 0.6), 3)
    finish(s, "basebox_bg")
    s = Svg(420, 180, LIGHT)
    recess(s, 0, 0, 420, 180, 8, "#2a1c12")
    s.rect(10, 150, 400, 20, dim(WOOD, 0.25))
    for px in (20, 400):
        s.circle(px, 60, 8, "#5a5450", "#2a2624", 2)
    s.save("art/level2/ct_bg.svg")
    for name, cut in (("rope", False), ("rope_cut", True)):
        s = Svg(380, 140, LIGHT)
        rope(s, cut)
        s.save(f"art/level2/{name}.svg")
    s = Svg(90, 120, LIGHT)
    s.rect(4, 4, 82, 112, s.lin([(0, "#8a8272"), (0.18, "#f4ecd8"), (0.82, "#f4ecd8"), (1, "#8a8272")]), 8, "#2a1a10", 3)
    s.rect(4, 56, 82, 2, "#000", op=0.15)
    s.save("art/level2/wheel.svg")


def rope(s, cut):
    col = "#c8a062"
    if not cut:
        s.path("M0 40 Q190 110 380 40", stroke=dim(col, 0.5), sw=14)
        s.path("M0 40 Q190 110 380 40", stroke=col, sw=9)
        for k in range(12):
            t = k / 11
            x = 380 * t
            y = 40 + 140 * t * (1 - t)
            s.line(x - 4, y - 4, x + 4, y + 4, dim(col, 0.45), 2)
        return
    for x0, x1 in ((0, 150), (380, 232)):
        s.path(f"M{x0} 40 Q{(x0 + x1) / 2} 110 {x1} 128", stroke=dim(col, 0.5), sw=14)
        s.path(f"M{x0} 40 Q{(x0 + x1) / 2} 110 {x1} 128", stroke=col, sw=9)
        s.circle(x1, 128, 7, "#3a1a0a")


def qian_closeup():
    s = new()
    wall_close(s, 35)
    recess(s, 262, 120, 500, 400, 10, "#1a140e")
    s.rect(262, 470, 500, 50, dim(SAND, 0.5))
    finish(s, "qian_bg")
    s = Svg(500, 400, LIGHT)
    plate(s, 0, 0, 500, 400, "#8f8a78", 10, 14)
    speckle(s, 20, 20, 460, 360, "#8f8a78", 120, 13, 3, 0.3)
    s.rect(200, 320, 100, 24, "#2a241c", 6)
    s.save("art/level2/niche_door.svg")


def quan_closeup():
    s = new()
    wall_close(s, 36)
    ring_socket(s, 512, 200, 150, 0.37)
    socket("g2_r2quan/area1", "ring_charm")
    recess(s, 750, 290, 220, 150, 10, "#1a140e")
    s.rect(220, 470, 584, 130, face(s, "#6a5e50"), 10, "#2a241c", 3)
    for x in (262, 462, 662):
        recess(s, x - 6, 484, 132, 102, 12, "#140f0b")
    finish(s, "quan_bg")
    s = Svg(200, 130, LIGHT)
    recess(s, 0, 0, 200, 130, 8, "#1a140e")
    s.save("art/level2/flake_hole2.svg")
    s = Svg(200, 130, LIGHT)
    plate(s, 0, 0, 200, 130, "#8f8a78", 8, 8)
    s.rect(80, 100, 40, 12, "#2a241c", 4)
    s.save("art/level2/trapdoor.svg")
    s = Svg(120, 90, LIGHT)
    s.rect(0, 4, 120, 86, "#3a0a08", 16)
    s.rect(0, 0, 120, 82, s.lin([(0, "#e05a48"), (1, "#8a2418")]), 16, "#3a0a08", 3)
    s.rect(14, 10, 92, 18, "#ff9a88", 8, op=0.5)
    s.save("art/level2/presskey.svg")


def yy_closeup():
    s = new()
    wall_close(s, 37)
    ledge(s, 540, FLAG)
    shadow(s, 410, 548, 260, 26, 0.6)
    shadow(s, 800, 560, 120, 16, 0.45)
    finish(s, "yy_bg")
    s = Svg(420, 460, LIGHT)
    iron = "#4a4442"
    s.rect(20, 40, 380, 420, s.lin([(0, dim(iron, 0.4)), (0.65, lit(iron, 0.15)), (1, dim(iron, 0.2))], x1=0, x2=1, y2=0), 10)
    s.rect(0, 20, 420, 36, face(s, lit(iron, 0.15)), 6, "#1b1716", 2)
    lozenge_seat(s, 210, 130, 44)
    socket("g2_r2yy/area1", "lozenge")
    recess(s, 100, 200, 220, 160, 8, "#120a08")
    for k in range(4):
        rivet(s, 40 + k * 113, 420, 6, "#7a7470")
    s.save("art/level2/stove.svg")
    s = Svg(220, 160, LIGHT)
    s.rect(0, 0, 220, 160, s.lin([(0, lit(iron, 0.3)), (1, dim(iron, 0.4))], x1=1, y1=0, x2=0, y2=1), 8, "#1b1716", 3)
    for k in range(3):
        s.rect(30, 40 + k * 30, 160, 10, "#1b1716", 4)
    s.circle(196, 80, 9, GOLD)
    s.save("art/level2/stovedoor.svg")
    s = Svg(200, 120, LIGHT)
    glow(s, 100, 70, 110, 70, FIRE, 0.8)
    for k in range(5):
        x = 30 + k * 35
        s.path(f"M{x} 120 Q{x - 18} 70 {x} 20 Q{x + 20} 70 {x + 16} 120 Z", s.lin([(0, "#fff2b0"), (1, "#e0501a")]))
    s.save("art/level2/fire.svg")


def r3box_closeup():
    s = new()
    wall_close(s, 38)
    s.rect(290, 120, 444, 400, "#1a110a", 8)
    s.rect(290, 120, 444, 400, "none", 8, dim(WOOD, 0.6), 10)
    s.rect(300, 330, 424, 14, dim(WOOD, 0.2))
    finish(s, "r3box_bg")
    s = Svg(200, 360, LIGHT)
    s.rect(0, 0, 200, 360, face(s, WOOD), 4)
    wood_grain(s, 0, 0, 200, 360, WOOD, 9)
    s.rect(14, 14, 172, 332, "none", 4, lit(WOOD, 0.2), 3, op=0.6)
    s.rect(0, 0, 200, 360, "none", 4, dim(WOOD, 0.6), 3)
    s.save("art/level2/doorleaf.svg")
    s = Svg(60, 80, LIGHT)
    s.path("M14 34 L14 20 Q30 0 46 20 L46 34", stroke="#8a8580", sw=7)
    s.rect(6, 32, 48, 44, s.lin([(0, lit(GOLD, 0.3)), (1, dim(GOLD, 0.4))]), 6, dim(GOLD, 0.6), 2)
    s.circle(30, 50, 6, "#2a1a08")
    s.save("art/level2/lock.svg")


def r3top_closeup():
    s = new()
    wall_close(s, 39)
    ring_socket(s, 512, 200, 120)
    for k in range(3):  # the seats of the three-ears handle's lugs, cut into the ring
        a = math.radians(-90 + 120 * k)
        round_recess(s, 512 + 51 * math.cos(a), 200 + 51 * math.sin(a), 17, "#2a2620")
    s.circle(512, 200, 45, "none", dim(BRONZE, 0.2), 3, op=0.7)
    socket("g2_r3top/area1", "three_ears")
    plate(s, 380, 350, 264, 224, "#8f8a78", 8, 8)
    recess(s, 400, 370, 224, 184, 8, "#1a140e")
    finish(s, "r3top_bg")
    s = Svg(240, 200, LIGHT)
    plate(s, 0, 0, 240, 200, "#9a9382", 8, 10)
    speckle(s, 12, 12, 216, 176, "#9a9382", 50, 14, 2.5, 0.3)
    s.save("art/level2/panel.svg")


def zu1_closeup():
    s = new()
    wall_close(s, 40)
    ledge(s, 560, FLAG)
    pillar(s, 392, 100, 240, 460)
    finish(s, "zu1_bg")
    s = Svg(260, 240, LIGHT)
    skull(s, 126, 107, 1.7)
    s.save("art/level2/skull.svg")
    # the skull clip stands at (382, 220) in r3zu1
    fixed_part("r3zu1", "plugged eye", "skull", 382 + 126 + 24 * 1.7, 220 + 107 - 4 * 1.7)
    s = Svg(200, 100, LIGHT)
    recess(s, 20, 0, 160, 60, 10, "#140f0b")
    s.save("art/level2/skull_mouth.svg")
    s = Svg(200, 70, LIGHT)
    s.path("M10 0 L190 0 L170 50 Q100 70 30 50 Z", s.lin([(0, "#efe8d2"), (1, "#a89e86")]), "#6a604e", 2)
    for t in range(-3, 4):
        s.rect(100 + t * 18 - 7, 0, 14, 18, "#f4eedc", 2, "#6a604e", 1.5)
    s.save("art/level2/jaw.svg")
    s = Svg(220, 70, LIGHT)
    s.rect(0, 20, 220, 50, face(s, "#b7b09c"), 6, "#4a443a", 2)
    s.rect(20, 0, 180, 26, face(s, lit("#b7b09c", 0.1)), 6, "#4a443a", 2)
    s.save("art/level2/cap.svg")
    s = Svg(200, 60, LIGHT)
    recess(s, 0, 0, 200, 60, 6, "#1a140e")
    s.save("art/level2/captop.svg")


def zu2_closeup():
    s = new()
    wall_close(s, 41)
    ledge(s, 560, FLAG)
    pillar(s, 382, 40, 260, 520)
    triangle_seat(s, 512, 230, 56)
    socket("g2_r3zu2/area1", "triangle")
    recess(s, 412, 380, 200, 110, 6, "#1a140e")
    finish(s, "zu2_bg")
    s = Svg(200, 110, LIGHT)
    plate(s, 0, 0, 200, 110, "#a9a290", 6, 8)
    s.rect(80, 50, 40, 12, "#3a3228", 5)
    s.save("art/level2/drawer.svg")


def desk_closeup():
    s = new()
    wall_close(s, 42)
    s.rect(120, 90, 820, 500, face(s, WOOD), 12)
    wood_grain(s, 120, 90, 820, 500, WOOD, 10)
    s.rect(120, 90, 820, 500, "none", 12, dim(WOOD, 0.6), 4)
    recess(s, 160, 110, 440, 440, 10, "#2a1c12")
    recess(s, 642, 210, 240, 220, 8, "#1a110a")
    finish(s, "desk_bg")
    for n, name in TILE_SYMBOLS.items():
        s = Svg(110, 110, LIGHT)
        stone_tile(s, 55, 55, 100)
        symbol(s, name, 55, 55, 27)
        s.save(f"art/level2/tile{n}.svg")
    ART.clue("tiles", {f"tile{n}": name for n, name in TILE_SYMBOLS.items()})
    s = Svg(220, 200, LIGHT)
    recess(s, 0, 0, 220, 200, 8, "#2a1c12")
    s.rect(0, 170, 220, 30, face(s, WOOD), 4)
    s.save("art/level2/drawer_open.svg")


def stone_closeup():
    s = new()
    wall_close(s, 43)
    recess(s, 232, 210, 560, 240, 10, "#2a2218")
    for k in range(4):
        s.rect(262 + 130 * k, 260, 110, 110, "#3a3024", 8)
    finish(s, "stone_bg")
    s = Svg(560, 240, LIGHT)
    sliding_stone(s, 0, 0, 560, 240)
    s.save("art/level2/slab.svg")


def r4box_closeup():
    s = new()
    wall_close(s, 44)
    s.rect(212, 130, 600, 430, face(s, WOOD), 10)
    wood_grain(s, 212, 130, 600, 430, WOOD, 11)
    s.rect(212, 130, 600, 430, "none", 10, dim(WOOD, 0.6), 4)
    s.rect(300, 364, 424, 142, face(s, dim(WOOD, 0.3)), 8, dim(WOOD, 0.6), 2)
    finish(s, "r4box_bg")
    s = Svg(540, 200, LIGHT)
    s.rect(0, 0, 540, 200, face(s, lit(WOOD, 0.05)), 10, dim(WOOD, 0.6), 3)
    wood_grain(s, 0, 0, 540, 200, WOOD, 12)
    s.rect(60, 40, 420, 120, face(s, dim(WOOD, 0.35)), 8)
    for k, n in enumerate(ARROW_ORDER):
        arrow(s, ARROWS[n], 110 + k * 80, 100, 28, GOLD, "#3a2a10")
    s.save("art/level2/boxlid.svg")
    ART.clue("lid", {"art": "boxlid", "arrows": [ARROWS[n] for n in ARROW_ORDER]})
    s = Svg(500, 180, LIGHT)
    recess(s, 0, 0, 500, 180, 8, "#1a110a")
    s.rect(0, 0, 500, 24, dim(WOOD, 0.3))
    # the star inlaid flush in the box's back wall, in a carved ring: part of the box
    s.circle(250, 96, 52, "none", "#000", 5, op=0.5)
    s.circle(250, 96, 52, "none", lit(WOOD, 0.1), 1.5, op=0.5)
    s.circle(250, 96, 46, dim(WOOD, 0.55))
    symbol(s, "star", 250, 96, 34, dim(GOLD, 0.25), dim(GOLD, 0.5))
    s.save("art/level2/boxop.svg")
    fixed_part("g2_r4box", "star", "boxop", 262 + 250, 150 + 96)  # the picture stands at (262, 150)
    buttons = ART.clue("arrow_buttons", {})
    for name, d in (("arrbtn_left", "left"), ("arrbtn_up", "up"), ("arrbtn_right", "right")):
        buttons[name] = d
        s = Svg(110, 110, LIGHT)
        s.rect(8, 10, 98, 98, "#000", 14, op=0.4)
        s.rect(5, 5, 100, 100, s.lin([(0, lit("#7a4e2c", 0.3)), (1, dim("#7a4e2c", 0.4))], x1=1, y1=0, x2=0, y2=1), 14,
               "#1a1410", 3)
        arrow(s, d, 55, 55, 34, GOLD, "#3a2a10")
        s.save(f"art/level2/{name}.svg")


def doortop_closeup():
    s = new()
    wall_close(s, 45)
    s.rect(180, 80, 664, 400, face(s, "#9a9382"), 10)
    speckle(s, 190, 90, 644, 380, "#9a9382", 160, 15, 3, 0.3)
    s.rect(180, 80, 664, 400, "none", 10, "#4a443a", 4)
    butterfly_shape(s, 512, 290, 1.0, "#3a3228")
    s.rect(0, 480, s.w, 160, s.lin([(0, "#1a120a"), (1, "#0a0604")]))
    finish(s, "doortop_bg")


def lid_view_parts():
    s = Svg(60, 60, LIGHT)
    s.circle(30, 30, 20, "#3a2a1a", op=0.6)
    s.circle(30, 30, 12, "none", GOLD, 3)
    s.save("art/level2/nail_spot.svg")
    s = Svg(80, 200, LIGHT)
    s.rect(34, 60, 12, 140, s.lin([(0, "#dfe3e5"), (1, "#6b7174")], x1=0, x2=1, y2=0), 3)
    s.ellipse(40, 60, 26, 10, s.lin([(0, "#dfe3e5"), (1, "#6b7174")]), "#3a3e40", 2)
    s.save("art/level2/nail_set.svg")


# ---- items ----



def items():
    def butterfly(s):
        shadow(s, 56, 96, 40, 5, 0.4)
        s.group("translate(56 52) scale(0.34)", lambda: (wing(s, 0, 0, -1), wing(s, 0, 0, 1)))
        s.rect(52, 30, 8, 46, "#1a2a3a", 4)
    part("g2_butterfly", "butterfly", butterfly)

    def amulet(s):  # the odd object: a round stone charm that fills the ring socket
        s.circle(59, 59, 40, "#000", op=0.35)
        s.circle(56, 55, 40, s.lin([(0, "#c9c3ae"), (1, "#6a6658")], x1=1, y1=0, x2=0, y2=1), "#3a362e", 3)
        s.circle(56, 55, 26, "#2a2620")
        s.circle(56, 55, 16, s.rad([(0, "#f8e6a0"), (1, "#a8801a")]))
    part("g2_amulet", "ring_charm", amulet)

    def ypiece(s):  # the stone flake, shaped like the ball's socket
        shadow(s, 56, 94, 36, 5, 0.45)
        s.poly([(22, 34), (74, 18), (92, 72), (40, 90)], s.lin([(0, "#b8b2a0"), (1, "#5a5648")], x1=1, y1=0, x2=0, y2=1),
               "#3a362e", 3)
        s.line(40, 46, 70, 62, "#6a6658", 2)
    part("g2_ypiece", "flake", ypiece)

    item("g2_key1", lambda s: key_picture(s, "#9aa3a8"))

    item("g2_doorkey", lambda s: key_picture(s, GOLD))

    def gem(s):
        shadow(s, 56, 92, 34, 6, 0.45)
        dome(s, 56, 54, 34, "#f0c030")
    item("g2_gem", gem)

    def saizi(s):  # the round lid, before it is a sieve
        s.circle(59, 59, 42, "#000", op=0.35)
        s.circle(56, 55, 42, s.lin([(0, lit(BRONZE, 0.3)), (1, dim(BRONZE, 0.45))], x1=1, y1=0, x2=0, y2=1),
                 dim(BRONZE, 0.6), 3)
        s.circle(56, 55, 33, face(s, BRONZE, 0.15))
        s.circle(56, 55, 6, dim(BRONZE, 0.4))
    item("g2_saizi", saizi)

    def saizi2(s):  # the sieve, its cover pushed aside off the holes: in the bar and on the sand
        sieve(s, 56, 55, 42, cover_open=True)
    item("g2_saizi2", saizi2)
    s = Svg(112.3, 112.6, LIGHT, view=(0, 0, 112, 112))  # the sieve just made, its cover still shut
    sieve(s, 56, 55, 42, cover_open=False)
    s.save("art/level2/sieve_shut.svg")
    ART.clue("sieve", {"shut": "sieve_shut", "open": "g2_saizi2"})

    def nail(s):
        shadow(s, 56, 96, 24, 5, 0.45)
        s.group("rotate(30 56 56)", lambda: (
            s.rect(52, 28, 8, 66, s.lin([(0, "#e8ecee"), (1, "#6b7174")], x1=0, x2=1, y2=0), 2),
            s.poly([(52, 94), (60, 94), (56, 104)], "#6b7174"),
            s.ellipse(56, 26, 16, 6, s.lin([(0, "#e8ecee"), (1, "#6b7174")]), "#3a3e40", 1.5)))
    item("g2_nail", nail)

    def hammer(s):
        shadow(s, 56, 96, 40, 5, 0.45)
        s.group("rotate(-35 56 56)", lambda: (
            s.rect(51, 34, 10, 64, s.lin([(0, "#a06a3a"), (1, "#5a3a20")], x1=0, x2=1, y2=0), 4),
            s.rect(30, 18, 52, 22, s.lin([(0, "#c0c6ca"), (1, "#50565a")]), 4, "#2e3234", 2)))
    item("g2_hammer", hammer)

    def stick(s, hot):
        shadow(s, 56, 94, 42, 5, 0.45)
        col = "#e0401a" if hot else "#5a5e62"
        s.group("rotate(-40 56 56)", lambda: (
            s.rect(12, 50, 88, 12, s.lin([(0, lit(col, 0.35)), (1, dim(col, 0.4))]), 5, dim(col, 0.6), 1.5),
            s.rect(12, 50, 22, 12, "#5a3520", 4)))
        if hot:
            glow(s, 78, 34, 26, 26, "#ffb04a", 0.6)
    item("g2_qian", lambda s: stick(s, False))
    item("g2_qian2", lambda s: stick(s, True))

    def sj(s):  # the triangular handle: a triangle block with a grip
        shadow(s, 56, 96, 36, 5, 0.45)
        s.poly([(56, 18), (92, 80), (20, 80)], s.lin([(0, "#b8b2a0"), (1, "#5a5648")], x1=1, y1=0, x2=0, y2=1), "#3a362e", 3)
        s.rect(46, 48, 20, 22, "#3a2a1a", 4)
    part("g2_sj", "triangle", sj)

    def st(s):  # the three-ears handle: a ring with three lugs
        halo(s, 56, 55, 48, 0.4)
        for k in range(3):
            a = math.radians(-90 + 120 * k)
            s.circle(56 + 34 * math.cos(a), 55 + 34 * math.sin(a), 11, s.lin([(0, lit(BRONZE, 0.3)), (1, dim(BRONZE, 0.4))]),
                     dim(BRONZE, 0.6), 2)
        s.circle(56, 55, 30, "none", s.lin([(0, lit(BRONZE, 0.35)), (1, dim(BRONZE, 0.4))]), 12)
    part("g2_st", "three_ears", st)

    def lxg(s):  # the lozenge that fits the stove's socket
        pts = [(56, 14), (90, 55), (56, 96), (22, 55)]
        halo(s, 56, 55, 46, 0.4)
        s.poly(pts, s.lin([(0, "#f4d27a"), (1, "#8a5a10")], x1=1, y1=0, x2=0, y2=1), "#5a3a08", 3)
        s.poly([(56, 30), (76, 55), (56, 80), (36, 55)], "#c9902a")
    part("g2_lxg", "lozenge", lxg)

    def paper(s):
        shadow(s, 56, 92, 40, 5, 0.4)
        s.poly([(18, 24), (90, 16), (96, 84), (22, 92)], s.lin([(0, "#efe2bc"), (1, "#c8b488")]), "#7a6a4a", 2)
        for k in range(4):
            s.line(30, 38 + k * 12, 84, 32 + k * 12, "#8a7a5a", 2)
    item("g2_paper", paper)


def main():
    r1_room()
    r2_room()
    r3_room()
    r4_room()
    ball_closeup()
    box_closeup()
    top_closeup()
    basebox_closeup()
    qian_closeup()
    quan_closeup()
    yy_closeup()
    r3box_closeup()
    r3top_closeup()
    zu1_closeup()
    zu2_closeup()
    desk_closeup()
    stone_closeup()
    r4box_closeup()
    doortop_closeup()
    lid_view_parts()
    items()
    ART.save_clues()


if __name__ == "__main__":
    main()

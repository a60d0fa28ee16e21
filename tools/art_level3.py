#!/usr/bin/env python3
"""Draws level 3's art: an old observatory at night, indigo walls painted with
gold stars, moonlight falling from a round window at the upper left. Writes
assets/art/level3/*.svg and the level's item pictures assets/art/items/g3_*.svg.

    python3 tools/art_level3.py

Positions follow the level's content (assets/symbols/scene3.json). The clues
drawn here: the direction order on r2-t1's plaque, the block order as stacks on
r3-door-in's plaque, the bird box's left and right order as arrows on the
desk's side, and a coloured seat under each of the five stars, the same colour
for a star's place on the big pan and on the desk. The bird box's buttons bear
the clue's arrows in its colours, each block button its own stack. What they
show is written to assets/art/level3/clues.json.
"""

import math
import random

from svgkit import (LevelArt, Svg, ball_fill, box, dim, face, floor_tiles, glow, halo, key, key_picture, lit, plate,
                    recess, rivet, round_recess, shadow, speckle, wood_grain)

LIGHT = -1             # moonlight from the round window at the upper left
WALL = "#3f3b66"
WOOD = "#6a4430"
BRASS = "#cfa552"
STONE = "#8a8478"
MOON = "#dfe8ff"
MARBLE = "#3a4058"
MARBLE2 = "#2c3146"
INK = "#2a2018"

# The five stars' own colours, the same on the big pan and on the desk.
STAR_SEATS = ["#c8423a", "#3a78c8", "#3aa05a", "#d8a030", "#9a4ac8"]
# The pan's star positions (their top-left corners, 90 x 90) and the desk's.
PAN_STARS = [(467, 60), (690, 200), (610, 440), (320, 440), (240, 200)]
DESK_STARS = [(262, 200), (412, 320), (562, 200), (712, 320), (462, 420)]
SYB_ORDER = ["top", "left", "bottom", "right", "bottom"]
WB_ORDER = [1, 5, 4, 2, 3]
BIRD_ORDER = ["left", "right", "right", "left", "left", "right"]


ART = LevelArt(3, LIGHT, 0.5)
new, out, finish, item = ART.new, ART.save, ART.finish, ART.item
# The bird box's two ways, each in its own colour on the clue's cards and on its button.
BIRD_COLOURS = {"left": "#8a5a3a", "right": "#3a6a9a"}


# ---- the observatory ----

def painted_stars(s, x, y, w, h, n, seed):
    rnd = random.Random(seed)
    for _ in range(n):
        cx, cy = x + rnd.random() * w, y + rnd.random() * h
        r = rnd.uniform(2, 6)
        star(s, cx, cy, r, lit(BRASS, 0.2), None, 0.55)


def star(s, cx, cy, r, col, edge=None, op=None, points=5):
    pts = []
    for k in range(points * 2):
        a = math.pi * k / points - math.pi / 2
        rr = r if k % 2 == 0 else r * 0.42
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    s.poly(pts, col, edge, max(1, r * 0.08) if edge else 0, op)


def wall(s, x, y, w, h, seed):
    s.rect(x, y, w, h, s.lin([(0, lit(WALL, 0.08)), (1, dim(WALL, 0.2))]))
    speckle(s, x, y, w, h, WALL, int(w * h / 900), seed, 5, 0.18)
    painted_stars(s, x, y, w, h, int(w * h / 9000), seed)


def room(s, seed, window=True):
    wall(s, 0, 0, s.w, 360, seed)
    s.rect(0, 356, s.w, 116, face(s, dim(WOOD, 0.1)))
    for k in range(8):
        x = k * 128 + 10
        s.rect(x, 368, 108, 92, face(s, WOOD, 0.12), 4, dim(WOOD, 0.6), 2)
        wood_grain(s, x, 368, 108, 92, WOOD, seed * 10 + k)
    s.rect(0, 350, s.w, 12, s.lin([(0, lit(BRASS, 0.2)), (1, dim(BRASS, 0.4))]))
    s.rect(0, 0, s.w, 36, s.lin([(0, dim(WALL, 0.6)), (1, dim(WALL, 0.35))]))
    s.rect(0, 36, s.w, 8, dim(BRASS, 0.3))
    floor_tiles(s, 472, MARBLE, MARBLE2, 12, 6)
    s.rect(0, 464, s.w, 10, s.lin([(0, lit(WOOD, 0.2)), (1, dim(WOOD, 0.5))]))
    if window:
        round_window(s, 70, 120, 46)
    glow(s, 110, 150, 560, 420, MOON, 0.28)
    s.rect(0, 0, s.w, 472, s.lin([(0, "#000", 0), (1, "#000", 0.32)], x1=0, x2=1, y2=0))


def round_window(s, cx, cy, r):
    s.circle(cx, cy, r + 10, s.lin([(0, lit(BRASS, 0.3)), (1, dim(BRASS, 0.4))]))
    s.circle(cx, cy, r, s.rad([(0, "#7a90c8"), (1, "#1a2448")]))
    s.circle(cx + 14, cy - 10, 12, MOON)
    s.line(cx - r, cy, cx + r, cy, dim(BRASS, 0.3), 4)
    s.line(cx, cy - r, cx, cy + r, dim(BRASS, 0.3), 4)


def wall_close(s, seed):
    """A close-up's backdrop: the painted indigo wall near, the moonlight from the left."""
    wall(s, 0, 0, s.w, s.h, seed)
    glow(s, 120, 100, 760, 560, MOON, 0.22)
    s.rect(0, 0, s.w, s.h, s.lin([(0, "#000", 0), (1, "#000", 0.35)], x1=0, x2=1, y2=0))


def wood_top(s, y):
    s.rect(0, y, s.w, s.h - y, s.lin([(0, lit(WOOD, 0.15)), (1, dim(WOOD, 0.5))]))
    wood_grain(s, 0, y, s.w, s.h - y, WOOD, 3)
    s.rect(0, y, s.w, 6, lit(WOOD, 0.35))
    s.rect(0, y + 6, s.w, 14, "#000", op=0.3)


def stone_panel(s, x, y, w, h, col=STONE, rivets=0):
    plate(s, x, y, w, h, col, 10, 10, rivets)
    speckle(s, x + 10, y + 10, w - 20, h - 20, col, int(w * h / 900), int(x + y), 3, 0.3)


def paper(s, x, y, w, h):
    s.poly([(x + 8, y + 10), (x + w + 6, y + 4), (x + w + 10, y + h + 10), (x + 4, y + h + 14)], "#000", op=0.35)
    s.poly([(x, y + 6), (x + w, y), (x + w + 4, y + h), (x - 2, y + h + 6)], s.lin([(0, "#f4ead0"), (1, "#d8c89e")]),
           "#8a7a5a", 3)
    for px, py in ((x + 16, y + 18), (x + w - 14, y + 14)):
        s.circle(px, py, 6, BRASS, dim(BRASS, 0.5), 1.5)


# ---- objects shared by a room and its close-up ----

def star_desk(s, x, y, w, h):
    box(s, x, y, w, h * 0.4, 40, WOOD, floor=False, grain=True)
    for lx in (x + 10, x + w - 30):
        s.rect(lx, y + h * 0.4, 20, h * 0.6, face(s, dim(WOOD, 0.2)), 3)
    shadow(s, x + w / 2, y + h, w * 0.6, 10, 0.5)
    for k, (sx, sy) in enumerate(DESK_STARS):
        px = x + 20 + (sx - 262) / 500 * (w - 40)
        py = y - 12 + (sy - 200) / 265 * 10
        s.ellipse(px, py, 8, 3, STAR_SEATS[k])


def fish_frame(s, x, y, w, h):
    plate(s, x, y, w, h, dim(WOOD, 0.1), 8, 14)
    recess(s, x + 20, y + 20, w - 40, h - 40, 4, "#1f2d3a")


def moon_lock(s, cx, cy, r):
    s.circle(cx + 6, cy + 9, r, "#000", op=0.35)
    s.circle(cx, cy, r, s.lin([(0, lit("#6c7888", 0.3)), (1, dim("#6c7888", 0.45))], x1=0, y1=0, x2=1, y2=1))
    s.circle(cx, cy, r * 0.8, face(s, "#7d8998", 0.15))
    moon_star(s, cx, cy, r * 0.55, "#1a1e26")


def moon_star(s, cx, cy, r, col, edge=None):
    m = r * 0.8
    s.path(f"M{cx + m * 0.25} {cy - m} A{m} {m} 0 1 0 {cx + m * 0.25} {cy + m} "
           f"A{m * 1.2} {m * 1.2} 0 0 1 {cx + m * 0.25} {cy - m} Z", col, edge, 2 if edge else 0)
    star(s, cx + r * 0.4, cy - r * 0.2, r * 0.32, col, edge)


def floor_pan(s, cx, cy, rx, ry):
    shadow(s, cx, cy + ry * 0.6, rx * 1.1, ry * 0.8, 0.55)
    s.ellipse(cx, cy + ry * 0.3, rx, ry, dim("#67737f", 0.4))
    s.ellipse(cx, cy, rx, ry, s.lin([(0, lit("#67737f", 0.3)), (1, dim("#67737f", 0.3))]), "#2a3038", 2)
    s.ellipse(cx, cy, rx * 0.2, ry * 0.3, "#39424c")


def big_pan(s, cx, cy, r, stars=True, k=1.0, seats=None):
    """The star clock on room 2's wall: a brass disc with a star on each of
    five coloured seats and the turn button's hexagonal seat in the middle;
    each seat is added to `seats` when given."""
    s.circle(cx + 8 * k, cy + 12 * k, r, "#000", op=0.4)
    s.circle(cx, cy, r, s.lin([(0, lit(BRASS, 0.25)), (1, dim(BRASS, 0.5))], x1=0, y1=0, x2=1, y2=1), dim(BRASS, 0.6), 4 * k)
    s.circle(cx, cy, r * 0.9, s.rad([(0, "#2a3a6a"), (1, "#141a34")]))
    painted_stars(s, cx - r * 0.6, cy - r * 0.6, r * 1.2, r * 1.2, 14, 5)
    for k_, (sx, sy) in enumerate(PAN_STARS):
        px = cx + (sx + 45 - 512) / 300 * r
        py = cy + (sy + 45 - 320) / 300 * r
        s.circle(px, py, r * 0.17, STAR_SEATS[k_], dim(STAR_SEATS[k_], 0.5), 2 * k)
        if seats is not None:
            seats.append({"x": round(px, 1), "y": round(py, 1), "colour": STAR_SEATS[k_]})
        if stars:
            star(s, px, py, r * 0.12, "#8a7a5a")
    hexagon(s, cx, cy, r * 0.22, "#1a1410", "#000", 2 * k)


def hexagon(s, cx, cy, r, fill, stroke=None, sw=0):
    s.poly([(cx + r * math.cos(math.radians(60 * k + 30)), cy + r * math.sin(math.radians(60 * k + 30))) for k in range(6)],
           fill, stroke, sw)


def plinth(s, x, y, w, h, top_hole=False, plaque=False):
    box(s, x, y, w, h, 40, STONE)
    speckle(s, x, y, w, h, STONE, 40, int(x), 2.5, 0.3)
    s.rect(x - 6, y - 4, w + 12, 14, face(s, lit(STONE, 0.1)), 3)
    if top_hole:
        s.ellipse(x + w / 2 + 6, y - 12, w * 0.3, 7, "#0e0b0a")
    if plaque:
        s.rect(x + 16, y + 40, w - 32, 46, "#e8dcc0", 3, "#8a7a5a", 2)
        for k in range(5):
            s.circle(x + 24 + k * (w - 48) / 4, y + 63, 4, "#5a4630")


def dais(s, x, y, w, h):
    box(s, x, y, w, h, 50, WOOD, grain=True)
    for k in range(4):
        s.ellipse(x + w * (0.16 + k * 0.23) + 8, y - 14, 10, 4, "#140e0a")
    s.rect(x + w * 0.38, y + h * 0.3, w * 0.24, h * 0.5, face(s, dim(WOOD, 0.2)), 3, dim(WOOD, 0.6), 2)
    s.circle(x + w * 0.5, y + h * 0.55, 5, BRASS)


def wall_box(s, x, y, w, h):
    stone_panel(s, x, y, w, h, "#67737f", 4)
    round_recess(s, x + w * 0.5, y + h * 0.52, w * 0.16, "#1c2228")


def block_panel(s, x, y, w, h):
    stone_panel(s, x, y, w, h, "#4d5a66", 4)
    s.rect(x + 90, y + 70, 40, 40, "#1c2228", 4)
    for k in range(5):
        s.rect(x + 24 + k * (w - 48) / 5, y + h - 46, (w - 48) / 5 - 8, 26, face(s, "#8a7a5a"), 3, INK, 1.5)


def small_panel(s, x, y, w, h):
    stone_panel(s, x, y, w, h, "#4d5a66")
    round_recess(s, x + w / 2, y + h / 2, w * 0.3, "#1c2228")


def bird_box(s, x, y, w, h):
    box(s, x, y, w, h, 40, WOOD, grain=True)
    s.circle(x + w * 0.53, y + h * 0.75, 13, face(s, "#8a5a3a"), INK, 2)
    s.circle(x + w * 0.8, y + h * 0.75, 13, face(s, "#3a6a9a"), INK, 2)
    s.rect(x + 28, y + 24, 52, 40, "#1c2228", 4)


def door(s, x, y, w, h, open_=False):
    s.rect(x - 14, y - 14, w + 28, h + 14, s.lin([(0, lit(BRASS, 0.1)), (1, dim(BRASS, 0.5))], x1=0, x2=1, y2=0), 6)
    if open_:
        s.rect(x, y, w, h, s.lin([(0, "#fff3cc"), (1, "#d8c08a")]))
        glow(s, x + w / 2, y + h * 0.55, w, h * 0.6, "#fffbe8", 0.6)
        return
    s.rect(x, y, w, h, face(s, WOOD), 4)
    wood_grain(s, x, y, w, h, WOOD, 31)
    for py in (y + 20, y + h * 0.52):
        s.rect(x + 18, py, w - 36, h * 0.42, "none", 4, dim(WOOD, 0.55), 3)
    star(s, x + w / 2, y + h * 0.3, 22, lit(BRASS, 0.1), dim(BRASS, 0.5))
    s.circle(x + w * 0.8, y + h * 0.53, 10, BRASS, dim(BRASS, 0.5), 2)
    s.rect(x + w * 0.8 - 3, y + h * 0.58, 6, 14, "#1a120a")


def missile(s, cx, cy, k):
    """The pendulum blade that swings in front of room 3's wall panel: a red
    and white bob on a rod."""
    red = "#b83a32"
    s.poly([(cx, cy - 80 * k), (cx + 25 * k, cy - 40 * k), (cx + 25 * k, cy + 50 * k), (cx, cy + 80 * k),
            (cx - 25 * k, cy + 50 * k), (cx - 25 * k, cy - 40 * k)],
           s.lin([(0, lit(red, 0.35)), (0.5, red), (1, dim(red, 0.5))], x1=0, x2=1, y2=0), dim(red, 0.6), 2 * k)
    s.rect(cx - 25 * k, cy - 20 * k, 50 * k, 12 * k, s.lin([(0, "#ffffff"), (1, "#9aa0a8")], x1=0, x2=1, y2=0))
    s.line(cx, cy - 80 * k, cx, cy - 60 * k, lit(red, 0.5), 2 * k)


def face_relief(s, x, y, w, h):
    """Room 4's stone face: the gem's seat on its brow, a slot for a mouth."""
    stone_panel(s, x, y, w, h, STONE)
    s.path(f"M{x + w * 0.5} {y + h * 0.1} Q{x + w * 0.85} {y + h * 0.15} {x + w * 0.82} {y + h * 0.6} "
           f"Q{x + w * 0.75} {y + h * 0.92} {x + w * 0.5} {y + h * 0.94} Q{x + w * 0.25} {y + h * 0.92} "
           f"{x + w * 0.18} {y + h * 0.6} Q{x + w * 0.15} {y + h * 0.15} {x + w * 0.5} {y + h * 0.1} Z",
           s.lin([(0, lit(STONE, 0.25)), (1, dim(STONE, 0.35))], x1=0, y1=0, x2=1, y2=1), dim(STONE, 0.5), 2)
    for ex in (0.36, 0.64):
        s.ellipse(x + w * ex, y + h * 0.55, w * 0.07, h * 0.03, dim(STONE, 0.55))


def wheel_chest(s, x, y, w, h):
    box(s, x, y, w, h, 40, WOOD, grain=True)
    for k in range(4):
        s.rect(x + 18 + k * (w - 36) / 4, y + h * 0.3, (w - 36) / 4 - 10, h * 0.4, s.lin([(0, "#c8bca0"), (0.5, "#f4ecd8"),
               (1, "#c8bca0")]), 3, INK, 1.5)


# ---- the rooms ----

def r1_room():
    s = new()
    room(s, 31)
    star_desk(s, 95, 340, 290, 130)
    fish_frame(s, 420, 110, 240, 170)
    moon_lock(s, 800, 200, 66)
    floor_pan(s, 805, 430, 80, 26)
    finish(s, "r1_room")


def r2_room():
    s = new()
    room(s, 32)
    big_pan(s, 200, 220, 104, stars=False)
    plinth(s, 385, 270, 100, 200, plaque=True)
    plinth(s, 535, 270, 100, 200, top_hole=True)
    dais(s, 685, 380, 190, 90)
    wall_box(s, 825, 125, 140, 120)
    finish(s, "r2_room")


def r3_room():
    s = new()
    room(s, 33, window=False)
    block_panel(s, 90, 120, 220, 170)
    s.rect(120, 432, 140, 24, "#140e0a", 8)
    for k in range(6):
        s.rect(128 + k * 22, 434, 8, 20, "#4a4f58", 2)
    door(s, 420, 90, 200, 380)
    stone_panel(s, 640, 40, 60, 60, "#4d5a66")
    for k in range(3):
        s.rect(650 + k * 15, 50, 6, 40, "#141820", 2)
    small_panel(s, 660, 250, 60, 60)
    bird_box(s, 725, 340, 150, 120)
    s.line(200, 36, 200, 250, "#2a2a2a", 4)
    finish(s, "r3_room")
    s = Svg(200, 380, LIGHT)
    door(s, 0, 0, 200, 380, open_=True)
    s.save("art/level3/r3_dooropen.svg")
    s = Svg(40, 40, LIGHT)
    s.rect(2, 2, 36, 36, face(s, STONE), 4, INK, 2)
    s.save("art/level3/r3_block.svg")
    s = Svg(50, 40, LIGHT)
    bird(s, 25, 22, 0.36)
    s.save("art/level3/r3_bird.svg")
    s = Svg(40, 40, LIGHT)
    s.circle(20, 20, 16, face(s, "#8a7a5a"), INK, 2)
    s.poly([(20, 8), (30, 26), (10, 26)], lit(BRASS, 0.2))
    s.save("art/level3/r3_arr.svg")
    s = Svg(60, 30, LIGHT)
    brick(s, 2, 2, 56, 26)
    s.save("art/level3/r3_brick.svg")


def r4_room():
    s = new()
    room(s, 34)
    face_relief(s, 385, 125, 250, 210)
    round_recess(s, 511, 231, 30, "#1c2228")
    s.rect(480, 280, 60, 24, "#141012", 8)
    wheel_chest(s, 165, 370, 250, 100)
    finish(s, "r4_room")
    s = Svg(40, 30, LIGHT)
    s.ellipse(20, 15, 18, 12, "#1a1012")
    s.ellipse(20, 18, 12, 6, "#6a2a2a")
    s.save("art/level3/r1_mouth.svg")
    s = Svg(60, 24, LIGHT)
    s.rect(2, 2, 56, 20, "#1a1012", 8)
    s.rect(10, 10, 40, 6, "#6a2a2a", 3)
    s.save("art/level3/r4_mouth.svg")


def brick(s, x, y, w, h):
    col = "#a8503a"
    s.rect(x, y, w, h, s.lin([(0, lit(col, 0.25)), (1, dim(col, 0.4))]), 3, dim(col, 0.6), 1.5)
    speckle(s, x + 2, y + 2, w - 4, h - 4, col, int(w * h / 40), 4, max(1, h * 0.06), 0.5)


def bird(s, cx, cy, k):
    col = "#3a9ad8"
    s.path(f"M{cx - 60 * k} {cy} Q{cx - 30 * k} {cy - 50 * k} {cx + 20 * k} {cy - 30 * k} L{cx + 60 * k} {cy - 40 * k} "
           f"L{cx + 40 * k} {cy - 10 * k} Q{cx + 30 * k} {cy + 40 * k} {cx - 20 * k} {cy + 30 * k} Z",
           s.lin([(0, lit(col, 0.35)), (1, dim(col, 0.4))], x1=0, y1=0, x2=1, y2=1), dim(col, 0.6), 2 * k)
    s.path(f"M{cx - 20 * k} {cy - 10 * k} Q{cx + 5 * k} {cy - 50 * k} {cx + 25 * k} {cy - 10 * k}",
           dim(col, 0.2), dim(col, 0.6), 2 * k)
    s.circle(cx - 40 * k, cy - 8 * k, 5 * k, "#1a1a1a")
    s.poly([(cx - 60 * k, cy - 4 * k), (cx - 78 * k, cy + 2 * k), (cx - 58 * k, cy + 6 * k)], BRASS)


# ---- close-ups ----

def desk_closeups():
    for name in ("desk_bg", "desk_open"):
        s = new()
        wall_close(s, 41)
        s.rect(40, 90, 944, 520, face(s, WOOD), 12)
        wood_grain(s, 40, 90, 944, 520, WOOD, 5)
        s.rect(40, 90, 944, 520, "none", 12, dim(WOOD, 0.6), 4)
        s.rect(920, 160, 90, 320, face(s, dim(WOOD, 0.3)), 8)
        seats = ART.clue("desk_seats", {"art": "desk_bg", "seats": []})["seats"] if name == "desk_bg" else []
        for k, (x, y) in enumerate(DESK_STARS):
            seats.append({"x": x + 45, "y": y + 45, "colour": STAR_SEATS[k]})
            s.circle(x + 45, y + 45, 56, "#000", op=0.35)
            s.circle(x + 45, y + 45, 52, STAR_SEATS[k], dim(STAR_SEATS[k], 0.5), 4)
            s.circle(x + 45, y + 45, 44, "none", lit(STAR_SEATS[k], 0.3), 2, op=0.6)
        if name == "desk_open":  # the drawer's velvet tray, opened under the key
            recess(s, 462, 318, 108, 78, 10, "#3a1420")
        finish(s, name)
    s = new()
    wall_close(s, 42)
    s.rect(0, 0, 160, s.h, face(s, dim(WOOD, 0.3)))
    s.rect(160, 40, 824, 560, face(s, dim(WOOD, 0.1)), 10)
    wood_grain(s, 160, 40, 824, 560, WOOD, 6)
    paper(s, 210, 130, 604, 380)
    cards = ART.clue("bird_cards", {"art": "desk_right", "cards": []})["cards"]
    for k, d in enumerate(BIRD_ORDER):
        cx = 295 + k * 95
        s.rect(cx - 36, 260, 72, 110, BIRD_COLOURS[d], 8, INK, 3)
        arrow(s, cx, 315, 26, d, "#f4ecd8")
        cards.append({"arrow": d, "colour": BIRD_COLOURS[d]})
    finish(s, "desk_right")
    s = Svg(50, 80, LIGHT)
    s.poly([(6, 6), (44, 40), (6, 74)], lit(BRASS, 0.2), dim(BRASS, 0.5), 3)
    s.save("art/level3/arrow_r.svg")
    for name, lit_ in (("star", False), ("star_lit", True)):
        s = Svg(90, 90, LIGHT)
        if lit_:
            glow(s, 45, 45, 45, 45, "#fff6b0", 0.8)
            star(s, 45, 47, 40, "#ffe066", "#fff6c0")
        else:
            star(s, 47, 50, 40, "#000", op=0.35)
            star(s, 45, 47, 40, s.lin([(0, "#d8c890"), (1, "#7a6a40")], x1=0, y1=0, x2=1, y2=1), "#4a3a20")
        s.save(f"art/level3/{name}.svg")


def arrow(s, cx, cy, r, d, col):
    pts = [(0, -1), (0.8, 0), (0.34, 0), (0.34, 1), (-0.34, 1), (-0.34, 0), (-0.8, 0)]
    turn = {"top": 0, "right": 90, "bottom": 180, "left": 270}[d]
    a = math.radians(turn)
    c, sn = math.cos(a), math.sin(a)
    s.poly([(cx + r * (x * c - y * sn), cy + r * (x * sn + y * c)) for x, y in pts], col, INK, max(2, r * 0.1))


def frame_closeup():
    s = new()
    wall_close(s, 43)
    plate(s, 222, 40, 580, 560, dim(WOOD, 0.1), 10, 20)
    recess(s, 262, 110, 500, 420, 6, "#1a1410")
    finish(s, "frame_bg")
    s = Svg(540, 420, LIGHT)
    s.rect(0, 0, 540, 420, s.rad([(0, "#2a3a6a"), (1, "#141a34")]))
    painted_stars(s, 20, 20, 500, 380, 30, 8)
    s.rect(0, 0, 540, 420, "none", 0, dim(WOOD, 0.4), 6)
    s.save("art/level3/frame_door.svg")
    for name, w, h in (("fish", 160, 80), ("fish_big", 320, 160)):
        s = Svg(w, h, LIGHT)
        fish(s, w / 2, h / 2, w / 160)
        s.save(f"art/level3/{name}.svg")


def fish(s, cx, cy, k):
    col = "#d98b3a"
    s.path(f"M{cx - 70 * k} {cy} Q{cx - 40 * k} {cy - 32 * k} {cx + 30 * k} {cy - 18 * k} L{cx + 70 * k} {cy - 34 * k} "
           f"L{cx + 62 * k} {cy} L{cx + 70 * k} {cy + 34 * k} L{cx + 30 * k} {cy + 18 * k} Q{cx - 40 * k} {cy + 32 * k} "
           f"{cx - 70 * k} {cy} Z", s.lin([(0, lit(col, 0.3)), (1, dim(col, 0.45))]), dim(col, 0.6), 2 * k)
    for t in range(3):
        s.path(f"M{cx - 10 * k + t * 14 * k} {cy - 14 * k} q{6 * k} {14 * k} 0 {28 * k}", stroke=dim(col, 0.4), sw=2 * k)
    s.circle(cx - 45 * k, cy - 5 * k, 5 * k, "#222")


def z_closeup():
    s = new()
    wall_close(s, 44)
    s.circle(512, 300, 200, "#000", op=0.35)
    s.circle(512, 300, 196, s.lin([(0, lit("#6c7888", 0.2)), (1, dim("#6c7888", 0.4))], x1=0, y1=0, x2=1, y2=1))
    recess(s, 372, 160, 280, 280, 140, "#141820")
    wood_top(s, 560)
    finish(s, "z_bg")
    s = Svg(340, 340, LIGHT)
    s.circle(170, 170, 168, s.lin([(0, lit("#6c7888", 0.3)), (1, dim("#6c7888", 0.45))], x1=0, y1=0, x2=1, y2=1),
             "#2a3038", 3)
    s.circle(170, 170, 140, face(s, "#7d8998", 0.15))
    moon_star(s, 170, 170, 110, "#1a1e26")
    for k in range(8):
        a = math.radians(45 * k)
        rivet(s, 170 + 154 * math.cos(a), 170 + 154 * math.sin(a), 6)
    s.save("art/level3/z_lid.svg")
    s = Svg(200, 200, LIGHT)
    moon_star(s, 104, 104, 92, "#000")
    moon_star(s, 100, 100, 92, s.lin([(0, "#f8e89a"), (1, "#b8902a")], x1=0, y1=0, x2=1, y2=1), "#6a5010")
    s.save("art/level3/starmoon.svg")


def pan_closeup():
    s = new()
    wall_close(s, 45)
    s.rect(0, 420, s.w, 220, s.lin([(0, MARBLE), (1, MARBLE2)]))
    shadow(s, 512, 520, 330, 50, 0.6)
    s.ellipse(512, 470, 300, 90, dim("#67737f", 0.45))
    recess(s, 252, 140, 520, 360, 40, "#141820")
    finish(s, "pan_bg")
    s = Svg(520, 360, LIGHT)
    s.rect(0, 0, 520, 360, s.lin([(0, lit("#67737f", 0.3)), (1, dim("#67737f", 0.4))], x1=0, y1=0, x2=1, y2=1), 40,
           "#2a3038", 3)
    s.rect(30, 30, 460, 300, face(s, "#6f7b87", 0.12), 28)
    round_recess(s, 260, 180, 40, "#1c2228")
    s.rect(246, 166, 28, 28, "#0a0c10", 3)
    s.save("art/level3/pan_lid.svg")


def bigpan_closeup():
    s = new()
    wall_close(s, 46)
    seats = ART.clue("pan_seats", {"art": "bigpan_bg", "seats": []})["seats"]
    big_pan(s, 512, 320, 300, stars=False, k=2.5, seats=seats)
    finish(s, "bigpan_bg")
    s = Svg(140, 140, LIGHT)
    turn_button(s, 70, 70, 64)
    s.save("art/level3/turn.svg")


def turn_button(s, cx, cy, r):
    halo(s, cx, cy, r * 1.12)
    hexagon(s, cx, cy, r, s.lin([(0, lit("#b07a40", 0.3)), (1, dim("#b07a40", 0.4))], x1=0, y1=0, x2=1, y2=1),
            "#4a2a10", 3)
    hexagon(s, cx, cy, r * 0.78, face(s, "#b07a40", 0.12))
    s.rect(cx - r * 0.14, cy - r * 0.7, r * 0.28, r * 1.4, s.lin([(0, "#8a5a30"), (1, "#4a2a10")], x1=0, x2=1, y2=0),
           r * 0.1)
    s.poly([(cx, cy - r * 0.9), (cx + r * 0.16, cy - r * 0.68), (cx - r * 0.16, cy - r * 0.68)], lit(BRASS, 0.2))


def tai_closeup():
    s = new()
    wall_close(s, 47)
    s.rect(120, 200, 784, 440, face(s, WOOD), 10)
    wood_grain(s, 120, 200, 784, 440, WOOD, 7)
    s.rect(120, 200, 784, 440, "none", 10, dim(WOOD, 0.6), 4)
    for k in range(4):
        cx = 287 + 150 * k
        s.circle(cx, 300, 44, lit(WOOD, 0.15), dim(WOOD, 0.5), 3)
        round_recess(s, cx, 300, 30, "#0e0a08")
        star(s, cx, 372, 10, BRASS, dim(BRASS, 0.5))
    s.rect(432, 462, 160, 116, "#000", 8, op=0.3)
    s.rect(440, 470, 144, 100, face(s, dim(WOOD, 0.25)), 8, dim(WOOD, 0.6), 3)
    s.circle(512, 520, 8, BRASS)
    finish(s, "tai_bg")
    s = Svg(40, 180, LIGHT)
    s.rect(12, 40, 16, 140, s.lin([(0, "#e0c088"), (1, "#8a6a3a")], x1=0, x2=1, y2=0), 5)
    s.circle(20, 30, 19, s.lin([(0, "#fff6e0"), (1, "#d8c8a0")]), "#6a5a3a", 2)
    s.save("art/level3/stick_up.svg")


def taibox_closeups():
    for name, opened in (("taibox_closed", False), ("taibox_open", True)):
        s = new()
        wall_close(s, 48)
        wood_top(s, 540)
        box(s, 262, 170, 500, 370, 60, dim(WOOD, 0.1), floor=False, grain=True)
        if opened:
            recess(s, 302, 200, 420, 300, 10, "#140e0a")
            s.poly([(262, 170), (762, 170), (720, 80), (304, 80)], face(s, lit(WOOD, 0.1)))
        else:
            plate(s, 452, 280, 120, 140, BRASS, 8, 6)
            s.circle(512, 335, 14, "#140c06")
            s.poly([(505, 338), (519, 338), (523, 372), (501, 372)], "#140c06")
        finish(s, name)


def shaft(s, cx, cy, r):
    """A hole going down through stone: courses of blocks growing darker with
    depth, the moonlight on the upper rim."""
    radii = [r * f for f in (1, 0.85, 0.72, 0.6, 0.5, 0.41)]
    s.circle(cx, cy, r + r * 0.04, s.lin([(0, lit(STONE, 0.35)), (1, dim(STONE, 0.4))], x1=0, y1=0, x2=1, y2=1))
    for k, (r0, r1) in enumerate(zip(radii, radii[1:])):
        col = dim(STONE, 0.35 + k * 0.12)
        s.circle(cx, cy, r0, col)
        for j in range(14):
            a = math.radians(j * 360 / 14 + (k % 2) * 360 / 28)
            s.line(cx + r1 * math.cos(a), cy + r1 * math.sin(a), cx + r0 * math.cos(a), cy + r0 * math.sin(a),
                   dim(col, 0.45), max(1, r / 150))
        s.circle(cx, cy, r1, "none", dim(col, 0.5), max(1, r / 150))
    s.circle(cx, cy, radii[-1], s.rad([(0, "#1a1612"), (1, "#0a0806")]))
    speckle(s, cx - radii[-1] * 0.9, cy - radii[-1] * 0.9, radii[-1] * 1.8, radii[-1] * 1.8, "#2a2420", 60, 9, 3, 0.4)
    glow(s, cx - r / 2, cy - r / 2, r * 0.9, r * 0.7, MOON, 0.18)


def under_closeup():
    s = new()
    s.rect(0, 0, s.w, s.h, face(s, STONE, 0.2))
    speckle(s, 0, 0, s.w, s.h, STONE, 400, 7, 4, 0.3)
    shaft(s, 512, 330, 300)
    s.rect(0, 0, s.w, s.h, s.rad([(0, "#000", 0), (0.6, "#000", 0.25), (1, "#000", 0.6)], cx=0.5, cy=0.52, r=0.6))
    finish(s, "under_bg")


def wbox_closeup():
    s = new()
    wall_close(s, 49)
    stone_panel(s, 252, 90, 520, 460, "#67737f", 6)
    recess(s, 292, 130, 440, 380, 8, "#141820")
    finish(s, "wbox_bg")
    s = Svg(440, 380, LIGHT)
    s.rect(0, 0, 440, 380, s.lin([(0, lit("#67737f", 0.3)), (1, dim("#67737f", 0.4))], x1=0, y1=0, x2=1, y2=1), 6,
           "#2a3038", 3)
    s.rect(20, 20, 400, 340, face(s, "#6f7b87", 0.12), 4)
    round_recess(s, 220, 190, 40, "#1c2228")
    for x in (30, 410):
        for y in (30, 350):
            rivet(s, x, y, 6)
    s.save("art/level3/wbox_door.svg")
    s = Svg(160, 60, LIGHT)
    s.rect(20, 20, 136, 20, s.lin([(0, "#dfe3e5"), (1, "#6b7174")]), 8, "#3a3e40", 2)
    s.circle(22, 30, 20, ball_fill(s, "#8a929a"), "#3a3e40", 2)
    s.rect(132, 14, 24, 32, s.lin([(0, "#c8423a"), (1, "#6a1a14")]), 6)
    s.save("art/level3/wbox_handle.svg")


def r3_closeups():
    s = new()
    wall_close(s, 50)
    s.rect(0, 380, s.w, 260, s.lin([(0, MARBLE), (1, MARBLE2)]))
    s.rect(300, 410, 424, 70, "#140e0a", 20)
    s.rect(300, 410, 424, 70, "none", 20, "#000", 4)
    finish(s, "r3down_bg")
    s = new()
    wall_close(s, 51)
    stone_panel(s, 212, 80, 600, 480, "#4d5a66", 6)
    s.rect(242, 110, 540, 420, face(s, "#39424c", 0.1), 10)
    finish(s, "syb_bg")
    s = new()
    wall_close(s, 58)
    wood_top(s, 580)
    box(s, 202, 90, 620, 490, 60, WOOD, floor=False, grain=True)
    s.rect(242, 110, 540, 420, face(s, dim(WOOD, 0.2), 0.1), 10, dim(WOOD, 0.6), 3)
    for cx, col in ((340, BIRD_COLOURS["left"]), (684, BIRD_COLOURS["right"])):
        s.circle(cx, 320, 64, col, dim(col, 0.5), 4)
        s.circle(cx, 320, 54, "#000", op=0.3)
    finish(s, "birdbox_bg")
    s = Svg(120, 120, LIGHT)
    round_recess(s, 60, 60, 50, "#1c2228")
    s.save("art/level3/socket_slot.svg")
    s = new()
    wall_close(s, 52)
    s.line(512, 0, 512, 140, "#2a2a2a", 8)
    stone_panel(s, 262, 100, 500, 340, "#4d5a66", 4)
    s.rect(0, 468, s.w, 172, s.lin([(0, MARBLE), (1, MARBLE2)]))
    s.rect(0, 462, s.w, 8, s.lin([(0, lit(WOOD, 0.2)), (1, dim(WOOD, 0.5))]))
    shadow(s, 512, 470, 140, 16, 0.5)
    finish(s, "r3z_bg")
    s = Svg(60, 160, LIGHT)
    missile(s, 30, 80, 1.0)
    s.save("art/level3/missile.svg")
    s = Svg(160, 70, LIGHT)
    brick(s, 4, 4, 152, 62)
    s.save("art/level3/z_brick.svg")
    for lit_ in (False, True):
        s = Svg(100, 100, LIGHT)
        button(s, "tri", lit_)
        s.save(f"art/level3/dirbtn{'_lit' if lit_ else ''}.svg")
    blocks = ART.clue("block_buttons", {})
    for n in range(1, 6):
        for lit_ in (False, True):
            s = Svg(100, 100, LIGHT)
            button(s, "sq", lit_)
            block_stack(s, 50, 75, n, 34, 10)
            s.save(f"art/level3/blockbtn{n}{'_lit' if lit_ else ''}.svg")
        blocks[f"blockbtn{n}"] = n
    birds = ART.clue("bird_buttons", {})
    for way, col in BIRD_COLOURS.items():
        for lit_ in (False, True):
            s = Svg(100, 100, LIGHT)
            bird_button(s, way, col, lit_)
            s.save(f"art/level3/birdbtn_{way}{'_lit' if lit_ else ''}.svg")
        birds[f"birdbtn_{way}"] = {"arrow": way, "colour": col}


def block_stack(s, cx, base, n, w, h):
    """n blocks of the stone block's colour, one on another, as on the clue's paper."""
    for j in range(n):
        s.rect(cx - w / 2, base - (j + 1) * (h + 1), w, h, face(s, "#8a7a5a"), 2, INK, 1.2)


def bird_button(s, way, col, glowing):
    """A bird box button: a disc of its way's colour bearing that way's arrow."""
    if glowing:
        glow(s, 50, 50, 50, 50, "#fff2b0", 0.7)
    s.circle(52, 54, 44, "#000", op=0.35)
    s.circle(50, 50, 44, s.lin([(0, lit(col, 0.45 if glowing else 0.3)), (1, dim(col, 0.35))], x1=0, y1=0, x2=1, y2=1),
             INK, 3)
    arrow(s, 50, 50, 26, way, "#fff8e0" if glowing else "#f4ecd8")


def button(s, shape, glowing):
    base = "#ffe9a0" if glowing else "#8a7a5a"
    if glowing:
        glow(s, 50, 50, 50, 50, "#fff2b0", 0.7)
    if shape == "tri":
        halo(s, 50, 60, 48, 0.4)
        s.poly([(50, 6), (94, 90), (6, 90)], s.lin([(0, lit(base, 0.3)), (1, dim(base, 0.35))]), INK, 3)
        s.poly([(50, 30), (74, 78), (26, 78)], face(s, base, 0.1))
    else:
        s.rect(8, 9, 88, 88, "#000", 10, op=0.35)
        s.rect(5, 5, 88, 88, s.lin([(0, lit(base, 0.3)), (1, dim(base, 0.35))], x1=0, y1=0, x2=1, y2=1), 10, INK, 3)
        s.rect(18, 18, 62, 62, face(s, base, 0.1), 6)


def clue_closeups():
    s = new()
    wall_close(s, 53)
    stone_panel(s, 182, 70, 660, 500, STONE)
    paper(s, 222, 110, 580, 410)
    for k, d in enumerate(SYB_ORDER):
        cx = 300 + k * 106
        s.circle(cx, 300, 44, "#e0d2b0", "#8a7a5a", 2)
        arrow(s, cx, 300, 32, d, "#5a4630")
    finish(s, "t1_bg")
    ART.clue("directions", {"art": "t1_bg", "arrows": list(SYB_ORDER)})
    s = new()
    wall_close(s, 54)
    stone_panel(s, 262, 100, 500, 440, STONE)
    shaft(s, 512, 330, 150)
    finish(s, "t2_bg")
    s = new()
    wall_close(s, 55)
    stone_panel(s, 222, 80, 580, 480, "#4d5a66")
    paper(s, 262, 120, 500, 400)
    for k, n in enumerate(WB_ORDER):
        cx = 330 + k * 90
        for j in range(n):
            s.rect(cx - 30, 450 - (j + 1) * 52, 60, 46, face(s, "#8a7a5a"), 5, INK, 2)
        s.rect(cx - 34, 452, 68, 6, "#5a4630", 2)
    finish(s, "doorin_bg")
    ART.clue("stacks", {"art": "doorin_bg", "heights": list(WB_ORDER)})


def r4_closeups():
    for name, opened in (("r4down_closed", False), ("r4down_open", True)):
        s = new()
        wall_close(s, 56)
        wood_top(s, 580)
        box(s, 202, 140, 620, 440, 60, WOOD, floor=False, grain=True)
        for k in range(4):
            recess(s, 252 + 135 * k, 170, 130, 190, 8, "#1a110a")
        if opened:
            recess(s, 372, 360, 280, 200, 10, "#140e0a")
        else:
            s.rect(372, 380, 280, 170, face(s, dim(WOOD, 0.2)), 8, dim(WOOD, 0.6), 3)
            s.circle(512, 465, 10, BRASS)
        finish(s, name)
    s = Svg(110, 150, LIGHT)
    s.rect(5, 5, 100, 140, s.lin([(0, "#8a8272"), (0.2, "#f4ecd8"), (0.8, "#f4ecd8"), (1, "#8a8272")]), 10, INK, 3)
    s.rect(5, 74, 100, 2, "#000", op=0.15)
    s.save("art/level3/wheel.svg")
    for name, opened in (("y_bg", False), ("y_open", True)):
        s = new()
        wall_close(s, 57)
        face_relief(s, 212, 40, 600, 560)
        round_recess(s, 512, 320, 90, "#1c2228")
        if opened:
            recess(s, 432, 420, 160, 110, 12, "#140e0a")
        else:
            s.rect(412, 460, 200, 50, "#141012", 20)
        finish(s, name)


# ---- items ----



def items():
    item("g3_6ban", lambda s: turn_button(s, 56, 54, 40))

    def arr(s):  # the stone button with its arrow, for the direction panel
        s.circle(59, 58, 40, "#000", op=0.35)
        s.circle(56, 55, 40, s.lin([(0, lit("#8a7a5a", 0.3)), (1, dim("#8a7a5a", 0.4))], x1=0, y1=0, x2=1, y2=1), INK, 3)
        arrow(s, 56, 55, 24, "top", lit(BRASS, 0.2))
    item("g3_arr", arr)

    def brick_(s):
        shadow(s, 56, 86, 42, 6, 0.45)
        brick(s, 16, 36, 80, 44)
    item("g3_brick", brick_)

    def doorkey(s):
        key_picture(s, BRASS)
        star(s, 30, 56, 6, lit(BRASS, 0.3))
    item("g3_doorkey", doorkey)

    def feng(s):
        shadow(s, 56, 92, 36, 5, 0.45)
        bird(s, 58, 58, 0.55)
    item("g3_feng", feng)

    def fish_(s):
        shadow(s, 56, 86, 40, 5, 0.45)
        fish(s, 56, 56, 0.58)
    item("g3_fish", fish_)

    def gem(s):
        pts = [(56, 16), (88, 40), (78, 88), (34, 88), (24, 40)]
        s.poly([(x + 3, y + 4) for x, y in pts], "#000", op=0.35)
        s.poly(pts, s.lin([(0, "#a0f0e0"), (1, "#1a7a6a")], x1=0, y1=0, x2=1, y2=1), "#0a4a40", 3)
        s.poly([(56, 16), (70, 46), (56, 88), (42, 46)], "#fff", op=0.2)
        s.poly([(24, 40), (88, 40), (70, 46), (42, 46)], "#fff", op=0.3)
    item("g3_gemstone", gem)

    def handle(s):
        shadow(s, 56, 92, 42, 5, 0.45)
        s.group("translate(4 31) scale(0.62)", lambda: (
            s.rect(40, 30, 116, 20, s.lin([(0, "#dfe3e5"), (1, "#6b7174")]), 8, "#3a3e40", 2),
            s.circle(42, 40, 20, ball_fill(s, "#8a929a"), "#3a3e40", 2),
            s.rect(130, 24, 24, 32, s.lin([(0, "#c8423a"), (1, "#6a1a14")]), 6)))
    item("g3_handle", handle)

    item("g3_key1", lambda s: key_picture(s, "#7a8088"))

    def longstick(s):
        shadow(s, 56, 96, 44, 5, 0.4)
        s.group("rotate(-45 56 56)", lambda: (
            s.rect(8, 51, 96, 10, s.lin([(0, "#e0c088"), (1, "#8a6a3a")]), 5, "#5a4a2a", 1.5),
            s.rect(90, 49, 14, 14, "#6a5a3a", 4)))
    item("g3_longstick", longstick)

    def ru(s):
        shadow(s, 56, 98, 20, 4, 0.4)
        s.rect(50, 26, 12, 70, s.lin([(0, "#e0c088"), (1, "#8a6a3a")], x1=0, x2=1, y2=0), 5)
        s.circle(56, 22, 12, s.lin([(0, "#fff6e0"), (1, "#d8c8a0")]), "#6a5a3a", 2)
    item("g3_ru", ru)

    item("g3_starmoon", lambda s: (moon_star(s, 58, 58, 46, "#000"),
                                     moon_star(s, 55, 55, 46, s.lin([(0, "#f8e89a"), (1, "#b8902a")], x1=0, y1=0, x2=1,
                                                                   y2=1), "#6a5010")))

    def stoneblock(s):  # the missing block of the block panel: the same square stone
        s.rect(22, 24, 70, 70, "#000", 8, op=0.35)
        s.rect(18, 18, 70, 70, s.lin([(0, lit("#8a7a5a", 0.3)), (1, dim("#8a7a5a", 0.35))], x1=0, y1=0, x2=1, y2=1), 8,
               INK, 3)
        s.rect(30, 30, 46, 46, face(s, "#8a7a5a", 0.1), 5)
    item("g3_stoneblock", stoneblock)

    def wrench(s):
        shadow(s, 56, 96, 40, 5, 0.45)

        def draw():
            s.rect(50, 34, 12, 66, s.lin([(0, "#dfe3e5"), (1, "#6b7174")], x1=0, x2=1, y2=0), 4)
            s.path("M38 14 L38 36 Q56 48 74 36 L74 14 L64 14 L64 26 L48 26 L48 14 Z",
                   s.lin([(0, "#dfe3e5"), (1, "#6b7174")]), "#3a3e40", 2)
        s.group("rotate(35 56 56)", draw)
    item("g3_wrench", wrench)


def main():
    r1_room()
    r2_room()
    r3_room()
    r4_room()
    desk_closeups()
    frame_closeup()
    z_closeup()
    pan_closeup()
    bigpan_closeup()
    tai_closeup()
    taibox_closeups()
    under_closeup()
    wbox_closeup()
    r3_closeups()
    clue_closeups()
    r4_closeups()
    items()
    ART.save_clues()


if __name__ == "__main__":
    main()

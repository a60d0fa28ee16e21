#!/usr/bin/env python3
"""Draws level 1's art: a clockmaker's timber workshop lit by a lamp at the
upper left. Writes assets/art/level1/*.svg and the level's item pictures
assets/art/items/g1_*.svg.

    python3 tools/art_level1.py

Positions follow the level's content (assets/symbols/scene1.json): each
drawing puts its object where the placed parts and hot spots stand. The clues
drawn here: the wall box's order as button faces on the stand's side board,
the rotors' turns on the jar's base, the symbol cycle after its pause mark in
the lozenge socket's window, the knobs' red target ticks; each socket shows
the outline of the part that fits it. What they show is written to
assets/art/level1/clues.json.
"""

import math

from svgkit import (LevelArt, Svg, ball_fill, box, ceiling, dim, dome, f, face, floor_planks, glow, halo, key_picture,
                    lit, planks, plate, recess, rivet, round_recess, shadow, skirting, speckle, wheel_disc,
                    wood_grain)

LIGHT = -1            # the lamp hangs at the upper left
WOOD = "#35605a"      # the wainscot's painted boards
OAK = "#8e5f35"       # furniture
PLASTER = "#c4a374"
FLOOR = "#5e3f27"
BRASS = "#d6aa48"
IRON = "#5d6266"
STEEL = "#9aa3a8"
LAMP = "#ffd596"
RED = "#c2412c"

# What the clues show, as the level's puzzles want it.
WALLBOX_ORDER = [1, 4, 2, 5, 3]   # the wall box's buttons by their pips, in the order that opens it
ROTOR_TURNS = [-90, 90, -90]      # r1-top's rotors, left to right: where each pointer must stand
CLUE_CYCLE = [3, 2, 1, 4, 3]      # the lozenge window's symbols after its pause mark
KNOB_TICKS = (0, 75, 150, 225, 300)
KNOB_TARGET = 225


ART = LevelArt(1, LIGHT, 0.4)
new, out, finish, item = ART.new, ART.save, ART.finish, ART.item
SOCKETS = ART.clue("sockets", {})   # "view/hot spot": the shape of the part its outline shows
PARTS = ART.clue("items", {})       # item: the shape its picture has
TAPS = ART.clue("taps", {})         # "view/hot spot": what is drawn there to tap, and its box in the view


def drawn_at(where, what, x, y, w, h):
    TAPS[where] = {"what": what, "box": [round(x, 1), round(y, 1), round(w, 1), round(h, 1)]}


def socket(where, shape):
    SOCKETS[where] = shape


def part(name, shape, draw):
    PARTS[name] = shape
    item(name, draw)
# ---- the room and a close wall ----

def room(s, seed):
    s.rect(0, 0, s.w, s.h, PLASTER)
    speckle(s, 0, 70, s.w, 230, PLASTER, 260, seed, 4, 0.2)
    planks(s, 0, 300, s.w, 172, WOOD, 22, True, seed)
    s.rect(0, 296, s.w, 12, s.lin([(0, lit(OAK, 0.3)), (1, dim(OAK, 0.35))]))
    s.rect(0, 308, s.w, 8, "#000", op=0.25)
    ceiling(s, 70, dim(OAK, 0.35), beams=5, seed=seed)
    skirting(s, 472, dim(OAK, 0.2))
    floor_planks(s, 472, FLOOR, 16, 512, seed)
    glow(s, 200, 170, 620, 420, LAMP, 0.5)
    s.rect(0, 70, s.w, 402, s.lin([(0, "#000", 0), (1, "#000", 0.3)], x1=0, x2=1, y2=0))
    lamp(s, 200, 70)


def lamp(s, x, y):
    s.line(x, 0, x, y + 6, "#2a1d12", 3)
    s.path(f"M{x - 34} {y + 40} Q{x} {y - 2} {x + 34} {y + 40} Z", s.lin([(0, lit(BRASS, 0.2)), (1, dim(BRASS, 0.4))]))
    s.ellipse(x, y + 42, 30, 8, "#fff4c8")
    glow(s, x, y + 48, 70, 40, "#fff0b0", 0.7)


def wall_close(s, seed, boards=True):
    """A close-up's backdrop: the workshop's boards, near, under the lamp."""
    if boards:
        planks(s, 0, 0, s.w, s.h, WOOD, 9, True, seed)
    else:
        s.rect(0, 0, s.w, s.h, PLASTER)
        speckle(s, 0, 0, s.w, s.h, PLASTER, 500, seed, 6, 0.2)
    glow(s, 240, 110, 820, 560, LAMP, 0.42)
    s.rect(0, 0, s.w, s.h, s.lin([(0, "#000", 0), (1, "#000", 0.32)], x1=0, x2=1, y2=0))


def bench(s, y=470):
    """The work bench top that close-ups of standing things rest on."""
    s.rect(0, y, s.w, s.h - y, s.lin([(0, lit(OAK, 0.1)), (1, dim(OAK, 0.45))]))
    planks(s, 0, y + 4, s.w, s.h - y - 4, OAK, 4, False, 11)
    s.rect(0, y, s.w, 6, lit(OAK, 0.35))
    s.rect(0, y + 6, s.w, 14, "#000", op=0.25)


def closeup(s, seed, boards=True):
    wall_close(s, seed, boards)



# ---- objects shared by a room and its close-up ----

def jar(s, cx, base, k=1.0):
    """The clay jar: a round body, a narrow neck, a painted band."""
    clay = "#b4643a"
    shadow(s, cx, base, 120 * k, 22 * k, 0.6)
    s.group(f"translate({cx} {base}) scale({k})", lambda: _jar_body(s, clay))


def _jar_body(s, clay):
    s.path("M-40 -330 L40 -330 L46 -300 Q150 -250 140 -130 Q130 -20 70 0 L-70 0 Q-130 -20 -140 -130 Q-150 -250 -46 -300 Z",
           s.lin([(0, lit(clay, 0.25)), (0.3, lit(clay, 0.12)), (1, dim(clay, 0.55))], user=(-140, -300, 140, -60)))
    s.path("M-138 -170 Q0 -140 138 -170 L136 -140 Q0 -110 -136 -140 Z",
           s.lin([(0, "#f0d39c"), (1, "#8a6a3a")], user=(-138, 0, 138, 0)))
    s.path("M-130 -110 Q0 -84 130 -110", stroke=dim(clay, 0.4), sw=4, op=0.7)
    s.ellipse(0, -330, 42, 12, dim(clay, 0.5))
    s.ellipse(0, -331, 32, 8, "#2a140a")
    s.path("M-95 -250 Q-120 -170 -100 -80", stroke="#fff", sw=10, op=0.18)


def cabinet(s):
    """Room 1's low cabinet with the brass knob plate on its front."""
    box(s, 365, 262, 290, 208, 44, OAK, grain=True)
    plate(s, 392, 276, 236, 70, BRASS, 6, 4, rivets=3)
    knob(s, 449, 311, 0.46)
    round_recess(s, 571, 311, 24)
    knob_ghost(s, 571, 311, 0.4)
    for x in (380, 515):
        s.rect(x, 362, 125, 96, face(s, dim(OAK, 0.1)), 4, dim(OAK, 0.6), 2)
        s.rect(x + 12, 374, 101, 72, "none", 3, lit(OAK, 0.2), 2, op=0.6)
    dome(s, 505, 410, 6, BRASS)
    dome(s, 527, 410, 6, BRASS)


def wallbox(s, x, y, w, h, open_=False):
    """Room 1's iron wall box with its row of five buttons."""
    plate(s, x, y, w, h, IRON, 10, 8, rivets=4)
    if open_:
        recess(s, x + 24, y + 24, w - 48, h - 48, 8)
    n = 5
    for k in range(n):
        cx = x + w * (k + 0.5) / n
        dome(s, cx, y + h / 2, w / n * 0.3, STEEL, dim(STEEL, 0.5))


def strongbox(s, x, y, w, h, d):
    box(s, x, y, w, h, d, "#6b6f60")
    s.rect(x + 8, y + 8, w - 16, h - 16, "none", 4, dim("#6b6f60", 0.4), 3)
    for px in (x + 10, x + w - 10):
        for py in (y + 10, y + h - 10):
            rivet(s, px, py, 3)
    keyhole(s, x + w / 2, y + h / 2, h / 130, STEEL)


def keyhole(s, cx, cy, k, col=BRASS):
    """A lock's keyhole on an escutcheon of the metal of the key it takes."""
    s.ellipse(cx, cy - 6 * k, 30 * k, 30 * k, s.lin([(0, lit(col, 0.3)), (1, dim(col, 0.3))]), dim(col, 0.6), 2 * k)
    s.circle(cx, cy - 12 * k, 10 * k, "#140c06")
    s.poly([(cx - 6 * k, cy - 8 * k), (cx + 6 * k, cy - 8 * k), (cx + 9 * k, cy + 14 * k), (cx - 9 * k, cy + 14 * k)],
           "#140c06")


def knob_ghost(s, cx, cy, k):
    """A knob's empty seat: the knob's round outline, its red worn into the
    rim, and the groove of its pointer."""
    s.circle(cx, cy, 56 * k, "none", dim(RED, 0.2), max(1.5, 6 * k), op=0.85)
    s.circle(cx, cy, 44 * k, "none", dim(RED, 0.45), max(1, 2 * k), op=0.7)
    s.rect(cx - 6 * k, cy - 50 * k, 12 * k, 44 * k, "none", 5 * k, "#f4dd94", max(1, 2.5 * k), op=0.6)


def stone_ghost(s, cx, cy, r):
    """The stone button's empty seat: a worn ring of its grey stone round a
    dark hole the size of its face."""
    s.circle(cx, cy, r * 0.86, "none", "#8f8b80", r * 0.2)
    speckle(s, cx - r * 0.9, cy - r * 0.9, r * 1.8, r * 1.8, "#5f5b52", int(18 + r * 0.4), int(cx), max(1, r * 0.04), 0.5)
    s.circle(cx, cy, r * 0.74, "#120e0a")
    s.circle(cx, cy, r * 0.74, "none", "#b8b3a6", max(1, r * 0.05), op=0.6)


def slider_ghost(s, x, y, w, h):
    """The slider's empty place in its slot: its outline in worn gold and its grooves."""
    s.rect(x, y, w, h, "none", 6, dim(BRASS, 0.15), 3, op=0.8)
    for k in range(3):
        s.rect(x + w * 0.3 + k * w * 0.15, y + h * 0.2, 6, h * 0.6, "none", 3, dim(BRASS, 0.3), 1.5, op=0.7)


def knob(s, cx, cy, k, col=RED):
    """A turning knob seen from the front, its pointer at the top."""
    halo(s, cx, cy, 60 * k)
    s.circle(cx, cy, 56 * k, s.lin([(0, lit(col, 0.3)), (1, dim(col, 0.5))], x1=0, y1=0, x2=1, y2=1))
    s.circle(cx, cy, 44 * k, ball_fill(s, col, 0.4))
    s.rect(cx - 6 * k, cy - 50 * k, 12 * k, 44 * k, "#f4dd94", 5 * k, dim(BRASS, 0.6), 2 * k)


def desk(s):
    """Room 2's writing desk: its wheel socket on the apron and a drawer."""
    box(s, 80, 300, 310, 172, 50, OAK, grain=True)
    s.circle(236, 376, 38, "none", dim(OAK, 0.45), 4)
    round_recess(s, 236, 376, 30)
    wheel_ghost(s, 236, 376, 26, 11)
    s.rect(150, 418, 172, 42, face(s, dim(OAK, 0.1)), 4, dim(OAK, 0.6), 2)
    dome(s, 236, 439, 6, BRASS)


def cupboard(s, x, y, w, h):
    """Room 2's tall cupboard: a top door with the button seat, a bottom door with its cover."""
    box(s, x, y, w, h, 46, OAK, grain=True)
    s.rect(x + 14, y + 16, w - 28, h * 0.48 - 16, face(s, dim(OAK, 0.08)), 4, dim(OAK, 0.6), 2)
    s.rect(x + 14, y + h * 0.52, w - 28, h * 0.48 - 16, face(s, dim(OAK, 0.08)), 4, dim(OAK, 0.6), 2)
    round_recess(s, x + w / 2, y + 65, w * 0.16)
    stone_ghost(s, x + w / 2, y + 65, w * 0.16)
    s.rect(x + w * 0.3, y + h * 0.7, w * 0.4, h * 0.12, s.lin([(0, "#9a9c98"), (1, "#5d5f5c")]), 4, "#3b3c3a", 2)


def lozenge_socket(s, cx, cy, r, filled=False):
    pts = [(cx, cy - r), (cx + r * 0.8, cy), (cx, cy + r), (cx - r * 0.8, cy)]
    s.poly([(x + 5, y + 7) for x, y in pts], "#000", op=0.35)
    s.poly(pts, s.lin([(0, lit("#6b6f7a", 0.3)), (1, dim("#6b6f7a", 0.45))], x1=0, y1=0, x2=1, y2=1), "#2b2d33", 3)
    inner = [(cx, cy - r * 0.6), (cx + r * 0.48, cy), (cx, cy + r * 0.6), (cx - r * 0.48, cy)]
    s.poly(inner, "#17120e" if not filled else "#6a4a8a")


def nut_fitting(s, x, y, w, h):
    """Room 2's wall fitting: a plate with the nut's seat and a hatch beside it."""
    plate(s, x, y, w, h, STEEL, 8, 6, rivets=3)
    hexagon(s, x + w / 2, y + h / 2, h * 0.22, "#1b1612")


def hexagon(s, cx, cy, r, fill, stroke=None, sw=0):
    s.poly([(cx + r * math.cos(math.radians(60 * k)), cy + r * math.sin(math.radians(60 * k))) for k in range(6)],
           fill, stroke, sw)


def gatebox(s, x, y, w, h):
    """Room 3's wall box: a square wrench seat and a barred gate."""
    plate(s, x, y, w, h, IRON, 10, 8, rivets=4)
    recess(s, x + 81, y + 71, 50, 50, 4)
    recess(s, x + w * 0.66, y + h * 0.16, w * 0.26, h * 0.68, 4, "#0e0c0a")
    for k in range(5):
        bx = x + w * 0.675 + k * w * 0.05
        s.rect(bx, y + h * 0.16, w * 0.022, h * 0.68, s.lin([(0, "#cfd4d6"), (1, "#5b6064")], x1=0, x2=1, y2=0))


def disk_socket(s, cx, cy, r, hole=0.64):
    s.circle(cx + 6, cy + 9, r, "#000", op=0.35)
    s.circle(cx, cy, r, s.lin([(0, lit("#a59d8e", 0.25)), (1, dim("#a59d8e", 0.45))], x1=0, y1=0, x2=1, y2=1))
    speckle(s, cx - r * 0.7, cy - r * 0.7, r * 1.4, r * 1.4, "#a59d8e", 40, 7, r * 0.03, 0.35)
    round_recess(s, cx, cy, r * hole)


def stand(s, x, y, w, h, open_=False):
    """Room 3's stand: a pedestal with a cross-shaped seat and a front door."""
    box(s, x, y, w, h, 50, OAK, grain=True)
    s.rect(x + w - 26, y + 10, 18, h - 20, dim(OAK, 0.25), 3)
    for k in range(5):
        dome(s, x + w - 17, y + 40 + k * (h - 80) / 4, 6, STEEL, dim(STEEL, 0.55))
    cross_seat(s, x + w * 0.5, y + h * 0.12, w * 0.15)
    s.rect(x + w * 0.15, y + h * 0.5, w * 0.6, h * 0.4, "#1a120b" if open_ else face(s, dim(OAK, 0.1)), 4,
           dim(OAK, 0.6), 2)


def cross_seat(s, cx, cy, r):
    a = r * 0.32
    pts = [(cx - a, cy - r), (cx + a, cy - r), (cx + a, cy - a), (cx + r, cy - a), (cx + r, cy + a), (cx + a, cy + a),
           (cx + a, cy + r), (cx - a, cy + r), (cx - a, cy + a), (cx - r, cy + a), (cx - r, cy - a), (cx - a, cy - a)]
    s.poly([(x - 2, y - 2) for x, y in pts], "#fff", op=0.12)
    s.poly(pts, "#140e09", "#000", 2)


def star_mark(s, cx, cy, r, points, col):
    pts = []
    for k in range(points * 2):
        a = math.pi * k / points - math.pi / 2
        rr = r if k % 2 == 0 else r * 0.45
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    s.poly(pts, col, dim(col, 0.6), max(1, r * 0.12))


def gui(s, x, y, w, h):
    """Room 4's cabinet with the slider lock on its door."""
    box(s, x, y, w, h, 46, OAK, grain=True)
    s.rect(x + 14, y + 14, w - 28, h - 28, face(s, dim(OAK, 0.08)), 4, dim(OAK, 0.6), 2)
    plate(s, x + w * 0.26, y + h * 0.3, w * 0.48, h * 0.22, BRASS, 4, 3)
    recess(s, x + w * 0.3, y + h * 0.38, w * 0.4, h * 0.07, 2)
    slider_ghost(s, x + w * 0.31, y + h * 0.385, w * 0.13, h * 0.06)


def symbol_panel(s, x, y, w, h):
    plate(s, x, y, w, h, "#4b4258", 8, 6, rivets=3)
    for k in range(4):
        bx = x + w * (0.06 + k * 0.235)
        s.rect(bx, y + h * 0.2, w * 0.2, w * 0.2, face(s, "#3a2f22"), 4, BRASS, 2)
        symbol(s, k + 1, bx + w * 0.1, y + h * 0.2 + w * 0.1, w * 0.08)
    s.rect(x + w * 0.2, y + h * 0.66, w * 0.6, h * 0.22, face(s, "#3a3446"), 4, "#221d2a", 2)


def door(s, x, y, w, h, open_=False):
    """The exit door in its frame: planks, iron bands, a brass lock."""
    s.rect(x - 16, y - 16, w + 32, h + 16, s.lin([(0, lit(OAK, 0.15)), (1, dim(OAK, 0.4))], x1=0, x2=1, y2=0), 6)
    s.rect(x - 16, y - 16, w + 32, 10, lit(OAK, 0.3))
    if open_:
        s.rect(x, y, w, h, s.lin([(0, "#fff1c4"), (1, "#e9c27a")]))
        glow(s, x + w / 2, y + h * 0.6, w * 0.9, h * 0.6, "#fff8d8", 0.6)
        s.poly([(x, y), (x + w * 0.18, y + 14), (x + w * 0.18, y + h - 6), (x, y + h)], dim(OAK, 0.3))
        return
    planks(s, x, y, w, h, dim(OAK, 0.05), 5, True, 21)
    for by in (y + h * 0.2, y + h * 0.78):
        s.rect(x, by, w, 16, s.lin([(0, "#7a7f84"), (1, "#3a3e42")]))
        for k in range(5):
            rivet(s, x + 16 + k * (w - 32) / 4, by + 8, 3.5)
    plate(s, x + w * 0.64, y + h * 0.43, w * 0.26, h * 0.2, BRASS, 4, 3)
    keyhole(s, x + w * 0.77, y + h * 0.53, 0.6)
    socket("r4/area", "brass_key")


# ---- symbols of the panel and the clue ----

def symbol(s, n, cx, cy, r, col="#f2d27a"):
    """The four symbols: 1 star, 2 moon, 3 triangle, 4 lozenge with a dot."""
    edge = dim(col, 0.65)
    sw = max(1.5, r * 0.09)
    if n == 1:
        star_mark(s, cx, cy, r, 5, col)
    elif n == 2:
        s.path(f"M{cx + r * 0.35} {cy - r * 0.95} A{r} {r} 0 1 0 {cx + r * 0.35} {cy + r * 0.95} "
               f"A{r * 0.78} {r * 0.78} 0 1 1 {cx + r * 0.35} {cy - r * 0.95} Z", col, edge, sw)
    elif n == 3:
        s.poly([(cx, cy - r), (cx + r * 0.95, cy + r * 0.75), (cx - r * 0.95, cy + r * 0.75)], col, edge, sw)
    else:
        s.poly([(cx, cy - r), (cx + r * 0.85, cy), (cx, cy + r), (cx - r * 0.85, cy)], col, edge, sw)
        s.circle(cx, cy, r * 0.24, edge)


# ---- the rooms ----

def r1_room():
    s = new()
    room(s, 1)
    jar(s, 175, 495, 0.5)
    cabinet(s)
    wallbox(s, 690, 130, 200, 150)
    strongbox(s, 770, 420, 130, 90, 40)
    finish(s, "r1_room")


def r2_room():
    s = new()
    room(s, 2)
    desk(s)
    cupboard(s, 440, 140, 180, 332)
    plate(s, 705, 95, 150, 150, IRON, 10, 6, rivets=3)
    lozenge_socket(s, 780, 170, 52)
    nut_fitting(s, 765, 315, 140, 130)
    finish(s, "r2_room")


def r3_room():
    s = new()
    room(s, 3)
    gatebox(s, 110, 120, 210, 190)
    disk_socket(s, 520, 210, 104, 0.42)
    disk_ghost(s, 520, 210, 42)
    stand(s, 740, 250, 200, 222)
    finish(s, "r3_room")


def r4_room():
    s = new()
    room(s, 4)
    gui(s, 95, 240, 210, 230)
    plate(s, 720, 100, 140, 140, IRON, 10, 6, rivets=3)
    round_recess(s, 789, 169, 40)
    cross_wrench_ghost(s, 789, 169, 0.42)
    symbol_panel(s, 725, 300, 200, 135)
    finish(s, "r4_room")
    s = Svg(240, 370, LIGHT)
    door(s, 0, 0, 240, 370)
    s.save("art/level1/r4_door_closed.svg")
    s = Svg(240, 370, LIGHT)
    door(s, 0, 0, 240, 370, open_=True)
    s.save("art/level1/r4_doorway.svg")


# ---- close-ups ----

def tan():
    s = new()
    closeup(s, 31)
    bench(s, 470)
    finish(s, "tan_bg")
    s = Svg(400, 440, LIGHT)
    jar(s, 200, 430, 1.25)
    drawn_at("r1_tan/turn_tan1", "jar", 312 + 200 - 140 * 1.25, 60 + 430 - 330 * 1.25, 280 * 1.25, 330 * 1.25)
    s.save("art/level1/tan_up.svg")
    s = Svg(400, 440, LIGHT)
    jar_base(s, 200, 250, 168)
    s.save("art/level1/tan_over.svg")


def jar_base(s, cx, cy, r):
    """The jar lying on its side, its unglazed base toward the viewer, painted
    with r1-top's three rotors, each with its pointer where it must stand."""
    clay = "#b4643a"
    shadow(s, cx, cy + r * 0.98, r * 1.1, r * 0.13, 0.6)
    s.circle(cx, cy, r, s.rad([(0, lit(clay, 0.2)), (0.7, clay), (1, dim(clay, 0.55))], cx=0.38, cy=0.32, r=0.75))
    s.circle(cx, cy, r * 0.9, "none", s.lin([(0, "#f0d39c"), (1, "#8a6a3a")], x1=0, y1=0, x2=1, y2=1), r * 0.09)
    s.circle(cx, cy, r * 0.74, s.lin([(0, "#e2c49a"), (1, "#b08a5e")], x1=0, y1=0, x2=1, y2=1), dim(clay, 0.4), 3)
    speckle(s, cx - r * 0.6, cy - r * 0.6, r * 1.2, r * 1.2, "#c9a97c", 60, 13, 2, 0.35)
    faces = ART.clue("rotors", {"art": "tan_over", "faces": []})["faces"]
    for k, turn in enumerate(ROTOR_TURNS):
        moon = k == 1
        rotor_face(s, cx + (k - 1) * r * 0.44, cy, r * 0.19, moon, turn)
        faces.append({"face": "rotor_moon" if moon else "rotor", "turn": turn})


def rotor_face(s, cx, cy, r, moon, turn):
    """A small copy of a rotor of r1-top, turned by `turn` degrees."""
    k = r / 62
    s.group(f"rotate({turn} {f(cx)} {f(cy)}) translate({f(cx - 70 * k)} {f(cy - 70 * k)}) scale({f(k)})",
            lambda: rotor(s, "#6fa0b8" if moon else STEEL, moon))


def top():
    for name, opened in (("top_closed", False), ("top_open", True)):
        s = new()
        closeup(s, 32)
        s.rect(0, 560, s.w, 80, s.lin([(0, lit(OAK, 0.2)), (1, dim(OAK, 0.4))]))
        plate(s, 130, 80, 764, 470, BRASS, 14, 12, rivets=6)
        if not opened:
            for cx in (352, 672):
                dial(s, cx, 310, 92)
            round_recess(s, 672, 310, 62)
            knob_ghost(s, 672, 310, 1.0)
            socket("r1_top/area", "knob")
        else:
            recess(s, 190, 130, 644, 210, 10, "#1d140c")
            for cx in (300, 512, 724):
                s.circle(cx, 230, 74, "#000", op=0.5)
                s.circle(cx, 230, 74, "none", dim(BRASS, 0.5), 4)
                for a in (0, 90, 180, 270):
                    t = math.radians(a - 90)
                    s.circle(cx + 84 * math.cos(t), 230 + 84 * math.sin(t), 4, lit(BRASS, 0.3))
            halfmoon_ghost(s, 512, 240, 42)
            socket("r1_top/area2", "half_moon")
            recess(s, 396, 364, 232, 142, 8, "#2a1c10")
            s.rect(402, 370, 220, 130, face(s, dim(OAK, 0.05)), 6, dim(OAK, 0.6), 2)
            dome(s, 512, 435, 8, BRASS)
        finish(s, name)
    s = Svg(220, 130, LIGHT)
    recess(s, 0, 0, 220, 130, 8, "#2a1c10")
    s.rect(10, 96, 200, 26, dim(OAK, 0.2), 3)
    s.poly([(0, 0), (220, 0), (196, 18), (24, 18)], dim(OAK, 0.35))
    s.save("art/level1/box_open.svg")


def dial(s, cx, cy, r):
    """The scale round a knob: one tick for each of its positions, the right one red."""
    s.circle(cx, cy, r, s.lin([(0, lit(BRASS, 0.25)), (1, dim(BRASS, 0.35))], x1=0, y1=0, x2=1, y2=1),
             dim(BRASS, 0.6), 3)
    ART.clue("knob_dial", {"ticks": list(KNOB_TICKS), "target": KNOB_TARGET})
    for k, a in enumerate(KNOB_TICKS):
        t = math.radians(a - 90)
        col = RED if a == KNOB_TARGET else "#3a2508"
        w = 8 if a == KNOB_TARGET else 4
        s.line(cx + (r - 22) * math.cos(t), cy + (r - 22) * math.sin(t), cx + (r - 4) * math.cos(t),
               cy + (r - 4) * math.sin(t), col, w)


def halfmoon_ghost(s, cx, cy, r):
    """The half-moon object's empty place: its half disc outlined in pale blue."""
    d = f"M{f(cx - r)} {f(cy)} A{f(r)} {f(r)} 0 0 1 {f(cx + r)} {f(cy)} Z"
    s.path(d, "#0e1418", "#9cc4d6", 3, op=0.85)


def pips(s, cx, cy, n, r):
    """A wall box button's mark: n dots round its middle (one dot in it)."""
    for k in range(n):
        a = math.radians(-90 + 360 * k / n)
        rr = 0 if n == 1 else r * 0.405
        s.circle(cx + rr * math.cos(a), cy + rr * math.sin(a), r * 0.143, "#1f2326")


def wb_button(s, cx, cy, r, n):
    dome(s, cx, cy, r, STEEL, dim(STEEL, 0.55))
    s.circle(cx, cy, r * 0.76, face(s, lit(STEEL, 0.2)))
    pips(s, cx, cy, n, r)


def wb_pressed(s, cx, cy, r, n):
    """A wall box button pushed in: its face sunk flush in the hole, in the
    hole's shadow, its dots still on it."""
    s.circle(cx, cy, r, face(s, dim(STEEL, 0.3)), dim(STEEL, 0.7), 2)
    s.path(f"M{f(cx - r * 0.92)} {f(cy - r * 0.2)} A{f(r)} {f(r)} 0 0 1 {f(cx + r * 0.92)} {f(cy - r * 0.2)}",
           stroke="#000", sw=r * 0.22, op=0.45)
    pips(s, cx, cy, n, r)


def wallbox_closeup():
    pressed = []
    for name, opened in (("wb_closed", False), ("wb_open", True)):
        s = new()
        closeup(s, 33)
        plate(s, 120, 150, 784, 320, IRON, 16, 14, rivets=6)
        if opened:
            recess(s, 170, 200, 684, 220, 10)
            s.rect(400, 380, 224, 30, "#000", 6, op=0.4)
        else:
            for k in range(5):
                round_recess(s, 222 + 140 * k, 310, 54)
                wb_pressed(s, 222 + 140 * k, 310, 40, k + 1)
                pressed.append({"x": 222 + 140 * k, "y": 310, "pips": k + 1})
        finish(s, name)
    buttons = {}
    for n in range(1, 6):
        s = Svg(100, 100, LIGHT)
        wb_button(s, 50, 50, 42, n)
        s.save(f"art/level1/wb_btn{n}.svg")
        buttons[f"wb_btn{n}"] = n
    ART.clue("wallbox", {"buttons": buttons, "pressed": pressed, "pressed_art": "wb_closed"})


def z_closeup():
    for name, opened in (("z_closed", False), ("z_open", True)):
        s = new()
        closeup(s, 34)
        bench(s, 540)
        box(s, 220, 110, 584, 420, 70, "#6b6f60")
        s.rect(250, 140, 524, 360, "none", 8, dim("#6b6f60", 0.45), 5)
        for px in (250, 774):
            for py in (140, 500):
                rivet(s, px, py, 8)
        if opened:
            recess(s, 300, 170, 424, 300, 10)
            s.poly([(220, 110), (804, 110), (760, 40), (264, 40)], lit("#6b6f60", 0.2))
        else:
            keyhole(s, 512, 300, 2.1, STEEL)
            socket("r1_z/area", "steel_key")
        finish(s, name)


def desk_closeup():
    for name, opened in (("desk_closed", False), ("desk_open", True)):
        s = new()
        closeup(s, 35)
        s.rect(60, 40, 904, 560, face(s, OAK), 8)
        wood_grain(s, 60, 40, 904, 560, OAK, 3)
        planks(s, 60, 40, 904, 80, lit(OAK, 0.1), 2, False, 5)
        s.rect(60, 40, 904, 560, "none", 8, dim(OAK, 0.6), 4)
        round_recess(s, 512, 250, 80)
        s.circle(512, 250, 96, "none", dim(OAK, 0.45), 6)
        wheel_ghost(s, 512, 250, 70, 11)
        socket("r2_desk/area", "wheel")
        if opened:
            s.rect(300, 380, 424, 190, "#1c120a", 6)
            s.rect(280, 540, 464, 60, face(s, lit(OAK, 0.05)), 6, dim(OAK, 0.6), 2)
        else:
            s.rect(300, 390, 424, 170, face(s, dim(OAK, 0.08)), 6, dim(OAK, 0.6), 3)
            dome(s, 512, 475, 14, BRASS)
        finish(s, name)


def wheel_ghost(s, cx, cy, r, teeth):
    """The odd wheel's empty seat: its toothed rim outlined in the hole."""
    pts = []
    for k in range(teeth * 2):
        a = math.pi * k / teeth
        rr = r * (1.0 if k % 2 == 0 else 0.88)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    s.poly(pts, "none", lit("#9a7b4f", 0.1), 3, op=0.8)
    s.circle(cx, cy, r * 0.2, "none", lit("#9a7b4f", 0.1), 2, op=0.7)


def cupboard_closeup():
    s = new()
    closeup(s, 36)
    s.rect(300, 40, 424, 600, face(s, OAK), 8)
    wood_grain(s, 300, 40, 424, 600, OAK, 4)
    s.rect(300, 40, 424, 600, "none", 8, dim(OAK, 0.6), 4)
    for y0 in (70, 320):
        s.rect(352, y0, 320, 230, face(s, dim(OAK, 0.08)), 6, dim(OAK, 0.6), 3)
        s.rect(366, y0 + 14, 292, 202, "none", 4, lit(OAK, 0.2), 2, op=0.6)
    round_recess(s, 512, 190, 38)
    stone_ghost(s, 512, 190, 38)
    drawn_at("r2_p/t_r2_p_top", "stone button's seat", 474, 152, 76, 76)
    s.rect(432, 400, 160, 70, s.lin([(0, "#9a9c98"), (1, "#5d5f5c")]), 6, "#3b3c3a", 3)
    finish(s, "p_cupboard")
    s = new()
    closeup(s, 37)
    s.rect(120, 60, 784, 520, face(s, dim(OAK, 0.3)), 10)
    recess(s, 200, 130, 624, 380, 10, "#24170e")
    round_recess(s, 512, 310, 62)
    finish(s, "ptop_bg")
    s = Svg(460, 380, LIGHT)
    plate(s, 0, 0, 460, 380, OAK, 10, 14)
    planks(s, 20, 20, 420, 340, OAK, 5, True, 8)
    s.rect(20, 20, 420, 340, "none", 6, dim(OAK, 0.6), 3)
    round_recess(s, 230, 190, 62)
    stone_ghost(s, 230, 190, 46)
    socket("r2_p_top/area1", "stone_button")
    s.save("art/level1/ptop_panel.svg")
    s = new()
    closeup(s, 38)
    s.rect(120, 60, 784, 520, face(s, dim(OAK, 0.3)), 10)
    recess(s, 170, 110, 684, 420, 10, "#24170e")
    finish(s, "pdown_bg")
    s = Svg(640, 340, LIGHT)
    plate(s, 0, 0, 640, 340, "#8a8c88", 8, 10, rivets=6)
    s.path("M300 110 L318 160 L300 200 L322 250", stroke="#2c2d2b", sw=4)
    socket("r2_p_down/area", "blade")
    s.save("art/level1/pdown_cover.svg")
    s = Svg(784, 420, LIGHT)
    recess(s, 72, 40, 640, 340, 8, "#1a120b")
    s.poly([(72, 40), (712, 40), (784, 0), (0, 0)], s.lin([(0, "#9a9c98"), (1, "#5d5f5c")]), "#3b3c3a", 2)
    s.save("art/level1/pdown_open.svg")


def yq_closeup():
    s = new()
    closeup(s, 39)
    plate(s, 300, 40, 424, 560, IRON, 16, 14, rivets=6)
    recess(s, 410, 60, 204, 170, 10, "#0f0d0c")
    # Between two rounds the window shows its pause mark: the round starts
    # after it. The strip under the window reads: the pause, then five places.
    pause_mark(s, 512, 140, 30, dim(BRASS, 0.35))
    slots = len(CLUE_CYCLE)
    x0 = 512 - (slots + 1) * 15 - 12
    pause_mark(s, x0 + 12, 251, 10, dim(BRASS, 0.2))
    s.path(f"M{x0 + 30} 251 l10 0 m-5 -5 l5 5 l-5 5", stroke=dim(BRASS, 0.2), sw=2.5)
    for k in range(slots):
        s.rect(x0 + 50 + k * 30, 240, 22, 22, "#141110", 3, dim(BRASS, 0.2), 2)
    lozenge_socket(s, 512, 380, 110)
    socket("r2_yq/area", "lozenge")
    finish(s, "yq_bg")
    ART.clue("cycle", {"start_mark": [512, 140], "slots": slots, "tile": "clue_tile"})
    for n in range(1, 5):
        s = Svg(100, 100, LIGHT)
        glow(s, 50, 50, 50, 50, "#ffe7a0", 0.35)
        symbol(s, n, 50, 50, 38)
        s.save(f"art/level1/symbol{n}.svg")
    s = Svg(100, 100, LIGHT)  # the window's lit ground under a symbol, hiding the pause mark
    s.rect(6, 6, 88, 88, s.rad([(0, "#3a3024"), (1, "#15110d")]), 10)
    s.save("art/level1/clue_tile.svg")


def pause_mark(s, cx, cy, r, col):
    """Two upright bars: the pause that starts the lozenge's cycle."""
    for dx in (-0.5, 0.22):
        s.rect(cx + dx * r, cy - r * 0.8, r * 0.32, r * 1.6, col, r * 0.08, dim(col, 0.5), max(1, r * 0.05))


def zu_closeup():
    s = new()
    closeup(s, 40)
    plate(s, 120, 130, 784, 360, STEEL, 14, 12, rivets=6)
    hexagon(s, 270, 310, 66, "#1b1612", "#000", 3)
    socket("r2_zu/area", "nut")
    recess(s, 570, 170, 260, 280, 8)
    finish(s, "zu_bg")
    s = Svg(280, 300, LIGHT)
    plate(s, 0, 0, 280, 300, dim(STEEL, 0.1), 8, 8, rivets=4)
    s.rect(120, 100, 40, 100, "#000", 8, op=0.3)
    s.save("art/level1/zu_hatch.svg")


def r3wb_closeup():
    s = new()
    closeup(s, 41, boards=False)
    plate(s, 100, 100, 824, 440, IRON, 16, 14, rivets=6)
    recess(s, 220, 240, 160, 160, 8)
    # the square stud that the special wrench's head fits over
    s.rect(282, 302, 36, 36, s.lin([(0, lit(IRON, 0.35)), (1, dim(IRON, 0.4))]), 4, dim(IRON, 0.6), 2)
    s.rect(291, 311, 18, 18, "#1b1d1f", 2)
    socket("r3_wallbox/area", "square_wrench")
    recess(s, 574, 144, 272, 312, 8, "#0e0c0a")
    finish(s, "r3wb_bg")
    s = Svg(260, 300, LIGHT)
    s.rect(0, 0, 260, 300, s.lin([(0, "#050403"), (1, "#2a2118")]))
    s.save("art/level1/gate_inside.svg")
    s = Svg(260, 300, LIGHT)
    for k in range(7):
        s.rect(12 + k * 36, 0, 14, 300, s.lin([(0, "#dfe3e5"), (0.5, "#8d9396"), (1, "#4a4f52")], x1=0, x2=1, y2=0))
    for yy in (40, 250):
        s.rect(0, yy, 260, 16, s.lin([(0, "#a9aeb1"), (1, "#4a4f52")]))
    s.save("art/level1/gate_bars.svg")


def yuan_closeup():
    s = new()
    closeup(s, 42, boards=False)
    disk_socket(s, 430, 300, 190, 0.56)
    disk_ghost(s, 430, 300, 98)
    socket("r3_yuan/area", "disk")
    s.rect(640, 250, 260, 100, "#120c07", 10)
    s.rect(640, 250, 260, 100, "none", 10, "#000", 3)
    finish(s, "yuan_bg")


def zutai_closeup():
    for name, opened in (("zutai_closed", False), ("zutai_open", True)):
        s = new()
        closeup(s, 43)
        s.rect(0, 590, s.w, 50, dim(FLOOR, 0.2))
        box(s, 250, 70, 520, 520, 60, OAK, floor=False, grain=True)
        side_board(s, 760, 110, 90, 420)
        drawn_at("r3_zutai/t_r3_zutai_ce", "side board", 760, 110, 90, 420)
        cross_seat(s, 500, 205, 80)
        socket("r3_zutai/area", "cross")
        if opened:
            s.rect(360, 340, 300, 230, "#140d07", 6)
            s.poly([(360, 340), (660, 340), (700, 310), (330, 310)], lit(OAK, 0.1))
        else:
            s.rect(360, 340, 300, 230, face(s, dim(OAK, 0.1)), 6, dim(OAK, 0.6), 3)
            dome(s, 630, 455, 10, BRASS)
        finish(s, name)
    s = new()
    closeup(s, 44)
    box(s, 262, 40, 500, 600, 60, dim(OAK, 0.25), floor=False, grain=True)
    plate(s, 432, 62, 160, 490, IRON, 10, 8, rivets=3)
    order = wallbox_order(s, 512, 110, 98, 36)
    finish(s, "zutai_ce")
    ART.clue("wallbox_order", {"art": "zutai_ce", "pips": order})


def wallbox_order(s, cx, top, step, r):
    """The wall box's buttons in the order they are pressed, top to bottom,
    an arrow from each to the next; returns their dots in that order."""
    for k, n in enumerate(WALLBOX_ORDER):
        cy = top + k * step
        wb_button(s, cx, cy, r, n)
        if k + 1 < len(WALLBOX_ORDER):
            ay = cy + step / 2
            s.poly([(cx - r * 0.3, ay - r * 0.22), (cx + r * 0.3, ay - r * 0.22), (cx, ay + r * 0.22)],
                   lit(BRASS, 0.15), dim(BRASS, 0.5), 1.5)
    return list(WALLBOX_ORDER)


def side_board(s, x, y, w, h):
    """The stand's side board: a hinged board carrying the wall box's order in small."""
    s.rect(x, y, w, h, face(s, dim(OAK, 0.25)), 6, dim(OAK, 0.65), 3)
    s.rect(x + 8, y + 8, w - 16, h - 16, "none", 4, lit(OAK, 0.15), 2, op=0.6)
    for hy in (y + 30, y + h - 42):
        s.rect(x - 6, hy, 12, 12, s.lin([(0, lit(IRON, 0.4)), (1, dim(IRON, 0.3))]), 2)
    wallbox_order(s, x + w / 2, y + 48, (h - 96) / 4, 22)


def gui_closeup():
    s = new()
    closeup(s, 45)
    s.rect(140, 30, 744, 610, face(s, OAK), 8)
    wood_grain(s, 140, 30, 744, 610, OAK, 5)
    s.rect(180, 70, 664, 570, face(s, dim(OAK, 0.08)), 6, dim(OAK, 0.6), 3)
    plate(s, 392, 220, 240, 180, BRASS, 8, 8, rivets=3)
    recess(s, 412, 290, 200, 40, 4)
    slider_ghost(s, 424, 292, 68, 36)
    finish(s, "gui_bg")
    for n in range(1, 5):
        s = new()
        closeup(s, 46)
        if n < 4:
            plate(s, 200, 130, 624, 380, BRASS, 14, 12, rivets=6)
            recess(s, 302, 260, 420, 120, 8)
            if n == 1:
                slider_ghost(s, 330, 286, 140, 68)
                socket("r4_gui_lock/area", "slider")
            if n >= 2:
                slider(s, 330 if n == 2 else 560, 286, 140, 68)
            if n == 3:
                s.rect(330, 286, 230, 68, "#000", 4, op=0.25)
        else:
            s.rect(140, 60, 744, 540, "#1a110a", 8)
            s.rect(140, 60, 744, 540, "none", 8, "#000", 4)
            s.rect(180, 440, 664, 20, dim(OAK, 0.2))
            s.poly([(884, 60), (1000, 20), (1000, 630), (884, 600)], face(s, OAK))
        finish(s, f"lock_{n}")


def slider(s, x, y, w, h):
    s.rect(x, y, w, h, s.lin([(0, lit(BRASS, 0.45)), (1, dim(BRASS, 0.35))]), 6, dim(BRASS, 0.6), 2)
    for k in range(3):
        s.rect(x + w * 0.3 + k * w * 0.15, y + h * 0.2, 6, h * 0.6, dim(BRASS, 0.45), 3)


def cross_wrench_ghost(s, cx, cy, k):
    """The long cross wrench's empty seat: its four long arms and red tips
    outlined round its hub."""
    for a in (0, 90):
        s.group(f"rotate({a} {f(cx)} {f(cy)})", lambda: s.rect(cx - 44 * k, cy - 6 * k, 88 * k, 12 * k, "#0c0908", 5 * k,
                                                             dim(STEEL, 0.1), 2, op=0.9))
    s.circle(cx, cy, 12 * k, "#0c0908", dim(STEEL, 0.1), 2)
    for dx, dy in ((0, -42), (0, 42), (-42, 0), (42, 0)):
        s.circle(cx + dx * k, cy + dy * k, 6 * k, "none", RED, 2, op=0.8)


def disk_ghost(s, cx, cy, r):
    """The stone disk's empty seat: its notched rim outlined in the hole."""
    s.circle(cx, cy, r, "none", "#c8bfae", 3, op=0.7)
    s.circle(cx, cy, r * 0.68, "none", "#8f8778", 2, op=0.6)
    for k in range(8):
        a = math.radians(45 * k)
        s.line(cx + r * 0.68 * math.cos(a), cy + r * 0.68 * math.sin(a), cx + r * 0.9 * math.cos(a),
               cy + r * 0.9 * math.sin(a), "#c8bfae", 3, op=0.7)


def lun_closeup():
    s = new()
    closeup(s, 47, boards=False)
    plate(s, 220, 140, 360, 320, IRON, 14, 12, rivets=4)
    round_recess(s, 400, 300, 80)
    cross_wrench_ghost(s, 400, 300, 1.5)
    socket("r4_lun/area", "cross_wrench")
    s.rect(640, 330, 240, 220, "#150e08", 10)
    s.rect(640, 330, 240, 220, "none", 10, "#000", 3)
    finish(s, "lun_bg")


def ph_closeup():
    for name, opened in (("ph_closed", False), ("ph_open", True)):
        s = new()
        closeup(s, 48)
        plate(s, 110, 110, 804, 500, "#4b4258", 16, 14, rivets=6)
        for x in (160, 350, 540, 730):
            s.rect(x - 6, 164, 152, 152, "#000", 8, op=0.35)
        if opened:
            recess(s, 300, 380, 424, 200, 10, "#140f18")
        else:
            s.rect(300, 380, 424, 200, face(s, "#3a3446"), 8, "#221d2a", 3)
            dome(s, 512, 480, 12, BRASS)
        finish(s, name)
    s = Svg(140, 140, LIGHT)
    s.rect(4, 8, 132, 132, "#000", 14, op=0.35)
    s.rect(0, 0, 136, 136, s.lin([(0, lit("#3a2f22", 0.35)), (1, dim("#3a2f22", 0.4))], x1=0, y1=0, x2=1, y2=1), 14)
    s.rect(8, 8, 120, 120, face(s, "#2e251b"), 10, BRASS, 3)
    s.save("art/level1/ph_btn.svg")


def parts():
    s = Svg(120, 120, LIGHT)
    knob(s, 60, 60, 1.0)
    s.save("art/level1/knob.svg")
    s = Svg(140, 140, LIGHT)
    rotor(s, STEEL)
    s.save("art/level1/rotor.svg")
    s = Svg(140, 140, LIGHT)
    rotor(s, "#6fa0b8", moon=True)
    s.save("art/level1/rotor_moon.svg")
    for size in (160, 170, 172, 180, 220):
        s = Svg(size, size, LIGHT)
        r = size / 2 - 6
        s.circle(size / 2, size / 2, r, "none", "#000", 8, op=0.35)
        s.circle(size / 2, size / 2, r, "none", lit(BRASS, 0.2), 2, op=0.5)
        s.save(f"art/level1/hot_ring_{size}x{size}.svg")
    for w, h in ((120, 140), (150, 150), (170, 170), (180, 140), (420, 120), (70, 80)):
        s = Svg(w, h, LIGHT)
        s.rect(5, 5, w - 10, h - 10, "none", 8, "#000", 6, op=0.3)
        s.rect(5, 5, w - 10, h - 10, "none", 8, lit(BRASS, 0.2), 2, op=0.45)
        s.save(f"art/level1/hot_box_{w}x{h}.svg")


def rotor(s, col, moon=False):
    halo(s, 70, 70, 68)
    s.circle(70, 70, 62, s.lin([(0, lit(col, 0.3)), (1, dim(col, 0.45))], x1=0, y1=0, x2=1, y2=1), dim(col, 0.6), 4)
    s.circle(70, 70, 50, face(s, col, 0.15))
    if moon:
        s.path("M30 80 A40 40 0 0 1 110 80 Z", lit(col, 0.55), dim(col, 0.6), 3)
    s.poly([(70, 12), (92, 56), (48, 56)], s.lin([(0, "#ffe9a6"), (1, BRASS)]), dim(BRASS, 0.6), 3)
    s.circle(70, 70, 11, ball_fill(s, "#3d4449", 0.3))


# ---- items ----


def items():
    def btn(s):  # the stone button: a round grey stone with a raised face
        shadow(s, 56, 92, 40, 7, 0.5)
        s.circle(56, 58, 38, s.lin([(0, "#b8b3a6"), (1, "#5f5b52")], x1=0, y1=0, x2=1, y2=1), "#3f3c36", 3)
        s.circle(56, 54, 26, ball_fill(s, "#a9a498", 0.35))
        speckle(s, 30, 30, 52, 52, "#8f8b80", 24, 5, 1.5, 0.4)
    part("g1_btn", "stone_button", btn)

    def ybtn(s):  # the second knob, red like the first one
        shadow(s, 56, 96, 38, 6, 0.5)
        knob(s, 56, 54, 0.74)
    part("g1_ybtn", "knob", ybtn)

    def nut(s):
        halo(s, 56, 56, 46)
        hexagon(s, 56, 56, 40, s.lin([(0, lit(STEEL, 0.35)), (1, dim(STEEL, 0.45))], x1=0, y1=0, x2=1, y2=1),
                dim(STEEL, 0.6), 3)
        hexagon(s, 56, 56, 30, face(s, STEEL, 0.1))
        s.circle(56, 56, 15, "#1d1f21", dim(STEEL, 0.6), 2)
    part("g1_screw", "nut", nut)

    def handle(s):  # the special wrench: a square head on a bar with a grip
        halo(s, 56, 56, 48, 0.3)
        s.group("rotate(-40 56 56)", lambda: (
            s.rect(50, 28, 12, 70, s.lin([(0, lit(STEEL, 0.4)), (1, dim(STEEL, 0.4))], x1=0, x2=1, y2=0), 4),
            s.rect(38, 12, 36, 30, s.lin([(0, lit(IRON, 0.4)), (1, dim(IRON, 0.4))]), 5, dim(IRON, 0.6), 2),
            s.rect(48, 20, 16, 14, "#1b1d1f", 2),
            s.rect(46, 74, 20, 30, s.lin([(0, lit(RED, 0.3)), (1, dim(RED, 0.4))], x1=0, x2=1, y2=0), 6)))
    part("g1_handle", "square_wrench", handle)

    def cross(s):
        shadow(s, 56, 98, 36, 6, 0.45)
        a, r, c = 10, 40, 54
        pts = [(56 - a, c - r), (56 + a, c - r), (56 + a, c - a), (56 + r, c - a), (56 + r, c + a), (56 + a, c + a),
               (56 + a, c + r), (56 - a, c + r), (56 - a, c + a), (56 - r, c + a), (56 - r, c - a), (56 - a, c - a)]
        s.poly([(x + 3, y + 4) for x, y in pts], "#000", op=0.35)
        s.poly(pts, s.lin([(0, lit(BRASS, 0.4)), (1, dim(BRASS, 0.4))], x1=0, y1=0, x2=1, y2=1), dim(BRASS, 0.6), 2)
        s.circle(56, c, 7, dim(BRASS, 0.45))
    part("g1_sz", "cross", cross)

    def odd_wheel(s):
        wheel_disc(s, 56, 54, 42, "#9a7b4f", spokes=5, teeth=11)
    part("g1_lun", "wheel", odd_wheel)

    def long_wrench(s):  # a cross-shaped wrench with long arms
        halo(s, 56, 54, 46, 0.3)
        bar = s.lin([(0, lit(STEEL, 0.45)), (1, dim(STEEL, 0.45))], x1=0, y1=0, x2=1, y2=1)
        s.rect(50, 12, 12, 88, bar, 5, dim(STEEL, 0.6), 1.5)
        s.rect(12, 48, 88, 12, bar, 5, dim(STEEL, 0.6), 1.5)
        s.circle(56, 54, 12, ball_fill(s, IRON, 0.35), dim(IRON, 0.6), 2)
        for x, y in ((56, 14), (56, 98), (14, 54), (98, 54)):
            s.circle(x, y, 6, RED)
    part("g1_wheelhandle", "cross_wrench", long_wrench)

    def stone_disk(s):
        halo(s, 56, 54, 48)
        s.circle(56, 54, 44, s.lin([(0, "#c8bfae"), (1, "#6d6558")], x1=0, y1=0, x2=1, y2=1), "#4a443b", 3)
        speckle(s, 20, 18, 72, 72, "#a59d8e", 30, 9, 1.6, 0.5)
        s.circle(56, 54, 30, "none", "#5a5347", 3)
        for k in range(8):
            a = math.radians(45 * k)
            s.line(56 + 30 * math.cos(a), 54 + 30 * math.sin(a), 56 + 40 * math.cos(a), 54 + 40 * math.sin(a), "#5a5347", 3)
        s.circle(56, 54, 14, ball_fill(s, "#8f8778", 0.3))
    part("g1_yuan", "disk", stone_disk)

    def sword(s):
        shadow(s, 56, 98, 44, 6, 0.45)

        def blade():
            s.poly([(56, 10), (63, 22), (63, 74), (49, 74), (49, 22)], s.lin([(0, "#eef2f4"), (1, "#8b949a")], x1=0, x2=1, y2=0),
                   "#4f565b", 1.5)
            s.line(56, 16, 56, 72, "#ffffff", 2, op=0.6)
            s.rect(36, 72, 40, 8, s.lin([(0, lit(BRASS, 0.4)), (1, dim(BRASS, 0.4))]), 3)
            s.rect(52, 80, 8, 18, "#5a3520", 3)
            s.circle(56, 100, 5, BRASS)
        s.group("rotate(40 56 56)", blade)
    part("g1_sword", "blade", sword)

    def lasou(s):  # the gold slider that fits the cabinet's slot
        shadow(s, 56, 86, 44, 6, 0.45)
        slider(s, 14, 38, 84, 40)
    part("g1_lasou", "slider", lasou)

    def halfround(s):
        shadow(s, 56, 88, 42, 6, 0.45)
        s.path("M14 74 A42 42 0 0 1 98 74 Z", s.lin([(0, "#cfe8f2"), (1, "#4f7f96")]), "#24485a", 3)
        s.path("M30 74 A26 26 0 0 1 82 74", stroke="#ffffff", sw=3, op=0.5)
    part("g1_halfround", "half_moon", halfround)

    part("g1_key1", "steel_key", lambda s: key_picture(s, STEEL, 18, 0.8))

    part("g1_doorkey", "brass_key", lambda s: key_picture(s, BRASS))

    def lozenge(s):
        pts = [(56, 14), (90, 55), (56, 96), (22, 55)]
        s.poly([(x + 3, y + 4) for x, y in pts], "#000", op=0.35)
        s.poly(pts, s.lin([(0, "#b69ad8"), (1, "#4b2f6e")], x1=0, y1=0, x2=1, y2=1), "#2e1b45", 3)
        s.poly([(56, 30), (74, 56), (56, 82), (38, 56)], "#6a4a8a")
        s.poly([(56, 14), (90, 56), (56, 30)], "#fff", op=0.25)
    part("g1_lx", "lozenge", lozenge)



def main():
    r1_room()
    r2_room()
    r3_room()
    r4_room()
    tan()
    top()
    wallbox_closeup()
    z_closeup()
    desk_closeup()
    cupboard_closeup()
    yq_closeup()
    zu_closeup()
    r3wb_closeup()
    yuan_closeup()
    zutai_closeup()
    gui_closeup()
    lun_closeup()
    ph_closeup()
    parts()
    items()
    ART.save_clues()


if __name__ == "__main__":
    main()

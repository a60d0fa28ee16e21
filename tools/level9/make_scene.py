#!/usr/bin/env python3
"""Makes level 9's content: the scene gameScene9 with its labels, every view,
part and hot spot placed on them, and their art.

    python3 tools/level9/make_scene.py

Writes assets/symbols/scene9.json, assets/art/level9/*.svg and the level's
item pictures assets/art/items/g9_*.svg. Three clues are drawn from the same
art files as their puzzles, so that the one maps onto the other: the marks
of the four buttons in the first picture of room 1, the five fish of the
fish wall in its second picture, the eye dials' faces on the card inside the
desk's cabinet. The level's code is written by the game on the lantern.
"""

import json
import math
import os
import random

import art9
import items9
from art9 import BRASS, DARK, GREEN, INK, IRON, LAMP, SEA, STONE, WOOD, dim, face, finish, glow, lit, new, part, save, shadow
from arrowkeys import down_arrow_keys
from svgkit import ASSETS, box, planks, plate, recess, round_recess, speckle, wood_grain

SYMBOLS = {}


# ---- building the content ----

def symbol(name, children, cls=None, frames=1, labels=None):
    d = {}
    if cls:
        d["class"] = cls
    if frames > 1:
        d["frames"] = frames
    if labels:
        d["labels"] = labels
    d["children"] = children
    SYMBOLS[name] = d
    return name


def span(d, frames):
    if frames is not None:
        d["frames"] = frames
    return d


def art(file, w, h, x=0, y=0, frames=None, **more):
    return span({"art": f"art/level9/{file}.svg", "width": w, "height": h, "x": x, "y": y, **more}, frames)


def placed(name, sym, x=0, y=0, frames=None, **more):
    d = {"symbol": sym, "x": x, "y": y, **more}
    if name:
        d = {"name": name, **d}
    return span(d, frames)


def hot(name, x, y, w, h, frames=None):
    """A hot spot: a clear rectangle that takes taps where the thing is drawn."""
    sym = f"l9_hot_{w}x{h}"
    if sym not in SYMBOLS:
        symbol(sym, [{"rect": True, "width": w, "height": h, "color": "#00000000"}])
    return placed(name, sym, x, y, frames)


def pic(item, x, y, scale=1.0, frames=None, **more):
    """An item's picture lying in a view, named as the item."""
    sym = f"l9_pic_{item}"
    if sym not in SYMBOLS:
        symbol(sym, [{"art": f"art/items/{item}.svg", "width": 112.3, "height": 112.6}])
    return placed(item, sym, x, y, frames, scale=scale, mouseChildren=False, **more)


def item_art(item, name, x, y, scale):
    """An item's picture drawn into a room, as seen from afar: no pick-up."""
    return {"name": name, "art": f"art/items/{item}.svg", "width": 112.3 * scale, "height": 112.6 * scale, "x": x,
            "y": y, "mouse": False}


def centred(sym, file, w, h):
    """A part drawn about its centre, so that it turns and scales in place."""
    return symbol(sym, [art(file, w, h, -w / 2, -h / 2)])


def keys(*frames):
    return [dict(frame=k, **v) for k, v in frames]


# ---- the rooms ----

def room_r1():
    s = new()
    art9.room_shell(s, 901)
    art9.window(s, 96, 104, 116, 150)
    art9.pedestal(s, 300, 300, 120, 170)
    art9.head(s, 300, 200, 0.9)
    for x, kind in ((420, "z1"), (570, "z2")):
        art9.frame_picture(s, x, 110, 120, 100)
        mini_clue(s, kind, x + 12, 122, 96, 76)
    art9.cabinet(s, 740, 300, 190, 170, WOOD, doors=2)
    square = (828, 390)
    art9.square_socket(s, *square, 9)
    s.rect(764, 274, 130, 26, face(s, BRASS), 3, dim(BRASS, 0.5), 1.5)
    for k in range(4):
        s.rect(776 + k * 28, 286, 18, 10, "#2a2a2a", 2)
    shadow(s, 545, 506, 90, 12, 0.5)
    art9.music_box(s, 478, 430, 140, 74)
    s.circle(548, 414, 8, face(s, BRASS))
    art9.hatch(s, 392, 548, 300, 80)
    star_slot(s, 542, 590, 16, 3)
    finish(s, "r1_room")
    s = part(40, 22)
    s.ellipse(20, 11, 18, 9, s.rad([(0, "#000"), (0.7, "#1a1208"), (1, "#5a4a2a")]))
    save(s, "r1_hole")
    s = part(80, 120)
    art9.dancer(s, 40, 112, 1.0)
    save(s, "r1_dancer")
    return symbol("g9_r1", [
        art("r1_room", 1024, 640),
        art("r1_dancer", 80, 120, 508, 300, name="dancer", mouse=False),
        art("r1_hole", 40, 22, 810, 276, name="hole", mouse=False),
    ], cls="g9_r1")


def mini_clue(s, kind, x, y, w, h):
    """The pictures as the room shows them: small, just to be recognised."""
    if kind == "z1":
        for k, g in enumerate(BUTTON_CLUE):
            art9.glyph(s, art9.GLYPHS[g - 1], x + 10 + k * (w - 20) / 4, y + h / 2, 8, INK)
    else:
        for k, n in enumerate(FISH_CLUE):
            body, fin, stripes = art9.FISH[n - 1]
            art9.fish(s, x + 12 + k * (w - 24) / 4, y + h / 2 + (k % 2) * 10 - 5, 20, body, fin, 0)


def room_r2():
    s = new()
    art9.room_shell(s, 902)
    mural(s, 80, 100, 300, 230, 0.45)
    art9.bookshelf(s, 420, 90, 160, 380, 77)
    art9.wall_box(s, 650, 120, 110, 100)
    art9.knob(s, 742, 170, 5)
    art9.desk(s, 630, 340, 290, 130)
    s.rect(650, 354, 130, 48, s.lin([(0, "#000"), (1, "#2a1a10")]), 2)
    s.rect(646, 398, 138, 10, face(s, lit(WOOD, 0.1)), 2)
    s.rect(800, 350, 110, 112, face(s, WOOD), 2, dim(WOOD, 0.6), 2)
    s.rect(810, 360, 90, 92, "none", 2, dim(WOOD, 0.4), 1.5)
    art9.knob(s, 888, 406, 5)
    art9.bucket(s, 214, 410, 120, 120)
    s.rect(206, 400, 16, 12, IRON, 2)
    finish(s, "r2_room")
    s = part(130, 48)
    s.rect(0, 0, 130, 48, face(s, WOOD), 2, dim(WOOD, 0.6), 2)
    wood_grain(s, 0, 0, 130, 48, WOOD, 5)
    cross_socket(s, 65, 24, 12)
    save(s, "r2_drawer_shut")
    # the fish in its hollow and the open compartment, where the mural has them
    s = part(170, 90)
    wood_fish(s, 110, 45, 120)
    save(s, "r2_fish")
    s = part(60, 60)
    open_niche(s, 0, 0, 60, 60)
    save(s, "r2_fishop")
    symbol("l9_r2_fishop", [art("r2_fishop", 60, 60), item_art("g9_y6j", "y6j", 7, 7, 0.41)])
    return symbol("g9_r2", [
        art("r2_room", 1024, 640),
        art("r2_fish", 170, 90, 96, 170, name="fish", mouse=False),
        placed("fishop", "l9_r2_fishop", 302, 187, mouse=False, mouseChildren=False),
        art("r2_drawer_shut", 130, 48, 650, 354, name="szon", mouse=False),
    ], cls="g9_r2")


def room_r3():
    s = new()
    art9.room_shell(s, 903)
    cracked_plaster(s, 100, 140, 220, 280, 11, 0.55)
    plate(s, 400, 130, 200, 150, IRON, 10, 8, 4)
    for k in range(4):
        cx = 425 + k * 50
        art9.glyph(s, art9.GLYPHS[k], cx, 182, 14, lit(BRASS, 0.2))
        s.circle(cx, 242, 13, art9.ball_fill(s, dim(BRASS, 0.1)))
    s.rect(470, 300, 60, 40, face(s, dim(IRON, 0.2)), 3, INK, 1.5)
    ox, oy, k = EYE_ROOM
    s.group(f"translate({ox} {oy}) scale({k}) translate(-182 -24)", lambda: eye_stone(s))
    art9.beam_lamp(s, 360, 96)
    art9.barrel(s, 520, 440, 110, 120)
    finish(s, "r3_room")
    # the parts the close-up places, drawn again at the room's scale
    k = EYE_ROOM[2]
    s = part(88, 44)
    items9.leaf_shape(s, 44, 22, 38)
    save(s, "r3_leaf")
    s = part(48, 40)
    eye_button(s, 24, 20, 22)
    save(s, "r3_eyeblock")
    s = part(128, 80)
    eye_open(s, 0, 0, 128, 80)
    save(s, "r3_eyeopen")
    symbol("l9_r3_open", [art("r3_eyeopen", 128, 80), item_art("g9_star", "star", *STAR_IN_EYE_AT_ROOM, k)])
    leaf_x, leaf_y, _, _ = in_room(402, 44)
    eye_x, eye_y, _, _ = in_room(*EYE_AT)
    seat_x, seat_y, _, _ = in_room(*SEAT_AT)
    return symbol("g9_r3", [
        art("r3_room", 1024, 640),
        art("r3_leaf", 88, 44, leaf_x, leaf_y, name="sd", mouse=False),
        placed("r3yop", "l9_r3_open", eye_x, eye_y, mouse=False, mouseChildren=False),
        art("r3_eyeblock", 48, 40, seat_x, seat_y, name="eyeblock", mouse=False),
    ], cls="g9_r3")


def room_r4():
    s = new()
    art9.room_shell(s, 904)
    art9.door(s, 420, 130, 180, 340)
    art9.lockplate(s, 576, 306)
    for cx in (340, 680):
        art9.lantern(s, cx, 150, 1.0)
    art9.cabinet(s, 90, 270, 180, 200, WOOD, doors=1)
    star_slot(s, 180, 340, 22, 5)
    box(s, 730, 420, 200, 60, 50, DARK, grain=True)
    s.rect(730, 420, 200, 10, face(s, lit(DARK, 0.2)))
    for bx in (760, 880):
        s.rect(bx, 420, 12, 60, s.lin([(0, "#8a9098"), (1, "#2a2e34")], x1=0, x2=1, y2=0))
    art9.beam_lamp(s, 840, 100)
    finish(s, "r4_room")
    s = part(120, 190)
    art9.lantern(s, 60, 40, 1.0, glow_col=GREEN, crystal=True)
    save(s, "r4_lantern_lit")
    s = part(60, 60)
    items9.star_piece(s, 30, 30, 22, 5, "#e6eef5")
    save(s, "r4_star")
    s = part(180, 340)
    art9.door(s, 0, 0, 180, 340, open_=True)
    save(s, "r4_door_open")
    s = part(60, 340)
    art9.door_leaf(s, 60, 340)
    save(s, "r4_door_leaf")
    symbol("g9_mc_doorop", [
        art("r4_door_open", 180, 340), art("r4_door_leaf", 60, 340, -56, 0),
        hot("area1", 0, 0, 180, 340),
    ], cls="g9_mc_doorop")
    return symbol("g9_r4", [
        art("r4_room", 1024, 640),
        art("r4_lantern_lit", 120, 190, 280, 110, name="lt1", mouse=False),
        art("r4_star", 60, 60, 150, 310, name="star", mouse=False),
        hot("arealock", 548, 268, 56, 76),
        placed("doorop", "g9_mc_doorop", 420, 130),
    ], cls="g9_r4")


# ---- shapes several views share ----





def star_slot(s, cx, cy, r, points):
    """A star-shaped hollow: the place of a star piece."""
    pts = []
    for k in range(points * 2):
        a = math.radians(-90 + 180 * k / points)
        rr = r if k % 2 == 0 else r * items9.star_waist(points)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    s.poly([(x + 2, y + 2) for x, y in pts], "#ffffff", op=0.15)
    s.poly(pts, s.lin([(0, "#000"), (1, "#3a2a1a")]), "#000", 1.5)


def cross_socket(s, cx, cy, r):
    a = r * 0.36
    pts = [(cx - a, cy - r), (cx + a, cy - r), (cx + a, cy - a), (cx + r, cy - a), (cx + r, cy + a), (cx + a, cy + a),
           (cx + a, cy + r), (cx - a, cy + r), (cx - a, cy + a), (cx - r, cy + a), (cx - r, cy - a), (cx - a, cy - a)]
    s.poly([(x + 1.5, y + 1.5) for x, y in pts], "#ffffff", op=0.15)
    s.poly(pts, s.lin([(0, "#000"), (1, "#2a1a10")]), "#000", 1.2)


def wood_fish(s, cx, cy, length):
    """The carved wooden fish that fills the fish wall's hollow."""
    art9.fish(s, cx, cy, length, "#a0703a", "#c89a5a", 0)
    for k in range(3):
        s.path(f"M{cx - length * 0.2 + k * length * 0.12} {cy - length * 0.12} q{length * 0.04} {length * 0.12} 0 "
               f"{length * 0.24}", stroke=dim("#a0703a", 0.45), sw=max(1, length * 0.015))




def eye_button(s, cx, cy, r, col="#d8cfb8"):
    """The special button: an almond-shaped eye set in brass."""
    s.path(f"M{cx - r} {cy} Q{cx} {cy - r * 0.9} {cx + r} {cy} Q{cx} {cy + r * 0.9} {cx - r} {cy} Z",
           s.lin([(0, lit(BRASS, 0.35)), (1, dim(BRASS, 0.45))]), dim(BRASS, 0.6), max(1, r * 0.06))
    s.path(f"M{cx - r * 0.8} {cy} Q{cx} {cy - r * 0.66} {cx + r * 0.8} {cy} Q{cx} {cy + r * 0.66} {cx - r * 0.8} {cy} Z",
           col)
    s.circle(cx, cy, r * 0.32, s.rad([(0, "#7ab0e0"), (0.6, "#2a4a7a"), (1, INK)]))
    s.circle(cx, cy, r * 0.13, INK)
    s.circle(cx - r * 0.1, cy - r * 0.1, r * 0.06, "#fff")


def eye_open(s, x, y, w, h):
    """The great eye opened: its lids drawn back on a lit niche."""
    s.ellipse(x + w / 2, y + h / 2, w / 2, h / 2, s.lin([(0, lit(STONE, 0.2)), (1, dim(STONE, 0.4))]))
    s.ellipse(x + w / 2, y + h / 2, w * 0.42, h * 0.38, s.rad([(0, "#4a3a2a"), (0.8, "#1a120a"), (1, "#000")]))
    s.ellipse(x + w / 2, y + h / 2, w * 0.42, h * 0.38, "none", dim(STONE, 0.5), max(1.5, w * 0.012))


def open_niche(s, x, y, w, h):
    """An opened compartment: a deep square hole, its little door swung aside."""
    s.rect(x, y, w, h, face(s, dim(SEA, 0.2)), 3)
    recess(s, x + w * 0.12, y + w * 0.12, w * 0.76, h * 0.76, 3)
    s.poly([(x - w * 0.05, y + h * 0.05), (x + w * 0.1, y + h * 0.12), (x + w * 0.1, y + h * 0.88),
            (x - w * 0.05, y + h * 0.95)], face(s, dim(SEA, 0.1)), INK, 1)


def mural(s, x, y, w, h, k=1.0, recess_fish=True, compartment=True):
    """The fish wall: sea-blue tiles with waves, a fish-shaped hollow in the
    middle and a small tiled door at the right."""
    s.rect(x - 10 * k, y - 10 * k, w + 20 * k, h + 20 * k, face(s, BRASS), 4 * k)
    n = 8
    tw, th = w / n, h / (n * h / w)
    rows = max(1, round(h / tw))
    th = h / rows
    for r in range(rows):
        for c in range(n):
            col = SEA if (r + c) % 2 else lit(SEA, 0.08)
            s.rect(x + c * tw, y + r * th, tw - 1.2 * k, th - 1.2 * k, face(s, col, 0.15))
    for r in range(3):
        yy = y + h * (0.3 + 0.3 * r)
        s.path(f"M{x} {yy} " + " ".join(f"q{tw / 2} {-th * 0.35} {tw} 0" for _ in range(n)), stroke=lit(SEA, 0.45),
               sw=2.5 * k, op=0.55)
    if recess_fish:
        cx, cy = x + w * 0.42, y + h * 0.5
        fish_hollow(s, cx, cy, w * 0.4)
    if compartment:
        s.rect(x + w * 0.74, y + h * 0.38, w * 0.2, w * 0.2, face(s, dim(SEA, 0.1)), 3 * k, INK, 1.2 * k)
        s.circle(x + w * 0.9, y + h * 0.38 + w * 0.1, 3 * k, BRASS)
    s.rect(x, y, w, h, "none", 0, dim(BRASS, 0.5), 2 * k)


def fish_hollow(s, cx, cy, length):
    """The wooden fish's own outline sunk into the tiles, a little larger, so the fish fills it."""
    art9.fish_outline(s, cx, cy, length * 1.04, s.lin([(0, "#000"), (1, dim(SEA, 0.5))]))


def cracked_plaster(s, x, y, w, h, seed, k=1.0, patch=False):
    """A patch of old plaster on the stone, split from a blow at its middle;
    as a patch it fills its whole box, rough only at the rim."""
    rnd = random.Random(seed)
    if patch:
        pts = []
        for j in range(24):
            a = 2 * math.pi * j / 24
            c, sn = math.cos(a), math.sin(a)
            r = 1 / max(abs(c), abs(sn))
            pts.append((x + w / 2 + c * r * w / 2 * rnd.uniform(0.94, 1.0), y + h / 2 + sn * r * h / 2 * rnd.uniform(0.94, 1.0)))
        s.poly([(px + 4, py + 6) for px, py in pts], "#000", op=0.3)
        s.poly(pts, s.lin([(0, lit("#c9c4b8", 0.1)), (1, dim("#c9c4b8", 0.3))]), dim("#c9c4b8", 0.4), 2 * k)
    else:
        s.path(f"M{x} {y + h * 0.1} Q{x + w * 0.3} {y - h * 0.05} {x + w * 0.9} {y + h * 0.04} L{x + w} {y + h * 0.8} "
               f"Q{x + w * 0.6} {y + h * 1.05} {x + w * 0.05} {y + h * 0.92} Z",
               s.lin([(0, lit("#c9c4b8", 0.1)), (1, dim("#c9c4b8", 0.3))]), dim("#c9c4b8", 0.4), 2 * k)
    speckle(s, x, y, w, h, "#c9c4b8", int(120 * k + 40), seed, 3 * k, 0.3)
    cx, cy = x + w * 0.52, y + h * 0.5
    for _ in range(7):
        a = rnd.uniform(0, 2 * math.pi)
        px, py, d = cx, cy, ""
        d = f"M{cx:.1f} {cy:.1f}"
        for step in range(4):
            a += rnd.uniform(-0.5, 0.5)
            r = rnd.uniform(0.08, 0.14) * min(w, h)
            px, py = px + r * math.cos(a), py + r * math.sin(a)
            d += f" L{px:.1f} {py:.1f}"
        s.path(d, stroke="#2a241c", sw=2.4 * k + 0.6, op=0.85)
    s.circle(cx, cy, 10 * k + 3, "#2a241c", op=0.6)


EYE_ROOM = (658, 150, 0.4)
EYE_AT, SEAT_AT = (352, 350), (700, 480)      # the opening and the button's seat in the close-up
STAR_IN_EYE = (104, 44)                        # the star within the opening
STAR_IN_EYE_AT_ROOM = (STAR_IN_EYE[0] * EYE_ROOM[2], STAR_IN_EYE[1] * EYE_ROOM[2])   # where room 3 shows the eye stone: its close-up drawn at 0.4 from (182, 24)


def in_room(x, y, w=0, h=0):
    """A point (and a size) of the eye stone's close-up as room 3 shows it."""
    ox, oy, k = EYE_ROOM
    return ox + (x - 182) * k, oy + (y - 24) * k, w * k, h * k


def eye_stone(s):
    """The carved stone of the eye lock: the leaf's hollow, three dial seats,
    the great eye and the special button's seat at its right."""
    plate(s, 182, 24, 660, 600, STONE, 14, 16)
    speckle(s, 200, 40, 624, 570, STONE, 300, 32, 3, 0.3)
    s.path("M412 100 Q512 40 612 100 Q512 150 412 100 Z", s.lin([(0, "#000"), (1, "#3a3428")]), "#000", 2)
    for k in range(3):
        round_recess(s, 312 + k * 200, 250, 80)
    s.path("M342 440 Q512 330 682 440 Q512 550 342 440 Z", s.lin([(0, lit(STONE, 0.2)), (1, dim(STONE, 0.35))]),
           dim(STONE, 0.6), 4)
    s.line(352, 440, 672, 440, dim(STONE, 0.6), 4)
    recess(s, 700, 480, 120, 100, 8)
    s.path("M720 530 Q760 500 800 530 Q760 560 720 530 Z", "#000", op=0.5)


# ---- the clues ----

BUTTON_CLUE = [3, 2, 4, 1, 4]   # the buttons' order, by button number: drawn as their marks
FISH_CLUE = [5, 4, 3, 2, 1]     # the fish's order, by fish number: drawn as the fish themselves
DIAL_CLUE = [6, 4, 9]           # the eye dials' faces, left to right


def glyph_art():
    for g in art9.GLYPHS:
        s = part(80, 80)
        art9.glyph(s, g, 40, 40, 28, INK)
        save(s, f"mark_{g}")


def fish_art():
    for n, (body, fin, stripes) in enumerate(art9.FISH, 1):
        s = part(180, 100)
        art9.fish(s, 96, 50, 150, body, fin, stripes)
        save(s, f"fish_{n}")


def dial_art():
    for pos in range(1, art9.DIAL_POSITIONS + 1):
        s = part(140, 140)
        art9.dial_face(s, 70, 72, 58, pos)
        save(s, f"dial_{pos:02d}")


def paper_close(s, x, y, w, h):
    """A painting's canvas seen near, in its gilt frame."""
    art9.frame_picture(s, x, y, w, h, "#eadfc4")
    speckle(s, x + 20, y + 20, w - 40, h - 40, "#eadfc4", 300, 12, 2.5, 0.25)


def view_r1z1():
    s = new()
    art9.wall_close(s, 911)
    paper_close(s, 112, 90, 800, 460)
    s.path("M230 440 L800 440", stroke=dim(WOOD, 0.3), sw=6)
    s.path("M790 424 L830 440 L790 456 Z", dim(WOOD, 0.3))
    s.circle(210, 440, 9, dim(WOOD, 0.3))
    finish(s, "r1z1_bg")
    children = [art("r1z1_bg", 1024, 640)]
    for k, b in enumerate(BUTTON_CLUE):
        children.append(art(f"mark_{art9.GLYPHS[b - 1]}", 110, 110, 175 + k * 140, 250))
    return children


def view_r1z2():
    s = new()
    art9.wall_close(s, 912)
    paper_close(s, 112, 90, 800, 460)
    for k in range(4):
        s.path(f"M{150 + k * 40} {470 - k * 6} q20 -40 0 -80", stroke="#6a8aa0", sw=3, op=0.6)
    s.path("M230 470 L800 470", stroke="#6a8aa0", sw=4, op=0.7)
    s.path("M790 456 L826 470 L790 484 Z", "#6a8aa0")
    finish(s, "r1z2_bg")
    children = [art("r1z2_bg", 1024, 640)]
    for k, n in enumerate(FISH_CLUE):
        children.append(art(f"fish_{n}", 144, 80, 150 + k * 150, 230 + (k % 2) * 80))
    return children


def view_r2gui():
    s = new()
    art9.wood_close(s, 921)
    s.rect(150, 60, 724, 540, s.lin([(0, "#1a100a"), (1, "#2a1a10")]), 6)
    s.rect(150, 60, 724, 540, "none", 6, dim(WOOD, 0.6), 6)
    s.rect(170, 330, 684, 18, face(s, lit(WOOD, 0.1)))
    # the card pinned inside
    s.rect(236, 92, 552, 210, "#000", 4, op=0.35)
    s.rect(230, 86, 552, 210, face(s, "#efe6cf", 0.08), 4, "#8a7a5a", 2)
    for px in (250, 762):
        art9.knob(s, px, 100, 5, "#b0b8c0")
    # the small drawer inside the cabinet
    box(s, 380, 420, 264, 130, 30, WOOD, grain=True)
    s.rect(396, 436, 232, 98, "none", 3, dim(WOOD, 0.4), 2)
    art9.knob(s, 512, 486, 9)
    finish(s, "r2gui_bg")
    children = [art("r2gui_bg", 1024, 640)]
    for k, pos in enumerate(DIAL_CLUE):
        children.append(art(f"dial_{pos:02d}", 140, 140, 270 + k * 170, 122))
    children.append(hot("t_r2deskce", 380, 390, 280, 170))
    return children


# ---- close-ups of room 1 ----

def view_r1veners():
    for turned, name in ((False, "veners_front"), (True, "veners_back")):
        s = new()
        art9.wall_close(s, 913)
        art9.pedestal(s, 512, 560, 330, 120)
        art9.head(s, 512, 250, 2.2, turned)
        finish(s, name)
    return symbol("g9_r1veners", [
        art("veners_front", 1024, 640, frames=1), art("veners_back", 1024, 640, frames=2),
        hot("area1", 390, 80, 244, 470, frames=1),
        hot("area2", 390, 80, 244, 470, frames=2),
        pic("g9_crstal", 474, 262, 0.72, frames=2),
    ], cls="g9_r1veners", frames=2)


WHEEL_X, WHEEL_Y = 262, 352


def view_r1top():
    s = new()
    art9.wood_close(s, 914)
    plate(s, 212, 110, 600, 420, BRASS, 14, 14, 6)
    # the round piece's seat, filled: the hole's picture covers it until then
    round_recess(s, 512, 240, 74)
    s.circle(512, 240, 64, s.lin([(0, lit(BRASS, 0.3)), (1, dim(BRASS, 0.4))], x1=0, y1=0, x2=1, y2=1),
             dim(BRASS, 0.6), 3)
    for r in (44, 24):
        s.circle(512, 240, r, "none", dim(BRASS, 0.5), 3)
    for k in range(4):
        x = WHEEL_X + 10 + k * 130
        recess(s, x - 6, WHEEL_Y - 6, 112, 122, 8)
        for j in range(5):
            s.rect(x, WHEEL_Y + j * 22, 100, 18, face(s, "#6a6e74"), 2)
    finish(s, "r1top_bg")
    s = new()
    art9.wood_close(s, 914)
    s.rect(212, 300, 600, 240, s.lin([(0, "#3a1010"), (1, "#1a0606")]), 10)
    s.rect(212, 300, 600, 240, "none", 10, dim(BRASS, 0.5), 6)
    plate(s, 212, 40, 600, 240, BRASS, 14, 14, 6)
    s.rect(232, 280, 560, 30, "#000", op=0.4)
    finish(s, "r1top_open")
    s = part(150, 150)
    round_recess(s, 75, 75, 70)
    s.circle(75, 75, 52, s.rad([(0, "#000"), (0.8, "#0a0806"), (1, "#2a2418")]))
    save(s, "r1top_hole")
    s = part(100, 110)
    s.rect(0, 0, 100, 110, s.lin([(0, "#6a6a6a"), (0.2, "#f2efe6"), (0.8, "#f2efe6"), (1, "#6a6a6a")]), 8,
           "#3a3a3a", 3)
    s.line(6, 14, 94, 14, "#9a9a9a", 2)
    s.line(6, 96, 94, 96, "#9a9a9a", 2)
    save(s, "r1top_wheel")
    symbol("l9_r1top_hole", [art("r1top_hole", 150, 150)])
    symbol("l9_wheel", [art("r1top_wheel", 100, 110),
                        {"name": "tt", "text": "0", "width": 100, "height": 110, "y": 14, "size": 70, "bold": True,
                         "align": "center", "color": "#1d1a17"}])
    children = [art("r1top_bg", 1024, 640, frames=1), art("r1top_open", 1024, 640, frames=2),
                placed("hole", "l9_r1top_hole", 437, 165, frames=1)]
    for k in range(4):
        children.append(placed(f"p{k + 1}", "l9_wheel", WHEEL_X + 10 + k * 130, WHEEL_Y, frames=1,
                               mouseChildren=False))
    children.append(pic("g9_dancer", 442, 330, 1.25, frames=2))
    return symbol("g9_r1top", children, cls="g9_r1top", frames=2)


def view_r1box():
    s = new()
    art9.wall_close(s, 915)
    art9.ledge(s, 520)
    shadow(s, 520, 552, 300, 26, 0.55)
    art9.music_box(s, 262, 300, 500, 240, drawer_gap=True)
    s.ellipse(512, 300, 44, 14, face(s, BRASS), dim(BRASS, 0.5), 2)
    s.ellipse(512, 298, 18, 6, "#000", op=0.5)
    finish(s, "r1box_bg")
    s = part(484, 86)
    s.rect(0, 0, 484, 86, face(s, "#5a2222"), 3, dim("#6a2a2a", 0.5), 2)
    wood_grain(s, 0, 0, 484, 86, "#5a2222", 9)
    art9.knob(s, 242, 43, 12)
    save(s, "r1box_drawer")
    s = part(484, 90)
    s.rect(0, 0, 484, 90, s.lin([(0, "#1a0606"), (1, "#4a1a2a")]), 3)
    s.rect(10, 8, 464, 74, s.lin([(0, "#5a1a3a"), (1, "#3a0a1a")]), 3)
    save(s, "r1box_tray")
    s = part(160, 230)
    art9.dancer(s, 80, 224, 2.0)
    save(s, "r1box_dancer")
    symbol("l9_r1box_dancer", [art("r1box_dancer", 160, 230, -80, -224)])
    return symbol("g9_r1box", [
        art("r1box_bg", 1024, 640),
        art("r1box_tray", 484, 90, 270, 432, frames=[2, 15]),
        art("r1box_drawer", 484, 86, 270, 432, keys=keys((1, {"y": 432}), (6, {"y": 432}), (15, {"y": 522}))),
        placed(None, "l9_r1box_dancer", 512, 302, frames=[2, 15],
               keys=keys((2, {"scaleX": 1}), (5, {"scaleX": 0.3}), (8, {"scaleX": 1}), (11, {"scaleX": 0.3}),
                         (15, {"scaleX": 1})), mouse=False),
        hot("area1", 422, 240, 180, 100, frames=1),
        pic("g9_eyeblock", 462, 424, 0.9, frames=15),
    ], cls="g9_r1box", frames=15)


def view_r1gui():
    s = new()
    art9.wall_close(s, 916)
    s.rect(212, 50, 600, 560, face(s, WOOD), 6, dim(WOOD, 0.6), 4)
    s.rect(232, 70, 560, 520, s.lin([(0, "#120a06"), (1, "#2a1a10")]), 3)
    s.rect(232, 360, 560, 20, face(s, lit(WOOD, 0.05)))
    s.rect(232, 380, 560, 30, "#000", op=0.4)
    glow(s, 512, 320, 260, 160, LAMP, 0.12)
    finish(s, "r1gui_bg")
    for side in ("l", "r"):
        s = part(280, 520)
        s.rect(0, 0, 280, 520, face(s, WOOD, 0.12), 3, dim(WOOD, 0.6), 3)
        wood_grain(s, 0, 0, 280, 520, WOOD, 21 if side == "l" else 22)
        s.rect(24, 24, 232, 472, "none", 3, dim(WOOD, 0.45), 2)
        if side == "r":
            art9.square_socket(s, 40, 260, 24)
        save(s, f"r1gui_door_{side}")
    symbol("l9_r1gui_door_l", [art("r1gui_door_l", 280, 520)])
    symbol("l9_r1gui_door_r", [art("r1gui_door_r", 280, 520, -280, 0)])
    s = part(100, 100)
    s.circle(52, 54, 40, "#000", op=0.3)
    s.rect(38, 10, 24, 80, s.lin([(0, lit(BRASS, 0.4)), (1, dim(BRASS, 0.4))], x1=0, x2=1, y2=0), 6, dim(BRASS, 0.6), 2)
    s.circle(50, 50, 20, art9.ball_fill(s, BRASS), dim(BRASS, 0.6), 2)
    save(s, "r1gui_handle")
    centred("l9_r1gui_handle", "r1gui_handle", 100, 100)
    door_keys = keys((1, {"scaleX": 1}), (5, {"scaleX": 1}), (10, {"scaleX": 0.1}))
    return symbol("g9_r1gui", [
        art("r1gui_bg", 1024, 640),
        pic("g9_key1", 456, 278, 1.0, frames=10),
        placed(None, "l9_r1gui_door_l", 232, 70, keys=door_keys),
        placed(None, "l9_r1gui_door_r", 792, 70, keys=door_keys),
        hot("area1", 722, 300, 60, 60, frames=1),
        placed(None, "l9_r1gui_handle", 752, 330, frames=[2, 10], mouse=False,
               keys=keys((3, {"rotation": 0, "alpha": 1}), (5, {"rotation": 90, "alpha": 1}), (6, {"alpha": 0}))),
        hot("area2", 702, 280, 100, 100, frames=2),
    ], cls="g9_r1gui", frames=10)


def view_r1floor():
    s = new()
    planks(s, 0, 0, 1024, 640, art9.FLOOR, 8, vertical=False, seed=917)
    s.rect(0, 0, 1024, 640, s.rad([(0, art9.MOON, 0.18), (1, art9.MOON, 0)], cx=0.1, cy=0.0, r=0.9))
    # the pit below the boards, seen from above: its walls sloping in to a stone bottom
    x0, y0, x1, y1, d = 262, 160, 762, 520, 46
    s.rect(x0 - 10, y0 - 10, x1 - x0 + 20, y1 - y0 + 20, "#000", 4, op=0.6)
    s.poly([(x0, y0), (x1, y0), (x1 - d, y0 + d), (x0 + d, y0 + d)], "#120c08")
    s.poly([(x0, y0), (x0 + d, y0 + d), (x0 + d, y1 - d), (x0, y1)], "#1e160e")
    s.poly([(x1, y0), (x1, y1), (x1 - d, y1 - d), (x1 - d, y0 + d)], "#2e2418")
    s.poly([(x0, y1), (x0 + d, y1 - d), (x1 - d, y1 - d), (x1, y1)], "#3a2e20")
    s.rect(x0 + d, y0 + d, x1 - x0 - 2 * d, y1 - y0 - 2 * d, s.rad([(0, "#5a4c3a"), (0.8, "#3a3024"), (1, "#1e1810")]))
    rnd = random.Random(918)
    for _ in range(14):
        cx, cy = rnd.uniform(x0 + d + 20, x1 - d - 20), rnd.uniform(y0 + d + 20, y1 - d - 20)
        r = rnd.uniform(8, 20)
        shadow(s, cx + 4, cy + r * 0.6, r * 1.2, r * 0.5, 0.5)
        s.ellipse(cx, cy, r, r * 0.7, s.lin([(0, lit("#7a6e5e", 0.2)), (1, dim("#7a6e5e", 0.4))], x1=0, y1=0, x2=1, y2=1))
    speckle(s, x0 + d, y0 + d, x1 - x0 - 2 * d, y1 - y0 - 2 * d, "#6a5a44", 200, 918, 3, 0.35)
    finish(s, "r1floor_bg")
    s = part(230, 120)
    s.group("rotate(-20 115 60)", lambda: (
        s.rect(20, 52, 150, 18, "#8a7a60", 6, op=0.55),
        s.rect(160, 20, 44, 80, "#8a7a60", 8, op=0.55)))
    save(s, "r1floor_print")
    s = part(500, 360)
    planks(s, 0, 0, 500, 360, WOOD, 5, vertical=False, seed=919)
    s.rect(0, 0, 500, 360, "none", 2, dim(WOOD, 0.6), 4)
    star_slot(s, 250, 180, 54, 3)
    s.circle(400, 300, 24, "none", IRON, 7)
    s.rect(392, 270, 16, 14, IRON, 3)
    save(s, "r1floor_boards")
    s = part(130, 130)
    items9.star_piece(s, 65, 65, 54, 3, BRASS)
    save(s, "r1floor_star")
    centred("l9_r1floor_star", "r1floor_star", 130, 130)
    return symbol("g9_r1floor", [
        art("r1floor_bg", 1024, 640),
        art("r1floor_print", 230, 120, 392, 290, name="floor0", mouse=False),
        pic("g9_hammer", 430, 260, 1.4, frames=15),
        art("r1floor_boards", 500, 360, 262, 160, frames=[1, 14],
            keys=keys((1, {"x": 262, "alpha": 1}), (11, {"x": 262, "alpha": 1}), (14, {"x": 560, "alpha": 0}))),
        hot("area1", 452, 280, 120, 120, frames=1),
        placed(None, "l9_r1floor_star", 512, 340, frames=[2, 10], mouse=False,
               keys=keys((3, {"rotation": 0}), (10, {"rotation": 120}))),
        hot("area2", 452, 280, 120, 120, frames=2),
        hot("area3", 622, 420, 84, 84, frames=10),
    ], cls="g9_r1floor", frames=15)


# ---- close-ups of room 2 ----

def view_r2book():
    for name, open_ in (("book_shut", False), ("book_open", True)):
        s = new()
        art9.wall_close(s, 921)
        art9.bookshelf(s, 162, 20, 700, 640, 31, rows=3)
        s.rect(412, 230, 200, 200, s.lin([(0, "#1a100a"), (1, "#3a2414")]), 4)
        if open_:
            recess(s, 422, 240, 180, 180, 4)
            s.poly([(612, 230), (690, 210), (690, 450), (612, 430)], face(s, DARK), INK, 2)
        else:
            s.rect(412, 230, 200, 200, face(s, WOOD), 4, dim(WOOD, 0.6), 3)
            wood_grain(s, 412, 230, 200, 200, WOOD, 3)
            s.rect(452, 270, 120, 120, s.lin([(0, "#000"), (1, "#3a2414")]), 6, "#000", 2)
        finish(s, name)
    s = part(120, 120)
    items9.zz_piece(s, 60, 60, 1.0)
    save(s, "book_zz")
    symbol("l9_book_zz", [art("book_zz", 120, 120)])
    return symbol("g9_r2book", [
        art("book_shut", 1024, 640, frames=1), art("book_open", 1024, 640, frames=2),
        hot("zarea", 442, 260, 140, 140, frames=1),
        placed("zz", "l9_book_zz", 452, 270, frames=1, mouseChildren=False),
    ], cls="g9_r2book", frames=2)


def view_r2deskce():
    s = new()
    art9.wood_close(s, 922)
    s.poly([(150, 120), (874, 120), (934, 600), (90, 600)], s.lin([(0, "#2a1a10"), (1, "#4a3020")]), INK, 3)
    s.poly([(180, 150), (844, 150), (894, 570), (130, 570)], s.lin([(0, "#3a1a2a"), (1, "#5a2a3a")]))
    shadow(s, 520, 420, 120, 20, 0.5)
    finish(s, "deskce_bg")
    return symbol("g9_r2deskce", [art("deskce_bg", 1024, 640), pic("g9_ypan", 440, 262, 1.3)], cls="g9_r2deskce")


def view_r2la():
    s = new()
    art9.wood_close(s, 923)
    s.rect(192, 190, 640, 300, s.lin([(0, "#000"), (1, "#1a100a")]), 4)
    finish(s, "la_bg")
    s = part(600, 120)
    s.rect(0, 0, 600, 120, s.lin([(0, "#120a06"), (1, "#3a2414")]), 3)
    s.rect(14, 10, 572, 100, s.lin([(0, "#2a1a10"), (1, "#5a3a24")]), 3)
    save(s, "la_tray")
    s = part(600, 260)
    s.rect(0, 0, 600, 260, face(s, WOOD, 0.15), 4, dim(WOOD, 0.6), 3)
    wood_grain(s, 0, 0, 600, 260, WOOD, 41)
    s.rect(30, 24, 540, 212, "none", 3, dim(WOOD, 0.4), 2)
    s.circle(300, 130, 70, face(s, BRASS), dim(BRASS, 0.6), 3)
    cross_socket(s, 300, 130, 46)
    save(s, "la_drawer")
    s = part(110, 110)
    items9.cross_key(s, 55, 55, 1.0)
    save(s, "la_object")
    centred("l9_la_object", "la_object", 110, 110)
    return symbol("g9_r2la", [
        art("la_bg", 1024, 640),
        art("la_tray", 600, 120, 212, 190, frames=[2, 15]),
        art("la_drawer", 600, 260, 212, 210, keys=keys((1, {"y": 210, "x": 212, "scale": 1}), (8, {"y": 210, "x": 212, "scale": 1}),
                                                      (15, {"y": 318, "x": 192, "scale": 1.07}))),
        hot("area1", 462, 290, 100, 100, frames=1),
        placed(None, "l9_la_object", 512, 340, frames=[2, 15], mouse=False,
               keys=keys((3, {"rotation": 0, "x": 512, "y": 340}), (8, {"rotation": 90, "x": 512, "y": 340}),
                         (15, {"rotation": 90, "x": 513, "y": 457}))),
        hot("area2", 452, 280, 120, 120, frames=2),
        pic("g9_doorkey", 456, 188, 1.0, frames=15),
    ], cls="g9_r2la", frames=15)


def view_r2tong():
    for name, open_ in (("tong_shut", False), ("tong_open", True)):
        s = new()
        art9.wall_close(s, 924)
        art9.ledge(s, 560)
        art9.bucket(s, 512, 250, 400, 330, open_=open_)
        if not open_:
            s.rect(492, 232, 40, 40, s.lin([(0, "#8a9098"), (1, "#2a2e34")]), 4)
            s.path("M497 236 Q512 200 527 236", stroke="#6a7078", sw=7)
            s.circle(512, 256, 5, INK)
        finish(s, name)
    return symbol("g9_r2tong", [
        art("tong_shut", 1024, 640, frames=1), art("tong_open", 1024, 640, frames=2),
        hot("area1", 472, 196, 80, 90, frames=1),
        pic("g9_fish", 448, 190, 1.15, frames=2),
    ], cls="g9_r2tong", frames=2)


FISH_AT = {1: (120, 120), 2: (720, 110), 3: (600, 470), 4: (150, 460), 5: (400, 100)}
FISH_CLASS = {1: "g9_mc_fishmv_1", 2: "g9_mc_fishmv_4", 3: "g9_mc_fishmv_3", 4: "g9_mc_fishmv_5", 5: "g9_mc_fishmv_2"}


def view_r2wallfish():
    s = new()
    art9.wall_close(s, 925)
    mural(s, 62, 62, 900, 516, 2.4, recess_fish=False, compartment=False)
    fish_hollow(s, 430, 330, 290)
    s.rect(760, 260, 140, 140, face(s, dim(SEA, 0.1)), 6, INK, 2.5)
    s.rect(772, 272, 116, 116, "none", 4, lit(SEA, 0.2), 2)
    s.circle(876, 330, 7, art9.ball_fill(s, BRASS))
    finish(s, "wallfish_bg")
    s = part(320, 180)
    wood_fish(s, 160, 90, 290)
    save(s, "wallfish_fish")
    s = part(140, 140)
    open_niche(s, 0, 0, 140, 140)
    save(s, "wallfish_open")
    symbol("g9_mc_fishop", [art("wallfish_open", 140, 140), pic("g9_y6j", 20, 20, 0.9)], cls="g9_mc_fishop")
    fish_art()
    children = [art("wallfish_bg", 1024, 640),
                art("wallfish_fish", 320, 180, 270, 240, name="fish", mouse=False),
                hot("fisharea", 290, 250, 280, 160)]
    for n in range(1, 6):
        cls = FISH_CLASS[n]
        symbol(cls, [
            art(f"fish_{n}", 180, 100, 0, 0, name="fish", mouse=False,
                keys=keys((1, {"x": 0, "y": 0}), (6, {"x": 30, "y": -8}), (12, {"x": 60, "y": 0}), (18, {"x": 30, "y": 8}),
                          (24, {"x": 0, "y": 0}))),
            hot("area1", 0, 0, 240, 100),
        ], cls=cls, frames=24)
        x, y = FISH_AT[n]
        children.append(placed(f"fish{n}", cls, x, y))
    children.append(placed("fishop", "g9_mc_fishop", 760, 260))
    return symbol("g9_r2wallfish", children, cls="g9_r2wallfish")


def view_r2ct():
    s = new()
    art9.wall_close(s, 926)
    s.rect(252, 70, 520, 510, face(s, DARK), 6, dim(DARK, 0.6), 4)
    wood_grain(s, 252, 70, 520, 510, DARK, 8)
    s.rect(312, 110, 400, 220, face(s, WOOD), 4, dim(WOOD, 0.6), 3)
    s.rect(332, 130, 360, 180, "none", 3, dim(WOOD, 0.4), 2)
    s.circle(680, 220, 8, art9.ball_fill(s, BRASS))
    finish(s, "ct_bg")
    s = part(400, 220)
    s.rect(0, 0, 400, 220, s.lin([(0, "#0a0604"), (1, "#2a1a10")]), 4)
    s.rect(0, 180, 400, 40, face(s, lit(DARK, 0.1)))
    s.poly([(-40, -10), (0, 0), (0, 220), (-40, 230)], face(s, WOOD), INK, 2)
    save(s, "ct_open")
    symbol("g9_mc_ct", [art("ct_open", 400, 220), pic("g9_sd", 144, 60, 1.0)], cls="g9_mc_ct")
    s = part(140, 140)
    round_recess(s, 70, 70, 56)
    s.circle(70, 70, 40, "#000", op=0.5)
    save(s, "ct_seat")
    s = part(110, 110)
    items9.black_button(s, 55, 55, 1.0)
    save(s, "ct_button")
    centred("l9_ct_button", "ct_button", 110, 110)
    symbol("g9_mcwoodbtnon", [
        art("ct_seat", 140, 140),
        hot("area1", 10, 10, 120, 120, frames=1),
        placed(None, "l9_ct_button", 70, 70, frames=[2, 15], mouse=False,
               keys=keys((3, {"scale": 1}), (8, {"scale": 0.86}), (15, {"scale": 1}))),
        hot("area2", 10, 10, 120, 120, frames=2),
    ], cls="g9_mcwoodbtnon", frames=15)
    return symbol("g9_r2ct", [
        art("ct_bg", 1024, 640),
        placed("ct", "g9_mc_ct", 312, 110),
        placed("g9_mcwoodbtnon", "g9_mcwoodbtnon", 442, 390),
    ], cls="g9_r2ct")


# ---- close-ups of room 3 ----

def view_r3y():
    s = new()
    art9.wall_close(s, 931)
    eye_stone(s)
    finish(s, "eye_bg")
    s = part(220, 110)
    items9.leaf_shape(s, 110, 55, 96)
    save(s, "eye_leaf")
    dial_art()
    symbol("l9_dial", [art(f"dial_{k:02d}", 160, 160, frames=k) for k in range(1, 11)], frames=10)
    s = part(120, 100)
    eye_button(s, 60, 50, 54)
    save(s, "eye_button")
    centred("l9_eye_button", "eye_button", 120, 100)
    symbol("g9_mc_eyeblockon", [
        placed(None, "l9_eye_button", 60, 50, mouse=False,
               keys=keys((1, {"scale": 1}), (2, {"scale": 1}), (6, {"scale": 0.82}), (10, {"scale": 0.82}),
                         (14, {"scale": 1}))),
        hot("area1", 0, 0, 120, 100),
    ], cls="g9_mc_eyeblockon", frames=14)
    s = part(320, 200)
    eye_open(s, 0, 0, 320, 200)
    save(s, "eye_niche")
    for side in ("up", "down"):
        s = part(320, 100)
        y0 = 100 if side == "up" else 0
        d = "M0 100 Q160 -30 320 100 Z" if side == "up" else "M0 0 Q160 130 320 0 Z"
        s.path(d, s.lin([(0, lit(STONE, 0.25)), (1, dim(STONE, 0.3))]), dim(STONE, 0.6), 3)
        s.line(10, y0, 310, y0, dim(STONE, 0.65), 4)
        save(s, f"eye_lid_{side}")
    symbol("g9_mc_r3ymv", [
        art("eye_niche", 320, 200),
        pic("g9_star", *STAR_IN_EYE, 1.0, frames=[28, 35]),
        art("eye_lid_up", 320, 100, 0, 0, keys=keys((1, {"scaleY": 1}), (2, {"scaleY": 1}), (30, {"scaleY": 0.12}))),
        placed(None, "l9_eye_lid_down", 0, 200,
               keys=keys((1, {"scaleY": 1}), (2, {"scaleY": 1}), (30, {"scaleY": 0.12}))),
    ], cls="g9_mc_r3ymv", frames=35)
    symbol("l9_eye_lid_down", [art("eye_lid_down", 320, 100, 0, -100)])
    children = [
        art("eye_bg", 1024, 640),
        hot("sd1", 402, 40, 220, 110),
        art("eye_leaf", 220, 110, 402, 44, name="sd", mouse=False),
    ]
    for k in range(3):
        children.append(placed(f"s{k + 1}", "l9_dial", 232 + k * 200, 170, mouseChildren=False))
    children += [
        placed("mv", "g9_mc_r3ymv", *EYE_AT),
        hot("area1", *SEAT_AT, 120, 100),
        placed("eyeblock", "g9_mc_eyeblockon", *SEAT_AT),
    ]
    return symbol("g9_r3y", children, cls="g9_r3y")


def view_r3wall():
    s = new()
    art9.wall_close(s, 932, 300, 140)
    s.rect(362, 190, 300, 260, s.rad([(0, "#3a2e22"), (0.8, "#140e08"), (1, "#000")]), 20)
    speckle(s, 372, 200, 280, 240, "#5a4a38", 120, 33, 5, 0.4)
    s.rect(362, 420, 300, 30, "#6a5a48", 4)
    finish(s, "wall_bg")
    s = part(360, 320)
    cracked_plaster(s, 4, 4, 352, 312, 34, 1.6, patch=True)
    save(s, "wall_plaster")
    chunks = []
    for k, (cx, cy) in enumerate(((80, 80), (260, 90), (90, 240), (270, 250))):
        s = part(120, 110)
        s.path("M10 20 L70 4 L112 40 L96 100 L30 104 L4 60 Z", s.lin([(0, lit("#c9c4b8", 0.1)), (1, dim("#c9c4b8", 0.35))]),
               dim("#c9c4b8", 0.5), 2)
        speckle(s, 10, 10, 100, 90, "#c9c4b8", 30, 40 + k, 3, 0.3)
        save(s, f"wall_chunk{k}")
        x, y = 332 + cx - 60, 160 + cy - 55
        chunks.append(art(f"wall_chunk{k}", 120, 110, x, y, frames=[3 + k, 14], mouse=False,
                          keys=keys((3 + k, {"y": y, "alpha": 1, "rotation": 0}),
                                    (12 + k // 2, {"y": y + 360, "alpha": 0, "rotation": 40 - 25 * k}))))
    s = part(260, 90)
    items9.hammer(s, 130, 45, 1.6, -90)
    save(s, "wall_hammer")
    symbol("l9_wall_hammer", [art("wall_hammer", 260, 90, -240, -45)])
    symbol("g9_mc_hammermv", [
        placed(None, "l9_wall_hammer", 0, 0, frames=[2, 24], mouse=False,
               keys=keys((2, {"rotation": -20, "alpha": 0}), (6, {"rotation": -20, "alpha": 1}),
                         (16, {"rotation": -60, "alpha": 1}), (20, {"rotation": 10, "alpha": 1}),
                         (24, {"rotation": 0, "alpha": 0}))),
    ], cls="g9_mc_hammermv", frames=24)
    return symbol("g9_r3wall", [
        art("wall_bg", 1024, 640),
        pic("g9_woodbtn", 456, 262, 1.0, frames=15),
        art("wall_plaster", 360, 320, 332, 160, frames=[1, 14],
            keys=keys((1, {"alpha": 1}), (2, {"alpha": 1}), (10, {"alpha": 0}))),
        *chunks,
        hot("area1", 342, 170, 340, 300, frames=1),
        placed("hammermv", "g9_mc_hammermv", 780, 330),
    ], cls="g9_r3wall", frames=15)


def view_r3wy():
    s = new()
    art9.wall_close(s, 933)
    plate(s, 212, 80, 600, 480, IRON, 14, 16, 7)
    for k in range(4):
        round_recess(s, 312 + k * 134, 220, 58)
    recess(s, 412, 350, 200, 150, 6)
    s.rect(420, 358, 184, 134, face(s, dim(IRON, 0.15)), 4, INK, 2)
    for k in range(3):
        s.line(430, 380 + k * 40, 594, 380 + k * 40, dim(IRON, 0.4), 2)
    finish(s, "wy_bg")
    s = part(110, 110)
    s.circle(55, 58, 50, "#000", op=0.4)
    s.circle(55, 55, 50, art9.ball_fill(s, "#b89a5a"), dim(BRASS, 0.6), 3)
    s.circle(55, 55, 40, "none", dim(BRASS, 0.3), 2)
    save(s, "wy_cap")
    glyph_art()
    for n in range(1, 5):
        cls = f"g9_r3yp_yy{n}"
        symbol(f"l9_wy_cap{n}", [art("wy_cap", 110, 110, -55, -55), art(f"mark_{art9.GLYPHS[n - 1]}", 70, 70, -35, -35)])
        symbol(cls, [
            placed(None, f"l9_wy_cap{n}", 55, 55, mouse=False,
                   keys=keys((1, {"scale": 1}), (2, {"scale": 1}), (6, {"scale": 0.84}), (15, {"scale": 0.84}),
                             (20, {"scale": 1}))),
            hot("area1", 0, 0, 110, 110),
        ], cls=cls, frames=20)
    s = part(200, 150)
    open_niche(s, 0, 0, 200, 150)
    save(s, "wy_open")
    symbol("g9_mc_r3wyctop", [art("wy_open", 200, 150), pic("g9_star3", 50, 22, 0.95)], cls="g9_mc_r3wyctop")
    children = [art("wy_bg", 1024, 640)]
    for n in range(1, 5):
        children.append(placed(f"y{n}", f"g9_r3yp_yy{n}", 257 + (n - 1) * 134, 165))
    children.append(placed("ct", "g9_mc_r3wyctop", 412, 350))
    return symbol("g9_r3wy", children, cls="g9_r3wy")


# ---- close-ups of room 4 ----

def view_r4gui():
    s = new()
    art9.wall_close(s, 941)
    s.rect(212, 60, 600, 540, face(s, WOOD), 6, dim(WOOD, 0.6), 4)
    s.rect(252, 100, 520, 460, s.lin([(0, "#0a0604"), (1, "#2a1a10")]), 3)
    finish(s, "gui_bg")
    s = part(520, 460)
    s.rect(0, 0, 520, 460, face(s, WOOD, 0.12), 3, dim(WOOD, 0.6), 3)
    wood_grain(s, 0, 0, 520, 460, WOOD, 43)
    s.rect(30, 30, 460, 400, "none", 3, dim(WOOD, 0.45), 2)
    s.circle(260, 150, 80, face(s, BRASS), dim(BRASS, 0.6), 3)
    star_slot(s, 260, 150, 58, 5)
    save(s, "gui_door")
    s = part(600, 60)
    s.rect(0, 0, 600, 60, face(s, lit(WOOD, 0.1)), 4, dim(WOOD, 0.6), 3)
    save(s, "gui_top")
    s = part(140, 140)
    items9.star_piece(s, 70, 70, 58, 5, "#e6eef5")
    save(s, "gui_star")
    s = part(300, 240)
    glow(s, 150, 120, 150, 120, LAMP, 0.8)
    save(s, "gui_glow")
    s = part(200, 160)
    open_niche(s, 0, 0, 200, 160)
    save(s, "gui_ct")
    symbol("g9_mc_r4guict", [art("gui_ct", 200, 160), pic("g9_handle", 44, 24, 1.0)], cls="g9_mc_r4guict")
    return symbol("g9_r4gui", [
        art("gui_bg", 1024, 640),
        art("gui_glow", 300, 240, 362, 280, frames=[35, 50], mouse=False,
            keys=keys((35, {"alpha": 0.2}), (42, {"alpha": 0.8}), (50, {"alpha": 0.2}))),
        placed("ct", "g9_mc_r4guict", 412, 320, frames=[20, 50]),
        art("gui_door", 520, 460, 252, 100, frames=[1, 34],
            keys=keys((1, {"y": 100}), (12, {"y": 100}), (34, {"y": -380}))),
        art("gui_star", 140, 140, 442, 180, frames=[2, 34], mouse=False,
            keys=keys((2, {"y": 180, "alpha": 1}), (12, {"y": 180, "alpha": 1}), (20, {"y": -40, "alpha": 0}))),
        art("gui_top", 600, 60, 212, 40),
        hot("area1", 442, 180, 140, 140, frames=1),
    ], cls="g9_r4gui", frames=50)


def view_r4long():
    s = new()
    art9.wall_close(s, 942)
    art9.ledge(s, 540)
    shadow(s, 512, 570, 380, 26, 0.55)
    s.rect(162, 330, 700, 230, face(s, DARK), 6, dim(DARK, 0.6), 3)
    wood_grain(s, 162, 330, 700, 230, DARK, 44)
    for bx in (230, 770):
        s.rect(bx, 330, 24, 230, s.lin([(0, "#8a9098"), (1, "#2a2e34")], x1=0, x2=1, y2=0))
    s.poly([(182, 250), (842, 250), (862, 330), (162, 330)], s.lin([(0, "#000"), (1, "#2a1a10")]))
    finish(s, "long_bg")
    s = part(720, 130)
    s.rect(0, 0, 720, 130, face(s, lit(DARK, 0.1)), 8, dim(DARK, 0.6), 3)
    wood_grain(s, 0, 0, 720, 130, DARK, 45)
    for bx in (68, 608):
        s.rect(bx, 0, 24, 130, s.lin([(0, "#8a9098"), (1, "#2a2e34")], x1=0, x2=1, y2=0))
    art9.lockplate(s, 360, 100, 34, 44)
    save(s, "long_lid")
    return symbol("g9_r4long", [
        art("long_bg", 1024, 640),
        pic("g9_zz", 460, 220, 0.9, frames=10),
        art("long_lid", 720, 130, 152, 220, keys=keys((1, {"y": 220, "scaleY": 1}), (2, {"y": 220, "scaleY": 1}),
                                                     (10, {"y": 90, "scaleY": 0.9}))),
        hot("area1", 152, 220, 720, 130, frames=1),
    ], cls="g9_r4long", frames=10)


def view_r4lt1():
    s = new()
    art9.wall_close(s, 943)
    art9.lantern(s, 512, 40, 4.4)
    s.ellipse(512, 386, 54, 16, "#000", op=0.5)
    finish(s, "lt1_bg")
    s = part(400, 400)
    glow(s, 200, 200, 200, 200, GREEN, 0.7)
    save(s, "lt1_glow")
    s = part(80, 110)
    art9.crystal_shape(s, 40, 64, 28, lit=True)
    save(s, "lt1_crystal")
    symbol("l9_code", [{"name": "tt", "text": "", "width": 240, "height": 90, "size": 72, "bold": True,
                        "align": "center", "color": "#1a5a2a"}])
    return symbol("g9_r4lt1", [
        art("lt1_bg", 1024, 640),
        art("lt1_glow", 400, 400, 312, 110, frames=[2, 10], mouse=False,
            keys=keys((2, {"alpha": 0}), (10, {"alpha": 1}))),
        art("lt1_crystal", 80, 110, 472, 300, frames=[2, 10], mouse=False),
        hot("area1", 452, 300, 120, 110, frames=1),
        placed("pwd1", "l9_code", 392, 190, frames=10, mouse=False),
    ], cls="g9_r4lt1", frames=10)


def view_r4lt2():
    s = new()
    art9.wall_close(s, 944)
    art9.lantern(s, 512, 20, 1.8)
    plate(s, 342, 250, 340, 320, BRASS, 12, 14, 6)
    finish(s, "lt2_bg")
    s = part(300, 300)
    s.rect(0, 0, 300, 300, face(s, dim(BRASS, 0.15)), 8, dim(BRASS, 0.6), 3)
    s.circle(150, 110, 74, face(s, dim(BRASS, 0.25)), dim(BRASS, 0.6), 2)
    for turn in (-90, -30):
        pts = [(150 + 60 * math.cos(math.radians(turn + 120 * k)), 110 + 60 * math.sin(math.radians(turn + 120 * k)))
               for k in range(3)]
        s.poly(pts, s.lin([(0, "#000"), (1, "#3a2a1a")]))
    recess(s, 90, 200, 120, 84, 4)
    save(s, "y6j_panel")
    s = part(120, 84)
    s.rect(0, 0, 120, 84, face(s, BRASS), 4, dim(BRASS, 0.6), 2)
    s.rect(50, 36, 20, 12, dim(BRASS, 0.5), 3)
    save(s, "y6j_hatch")
    s = part(130, 130)
    items9.hexagram_piece(s, 65, 65, 60, "#e8c040")
    save(s, "y6j_star")
    centred("l9_y6j_star", "y6j_star", 130, 130)
    symbol("g9_mc_y6jon", [
        art("y6j_panel", 300, 300),
        pic("g9_szkey", 102, 198, 0.85, frames=15),
        art("y6j_hatch", 120, 84, 90, 200, keys=keys((1, {"y": 200, "alpha": 1}), (9, {"y": 200, "alpha": 1}),
                                                     (15, {"y": 290, "alpha": 0}))),
        hot("area1", 80, 40, 140, 140, frames=1),
        placed(None, "l9_y6j_star", 150, 110, frames=[2, 15], mouse=False,
               keys=keys((3, {"rotation": 0}), (9, {"rotation": 60}))),
        hot("area2", 80, 40, 140, 140, frames=2),
    ], cls="g9_mc_y6jon", frames=15)
    return [art("lt2_bg", 1024, 640), placed("g9_mc_y6jon", "g9_mc_y6jon", 362, 260)]


# ---- the scene ----

LABELS = ["r1", "r1gui", "r1floor", "r1box", "r1veners", "r1z1", "r1z2", "r1top",
          "r2", "r2book", "r2gui", "r2deskce", "r2la", "r2tong", "r2wallfish", "r2ct",
          "r3", "r3y", "r3wall", "r3wy",
          "r4", "r4gui", "r4long", "r4lt1", "r4lt2"]
# Views the scene places under names of their own; the rest bear their class names.
SCENE_NAMES = {"r2wallfish": "r2wallfish", "r2ct": "r2ct", "r3wall": "r3wall", "r3y": "r3y"}

# Hot spots of the rooms: where each close-up's object stands in its room.
TRIGGERS = {
    "r1": [("t_r1veners", 240, 110, 130, 360), ("t_r1z1", 420, 110, 120, 100), ("t_r1z2", 570, 110, 120, 100),
           ("t_r1top", 760, 252, 140, 50), ("t_r1gui", 744, 306, 182, 160), ("t_r1box", 462, 380, 170, 130),
           ("t_r1floor", 390, 540, 304, 94)],
    "r2": [("t_r2wallfish", 80, 100, 300, 230), ("t_r2book", 420, 84, 160, 386), ("t_r2ct", 640, 110, 130, 120),
           ("t_r2la", 646, 350, 140, 60), ("t_r2gui", 796, 346, 118, 120), ("t_r2tong", 150, 380, 130, 160)],
    "r3": [("t_r3wall", 100, 130, 220, 290), ("t_r3wy", 396, 126, 208, 160), ("t_r3y", 658, 150, 264, 240)],
    "r4": [("t_r4gui", 86, 250, 190, 230), ("t_r4long", 726, 360, 210, 130), ("t_r4lt1", 300, 110, 80, 150),
           ("t_r4lt2", 640, 110, 80, 150)],
}


def arrows():
    out = []
    for name, w, h, pts in (("left", 70, 90, [(62, 6), (62, 84), (8, 45)]), ("right", 70, 90, [(8, 6), (8, 84), (62, 45)]),
                            ("down", 96, 64, [(6, 8), (90, 8), (48, 58)])):
        s = part(w, h)
        s.poly([(x + 3, y + 4) for x, y in pts], "#000", op=0.45)
        s.poly(pts, s.lin([(0, lit(BRASS, 0.45)), (1, dim(BRASS, 0.35))]), dim(BRASS, 0.6), 3)
        save(s, f"arrow_{name}")
        symbol(f"l9_arrow_{name}", [art(f"arrow_{name}", w, h)])
    return [placed("a_left", "l9_arrow_left", 10, 276, mouseChildren=False),
            placed("a_right", "l9_arrow_right", 944, 276, mouseChildren=False),
            placed("a_down", "l9_arrow_down", 464, 566, mouseChildren=False,
                   keys=down_arrow_keys(464, len(LABELS), {LABELS.index("r1gui") + 1}))]


def scene():
    views = {
        "r1": room_r1(), "r2": room_r2(), "r3": room_r3(), "r4": room_r4(),
        "r1veners": view_r1veners(), "r1top": view_r1top(), "r1box": view_r1box(), "r1gui": view_r1gui(),
        "r1floor": view_r1floor(), "r2book": view_r2book(), "r2deskce": view_r2deskce(), "r2la": view_r2la(),
        "r2tong": view_r2tong(), "r2wallfish": view_r2wallfish(), "r2ct": view_r2ct(), "r3y": view_r3y(),
        "r3wall": view_r3wall(), "r3wy": view_r3wy(), "r4gui": view_r4gui(), "r4long": view_r4long(),
        "r4lt1": view_r4lt1(),
    }
    pictures = {"r1z1": view_r1z1(), "r1z2": view_r1z2(), "r2gui": view_r2gui(), "r4lt2": view_r4lt2()}
    frame = {label: k + 1 for k, label in enumerate(LABELS)}
    children = []
    for label in LABELS:
        if label in views:
            sym = views[label]
            children.append(placed(SCENE_NAMES.get(label, sym), sym, frames=frame[label]))
        else:
            children += [span(c, frame[label]) for c in pictures[label]]
    for room, spots in TRIGGERS.items():
        children += [hot(name, x, y, w, h, frames=frame[room]) for name, x, y, w, h in spots]
    children += arrows()
    symbol("gameScene9", children, cls="gameScene9", frames=len(LABELS), labels=frame)


def main():
    items9.draw_all()
    scene()
    ordered = {k: SYMBOLS[k] for k in sorted(SYMBOLS, key=lambda n: (n == "gameScene9", n))}
    with open(os.path.join(ASSETS, "symbols", "scene9.json"), "w", encoding="utf-8") as out:
        json.dump({"symbols": ordered}, out, indent=1)
        out.write("\n")


if __name__ == "__main__":
    main()

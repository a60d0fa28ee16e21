"""Level 9's drawings: a lighthouse keeper's house by night, whitewashed
stone under timber beams, moonlight falling from the upper left and warm
lamplight on brass and wood. Everything here draws into an svgkit.Svg; the
scene script (make_scene.py) decides where things stand and saves them.
"""

import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from svgkit import (LevelArt, Svg, ball_fill, blocks, box, ceiling, dim, face, f, floor_planks, glow,  # noqa: E402
                    halo, lit, mix, planks, recess, rivet, shadow, skirting, speckle, wood_grain)

LIGHT = -1             # the moon shines in at the upper left
WALL = "#8794a0"       # whitewash gone blue in the moonlight
WOOD = "#7a5236"
DARK = "#45301f"
FLOOR = "#6a4b33"
BRASS = "#c9a04c"
IRON = "#50555c"
SEA = "#2f7d88"
LAMP = "#ffd07a"
MOON = "#d6e6ff"
GREEN = "#3fe08a"
STONE = "#a7a296"
INK = "#1d1a17"

ART = LevelArt(9, LIGHT, 0.5)
new, save, finish, item = ART.new, ART.save, ART.finish, ART.item


def part(w, h):
    """A drawing of its own size (a moving part, a picture placed in a view)."""
    return Svg(w, h, LIGHT)


# ---- the house ----

def room_shell(s, seed, floor_top=470):
    """Back wall, beams overhead, the plank floor and the moonlight across it all."""
    blocks(s, 0, 0, s.w, floor_top, WALL, 150, 72, seed, mortar=dim(WALL, 0.3))
    speckle(s, 0, 60, s.w, floor_top - 60, WALL, 420, seed, 2.5, 0.22)
    ceiling(s, 64, DARK, beams=5, seed=seed)
    planks_floor(s, floor_top, seed)
    skirting(s, floor_top, DARK, 16)
    # moonlight from the upper left, lamplight pooling low on the right
    s.rect(0, 0, s.w, s.h, s.rad([(0, MOON, 0.22), (0.6, MOON, 0.06), (1, MOON, 0)], cx=0.1, cy=0.05, r=0.8))
    s.rect(0, 0, s.w, s.h, s.lin([(0, "#000", 0), (1, "#000", 0.35)], x1=0, y1=0, x2=1, y2=0))


def planks_floor(s, top, seed):
    floor_planks(s, top, FLOOR, 16, 512, seed)
    speckle(s, 0, top, s.w, s.h - top, FLOOR, 200, seed + 1, 2, 0.25)


def wall_close(s, seed, bw=230, bh=112):
    """A close-up's backdrop: the same whitewashed blocks seen near."""
    blocks(s, 0, 0, s.w, s.h, WALL, bw, bh, seed, mortar=dim(WALL, 0.3))
    speckle(s, 0, 0, s.w, s.h, WALL, 500, seed, 3, 0.22)
    s.rect(0, 0, s.w, s.h, s.rad([(0, MOON, 0.24), (0.7, MOON, 0.04), (1, MOON, 0)], cx=0.05, cy=0.0, r=0.9))


def wood_close(s, seed):
    """A close-up of dark furniture wood filling the view."""
    planks(s, 0, 0, s.w, s.h, WOOD, 7, vertical=False, seed=seed)
    s.rect(0, 0, s.w, s.h, s.rad([(0, MOON, 0.16), (1, MOON, 0)], cx=0.05, cy=0.0, r=0.9))


def ledge(s, y, col=DARK):
    s.rect(0, y, s.w, s.h - y, s.lin([(0, lit(col, 0.12)), (1, dim(col, 0.5))]))
    s.rect(0, y, s.w, 5, lit(col, 0.35))
    s.rect(0, y + 5, s.w, 14, "#000", op=0.3)
    wood_grain(s, 0, y + 20, s.w, s.h - y - 20, col, int(y))


def window(s, x, y, w, h):
    """A deep-set window on the night sea, the moon in its upper pane."""
    s.rect(x - 14, y - 14, w + 28, h + 28, s.lin([(0, lit(WALL, 0.25)), (1, dim(WALL, 0.3))]), 6)
    s.rect(x, y, w, h, s.lin([(0, "#0e1c33"), (0.62, "#1d3a5a"), (0.63, "#123047"), (1, "#0a1b28")]))
    s.circle(x + w * 0.68, y + h * 0.26, w * 0.13, s.rad([(0, "#ffffff"), (1, MOON)]))
    glow(s, x + w * 0.68, y + h * 0.26, w * 0.5, w * 0.5, MOON, 0.35)
    for k in range(6):
        yy = y + h * (0.68 + 0.05 * k)
        s.line(x + 8, yy, x + w - 8, yy + 2, MOON, 1.2, op=0.25 - k * 0.03)
    s.rect(x + w / 2 - 4, y, 8, h, DARK)
    s.rect(x, y + h * 0.45, w, 8, DARK)
    s.rect(x, y, w, h, "none", 0, DARK, 7)
    s.rect(x - 20, y + h + 8, w + 40, 14, face(s, STONE), 3)
    # the moon's light thrown onto the wall below
    s.poly([(x, y + h + 22), (x + w, y + h + 22), (x + w + 160, y + h + 320), (x + 80, y + h + 320)], MOON, op=0.07)


def beam_lamp(s, cx, y):
    """An oil lamp hanging from the beam: the warm light of the room."""
    s.line(cx, 0, cx, y - 30, IRON, 3)
    s.poly([(cx - 22, y - 30), (cx + 22, y - 30), (cx + 14, y - 10), (cx - 14, y - 10)], face(s, BRASS))
    s.rect(cx - 16, y - 10, 32, 38, s.rad([(0, "#fff4c8"), (0.7, LAMP, 0.9), (1, "#c27a2a", 0.8)]), 6)
    s.rect(cx - 20, y + 28, 40, 8, face(s, BRASS), 3)
    glow(s, cx, y + 10, 320, 280, LAMP, 0.4)
    glow(s, cx, y + 10, 60, 60, "#fff4c8", 0.6)


# ---- furniture and fittings ----

def frame_picture(s, x, y, w, h, canvas="#e9dcc0"):
    """A picture frame hanging on the wall, its canvas left for the caller."""
    s.rect(x + 6 * -LIGHT, y + 8, w, h, "#000", 4, op=0.35)
    s.rect(x, y, w, h, s.lin([(0, lit(BRASS, 0.35)), (1, dim(BRASS, 0.45))], x1=0, y1=0, x2=1, y2=1), 4)
    s.rect(x + 9, y + 9, w - 18, h - 18, "none", 2, dim(BRASS, 0.5), 2)
    s.rect(x + 12, y + 12, w - 24, h - 24, s.lin([(0, lit(canvas, 0.08)), (1, dim(canvas, 0.2))]))
    s.line(x + w / 2, y - 26, x + 12, y, IRON, 1.5)
    s.line(x + w / 2, y - 26, x + w - 12, y, IRON, 1.5)
    s.circle(x + w / 2, y - 26, 3, IRON)


def cabinet(s, x, y, w, h, col=WOOD, doors=2, legs=True):
    """A standing cabinet with panelled doors; the top seen a little from above."""
    box(s, x, y, w, h, 26, col, grain=True)
    n = doors
    dw = (w - 24) / n
    for k in range(n):
        dx = x + 12 + k * dw
        s.rect(dx + 3, y + 14, dw - 6, h - 28, face(s, dim(col, 0.08), 0.12), 3, dim(col, 0.55), 2)
        s.rect(dx + 14, y + 26, dw - 28, h - 52, "none", 2, dim(col, 0.45), 1.5)
    if legs:
        for lx in (x + 10, x + w - 24):
            s.rect(lx, y + h, 14, 14, dim(col, 0.45), 2)


def knob(s, cx, cy, r=7, col=BRASS):
    s.circle(cx + 1.5, cy + 2, r, "#000", op=0.35)
    s.circle(cx, cy, r, ball_fill(s, col))


def lockplate(s, cx, cy, w=22, h=34):
    s.rect(cx - w / 2, cy - h / 2, w, h, face(s, BRASS), 4, dim(BRASS, 0.5), 1.5)
    s.circle(cx, cy - 3, 4, INK)
    s.rect(cx - 1.5, cy - 1, 3, 9, INK)


def square_socket(s, cx, cy, r):
    recess(s, cx - r, cy - r, 2 * r, 2 * r, 4)
    s.rect(cx - r * 0.4, cy - r * 0.4, r * 0.8, r * 0.8, "#000", 2, op=0.6)


def pedestal(s, cx, top, w, h):
    """A stone pedestal: a column between a cap and a plinth."""
    shadow(s, cx + 10, top + h, w * 0.8, 16, 0.55)
    s.rect(cx - w / 2, top + h - 26, w, 26, face(s, STONE), 3)
    s.rect(cx - w * 0.36, top + 22, w * 0.72, h - 48,
           s.lin([(0, lit(STONE, 0.3)), (0.4, STONE), (1, dim(STONE, 0.45))], x1=0, y1=0, x2=1, y2=0))
    s.rect(cx - w / 2 - 6, top, w + 12, 24, face(s, lit(STONE, 0.05)), 3)
    for k in range(3):
        xx = cx - w * 0.24 + k * w * 0.24
        s.line(xx, top + 30, xx, top + h - 32, dim(STONE, 0.3), 2, op=0.6)


def head(s, cx, cy, k, turned=False):
    """The marble head of a woman, gazing out; turned, it shows its cut-away nape."""
    skin = "#e6e0d4"
    fill = s.rad([(0, lit(skin, 0.3)), (0.6, skin), (1, dim(skin, 0.4))], cx=0.35, cy=0.3, r=0.8)
    # neck and shoulders
    s.path(f"M{cx - 70 * k} {cy + 150 * k} Q{cx - 30 * k} {cy + 110 * k} {cx - 26 * k} {cy + 60 * k} "
           f"L{cx + 26 * k} {cy + 60 * k} Q{cx + 30 * k} {cy + 110 * k} {cx + 70 * k} {cy + 150 * k} Z", fill)
    if turned:
        s.ellipse(cx, cy, 58 * k, 70 * k, fill)
        s.path(f"M{cx - 56 * k} {cy - 10 * k} Q{cx - 40 * k} {cy - 78 * k} {cx + 10 * k} {cy - 72 * k} "
               f"Q{cx + 60 * k} {cy - 60 * k} {cx + 56 * k} {cy} Q{cx + 20 * k} {cy - 30 * k} {cx - 56 * k} {cy - 10 * k} Z",
               s.lin([(0, "#8a7a6a"), (1, "#5a4a3a")]))
        # the hollow in the nape where the crystal sits
        s.ellipse(cx + 4 * k, cy + 22 * k, 30 * k, 24 * k, s.rad([(0, "#0a0806"), (0.8, "#2a241c"), (1, "#6a6050")]))
        s.ellipse(cx - 58 * k, cy + 4 * k, 9 * k, 16 * k, dim(skin, 0.2))
        return
    s.ellipse(cx, cy, 54 * k, 70 * k, fill)
    s.path(f"M{cx - 58 * k} {cy + 4 * k} Q{cx - 60 * k} {cy - 80 * k} {cx} {cy - 76 * k} "
           f"Q{cx + 60 * k} {cy - 80 * k} {cx + 58 * k} {cy + 4 * k} Q{cx + 40 * k} {cy - 50 * k} {cx} {cy - 46 * k} "
           f"Q{cx - 40 * k} {cy - 50 * k} {cx - 58 * k} {cy + 4 * k} Z", s.lin([(0, "#8a7a6a"), (1, "#5a4a3a")]))
    for ex in (-20, 20):
        s.path(f"M{cx + (ex - 12) * k} {cy - 2 * k} Q{cx + ex * k} {cy - 9 * k} {cx + (ex + 12) * k} {cy - 2 * k}",
               stroke=dim(skin, 0.45), sw=2.5 * k)
    s.path(f"M{cx} {cy} L{cx - 6 * k} {cy + 22 * k} L{cx + 4 * k} {cy + 24 * k}", stroke=dim(skin, 0.35), sw=2 * k)
    s.path(f"M{cx - 12 * k} {cy + 38 * k} Q{cx} {cy + 44 * k} {cx + 12 * k} {cy + 38 * k}", stroke=dim(skin, 0.4),
           sw=2.5 * k)


def music_box(s, x, y, w, h, drawer_gap=False):
    """A lacquered music box with a drawer, a brass plate on its lid."""
    box(s, x, y, w, h, 50, "#6a2a2a", grain=True)
    s.rect(x + 8, y + h * 0.55, w - 16, h * 0.36, s.lin([(0, "#000", 0.5), (1, "#000", 0.2)]) if drawer_gap
           else face(s, "#5a2222"), 3, dim("#6a2a2a", 0.5), 2)
    knob(s, x + w / 2, y + h * 0.73, max(4, w * 0.03))
    for k in range(4):
        s.path(f"M{x + 14 + k * (w - 28) / 3} {y + 12} q{w * 0.05} {h * 0.1} 0 {h * 0.2}", stroke=BRASS, sw=1.5,
               op=0.6)


def dancer(s, cx, base, k=1.0, col="#f2c6d0"):
    """A small dancer on her foot, arms raised: the music box's figure."""
    skin = "#f3dcc8"
    s.ellipse(cx, base, 16 * k, 5 * k, face(s, BRASS))
    s.line(cx, base, cx + 2 * k, base - 34 * k, skin, 4 * k)
    s.line(cx, base - 30 * k, cx - 18 * k, base - 40 * k, skin, 3.5 * k)
    s.path(f"M{cx - 30 * k} {base - 44 * k} Q{cx} {base - 62 * k} {cx + 30 * k} {base - 44 * k} "
           f"Q{cx} {base - 36 * k} {cx - 30 * k} {base - 44 * k} Z",
           s.rad([(0, "#ffffff"), (1, col)], cy=0.3))
    s.path(f"M{cx - 7 * k} {base - 50 * k} L{cx + 7 * k} {base - 50 * k} L{cx + 5 * k} {base - 74 * k} "
           f"L{cx - 5 * k} {base - 74 * k} Z", face(s, col))
    s.path(f"M{cx - 5 * k} {base - 72 * k} Q{cx - 20 * k} {base - 90 * k} {cx - 8 * k} {base - 104 * k}",
           stroke=skin, sw=3 * k)
    s.path(f"M{cx + 5 * k} {base - 72 * k} Q{cx + 20 * k} {base - 90 * k} {cx + 8 * k} {base - 104 * k}",
           stroke=skin, sw=3 * k)
    s.circle(cx, base - 82 * k, 8 * k, s.rad([(0, lit(skin, 0.3)), (1, dim(skin, 0.2))]))
    s.circle(cx + 1 * k, base - 90 * k, 5 * k, "#5a3a22")


def hatch(s, x, y, w, h, col=WOOD):
    """Floor boards framed as a trapdoor, seen in perspective from above."""
    inset = h * 0.12
    pts = [(x + inset, y), (x + w - inset, y), (x + w, y + h), (x, y + h)]
    s.poly(pts, face(s, dim(col, 0.05)), dim(col, 0.6), 3)
    for k in range(1, 5):
        t = k / 5
        s.line(x + inset * (1 - t) + 0, y + h * t, x + w - inset * (1 - t), y + h * t, dim(col, 0.5), 2)
    s.poly(pts, "none", "#000", 1.5, op=0.5)


def bucket(s, cx, top, w, h, open_=False):
    """A coopered wooden bucket with iron hoops."""
    shadow(s, cx + 10, top + h, w * 0.7, 14, 0.55)
    s.path(f"M{cx - w / 2} {top} L{cx + w / 2} {top} L{cx + w * 0.4} {top + h} L{cx - w * 0.4} {top + h} Z",
           s.lin([(0, dim(WOOD, 0.3)), (0.35, lit(WOOD, 0.25)), (1, dim(WOOD, 0.55))], x1=0, y1=0, x2=1, y2=0))
    for k in range(1, 7):
        xx = cx - w / 2 + k * w / 7
        s.line(xx, top, cx - w * 0.4 + k * w * 0.8 / 7, top + h, dim(WOOD, 0.5), 1.5)
    for t in (0.15, 0.78):
        yy = top + h * t
        hw = w / 2 - w * 0.1 * t
        s.rect(cx - hw, yy - 5, 2 * hw, 10, s.lin([(0, "#8a9098"), (1, "#2a2e34")]), 2)
    if open_:
        s.ellipse(cx, top, w / 2, w * 0.14, s.rad([(0, "#2f6f7a"), (1, "#123038")]), dim(WOOD, 0.6), 3)
    else:
        s.ellipse(cx, top, w / 2 + 4, w * 0.15, face(s, lit(WOOD, 0.05)), dim(WOOD, 0.6), 3)
        s.line(cx - w / 2, top, cx + w / 2, top, dim(WOOD, 0.5), 2)


def barrel(s, cx, top, w, h):
    """A water barrel: bulging staves, iron hoops, a lid."""
    shadow(s, cx + 12, top + h, w * 0.75, 14, 0.55)
    s.path(f"M{cx - w * 0.42} {top} Q{cx - w * 0.56} {top + h / 2} {cx - w * 0.42} {top + h} L{cx + w * 0.42} {top + h} "
           f"Q{cx + w * 0.56} {top + h / 2} {cx + w * 0.42} {top} Z",
           s.lin([(0, dim(WOOD, 0.35)), (0.3, lit(WOOD, 0.25)), (1, dim(WOOD, 0.6))], x1=0, y1=0, x2=1, y2=0))
    for k in range(1, 6):
        t = k / 6
        x = cx - w * 0.42 + t * w * 0.84
        s.path(f"M{x} {top} Q{x + (t - 0.5) * w * 0.24} {top + h / 2} {x} {top + h}", stroke=dim(WOOD, 0.5), sw=1.5)
    for t in (0.14, 0.86):
        s.rect(cx - w * 0.47, top + h * t - 5, w * 0.94, 10, s.lin([(0, "#8a9098"), (1, "#2a2e34")]), 3)
    s.ellipse(cx, top, w * 0.42, w * 0.1, face(s, lit(WOOD, 0.1)), dim(WOOD, 0.6), 2)


def bookshelf(s, x, y, w, h, seed, rows=4):
    box(s, x, y, w, h, 30, DARK)
    rnd = random.Random(seed)
    rh = (h - 20) / rows
    cols = ["#7a2a22", "#2a4a6a", "#3a5a2a", "#8a6a2a", "#4a2a4a", "#6a5040", "#254a4a"]
    for r in range(rows):
        yy = y + 10 + r * rh
        s.rect(x + 8, yy, w - 16, rh - 8, dim(DARK, 0.5))
        xx = x + 12
        while xx < x + w - 24:
            bw = min(rnd.uniform(9, 18) * w / 160, x + w - 12 - xx)
            bh = rh - 14 - rnd.uniform(0, 14)
            c = rnd.choice(cols)
            s.rect(xx, yy + rh - 8 - bh, bw, bh, s.lin([(0, lit(c, 0.25)), (1, dim(c, 0.35))], x1=0, y1=0, x2=1,
                                                         y2=0), 1.5)
            s.rect(xx, yy + rh - 8 - bh + bh * 0.2, bw, 2.5, BRASS, op=0.7)
            xx += bw + 1.5
        s.rect(x + 6, yy + rh - 8, w - 12, 8, face(s, lit(DARK, 0.15)))


def desk(s, x, y, w, h):
    """A writing desk: the top, a drawer under it, a side cabinet at the right."""
    shadow(s, x + w / 2 + 14, y + h + 8, w * 0.6, 18, 0.55)
    s.rect(x - 10, y - 16, w + 20, 18, face(s, lit(WOOD, 0.1)), 3)
    s.rect(x, y, w, h, face(s, WOOD), 3, dim(WOOD, 0.6), 2)
    wood_grain(s, x, y, w, h, WOOD, 17)


def wall_box(s, x, y, w, h):
    """A small cupboard set into the wall, its door flush with the stone."""
    s.rect(x - 10, y - 10, w + 20, h + 20, s.lin([(0, lit(WALL, 0.2)), (1, dim(WALL, 0.35))]), 4)
    s.rect(x, y, w, h, face(s, DARK), 2, dim(DARK, 0.6), 2)
    s.rect(x + 10, y + 10, w - 20, h - 20, "none", 2, lit(DARK, 0.15), 1.5)


def lantern(s, cx, top, k=1.0, glow_col=None, crystal=False):
    """A ship's lantern hanging on a wall bracket: brass cap and base, glass between."""
    s.path(f"M{cx + 40 * k} {top - 30 * k} L{cx + 40 * k} {top - 10 * k} L{cx} {top - 10 * k}", stroke=IRON,
           sw=5 * k)
    s.circle(cx, top - 4 * k, 8 * k, "none", IRON, 3 * k)
    s.poly([(cx - 30 * k, top + 26 * k), (cx + 30 * k, top + 26 * k), (cx + 14 * k, top + 4 * k),
            (cx - 14 * k, top + 4 * k)], face(s, BRASS), dim(BRASS, 0.6), 1.5 * k)
    gx, gy, gw, gh = cx - 26 * k, top + 26 * k, 52 * k, 70 * k
    if glow_col:
        glow(s, cx, gy + gh / 2, 120 * k, 120 * k, glow_col, 0.45)
        s.rect(gx, gy, gw, gh, s.rad([(0, "#ffffff", 0.95), (0.5, glow_col, 0.85), (1, dim(glow_col, 0.3), 0.8)]))
    else:
        s.rect(gx, gy, gw, gh, s.lin([(0, "#3a4a5a", 0.8), (0.5, "#1a2430", 0.85), (1, "#2a3440", 0.8)],
                                     x1=0, y1=0, x2=1, y2=0))
        s.line(gx + gw * 0.22, gy + 6 * k, gx + gw * 0.22, gy + gh - 6 * k, "#ffffff", 3 * k, op=0.25)
    if crystal:
        crystal_shape(s, cx, gy + gh * 0.62, 13 * k, lit=bool(glow_col))
    for bx in (gx, gx + gw / 2 - 1.5 * k, gx + gw - 3 * k):
        s.rect(bx, gy, 3 * k, gh, dim(BRASS, 0.25))
    s.rect(cx - 32 * k, gy + gh, 64 * k, 12 * k, face(s, BRASS), 3 * k, dim(BRASS, 0.6), 1.5 * k)
    s.poly([(cx - 20 * k, gy + gh + 12 * k), (cx + 20 * k, gy + gh + 12 * k), (cx + 8 * k, gy + gh + 26 * k),
            (cx - 8 * k, gy + gh + 26 * k)], face(s, dim(BRASS, 0.2)))


def crystal_shape(s, cx, cy, r, lit=False):
    col = GREEN if lit else "#2aa860"
    pts = [(cx, cy - r * 1.6), (cx + r * 0.8, cy - r * 0.4), (cx + r * 0.6, cy + r), (cx - r * 0.6, cy + r),
           (cx - r * 0.8, cy - r * 0.4)]
    s.poly(pts, s.lin([(0, mix(col, "#ffffff", 0.55)), (0.5, col), (1, dim(col, 0.5))], x1=0, y1=0, x2=1, y2=1),
           dim(col, 0.6), max(1, r * 0.1))
    s.path(f"M{cx} {cy - r * 1.6} L{cx - r * 0.1} {cy + r} M{cx - r * 0.8} {cy - r * 0.4} L{cx + r * 0.8} {cy - r * 0.4}",
           stroke="#ffffff", sw=max(1, r * 0.06), op=0.55)


def door(s, x, y, w, h, open_=False):
    """The keeper's front door, planked and strapped, in a stone surround."""
    s.rect(x - 26, y - 26, w + 52, h + 26, s.lin([(0, lit(STONE, 0.25)), (1, dim(STONE, 0.35))], x1=0, y1=0, x2=1,
                                                   y2=0), 4)
    blocks(s, x - 26, y - 26, w + 52, 26, STONE, 60, 26, 3)
    if open_:
        s.rect(x, y, w, h, s.lin([(0, "#0d1a2c"), (0.55, "#1e3b58"), (0.56, "#10283a"), (1, "#08151e")]))
        s.circle(x + w * 0.7, y + h * 0.2, 18, s.rad([(0, "#fff"), (1, MOON)]))
        glow(s, x + w * 0.7, y + h * 0.2, 90, 90, MOON, 0.4)
        s.poly([(x, y + h), (x + w, y + h), (x + w + 60, y + h + 40), (x - 20, y + h + 40)], MOON, op=0.12)
        return
    planks(s, x, y, w, h, "#5e4030", 6, vertical=True, seed=91)
    for by in (y + h * 0.18, y + h * 0.78):
        s.rect(x, by, w, 16, s.lin([(0, "#7a8088"), (1, "#2a2e34")]), 2)
        for kx in range(5):
            rivet(s, x + 14 + kx * (w - 28) / 4, by + 8, 3)
    s.rect(x, y, w, h, "none", 0, "#2a1a10", 4)


def door_leaf(s, w, h):
    """The opened door leaf, seen edge-on against the wall at the hinge side."""
    s.poly([(0, 0), (w, 18), (w, h - 6), (0, h)], s.lin([(0, lit("#5e4030", 0.1)), (1, dim("#5e4030", 0.5))],
                                                        x1=0, y1=0, x2=1, y2=0), "#2a1a10", 3)
    for t in (0.18, 0.78):
        s.poly([(0, h * t), (w, h * t + 14), (w, h * t + 26), (0, h * t + 16)], "#3a3e44")


# ---- marks the clues share with their puzzles ----

GLYPHS = ("sun", "moon", "wave", "drop")   # the four buttons' marks, buttons 1 to 4


def glyph(s, name, cx, cy, r, col, edge=None):
    """One of the four marks, drawn as paths: a sun, a moon, a wave, a drop."""
    edge = edge or dim(col, 0.55)
    sw = max(1.5, r * 0.1)
    if name == "sun":
        for k in range(8):
            a = math.pi * k / 4
            s.line(cx + r * 0.62 * math.cos(a), cy + r * 0.62 * math.sin(a), cx + r * math.cos(a),
                   cy + r * math.sin(a), col, r * 0.16)
        s.circle(cx, cy, r * 0.48, col, edge, sw)
    elif name == "moon":
        s.path(f"M{f(cx + r * 0.3)} {f(cy - r * 0.9)} A{f(r * 0.9)} {f(r * 0.9)} 0 1 0 {f(cx + r * 0.3)} {f(cy + r * 0.9)} "
               f"A{f(r * 0.66)} {f(r * 0.66)} 0 1 1 {f(cx + r * 0.3)} {f(cy - r * 0.9)} Z", col, edge, sw)
    elif name == "wave":
        for dy in (-r * 0.38, r * 0.28):
            s.path(f"M{f(cx - r)} {f(cy + dy)} q{f(r / 2)} {f(-r * 0.5)} {f(r)} 0 t{f(r)} 0", stroke=col, sw=r * 0.26)
    elif name == "drop":
        s.path(f"M{f(cx)} {f(cy - r)} Q{f(cx + r * 0.2)} {f(cy - r * 0.5)} {f(cx + r * 0.62)} {f(cy + r * 0.1)} "
               f"A{f(r * 0.64)} {f(r * 0.64)} 0 1 1 {f(cx - r * 0.62)} {f(cy + r * 0.1)} "
               f"Q{f(cx - r * 0.2)} {f(cy - r * 0.5)} {f(cx)} {f(cy - r)} Z", col, edge, sw)


# The five fish: body colour, fin colour and the stripes across each (drawn marks, not numbers).
FISH = (
    ("#e0663a", "#f3b24a", 1),   # fish 1: orange, one stripe
    ("#3a8ad8", "#9ad0ff", 2),   # fish 2: blue, two stripes
    ("#e8c23a", "#fff0a0", 3),   # fish 3: yellow, three stripes
    ("#48b070", "#b0f0b0", 4),   # fish 4: green, four stripes
    ("#b05ad0", "#f0b0ff", 5),   # fish 5: violet, five stripes
)


def fish(s, cx, cy, length, body, fin, stripes, facing=1):
    """A fish seen from the side: round body, forked tail, its stripes and an eye."""
    L = length
    hw = L * 0.26
    tail = cx - facing * L * 0.48
    s.poly([(tail, cy), (tail - facing * L * 0.2, cy - hw * 0.9), (tail - facing * L * 0.12, cy),
            (tail - facing * L * 0.2, cy + hw * 0.9)], face(s, fin, 0.2), dim(fin, 0.5), max(1, L * 0.012))
    s.path(f"M{f(cx - facing * L * 0.1)} {f(cy - hw * 0.9)} q{f(facing * L * 0.12)} {f(-hw * 0.7)} "
           f"{f(facing * L * 0.28)} {f(-hw * 0.1)} Z", face(s, fin), dim(fin, 0.5), max(1, L * 0.01))
    s.ellipse(cx, cy, L * 0.42, hw, s.rad([(0, lit(body, 0.45)), (0.6, body), (1, dim(body, 0.45))], cx=0.45,
                                          cy=0.3, r=0.75), dim(body, 0.55), max(1, L * 0.014))
    span = L * 0.5
    for k in range(stripes):
        sx = cx - facing * (span / 2) + facing * span * (k + 0.5) / stripes
        s.path(f"M{f(sx)} {f(cy - hw * 0.82)} q{f(facing * L * 0.04)} {f(hw * 0.82)} 0 {f(hw * 1.64)}",
               stroke=INK, sw=max(2, L * 0.045), op=0.8)
    ex = cx + facing * L * 0.27
    s.circle(ex, cy - hw * 0.2, L * 0.05, "#ffffff")
    s.circle(ex + facing * L * 0.01, cy - hw * 0.2, L * 0.028, INK)
    s.path(f"M{f(cx + facing * L * 0.4)} {f(cy + hw * 0.2)} q{f(-facing * L * 0.04)} {f(hw * 0.12)} "
           f"{f(-facing * L * 0.08)} 0", stroke=dim(body, 0.6), sw=max(1, L * 0.012))


def fish_outline(s, cx, cy, length, fill, facing=1):
    """The fish's silhouette alone: body and tail as `fish` draws them."""
    L = length
    hw = L * 0.26
    tail = cx - facing * L * 0.48
    s.poly([(tail, cy), (tail - facing * L * 0.2, cy - hw * 0.9), (tail - facing * L * 0.12, cy),
            (tail - facing * L * 0.2, cy + hw * 0.9)], fill)
    s.path(f"M{f(cx - facing * L * 0.1)} {f(cy - hw * 0.9)} q{f(facing * L * 0.12)} {f(-hw * 0.7)} "
           f"{f(facing * L * 0.28)} {f(-hw * 0.1)} Z", fill)
    s.ellipse(cx, cy, L * 0.42, hw, fill)


DIAL_POSITIONS = 10


def dial_face(s, cx, cy, r, pos):
    """A brass eye dial: ten notches round a ring, a gem at the top, and the
    pupil pointing at notch `pos` (1 at the top, counting clockwise)."""
    halo(s, cx, cy, r * 1.15, 0.45)
    s.circle(cx, cy, r, s.lin([(0, lit(BRASS, 0.4)), (1, dim(BRASS, 0.45))], x1=0, y1=0, x2=1, y2=1),
             dim(BRASS, 0.65), max(2, r * 0.05))
    s.circle(cx, cy, r * 0.74, s.rad([(0, "#f6f2e6"), (1, "#c9c0aa")]), dim(BRASS, 0.5), max(1.5, r * 0.03))
    for k in range(DIAL_POSITIONS):
        a = 2 * math.pi * k / DIAL_POSITIONS - math.pi / 2
        c, sn = math.cos(a), math.sin(a)
        s.line(cx + r * 0.8 * c, cy + r * 0.8 * sn, cx + r * 0.94 * c, cy + r * 0.94 * sn, INK, max(2, r * 0.06))
    s.path(f"M{f(cx)} {f(cy - r * 1.02)} l{f(r * 0.1)} {f(-r * 0.16)} l{f(-r * 0.2)} 0 Z", "#d23a3a", "#5a1010",
           max(1, r * 0.02))
    a = 2 * math.pi * (pos - 1) / DIAL_POSITIONS - math.pi / 2
    c, sn = math.cos(a), math.sin(a)
    s.path(f"M{f(cx - r * 0.12 * sn)} {f(cy + r * 0.12 * c)} L{f(cx + r * 0.7 * c)} {f(cy + r * 0.7 * sn)} "
           f"L{f(cx + r * 0.12 * sn)} {f(cy - r * 0.12 * c)} Z", "#2a3a5a", INK, max(1, r * 0.02))
    s.circle(cx, cy, r * 0.22, s.rad([(0, "#6a9ad8"), (0.6, "#2a4a7a"), (1, INK)]), INK, max(1, r * 0.02))
    s.circle(cx - r * 0.06, cy - r * 0.07, r * 0.06, "#ffffff", op=0.8)


def digit_path(s, ch, x, y, h, col):
    """A digit drawn as strokes, for art that must show one without text."""
    w = h * 0.55
    seg = {
        "a": (0, 0, w, 0), "b": (w, 0, w, h / 2), "c": (w, h / 2, w, h), "d": (0, h, w, h),
        "e": (0, h / 2, 0, h), "f": (0, 0, 0, h / 2), "g": (0, h / 2, w, h / 2),
    }
    lit_ = {"0": "abcdef", "1": "bc", "2": "abged", "3": "abgcd", "4": "fgbc", "5": "afgcd", "6": "afgedc",
            "7": "abc", "8": "abcdefg", "9": "abcdfg"}[ch]
    for k in lit_:
        x0, y0, x1, y1 = seg[k]
        s.line(x + x0, y + y0, x + x1, y + y1, col, h * 0.14)

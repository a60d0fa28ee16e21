"""Level 9's item pictures (assets/art/items/g9_*.svg), each drawn in the
112 box of the bar's slot, lit as the level is; and the drawings of those
items that the close-ups also show at their own size."""

import math

import art9
from art9 import BRASS, INK, WOOD, dim, item, lit, shadow
from svgkit import ball_fill, key_picture, wood_grain


def star_waist(points):
    """How far in a star's points meet, as a part of its reach: a three-pointed one deeper, to read as a star."""
    return 0.34 if points == 3 else 0.45


def star_piece(s, cx, cy, r, points, col):
    inner = star_waist(points)
    pts = []
    for k in range(points * 2):
        a = math.radians(-90 + 180 * k / points)
        rr = r if k % 2 == 0 else r * inner
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    s.poly([(x + 2, y + 3) for x, y in pts], "#000", op=0.35)
    s.poly(pts, s.lin([(0, lit(col, 0.45)), (1, dim(col, 0.45))], x1=0, y1=0, x2=1, y2=1), dim(col, 0.6),
           max(1.5, r * 0.06))
    for x, y in pts[::2]:
        s.line(cx, cy, x, y, lit(col, 0.5), max(1, r * 0.03), op=0.5)


def hexagram_piece(s, cx, cy, r, col):
    for turn in (-90, -30):
        pts = [(cx + r * math.cos(math.radians(turn + 120 * k)), cy + r * math.sin(math.radians(turn + 120 * k)))
               for k in range(3)]
        s.poly([(x + 2, y + 3) for x, y in pts], "#000", op=0.3)
    for turn in (-90, -30):
        pts = [(cx + r * math.cos(math.radians(turn + 120 * k)), cy + r * math.sin(math.radians(turn + 120 * k)))
               for k in range(3)]
        s.poly(pts, s.lin([(0, lit(col, 0.45)), (1, dim(col, 0.4))], x1=0, y1=0, x2=1, y2=1), dim(col, 0.6),
               max(1.5, r * 0.05))
    s.circle(cx, cy, r * 0.2, ball_fill(s, "#c03030"))


def zz_piece(s, cx, cy, k):
    """The carved piece: a small wooden book-end with a brass boss."""
    shadow(s, cx, cy + 40 * k, 40 * k, 6 * k, 0.45)
    s.rect(cx - 34 * k, cy - 40 * k, 68 * k, 80 * k, s.lin([(0, lit(WOOD, 0.3)), (1, dim(WOOD, 0.45))], x1=0, y1=0, x2=1,
                                                           y2=1), 8 * k, dim(WOOD, 0.6), 2.5 * k)
    wood_grain(s, cx - 34 * k, cy - 40 * k, 68 * k, 80 * k, WOOD, 7)
    s.rect(cx - 26 * k, cy - 32 * k, 52 * k, 64 * k, "none", 5 * k, dim(WOOD, 0.4), 1.5 * k)
    s.circle(cx, cy, 13 * k, ball_fill(s, BRASS), dim(BRASS, 0.6), 1.5 * k)


def cross_key(s, cx, cy, k):
    """The special object: a four-armed brass key."""
    a, r = 11 * k, 40 * k
    pts = [(cx - a, cy - r), (cx + a, cy - r), (cx + a, cy - a), (cx + r, cy - a), (cx + r, cy + a), (cx + a, cy + a),
           (cx + a, cy + r), (cx - a, cy + r), (cx - a, cy + a), (cx - r, cy + a), (cx - r, cy - a), (cx - a, cy - a)]
    s.poly([(x + 2, y + 3) for x, y in pts], "#000", op=0.35)
    s.poly(pts, s.lin([(0, lit(BRASS, 0.45)), (1, dim(BRASS, 0.45))], x1=0, y1=0, x2=1, y2=1), dim(BRASS, 0.6), 2 * k)
    s.circle(cx, cy, 10 * k, ball_fill(s, "#3a7ad0"), INK, 1.2 * k)


def black_button(s, cx, cy, k):
    s.circle(cx + 2 * k, cy + 4 * k, 40 * k, "#000", op=0.4)
    s.circle(cx, cy, 40 * k, ball_fill(s, "#3a3a40", 0.35), "#000", 2 * k)
    s.circle(cx, cy, 28 * k, "none", "#5a5a62", 2 * k)
    for dx in (-8, 8):
        s.circle(cx + dx * k, cy, 4 * k, "#111")


def hammer(s, cx, cy, k, rot=-35):
    def draw():
        s.rect(cx - 5 * k, cy - 30 * k, 10 * k, 66 * k, s.lin([(0, "#a06a3a"), (1, "#5a3a20")], x1=0, x2=1, y2=0), 4 * k)
        s.rect(cx - 26 * k, cy - 44 * k, 52 * k, 20 * k, s.lin([(0, "#d0d6da"), (1, "#5a6064")]), 4 * k, "#2a2e30",
               1.5 * k)
    s.group(f"rotate({rot} {cx} {cy})", draw)


def draw_all():
    item("g9_crstal", lambda s: (shadow(s, 56, 92, 30, 5, 0.45), art9.crystal_shape(s, 56, 60, 24, lit=True)))

    def ypan(s):
        shadow(s, 58, 94, 40, 6, 0.45)
        s.circle(56, 56, 40, s.lin([(0, lit(BRASS, 0.35)), (1, dim(BRASS, 0.45))], x1=0, y1=0, x2=1, y2=1),
                 dim(BRASS, 0.6), 3)
        for r in (28, 16):
            s.circle(56, 56, r, "none", dim(BRASS, 0.5), 2.5)
        s.circle(56, 56, 6, dim(BRASS, 0.4))
    item("g9_ypan", ypan)

    def dancer(s):
        shadow(s, 56, 98, 26, 5, 0.45)
        art9.dancer(s, 56, 96, 0.78)
    item("g9_dancer", dancer)

    def eyeblock(s):
        shadow(s, 56, 86, 40, 6, 0.45)
        s.path("M14 56 Q56 12 98 56 Q56 100 14 56 Z", s.lin([(0, lit(BRASS, 0.35)), (1, dim(BRASS, 0.45))]),
               dim(BRASS, 0.6), 3)
        s.path("M22 56 Q56 22 90 56 Q56 90 22 56 Z", "#e8e0cc")
        s.circle(56, 56, 14, s.rad([(0, "#7ab0e0"), (0.6, "#2a4a7a"), (1, INK)]))
        s.circle(56, 56, 6, INK)
        s.circle(52, 52, 3, "#fff")
    item("g9_eyeblock", eyeblock)

    item("g9_star3", lambda s: star_piece(s, 56, 58, 42, 3, BRASS))

    def hammer_item(s):
        shadow(s, 56, 96, 40, 5, 0.45)
        hammer(s, 56, 60, 1.0)
    item("g9_hammer", hammer_item)

    item("g9_woodbtn", lambda s: black_button(s, 56, 54, 1.0))

    def leaf(s):
        shadow(s, 56, 92, 38, 5, 0.4)
        s.group("rotate(-30 56 56)", lambda: leaf_shape(s, 56, 56, 42))
    item("g9_sd", leaf)

    item("g9_star", lambda s: star_piece(s, 56, 58, 42, 5, "#dfe8f0"))

    def handle(s):
        shadow(s, 56, 94, 36, 5, 0.45)
        s.rect(48, 20, 16, 70, s.lin([(0, lit(BRASS, 0.4)), (1, dim(BRASS, 0.4))], x1=0, x2=1, y2=0), 5,
               dim(BRASS, 0.6), 2)
        s.circle(56, 30, 16, ball_fill(s, BRASS), dim(BRASS, 0.6), 2)
        s.rect(50, 80, 12, 14, "#3a3a3a", 2)
    item("g9_handle", handle)

    item("g9_key1", lambda s: key_picture(s, "#9aa3a8"))
    item("g9_doorkey", lambda s: key_picture(s, BRASS))

    def fish(s):
        shadow(s, 56, 90, 42, 5, 0.4)
        art9.fish(s, 64, 56, 80, "#a0703a", "#c89a5a", 0)
    item("g9_fish", fish)

    item("g9_y6j", lambda s: hexagram_piece(s, 56, 56, 42, "#e8c040"))
    item("g9_szkey", lambda s: cross_key(s, 56, 56, 1.0))
    item("g9_zz", lambda s: zz_piece(s, 56, 52, 0.95))


def leaf_shape(s, cx, cy, r, col="#5a9a4a"):
    s.path(f"M{cx - r} {cy} Q{cx - r * 0.2} {cy - r * 0.8} {cx + r} {cy} Q{cx - r * 0.2} {cy + r * 0.8} {cx - r} {cy} Z",
           s.lin([(0, lit(col, 0.35)), (1, dim(col, 0.4))], x1=0, y1=0, x2=1, y2=1), dim(col, 0.55), max(1, r * 0.06))
    s.line(cx - r * 0.95, cy, cx + r * 0.9, cy, dim(col, 0.5), max(1, r * 0.05))
    for k in range(1, 4):
        x = cx - r + k * r * 0.45
        s.line(x, cy, x + r * 0.25, cy - r * 0.28, dim(col, 0.45), max(1, r * 0.03))
        s.line(x, cy, x + r * 0.25, cy + r * 0.28, dim(col, 0.45), max(1, r * 0.03))


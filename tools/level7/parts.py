"""Level 7's objects, each drawn once in its own coordinates, so that a room
shows it small and its close-up shows the same thing large."""

import math

from svg import (BRONZE, EMBER, GOLD, JADE, RED, STONE_DARK, ball, circle, ellipse, glow, group, line, path, poly,
                 rect, shadow, slab)
from glyphs import digit_path, five_glyph, star_path, stone_glyph, tile_glyph
import items

SANDSTONE = ("#c2a77c", "#9c8258", "#5e4a30")
DARKSTONE = ("#8a7a66", "#645544", "#3a3024")
CAVITY = ("#1a120a", "#2e2216")


def at(items_, x, y, s=1.0, rot=0):
    t = f"translate({x:.1f} {y:.1f})"
    if rot:
        t += f" rotate({rot})"
    if s != 1:
        t += f" scale({s:.3f})"
    return group(items_, transform=t)


def cavity(a, x, y, w, h, rx=8):
    """A dark hollow in the stone, its upper edge in shadow, its floor catching a little light."""
    return [rect(x - 3, y - 3, w + 6, h + 6, rx=rx + 2, fill="#f0dcb4", op=0.25),
            rect(x, y, w, h, rx=rx, fill=a.lin([(0, CAVITY[0]), (0.7, CAVITY[1]), (1, "#4a3824")])),
            rect(x, y, w, h * 0.22, rx=rx, fill="#000000", op=0.35)]


def arch_cavity(a, x, y, w, h):
    r = w / 2
    d = f"M{x} {y + h} L{x} {y + r} A{r} {r} 0 0 1 {x + w} {y + r} L{x + w} {y + h} Z"
    return [path(d, fill="#f0dcb4", op=0.22, extra='transform="translate(-3 -3)"'),
            path(d, fill=a.lin([(0, CAVITY[0]), (0.75, CAVITY[1]), (1, "#4f3b26")])),
            path(d, fill="#000000", op=0.25, extra=f'transform="translate(0 {-h * 0.0})"')]


def carved(d, width, light="#f4e2c0", dark="#2a1c0e"):
    """A line cut into stone: dark in the cut, lit on its lower edge."""
    return [path(d, stroke=light, sw=width * 0.7, op=0.35, extra='transform="translate(1.2 1.4)"'),
            path(d, stroke=dark, sw=width)]


# ---- room 1 ----

def lamp_niche(a, opened=False, lamp_lit=False):
    """200 x 340: an arched niche with the bronze lamp fixture and its square shaft."""
    out = slab(a, 0, 0, 200, 340, SANDSTONE, rx=10)
    out += arch_cavity(a, 30, 24, 140, 180)
    if not opened:
        out += lamp_cover(a)
    else:
        out.append(glow(a, 100, 110, 90, GOLD[0], 0.35 if lamp_lit else 0.2))
    # the fixture: a bronze plate with the shaft
    out += [rect(46, 218, 108, 100, rx=10, fill="#000000", op=0.35, extra='transform="translate(4 6)"'),
            rect(46, 218, 108, 100, rx=10, fill=a.lin([(0, BRONZE[0]), (0.5, BRONZE[1]), (1, BRONZE[2])], 0, 0, 1, 1)),
            rect(52, 224, 96, 88, rx=8, stroke=BRONZE[2], sw=2, op=0.6)]
    for cx, cy in ((58, 230), (142, 230), (58, 306), (142, 306)):
        out += ball(a, cx, cy, 4, BRONZE)
    out += [circle(100, 268, 26, fill=a.rad([(0, "#2a1a08"), (1, "#5e431c")])),
            rect(92, 260, 16, 16, fill="#120a04")]
    if lamp_lit:
        out += flame(a, 100, 150, 1.0)
    return out


def lamp_cover(a):
    """The stone that closes the niche's upper part; it rises when the handwheel turns."""
    return [rect(34, 40, 132, 168, rx=6, fill="#000000", op=0.4, extra='transform="translate(3 5)"'),
            rect(30, 36, 140, 170, rx=6, fill=a.lin([(0, "#b79c72"), (1, "#7d6646")])),
            rect(36, 42, 128, 158, rx=4, stroke="#f0dcb4", sw=1.5, op=0.3),
            *carved("M60 90 L100 60 L140 90 M60 150 L100 120 L140 150", 5)]


def flame(a, cx, cy, s):
    return [glow(a, cx, cy, 70 * s, EMBER[1], 0.45),
            path(f"M{cx} {cy - 34 * s} Q{cx + 20 * s} {cy} {cx} {cy + 14 * s} Q{cx - 20 * s} {cy} {cx} {cy - 34 * s}",
                 fill=a.lin([(0, EMBER[0]), (0.6, EMBER[1]), (1, EMBER[2])])),
            ellipse(cx, cy + 4 * s, 5 * s, 8 * s, fill="#fffbe8", op=0.8)]


def snake_tablet(a, opened=False):
    """200 x 300: a slab with a coiled snake around its wheel lock."""
    out = slab(a, 0, 0, 200, 300, SANDSTONE, rx=12)
    # the snake, coiled round the lock plate, its head above
    body = ("M100 270 C30 268 22 200 40 160 C58 118 30 96 54 70 C76 46 124 46 146 70 "
            "C170 96 142 118 160 160 C178 200 170 268 100 270")
    out += [path(body, stroke="#2a1c0e", sw=20, op=0.35, extra='transform="translate(3 4)"'),
            path(body, stroke=a.lin([(0, JADE[0]), (1, JADE[2])]), sw=16),
            path(body, stroke="#0f2a26", sw=16, op=0.0)]
    for k in range(14):
        t = k / 13
        out.append(circle(40 + 120 * t, 160 + 40 * math.sin(t * math.pi * 3), 2, fill="#d7f5ea", op=0.35))
    out += [ellipse(100, 44, 26, 18, fill=a.lin([(0, JADE[0]), (1, JADE[2])])),
            circle(90, 40, 3.5, fill=RED[1]), circle(110, 40, 3.5, fill=RED[1]),
            path("M100 60 L100 74 M100 74 L94 82 M100 74 L106 82", stroke=RED[1], sw=2.5)]
    if opened:
        out += cavity(a, 60, 120, 80, 100)
    else:
        out += lock_plate(a, 60, 120)
    return out


def lock_plate(a, x, y):
    """80 x 100: the bronze plate of the snake's wheel lock with its four windows."""
    out = [rect(x + 3, y + 5, 80, 100, rx=6, fill="#000000", op=0.35),
           rect(x, y, 80, 100, rx=6, fill=a.lin([(0, BRONZE[0]), (0.5, BRONZE[1]), (1, BRONZE[2])], 0, 0, 1, 1))]
    for k in range(4):
        out.append(rect(x + 8 + k * 17, y + 38, 13, 22, rx=2, fill="#f4ecd8", stroke=BRONZE[2], sw=1.5))
    return out


def scorpion_tablet(a, block=False, dropped=False):
    """220 x 300: a slab with a carved scorpion over a grid of nine tiles, the middle one missing."""
    out = slab(a, 0, 0, 220, 300, SANDSTONE, rx=10)
    if dropped:
        out += cavity(a, 24, 24, 172, 250)
        out += [rect(24, 240, 172, 34, fill="#6b5538"), rect(24, 240, 172, 6, fill="#a08660")]
        out.append(at(small_chest(a), 50, 174))
        return out
    out += scorpion(a, 110, 54, 0.9)
    out += tile_grid(a, 35, 100, 150, block)
    return out


def scorpion(a, cx, cy, s):
    d_body = f"M{cx - 16 * s} {cy} Q{cx} {cy - 14 * s} {cx + 16 * s} {cy} Q{cx} {cy + 14 * s} {cx - 16 * s} {cy}"
    tail = (f"M{cx + 14 * s} {cy} Q{cx + 44 * s} {cy + 4 * s} {cx + 46 * s} {cy - 18 * s} "
            f"Q{cx + 46 * s} {cy - 34 * s} {cx + 30 * s} {cy - 32 * s}")
    claws = (f"M{cx - 14 * s} {cy - 4 * s} Q{cx - 34 * s} {cy - 20 * s} {cx - 46 * s} {cy - 10 * s} "
             f"M{cx - 14 * s} {cy + 4 * s} Q{cx - 34 * s} {cy + 20 * s} {cx - 46 * s} {cy + 10 * s}")
    legs = " ".join(f"M{cx + dx * s} {cy - 8 * s} L{cx + (dx - 6) * s} {cy - 20 * s} "
                    f"M{cx + dx * s} {cy + 8 * s} L{cx + (dx - 6) * s} {cy + 20 * s}" for dx in (-6, 2, 10))
    return carved(tail, 5 * s) + carved(claws, 4.5 * s) + carved(legs, 3 * s) + [
        path(d_body, fill="#2a1c0e", op=0.85)]


TILE_GAP = 4


def tile_grid(a, x, y, size, block=False, lit=None):
    """The nine tiles in three rows, 1 to 9 left to right and top to bottom; 5 is the block."""
    out = []
    s = (size - 2 * TILE_GAP) / 3
    for k in range(1, 10):
        tx = x + ((k - 1) % 3) * (s + TILE_GAP)
        ty = y + ((k - 1) // 3) * (s + TILE_GAP)
        if k == 5 and not block:
            out += cavity(a, tx, ty, s, s, rx=3)
            continue
        out += tile(a, tx, ty, s, k)
    return out


def tile(a, x, y, s, k, lit=False):
    face = a.lin([(0, "#e2cca4"), (1, "#a88d64")], 0, 0, 0.3, 1) if k != 5 else a.lin([(0, "#d9c08f"), (1, "#8f7446")])
    out = [rect(x + 2, y + 3, s, s, rx=3, fill="#000000", op=0.4),
           rect(x, y, s, s, rx=3, fill=face),
           rect(x, y, s, s * 0.12, rx=3, fill="#fff3d6", op=0.35)]
    out += carved(tile_glyph(k, x + s / 2, y + s / 2, s * 0.62), max(s * 0.07, 1.5))
    if lit:
        out.append(rect(x, y, s, s, rx=3, fill=GOLD[0], op=0.45))
    return out


def altar(a):
    """150 x 210: a stone altar with an offering bowl and two candles."""
    out = [shadow(a, 80, 206, 90, 14, 0.6)]
    out += [poly([(10, 70), (30, 56), (150, 56), (130, 70)], fill=a.lin([(0, "#e6d2ac"), (1, SANDSTONE[0])])),
            poly([(130, 70), (150, 56), (150, 190), (130, 204)], fill=a.lin([(0, SANDSTONE[2]), (1, "#3a2c1c")], 0, 0, 1, 0)),
            rect(10, 70, 120, 134, fill=a.lin([(0, SANDSTONE[0]), (1, SANDSTONE[1])], 0, 0, 0.3, 1))]
    out += carved("M30 110 L110 110 M30 170 L110 170 M70 110 L70 170", 4)
    out += carved(star_path(70, 140, 16, 7), 3)
    out += [ellipse(80, 54, 40, 10, fill="#2a1c0e", op=0.5),
            path("M44 40 Q80 70 116 40 Z", fill=a.lin([(0, BRONZE[0]), (1, BRONZE[2])])),
            ellipse(80, 40, 36, 8, fill=BRONZE[2]),
            ellipse(80, 40, 30, 5, fill="#3a2614")]
    for cx in (26, 134):
        out += [rect(cx - 5, 24, 10, 34, rx=2, fill=a.lin([(0, "#fff4dc"), (1, "#cdb890")], 0, 0, 1, 0))]
        out += flame(a, cx, 14, 0.35)
    return out


# ---- room 2 ----

def loose_brick(a, out_by=0):
    """140 x 60: a brick standing a little out of the wall, its top and side showing."""
    d = 4 + out_by
    return [rect(6 + d, 10 + d, 140, 60, fill="#000000", op=0.45),
            poly([(0, 0), (d, -d), (140 + d, -d), (140, 0)], fill=a.lin([(0, "#f4e2bc"), (1, "#c9ad80")])),
            poly([(140, 0), (140 + d, -d), (140 + d, 60 - d), (140, 60)], fill="#5e4a30"),
            rect(0, 0, 140, 60, rx=2, fill=a.lin([(0, "#c9aa7a"), (1, "#8a6a44")], 0, 0, 0.2, 1)),
            rect(0, 0, 140, 6, fill="#fff0cc", op=0.3),
            line([(14, 20), (34, 30), (30, 44)], stroke="#3a2a18", sw=2, op=0.6),
            circle(100, 36, 2, fill="#3a2a18", op=0.4), circle(116, 22, 1.5, fill="#3a2a18", op=0.4)]


def urn(a, s=1.0):
    """60 x 90: a clay urn standing on the floor."""
    body = a.rad([(0, "#d08a52"), (0.6, "#9a5a2c"), (1, "#4e2a12")], cx=0.35, cy=0.35, r=0.75)
    return [shadow(a, 32, 88, 34, 7, 0.55),
            path("M18 10 L42 10 L40 20 Q60 34 56 58 Q52 82 30 86 Q8 82 4 58 Q0 34 20 20 Z", fill=body),
            ellipse(30, 10, 13, 4, fill="#3a1e0c"),
            path("M8 44 Q30 52 52 44", stroke="#f0c890", sw=2, op=0.5),
            path("M8 52 Q30 60 52 52", stroke="#3a1e0c", sw=2, op=0.5)]


def small_chest(a):
    """120 x 70: the little chest of five buttons, seen from the dropped tablet."""
    return [shadow(a, 62, 68, 66, 7, 0.6),
            rect(0, 8, 120, 58, rx=6, fill=a.lin([(0, "#9a7a4e"), (1, "#4e3820")])),
            rect(0, 8, 120, 10, rx=4, fill="#c9a470", op=0.6)] + [
            circle(16 + k * 22, 40, 7, fill=a.rad([(0, BRONZE[0]), (1, BRONZE[2])])) for k in range(5)]


def alcove(a, opened=False, star_glint=False, stone=True):
    """240 x 250: an arched alcove closed by a round stone."""
    out = slab(a, 0, 0, 240, 250, DARKSTONE, rx=8)
    out += arch_cavity(a, 30, 20, 180, 210)
    out += [rect(30, 200, 180, 30, fill="#4f3d28"), rect(30, 200, 180, 5, fill="#8e7350")]
    if stone:
        out += round_stone(a, 196 if opened else 120, 125, 78)
    if star_glint:
        out += [glow(a, 120, 125, 40, GOLD[0], 0.6), path(star_path(120, 125, 16, 7), fill=GOLD[1])]
    return out


def round_stone(a, cx, cy, r):
    out = [circle(cx + 5, cy + 7, r, fill="#000000", op=0.45),
           circle(cx, cy, r, fill=a.rad([(0, "#cbb58e"), (0.7, "#8a7454"), (1, "#4c3c28")], cx=0.38, cy=0.35, r=0.75)),
           circle(cx, cy, r * 0.78, stroke="#2a1c0e", sw=3, op=0.45)]
    out += carved(star_path(cx, cy, r * 0.5, r * 0.22), 4)
    return out


def lever_plate(a, state):
    """90 x 210: the bronze plate of the pull handle; state None, "up" or "down"."""
    out = [rect(4, 6, 90, 210, rx=10, fill="#000000", op=0.4),
           rect(0, 0, 90, 210, rx=10, fill=a.lin([(0, BRONZE[0]), (0.5, BRONZE[1]), (1, BRONZE[2])], 0, 0, 1, 1)),
           rect(39, 30, 12, 150, rx=6, fill="#1a1006")]
    for cy in (14, 196):
        out += ball(a, 45, cy, 5, BRONZE)
    if state == "up":
        out += handle_on_plate(a, 45, 44, 0)
    elif state == "down":
        out += handle_on_plate(a, 45, 150, 0)
    return out


def handle_on_plate(a, x, y, rot):
    sub = items.base()
    items.pull_handle(sub, 0, 0, 0.8, rot)
    a.defs += sub.defs
    return [group(sub.body, transform=f"translate({x} {y + 36})")]


def wall_block(a, taken=False, lit=False):
    """130 x 120: a block set in the wall, or the hole it leaves."""
    if taken:
        out = cavity(a, 10, 10, 110, 100, rx=4)
        if lit:
            out.append(glow(a, 65, 60, 60, GOLD[0], 0.5))
        return out
    out = [rect(16, 18, 110, 100, fill="#000000", op=0.45)]
    sub = items.base()
    items.stone_tile(sub, 0, 0, 100, tile_glyph(5, 50, 50, 64))
    a.defs += sub.defs
    out.append(group(sub.body, transform="translate(10 14)"))
    return out


# ---- room 3 ----

def heart_lock(a, opened=False, with_arrow=False):
    """140 x 130: a red heart on a stone door; opened, a niche."""
    out = slab(a, 0, 0, 140, 130, DARKSTONE, rx=8)
    if opened:
        out += cavity(a, 20, 16, 100, 98)
        return out
    d = "M70 112 C20 80 10 50 24 32 C38 14 62 18 70 38 C78 18 102 14 116 32 C130 50 120 80 70 112 Z"
    out += [path(d, fill="#000000", op=0.35, extra='transform="translate(4 5)"'),
            path(d, fill=a.rad([(0, RED[0]), (0.6, RED[1]), (1, RED[2])], cx=0.35, cy=0.35, r=0.75)),
            ellipse(44, 42, 12, 7, fill="#ffffff", op=0.35)]
    if with_arrow:
        out.append(group([rect(-2, -3, 60, 6, rx=2, fill="#8a5a2c"),
                          poly([(-6, -9), (6, -3), (6, 3), (-6, 9)], fill=RED[1])],
                         transform="translate(70 64) rotate(-20)"))
    return out


def wall_box(a, groove="dark", opened=False):
    """140 x 130: a stone box with a round medallion groove over two doors."""
    out = slab(a, 0, 0, 140, 130, SANDSTONE, rx=8)
    out += [circle(70, 34, 24, fill="#2a1c0e", op=0.8 if groove == "dark" else 0.3)]
    if groove == "placed":
        sub = items.base()
        items.amulet(sub, 0, 0, 22)
        a.defs += sub.defs
        out.append(group(sub.body, transform="translate(70 34)"))
    if opened:
        out += cavity(a, 24, 66, 92, 54)
    else:
        out += [rect(24, 66, 45, 54, fill=a.lin([(0, "#b79c72"), (1, "#7d6646")])),
                rect(71, 66, 45, 54, fill=a.lin([(0, "#b79c72"), (1, "#7d6646")])),
                line([(70, 66), (70, 120)], stroke="#2a1c0e", sw=2)]
        out += ball(a, 62, 92, 3, BRONZE) + ball(a, 78, 92, 3, BRONZE)
    return out


STONE_BUTTON_X = (0.14, 0.38, 0.62, 0.86)  # centres along the row, as parts of its width


def stone_row(a, w, h, present=(1, 2, 3, 4), r=None):
    """The four stone buttons in a row on a dark slab, 1 to 4 left to right."""
    out = slab(a, 0, 0, w, h, DARKSTONE, rx=8)
    r = r or w * 0.09
    for k in range(1, 5):
        cx, cy = w * STONE_BUTTON_X[k - 1], h / 2
        if k in present:
            sub = items.base()
            items.stone_button(sub, cx, cy, r, k)
            a.defs += sub.defs
            out += sub.body
        else:
            out += [circle(cx, cy, r * 1.05, fill="#120a04"), circle(cx, cy, r * 0.9, fill="#2a1c0e")]
    return out


def turtle(a, star=False):
    """210 x 120: a stone turtle with a star-shaped groove on its shell."""
    out = [shadow(a, 108, 112, 110, 16, 0.6)]
    out += [ellipse(30, 80, 24, 16, fill=a.lin([(0, "#b8a07a"), (1, "#6e5a3c")])),
            ellipse(186, 70, 28, 20, fill=a.lin([(0, "#b8a07a"), (1, "#6e5a3c")])),
            circle(192, 64, 3, fill="#1a1006"),
            ellipse(60, 104, 16, 10, fill="#6e5a3c"), ellipse(156, 104, 16, 10, fill="#6e5a3c"),
            path("M20 96 Q24 20 108 16 Q192 20 196 96 Z", fill=a.rad([(0, "#c9b186"), (0.7, "#8e7654"), (1, "#54422c")],
                                                                   cx=0.4, cy=0.3, r=0.8))]
    for cx, cy in ((70, 50), (108, 36), (146, 50), (60, 80), (156, 80)):
        out += carved(f"M{cx - 14} {cy} L{cx - 7} {cy - 12} L{cx + 7} {cy - 12} L{cx + 14} {cy} "
                      f"L{cx + 7} {cy + 12} L{cx - 7} {cy + 12} Z", 2.5)
    out += [path(star_path(108, 66, 22, 10), fill="#1a1006")]
    if star:
        sub = items.base()
        items.star_object(sub, 108, 66, 21)
        a.defs += sub.defs
        out += [glow(a, 108, 66, 46, GOLD[0], 0.5)] + sub.body
    return out


def hatch(a, locked=True):
    """220 x 110: a wooden floor hatch, seen from above at a slant."""
    out = [poly([(10, 100), (30, 0), (190, 0), (210, 100)], fill="#1e150c", op=0.7),
           poly([(16, 96), (34, 4), (186, 4), (204, 96)], fill=a.lin([(0, "#8a6238"), (1, "#4e3418")])),
           ]
    for k in range(1, 5):
        t = k / 5
        out.append(line([(34 + t * 152, 4), (16 + t * 188, 96)], stroke="#2e1e0c", sw=2, op=0.7))
    out += [poly([(22, 30), (198, 30), (200, 40), (20, 40)], fill="#5e5e5e"),
            poly([(18, 70), (202, 70), (204, 80), (16, 80)], fill="#5e5e5e")]
    if locked:
        out += [rect(96, 40, 28, 34, rx=4, fill=a.lin([(0, "#d0d6da"), (1, "#5a6268")])),
                path("M102 40 L102 30 Q110 20 118 30 L118 40", stroke="#8a959c", sw=4),
                circle(110, 54, 3.5, fill="#1a1a1a"), rect(108.5, 54, 3, 8, fill="#1a1a1a")]
    return out


def pit(a):
    """220 x 110: the open hatch: a glowing pit."""
    return [poly([(10, 100), (30, 0), (190, 0), (210, 100)], fill="#1e150c"),
            poly([(24, 92), (40, 8), (180, 8), (196, 92)], fill=a.rad([(0, EMBER[1]), (0.5, "#7a2a08"), (1, "#1a0a04")],
                                                                     cx=0.5, cy=0.6, r=0.6)),
            glow(a, 110, 60, 120, EMBER[1], 0.35)]


# ---- room 4 ----

def clue_tablet(a, w, h):
    """The painted tablet of the stone buttons' order."""
    return slab(a, 0, 0, w, h, ("#d9c7a2", "#b29d76", "#6e5c40"), rx=6)


def lamp_board(a, w=200, h=310):
    """The bronze board with its nine lamps (three rows) and three dials below."""
    out = [rect(6, 8, w, h, rx=12, fill="#000000", op=0.45),
           rect(0, 0, w, h, rx=12, fill=a.lin([(0, "#7a5a2a"), (0.5, "#5a4020"), (1, "#2e200e")], 0, 0, 1, 1)),
           rect(6, 6, w - 12, h - 12, rx=8, stroke=BRONZE[0], sw=2, op=0.5)]
    return out


def dial_face(a, cx, cy, r, first, lit=0):
    """A dial with three marked positions for steps first to first + 2; `lit` is 1 to 3 or 0."""
    out = [circle(cx + 3, cy + 5, r, fill="#000000", op=0.4),
           circle(cx, cy, r, fill=a.rad([(0, BRONZE[0]), (0.7, BRONZE[1]), (1, BRONZE[2])], cx=0.38, cy=0.35, r=0.75)),
           circle(cx, cy, r * 0.55, fill=a.lin([(0, BRONZE[1]), (1, BRONZE[2])]))]
    for k in range(3):
        t = math.radians(-150 + k * 60)
        mx, my = cx + r * 0.7 * math.cos(t), cy + r * 0.7 * math.sin(t)
        on = lit == k + 1
        if on:
            out.append(glow(a, mx, my, r * 0.6, GOLD[0], 0.8))
        out += [circle(mx, my, r * 0.27, fill=GOLD[0] if on else "#2a1a08", stroke="#1a1006", sw=r * 0.03),
                path(digit_path(first + k, mx, my, r * 0.3), stroke=INK_DARK if on else "#e6c980", sw=r * 0.065)]
    t = math.radians(-150 + (lit - 1) * 60) if lit else math.radians(90)
    out.append(line([(cx, cy), (cx + r * 0.5 * math.cos(t), cy + r * 0.5 * math.sin(t))], stroke="#1a1006", sw=r * 0.12))
    return out


INK_DARK = "#2a1a08"


def shaft_wall(a, broken=False):
    """180 x 290: a wall with five medallions above a protruding round shaft."""
    out = slab(a, 0, 0, 180, 290, SANDSTONE, rx=8)
    for k in range(5):
        out += [circle(22 + k * 34, 34, 14, fill="#6e5a3c"), circle(22 + k * 34, 34, 11, fill="#a08660")]
    if broken:
        out += cavity(a, 50, 150, 80, 80, rx=40)
        out += [poly([(46, 236), (70, 226), (96, 240), (130, 228), (140, 244), (40, 250)], fill="#8a7454")]
    else:
        out += [circle(92, 194, 42, fill="#000000", op=0.4),
                circle(90, 190, 40, fill=a.rad([(0, "#d8c29a"), (0.7, "#9a8160"), (1, "#5c4a32")], cx=0.38, cy=0.35)),
                circle(90, 190, 26, fill=a.rad([(0, "#b89c72"), (1, "#7a6444")], cx=0.4, cy=0.35)),
                circle(90, 190, 26, stroke="#3a2a18", sw=2, op=0.5)]
    return out


YYY_POS = {"btn_left": (-1, 0), "btn_top": (0, -1), "btn_right": (1, 0), "btn_bottom": (0, 1)}


def turn_panel(a, w, h, top_in=True, knob_r=None, ring_r=None):
    """A square panel with four sockets round a clockwise groove ring."""
    out = slab(a, 0, 0, w, h, DARKSTONE, rx=10)
    cx, cy = w / 2, h / 2
    rr = ring_r or w * 0.3
    out += [circle(cx, cy, rr, stroke="#1a1006", sw=w * 0.05, op=0.7),
            circle(cx, cy, rr, stroke=GOLD[1], sw=w * 0.012, op=0.8)]
    # arrowheads along the ring, clockwise on screen
    for deg in (45, 135, 225, 315):
        t = math.radians(deg)
        px, py = cx + rr * math.cos(t), cy + rr * math.sin(t)
        out.append(group([poly([(-w * 0.035, -w * 0.03), (w * 0.035, 0), (-w * 0.035, w * 0.03)], fill=GOLD[1])],
                         transform=f"translate({px:.1f} {py:.1f}) rotate({deg + 90})"))
    kr = knob_r or w * 0.12
    for name, (dx, dy) in YYY_POS.items():
        out += [circle(cx + dx * rr, cy + dy * rr, kr * 1.15, fill="#120a04")]
    return out


def turn_knob(a, r, round_button=False):
    """A turning knob, centred on the origin, its pointer up."""
    sub = items.base()
    if round_button:
        items.round_button(sub, 0, 0, r)
    else:
        sub.add(circle(3, 5, r, fill="#000000", op=0.35))
        sub.add(circle(0, 0, r, fill=sub.rad([(0, "#d8c29a"), (0.6, "#9a8160"), (1, "#5c4a32")], cx=0.38, cy=0.35,
                                              r=0.75)))
        sub.add(circle(0, 0, r * 0.78, stroke="#3a2a18", sw=2, op=0.5))
        sub.add(poly([(0, -r * 0.72), (r * 0.28, -r * 0.2), (r * 0.1, -r * 0.2), (r * 0.1, r * 0.5),
                      (-r * 0.1, r * 0.5), (-r * 0.1, -r * 0.2), (-r * 0.28, -r * 0.2)], fill=RED[1],
                     stroke=RED[2], sw=1.5))
    a.defs += sub.defs
    return sub.body


def cup(a, w, h):
    """The round groove on the box's lid, empty."""
    return [ellipse(w / 2, h * 0.2 + 2, w * 0.22 + 3, h * 0.1 + 3, fill="#f0dcb4", op=0.35),
            ellipse(w / 2, h * 0.2, w * 0.22, h * 0.1, fill=a.lin([(0, "#0e0804"), (1, "#3a2a18")]))]


def groove_box(a, w=150, h=150, ball_in=False, opened=False):
    """A stone box with a round cup on its lid and a door in front."""
    out = slab(a, 0, 0, w, h, SANDSTONE, rx=8)
    out += cup(a, w, h)
    if ball_in:
        out.append(ellipse(w / 2, h * 0.2, w * 0.2, h * 0.09, fill=a.rad([(0, EMBER[1], 0.8), (1, EMBER[2], 0.3)])))
        out += ball(a, w / 2, h * 0.2, w * 0.09, EMBER)
    if opened:
        out += cavity(a, w * 0.18, h * 0.38, w * 0.64, h * 0.5)
    else:
        out += [rect(w * 0.18, h * 0.38, w * 0.64, h * 0.5, rx=4, fill=a.lin([(0, "#b79c72"), (1, "#7d6646")])),
                circle(w * 0.7, h * 0.63, w * 0.03, fill=BRONZE[1])]
    return out

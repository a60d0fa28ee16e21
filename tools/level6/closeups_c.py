"""Close-ups of room 3: the glyph plaque, the lock under the head, the oil
machine, the needle dial and the pyramid pillar."""

import math

from svg import Svg, shade, poly_d, ngon, star_d, f
from look import *
from content import art, pic, put, symbol, hot, item_pic, IW, IH
import glyphs
import items
from closeups_a import prize, centred_prize, pips_art


def glyph_art(n):
    """Panel button n's face, used by the button itself and by the plaque's tiles."""
    s = Svg(120, 120)
    s.circle(62, 64, 56, "#000", op=0.3)
    s.circle(60, 60, 56, s.rad([(0, BRASS_LIGHT), (0.6, BRASS), (1, BRASS_DARK)], 0.35, 0.3, 0.75), BRASS_DARK, 3)
    s.circle(60, 60, 44, shade(BRASS, 0.55))
    glyphs.panel_glyph(s, n, 60, 60, 38)
    return art(f"glyph_{n}", s)


# ---- r3-c: four tiles, each showing the glyph of the button to press in its place ----

def r3_c():
    s = Svg(1024, 640)
    closeup_shell(s)
    s.shadow(520, 520, 380, 20, 0.4)
    s.bevel(132, 110, 760, 390, STONE, STONE_LIGHT, STONE_DARK, 14)
    s.inset(162, 140, 700, 330, shade(STONE, 0.95), 10, 8)
    for k in range(4):
        x = 192 + k * 170
        s.inset(x - 6, 186, 152, 152, shade(STONE, 0.7), 10, 8)
        s.line(x + 150, 262, x + 166, 262, STONE_DARK, 4) if k < 3 else None
    finish(s)
    bg = art("c_bg", s)
    tile_frames = [pic(glyph_art(n), 140, 140, 0, 0, frames=n) for n in range(1, 5)]
    symbol("l6_glyph_tile", tile_frames, frames=4, stops=[1])
    children = [pic(bg, 1024, 640)]
    for k in range(4):
        x = 192 + k * 170
        children.append(put("l6_glyph_tile", f"btn_{k + 1}", x, 192, mouse=False, mouseChildren=False))
        children.append(pic(art(f"order_{k + 1}", order_art(k + 1)), 80, 50, x + 30, 372))
    symbol("g6_r3_c", children, cls="g6_r3_c")


def order_art(n):
    """The rank of a tile: n dots in a row."""
    s = Svg(80, 50)
    for k in range(n):
        s.circle(40 + (k - (n - 1) / 2) * 18, 25, 7, STONE_DARK)
    return s


# ---- r3-top: the carved head, its tablet and the locked chest ----

TABLET_ORDER = (3, 1, 2, 4, 3)


def lock_chest(s, open_):
    s.shadow(520, 628, 340, 20)
    s.poly([(212, 330), (262, 300), (862, 300), (812, 330)], s.lin([(0, shade(WOOD, 1.35)), (1, WOOD)]))
    s.poly([(812, 330), (862, 300), (862, 610), (812, 640)], WOOD_DARK)
    s.bevel(212, 330, 600, 310, WOOD, WOOD_LIGHT, WOOD_DARK, 6)
    for x in (232, 772):
        s.rect(x, 330, 20, 310, IRON, 0, IRON_DARK, 2)
    s.bevel(442, 346, 140, 130, BRASS, BRASS_LIGHT, BRASS_DARK, 10)
    s.circle(512, 398, 14, "#0a0806")
    s.poly([(504, 404), (520, 404), (526, 446), (498, 446)], "#0a0806")
    if open_:
        s.rect(402, 486, 220, 80, "#0a0806", 6)
        s.poly([(402, 566), (622, 566), (650, 600), (374, 600)], s.lin([(0, WOOD_DARK), (1, WOOD)]))
    else:
        s.bevel(402, 486, 220, 80, WOOD, WOOD_LIGHT, WOOD_DARK, 6)
        s.rect(492, 518, 40, 14, BRASS, 4, BRASS_DARK, 2)


def r3_top():
    # the head, a lion carved in stone: mane, face, muzzle and the open mouth
    h = Svg(240, 200)
    h.shadow(124, 192, 100, 8, 0.4)
    mane = h.rad([(0, STONE), (1, STONE_DARK)], 0.4, 0.35, 0.7)
    for k in range(16):
        a = math.radians(k * 22.5)
        h.circle(120 + 84 * math.cos(a), 96 + 80 * math.sin(a), 24, mane, shade(STONE_DARK, 0.8), 2)
    h.ellipse(120, 98, 74, 80, h.rad([(0, STONE_LIGHT), (0.7, STONE), (1, STONE_DARK)], 0.38, 0.3, 0.8), STONE_DARK, 3)
    h.path("M76 70Q92 58 106 70M134 70Q148 58 164 70", None, STONE_DARK, 4)
    h.ellipse(92, 82, 12, 8, "#1a1612")
    h.ellipse(148, 82, 12, 8, "#1a1612")
    h.circle(95, 80, 3, "#e8c060")
    h.circle(151, 80, 3, "#e8c060")
    h.path("M120 92L104 118Q120 128 136 118Z", shade(STONE, 0.75), STONE_DARK, 2)
    h.ellipse(104, 134, 20, 14, shade(STONE, 1.1), STONE_DARK, 2)
    h.ellipse(136, 134, 20, 14, shade(STONE, 1.1), STONE_DARK, 2)
    h.path("M92 148Q120 170 148 148L142 168Q120 184 98 168Z", "#0e0c0a")
    head = art("head", h)
    symbol("l6_head", [pic(head, 240, 200)])
    # the tablet that comes down out of the mouth: the handle box's order in pips
    t = Svg(330, 110)
    t.bevel(0, 0, 330, 110, "#e0d6bc", "#fffaf0", "#9a8e72", 8)
    for k in range(5):
        t.rect(14 + k * 62, 23, 56, 56, "#f4ecd8", 8, "#8a7e60", 2)
    tablet = art("tablet", t)
    tab_children = [pic(tablet, 330, 110, -165, 0)]
    for k, n in enumerate(TABLET_ORDER):
        tab_children.append(pic(art(f"pips_{n}", pips_art(n)), 50, 50, -165 + 17 + k * 62, 26))
    symbol("l6_tablet", tab_children)
    symbol("l6_secret", [put("l6_tablet", "tablet", 0, 0, mouse=False, mouseChildren=False,
                             keys=[{"frame": 1, "y": -100, "alpha": 0}, {"frame": 4, "alpha": 1}, {"frame": 14, "y": 0, "alpha": 1}])],
           frames=14)
    # the key turning in the lock
    symbol("l6_key_turn", [put(item_pic("g6_key1", True), None, 0, 0, scale=0.95, mouseChildren=False,
                               keys=[{"frame": 1, "rotation": -28}, {"frame": 10, "rotation": 62}])], frames=10)
    children = [
        *closeup_frames("top", lock_chest),
        put("l6_secret", "secret", 512, 186, mouse=False, mouseChildren=False),
        put("l6_head", "head", 392, 8, mouseChildren=False),
        put(hot(90, 100), "area", 467, 370),
        put("l6_key_turn", "g6_key1", 512, 410, mouseChildren=False),
        centred_prize("g6_flower", 512, 526, 0.68, frames=2),
    ]
    symbol("g6_r3_top", children, frames=2, labels={"open": 2}, cls="g6_r3_top")


# ---- r3-zu: the pillar with the pyramid's socket ----

def r3_zu():
    s = Svg(1024, 640)
    closeup_shell(s)
    s.shadow(520, 636, 260, 16)
    s.rect(342, 380, 340, 260, s.lin([(0, STONE_LIGHT), (0.45, STONE), (1, STONE_DARK)], 0, 0, 1, 0))
    for k in range(5):
        s.line(372 + k * 70, 400, 372 + k * 70, 640, STONE_DARK, 5, 0.5)
    s.poly([(282, 340), (742, 340), (762, 380), (262, 380)], s.lin([(0, shade(STONE, 1.25)), (1, STONE)]), STONE_DARK, 2)
    s.rect(262, 380, 500, 30, s.lin([(0, STONE), (1, STONE_DARK)]), 2)
    # the socket: a square pit with a triangle cut above it
    s.poly([(382, 356), (642, 356), (622, 340), (402, 340)], "#0e0c0a")
    s.poly([(512, 150), (382, 336), (642, 336)], None, STONE_DARK, 5, 0.55)
    finish(s)
    bg = art("zu_bg", s)
    lf = Svg(180, 230)
    lf.poly([(170, 0), (10, 210), (180, 226)], lf.lin([(0, "#ffe9a0"), (1, "#c89a30")]), "#6e5010", 3)
    lf.path("M170 0L10 210", None, "#fff4c8", 3, 0.5)
    rf = Svg(180, 230)
    rf.poly([(10, 0), (10, 226), (170, 206)], rf.lin([(0, "#b88a24"), (1, "#6a4c10")]), "#4e3808", 3)
    left = art("pyr_left", lf)
    right = art("pyr_right", rf)
    inside = Svg(220, 60)
    inside.ellipse(110, 40, 104, 16, "#1a120a")
    inner = art("pyr_inside", inside)
    symbol("l6_pyramid_open", [
        pic(inner, 220, 60, -110, -40),
        put(item_pic("g6_a", True), "g6_a", 0, -52, frames=14, mouseChildren=False),
        pic(left, 180, 230, -170, -216, keys=[{"frame": 1, "x": -170, "rotation": 0}, {"frame": 14, "x": -290, "rotation": -10}]),
        pic(right, 180, 230, -10, -216, keys=[{"frame": 1, "x": -10, "rotation": 0}, {"frame": 14, "x": 110, "rotation": 10}]),
    ], frames=14, stops=[1])
    children = [
        pic(bg, 1024, 640),
        put(hot(260, 200), "area", 382, 150),
        put("l6_pyramid_open", "pyramid", 512, 352),
    ]
    symbol("g6_r3_zu", children, cls="g6_r3_zu")


# ---- r3-y2: the needle dial ----

DIAL = (512, 240, 125)  # centre and radius
TARGET = -135
BUTTONS = {"btn_top": (512, 64), "btn_left": (338, 240), "btn_right": (686, 240), "btn_bottom": (512, 414)}


def star_at(angle):
    """Where the needle points at `angle` degrees, at 0.86 of the radius."""
    cx, cy, r = DIAL
    a = math.radians(angle)
    return cx + 0.86 * r * math.sin(a), cy - 0.86 * r * math.cos(a)


def r3_y2():
    cx, cy, r = DIAL
    s = Svg(1024, 640)
    closeup_shell(s)
    s.shadow(520, 628, 300, 18)
    s.poly([(762, 40), (800, 20), (800, 590), (762, 620)], IRON_DARK)
    s.bevel(262, 40, 500, 580, IRON, IRON_LIGHT, IRON_DARK, 12)
    s.circle(cx, cy, r + 18, s.lin([(0, IRON_LIGHT), (1, IRON_DARK)]))
    s.circle(cx, cy, r, s.rad([(0, "#fbf6e6"), (0.8, "#e6dcc0"), (1, "#b8ac8c")], 0.4, 0.35, 0.7), IRON_DARK, 4)
    for k in range(72):
        a = math.radians(k * 5)
        r0 = r - (16 if k % 9 == 0 else 9)
        s.line(cx + r0 * math.sin(a), cy - r0 * math.cos(a), cx + (r - 3) * math.sin(a), cy - (r - 3) * math.cos(a), "#4a4030",
               3 if k % 9 == 0 else 1.5)
    for (bx, by) in BUTTONS.values():
        s.circle(bx, by, 50, shade(IRON, 0.55), IRON_DARK, 3)
    s.rect(402, 478, 220, 84, "#0a0b0c", 6)
    s.rect(402, 546, 220, 16, "#24282c", 4)
    finish(s)
    bg = art("y2_bg", s)
    # the star the needle must end on: its own art, placed where the needle points at the target
    st = Svg(60, 60)
    st.path(star_d(30, 31, 27, 11), st.rad([(0, "#ff8a6a"), (0.6, "#d0281a"), (1, "#7a0e08")], 0.35, 0.3, 0.8), "#5a0a04", 2)
    star = art("dial_star", st)
    sx, sy = star_at(TARGET)
    n = Svg(60, 200)
    n.path("M30 4L42 150L30 196L18 150Z", n.lin([(0, "#3a3e44"), (0.5, "#15171a"), (1, "#3a3e44")], 0, 0, 1, 0), "#08090a", 2)
    n.path("M30 4L36 100", None, "#fff", 2, 0.35)
    n.circle(30, 150, 20, n.rad([(0, BRASS_LIGHT), (0.6, BRASS), (1, BRASS_DARK)], 0.35, 0.3, 0.8), BRASS_DARK, 2)
    needle = art("needle", n)
    symbol("l6_needle", [pic(needle, 60, 200, -30, -150)])
    front = Svg(220, 84)
    front.bevel(0, 0, 220, 84, IRON, IRON_LIGHT, IRON_DARK, 6)
    front.rect(80, 34, 60, 16, BRASS, 5, BRASS_DARK, 2)
    drawer = art("y2_drawer", front)
    buttons = []
    for name, (bx, by) in BUTTONS.items():
        sym = f"l6_dial_{name}"
        if name == "btn_bottom":
            face = put(item_pic("g6_a", True), None, 0, 0, scale=0.8, mouseChildren=False,
                       keys=[{"frame": 1, "scale": 0.8}, {"frame": 3, "scale": 0.7}, {"frame": 6, "scale": 0.8}])
        else:
            b = Svg(90, 90)
            b.circle(47, 49, 42, "#000", op=0.35)
            b.circle(45, 45, 42, b.rad([(0, "#ffd0c0"), (0.6, "#b8902e"), (1, "#5a4010")], 0.35, 0.3, 0.75), BRASS_DARK, 3)
            b.circle(45, 45, 28, b.rad([(0, BRASS_LIGHT), (1, BRASS)], 0.35, 0.3, 0.75))
            face = pic(art("dial_button", b), 90, 90, -45, -45,
                       keys=[{"frame": 1, "scale": 1}, {"frame": 3, "scale": 0.86}, {"frame": 6, "scale": 1}])
        symbol(sym, [face], frames=6, stops=[1])
        buttons.append(put(sym, name, bx, by, mouseChildren=False))
    children = [
        pic(bg, 1024, 640),
        pic(star, 44, 44, round(sx - 22, 2), round(sy - 22, 2), name="star"),
        put(hot(100, 100), "area", BUTTONS["btn_bottom"][0] - 50, BUTTONS["btn_bottom"][1] - 50),
        *buttons,
        put("l6_needle", "needle", cx, cy, mouseChildren=False, mouse=False),
        centred_prize("g6_wrench", 512, 520, 0.78, frames=[5, 16]),
        pic(drawer, 220, 84, 402, 478, mouse=False, keys=[{"frame": 1, "y": 478}, {"frame": 16, "y": 660}]),
    ]
    symbol("g6_r3_y2", children, frames=16, cls="g6_r3_y2")

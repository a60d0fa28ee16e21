"""Close-ups of rooms 1 and 2."""

import math

from svg import Svg, shade, poly_d, ngon, star_d, f
from look import *
from content import art, pic, put, symbol, hot, item_pic, IW, IH
import glyphs
import items


def prize(item, x, y, scale=1.0, **kw):
    """An item lying to be found: its own picture, taken at a tap."""
    return put(item_pic(item), item, x, y, scale=scale, mouseChildren=False, **kw)


def centred_prize(item, cx, cy, scale=1.0, **kw):
    return put(item_pic(item, True), item, cx, cy, scale=scale, mouseChildren=False, **kw)


# ---- r1-top: the strongbox, its lid and four wheels ----

def wheel_symbol():
    s = Svg(100, 150)
    s.rect(2, 6, 96, 138, "#000", 14, op=0.35)
    s.rect(0, 0, 96, 140, s.lin([(0, "#fbf6e8"), (0.5, "#e8dfc6"), (0.85, "#c8bc9c"), (1, "#8a7e60")]), 14, "#5a4e34", 3)
    s.rect(0, 0, 96, 22, "#000", 14, op=0.12)
    s.rect(0, 118, 96, 22, "#000", 14, op=0.18)
    s.line(8, 24, 88, 24, "#8a7e60", 2)
    s.line(8, 116, 88, 116, "#8a7e60", 2)
    s.path("M40 128l8 6l8 -6", None, "#5a4e34", 3)
    path = art("wheel", s)
    symbol("l6_wheel", [pic(path, 100, 150),
                        {"name": "num", "text": "0", "x": 0, "y": 34, "width": 96, "height": 76, "size": 66,
                         "color": INK, "align": "center", "bold": True}])


def strongbox(s, lid_open):
    s.shadow(520, 576, 380, 30)
    # body: front and side
    s.poly([(852, 250), (900, 222), (900, 520), (852, 556)], IRON_DARK)
    s.bevel(172, 250, 680, 306, IRON, IRON_LIGHT, IRON_DARK, 10)
    for x in (200, 800):
        for y in (280, 520):
            s.screw(x, y, 8)
    s.inset(250, 300, 524, 190, shade(IRON, 0.6), 10, 10)
    if lid_open:
        # the lid stands up behind, the box's mouth open above the front
        s.poly([(196, 60), (876, 60), (900, 222), (172, 250)], s.lin([(0, IRON_LIGHT), (1, IRON)]))
        s.poly([(196, 60), (876, 60), (876, 76), (196, 76)], IRON_DARK)
        s.poly([(214, 238), (868, 214), (850, 246), (196, 250)], "#0c0d0f")
        s.poly([(240, 180), (850, 180), (868, 214), (214, 238)], s.lin([(0, "#15171a"), (1, "#2e3238")]))
    else:
        s.poly([(172, 250), (220, 190), (900, 190), (852, 250)], s.lin([(0, IRON_LIGHT), (1, IRON)]))
        s.poly([(852, 250), (900, 190), (900, 222)], IRON_DARK)
        s.rect(472, 236, 80, 26, BRASS, 4, BRASS_DARK, 2)


def r1_top():
    wheel_symbol()
    children = closeup_frames("r1top", strongbox)
    for k in range(4):
        children.append(put("l6_wheel", f"n{k + 1}", 282 + k * 118, 320, mouseChildren=False))
    children.append(prize("g6_block", 456, 120, 1.0, frames=2))
    symbol("g6_r1_top", children, frames=2, labels={"open": 2}, cls="g6_r1_top")


# ---- r1-d: the handle box ----

HUB = (512, 270)
MARKS_R1D = {1: (512, 140), 2: (642, 270), 3: (512, 400), 4: (382, 270)}  # mark k's centre, 130 from the hub


def lever_svg(dx, dy, lit, box):
    """The handle on its hub, leaning by (dx, dy) from the hub; drawn in `box`
    (x, y, w, h about the hub), so that its picture covers only its own way."""
    bx, by, bw, bh = box
    s = Svg(bw, bh)
    cx, cy = -bx, -by
    tx, ty = cx + dx, cy + dy
    if lit:
        s.glow(tx, ty, 48, "#fff0a0", 0.6)
    s.line(cx + 4, cy + 6, tx + 6, ty + 8, "#000", 20, 0.3)
    s.line(cx, cy, tx, ty, "#6a4c12", 18)
    s.line(cx, cy, tx, ty, BRASS, 12)
    s.line(cx - 2, cy - 2, tx - 2, ty - 2, BRASS_LIGHT, 4, 0.7)
    s.circle(tx + 3, ty + 5, 30, "#000", op=0.35)
    s.circle(tx, ty, 30, s.rad([(0, "#7a7e86"), (0.5, "#2c2f34"), (1, "#101114")], 0.35, 0.3, 0.8), "#08090a", 2)
    s.ellipse(tx - 10, ty - 12, 10, 6, "#fff", op=0.45)
    s.circle(cx, cy, 26, s.rad([(0, BRASS_LIGHT), (0.6, BRASS), (1, BRASS_DARK)], 0.35, 0.3, 0.8), BRASS_DARK, 3)
    return s


# Each push's picture box and its hot spot, about the hub: the spot runs from
# beside the hub out past its mark, so the mark and the way to it take the tap.
PUSH_BOXES = {1: ((-50, -180, 100, 210), (-50, -180, 100, 150)), 2: ((-30, -50, 210, 100), (30, -50, 150, 100)),
              3: ((-50, -30, 100, 210), (-50, 30, 100, 150)), 4: ((-180, -50, 210, 100), (-180, -50, 150, 100))}
UPRIGHT_BOX = (-50, -110, 100, 140)


def handle_box(s, open_):
    s.shadow(530, 596, 330, 22)
    s.bevel(222, 30, 580, 552, WOOD, WOOD_LIGHT, WOOD_DARK, 14)
    s.inset(262, 62, 500, 388, shade(WOOD, 0.92), 10, 10)
    # the hub's socket and the four marks
    s.circle(HUB[0], HUB[1], 40, "#120c06")
    s.circle(HUB[0], HUB[1], 40, None, BRASS, 8)
    for n, (x, y) in MARKS_R1D.items():
        s.circle(x + 3, y + 4, 38, "#000", op=0.3)
        s.circle(x, y, 38, s.rad([(0, "#f4e6c4"), (0.7, "#d8c8a0"), (1, "#9a8a68")], 0.35, 0.3, 0.8), BRASS_DARK, 4)
    # the drawer under it
    if open_:
        s.rect(300, 462, 424, 96, "#120c06", 6)
        s.poly([(300, 462), (724, 462), (752, 556), (272, 556)], s.lin([(0, shade(WOOD, 0.45)), (1, shade(WOOD, 0.8))]))
        s.rect(272, 556, 480, 24, s.lin([(0, WOOD_LIGHT), (1, WOOD_DARK)]), 4)
    else:
        s.bevel(300, 466, 424, 90, WOOD, WOOD_LIGHT, WOOD_DARK, 6)
        s.rect(482, 500, 60, 16, BRASS, 5, BRASS_DARK, 2)


def r1_d():
    marks = {n: art(f"pips_{n}", pips_art(n)) for n in MARKS_R1D}
    upright = art("lever_up", lever_svg(0, -70, False, UPRIGHT_BOX))
    ux, uy, uw, uh = UPRIGHT_BOX
    symbol("l6_lever_up", [pic(upright, uw, uh, ux, uy)])
    children = closeup_frames("r1d", handle_box)
    for n, (x, y) in MARKS_R1D.items():
        children.append(pic(marks[n], 60, 60, x - 30, y - 30))
    children.append(put(hot(80, 80), "area", HUB[0] - 40, HUB[1] - 40))
    children.append(put("l6_lever_up", "btn_0", HUB[0], HUB[1], mouseChildren=False))
    for n, (x, y) in MARKS_R1D.items():
        dx, dy = (x - HUB[0]) * 0.62, (y - HUB[1]) * 0.62
        (bx, by, bw, bh), (rx, ry, rw, rh) = PUSH_BOXES[n]
        lean = art(f"lever_{n}", lever_svg(dx, dy, True, (bx, by, bw, bh)))
        symbol(f"l6_lever_{n}", [pic(lean, bw, bh, bx, by, mouse=False),
                                 {"rect": True, "width": rw, "height": rh, "x": rx, "y": ry, "color": "#00000000"}])
        children.append(put(f"l6_lever_{n}", f"btn_{n}", HUB[0], HUB[1], mouseChildren=False))
    children.append(centred_prize("g6_rose", 512, 505, 0.85, frames=2))
    symbol("g6_r1_d", children, frames=2, labels={"open": 2}, cls="g6_r1_d")


def pips_art(n):
    s = Svg(60, 60)
    glyphs.pips(s, n, 30, 30, 26, INK)
    return s


# ---- r2-k1: the painting of five symbols ----

def r2_k1():
    s = Svg(1024, 640)
    closeup_shell(s)
    s.shadow(530, 600, 360, 18, 0.4)
    s.bevel(152, 70, 720, 500, BRASS, BRASS_LIGHT, BRASS_DARK, 10)
    s.inset(182, 100, 660, 440, "#2a1e10", 4, 10)
    s.rect(196, 114, 632, 412, s.lin([(0, "#f2e8cc"), (0.6, "#e0d2ae"), (1, "#b8a680")]))
    # a small cube drawn above the row, so the row is read as the cube's
    s.poly([(470, 150), (512, 134), (554, 150), (512, 166)], "#b8a680", "#5a4a2c", 2)
    s.poly([(470, 150), (512, 166), (512, 214), (470, 198)], "#a89670", "#5a4a2c", 2)
    s.poly([(512, 166), (554, 150), (554, 198), (512, 214)], "#8a7a56", "#5a4a2c", 2)
    for k in range(4):
        s.path(f"M{300 + k * 112} 400l26 -8l-6 18", None, "#7a6040", 3, 0.7)
    finish(s)
    bg = art("r2k1_painting", s)
    children = [pic(bg, 1024, 640)]
    for k, num in enumerate((8, 3, 5, 9, 4)):
        children.append(pic(art(f"sym_{num}", sym_art(num, "#3a2a14")), 96, 96, 232 + k * 118, 280))
    symbol("l6_r2_k1", children)


def sym_art(num, ink):
    s = Svg(96, 96)
    glyphs.cube_symbol(s, glyphs.CUBE_SYMBOLS[num], 48, 48, 38, ink)
    return s


# ---- r2-k2: the cabinet and its paper ----

def cabinet(s, open_):
    s.shadow(520, 612, 300, 24)
    s.bevel(262, 40, 500, 570, WOOD, WOOD_LIGHT, WOOD_DARK, 10)
    if open_:
        s.rect(292, 70, 440, 510, s.lin([(0, "#140c06"), (1, "#3a2616")], 0, 0, 1, 0))
        for y in (230, 400):
            s.rect(292, y, 440, 14, s.lin([(0, WOOD_LIGHT), (1, WOOD_DARK)]))
            s.rect(292, y + 14, 440, 10, "#000", op=0.35)
        s.poly([(262, 50), (180, 90), (180, 600), (262, 610)], s.lin([(0, WOOD_DARK), (1, WOOD)], 0, 0, 1, 0))
        s.poly([(762, 50), (844, 90), (844, 600), (762, 610)], s.lin([(0, WOOD), (1, WOOD_DARK)], 0, 0, 1, 0))
        s.rect(220, 320, 10, 40, BRASS, 4)
        s.rect(794, 320, 10, 40, BRASS, 4)
    else:
        s.inset(292, 70, 214, 510, WOOD, 6, 8)
        s.inset(518, 70, 214, 510, WOOD, 6, 8)
        s.rect(490, 300, 12, 48, BRASS, 5, BRASS_DARK, 2)
        s.rect(522, 300, 12, 48, BRASS, 5, BRASS_DARK, 2)


def paper(w, h, corners, edge):
    """A sheet folded once down its middle, lying on its shadow."""
    s = Svg(w, h)
    s.shadow(w / 2 + 4, h - 10, w / 2, h / 30 + 6, 0.55)
    s.poly(corners, s.lin([(0, "#fffaf2"), (1, "#d8ccb0")]), "#8a7a5a", edge)
    s.line(w / 2, corners[0][1] + 6, w / 2, h - 6, "#b8a888", edge)
    return s


def r2_k2():
    backgrounds = closeup_frames("r2k2", cabinet, (1, [2, 3]))
    fold = paper(200, 120, [(10, 30), (190, 14), (196, 100), (6, 106)], 2)
    fold.path("M24 50h60M24 64h50M116 46h60M116 60h40", None, "#5a4a30", 3, 0.5)
    folded = art("paper_folded", fold)
    sheet = paper(640, 440, [(10, 16), (630, 4), (636, 420), (4, 430)], 3)
    sheet.path("M40 60q60 -20 120 0", None, "#9a8a6a", 3, 0.6)
    big = art("paper_sheet", sheet)
    symbol("l6_paper_folded", [pic(folded, 200, 120)])
    dim = {"rect": True, "width": 1024, "height": 640, "color": "#000000", "alpha": 0.55, "frames": 3}
    children = [
        *backgrounds,
        put(hot(440, 510), "area", 292, 70, frames=1),
        put("l6_paper_folded", "paper", 412, 286, frames=2, mouseChildren=False),
        dim,
        put(hot(1024, 640), "sheet", 0, 0, frames=3),
        pic(big, 640, 440, 192, 100, frames=3, mouse=False),
        {"name": "nums", "text": "", "x": 212, "y": 250, "width": 600, "height": 130, "size": 110,
         "color": "#2a2010", "align": "center", "bold": True, "frames": 3},
    ]
    symbol("g6_r2_k2", children, frames=3, labels={"open": 2, "paper": 3}, cls="g6_r2_k2")


# ---- r2-cube: nine symbol buttons and the block on top ----

CUBE_XS, CUBE_YS = (332, 512, 692), (184, 276, 368)
PRESS_KEYS = [{"frame": 1, "scale": 1}, {"frame": 3, "scale": 0.88}, {"frame": 6, "scale": 1}]


def cube_body(s, open_):
    s.shadow(520, 620, 360, 24)
    s.poly([(212, 130), (292, 60), (852, 60), (812, 130)], s.lin([(0, shade(STONE, 1.3)), (1, STONE)]))
    s.poly([(812, 130), (852, 60), (852, 540), (812, 612)], s.lin([(0, STONE_DARK), (1, shade(STONE_DARK, 0.7))], 0, 0, 1, 0))
    s.bevel(212, 130, 600, 482, STONE, STONE_LIGHT, STONE_DARK, 8)
    # the block's square socket on top
    s.poly([(462, 96), (492, 78), (592, 78), (562, 96)], "#141210")
    s.poly([(462, 96), (562, 96), (562, 110), (462, 110)], "#0a0908")
    for x in CUBE_XS:
        for y in CUBE_YS:
            s.inset(x - 72, y - 46, 144, 92, shade(STONE, 0.8), 8, 8)
    if open_:
        s.rect(392, 418, 240, 100, "#0c0a08", 6)
        s.poly([(392, 518), (632, 518), (660, 548), (364, 548)], s.lin([(0, shade(STONE, 0.6)), (1, STONE)]))
        s.rect(364, 548, 296, 22, s.lin([(0, STONE_LIGHT), (1, STONE_DARK)]), 4)
    else:
        s.bevel(392, 422, 240, 90, STONE, STONE_LIGHT, STONE_DARK, 6)
        s.rect(482, 458, 60, 16, BRASS, 5, BRASS_DARK, 2)


def r2_cube():
    # the symbol clip: frame k shows symbol k
    symbol("l6_cube_symbol", [pic(art(f"sym_{n}", sym_art(n, "#3a2a14")), 66, 66, -33, -33, frames=n) for n in range(1, 10)],
           frames=9, stops=[1])
    bs = Svg(130, 80)
    bs.bevel(0, 0, 130, 80, shade(STONE, 1.1), STONE_LIGHT, STONE_DARK, 10)
    face = art("cube_button", bs)
    symbol("l6_cube_button", [pic(face, 130, 80, -65, -40, keys=PRESS_KEYS),
                              put("l6_cube_symbol", "symbol", 0, 0, keys=PRESS_KEYS)], frames=6, stops=[1])
    children = closeup_frames("r2cube", cube_body)
    children.append(put(hot(140, 50), "area", 442, 66))
    children.append(put(item_pic("g6_block", True), "block", 527, 70, scale=0.75, mouse=False, mouseChildren=False))
    for k in range(9):
        children.append(put("l6_cube_button", f"b{k + 1}", CUBE_XS[k % 3], CUBE_YS[k // 3], mouseChildren=False))
    # opened, a drawer slides out under the buttons with the jar in it
    children.append(prize("g6_hu", 456, 404, 1.0, frames=2))
    symbol("g6_r2_cube", children, frames=2, labels={"open": 2}, cls="g6_r2_cube")

"""The oil machine of room 3 and the close-ups of room 4."""

import math

from svg import Svg, shade, poly_d, ngon, star_d, f
from look import *
from content import art, pic, put, symbol, hot, item_pic, IW, IH
import glyphs
import items
from closeups_a import prize, centred_prize
from closeups_b import door_view
from closeups_c import glyph_art

# ---- r3-y1: the oil machine ----

HOLE = (330, 170)   # the oil hole, where the funnel stands
NUT = (712, 330)    # the nut the wrench turns
GEAR = (512, 300)


def gear_art(r, teeth, col_light, col, col_dark):
    s = Svg(2 * r + 8, 2 * r + 8)
    c = r + 4
    pts = []
    for k in range(teeth * 2):
        a = math.pi * k / teeth
        rr = r if k % 2 == 0 else r * 0.84
        for da in (-0.12, 0.12):
            pts.append((c + rr * math.cos(a + da * math.pi / teeth * 2), c + rr * math.sin(a + da * math.pi / teeth * 2)))
    s.poly(pts, s.rad([(0, col_light), (0.6, col), (1, col_dark)], 0.35, 0.3, 0.8), col_dark, 2)
    s.circle(c, c, r * 0.55, shade(col, 0.8), col_dark, 2)
    for k in range(4):
        a = math.radians(45 + k * 90)
        s.circle(c + r * 0.32 * math.cos(a), c + r * 0.32 * math.sin(a), r * 0.1, col_dark)
    s.circle(c, c, r * 0.14, col_dark)
    return s


def r3_y1():
    s = Svg(1024, 640)
    closeup_shell(s)
    s.shadow(520, 630, 380, 22)
    # the machine's body: a brass cabinet on iron feet, the drum of the gears in the middle
    s.poly([(812, 90), (850, 66), (850, 580), (812, 604)], shade(BRASS_DARK, 0.8))
    s.bevel(212, 90, 600, 514, BRASS, BRASS_LIGHT, BRASS_DARK, 16)
    s.inset(392, 160, 240, 280, "#2a1e0c", 12, 10)
    s.circle(GEAR[0], GEAR[1], 118, "#140e06")
    for x in (240, 784):
        for y in (118, 576):
            s.screw(x, y, 9)
    # oil hole and its pipe into the drum
    s.circle(HOLE[0], HOLE[1] + 4, 44, shade(BRASS, 0.6))
    s.circle(HOLE[0], HOLE[1], 40, s.lin([(0, BRASS_DARK), (1, BRASS_LIGHT)]))
    s.circle(HOLE[0], HOLE[1], 26, "#0a0704")
    s.rect(HOLE[0] - 12, HOLE[1] + 40, 24, 80, s.lin([(0, BRASS_LIGHT), (1, BRASS_DARK)], 0, 0, 1, 0))
    s.rect(HOLE[0] - 12, 280, 70, 24, s.lin([(0, BRASS_LIGHT), (1, BRASS_DARK)]))
    # the nut
    s.poly(ngon(NUT[0], NUT[1], 44, 6, 0), s.rad([(0, IRON_LIGHT), (0.6, IRON), (1, IRON_DARK)], 0.35, 0.3, 0.8), IRON_DARK, 3)
    s.circle(NUT[0], NUT[1], 14, IRON_DARK)
    # the tray the handle comes out into
    s.rect(402, 470, 220, 92, "#120c06", 10)
    s.rect(402, 540, 220, 22, shade(BRASS, 0.5), 6)
    # the gauge
    s.circle(712, 170, 54, s.lin([(0, IRON_LIGHT), (1, IRON_DARK)]))
    s.circle(712, 170, 44, "#f4ecd6", IRON_DARK, 2)
    s.path("M676 186A40 40 0 0 1 748 186", None, "#c0281c", 5)
    finish(s)
    bg = art("y1_bg", s)

    gear = art("gear", gear_art(96, 14, BRASS_LIGHT, BRASS, BRASS_DARK))
    small = art("gear_small", gear_art(44, 9, IRON_LIGHT, IRON, IRON_DARK))
    needle = Svg(12, 44)
    needle.path("M6 0L10 40H2Z", "#20242a")
    gauge_needle = art("gauge_needle", needle)
    lamp_off = Svg(40, 40)
    lamp_off.circle(20, 20, 16, "#2a3a2a", IRON_DARK, 3)
    lamp_on = Svg(80, 80)
    lamp_on.glow(40, 40, 40, "#a0ff80", 0.7)
    lamp_on.circle(40, 40, 16, lamp_on.rad([(0, "#f0fff0"), (0.6, "#60e040"), (1, "#207010")], 0.4, 0.35, 0.7), IRON_DARK, 3)
    lamp_off_art, lamp_on_art = art("lamp_off", lamp_off), art("lamp_on", lamp_on)

    # the jar's pour: it rises over the funnel, turns upside down into it and the oil runs
    jar_children = [
        put(item_pic("g6_tong2", True), None, 0, 0, mouse=False, mouseChildren=False),
        put(item_pic("g6_hu", True), None, 0, -120, mouse=False, mouseChildren=False,
            keys=[{"frame": 1, "x": 60, "y": -150, "rotation": 0}, {"frame": 6, "x": 10, "y": -86, "rotation": 150},
                  {"frame": 14, "x": 0, "y": -80, "rotation": 180}]),
        {"rect": True, "width": 10, "height": 70, "x": -5, "y": -20, "color": "#d89020", "frames": [6, 13],
         "keys": [{"frame": 6, "alpha": 0.9}, {"frame": 13, "alpha": 0}]},
    ]
    symbol("l6_jar_pour", jar_children, frames=14, stops=[1])
    # the wrench goes on the nut and gives it a turn about the nut
    symbol("l6_wrench_arm", [put(item_pic("g6_wrench", True), None, 44, 40, scale=1.4, rotation=12, mouse=False,
                                 mouseChildren=False)])
    symbol("l6_wrench_turn", [put("l6_wrench_arm", None, 0, 0, mouse=False, mouseChildren=False,
                                  keys=[{"frame": 1, "rotation": -40}, {"frame": 10, "rotation": 30}])],
           frames=10, stops=[1])
    wrench = put("l6_wrench_turn", "g6_wrench", NUT[0], NUT[1], mouseChildren=False)
    symbol("l6_gear", [pic(gear, 200, 200, -100, -100)])
    symbol("l6_gear_small", [pic(small, 96, 96, -48, -48)])
    symbol("l6_gauge_needle", [pic(gauge_needle, 12, 44, -6, -40)])
    still = {"mouse": False, "mouseChildren": False}
    children = [
        pic(bg, 1024, 640),
        put("l6_gear", None, GEAR[0], GEAR[1], keys=[{"frame": 2, "rotation": 0}, {"frame": 30, "rotation": 240}], **still),
        put("l6_gear_small", None, 648, 238, keys=[{"frame": 2, "rotation": 0}, {"frame": 30, "rotation": -373.33}], **still),
        put("l6_gauge_needle", None, 712, 176, keys=[{"frame": 1, "rotation": -60}, {"frame": 13, "rotation": -10},
                                                    {"frame": 14, "rotation": 10}, {"frame": 15, "rotation": -10},
                                                    {"frame": 16, "rotation": 10}, {"frame": 22, "rotation": 60}], **still),
        pic(lamp_off_art, 40, 40, 256, 520, frames=[1, 21]),
        pic(lamp_on_art, 80, 80, 236, 500, frames=[22, 30]),
        put(hot(100, 100), "area_tong2", HOLE[0] - 50, HOLE[1] - 50),
        put(hot(110, 110), "area_wrench", NUT[0] - 55, NUT[1] - 55),
        put(item_pic("g6_tong2", True), "g6_tong2", HOLE[0], HOLE[1] - 36, mouseChildren=False),
        put("l6_jar_pour", "g6_hu", HOLE[0], HOLE[1] - 36, mouseChildren=False),
        wrench,
        put(item_pic("g6_trihandle", True), "g6_trihandle", 512, 470, frames=[24, 30], mouseChildren=False,
            keys=[{"frame": 24, "y": 440, "alpha": 0.3}, {"frame": 30, "y": 506, "alpha": 1}]),
    ]
    symbol("g6_r3_y1", children, frames=30, labels={"step2": 2, "step3": 23}, cls="g6_r3_y1")


# ---- r4-bt: the paper box and its two catches ----

def r4_bt():
    arts = []
    for step in range(3):
        s = Svg(1024, 640)
        closeup_shell(s)
        s.shadow(520, 590, 330, 22)
        # the box
        s.poly([(762, 300), (812, 270), (812, 540), (762, 576)], "#4a2e14")
        s.bevel(262, 300, 500, 276, "#8a5a30", "#c08858", "#4a2e14", 12)
        if step < 2:
            s.poly([(262, 300), (312, 240), (812, 240), (762, 300)], s.lin([(0, "#c08858"), (1, "#8a5a30")]))
            s.rect(262, 286, 500, 28, s.lin([(0, "#b07a48"), (1, "#5a3618")]), 8)
            for k, x in enumerate((340, 660)):
                shut = step == 0 or k == 1
                s.rect(x, 296, 36, 60, BRASS if shut else BRASS_DARK, 6, BRASS_DARK, 2)
                if shut:
                    s.circle(x + 18, 336, 7, BRASS_DARK)
                else:
                    s.rect(x, 250, 36, 46, BRASS, 6, BRASS_DARK, 2)
        else:
            s.poly([(262, 300), (312, 80), (812, 80), (762, 300)], s.lin([(0, "#6a4222"), (1, "#a06a3a")]))
            s.poly([(282, 300), (330, 250), (790, 250), (742, 300)], "#1a0f06")
            s.rect(300, 300, 424, 40, "#2a1a0c")
        finish(s)
        arts.append(art(f"bt_m{step}", s))
    children = [pic(a, 1024, 640, frames=k + 1) for k, a in enumerate(arts)]
    children.append(put(hot(520, 320), "area", 252, 232))
    children.append(put(item_pic("g6_tong1"), "g6_tong1", 442, 220, scale=1.25, frames=3, mouseChildren=False, rotation=-6))
    symbol("g6_r4_bt", children, frames=3, labels={"m0": 1, "m1": 2, "m2": 3}, cls="g6_r4_bt")


# ---- r4-desk: the two knobs and the drawer ----

KNOBS = {"left": (250, 372), "right": (774, 372)}


def desk_body(s, open_):
    s.shadow(520, 632, 420, 22)
    s.poly([(112, 240), (192, 130), (832, 130), (912, 240)], s.lin([(0, shade(WOOD, 1.5)), (1, shade(WOOD, 1.1))]))
    s.rect(112, 240, 800, 24, s.lin([(0, WOOD_LIGHT), (1, WOOD_DARK)]))
    s.bevel(142, 264, 740, 376, WOOD, WOOD_LIGHT, WOOD_DARK, 4)
    # a lamp and an inkwell on the top, for the room's life
    s.shadow(780, 190, 50, 8)
    s.rect(766, 120, 28, 70, s.lin([(0, BRASS_LIGHT), (1, BRASS_DARK)], 0, 0, 1, 0), 4)
    s.ellipse(740, 190, 24, 8, "#1a1a2a")
    for d, (x, y) in KNOBS.items():
        s.circle(x, y, 52, shade(WOOD, 0.6))
        s.circle(x + 3, y + 5, 34, "#000", op=0.35)
        s.circle(x, y, 34, s.rad([(0, BRASS_LIGHT), (0.6, BRASS), (1, BRASS_DARK)], 0.35, 0.3, 0.8), BRASS_DARK, 3)
    if open_:
        s.rect(352, 300, 320, 120, "#0c0704", 6)
        s.poly([(352, 420), (672, 420), (730, 520), (294, 520)], s.lin([(0, "#2a1a0c"), (1, shade(WOOD, 0.7))]))
        s.bevel(294, 520, 436, 110, WOOD, WOOD_LIGHT, WOOD_DARK, 6)
        s.rect(482, 560, 60, 16, BRASS, 5, BRASS_DARK, 2)
    else:
        s.bevel(352, 300, 320, 120, WOOD, WOOD_LIGHT, WOOD_DARK, 6)
        s.rect(482, 352, 60, 16, BRASS, 5, BRASS_DARK, 2)


def r4_desk():
    children = closeup_frames("desk", desk_body)
    for d, (x, y) in KNOBS.items():
        children.append(pic(arrow_art(d), 80, 80, x - 40, y + 58))
        g = Svg(170, 170)
        g.glow(85, 85, 85, "#fff2a0", 0.85)
        g.circle(85, 85, 34, None, "#fff8d0", 6, 0.9)
        symbol(f"l6_knob_glow_{d}", [pic(art(f"knob_glow", g), 170, 170, -85, -85)])
        children.append(put(f"l6_knob_glow_{d}", f"btn_{d}", x, y, mouseChildren=False))
    children.append(put(item_pic("g6_leaf", True), "g6_leaf", 512, 470, scale=1.5, alpha=0.85, mouseChildren=False,
                        pose={"rotationX": 30, "rotationY": -10, "z": 0}))
    symbol("g6_r4_desk", children, frames=2, labels={"open": 2}, cls="g6_r4_desk")


def arrow_art(direction):
    """The arrow both the desk's knobs and the swan door's tiles carry."""
    s = Svg(80, 80)
    glyphs.arrow(s, direction, 40, 40, 34, BRASS_LIGHT, BRASS_DARK)
    return art(f"arrow_{direction}", s)


# ---- r4-ee: the swan door and the seven arrow tiles ----

def r4_ee():
    t = Svg(96, 96)
    t.bevel(0, 0, 96, 96, "#e8e0cc", "#fffaf0", "#9a9282", 10)
    tile = art("tile_face", t)
    for d in ("left", "right"):
        symbol(f"l6_tile_{d}", [pic(tile, 96, 96), pic(arrow_art(d), 80, 80, 8, 8)])
    extra = []
    for i in range(7):
        x = 134 + i * 110
        for d in ("left", "right"):
            extra.append(put(f"l6_tile_{d}", f"{d}_{i}", x, 36, mouse=False, mouseChildren=False))

    def wall(s):
        s.rect(118, 24, 788, 120, shade(STONE, 0.75), 10)
        s.rect(118, 24, 788, 120, None, 10, STONE_DARK, 3)
        for i in range(7):
            s.rect(130 + i * 110, 32, 104, 104, shade(STONE, 0.55), 8)

    door_view("g6_r4_ee", "eedoor", "ee_bg", "#e0d8c8", "#fffaf0", "#8a8272", "g6_ee", "ee", "g6_pyramid",
              (382, 160), (260, 400), wall, extra, 1.2)


# ---- r4-wb: the flower panel ----

WB_XS, WB_Y = (302, 442, 582, 722), 230
PRESS = [{"frame": 1, "scale": 1}, {"frame": 3, "scale": 0.86}, {"frame": 6, "scale": 1}]


def flower_panel(s, open_):
    s.shadow(520, 590, 340, 20)
    s.bevel(212, 80, 600, 500, BRASS, BRASS_LIGHT, BRASS_DARK, 16)
    s.inset(242, 110, 540, 240, shade(BRASS, 0.75), 12, 10)
    for x in WB_XS:
        s.circle(x, WB_Y, 66, shade(BRASS, 0.45))
    # the empty flower socket of button 1
    for k in range(5):
        a = math.radians(-90 + 72 * k)
        s.circle(WB_XS[0] + 26 * math.cos(a), WB_Y + 26 * math.sin(a), 22, "#1a1206")
    s.circle(WB_XS[0], WB_Y, 18, "#0c0804")
    if open_:
        s.rect(392, 390, 240, 160, "#120c04", 10)
        s.poly([(392, 550), (632, 550), (662, 600), (362, 600)], s.lin([(0, BRASS_DARK), (1, BRASS)]))
    else:
        s.bevel(392, 390, 240, 160, BRASS, BRASS_LIGHT, BRASS_DARK, 10)
        s.rect(482, 460, 60, 18, BRASS_DARK, 6)


def r4_wb():
    children = closeup_frames("wb", flower_panel)
    children.append(put(hot(120, 120), "area", WB_XS[0] - 60, WB_Y - 60))
    for n, x in enumerate(WB_XS, start=1):
        sym = f"l6_wb_btn_{n}"
        symbol(sym, [pic(glyph_art(n), 120, 120, -60, -60, keys=PRESS)], frames=6, stops=[1])
        children.append(put(sym, f"btn_{n}", x, WB_Y, mouseChildren=False))
    children.append(prize("g6_ff", 456, 410, 1.1, frames=2))
    symbol("g6_r4_wb", children, frames=2, labels={"open": 2}, cls="g6_r4_wb")


# ---- the paper in the item viewer ----

def tong1_v():
    symbol("g6_tong1_v", [{"rect": True, "width": 450, "height": 450, "x": -225, "y": -225, "color": "#00000000"}],
           cls="g6_tong1_v")

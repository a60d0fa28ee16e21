"""Level 6's four rooms: their art, their room views and the triggers that
lie over what the player taps in them."""

import math

from svg import Svg, shade, poly_d, ngon, star_d, f
from look import *
from content import art, pic, put, symbol, hot, item_pic, IW, IH
import glyphs
import items

TRIGGERS = {}  # room -> list of (trigger name, x, y, w, h)


def trig(room, name, x, y, w, h):
    TRIGGERS.setdefault(room, []).append((name, x, y, w, h))


def new_room():
    """A room's shell under its lamp, ready for its furniture."""
    s = Svg(1024, 640)
    room_shell(s)
    lamp(s)
    return s


def room_view(room, s, parts, triggers, frames=1):
    """A room's view: its art under the lamp's light, the parts placed in its
    close-ups, and the triggers over what the player taps."""
    finish(s, 150, 120)
    symbol(f"g6_{room}", [pic(art(f"{room}_room", s), 1024, 640), *parts], frames=frames, cls=f"g6_{room}")
    for t in triggers:
        trig(room, *t)


def placed(item, cx, cy, scale, **kw):
    """An item shown where it was placed, not tappable in the room."""
    return put(item_pic(item, True), item, cx, cy, scale=scale, mouse=False, mouseChildren=False, **kw)


def table(s, x, w, top, legs=470, col=WOOD):
    s.shadow(x + w / 2 + 10, legs + 4, w * 0.62, 14)
    for lx in (x + 10, x + w - 24):
        s.rect(lx, top + 18, 14, legs - top - 18, s.lin([(0, shade(col, 1.2)), (1, shade(col, 0.6))], 0, 0, 1, 0))
    s.poly([(x - 10, top), (x + w + 10, top), (x + w, top + 22), (x, top + 22)], s.lin([(0, shade(col, 1.12)), (1, shade(col, 0.9))]))
    s.line(x - 6, top + 1.5, x + w + 6, top + 1.5, "#fff", 2, 0.25)
    s.rect(x, top + 20, w, 10, shade(col, 0.5))


def iron_box(s, x, y, w, h, depth=18):
    s.shadow(x + w / 2 + 8, y + h + 4, w * 0.6, 10)
    s.poly([(x, y), (x + depth, y - depth * 0.7), (x + w + depth, y - depth * 0.7), (x + w, y)], s.lin([(0, IRON_LIGHT), (1, IRON)]))
    s.poly([(x + w, y), (x + w + depth, y - depth * 0.7), (x + w + depth, y + h - depth * 0.7), (x + w, y + h)], IRON_DARK)
    s.bevel(x, y, w, h, IRON, IRON_LIGHT, IRON_DARK, 4)


# ---- room 1: the strongbox on its table, the handle box on the wall ----

def r1():
    s = new_room()
    # a rug under the table
    s.ellipse(300, 560, 230, 46, s.rad([(0, "#7a2e2a"), (0.8, "#5a1e1a"), (1, "#3a1210")]))
    s.ellipse(300, 560, 200, 36, None, "#c8a060", 3, 0.6)
    table(s, 160, 240, 330)
    iron_box(s, 190, 210, 170, 120)
    for k in range(4):
        s.inset(208 + k * 36, 248, 28, 40, "#e8e0c8", 3, 4)
        s.rect(214 + k * 36, 264, 16, 6, INK, op=0.6)
    s.rect(250, 300, 50, 12, BRASS_DARK, 3)
    # the handle box on the right wall
    s.shadow(740, 338, 100, 10, 0.35)
    s.bevel(640, 150, 200, 180, WOOD, WOOD_LIGHT, WOOD_DARK, 8)
    s.inset(662, 172, 156, 136, shade(WOOD, 0.9), 6, 6)
    s.circle(740, 240, 22, "#1a120a")
    s.circle(740, 240, 22, None, BRASS, 5)
    for n, (dx, dy) in zip((1, 2, 3, 4), ((0, -52), (52, 0), (0, 52), (-52, 0))):
        s.circle(740 + dx, 240 + dy, 15, shade(WOOD, 1.3), BRASS_DARK, 2)
        glyphs.pips(s, n, 740 + dx, 240 + dy, 13, INK)
    # a potted plant in the corner for the room's life
    s.shadow(884, 470, 44, 9)
    s.poly([(852, 400), (916, 400), (906, 466), (862, 466)], s.lin([(0, "#c86a3a"), (1, "#7a3418")], 0, 0, 1, 0))
    for k, a in enumerate((-60, -30, 0, 25, 55, -80, 75)):
        r = math.radians(a - 90)
        s.path(f"M884 400Q{884 + 40 * math.cos(r + 0.3):.0f} {400 + 50 * math.sin(r + 0.3):.0f} {884 + 80 * math.cos(r):.0f} {400 + 90 * math.sin(r):.0f}",
               None, "#3e7a2a" if k % 2 else "#5aa03a", 10)
    room_view("r1", s, [placed("g6_ff", 740, 232, 0.62)],
              [("t_r1_top", 168, 188, 220, 150), ("t_r1_d", 630, 140, 220, 200)])


# ---- room 2: the painting, the leaf relief, the wall box, the cabinet, the cube, the rose door ----

def r2():
    s = new_room()
    # painting r2-k1
    s.shadow(218, 236, 96, 8, 0.3)
    s.bevel(120, 86, 190, 144, BRASS, BRASS_LIGHT, BRASS_DARK, 4)
    s.rect(136, 102, 158, 112, s.lin([(0, "#e8dcc0"), (1, "#b8a888")]))
    for k, num in enumerate((8, 3, 5, 9, 4)):
        glyphs.cube_symbol(s, glyphs.CUBE_SYMBOLS[num], 152 + k * 31, 158, 11, "#3a2a14")
    # leaf relief r2-w
    s.shadow(486, 236, 80, 8, 0.3)
    s.bevel(416, 80, 140, 150, STONE, STONE_LIGHT, STONE_DARK, 10)
    s.poly([(486, 96), (540, 155), (486, 214), (432, 155)], shade(STONE, 0.85), STONE_DARK, 3)
    items.leaf_shape(s, 486, 155, 0.45, shade(STONE, 0.6), STONE_DARK)
    # wall box r2-wbox
    iron_box(s, 696, 110, 150, 126)
    s.poly(ngon(771, 176, 30, 3), "#15171a", IRON_LIGHT, 3)
    # cabinet r2-k2
    s.shadow(220, 506, 120, 14)
    s.bevel(124, 262, 190, 240, WOOD, WOOD_LIGHT, WOOD_DARK, 6)
    s.inset(138, 280, 78, 200, WOOD, 4, 5)
    s.inset(222, 280, 78, 200, WOOD, 4, 5)
    s.circle(210, 380, 6, BRASS)
    s.circle(230, 380, 6, BRASS)
    # cube pedestal r2-cube
    s.shadow(516, 504, 110, 14)
    s.poly([(440, 360), (470, 336), (590, 336), (560, 360)], shade(STONE, 1.2))
    s.poly([(560, 360), (590, 336), (590, 476), (560, 500)], STONE_DARK)
    s.bevel(440, 360, 120, 140, STONE, STONE_LIGHT, STONE_DARK, 4)
    for k in range(9):
        cx, cy = 462 + (k % 3) * 38, 392 + (k // 3) * 38
        s.rect(cx - 15, cy - 15, 30, 30, shade(STONE, 1.25), 4, STONE_DARK, 1.5)
        glyphs.cube_symbol(s, glyphs.CUBE_SYMBOLS[k + 1], cx, cy, 10, "#3a3020")
    s.poly([(492, 346), (510, 340), (540, 340), (522, 346)], "#1a1612")
    # the small rose door r2-sdoor
    s.shadow(782, 480, 100, 8, 0.35)
    s.rect(700, 318, 164, 160, shade(STONE, 0.7), 6)
    s.bevel(712, 330, 140, 148, WOOD, WOOD_LIGHT, WOOD_DARK, 6)
    s.circle(838, 410, 6, BRASS)
    parts = [placed("g6_leaf", 486, 155, 0.5), placed("g6_block", 516, 328, 0.42),
             placed("g6_trihandle", 771, 174, 0.55), placed("g6_rose", 782, 382, 0.62)]
    room_view("r2", s, parts, [("t_r2_k1", 116, 82, 198, 152), ("t_r2_w", 410, 76, 152, 158),
                               ("t_r2_wbox", 690, 92, 176, 150), ("t_r2_k2", 118, 256, 202, 252),
                               ("t_r2_cube", 432, 300, 166, 206), ("t_r2_sdoor", 694, 312, 176, 172)])


# ---- room 3: the glyph plaque, the lock under the head, the oil machine, the dial, the pillar ----

def machine_body(s, x, y, w, h):
    s.shadow(x + w / 2 + 10, y + h + 6, w * 0.62, 16)
    s.bevel(x, y + h * 0.35, w, h * 0.65, BRASS, BRASS_LIGHT, BRASS_DARK, 10)
    s.circle(x + w * 0.5, y + h * 0.3, w * 0.3, s.rad([(0, BRASS_LIGHT), (0.6, BRASS), (1, BRASS_DARK)], 0.35, 0.3, 0.75),
             BRASS_DARK, 4)


def r3():
    s = new_room()
    # glyph plaque r3-c
    s.shadow(222, 176, 100, 6, 0.3)
    s.bevel(124, 92, 196, 78, STONE, STONE_LIGHT, STONE_DARK, 6)
    for k in range(4):
        s.inset(136 + k * 46, 104, 40, 40, shade(STONE, 0.9), 4, 4)
        glyphs.pips(s, k + 1, 156 + k * 46, 158, 8, STONE_DARK)
    # the head and the locked chest r3-top
    for k in range(14):
        a = math.radians(k * 360 / 14)
        s.circle(226 + 38 * math.cos(a), 232 + 36 * math.sin(a), 12, s.rad([(0, STONE), (1, STONE_DARK)]), shade(STONE_DARK, 0.8), 1.5)
    s.ellipse(226, 232, 32, 34, s.rad([(0, STONE_LIGHT), (0.7, STONE), (1, STONE_DARK)], 0.35, 0.3, 0.8), STONE_DARK, 2)
    s.ellipse(215, 226, 5, 4, "#1a1612")
    s.ellipse(237, 226, 5, 4, "#1a1612")
    s.path("M226 232L219 244H233Z", shade(STONE, 0.75))
    s.path("M214 252Q226 262 238 252L234 260Q226 266 218 260Z", "#1a1612")
    s.shadow(230, 492, 110, 12)
    s.bevel(136, 330, 188, 156, WOOD, WOOD_LIGHT, WOOD_DARK, 6)
    s.rect(136, 330, 188, 24, shade(WOOD, 1.2), 6)
    s.bevel(208, 378, 44, 56, BRASS, BRASS_LIGHT, BRASS_DARK, 4)
    s.circle(230, 398, 6, "#15100a")
    # oil machine r3-y1
    machine_body(s, 392, 120, 250, 350)
    s.circle(517, 225, 52, "#2a1e0c", op=0.5)
    for k in range(8):
        a = math.radians(k * 45)
        s.line(517 + 30 * math.cos(a), 225 + 30 * math.sin(a), 517 + 56 * math.cos(a), 225 + 56 * math.sin(a), BRASS_DARK, 8)
    s.circle(517, 225, 30, BRASS_DARK)
    s.circle(446, 318, 18, "#15100a", BRASS_DARK, 4)
    s.rect(570, 300, 40, 40, IRON, 6, IRON_DARK, 3)
    s.rect(460, 420, 116, 26, "#1a140c", 6)
    # dial r3-y2
    iron_box(s, 700, 92, 150, 168)
    s.circle(775, 166, 52, s.rad([(0, "#f4ecd6"), (1, "#b8ac8c")]), IRON_DARK, 4)
    s.path(star_d(775 - 30, 166 + 30, 9, 4), "#c0281c")
    s.rect(771, 126, 8, 40, "#20242a", 3)
    # pillar r3-zu
    s.shadow(784, 508, 80, 12)
    s.rect(744, 340, 80, 164, s.lin([(0, STONE_LIGHT), (0.5, STONE), (1, STONE_DARK)], 0, 0, 1, 0))
    s.rect(730, 322, 108, 22, shade(STONE, 1.2), 4, STONE_DARK, 2)
    s.rect(736, 490, 96, 16, STONE_DARK, 3)
    parts = [placed("g6_key1", 236, 404, 0.3), placed("g6_tong2", 446, 296, 0.5), placed("g6_wrench", 590, 318, 0.55),
             placed("g6_a", 775, 240, 0.28), placed("g6_pyramid", 784, 300, 0.5)]
    room_view("r3", s, parts, [("t_r3_c", 118, 86, 208, 100), ("t_r3_top", 130, 186, 200, 308),
                               ("t_r3_y1", 384, 104, 266, 372), ("t_r3_y2", 692, 74, 184, 192),
                               ("t_r3_zu", 724, 262, 120, 250)])


# ---- room 4: the exit door, the flower panel, the desk, the paper box, the swan door ----

def door_art(w, h):
    s = Svg(w, h)
    s.bevel(0, 0, w, h, WOOD, WOOD_LIGHT, WOOD_DARK, 4)
    for k in range(4):
        s.line(w * (k + 1) / 5, 6, w * (k + 1) / 5, h - 6, "#000", 2, 0.3)
    s.inset(18, 24, w - 36, h * 0.36, WOOD, 4, 6)
    s.inset(18, h * 0.5, w - 36, h * 0.42, WOOD, 4, 6)
    s.circle(w - 26, h * 0.52, 9, s.rad([(0, BRASS_LIGHT), (1, BRASS_DARK)], 0.35, 0.3, 0.8))
    s.rect(w - 30, h * 0.56, 8, 16, "#15100a", 3)
    return s


def r4():
    s = new_room()
    # door frame and the dark doorway behind the leaf
    s.rect(400, 86, 224, 372, s.lin([(0, STONE_LIGHT), (1, STONE_DARK)], 0, 0, 1, 0), 4)
    s.rect(416, 100, 192, 356, s.lin([(0, "#07090a"), (1, "#1e2428")]))
    # flower panel r4-wb
    s.shadow(214, 258, 90, 7, 0.3)
    s.bevel(130, 110, 170, 140, BRASS, BRASS_LIGHT, BRASS_DARK, 8)
    for k in range(4):
        cx = 158 + k * 38
        s.circle(cx, 166, 15, shade(BRASS, 0.5))
        if k:
            glyphs.panel_glyph(s, k + 1, cx, 166, 13)
    s.rect(176, 206, 78, 30, BRASS_DARK, 4)
    # desk r4-desk: a top, an apron with its drawer and two knobs, four legs
    s.shadow(244, 494, 150, 14)
    for lx in (126, 338):
        s.rect(lx, 412, 18, 78, s.lin([(0, WOOD_LIGHT), (1, WOOD_DARK)], 0, 0, 1, 0))
    s.rect(150, 412, 12, 66, shade(WOOD_DARK, 0.8))
    s.rect(322, 412, 12, 66, shade(WOOD_DARK, 0.8))
    s.poly([(100, 336), (380, 336), (366, 356), (114, 356)], s.lin([(0, shade(WOOD, 1.15)), (1, shade(WOOD, 0.9))]))
    s.bevel(114, 356, 252, 60, WOOD, WOOD_LIGHT, WOOD_DARK, 3)
    s.inset(196, 366, 88, 40, WOOD, 4, 5)
    s.rect(228, 382, 24, 8, BRASS, 3)
    for x, d in ((150, "left"), (330, "right")):
        s.circle(x, 378, 11, s.rad([(0, BRASS_LIGHT), (1, BRASS_DARK)], 0.35, 0.3, 0.8))
        glyphs.arrow(s, d, x, 402, 10, BRASS_LIGHT, BRASS_DARK)
    # paper box r4-bt on a side table
    table(s, 740, 160, 392)
    s.shadow(820, 392, 60, 6, 0.4)
    s.bevel(770, 330, 100, 62, "#8a5a30", "#c08858", "#4a2e14", 6)
    s.rect(770, 326, 100, 16, "#a06a3a", 6, "#4a2e14", 1.5)
    s.rect(812, 340, 16, 20, BRASS, 3, BRASS_DARK, 1.5)
    # swan door r4-ee and its arrow tiles
    s.rect(690, 108, 210, 34, shade(STONE, 0.8), 4)
    for k in range(7):
        s.rect(696 + k * 29, 113, 24, 24, shade(STONE, 1.15), 3)
    s.shadow(796, 300, 84, 6, 0.3)
    s.rect(732, 152, 128, 146, shade(STONE, 0.7), 6)
    s.bevel(742, 162, 108, 136, "#e0d8c8", "#fffaf0", "#9a9282", 6)
    # the swan's hollow in the little door
    s.ellipse(796, 244, 30, 12, "#4a443a", op=0.55)
    s.path("M806 238C800 222 800 208 808 202C812 199 818 201 816 206", None, "#4a443a", 5, 0.55)
    door = art("r4_door", door_art(192, 356))
    doorway = art("r4_doorway", (lambda d: (d.rect(0, 0, 192, 356, d.lin([(0, "#2a3238"), (0.4, "#0a0d0f"), (1, "#000")])),
                                            d.glow(96, 260, 160, "#9ad0ff", 0.18), d)[-1])(Svg(192, 356)))
    symbol("l6_doorway", [pic(doorway, 192, 356)])
    symbol("l6_exitleaf", [pic(door, 192, 356)])
    parts = [
        put("l6_doorway", "doorop", 416, 100, frames=10, mouseChildren=False),
        put("l6_exitleaf", None, 416, 100, mouse=False, keys=[{"frame": 1, "scaleX": 1}, {"frame": 10, "scaleX": 0.14}]),
        put(hot(192, 356), "area", 416, 100, frames=[1, 9]),
        placed("g6_flower", 158, 166, 0.28),
        placed("g6_ee", 796, 228, 0.62),
    ]
    room_view("r4", s, parts, [("t_r4_wb", 122, 100, 186, 160), ("t_r4_desk", 96, 326, 288, 170),
                               ("t_r4_bt", 740, 318, 160, 160), ("t_r4_ee", 684, 100, 222, 206)], frames=10)


def build():
    r1()
    r2()
    r3()
    r4()

"""Level 8's close-ups: backgrounds and the parts placed on them."""

import math

from art import (LIGHT_SPOTS, TILE_ORIGIN, TILE_SIZE, TILE_STEP, H, W, closeup_wall, gauge_small, vignette,
                 weight_shape, wood_face)
from svg import (BONE, BRASS, GLOW, INK, IRON, STONE, WOOD, Svg, arrow_path, bevel_panel, block, draw_number,
                 draw_symbol, pips, round_socket, screw, sphere)

RIM1, RIM2 = "#a8412f", "#2f7f86"   # the two gauges' rims, on the gauges and on their clue


def emblem_fc(svg, cx, cy, s):
    """The first gauge's piece: a red gem in a brass setting."""
    svg.circle(cx, cy, s, svg.radial([(0, BRASS[0]), (1, BRASS[2])], 0.35, 0.3, 0.8), BRASS[2], max(1.5, s * 0.06))
    pts = [(cx, cy - s * 0.7), (cx + s * 0.6, cy), (cx, cy + s * 0.7), (cx - s * 0.6, cy)]
    svg.poly(pts, svg.radial([(0, "#ff9a80"), (0.6, RIM1), (1, "#4a140c")], 0.35, 0.3, 0.8), "#4a140c",
             max(1.5, s * 0.05))

def emblem_symbol(svg, cx, cy, s):
    """The second gauge's piece: a teal medallion with a wave."""
    svg.circle(cx, cy, s, svg.radial([(0, "#9fe0e4"), (0.6, RIM2), (1, "#0f3436")], 0.35, 0.3, 0.8), "#0f3436",
               max(1.5, s * 0.06))
    d = f"M{cx - s * 0.6:.1f} {cy:.1f}"
    for k in range(4):
        x0 = cx - s * 0.6 + k * s * 0.3
        d += f"Q{x0 + s * 0.15:.1f} {cy + (-1 if k % 2 == 0 else 1) * s * 0.4:.1f} {x0 + s * 0.3:.1f} {cy:.1f}"
    svg.path(d, None, "#f4efe2", max(2, s * 0.12), cap="round")



def wooden_front(seed, x, y, w, h, floor=None):
    """A close-up of a wooden front on the wall, over its shadow."""
    svg = Svg(W, H)
    closeup_wall(svg, seed, floor=floor)
    svg.shadow(x + w / 2 + 8, y + h, w * 0.58, 24)
    wood_face(svg, x, y, w, h, 12)
    return svg


def plate_front(seed, x, y, w, h, tint, colours, rows=5):
    """A close-up of a metal (or stone) plate standing off the wall."""
    svg = Svg(W, H)
    closeup_wall(svg, seed, tint, rows)
    svg.shadow(x + w / 2, y + h + 10, w * 0.6, 22)
    bevel_panel(svg, x, y, w, h, colours, 18, inset=False)
    return svg


def tile_cells(answer):
    """The (column, row) of each tile of a set, b1 at (0, 0)."""
    return [((k - 1) % 4, (k - 1) // 4) for k in answer]


def tile_xy(col, row):
    return TILE_ORIGIN[0] + col * TILE_STEP, TILE_ORIGIN[1] + row * TILE_STEP


# ---- r1-door-top: the tile clue ----

def door_top(answer):
    svg = Svg(W, H)
    closeup_wall(svg, 81)
    # a carved plaque: the same 4 x 4 grid as the tile panel, seven cells cut deep and gilded
    svg.shadow(520, 560, 330, 22)
    bevel_panel(svg, 262, 70, 500, 480, BONE, 14, inset=False)
    for c in range(4):
        for r in range(4):
            x, y = 302 + c * 108, 110 + r * 104
            svg.rect(x, y, 92, 88, svg.linear([(0, "#b3ab96"), (1, "#8b846f")]), 8)
            svg.rect(x, y, 92, 88, None, 8, "#6f6856", 3)
    for c, r in tile_cells(answer):
        x, y = 302 + c * 108, 110 + r * 104
        svg.rect(x + 8, y + 8, 76, 72, svg.radial([(0, "#fff2b8"), (0.6, BRASS[1]), (1, BRASS[2])], 0.4, 0.35, 0.8), 6,
                 BRASS[2], 2)
    vignette(svg)
    return svg.text()


# ---- r1-guijia: the tile panel ----

def guijia_bg():
    svg = wooden_front(82, 120, 40, 800, 560)
    ox, oy = TILE_ORIGIN
    bevel_panel(svg, ox - 24, oy - 24, 4 * TILE_STEP + 36, 4 * TILE_STEP + 36, ("#6b5a44", "#2b2118", "#120d08"), 10)
    for c in range(4):
        for r in range(4):
            x, y = ox + c * TILE_STEP, oy + r * TILE_STEP
            svg.rect(x, y, TILE_SIZE, TILE_SIZE, svg.linear([(0, STONE[0]), (1, STONE[2])], 0, 0, 1, 1), 8,
                     "#1f2725", 3)
            svg.line(x + 8, y + 6, x + TILE_SIZE - 8, y + 6, "#ffffff", 2, 0.2)
    # the small box beside the panel, shut
    block(svg, 720, 330, 170, 150, 30, WOOD, 6)
    svg.rect(790, 380, 30, 40, BRASS[1], 4, BRASS[2], 2)
    vignette(svg)
    return svg.text()


def tile_lit():
    svg = Svg(TILE_SIZE, TILE_SIZE)
    svg.rect(0, 0, TILE_SIZE, TILE_SIZE, svg.radial([(0, "#fff7d0"), (0.6, GLOW), (1, BRASS[1])], 0.4, 0.35, 0.8),
             8, BRASS[2], 3)
    return svg.text()


def box_open():
    svg = Svg(220, 260)
    # the lid thrown back and the box's inside
    svg.poly([(20, 120), (60, 20), (230 - 20, 20), (190, 120)], svg.linear([(0, WOOD[0]), (1, WOOD[2])]), WOOD[2], 3)
    svg.rect(16, 120, 190, 130, svg.linear([(0, WOOD[1]), (1, WOOD[2])]), 6, WOOD[2], 3)
    svg.rect(30, 126, 162, 60, "#1a120a", 4)
    return svg.text()


# ---- r1-l1: the left-right lock ----

def l1_bg(ready=False, opened=False):
    svg = plate_front(83, 130, 40, 764, 560, IRON_TINT, IRON)
    screw(svg, 160, 70, 8), screw(svg, 864, 70, 8), screw(svg, 160, 570, 8), screw(svg, 864, 570, 8)
    # the two grooves the balls run in
    for y in (250,):
        svg.rect(180, y - 26, 664, 52, "#141719", 26)
        svg.line(200, y + 22, 824, y + 22, "#ffffff", 2, 0.15)
    # the hook for the weight
    svg.rect(462, 60, 100, 110, "#15181a", 10)
    if ready:
        svg.line(512, 60, 512, 96, IRON[2], 5)
        weight_shape(svg, 512, 130, 34)
    if not ready:
        # before the weight hangs, the buttons and the balls sit still in the art
        for bx, right in ((320, False), (704, True)):
            button_face(svg, bx, 468, right)
        sphere(svg, 440, 250, 26, BRASS)
        sphere(svg, 584, 250, 26, BRASS)
    # the shutter in the middle
    if opened:
        svg.rect(442, 300, 140, 130, "#0d0f10", 8, "#000000", 3)
    else:
        svg.rect(442, 300, 140, 130, svg.linear([(0, IRON[0]), (1, IRON[2])]), 8, "#1b1e20", 3)
        svg.line(452, 365, 572, 365, "#1b1e20", 3)
    vignette(svg)
    return svg.text()


IRON_TINT = ("#5e666b", "#41484c", "#2a2f32")


def ball():
    svg = Svg(60, 60)
    sphere(svg, 30, 30, 26, BRASS)
    return svg.text()


def button_face(svg, cx, cy, right):
    """A brass push button in its iron ring, an arrow cut into it."""
    svg.shadow(cx + 4, cy + 52, 62, 12)
    svg.circle(cx, cy, 62, svg.linear([(0, IRON[0]), (1, IRON[2])]), "#1b1e20", 3)
    svg.circle(cx, cy - 4, 50, svg.radial([(0, BRASS[0]), (0.7, BRASS[1]), (1, BRASS[2])], 0.35, 0.3, 0.8), BRASS[2], 3)
    svg.path(arrow_path(cx, cy - 4, 62, right), INK)


def push_button(right):
    svg = Svg(140, 140)
    button_face(svg, 70, 70, right)
    return svg.text()


# ---- r1-zu: the room-1 cabinet ----

def zu_bg():
    svg = wooden_front(84, 160, 50, 704, 560)
    svg.rect(200, 90, 624, 480, "#1a120a", 8)
    svg.rect(220, 300, 584, 12, WOOD[2], 2)   # the shelf inside
    vignette(svg)
    return svg.text()


def cabinet_door(w, h, left):
    svg = Svg(w, h)
    wood_face(svg, 2, 2, w - 4, h - 4, 6)
    svg.rect(24, 24, w - 48, h - 48, None, 6, WOOD[2], 3)
    hx = w - 30 if left else 30
    svg.rect(hx - 5, h / 2 - 30, 10, 60, BRASS[1], 4, BRASS[2], 2)
    return svg.text()


# ---- r2-box: the disc box ----

DISC_XY = [(272, 300), (432, 300), (592, 300), (752, 300)]
DISC_R = 66


def box_bg(opened=False):
    svg = Svg(W, H)
    closeup_wall(svg, 85)
    svg.rect(0, 470, W, 170, svg.linear([(0, WOOD[0]), (1, WOOD[2])]))
    svg.shadow(512, 520, 460, 26)
    block(svg, 150, 170, 724, 330, 40, WOOD, 12, shadow=False)
    for cx, cy in DISC_XY:
        svg.circle(cx, cy, DISC_R + 10, "#1a120a", WOOD[2], 3)
    if opened:
        svg.rect(380, 430, 264, 120, svg.linear([(0, WOOD[1]), (1, WOOD[2])]), 6, WOOD[2], 3)
        svg.rect(392, 440, 240, 80, "#1a120a", 4)
    else:
        svg.rect(380, 440, 264, 40, "#3a2616", 6, WOOD[2], 2)
        svg.rect(492, 452, 40, 14, BRASS[1], 3)
    vignette(svg)
    return svg.text()


def disc(r=DISC_R):
    """A bronze disc with an arrow cut into it pointing up when upright."""
    s = 2 * r + 8
    svg = Svg(s, s)
    c = s / 2
    svg.circle(c, c, r, svg.radial([(0, BRASS[0]), (0.7, BRASS[1]), (1, BRASS[2])], 0.35, 0.3, 0.8), BRASS[2], 3)
    svg.circle(c, c, r * 0.8, None, BRASS[2], 2)
    svg.path(f"M{c} {c - r * 0.7}L{c + r * 0.42} {c - r * 0.1}L{c + r * 0.15} {c - r * 0.1}L{c + r * 0.15} {c + r * 0.55}"
             f"L{c - r * 0.15} {c + r * 0.55}L{c - r * 0.15} {c - r * 0.1}L{c - r * 0.42} {c - r * 0.1}Z", INK)
    return svg.text()


# ---- r2-pan: the symbol pan ----

PAN = (512, 232, 180)
PAN_BUTTONS = [(212 + k * 120, 492) for k in range(6)]


def pan_bg():
    svg = Svg(W, H)
    closeup_wall(svg, 86)
    cx, cy, r = PAN
    svg.circle(cx + 8, cy + 12, r + 12, "#000000", opacity=0.4)
    # the fixed left half
    svg.path(f"M{cx} {cy - r}A{r} {r} 0 0 0 {cx} {cy + r}Z",
             svg.linear([(0, BRASS[0]), (0.6, BRASS[1]), (1, BRASS[2])], 0, 0, 1, 1), BRASS[2], 4)
    svg.path(f"M{cx} {cy - r}A{r} {r} 0 0 1 {cx} {cy + r}Z", "#1a140c", "#000000", 3)
    svg.circle(cx, cy, 46, svg.radial([(0, "#3a3020"), (1, "#120d08")]), BRASS[2], 3)
    # the row of symbol buttons below
    bevel_panel(svg, 140, 440, 744, 104, IRON, 12)
    vignette(svg)
    return svg.text()


def pan_right(r=PAN[2]):
    svg = Svg(r + 6, 2 * r + 6)
    svg.path(f"M3 3A{r} {r} 0 0 1 3 {2 * r + 3}Z",
             svg.linear([(0, BRASS[0]), (0.6, BRASS[1]), (1, BRASS[2])], 0, 0, 1, 1), BRASS[2], 4)
    svg.path(f"M3 {r - 46 + 3}A46 46 0 0 1 3 {r + 46 + 3}", None, BRASS[2], 3)
    return svg.text()


def pan_cover():
    svg = Svg(96, 96)
    svg.circle(48, 48, 44, svg.radial([(0, BRASS[0]), (1, BRASS[2])], 0.35, 0.3, 0.8), BRASS[2], 3)
    svg.line(48, 10, 48, 86, BRASS[2], 3)
    return svg.text()


def rune_ring(r=PAN[2]):
    s = 2 * r + 60
    svg = Svg(s, s)
    c = s / 2
    svg.circle(c, c, r + 18, None, GLOW, 6, 0.8)
    for k in range(6):
        a = math.radians(-90 + 60 * k)
        draw_symbol(svg, k + 1, c + math.cos(a) * (r + 18), c + math.sin(a) * (r + 18), 14, "#fff2b8")
    return svg.text()


def symbol_button(m):
    svg = Svg(100, 90)
    svg.rect(4, 4, 92, 82, svg.linear([(0, BONE[0]), (1, BONE[2])]), 10, "#5a5446", 3)
    draw_symbol(svg, m, 50, 45, 30, INK)
    return svg.text()


def symbol_tile(m):
    svg = Svg(90, 100)
    svg.rect(4, 4, 82, 92, svg.linear([(0, "#3b2d20"), (1, "#1c140c")]), 8, BRASS[2], 3)
    draw_symbol(svg, m, 45, 50, 30, BRASS[0])
    return svg.text()


# ---- r2-y1: the runner's slot ----

def y1_bg(opened=False):
    svg = plate_front(87, 150, 50, 724, 540, IRON_TINT, IRON)
    svg.rect(190, 110, 644, 70, "#141719", 30)   # the runner's track
    svg.rect(352, 230, 320, 200, "#1b1e20", 14)  # the slot's seat
    if opened:
        svg.rect(412, 450, 200, 110, "#0b0d0e", 8, "#000000", 3)
    else:
        svg.rect(412, 450, 200, 110, svg.linear([(0, IRON[0]), (1, IRON[2])]), 8, "#1b1e20", 3)
        svg.circle(512, 505, 10, "#1b1e20")
    vignette(svg)
    return svg.text()


def runner():
    svg = Svg(120, 60)
    svg.rect(4, 4, 112, 52, svg.linear([(0, BRASS[0]), (0.5, BRASS[1]), (1, BRASS[2])]), 12, BRASS[2], 3)
    for x in (30, 60, 90):
        svg.line(x, 14, x, 46, BRASS[2], 3)
    return svg.text()


# ---- r2-wall-ge: the light-order clue ----

def wall_ge():
    # a slab with eight sunk dots where the lights stand, each with its number beside it
    svg = plate_front(88, 150, 40, 724, 540, BONE_TINT, BONE, 6)
    pts = [clue_light_xy(x, y) for x, y in LIGHT_SPOTS]
    for k in range(len(pts) - 1):
        (ax, ay), (bx, by) = pts[k], pts[k + 1]
        svg.line(ax, ay, bx, by, "#8b846f", 4, 0.7)
    for k, (x, y) in enumerate(pts):
        svg.circle(x, y, 22, svg.radial([(0, "#fff2b8"), (1, BRASS[2])], 0.4, 0.35, 0.8), BRASS[2], 3)
        draw_number(svg, str(k + 1), x, y - 48, 34, INK, 5)
    vignette(svg)
    return svg.text()


BONE_TINT = ("#c9c0a8", "#a39a84", "#7a725f")


def clue_light_xy(x, y):
    """Where the clue draws a light: the light box's layout, shrunk onto the slab."""
    return 170 + (x - 150) * 0.85, 90 + (y - 60) * 0.98


# ---- r3-w1 / r3-w2: the gauges ----

GAUGE = (470, 280, 190)
GAUGE_SOCKET = (760, 380)   # top left of the piece's socket, 140 x 120


def gauge_bg(rim, emblem):
    svg = Svg(W, H)
    closeup_wall(svg, 89)
    cx, cy, r = GAUGE
    svg.circle(cx + 10, cy + 14, r + 24, "#000000", opacity=0.4)
    svg.circle(cx, cy, r + 22, svg.linear([(0, IRON[0]), (1, IRON[2])], 0, 0, 1, 1), "#1b1e20", 4)
    svg.circle(cx, cy, r, svg.radial([(0, "#fbf6e6"), (1, "#c9bfa3")], 0.4, 0.35, 0.8), rim, 14)
    for k in range(12):
        a = math.radians(-90 + 30 * k)
        svg.line(cx + math.cos(a) * r * 0.74, cy + math.sin(a) * r * 0.74, cx + math.cos(a) * r * 0.9,
                 cy + math.sin(a) * r * 0.9, INK, 6 if k % 3 == 0 else 3)
    # the socket of its piece, beside the dial, marked with the piece's emblem
    bevel_panel(svg, GAUGE_SOCKET[0], GAUGE_SOCKET[1], 140, 120, IRON, 12)
    emblem(svg, GAUGE_SOCKET[0] + 70, GAUGE_SOCKET[1] + 60)
    vignette(svg)
    return svg.text()


def gauge_cover(rim):
    cx, cy, r = GAUGE
    svg = Svg(2 * r + 20, 2 * r + 20)
    c = r + 10
    svg.circle(c, c, r + 4, svg.linear([(0, IRON[0]), (0.5, IRON[1]), (1, IRON[2])], 0, 0, 1, 1), rim, 6)
    for k in range(8):
        a = math.radians(22.5 + 45 * k)
        svg.line(c, c, c + math.cos(a) * r, c + math.sin(a) * r, "#1b1e20", 3)
    svg.circle(c, c, 22, BRASS[1], BRASS[2], 3)
    return svg.text()


def needle():
    svg = Svg(40, 200)
    svg.path("M20 2L30 150L20 190L10 150Z", svg.linear([(0, "#3a1a10"), (1, INK)], 0, 0, 1, 0), "#120a05", 2)
    svg.circle(20, 160, 14, BRASS[1], BRASS[2], 3)
    return svg.text()


# ---- r3-wb: the eight lights ----

def wb_bg(opened=False):
    svg = plate_front(90, 150, 40, 724, 560, IRON_TINT, IRON)
    for x, y in LIGHT_SPOTS:
        svg.circle(x, y, 44, "#15181a")
        svg.circle(x, y, 36, svg.radial([(0, "#4a4030"), (1, "#1e1a12")], 0.4, 0.35, 0.8), BRASS[2], 3)
    if opened:
        svg.rect(820, 480, 0, 0, "#000000")
    vignette(svg)
    return svg.text()


def light_lit():
    svg = Svg(100, 100)
    svg.circle(50, 50, 48, svg.radial([(0, GLOW, 0.7), (1, GLOW, 0)]))
    svg.circle(50, 50, 36, svg.radial([(0, "#ffffff"), (0.5, "#fff2b8"), (1, BRASS[1])], 0.4, 0.35, 0.8), BRASS[2], 3)
    return svg.text()


def hatch_open():
    """A small hatch in the box, its lid swung down."""
    svg = Svg(200, 190)
    svg.rect(4, 4, 192, 130, svg.linear([(0, "#050606"), (1, "#1e2224")]), 10, "#000000", 3)
    svg.rect(4, 4, 192, 14, "#000000", 8, opacity=0.5)
    svg.poly([(4, 134), (196, 134), (206, 182), (-6, 182)], svg.linear([(0, IRON[0]), (1, IRON[2])]), "#1b1e20", 2)
    svg.circle(100, 160, 6, BRASS[1], BRASS[2], 1)
    return svg.text()


# ---- r3-zu: the button lock ----

def zu3_bg():
    svg = wooden_front(91, 150, 40, 724, 570, floor=598)
    bevel_panel(svg, 200, 80, 624, 150, ("#6b5a44", "#2b2118", "#120d08"), 10)
    bevel_panel(svg, 250, 425, 524, 130, IRON, 12)
    svg.rect(330, 260, 364, 150, "#1a120a", 8, WOOD[2], 3)   # the drawer's opening
    vignette(svg)
    return svg.text()


def number_button(m):
    svg = Svg(110, 110)
    svg.circle(55, 55, 50, svg.radial([(0, BONE[0]), (0.7, BONE[1]), (1, BONE[2])], 0.35, 0.3, 0.8), "#5a5446", 3)
    pips(svg, m, 55, 55, 70, INK)
    return svg.text()


def drawer():
    svg = Svg(364, 150)
    wood_face(svg, 2, 2, 360, 146, 6)
    svg.rect(152, 60, 60, 18, BRASS[1], 4, BRASS[2], 2)
    return svg.text()


# ---- r4-frame: the frame clue ----

def frame_bg():
    svg = Svg(W, H)
    closeup_wall(svg, 92)
    svg.shadow(512, 620, 380, 20)
    svg.rect(222, 30, 580, 560, svg.linear([(0, BRASS[0]), (0.5, BRASS[1]), (1, BRASS[2])], 0, 0, 1, 1), 10, BRASS[2], 4)
    svg.rect(262, 70, 500, 420, "#1a140c", 4)
    # behind the painting: a panel of five marks
    bevel_panel(svg, 292, 170, 440, 140, BONE, 10)
    svg.rect(452, 490, 120, 56, "#1a140c", 8)   # the slot for the piece
    vignette(svg)
    return svg.text()


def painting():
    svg = Svg(500, 420)
    svg.rect(0, 0, 500, 420, svg.linear([(0, "#3d5a6e"), (1, "#23333f")]))
    svg.path("M0 300Q120 200 250 260T500 230L500 420L0 420Z", svg.linear([(0, "#5b7d4c"), (1, "#2f4526")]))
    svg.circle(370, 110, 46, "#f0d890", opacity=0.85)
    svg.rect(0, 0, 500, 420, None, 0, "#0e0a06", 6)
    return svg.text()


def mark_tile(m):
    svg = Svg(76, 100)
    svg.rect(2, 2, 72, 96, svg.linear([(0, BONE[0]), (1, BONE[2])]), 8, "#5a5446", 2)
    pips(svg, m, 38, 50, 66, INK)
    return svg.text()


# ---- r4-zu: the locked cabinet and its top ----

def zu4_bg(opened=False):
    svg = Svg(W, H)
    closeup_wall(svg, 93, floor=596)
    svg.shadow(512, 630, 420, 22)
    block(svg, 212, 230, 600, 380, 40, WOOD, 10, shadow=False)
    if opened:
        svg.rect(240, 256, 544, 330, "#1a120a", 6)
        svg.rect(250, 430, 524, 12, WOOD[2])
        svg.poly([(240, 256), (190, 236), (190, 610), (240, 586)], svg.linear([(0, WOOD[2]), (1, WOOD[1])], 0, 0, 1, 0))
        svg.poly([(784, 256), (834, 236), (834, 610), (784, 586)], svg.linear([(0, WOOD[1]), (1, WOOD[2])], 0, 0, 1, 0))
    else:
        wood_face(svg, 240, 256, 272, 330, 6)
        wood_face(svg, 512, 256, 272, 330, 6)
        svg.rect(482, 370, 60, 90, BRASS[1], 8, BRASS[2], 3)
        svg.circle(512, 398, 10, INK)
        svg.rect(508, 398, 8, 30, INK)
    vignette(svg)
    return svg.text()


def top_face(k):
    """The turning top on each of its positions: a carved cube showing another face."""
    svg = Svg(220, 200)
    svg.shadow(110, 190, 100, 12)
    block(svg, 30, 60, 150, 126, 34, BONE, 8, shadow=False)
    marks = [lambda: svg.circle(105, 123, 34, None, "#6f6856", 6),
             lambda: svg.poly([(105, 85), (145, 160), (65, 160)], None, "#6f6856", 6),
             lambda: svg.rect(60, 90, 90, 66, "#3a3020", 10),   # the hollow face holds the symbol
             lambda: svg.line(70, 123, 140, 123, "#6f6856", 8)]
    marks[k]()
    return svg.text()


# ---- r4-zudi: the wheels ----

def zudi_bg(stage):
    svg = Svg(W, H)
    closeup_wall(svg, 94, floor=580)
    svg.shadow(512, 630, 440, 22)
    block(svg, 170, 150, 684, 440, 40, WOOD, 10, shadow=False)
    if stage == "wait":
        round_socket(svg, 512, 360, 70)
    else:
        bevel_panel(svg, 232, 200, 560, 200, ("#6b5a44", "#2b2118", "#120d08"), 12)
    if stage == "open":
        svg.rect(412, 430, 200, 130, "#1a120a", 8, WOOD[2], 3)
    vignette(svg)
    return svg.text()


def wheel():
    svg = Svg(110, 170)
    svg.rect(4, 4, 102, 162, svg.linear([(0, "#6f6856"), (0.2, BONE[0]), (0.5, "#ffffff"), (0.8, BONE[1]),
                                         (1, "#6f6856")]), 14, "#3a3428", 3)
    svg.line(10, 40, 100, 40, "#8b846f", 2)
    svg.line(10, 130, 100, 130, "#8b846f", 2)
    return svg.text()


def round_button():
    svg = Svg(140, 140)
    svg.circle(70, 70, 64, svg.radial([(0, "#ff8a6a"), (0.6, "#c0392b"), (1, "#6e1a10")], 0.35, 0.3, 0.8), "#4a1208", 4)
    svg.ellipse(48, 46, 20, 12, "#ffffff", opacity=0.4)
    return svg.text()


# ---- r4-gui: the sliding door ----

GUI_DOOR = (340, 150)       # the sliding door's top left, shut; it slides 200 to the left
GUI_SOCKET = (790, 250)


def gui_bg():
    svg = Svg(W, H)
    closeup_wall(svg, 95, floor=590)
    svg.shadow(512, 620, 440, 24)
    block(svg, 130, 80, 764, 520, 40, WOOD, 12, shadow=False)
    # the compartment behind the door, lit a little from the open side
    svg.rect(GUI_DOOR[0], 150, 440, 330, svg.linear([(0, "#0d0805"), (1, "#2a1a0e")], 0, 0, 1, 0), 8)
    svg.rect(GUI_DOOR[0], 440, 440, 14, WOOD[2])
    svg.rect(GUI_DOOR[0] - 200, 140, 650, 10, IRON[1], 3, IRON[2], 1)   # the door's rails
    svg.rect(GUI_DOOR[0] - 200, 480, 650, 10, IRON[1], 3, IRON[2], 1)
    bevel_panel(svg, GUI_SOCKET[0], GUI_SOCKET[1], 80, 100, IRON, 10)   # the socket for the piece
    vignette(svg)
    return svg.text()


def sliding_door():
    svg = Svg(440, 330)
    wood_face(svg, 0, 0, 440, 330, 4)
    svg.rect(22, 22, 396, 286, None, 6, WOOD[2], 3)
    svg.rect(380, 140, 16, 50, BRASS[1], 4, BRASS[2], 2)
    return svg.text()


# ---- r4-gui-bottom: the arrow clue ----

def gui_bottom_bg():
    svg = Svg(W, H)
    svg.rect(0, 0, W, H, "#1a120a")
    # the bottom shelf of the cabinet seen from above: its floor board and its sides
    svg.poly([(80, 120), (944, 120), (1024, 640), (0, 640)], svg.linear([(0, WOOD[2]), (0.4, WOOD[1]), (1, WOOD[0])]))
    for k in range(1, 6):
        y = 120 + k * 90
        svg.line(80 - k * 14, y, 944 + k * 14, y, WOOD[2], 2, 0.5)
    svg.rect(0, 0, W, 120, svg.linear([(0, "#0d0805"), (1, "#2a1a0e")]))
    svg.rect(0, 0, W, H, svg.radial([(0, GLOW, 0.18), (1, GLOW, 0)], 200, 100, 700, user=True))
    vignette(svg)
    return svg.text()


def painted_arrow(right):
    svg = Svg(84, 56)
    svg.path(arrow_path(42, 28, 76, right), "#f4efe2", "#c9bfa3", 3)
    return svg.text()

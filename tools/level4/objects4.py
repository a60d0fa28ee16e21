"""Level 4's furniture and fittings, each drawn once on its own canvas and
placed scaled into the rooms and the close-ups, so an object looks the same
from afar and near. Light comes from the upper left."""

import math

from svgkit import (BRONZE, INK, IRON, JADE, MORTAR, STONE, WOOD, Svg, arrow_pts, bevel_rect, circle_path,
                    contact_shadow, fmt, glow, mix, star_points, stone_blocks, text_path)

# ---- the room around everything ----

WALL = (140, 56, 884, 440)  # the back wall: left, top, right, bottom
VX = 512                    # where the floor's joints meet


def room_shell(s, seed, torches=()):
    """Ceiling beams, the back wall, two side walls in perspective and the
    flagged floor, with torch light pooling on the walls."""
    from svgkit import floor_tiles, quad_blocks
    l, t, r, b = WALL
    floor_tiles(s, b, 640, VX, 5, 9, seed=seed)
    s.poly([(0, 0), (l, t), (l, b), (0, 640)], MORTAR)
    quad_blocks(s, [(0, -40), (l, t), (l, b), (0, 700)], 3, 9, seed + 1, shade=0.28)
    quad_blocks(s, [(r, t), (1024, -40), (1024, 700), (r, b)], 3, 9, seed + 2, shade=0.42)
    stone_blocks(s, l, t, r - l, b - t, 93, 48, seed + 3)
    # Ceiling: dark planks between beams running away from the viewer.
    s.poly([(0, 0), (1024, 0), (r, t), (l, t)], s.lin([(0, "#1e150d"), (1, "#3b2a1c")]))
    for k in range(7):
        x0 = -60 + k * 190
        x1 = l + (r - l) * k / 6
        s.poly([(x0 - 22, 0), (x0 + 22, 0), (x1 + 6, t), (x1 - 6, t)], s.lin([(0, WOOD[2]), (1, WOOD[1])]), INK, 1.5)
    s.rect(l - 4, t - 6, r - l + 8, 10, s.lin([(0, WOOD[1]), (1, WOOD[2])]), INK, 1.5)
    # The wall's foot and the corners sink into shadow.
    s.rect(l, b - 26, r - l, 26, s.lin([(0, "#000", 0), (1, "#000", 0.45)]))
    s.poly([(l - 3, t), (l + 3, t), (l + 3, b), (l - 3, b)], "#000", None, 0, 0.35)
    s.poly([(r - 3, t), (r + 3, t), (r + 3, b), (r - 3, b)], "#000", None, 0, 0.45)
    for x, y in torches:
        torch(s, x, y)


def torch(s, x, y):
    """A torch in an iron bracket, and the warm light it throws."""
    glow(s, x, y - 10, 210, "#ffcf7a", 0.7)
    s.rect(x - 5, y, 10, 52, s.lin([(0, WOOD[0]), (1, WOOD[2])], 0, 0, 1, 0), INK, 1.5, 3)
    s.path(f"M{x - 16} {y + 36} h32 l-8 14 h-16 z", s.lin([(0, IRON[1]), (1, IRON[2])]), INK, 1.5)
    s.path(f"M{x} {y - 34} C{x + 14} {y - 14} {x + 12} {y} {x} {y + 2} C{x - 12} {y} {x - 14} {y - 14} {x} {y - 34} Z",
           s.lin([(0, "#fff2b0"), (0.5, "#ffb23c"), (1, "#d8561a")]), None, 0)
    s.path(f"M{x} {y - 18} C{x + 6} {y - 8} {x + 5} {y - 1} {x} {y} C{x - 5} {y - 1} {x - 6} {y - 8} {x} {y - 18} Z",
           "#fffbe6", None, 0, 0.85)


def closeup_wall(s, seed, bw=186, bh=96, floor_y=None, cols=STONE):
    """The back of a close-up: big stone blocks, a floor if the object
    stands, the light falling from the upper left."""
    stone_blocks(s, 0, 0, s.w, floor_y or s.h, bw, bh, seed, cols)
    if floor_y:
        from svgkit import floor_tiles
        floor_tiles(s, floor_y, s.h, s.w / 2, 3, 5, seed=seed + 9)
        s.rect(0, floor_y - 30, s.w, 30, s.lin([(0, "#000", 0), (1, "#000", 0.5)]))
    s.rect(0, 0, s.w, s.h, s.rad([(0, "#ffd79a", 0.16), (1, "#ffd79a", 0)], cx=0.2, cy=0.1, r=0.7))


def finish(s, op=0.6, light=(0.42, 0.38)):
    from svgkit import vignette
    vignette(s, op, *light)


# ---- furniture, each on its own canvas ----

def urn(s, painted=False):
    """A tall clay jar, 200 x 300, standing on its base at y = 300; its lid
    is drawn apart (urn_lid)."""
    contact_shadow(s, 104, 296, 92, 16)
    body = "M60 40 C20 80 10 170 40 250 C52 282 70 296 100 296 C130 296 148 282 160 250 C190 170 180 80 140 40 Z"
    s.path(body, s.lin([(0, "#d58f5a"), (0.35, "#b5683a"), (0.75, "#7a3f1e"), (1, "#4e2610")], 0, 0, 1, 0), INK, 3)
    s.path("M62 60 C40 100 34 160 48 220", None, "#f4c296", 6, 0.35)
    for y in (90, 118):
        s.path(f"M{34 if y == 90 else 26} {y} C80 {y + 14} 120 {y + 14} {166 if y == 90 else 174} {y}", None, "#5a2a10",
               3, 0.7)
    s.rect(58, 26, 84, 20, s.lin([(0, "#c27a48"), (1, "#6e3818")]), INK, 3, 4)
    if painted:
        # A painted band: the tiles of the wall, light and dark, in their grid.
        s.path("M30 140 C80 154 120 154 170 140 L172 236 C120 250 80 250 28 236 Z", "#3a1e0e", INK, 2, 0.9)


def urn_lid(s):
    """The jar's lid, 120 x 50, its knob on top."""
    s.ellipse(60, 34, 54, 14, s.lin([(0, "#d08a54"), (1, "#6a3416")], 0, 0, 1, 1), INK, 3)
    s.rect(48, 8, 24, 24, s.lin([(0, "#c27a48"), (1, "#5e2c12")], 0, 0, 1, 0), INK, 3, 8)


def desk(s):
    """The wooden desk seen from the front, 360 x 240, feet at y = 240: a
    dial plate on its top rail, a drawer and a small locked cabinet."""
    contact_shadow(s, 184, 236, 178, 16)
    s.rect(0, 0, 360, 26, s.lin([(0, "#a8703e"), (1, WOOD[2])]), INK, 3, 4)
    s.rect(10, 26, 340, 150, s.lin([(0, WOOD[1]), (1, WOOD[2])], 0, 0, 1, 1), INK, 3)
    for x, w in ((14, 22), (324, 22)):
        s.rect(x, 170, w, 68, s.lin([(0, WOOD[1]), (1, WOOD[2])], 0, 0, 1, 0), INK, 3)
    s.rect(30, 36, 200, 56, s.lin([(0, BRONZE[1]), (1, BRONZE[2])]), INK, 2.5, 5)
    for k in range(4):
        s.rect(42 + k * 46, 44, 36, 40, s.lin([(0, BRONZE[0]), (1, BRONZE[2])], 0, 0, 1, 0), INK, 2, 4)
    s.rect(30, 104, 200, 58, s.lin([(0, "#8a5a32"), (1, "#4a2c14")]), INK, 2.5, 3)
    s.rect(112, 126, 36, 12, BRONZE[1], INK, 2, 4)
    s.rect(244, 40, 94, 122, s.lin([(0, "#7a4a26"), (1, "#3e2410")], 0, 0, 1, 1), INK, 2.5, 3)
    s.rect(282, 84, 18, 30, s.lin([(0, IRON[0]), (1, IRON[2])]), INK, 2, 3)
    s.circle(291, 95, 3.5, "#111")
    s.line(16, 6, 344, 6, "#e0a870", 2, 0.5)


def ring_panel(s):
    """The bronze number panel, 240 x 180: a display and four rings."""
    s.rect(4, 8, 236, 176, "#000", None, 0, 10, op=0.35)
    bevel_rect(s, 0, 0, 232, 172, BRONZE, 10)
    s.rect(56, 14, 120, 50, "#1a130c", INK, 2.5, 6)
    for k in range(4):
        cx = 36 + k * 54
        s.circle(cx, 118, 22, s.rad([(0, IRON[0]), (1, IRON[2])], fx=0.35, fy=0.35), INK, 2.5)
        s.circle(cx, 118, 8, IRON[2], INK, 1.5)


def monster(s, fang=True):
    """A carved jade monster's head, 300 x 280, its jaw holding two fangs;
    without `fang` the right one is missing."""
    s.path("M30 130 C20 60 80 10 150 10 C220 10 280 60 270 130 C266 180 240 230 200 262 L100 262 C60 230 34 180 30 130 Z",
           s.lin([(0, JADE[0]), (0.5, JADE[1]), (1, JADE[2])], 0, 0, 1, 1), INK, 3)
    for side in (1, -1):
        x = 150 - side * 120
        s.path(f"M{x} 60 L{x - side * 28} 0 L{x + side * 30} 44 Z", s.lin([(0, JADE[0]), (1, JADE[2])]), INK, 3)
    s.path("M70 70 C100 50 130 60 140 84 L100 100 Z M230 70 C200 50 170 60 160 84 L200 100 Z", JADE[2], INK, 2.5)
    for x in (105, 195):
        s.circle(x, 104, 18, s.rad([(0, "#ffe07a"), (1, "#b8701a")], fx=0.4, fy=0.4), INK, 2.5)
        s.circle(x + 3, 106, 7, "#1a0e04")
    s.path("M130 130 L150 160 L170 130 Z", JADE[2], INK, 2)
    s.path("M70 190 C110 176 190 176 230 190 L222 238 C180 250 120 250 78 238 Z", "#1a0c08", INK, 3)
    s.path("M92 190 L104 226 L116 188 Z", "#f4ecd8", INK, 2)
    if fang:
        s.path("M184 188 L196 226 L208 190 Z", "#f4ecd8", INK, 2)
    s.path("M60 40 C90 24 120 20 150 20", None, "#c8f0e0", 4, 0.4)


def pillar(s, cols=STONE, socket=True):
    """A square stone pillar, 120 x 360, with a button socket at mid height."""
    contact_shadow(s, 62, 356, 66, 10)
    s.rect(10, 0, 100, 356, s.lin([(0, cols[0]), (0.55, cols[1]), (1, cols[2])], 0, 0, 1, 0), INK, 3)
    s.rect(0, 0, 120, 26, s.lin([(0, cols[0]), (1, cols[2])]), INK, 3, 3)
    s.rect(0, 330, 120, 28, s.lin([(0, cols[1]), (1, cols[2])]), INK, 3, 3)
    for y in (90, 250):
        s.line(12, y, 108, y, MORTAR, 2, 0.6)
    if socket:
        s.rect(36, 150, 48, 48, "#1c140c", INK, 2.5, 4)
        s.rect(40, 154, 40, 8, "#000", None, 0, 2, op=0.5)


def stool(s):
    """A round stone seat, 220 x 160, with a star-shaped socket on top."""
    contact_shadow(s, 112, 152, 112, 14)
    s.path("M10 50 L10 130 C10 160 210 160 210 130 L210 50 Z",
           s.lin([(0, STONE[0]), (0.5, STONE[1]), (1, STONE[2])], 0, 0, 1, 0), INK, 3)
    s.ellipse(110, 50, 100, 34, s.lin([(0, mix(STONE[0], "#ffffff", 0.2)), (1, STONE[1])], 0, 0, 1, 1), INK, 3)
    s.poly([(110 + 36 * p[0] / 40, 50 + 13 * p[1] / 40) for p in
            [((x - 110) , (y - 50)) for x, y in star_points(110, 50, 40, 17)]], "#24180e", INK, 2)


def exit_door(s, open_=False):
    """The exit door in its stone arch, 240 x 380, its foot at y = 380."""
    s.path("M0 380 L0 90 C0 30 50 0 120 0 C190 0 240 30 240 90 L240 380 Z",
           s.lin([(0, STONE[0]), (1, STONE[2])], 0, 0, 1, 1), INK, 3)
    s.path("M20 380 L20 96 C20 50 60 22 120 22 C180 22 220 50 220 96 L220 380 Z", "#120c07", INK, 2)
    if open_:
        s.path("M24 380 L24 98 C24 54 62 26 120 26 C178 26 216 54 216 98 L216 380 Z",
               s.rad([(0, "#fff0c0"), (0.5, "#d8a860"), (1, "#3a2412")], cy=0.75, r=0.7))
        s.path("M24 380 L24 98 C24 70 40 50 60 40 L60 370 Z", s.lin([(0, WOOD[1]), (1, WOOD[2])], 0, 0, 1, 0), INK, 2)
    else:
        s.path("M24 380 L24 98 C24 54 62 26 120 26 C178 26 216 54 216 98 L216 380 Z",
               s.lin([(0, "#9a6438"), (0.5, WOOD[1]), (1, WOOD[2])], 0, 0, 1, 0), INK, 2.5)
        for x in (72, 120, 168):
            s.line(x, 34 if x == 120 else 44, x, 378, "#2e1a0a", 2.5, 0.8)
        for y in (120, 300):
            s.rect(26, y, 188, 16, s.lin([(0, IRON[1]), (1, IRON[2])]), INK, 2)
            for x in range(40, 214, 34):
                s.circle(x, y + 8, 3.5, IRON[0], INK, 1)
        s.circle(184, 220, 12, s.lin([(0, BRONZE[0]), (1, BRONZE[2])]), INK, 2)
        s.rect(180, 236, 8, 20, "#0a0604", None, 0, 3)


def wall_box(s, cols=IRON):
    """An iron box set into the wall, 160 x 130."""
    s.rect(6, 8, 156, 126, "#000", None, 0, 8, op=0.4)
    bevel_rect(s, 0, 0, 150, 120, cols, 8)
    for x, y in ((12, 12), (138, 12), (12, 108), (138, 108)):
        s.circle(x, y, 5, cols[0], INK, 1.5)


def lamp_pillar(s, lit=False):
    """A slim stone lamp post, 120 x 400, its lamp niche at the top."""
    contact_shadow(s, 62, 396, 60, 10)
    s.rect(30, 130, 60, 266, s.lin([(0, STONE[0]), (0.5, STONE[1]), (1, STONE[2])], 0, 0, 1, 0), INK, 3)
    s.rect(16, 380, 88, 18, s.lin([(0, STONE[1]), (1, STONE[2])]), INK, 3, 3)
    s.path("M10 130 L20 20 L60 0 L100 20 L110 130 Z", s.lin([(0, STONE[0]), (1, STONE[2])], 0, 0, 1, 1), INK, 3)
    s.path("M30 118 L36 40 L84 40 L90 118 Z", "#120c07", INK, 2)
    if lit:
        glow(s, 60, 80, 110, "#bff4ff", 0.7)
        s.path("M30 118 L36 40 L84 40 L90 118 Z", s.rad([(0, "#ffffff"), (0.5, "#9fe8ff"), (1, "#2a6a80")]), INK, 2)


def pedestal(s):
    """A stone base, 220 x 200, with a round socket on its top."""
    contact_shadow(s, 112, 194, 112, 14)
    s.rect(20, 56, 180, 138, s.lin([(0, STONE[0]), (0.5, STONE[1]), (1, STONE[2])], 0, 0, 1, 0), INK, 3)
    s.poly([(0, 56), (220, 56), (200, 20), (20, 20)], s.lin([(0, mix(STONE[0], "#ffffff", 0.2)), (1, STONE[1])]), INK, 3)
    s.ellipse(110, 38, 46, 12, "#20160c", INK, 2)
    s.rect(10, 180, 200, 18, s.lin([(0, STONE[1]), (1, STONE[2])]), INK, 3, 3)
    s.line(40, 100, 180, 100, MORTAR, 2, 0.5)


def hatch(s, chain=False):
    """The small door in the wall, 200 x 240, with the crank's socket on its
    left; its leaf hangs from a pulley by the chain once the chain is in."""
    s.rect(40, 10, 156, 226, s.lin([(0, STONE[1]), (1, STONE[2])]), INK, 3, 4)
    s.rect(52, 40, 132, 190, s.lin([(0, IRON[1]), (0.5, "#4a5058"), (1, IRON[2])], 0, 0, 1, 0), INK, 2.5)
    for y in (70, 130, 190):
        s.line(56, y, 180, y, "#23272c", 2.5, 0.8)
    s.circle(118, 22, 12, s.rad([(0, IRON[0]), (1, IRON[2])]), INK, 2)
    s.circle(16, 120, 14, "#1b1e22", INK, 2.5)
    s.rect(112, 40, 12, 8, IRON[2], INK, 1.5, 2)


def chains_on_wall(s):
    """Two chains hanging from an iron plate, 160 x 280, held by a pin."""
    s.rect(20, 0, 120, 34, s.lin([(0, IRON[0]), (1, IRON[2])]), INK, 2.5, 4)
    for x in (44, 116):
        for k in range(9):
            y = 40 + k * 26
            if k % 2 == 0:
                s.ellipse(x, y, 9, 15, None, IRON[1], 5)
            else:
                s.rect(x - 3, y - 14, 6, 28, IRON[2], INK, 1, 3)
    s.rect(24, 250, 112, 26, s.lin([(0, IRON[1]), (1, IRON[2])]), INK, 2.5, 4)
    s.rect(72, 244, 16, 38, s.lin([(0, BRONZE[0]), (1, BRONZE[2])]), INK, 2, 3)


def tile_grid(s, faces):
    """The sixteen wall tiles small, 160 x 160, as the room shows them: each
    face 1 light, 2 dark."""
    s.rect(0, 0, 160, 160, "#2a1e14", INK, 3, 6)
    for k, f in enumerate(faces):
        x, y = 8 + (k % 4) * 37, 8 + (k // 4) * 37
        col = ("#d8b888", "#9a7a54") if f == 1 else ("#4a4038", "#2a221c")
        s.rect(x, y, 33, 33, s.lin([(0, col[0]), (1, col[1])], 0, 0, 1, 1), INK, 1.5, 3)


def panel_lock(s):
    """The exit's lock panel, 150 x 150, a bronze plate round a keyhole."""
    s.rect(5, 6, 146, 146, "#000", None, 0, 10, op=0.35)
    bevel_rect(s, 0, 0, 140, 140, BRONZE, 12)
    s.circle(70, 62, 24, "#1a120a", INK, 2.5)
    s.path("M62 70 L78 70 L84 110 L56 110 Z", "#1a120a", INK, 2.5)
    for x, y in ((16, 16), (124, 16), (16, 124), (124, 124)):
        s.circle(x, y, 5, BRONZE[0], INK, 1.5)


def cross_box(s):
    """The wall box with four carved arrows round its middle, 160 x 160."""
    s.rect(6, 8, 154, 154, "#000", None, 0, 10, op=0.35)
    bevel_rect(s, 0, 0, 150, 150, STONE, 10)
    s.circle(75, 75, 16, STONE[2], INK, 2)
    for d, (x, y) in {"left": (32, 75), "up": (75, 32), "right": (118, 75), "down": (75, 118)}.items():
        s.poly(arrow_pts(x, y, 26, d), STONE[2], INK, 1.5)


def digits_plate(s, text, w, h, size, col="#f4d58a"):
    """Digits lit on a dark plate: the plate w x h, digits `size` high."""
    s.rect(0, 0, w, h, "#140e08", INK, 2.5, 6)
    tw = len(text) * size * 0.85 - size * 0.25
    s.path(text_path(text, (w - tw) / 2, (h - size) / 2, size), col)

"""Level 8's pictures: the four rooms, the close-ups, their moving parts and
the item pictures. Each function returns the SVG text of one picture."""

import math
import random

from svg import (mix, BONE, BRASS, GLOW, INK, IRON, STONE, WOOD, Svg, arrow_path, bevel_panel, block, draw_number,
                 draw_symbol, pips, screw, sphere)

W, H = 1024, 640

# Where the eight lights of the light box stand, n1 to n8 (close-up coordinates);
# the wall clue of room 2 shows the same layout with each light's number.
LIGHT_SPOTS = [(300, 170), (520, 130), (720, 210), (640, 350), (430, 310), (250, 400), (470, 480), (730, 470)]
# The tiles of the tile panel: 4 x 4, b1 at the top left, row by row.
TILE_ORIGIN, TILE_STEP, TILE_SIZE = (250, 110), 104, 92


# ---- walls, floors and rooms ----

def stones(svg, x0, y0, x1, y1, rows, seed, tint=STONE, width=110):
    """Stone courses: each block a little different, lit from the upper left."""
    rnd = random.Random(seed)
    h = (y1 - y0) / rows
    for r in range(rows):
        y = y0 + r * h
        x = x0 - (width / 2 if r % 2 else 0)
        while x < x1:
            w = width * rnd.uniform(0.8, 1.2)
            bx, bw = max(x, x0), min(x + w, x1) - max(x, x0)
            if bw > 4:
                shade = rnd.uniform(-0.06, 0.06)
                f = svg.linear([(0, mix(tint[0], "#ffffff", max(shade, 0))), (1, mix(tint[1], "#000000", max(-shade, 0)))],
                               0, 0, 0.6, 1)
                svg.rect(bx + 2, y + 2, bw - 4, h - 4, f, 3)
                svg.line(bx + 3, y + 3, bx + bw - 3, y + 3, "#ffffff", 1.2, 0.18)
                svg.line(bx + 3, y + h - 3, bx + bw - 3, y + h - 3, "#000000", 1.5, 0.3)
            x += w


BACK = (120, 70, 904, 440)   # the back wall of every room


def room_shell(svg, seed, tint=STONE):
    x0, y0, x1, y1 = BACK
    svg.rect(0, 0, W, H, "#1d2422")
    # ceiling with beams running into the room
    svg.poly([(0, 0), (W, 0), (x1, y0), (x0, y0)], svg.linear([(0, "#171d1c"), (1, "#2c3533")]))
    for k in range(7):
        bx = 60 + k * 150
        tx = x0 + (bx / W) * (x1 - x0)
        svg.poly([(bx - 18, 0), (bx + 18, 0), (tx + 7, y0), (tx - 7, y0)], svg.linear([(0, WOOD[2]), (1, "#2a1a0e")]))
    # back wall
    svg.rect(x0, y0, x1 - x0, y1 - y0, tint[2])
    stones(svg, x0, y0, x1, y1, 8, seed, tint)
    # side walls, darker, in perspective
    svg.poly([(0, 0), (x0, y0), (x0, y1), (0, H)], svg.linear([(0, mix(tint[1], "#000000", 0.2)), (1, "#161c1b")], 0, 0, 1, 0))
    svg.poly([(W, 0), (x1, y0), (x1, y1), (W, H)], svg.linear([(0, "#101413"), (1, mix(tint[1], "#000000", 0.45))], 0, 0, 1, 0))
    for k in range(1, 8):
        t = k / 8
        svg.line(0, t * H, x0, y0 + t * (y1 - y0), "#000000", 2, 0.35)
        svg.line(W, t * H, x1, y0 + t * (y1 - y0), "#000000", 2, 0.45)
    # floor boards converging on the back wall
    svg.poly([(x0, y1), (x1, y1), (W, H), (0, H)], svg.linear([(0, "#3d2a1b"), (1, "#5e412a")]))
    for k in range(13):
        t = k / 12
        svg.line(x0 + t * (x1 - x0), y1, -80 + t * (W + 160), H, "#22160c", 2.5, 0.8)
    for y in (470, 520, 590):
        t = (y - y1) / (H - y1)
        svg.line(x0 - t * x0, y, x1 + t * (W - x1), y, "#22160c", 1.5, 0.35)
    # the skirting where wall meets floor
    svg.rect(x0, y1 - 8, x1 - x0, 12, svg.linear([(0, "#2a201a"), (1, "#120c08")]))
    # light of a lamp high on the left, and the dark of the corners
    svg.rect(0, 0, W, H, svg.radial([(0, GLOW, 0.22), (0.5, GLOW, 0.06), (1, GLOW, 0)], 230, 110, 560, user=True))
    svg.rect(0, 0, W, H, svg.radial([(0, "#000000", 0), (0.7, "#000000", 0.1), (1, "#000000", 0.55)],
                                    512, 300, 700, user=True))


def lamp(svg, x, y):
    """A wall lamp, the level's one source of light."""
    svg.circle(x, y, 60, svg.radial([(0, GLOW, 0.55), (1, GLOW, 0)]))
    svg.rect(x - 6, y + 10, 12, 36, IRON[1], 2, IRON[2], 2)
    svg.path(f"M{x - 20} {y + 10}L{x + 20} {y + 10}L{x + 12} {y - 26}L{x - 12} {y - 26}Z",
             svg.linear([(0, "#fff3c4"), (1, GLOW)]), BRASS[2], 3)
    svg.rect(x - 16, y - 32, 32, 8, BRASS[1], 2, BRASS[2], 2)


def closeup_wall(svg, seed, tint=STONE, rows=5, floor=None):
    """The wall behind a close-up: big stones, lit from the upper left; for
    furniture that stands, the floor boards from `floor` down."""
    svg.rect(0, 0, W, H, tint[2])
    stones(svg, 0, 0, W, H, rows, seed, tint, 230)
    if floor is not None:
        svg.rect(0, floor, W, H - floor, svg.linear([(0, "#2e2014"), (1, "#5e412a")]))
        svg.rect(0, floor - 10, W, 12, svg.linear([(0, "#2a201a"), (1, "#120c08")]))
        for k in range(-4, 14):
            svg.line(80 * k + 40, floor, 100 * k - 60 + 40, H, "#22160c", 2, 0.7)
    svg.rect(0, 0, W, H, svg.radial([(0, GLOW, 0.16), (1, GLOW, 0)], 180, 90, 700, user=True))


def vignette(svg):
    svg.rect(0, 0, W, H, svg.radial([(0, "#000000", 0), (0.65, "#000000", 0.12), (1, "#000000", 0.6)],
                                    512, 320, 680, user=True))


def wood_face(svg, x, y, w, h, rx=6, grain=True, colours=WOOD):
    block_fill = svg.linear([(0, colours[0]), (0.45, colours[1]), (1, colours[2])], 0, 0, 0.35, 1)
    svg.rect(x, y, w, h, block_fill, rx, colours[2], 3)
    if grain:
        rnd = random.Random(int(x * 7 + y))
        for k in range(int(h / 14)):
            gy = y + 8 + k * 14 + rnd.uniform(-3, 3)
            svg.path(f"M{x + 6:.1f} {gy:.1f}Q{x + w / 2:.1f} {gy + rnd.uniform(-5, 5):.1f} {x + w - 6:.1f} {gy:.1f}",
                     None, colours[2], 1.2, 0.35)


# ---- room 1 ----

def r1_room(lit, open_door=False):
    svg = Svg(W, H)
    room_shell(svg, 11)
    lamp(svg, 260, 120)
    # the exit door in the back wall
    svg.rect(400, 140, 224, 304, svg.linear([(0, STONE[0]), (1, STONE[2])]), 4, "#1a2220", 4)
    if open_door:
        svg.rect(416, 156, 192, 288, svg.linear([(0, "#0b0d0c"), (1, "#202a24")]))
        svg.rect(416, 156, 192, 288, svg.radial([(0, "#dff5d8", 0.5), (1, "#dff5d8", 0)], 0.5, 0.8, 0.6))
        svg.poly([(416, 156), (450, 170), (450, 430), (416, 444)], svg.linear([(0, WOOD[1]), (1, WOOD[2])], 0, 0, 1, 0),
                 WOOD[2], 2)
    else:
        wood_face(svg, 416, 156, 192, 288, 3)
        for k in range(1, 4):
            svg.line(416 + k * 48, 160, 416 + k * 48, 440, WOOD[2], 3, 0.6)
        for yy in (200, 390):
            svg.rect(416, yy, 192, 14, IRON[1], 0, IRON[2], 2)
            for bx in (430, 594):
                screw(svg, bx, yy + 7, 4)
        svg.circle(580, 300, 14, BRASS[1], BRASS[2], 3)
        svg.rect(576, 300, 8, 22, INK)
    svg.shadow(512, 446, 140, 10, 0.3)
    # the carved plaque over the door, seen small: its 4 x 4 cells, the gilded ones bright
    svg.rect(480, 78, 64, 60, svg.linear([(0, BONE[0]), (1, BONE[2])]), 4, "#5a5446", 2)
    for k in range(1, 17):
        c, r = (k - 1) % 4, (k - 1) // 4
        svg.rect(486 + c * 13.5, 84 + r * 12.5, 11, 10, BRASS[1] if k in lit else "#8b846f", 1.5)
    # the tile rack on the left
    svg.shadow(240, 432, 110, 14)
    block(svg, 150, 180, 180, 250, 26, WOOD, 5, shadow=False)
    svg.rect(166, 200, 148, 148, "#2b2118", 4)
    for c in range(4):
        for r in range(4):
            svg.rect(172 + c * 35, 206 + r * 35, 30, 30, svg.linear([(0, "#596560"), (1, "#38423f")]), 3)
    svg.rect(176, 370, 128, 44, svg.linear([(0, WOOD[1]), (1, WOOD[2])]), 4, WOOD[2], 2)
    svg.circle(240, 392, 6, BRASS[1], BRASS[2], 2)
    # the left-right lock on the right of the back wall
    svg.rect(690, 186, 150, 136, svg.linear([(0, IRON[0]), (1, IRON[2])]), 8, "#1b1e20", 4)
    svg.rect(704, 200, 122, 50, "#1e2224", 6)
    sphere(svg, 730, 225, 12, BRASS)
    sphere(svg, 800, 225, 12, BRASS)
    for bx, right in ((725, False), (805, True)):
        svg.circle(bx, 285, 22, svg.radial([(0, BRASS[0]), (1, BRASS[2])], 0.35, 0.35, 0.7), BRASS[2], 2)
        svg.path(arrow_path(bx, 285, 28, right), INK)
    # the low cabinet on the right
    svg.shadow(820, 568, 120, 16)
    block(svg, 720, 400, 200, 164, 30, WOOD, 5, shadow=False)
    svg.line(820, 404, 820, 560, WOOD[2], 3)
    svg.rect(790, 452, 60, 56, "#2b2118", 6, BRASS[2], 2)
    for hx in (806, 834):
        svg.rect(hx - 3, 470, 6, 24, BRASS[1], 2)
    vignette(svg)
    return svg.text()


def r1_weight_small():
    svg = Svg(60, 90)
    svg.line(30, 0, 30, 30, IRON[2], 3)
    weight_shape(svg, 30, 60, 26)
    return svg.text()


def weight_shape(svg, cx, cy, r):
    svg.path(f"M{cx - r * 0.55:.1f} {cy - r:.1f}L{cx + r * 0.55:.1f} {cy - r:.1f}L{cx + r:.1f} {cy + r:.1f}"
             f"L{cx - r:.1f} {cy + r:.1f}Z", svg.linear([(0, IRON[0]), (0.5, IRON[1]), (1, IRON[2])], 0, 0, 1, 0.4),
             IRON[2], max(1.5, r * 0.08))
    svg.circle(cx, cy - r * 1.12, r * 0.22, None, IRON[2], max(2, r * 0.1))
    svg.ellipse(cx - r * 0.3, cy - r * 0.3, r * 0.18, r * 0.5, "#ffffff", opacity=0.25)


# ---- room 2 ----

def r2_room():
    svg = Svg(W, H)
    room_shell(svg, 23)
    lamp(svg, 360, 100)
    # the slab with the numbered dots, seen small
    svg.shadow(246, 268, 96, 10, 0.3)
    svg.rect(150, 110, 180, 150, svg.linear([(0, BONE[0]), (1, BONE[2])]), 6, "#5a5446", 3)
    pts = [(162 + x * 0.16, 112 + y * 0.2) for x, y in LIGHT_SPOTS]
    for (ax, ay), (bx, by) in zip(pts, pts[1:]):
        svg.line(ax, ay, bx, by, "#8b846f", 1.5)
    for x, y in pts:
        svg.circle(x, y, 5, BRASS[1], BRASS[2], 1)
    # the pan on the back wall
    svg.circle(530, 220, 104, svg.radial([(0, "#000000", 0.4), (1, "#000000", 0)]))
    svg.circle(530, 215, 96, svg.radial([(0, BRASS[0]), (0.7, BRASS[1]), (1, BRASS[2])], 0.35, 0.3, 0.8), BRASS[2], 4)
    svg.path("M530 119L530 311", None, BRASS[2], 3)
    svg.path("M530 125A90 90 0 0 1 530 305Z", "#2c2418", None, 0, 0.85)
    # the runner device on the right
    svg.rect(690, 250, 180, 120, svg.linear([(0, IRON[0]), (1, IRON[2])]), 8, "#1b1e20", 4)
    svg.rect(704, 272, 152, 22, "#15181a", 6)
    svg.rect(750, 312, 60, 40, "#15181a", 6)
    # the table with the disc box
    svg.shadow(260, 560, 170, 18)
    svg.rect(120, 430, 280, 22, svg.linear([(0, WOOD[0]), (1, WOOD[1])]), 4, WOOD[2], 3)
    for lx in (140, 370):
        svg.rect(lx, 452, 16, 100, svg.linear([(0, WOOD[1]), (1, WOOD[2])], 0, 0, 1, 0), 2, WOOD[2], 2)
    block(svg, 150, 350, 220, 80, 24, WOOD, 5, shadow=False)
    for k in range(3):
        disc_small(svg, 182 + k * 52, 390, 19, k == 1)
    svg.circle(338, 390, 19, "#1e150d", WOOD[2], 2)
    vignette(svg)
    return svg.text()


def disc_small(svg, cx, cy, r, upside_down=False):
    svg.circle(cx, cy, r, svg.radial([(0, BRASS[0]), (1, BRASS[2])], 0.35, 0.3, 0.8), BRASS[2], 2)
    s = -1 if upside_down else 1
    svg.path(f"M{cx} {cy - s * r * 0.7}L{cx + r * 0.4} {cy}L{cx - r * 0.4} {cy}Z", INK)


def disc_item_small():
    svg = Svg(44, 44)
    disc_small(svg, 22, 22, 19)
    return svg.text()


def pan_right_small():
    svg = Svg(100, 200)
    svg.path("M4 6A94 94 0 0 1 4 194Z", svg.linear([(0, BRASS[0]), (1, BRASS[2])], 0, 0, 1, 1), BRASS[2], 3)
    return svg.text()


def runner_small():
    svg = Svg(40, 26)
    svg.rect(2, 2, 36, 22, svg.linear([(0, BRASS[0]), (1, BRASS[2])]), 5, BRASS[2], 2)
    return svg.text()


# ---- room 3 ----

def r3_room():
    svg = Svg(W, H)
    room_shell(svg, 37)
    lamp(svg, 512, 96)
    for gx, rim in ((360, "#a8412f"), (664, "#2f7f86")):
        gauge_small(svg, gx, 190, 54, rim, None)   # too far to see the needles from here
    # the plaque between the gauges: the angles they must show
    svg.rect(452, 150, 120, 86, svg.linear([(0, BONE[0]), (1, BONE[2])]), 6, "#5a5446", 3)
    gauge_small(svg, 482, 193, 24, "#a8412f", 180)
    gauge_small(svg, 542, 193, 24, "#2f7f86", -90)
    # the light box on the left and the button cabinet on the right
    svg.shadow(225, 532, 120, 14)
    block(svg, 120, 300, 210, 226, 24, IRON, 6, shadow=False)
    for k, (lx, ly) in enumerate(LIGHT_SPOTS):
        svg.circle(140 + lx * 170 / W, 310 + ly * 200 / H, 9, "#3a3020", BRASS[2], 2)
    svg.shadow(815, 566, 120, 14)
    block(svg, 700, 330, 210, 232, 26, WOOD, 6, shadow=False)
    for k in range(4):
        svg.circle(735 + k * 47, 500, 14, svg.radial([(0, BONE[0]), (1, BONE[2])]), "#5a5446", 2)
    for k in range(6):
        svg.rect(716 + k * 31, 380, 26, 30, "#2b2118", 3)
    vignette(svg)
    return svg.text()


def gauge_small(svg, cx, cy, r, rim, angle):
    svg.circle(cx + 4, cy + 6, r + 4, "#000000", opacity=0.3)
    svg.circle(cx, cy, r, svg.radial([(0, "#fbf6e6"), (1, "#c9bfa3")], 0.4, 0.35, 0.8), rim, max(3, r * 0.14))
    for k in range(12):
        a = math.radians(-90 + 30 * k)
        svg.line(cx + math.cos(a) * r * 0.72, cy + math.sin(a) * r * 0.72, cx + math.cos(a) * r * 0.88,
                 cy + math.sin(a) * r * 0.88, INK, max(1.2, r * 0.05))
    if angle is not None:
        a = math.radians(angle - 90)
        svg.line(cx, cy, cx + math.cos(a) * r * 0.7, cy + math.sin(a) * r * 0.7, INK, max(2.5, r * 0.12))
    svg.circle(cx, cy, max(2.5, r * 0.1), INK)


def white_things():
    """What blocks the way on room 3's first frame: heaped white sacks."""
    svg = Svg(W, H)
    rnd = random.Random(5)
    for cx0, cy0 in ((230, 470), (810, 490)):
        for k in range(7):
            cx = cx0 + rnd.uniform(-110, 110)
            cy = cy0 + rnd.uniform(-60, 60)
            rx, ry = rnd.uniform(55, 80), rnd.uniform(38, 55)
            svg.shadow(cx + 10, cy + ry * 0.8, rx, ry * 0.3, 0.3)
            svg.ellipse(cx, cy, rx, ry, svg.radial([(0, "#ffffff"), (0.7, "#e4e2dc"), (1, "#a9a6a0")], 0.35, 0.3, 0.8),
                        "#8e8b84", 2)
            svg.path(f"M{cx - rx * 0.5:.1f} {cy - ry * 0.2:.1f}Q{cx:.1f} {cy + ry * 0.2:.1f} {cx + rx * 0.5:.1f} "
                     f"{cy - ry * 0.3:.1f}", None, "#b9b6ae", 2)
    return svg.text()


# ---- room 4 ----

def r4_room():
    svg = Svg(W, H)
    room_shell(svg, 41)
    lamp(svg, 300, 110)
    # the painting in its frame
    svg.rect(440, 104, 160, 180, svg.linear([(0, BRASS[0]), (1, BRASS[2])], 0, 0, 1, 1), 4, BRASS[2], 3)
    svg.rect(456, 120, 128, 148, svg.linear([(0, "#3d5a6e"), (1, "#23333f")]), 2)
    svg.path("M456 230Q500 190 540 215T584 200L584 268L456 268Z", "#4a6b3f")
    svg.circle(550, 160, 14, "#f0d890", opacity=0.8)
    svg.rect(494, 272, 52, 18, "#2b2118", 3)
    # the cabinet with the sliding door and its bottom shelf
    svg.shadow(262, 598, 150, 16)
    block(svg, 124, 300, 276, 290, 28, WOOD, 6, shadow=False)
    wood_face(svg, 146, 322, 232, 156, 4)
    svg.rect(330, 390, 30, 14, IRON[1], 3)
    # the bottom shelf, too dark from here to read what is painted on it
    svg.rect(146, 496, 232, 80, svg.linear([(0, "#120c07"), (1, "#3a2616")]), 4)
    svg.rect(146, 560, 232, 16, WOOD[1], 2)
    # the tall cabinet with its turning top and its base
    svg.shadow(758, 598, 130, 16)
    block(svg, 640, 230, 220, 240, 26, WOOD, 6, shadow=False)
    svg.line(750, 234, 750, 466, WOOD[2], 3)
    svg.rect(738, 330, 24, 40, BRASS[1], 4, BRASS[2], 2)
    svg.circle(750, 344, 5, INK)
    block(svg, 664, 176, 60, 54, 14, BONE, 4, shadow=False)
    block(svg, 640, 470, 220, 118, 26, WOOD, 6, shadow=False)
    svg.circle(750, 528, 22, "#1e150d", WOOD[2], 3)
    vignette(svg)
    return svg.text()


# ---- shared close-up parts ----

def hot_spot(w, h, colour="#000000", alpha=0.0):
    svg = Svg(w, h)
    svg.rect(0, 0, w, h, colour, opacity=alpha)
    return svg.text()


def socket_art(w, h):
    """An empty socket cut into the surface: dark inside, its lower lip lit."""
    svg = Svg(w, h)
    svg.rect(4, 4, w - 8, h - 8, svg.linear([(0, "#0c0a08"), (1, "#3a2c20")]), 12)
    svg.rect(4, 4, w - 8, h - 8, None, 12, "#000000", 4)
    svg.line(14, h - 6, w - 14, h - 6, "#ffffff", 2, 0.25)
    return svg.text()


def arrow_nav(direction):
    w, h = (70, 90) if direction in ("left", "right") else (96, 64)
    svg = Svg(w, h)
    if direction == "down":
        d = f"M8 10L88 10L48 58Z"
    elif direction == "left":
        d = f"M62 8L62 82L10 45Z"
    else:
        d = f"M8 8L8 82L60 45Z"
    svg.path(d, svg.linear([(0, "#fff4d0"), (1, "#c9a04a")]), "#3a2a10", 5)
    return svg.text()

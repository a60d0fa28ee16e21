"""Level 10's close-ups: their backgrounds and the moving parts placed on them.
Each function returns the SVG text of one picture."""

import math

from layout import ARROW_CENTRE, ARROW_RING, ARROW_SIZE, COMPARTMENT, DIAL_R, DIAL_XY, FIGURE_XY, TKEY_SOCKET
from parts import (BASALT, BONE, BRONZE, GOLD, SAND, SAND_DARK, TORCH, WOOD, arrow_angle, ball_fill,
                   closeup_wall, dim, f, face, figure_path, finish, glow, lit, new, piece_of, recess, shadow, tablet,
                   triangle)
from rooms import (block_piece, bowl_shape, eye_stone, flower_path, flower_piece, horn, horned_head, scorpion,
                   six_legs, skull, socket_hexagon, x_button, x_hole)
from svgkit import box, planks, wood_grain

W, H = 1024, 640


def wall(seed, floor_y=None, tint=SAND):
    s = new()
    closeup_wall(s, seed, tint, floor_y)
    return s


def part(w, h, draw):
    s = new(w, h)
    draw(s)
    return s.text()


# ---- room 1 ----

def skull_bg():
    s = wall(101, 470)
    s.rect(150, 440, 724, 40, s.lin([(0, lit(SAND, 0.3)), (1, dim(SAND, 0.45))]), 4)
    s.rect(150, 480, 724, 16, dim(SAND, 0.6))
    skull(s, 512, 300, 2.3)
    return finish(s)


def dagger(s, x0, y0, x1, y1, k=1.0):
    """A dagger from its pommel (x0, y0) to its point (x1, y1)."""
    dx, dy = x1 - x0, y1 - y0
    ln = math.hypot(dx, dy)
    ux, uy = dx / ln, dy / ln
    nx, ny = -uy, ux
    P = lambda t, o: f"{f(x0 + ux * t + nx * o)} {f(y0 + uy * t + ny * o)}"  # noqa: E731
    s.path(f"M{P(ln * 0.3, 14 * k)} L{P(ln, 0)} L{P(ln * 0.3, -14 * k)} Z",
           s.lin([(0, "#f4f6f8"), (0.5, "#a9b2b8"), (1, "#5a6268")], user=(x0 + nx * 14, y0 + ny * 14, x0 - nx * 14, y0 - ny * 14)),
           "#3a4044", 2 * k)
    s.path(f"M{P(ln * 0.3, 0)} L{P(ln * 0.95, 0)}", "none", "#ffffff", 2 * k, 0.6)
    s.path(f"M{P(ln * 0.27, 34 * k)} L{P(ln * 0.3, 34 * k)} L{P(ln * 0.3, -34 * k)} L{P(ln * 0.27, -34 * k)} Z",
           GOLD, dim(GOLD, 0.6), 6 * k)
    s.path(f"M{P(ln * 0.04, 0)} L{P(ln * 0.27, 0)}", "none", "#5a2a14", 20 * k, cap="round")
    for t in (0.09, 0.15, 0.21):
        s.path(f"M{P(ln * t, 10 * k)} L{P(ln * t, -10 * k)}", "none", dim("#5a2a14", 0.5), 3 * k)
    cx, cy = x0 + ux * ln * 0.02, y0 + uy * ln * 0.02
    s.circle(cx, cy, 14 * k, ball_fill(s, GOLD))


def dagger_lying():
    def draw(s):
        shadow(s, 200, 74, 190, 14, 0.45)
        dagger(s, 20, 56, 390, 46, 1.0)
    return part(410, 100, draw)


def box_front(open_lid=False):
    s = wall(102, 560)
    x, y, w, h = 180, 150, 664, 400
    shadow(s, 512 + 20, 560, 380, 30, 0.6)
    s.rect(x - 10, y - 50, w + 20, 60, s.lin([(0, lit(WOOD, 0.3)), (1, dim(WOOD, 0.2))]), 6, dim(WOOD, 0.6), 2)
    s.rect(x, y, w, h, face(s, WOOD), 6)
    wood_grain(s, x, y, w, h, WOOD, 5)
    for bx in (x + 40, x + w - 84):
        s.rect(bx, y - 50, 44, h + 50, s.lin([(0, lit(BRONZE, 0.35)), (1, dim(BRONZE, 0.45))], x1=0, x2=1, y2=0), 4)
        for ry in (y - 30, y + 60, y + h - 40):
            s.circle(bx + 22, ry, 7, ball_fill(s, GOLD))
    s.rect(x, y, w, h, "none", 6, dim(WOOD, 0.6), 3)
    x_hole(s, 512, 360, 80)
    return finish(s)


def box_lid():
    """The box's lid sprung up, light from within."""
    def draw(s):
        glow(s, 342, 120, 330, 70, TORCH, 0.7)
        s.poly([(10, 120), (674, 120), (640, 20), (44, 20)], s.lin([(0, lit(WOOD, 0.35)), (1, dim(WOOD, 0.2))]),
               dim(WOOD, 0.6), 3)
        for bx in (60, 578):
            s.poly([(bx, 120), (bx + 44, 120), (bx + 40, 20), (bx + 6, 20)],
                   s.lin([(0, lit(BRONZE, 0.35)), (1, dim(BRONZE, 0.4))], x1=0, x2=1, y2=0))
        s.rect(260, 60, 164, 36, s.lin([(0, lit(GOLD, 0.3)), (1, dim(GOLD, 0.3))]), 8, dim(GOLD, 0.6), 2)
    return part(684, 140, draw)


def x_button_art():
    return part(180, 180, lambda s: x_button(s, 90, 90, 78))


def box_inside():
    s = new()
    closeup_wall(s, 103, WOOD, None, 240, 120)
    s.rect(120, 80, 784, 480, s.lin([(0, "#1a0f08"), (1, dim(WOOD, 0.5))]), 10)
    planks(s, 150, 110, 724, 420, dim(WOOD, 0.2), 6, vertical=False, seed=7)
    s.rect(150, 110, 724, 420, s.rad([(0, "#000", 0), (1, "#000", 0.6)], r=0.7))
    glow(s, 512, 330, 300, 160, TORCH, 0.25)
    s.rect(120, 80, 784, 480, "none", 10, dim(BRONZE, 0.3), 24)
    return finish(s)


def mural_bg(seed):
    s = wall(seed)
    tablet(s, 150, 90, 724, 420, BASALT, 16)
    s.rect(180, 120, 664, 360, "none", 8, dim(GOLD, 0.3), 4)
    return s


def figures_mural(order):
    """The figures in the order they are pressed, left to right, each counted
    off by its dots."""
    s = mural_bg(104)
    for i, kind in enumerate(order):
        cx = 232 + i * 93
        s.circle(cx, 270, 40, s.rad([(0, lit(BASALT, 0.25)), (1, dim(BASALT, 0.3))], 0.35, 0.3, 0.8))
        s.path(figure_path(kind, cx, 270, 30), "none", GOLD, 5)
        turn = i + 1  # its turn, counted in dots: rows of up to four
        for j in range(turn):
            row, in_row = j // 4, min(4, turn - (j // 4) * 4)
            s.circle(cx + ((j % 4) - (in_row - 1) / 2) * 11, 352 + row * 14, 4.5, GOLD)
    s.path("M230 440 L790 440 M770 428 L792 440 L770 452", "none", dim(GOLD, 0.2), 5)
    return finish(s)


def arrows_mural(pips_by_arrow):
    """The ring of arrows as the arrow wall lays it out, each with the dots of its turn."""
    s = mural_bg(105)
    cx, cy, ring = 512, 300, 150
    s.circle(cx, cy, 46, s.rad([(0, lit(BRONZE, 0.3)), (1, dim(BRONZE, 0.4))], 0.35, 0.3, 0.8))
    for k in range(1, 6):
        a = math.radians(arrow_angle(k))
        px, py = cx + ring * math.cos(a) * 0.62, cy + ring * math.sin(a) * 0.62
        triangle(s, px, py, 34, arrow_angle(k), GOLD, dim(GOLD, 0.6), 2)
        n = pips_by_arrow[k]
        qx, qy = cx + ring * math.cos(a) * 1.05, cy + ring * math.sin(a) * 1.05
        for j in range(n):
            s.circle(qx - (n - 1) * 7 + j * 14, qy, 5, GOLD)
    return finish(s)


def chest_top():
    s = wall(106, 360)
    shadow(s, 530, 610, 420, 30, 0.6)
    s.rect(120, 300, 784, 320, face(s, SAND_DARK), 8)
    for k in range(3):
        s.rect(150 + k * 250, 340, 224, 250, "none", 8, dim(SAND_DARK, 0.5), 4)
    s.rect(100, 250, 824, 60, s.lin([(0, lit(SAND_DARK, 0.3)), (1, dim(SAND_DARK, 0.3))]), 6)
    s.ellipse(512, 270, 80, 22, "#120c08")
    return finish(s)


def cover_art():
    def draw(s):
        s.rect(8, 14, 664, 110, "#000", 6, op=0.4)
        s.rect(0, 0, 664, 110, face(s, WOOD), 6)
        planks(s, 0, 0, 664, 110, WOOD, 7, seed=17)
        for bx in (40, 600):
            s.rect(bx, 0, 24, 110, s.lin([(0, lit(BASALT, 0.3)), (1, dim(BASALT, 0.3))], x1=0, x2=1, y2=0), 2)
        s.rect(0, 0, 664, 110, "none", 6, dim(WOOD, 0.6), 3)
    return part(680, 130, draw)


def crowbar_art():
    def draw(s):
        col = "#8a2a1a"
        s.path("M20 200 L300 40 Q330 22 352 40 L372 56", "none", "#000", 22, 0.3)
        s.path("M14 190 L292 32 Q322 14 344 32 L364 48", "none", s.lin([(0, lit(col, 0.35)), (1, dim(col, 0.35))]), 18)
        s.path("M364 48 L384 40", "none", dim(col, 0.2), 14)
    return part(400, 220, draw)


# ---- room 2 ----

def bed_bg():
    s = wall(201, 520)
    shadow(s, 530, 610, 440, 30, 0.6)
    s.rect(40, 90, 56, 480, face(s, WOOD), 6, dim(WOOD, 0.6), 3)  # the head post
    s.rect(30, 80, 76, 22, lit(WOOD, 0.15), 6, dim(WOOD, 0.6), 2)
    s.rect(90, 170, 844, 390, face(s, dim(WOOD, 0.1)), 8, dim(WOOD, 0.6), 3)
    planks(s, 110, 190, 804, 350, WOOD, 7, vertical=False, seed=23)
    # the old paper's board: one plank split, a paper wedged in it
    s.rect(380, 300, 270, 16, "#0a0604", 2)
    return finish(s)


def blanket():
    def draw(s):
        col = "#7a3a2a"
        s.path("M4 16 Q410 -4 816 14 L820 372 Q410 392 0 368 Z", "#000", op=0.35)
        s.path("M0 10 Q410 -10 812 8 L816 366 Q410 386 0 362 Z", s.lin([(0, lit(col, 0.3)), (1, dim(col, 0.35))],
                                                                      x1=0, y1=0, x2=0.3, y2=1))
        for k in range(1, 9):
            x = k * 90
            s.path(f"M{x} 4 Q{x + 16} 180 {x - 8} 366", "none", lit("#d8b070", 0.1), 12, 0.5)
        for k in range(3):
            s.path(f"M{120 + k * 260} 60 Q{200 + k * 260} 200 {140 + k * 260} 330", "none", dim(col, 0.45), 5, 0.5)
        s.path("M0 362 Q410 386 816 366", "none", dim(col, 0.5), 6)
    return part(830, 395, draw)


def fork_art():
    def draw(s):
        col = "#a9b2b8"
        s.path("M380 40 L150 40", "none", "#000", 14, 0.3)
        s.path("M380 34 L140 34", "none", s.lin([(0, "#f0f2f4"), (1, "#5a6268")]), 12)
        s.rect(330, 24, 70, 22, s.lin([(0, lit(WOOD, 0.3)), (1, dim(WOOD, 0.4))]), 6)
        for dy in (-14, 0, 14):
            s.path(f"M144 34 L148 {34 + dy} L40 {34 + dy}", "none", col, 6)
    return part(410, 70, draw)


def under_bed():
    s = new()
    s.rect(0, 0, W, H, "#0c0806")
    s.rect(0, 0, W, 150, s.lin([(0, dim(WOOD, 0.3)), (1, dim(WOOD, 0.7))]))
    planks(s, 0, 0, W, 150, dim(WOOD, 0.4), 5, vertical=False, seed=24)
    s.rect(0, 150, W, 20, "#000", op=0.6)
    s.poly([(0, 640), (1024, 640), (880, 300), (144, 300)], s.lin([(0, "#1c140c"), (1, dim(SAND, 0.6))]))
    for k in range(9):
        s.line(144 + k * 92, 300, -200 + k * 178, 640, "#000", 2, 0.5)
    for sx in (40, 950):
        s.rect(sx, 140, 40, 300, face(s, dim(WOOD, 0.2)), 4)
    glow(s, 512, 440, 380, 160, TORCH, 0.18)
    return finish(s, 0.6)


def bowl_lying():
    def draw(s):
        shadow(s, 120, 120, 110, 16, 0.6)
        bowl_shape(s, 120, 52, 100)
    return part(240, 150, draw)


def basin_bg(covered=False):
    s = wall(202, 300)
    cx = 512
    shadow(s, cx + 20, 610, 400, 30, 0.6)
    s.path("M150 250 Q170 600 512 600 Q854 600 874 250 Z", s.lin([(0, lit(SAND, 0.1)), (1, dim(SAND, 0.45))], x1=0, x2=1, y2=0))
    s.ellipse(cx, 250, 362, 100, s.lin([(0, lit(SAND, 0.35)), (1, SAND)]))
    s.ellipse(cx, 258, 322, 76, s.lin([(0, "#140e08"), (1, dim(SAND, 0.65))]))
    if covered:
        bowl_shape(s, 430, 292, 150, upside=True)
        s.path("M560 280 q30 -20 60 -6 q10 10 -6 16", "none", "#5a2a14", 10)
    else:
        scorpion(s, 420, 220, 0.9)
    return finish(s)


def bowl_falling():
    return part(340, 200, lambda s: bowl_shape(s, 170, 160, 150, upside=True))


HIDDEN_DOOR = (300, 60, 424, 520)


def hidden_wall(s):
    closeup_wall(s, 203)


def hidden_bg():
    """The wall, the doorway behind its hidden door dark, the handle's niche in it."""
    s = new()
    hidden_wall(s)
    x, y, w, h = HIDDEN_DOOR
    s.rect(x, y, w, h, "#0c0806")
    s.rect(x, y, w, h, s.lin([(0, "#000", 0.6), (1, "#000", 0.2)]))
    s.rect(380, 250, 264, 200, s.lin([(0, "#050302"), (1, dim(SAND, 0.7))]), 6)
    glow(s, 512, 360, 140, 90, TORCH, 0.2)
    return finish(s)


def hidden_wall_left():
    """The wall left of the doorway again, drawn over the door as it slides in."""
    s = new()
    hidden_wall(s)
    return finish(s)


def hidden_door():
    """The door's leaf: the wall's own stones, a hairline crack round them and the block's recess."""
    x, y, w, h = HIDDEN_DOOR
    s = piece_of(x, y, w, h)
    hidden_wall(s)
    s.rect(x + 1, y + 1, w - 2, h - 2, "none", 2, dim(SAND, 0.85), 2, 0.55)
    recess(s, 462, 300, 100, 100, 6, "#1a120a")
    return finish(s)


def block_art():
    return part(100, 100, lambda s: block_piece(s, 4, 4, 92, 92))


def figure_wall_bg():
    s = wall(204)
    tablet(s, 70, 90, 884, 460, BASALT, 16)
    for (cx, cy) in FIGURE_XY:
        s.circle(cx, cy, 62, "#0a0806", op=0.6)
    x, y, w, h = TKEY_SOCKET
    s.rect(x - 20, y - 20, w + 40, h + 40, s.lin([(0, lit(BRONZE, 0.25)), (1, dim(BRONZE, 0.45))], x1=0, y1=0, x2=1, y2=1), 10)
    socket_hexagon(s, x + w / 2, y + h / 2, 46)
    cx, cy, cw, ch = COMPARTMENT
    s.rect(cx, cy, cw, ch, s.lin([(0, lit(BASALT, 0.2)), (1, dim(BASALT, 0.3))]), 8, dim(BASALT, 0.6), 3)
    s.line(cx + 20, cy + ch / 2, cx + cw - 20, cy + ch / 2, dim(BASALT, 0.6), 3)
    return finish(s)


def six_legs_art():
    return part(120, 120, lambda s: six_legs(s, 60, 60, 54))


def compartment_open():
    def draw(s):
        cw, ch = COMPARTMENT[2], COMPARTMENT[3]
        s.rect(0, 0, cw, ch, s.lin([(0, "#050302"), (1, dim(BASALT, 0.6))]), 8)
        s.rect(0, 0, cw, 24, "#000", op=0.5)
        s.rect(0, 0, cw, ch, "none", 8, dim(BRONZE, 0.3), 6)
    return part(COMPARTMENT[2], COMPARTMENT[3], draw)


# ---- room 3 ----

def arrow_wall_bg(open_=False):
    s = wall(301)
    tablet(s, 150, 60, 724, 490, BASALT, 16)
    cx, cy = ARROW_CENTRE
    for k in range(1, 6):
        a = math.radians(arrow_angle(k))
        px, py = cx + ARROW_RING * math.cos(a), cy + ARROW_RING * math.sin(a)
        triangle(s, px + 2, py + 3, ARROW_SIZE + 8, arrow_angle(k), "#0a0806")
        if open_:
            arrow_stone(s, px, py, k, False)
    if open_:
        s.circle(cx, cy, 92, s.lin([(0, "#050302"), (1, dim(BASALT, 0.6))]))
        s.circle(cx, cy, 92, "none", dim(BRONZE, 0.3), 8)
    else:
        s.circle(cx, cy, 92, s.rad([(0, lit(BRONZE, 0.3)), (1, dim(BRONZE, 0.45))], 0.35, 0.3, 0.8), dim(BRONZE, 0.6), 3)
    return finish(s)


def arrow_stone(s, px, py, k, pressed):
    col = GOLD if k == 1 else SAND
    if pressed:
        glow(s, px, py, ARROW_SIZE * 1.6, ARROW_SIZE * 1.6, TORCH, 0.8)
    triangle(s, px, py, ARROW_SIZE, arrow_angle(k), s.lin([(0, lit(col, 0.35)), (1, dim(col, 0.35))], x1=0, y1=0, x2=1, y2=1),
             dim(col, 0.6), 3)
    triangle(s, px, py, ARROW_SIZE * 0.55, arrow_angle(k), "none", lit(col, 0.3), 2)


def arrow_art(k, pressed=False):
    size = ARROW_SIZE * 3.2
    return part(size, size, lambda s: arrow_stone(s, size / 2, size / 2, k, pressed))


def dial_box_bg(open_=False):
    s = wall(302, 520)
    shadow(s, 530, 600, 430, 30, 0.6)
    if open_:
        s.rect(120, 200, 784, 380, face(s, BASALT), 10)
        s.rect(150, 160, 724, 230, s.lin([(0, "#050302"), (1, dim(BASALT, 0.5))]), 8)
        s.poly([(120, 160), (904, 160), (860, 40), (164, 40)], s.lin([(0, lit(BASALT, 0.3)), (1, dim(BASALT, 0.2))]),
               dim(BASALT, 0.6), 3)
        for (cx, cy) in DIAL_XY:
            s.circle(cx, cy + 190, DIAL_R * 0.7, dial_fill(s), dim(BRONZE, 0.6), 2)
        return finish(s)
    s.rect(120, 180, 784, 400, face(s, BASALT), 10)
    s.rect(100, 150, 824, 46, s.lin([(0, lit(BASALT, 0.3)), (1, dim(BASALT, 0.3))]), 8)
    for (cx, cy) in DIAL_XY:
        s.circle(cx + 4, cy + 6, DIAL_R + 10, "#000", op=0.5)
        s.circle(cx, cy, DIAL_R + 10, dim(BASALT, 0.4))
        triangle(s, cx, cy - DIAL_R - 22, 10, 90, GOLD)
    return finish(s)


def dial_fill(s):
    return s.rad([(0, lit(BRONZE, 0.4)), (0.7, BRONZE), (1, dim(BRONZE, 0.5))], 0.35, 0.3, 0.8)


def dial_disc():
    size = DIAL_R * 2 + 4
    return part(size, size, lambda s: s.circle(size / 2, size / 2, DIAL_R, dial_fill(s), dim(BRONZE, 0.6), 3))


def wall_door_bg(open_=False):
    s = wall(303)
    s.rect(300, 80, 424, 480, s.lin([(0, lit(SAND_DARK, 0.2)), (1, dim(SAND_DARK, 0.3))]), 12)
    s.rect(340, 120, 344, 400, s.lin([(0, "#050302"), (1, dim(SAND_DARK, 0.6))]), 8)
    if open_:
        s.poly([(340, 120), (240, 80), (240, 580), (340, 520)], s.lin([(0, dim(WOOD, 0.1)), (1, dim(WOOD, 0.5))],
                                                                     x1=0, x2=1, y2=0), dim(WOOD, 0.6), 3)
        glow(s, 512, 360, 160, 120, TORCH, 0.2)
        s.rect(370, 430, 284, 20, lit(SAND_DARK, 0.1))
        return finish(s)
    planks(s, 340, 120, 344, 400, WOOD, 4, seed=31)
    for by in (170, 450):
        s.rect(340, by, 344, 18, s.lin([(0, lit(BASALT, 0.3)), (1, dim(BASALT, 0.3))]), 2)
    tablet(s, 574, 270, 70, 110, BRONZE, 8)
    s.circle(609, 310, 11, "#0a0604")
    s.rect(605, 315, 8, 30, "#0a0604", 2)
    return finish(s)


def pillar_bg():
    s = wall(304, 560)
    shadow(s, 530, 600, 240, 24, 0.6)
    s.rect(352, 0, 320, 600, s.lin([(0, dim(SAND, 0.35)), (0.3, lit(SAND, 0.25)), (1, dim(SAND, 0.55))], x1=0, x2=1, y2=0))
    for k in range(1, 6):
        s.line(352 + k * 53, 0, 352 + k * 53, 600, dim(SAND, 0.5), 3, 0.6)
    s.path("M422 420 L422 260 Q512 180 602 260 L602 420 Z", s.lin([(0, "#050302"), (1, dim(SAND, 0.7))]))
    s.path("M422 420 L602 420", "none", lit(SAND, 0.3), 4)
    return finish(s)


NICHE_BACK = (312, 150, 400, 330)  # the niche's back plate, with the button's socket


def niche_bg():
    """Inside the pillar's niche: the arch cut in the ribbed stone, its sides
    going in (the left lit by the torch, the right in shade), a ledge, and
    behind the back plate a deeper hollow."""
    s = new()
    s.rect(0, 0, W, H, s.lin([(0, dim(SAND, 0.35)), (0.3, lit(SAND, 0.15)), (1, dim(SAND, 0.6))], x1=0, x2=1, y2=0))
    for k in range(1, 12):
        s.line(k * 93, 0, k * 93, H, dim(SAND, 0.5), 3, 0.5)
    bx, by, bw, bh = NICHE_BACK
    arch = "M212 580 L212 200 Q512 10 812 200 L812 580 Z"
    s.path(arch, "#0c0804")
    s.poly([(212, 200), (bx, by + 30), (bx, by + bh), (212, 580)], s.lin([(0, dim(SAND, 0.3)), (1, dim(SAND, 0.65))],
                                                                        x1=0, x2=1, y2=0))
    s.poly([(812, 200), (bx + bw, by + 30), (bx + bw, by + bh), (812, 580)], s.lin([(0, dim(SAND, 0.85)), (1, dim(SAND, 0.7))],
                                                                               x1=0, x2=1, y2=0))
    s.poly([(212, 580), (bx, by + bh), (bx + bw, by + bh), (812, 580)], s.lin([(0, dim(SAND, 0.55)), (1, dim(SAND, 0.25))]))
    s.path(f"M{bx} {by + bh} L{bx} {by + 30} Q512 {by - 40} {bx + bw} {by + 30} L{bx + bw} {by + bh} Z",
           s.rad([(0, "#1a1008"), (1, "#050302")], 0.5, 0.6, 0.6))
    s.path(arch, "none", lit(SAND, 0.25), 6, 0.7)
    glow(s, 512, 330, 180, 120, TORCH, 0.18)
    return finish(s)


def niche_panel():
    """The back plate, its round socket dark."""
    def draw(s):
        bx, by, bw, bh = NICHE_BACK
        shape = f"M0 {bh} L0 30 Q{bw / 2} -40 {bw} 30 L{bw} {bh} Z"
        s.add(f'<g transform="translate(0 40)">')
        s.path(shape, s.lin([(0, lit(SAND, 0.05)), (1, dim(SAND, 0.35))]))
        s.path(shape, "none", dim(SAND, 0.6), 3)
        s.circle(bw / 2 + 2, 150 + 3, 76, "#000", op=0.35)
        s.circle(bw / 2, 150, 76, dim(SAND, 0.4))
        s.circle(bw / 2, 150, 68, s.lin([(0, "#000"), (1, "#2a1c10")]))
        s.add("</g>")
    return part(NICHE_BACK[2], NICHE_BACK[3] + 40, draw)


def niche_button():
    return part(150, 150, lambda s: (s.circle(75, 75, 66, "#000", op=0.4),
                                     s.circle(75, 75, 60, ball_fill(s, "#c83a2a")),
                                     s.circle(75, 75, 60, "none", dim("#c83a2a", 0.6), 3)))


def flower_bg():
    s = wall(306, 560)
    shadow(s, 530, 600, 340, 24, 0.6)
    s.rect(262, 280, 500, 300, s.lin([(0, dim(SAND, 0.3)), (0.35, lit(SAND, 0.2)), (1, dim(SAND, 0.55))], x1=0, x2=1, y2=0))
    s.ellipse(512, 280, 300, 110, s.lin([(0, lit(SAND, 0.35)), (1, dim(SAND, 0.2))]), dim(SAND, 0.6), 3)
    s.path(flower_path(512, 280, 150, 0.4), "#0e0804")
    s.rect(412, 430, 200, 120, s.lin([(0, "#050302"), (1, dim(SAND, 0.6))]), 6)
    return finish(s)


def flower_art():
    return part(320, 140, lambda s: flower_piece(s, 160, 70, 150, 0.4))


def stone_panel(w, h, seed):
    def draw(s):
        s.rect(0, 0, w, h, face(s, SAND), 6)
        s.rect(0, 0, w, h, "none", 6, dim(SAND, 0.6), 3)
        s.rect(w * 0.4, h * 0.45, w * 0.2, 10, dim(SAND, 0.5), 3)
    return part(w, h, draw)


# ---- room 4 ----

ODD_TILE = (344, 264, 192, 142)  # the floor's third flag of its third row


def floor_bg():
    s = new()
    s.rect(0, 0, W, H, dim(SAND, 0.5))
    for r in range(5):
        for c in range(6):
            x, y = -60 + c * 200 + (r % 2) * 40, -40 + r * 150
            if (c, r) == (2, 2):
                continue
            s.rect(x + 4, y + 4, 192, 142, s.lin([(0, lit(SAND, 0.12)), (1, dim(SAND, 0.3))], x1=0, y1=0, x2=1, y2=1), 6)
    x, y, w, h = ODD_TILE  # darker than its fellows, cracked
    s.rect(x, y, w, h, s.lin([(0, dim(SAND, 0.3)), (1, dim(SAND, 0.55))], x1=0, y1=0, x2=1, y2=1), 6)
    s.path(f"M{x + 56} {y + 6} l20 50 l-14 40 l30 46", "none", dim(SAND, 0.8), 3)
    from parts import speckle, torchlight
    speckle(s, 0, 0, W, H, SAND, 900, 41, 3, 0.25)
    torchlight(s, 100, 0, 900, 0.25)
    return finish(s)


def tile_lifted():
    """The odd tile prised up and set aside, the hole it covered."""
    def draw(s):
        x, y, w, h = 0, 60, 192, 142
        s.rect(x, y, w, h, s.lin([(0, "#050302"), (1, dim(SAND, 0.7))]), 6)
        s.rect(x, y, w, 16, "#000", op=0.6)
        s.poly([(200, 40), (380, 0), (400, 130), (220, 190)], s.lin([(0, dim(SAND, 0.3)), (1, dim(SAND, 0.55))],
                                                                   x1=0, y1=0, x2=1, y2=1), dim(SAND, 0.8), 2)
        s.ellipse(300, 200, 100, 14, "#000", op=0.35)
    return part(410, 220, draw)


def face_bg():
    s = wall(401)
    x, y, w, h = 262, 40, 500, 560
    s.rect(x + 12, y + 16, w, h, "#000", 24, op=0.45)
    s.rect(x, y, w, h, s.lin([(0, lit(SAND, 0.28)), (1, dim(SAND, 0.3))], x1=0, y1=0, x2=1, y2=1), 24)
    cx = x + w / 2
    s.path(f"M{x + 60} {y + 170} Q{cx - 90} {y + 110} {cx - 10} {y + 170} M{cx + 10} {y + 170} Q{cx + 90} {y + 110} {x + w - 60} {y + 170}",
           "none", dim(SAND, 0.55), 14)
    for side in (-1, 1):
        s.ellipse(cx + side * 100, y + 220, 62, 38, "#120c06")
    s.path(f"M{cx} {y + 240} L{cx - 34} {y + 350} L{cx + 34} {y + 350}", "none", dim(SAND, 0.5), 10)
    s.path(f"M{cx - 120} {y + 420} Q{cx} {y + 400} {cx + 120} {y + 420} L{cx + 120} {y + 510} L{cx - 120} {y + 510} Z",
           "#0c0804")
    return finish(s)


FACE_EYES = [(412, 260), (612, 260)]
FACE_MOUTH = (392, 450, 240, 100)


def eye_art():
    return part(120, 80, lambda s: eye_stone(s, 60, 40, 54, 34))


def jaw_art():
    """The stone lips closing the mouth."""
    def draw(s):
        s.path("M2 12 Q120 -6 238 12 L238 92 Q120 104 2 92 Z", face(s, SAND))
        s.path("M20 52 Q120 40 220 52", "none", dim(SAND, 0.55), 8)
        s.path("M2 12 Q120 -6 238 12", "none", lit(SAND, 0.3), 4)
    return part(240, 106, draw)


def slot_bg():
    s = wall(402)
    tablet(s, 332, 80, 360, 480, BRONZE, 14)
    s.rect(472, 150, 80, 180, "#0a0604", 8)
    s.rect(412, 440, 200, 110, s.lin([(0, "#050302"), (1, dim(BRONZE, 0.6))]), 6)
    return finish(s)


def handle_art():
    """The handle in its slot: the shaft going in, the grip below it."""
    def draw(s):
        shaft = s.lin([(0, lit(GOLD, 0.3)), (1, dim(GOLD, 0.45))], x1=0, x2=1, y2=0)
        s.rect(86, 40, 28, 200, shaft, 4)
        s.rect(86, 40, 28, 40, "#000", 4, op=0.55)
        s.rect(44, 236, 120, 36, "#000", 12, op=0.35)
        s.rect(40, 228, 120, 36, s.lin([(0, lit(GOLD, 0.4)), (1, dim(GOLD, 0.4))]), 12, dim(GOLD, 0.6), 2)
    return part(200, 290, draw)


def hatch_art():
    return stone_panel(200, 110, 3)


def head_bg():
    s = wall(403)
    tablet(s, 232, 40, 560, 560, BASALT, 20)
    horned_head(s, 512, 340, 2.2, (True, False))
    s.rect(472, 220, 80, 50, "#0a0604", 6)
    return finish(s)


def head_plate():
    def draw(s):
        s.rect(0, 0, 96, 64, face(s, BONE), 6)
        s.rect(0, 0, 96, 64, "none", 6, dim(BONE, 0.6), 2)
    return part(96, 64, draw)


def horn_art():
    return part(300, 320, lambda s: horn(s, 30, 300, 2.2, 1))


def drawer_bg(open_=False):
    s = wall(404, 540)
    shadow(s, 530, 600, 440, 30, 0.6)
    box(s, 140, 120, 744, 440, 60, WOOD, grain=True, floor=False)
    s.rect(180, 300, 664, 220, "#0a0604", 6)
    return finish(s)


def drawer_art():
    def draw(s):
        s.rect(0, 0, 664, 220, face(s, dim(WOOD, 0.05)), 6, dim(WOOD, 0.6), 3)
        wood_grain(s, 0, 0, 664, 220, WOOD, 12)
        s.rect(272, 90, 120, 26, ball_fill(s, GOLD), 8)
    return part(664, 220, draw)


def drawer_inside():
    def draw(s):
        s.poly([(0, 0), (664, 0), (700, 110), (-36, 110)], s.lin([(0, "#050302"), (1, dim(WOOD, 0.5))]))
        s.rect(-36, 110, 736, 30, face(s, dim(WOOD, 0.05)), 3)
    return part(664, 140, draw)


def lock_bg(clean=False):
    s = wall(405)
    tablet(s, 312, 60, 400, 520, BRONZE, 20)
    for (cx, cy) in ((352, 100), (672, 100), (352, 540), (672, 540)):
        s.circle(cx, cy, 12, ball_fill(s, GOLD))
    s.circle(512, 270, 54, "#050302")
    s.poly([(480, 290), (544, 290), (566, 440), (458, 440)], "#050302")
    return finish(s)


def debris_art():
    def draw(s):
        s.path("M10 40 Q20 8 60 12 Q100 6 104 40 Q110 74 60 80 Q14 84 10 40 Z",
               s.rad([(0, "#8a7a5a"), (1, "#3a3020")], 0.35, 0.3, 0.8), "#2a2418", 2)
        for (x, y) in ((34, 30), (70, 50), (50, 62)):
            s.circle(x, y, 5, "#2a2418", op=0.6)
    return part(116, 92, draw)


def pliers_art():
    """The pliers coming in from the right, jaws first."""
    def draw(s):
        s.add('<g transform="translate(320 0) scale(-1 1)">')
        col = "#a9b2b8"
        for a in (-1, 1):
            s.path(f"M10 {80 + a * 8} Q120 {80 + a * 40} 200 {80 + a * 8} L300 {80 - a * 14}", "none", "#000", 20, 0.3)
            s.path(f"M10 {76 + a * 8} Q120 {76 + a * 40} 200 {76 + a * 8}", "none", s.lin([(0, lit(RUST_, 0.3)), (1, dim(RUST_, 0.4))]), 18)
            s.path(f"M200 {76 + a * 8} L300 {76 - a * 10}", "none", col, 12)
        s.circle(200, 76, 10, ball_fill(s, "#6a7278"))
        s.add("</g>")
    return part(320, 160, draw)


RUST_ = "#8a3a22"


# ---- the old paper in the item viewer ----

def old_paper():
    def draw(s):
        s.path("M12 20 L440 8 L452 300 L20 312 Z", "#000", op=0.3)
        s.path("M4 12 L432 2 L444 292 L12 304 Z", s.rad([(0, "#f0e2bc"), (0.7, "#d8c08a"), (1, "#a08050")], 0.4, 0.4, 0.8))
        for (x, y) in ((40, 40), (400, 250), (60, 270)):
            s.circle(x, y, 14, "#8a6a3a", op=0.25)
        s.path("M4 12 L432 2 L444 292 L12 304 Z", "none", "#8a6a3a", 2)
    return part(460, 320, draw)


# ---- the scene's arrows ----

def nav_arrow(d, w, h):
    """A bronze arrow on a dark stone, pointing the way it leads."""
    def draw(s):
        cx, cy = w / 2, h / 2
        r = min(w, h) * 0.42
        pts = {"left": [(cx - r, cy), (cx + r * 0.6, cy - r), (cx + r * 0.6, cy + r)],
               "right": [(cx + r, cy), (cx - r * 0.6, cy - r), (cx - r * 0.6, cy + r)],
               "down": [(cx, cy + r * 0.9), (cx - r * 1.2, cy - r * 0.6), (cx + r * 1.2, cy - r * 0.6)]}[d]
        s.poly([(x + 2, y + 3) for x, y in pts], "#000", op=0.45)
        s.poly(pts, s.lin([(0, lit(GOLD, 0.4)), (1, dim(GOLD, 0.35))], x1=0, y1=0, x2=1, y2=1), dim(GOLD, 0.65), 2.5)
    return part(w, h, draw)

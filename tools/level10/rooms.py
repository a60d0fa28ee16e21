"""Level 10's four rooms and the small pictures a room shows once something
is set in (or until something is taken)."""

import math

from layout import R1, R2, R3, R4
from parts import (BASALT, BONE, BRONZE, GOLD, JADE, SAND, SAND_DARK, WOOD, arrow_angle, ball_fill,
                   dim, f, face, figure_path, finish, glow, lit, new, recess, room_shell, shadow, tablet,
                   torch, triangle)
from svgkit import box, planks, wood_grain


# ---- things the rooms share with their close-ups, drawn small ----

def skull(s, cx, cy, k):
    """A skull seen from the front, lit from the upper left."""
    s.ellipse(cx + 6 * k, cy + 58 * k, 50 * k, 10 * k, "#000", op=0.35)
    s.path(f"M{f(cx - 44 * k)} {f(cy)} Q{f(cx - 46 * k)} {f(cy - 56 * k)} {f(cx)} {f(cy - 58 * k)} "
           f"Q{f(cx + 46 * k)} {f(cy - 56 * k)} {f(cx + 44 * k)} {f(cy)} Q{f(cx + 40 * k)} {f(cy + 22 * k)} "
           f"{f(cx + 26 * k)} {f(cy + 28 * k)} L{f(cx + 24 * k)} {f(cy + 52 * k)} L{f(cx - 24 * k)} {f(cy + 52 * k)} "
           f"L{f(cx - 26 * k)} {f(cy + 28 * k)} Q{f(cx - 40 * k)} {f(cy + 22 * k)} {f(cx - 44 * k)} {f(cy)} Z",
           s.rad([(0, lit(BONE, 0.3)), (0.6, BONE), (1, dim(BONE, 0.45))], 0.35, 0.3, 0.8), dim(BONE, 0.6), 2 * k)
    for sx in (-1, 1):
        s.ellipse(cx + sx * 19 * k, cy + 2 * k, 13 * k, 15 * k, s.rad([(0, "#000"), (1, "#2a2018")]))
    s.path(f"M{f(cx)} {f(cy + 14 * k)} L{f(cx - 7 * k)} {f(cy + 28 * k)} L{f(cx + 7 * k)} {f(cy + 28 * k)} Z", "#1a120c")
    for i in range(-3, 4):
        s.rect(cx + i * 6.5 * k - 2.6 * k, cy + 36 * k, 5.2 * k, 12 * k, lit(BONE, 0.15), 1.5 * k, dim(BONE, 0.6), 1)


def button_box(s, x, y, w, h):
    """A wooden box bound in bronze, an X-shaped hole in its front."""
    box(s, x, y, w, h, 46, WOOD, grain=True)
    for bx in (x + 14, x + w - 30):
        s.rect(bx, y, 16, h, s.lin([(0, lit(BRONZE, 0.3)), (1, dim(BRONZE, 0.4))], x1=0, x2=1, y2=0), 2)
    cx, cy = x + w / 2, y + h / 2 + 4
    x_hole(s, cx, cy, min(w, h) * 0.2)


def x_shape(cx, cy, r, arm=0.3):
    """An X: a plus of arms `arm` * r wide, turned an eighth round."""
    a = r * arm
    plus = [(-a, -r), (a, -r), (a, -a), (r, -a), (r, a), (a, a), (a, r), (-a, r), (-a, a), (-r, a), (-r, -a), (-a, -a)]
    c = math.cos(math.pi / 4)
    return [(cx + (x - y) * c, cy + (x + y) * c) for x, y in plus]


def x_hole(s, cx, cy, r):
    s.poly(x_shape(cx, cy, r + 3), lit(WOOD, 0.25), op=0.6)
    s.poly(x_shape(cx, cy, r), s.lin([(0, "#050302"), (1, "#2a1a0e")]))


def x_button(s, cx, cy, r):
    s.poly(x_shape(cx + 2, cy + 3, r), "#000", op=0.4)
    s.poly(x_shape(cx, cy, r), s.lin([(0, lit(JADE, 0.45)), (1, dim(JADE, 0.4))], x1=0, y1=0, x2=1, y2=1), dim(JADE, 0.6),
           max(1, r * 0.06))


def stone_chest(s, x, y, w, h, cover=True):
    box(s, x, y + 30, w, h - 30, 60, SAND_DARK)
    for k in range(3):
        s.rect(x + 20 + k * (w - 40) / 3, y + 54, (w - 40) / 3 - 12, h - 70, "none", 6, dim(SAND_DARK, 0.5), 3)
    if cover:
        wooden_cover(s, x - 6, y + 8, w + 12, 26)


def wooden_cover(s, x, y, w, h):
    s.poly([(x, y + h), (x + w, y + h), (x + w + 18, y), (x + 18, y)], s.lin([(0, lit(WOOD, 0.3)), (1, WOOD)]))
    s.rect(x, y + h, w, 12, face(s, dim(WOOD, 0.1)), 2)
    for k in range(1, 5):
        s.line(x + 18 + k * w / 5, y, x + k * w / 5, y + h, dim(WOOD, 0.5), 2)


def figure_wall(s, x, y, w, h, small=True):
    """The wall of seven bronze roundels with the socket below."""
    tablet(s, x, y, w, h, BASALT, 10)
    for k in range(7):
        cx = x + 22 + k * (w - 44) / 6
        cy = y + h * 0.36
        r = (w - 44) / 14
        s.circle(cx, cy, r, s.lin([(0, lit(BRONZE, 0.3)), (1, dim(BRONZE, 0.4))], x1=0, y1=0, x2=1, y2=1))
    socket_hexagon(s, x + w / 2, y + h * 0.74, h * 0.12)


def socket_hexagon(s, cx, cy, r):
    pts = [(cx + r * math.cos(math.radians(60 * i)), cy + r * math.sin(math.radians(60 * i))) for i in range(6)]
    s.poly([(px + 2, py - 2) for px, py in pts], lit(BASALT, 0.3), op=0.7)
    s.poly(pts, s.lin([(0, "#050403"), (1, "#2e2824")]))


def basin(s, x, y, w, h, scorpion_=True):
    cx = x + w / 2
    shadow(s, cx + 8, y + h - 4, w * 0.55, 16, 0.55)
    s.path(f"M{f(x)} {f(y + 26)} Q{f(x + 8)} {f(y + h)} {f(cx)} {f(y + h)} Q{f(x + w - 8)} {f(y + h)} {f(x + w)} {f(y + 26)} Z",
           s.lin([(0, lit(SAND, 0.1)), (1, dim(SAND, 0.45))], x1=0, x2=1, y2=0))
    s.ellipse(cx, y + 26, w / 2, 24, s.lin([(0, lit(SAND, 0.35)), (1, SAND)]))
    s.ellipse(cx, y + 28, w / 2 - 14, 17, s.lin([(0, "#140e08"), (1, dim(SAND, 0.6))]))
    if scorpion_:
        scorpion(s, cx, y + 26, w / 420)


def scorpion(s, cx, cy, k):
    """A scorpion seen from above, claws toward us, its tail curled up over its back."""
    col = "#5a2a14"
    fill = s.lin([(0, lit(col, 0.35)), (1, dim(col, 0.4))])
    shadow(s, cx + 8 * k, cy + 10 * k, 70 * k, 30 * k, 0.4)
    for side in (-1, 1):
        for i in range(4):
            y = cy + (i - 1.5) * 14 * k
            s.path(f"M{f(cx + side * 30 * k)} {f(y)} l{f(side * 40 * k)} {f(-10 * k + i * 4 * k)} "
                   f"l{f(side * 14 * k)} {f(16 * k)}", "none", dim(col, 0.3), 5 * k)
        s.path(f"M{f(cx + side * 22 * k)} {f(cy + 34 * k)} Q{f(cx + side * 64 * k)} {f(cy + 54 * k)} "
               f"{f(cx + side * 58 * k)} {f(cy + 86 * k)}", "none", dim(col, 0.2), 9 * k)
        s.path(f"M{f(cx + side * 58 * k)} {f(cy + 80 * k)} q{f(side * 20 * k)} {f(6 * k)} {f(side * 16 * k)} {f(26 * k)} "
               f"q{f(-side * 12 * k)} {f(-4 * k)} {f(-side * 22 * k)} {f(-10 * k)} Z", fill, dim(col, 0.5), 1.5 * k)
    s.ellipse(cx, cy, 34 * k, 42 * k, fill, dim(col, 0.5), 2)
    for i in range(1, 4):
        s.path(f"M{f(cx - 30 * k)} {f(cy - 36 * k + i * 18 * k)} Q{f(cx)} {f(cy - 30 * k + i * 18 * k)} "
               f"{f(cx + 30 * k)} {f(cy - 36 * k + i * 18 * k)}", "none", dim(col, 0.45), 2 * k)
    d = f"M{f(cx)} {f(cy - 36 * k)}"
    for i in range(1, 6):
        d += f" L{f(cx + math.sin(i * 0.55) * 26 * k)} {f(cy - 36 * k - i * 18 * k)}"
    s.path(d, "none", col, 13 * k)
    tip_x, tip_y = cx + math.sin(2.75) * 26 * k, cy - 126 * k
    s.path(f"M{f(tip_x)} {f(tip_y)} q{f(-26 * k)} {f(-10 * k)} {f(-30 * k)} {f(18 * k)}", "none", dim(col, 0.3), 8 * k)


def bowl_shape(s, cx, cy, r, upside=False):
    col = "#8a5a34"
    if upside:
        s.path(f"M{f(cx - r)} {f(cy)} Q{f(cx - r)} {f(cy - r * 0.9)} {f(cx)} {f(cy - r * 0.9)} Q{f(cx + r)} {f(cy - r * 0.9)} "
               f"{f(cx + r)} {f(cy)} Z", s.rad([(0, lit(col, 0.45)), (1, dim(col, 0.4))], 0.35, 0.3, 0.9),
               dim(col, 0.6), 2)
        s.ellipse(cx, cy, r, r * 0.16, dim(col, 0.3))
        return
    s.path(f"M{f(cx - r)} {f(cy)} Q{f(cx - r)} {f(cy + r * 0.85)} {f(cx)} {f(cy + r * 0.85)} Q{f(cx + r)} {f(cy + r * 0.85)} "
           f"{f(cx + r)} {f(cy)} Z", s.lin([(0, lit(col, 0.3)), (1, dim(col, 0.45))], x1=0, x2=1, y2=0), dim(col, 0.6), 2)
    s.ellipse(cx, cy, r, r * 0.28, s.lin([(0, dim(col, 0.5)), (1, lit(col, 0.2))]))
    s.path(f"M{f(cx - r * 0.6)} {f(cy + r * 0.3)} Q{f(cx - r * 0.55)} {f(cy + r * 0.62)} {f(cx - r * 0.2)} {f(cy + r * 0.7)}",
           "none", lit(col, 0.5), 3, 0.6)


def bed(s, x, y, w, h):
    """A low wooden bed under a rough striped blanket, dark beneath it."""
    legs = y + h + 52
    shadow(s, x + w / 2 + 10, legs, w * 0.55, 18, 0.6)
    s.rect(x + 16, y + h - 6, w - 32, 60, "#0a0604")
    for lx in (x + 10, x + w - 30):
        s.rect(lx, y + h - 10, 20, 62, face(s, dim(WOOD, 0.1)), 3)
    s.rect(x - 10, y - 86, 30, h + 86, face(s, WOOD), 4, dim(WOOD, 0.6), 2)  # the head post
    s.rect(x - 16, y - 96, 42, 14, lit(WOOD, 0.15), 4, dim(WOOD, 0.6), 2)
    s.rect(x, y + 6, w, h - 16, face(s, dim(WOOD, 0.05)), 6, dim(WOOD, 0.6), 2)
    wood_grain(s, x, y + 6, w, h - 16, WOOD, 9)
    blanket = "#7a3a2a"
    s.path(f"M{f(x + 16)} {f(y + 10)} Q{f(x + w / 2)} {f(y - 14)} {f(x + w - 4)} {f(y + 6)} L{f(x + w + 6)} {f(y + h * 0.7)} "
           f"Q{f(x + w / 2)} {f(y + h * 0.84)} {f(x + 8)} {f(y + h * 0.7)} Z",
           s.lin([(0, lit(blanket, 0.3)), (1, dim(blanket, 0.35))], x1=0, y1=0, x2=0.3, y2=1))
    for k in range(1, 6):
        xx = x + 16 + k * (w - 20) / 6
        s.path(f"M{f(xx)} {f(y + 2)} Q{f(xx + 8)} {f(y + h * 0.4)} {f(xx - 4)} {f(y + h * 0.76)}", "none",
               lit("#d8b070", 0.1), 5, 0.55)


def hidden_wall(s, x, y, w, h, small=True):
    s.rect(x, y, w, h, "none", 4, dim(SAND, 0.75), 2, 0.55)
    recess(s, x + w / 2 - 18, y + h * 0.44, 36, 36, 4, "#1a120a")


def block_piece(s, x, y, w, h):
    s.rect(x + 3, y + 4, w, h, "#000", 4, op=0.4)
    s.rect(x, y, w, h, s.lin([(0, lit(JADE, 0.4)), (1, dim(JADE, 0.4))], x1=0, y1=0, x2=1, y2=1), 4, dim(JADE, 0.6), 2)
    s.rect(x + w * 0.25, y + h * 0.25, w * 0.5, h * 0.5, "none", 2, lit(JADE, 0.5), 2, 0.7)


def arrow_wall(s, x, y, w, h, show_first=True):
    tablet(s, x, y, w, h, BASALT, 12)
    cx, cy = x + w / 2, y + h / 2
    ring = min(w, h) * 0.33
    for k in range(1, 6):
        if k == 1 and not show_first:
            a = math.radians(arrow_angle(k))
            triangle(s, cx + ring * math.cos(a), cy + ring * math.sin(a), ring * 0.36, arrow_angle(k), "#0c0806")
            continue
        a = math.radians(arrow_angle(k))
        triangle(s, cx + ring * math.cos(a), cy + ring * math.sin(a), ring * 0.36, arrow_angle(k),
                 s.lin([(0, lit(SAND, 0.3)), (1, dim(SAND, 0.3))]), dim(SAND, 0.6), 1.5)
    s.circle(cx, cy, ring * 0.3, s.rad([(0, lit(BRONZE, 0.3)), (1, dim(BRONZE, 0.4))], 0.35, 0.3, 0.8))


def small_door(s, x, y, w, h):
    shadow(s, x + w / 2, y + h, w * 0.6, 10, 0.5)
    s.path(f"M{f(x - 12)} {f(y + h)} L{f(x - 12)} {f(y + 30)} Q{f(x + w / 2)} {f(y - 30)} {f(x + w + 12)} {f(y + 30)} "
           f"L{f(x + w + 12)} {f(y + h)} Z", s.lin([(0, lit(SAND_DARK, 0.2)), (1, dim(SAND_DARK, 0.4))]))
    s.path(f"M{f(x)} {f(y + h)} L{f(x)} {f(y + 36)} Q{f(x + w / 2)} {f(y - 14)} {f(x + w)} {f(y + 36)} L{f(x + w)} {f(y + h)} Z",
           "#120c08")
    planks(s, x + 6, y + 34, w - 12, h - 34, WOOD, 4, seed=21)
    s.path(f"M{f(x + 6)} {f(y + 40)} Q{f(x + w / 2)} {f(y - 6)} {f(x + w - 6)} {f(y + 40)} L{f(x + w - 6)} {f(y + 40)} Z",
           WOOD)
    for by in (y + 70, y + h - 40):
        s.rect(x + 6, by, w - 12, 10, s.lin([(0, lit(BASALT, 0.3)), (1, dim(BASALT, 0.3))]), 2)
    s.circle(x + w - 26, y + h * 0.55, 9, ball_fill(s, GOLD))
    s.rect(x + w - 29, y + h * 0.55 + 10, 6, 14, "#120c08", 2)


def pillar(s, x, y, w, h, niche=True):
    cx = x + w / 2
    shadow(s, cx + 12, y + h, w * 0.9, 16, 0.55)
    s.rect(x, y + 24, w, h - 48, s.lin([(0, dim(SAND, 0.35)), (0.3, lit(SAND, 0.25)), (1, dim(SAND, 0.55))], x1=0, x2=1, y2=0))
    for k in range(1, 5):
        s.line(x + k * w / 5, y + 30, x + k * w / 5, y + h - 30, dim(SAND, 0.5), 2, 0.6)
    for yy, hh in ((y, 26), (y + h - 26, 26)):
        s.rect(x - 12, yy, w + 24, hh, s.lin([(0, lit(SAND, 0.2)), (1, dim(SAND, 0.4))]), 3, dim(SAND, 0.6), 2)
    if niche:
        ny = y + h * 0.42
        s.path(f"M{f(cx - w * 0.3)} {f(ny + 60)} L{f(cx - w * 0.3)} {f(ny + 14)} Q{f(cx)} {f(ny - 12)} {f(cx + w * 0.3)} "
               f"{f(ny + 14)} L{f(cx + w * 0.3)} {f(ny + 60)} Z", s.lin([(0, "#050302"), (1, dim(SAND, 0.7))]))


def pedestal(s, x, y, w, h):
    cx = x + w / 2
    shadow(s, cx + 10, y + h, w * 0.7, 14, 0.55)
    s.rect(x + 16, y + 40, w - 32, h - 60, s.lin([(0, dim(SAND, 0.3)), (0.35, lit(SAND, 0.2)), (1, dim(SAND, 0.55))],
                                                    x1=0, x2=1, y2=0))
    s.rect(x, y + h - 24, w, 24, face(s, SAND), 3, dim(SAND, 0.6), 2)
    s.ellipse(cx, y + 40, w / 2, 16, s.lin([(0, lit(SAND, 0.35)), (1, dim(SAND, 0.2))]), dim(SAND, 0.6), 2)
    s.path(flower_path(cx, y + 40, w * 0.22, 0.4), "#120c08")


def flower_path(cx, cy, r, squash=1.0):
    d = ""
    for i in range(5):
        a = -math.pi / 2 + i * 2 * math.pi / 5
        px, py = cx + r * 0.6 * math.cos(a), cy + r * 0.6 * math.sin(a) * squash
        d += (f"M{f(px - r * 0.42)} {f(py)} A{f(r * 0.42)} {f(r * 0.42 * squash)} 0 1 1 {f(px + r * 0.42)} {f(py)} "
              f"A{f(r * 0.42)} {f(r * 0.42 * squash)} 0 1 1 {f(px - r * 0.42)} {f(py)} ")
    return d


def flower_piece(s, cx, cy, r, squash=1.0):
    col = "#c8503a"
    s.path(flower_path(cx + 2, cy + 3, r, squash), "#000", op=0.35)
    s.path(flower_path(cx, cy, r, squash), s.rad([(0, lit(col, 0.4)), (1, dim(col, 0.35))], 0.4, 0.35, 0.8),
           dim(col, 0.6), max(1, r * 0.05))
    s.ellipse(cx, cy, r * 0.3, r * 0.3 * squash, ball_fill(s, GOLD))


def dial_box(s, x, y, w, h):
    box(s, x, y + 20, w, h - 20, 40, BASALT)
    for k in range(4):
        cx = x + 34 + k * (w - 68) / 3
        s.circle(cx, y + 20 + (h - 20) / 2, (h - 20) * 0.28, s.rad([(0, lit(BRONZE, 0.35)), (1, dim(BRONZE, 0.4))],
                                                                    0.35, 0.3, 0.8), dim(BRONZE, 0.6), 2)


def handle_slot(s, x, y, w, h, side):
    """The handle slot, a bronze plate on a side wall, in perspective."""
    sk = 10 * side  # the wall runs off toward the back
    pts = [(x, y), (x + w, y + sk), (x + w, y + h - sk), (x, y + h)] if side > 0 else \
        [(x, y - sk), (x + w, y), (x + w, y + h), (x, y + h + sk)]
    s.poly([(px + 3, py + 5) for px, py in pts], "#000", op=0.4)
    s.poly(pts, s.lin([(0, lit(BRONZE, 0.25)), (1, dim(BRONZE, 0.45))], x1=0, y1=0, x2=1, y2=1), dim(BRONZE, 0.6), 2)
    s.rect(x + w * 0.35, y + h * 0.25, w * 0.3, h * 0.5, "#0a0604", 3)


def handle_piece(s, x, y, w, h):
    s.path(f"M{f(x + w * 0.5)} {f(y + h * 0.3)} L{f(x + w * 0.5)} {f(y + h * 0.75)}", "none", "#000", w * 0.22, 0.4)
    s.path(f"M{f(x + w * 0.45)} {f(y + h * 0.25)} Q{f(x + w * 0.95)} {f(y + h * 0.5)} {f(x + w * 0.45)} {f(y + h * 0.78)}",
           "none", s.lin([(0, lit(GOLD, 0.3)), (1, dim(GOLD, 0.4))]), w * 0.16)


def exit_door(s, x, y, w, h, open_=False):
    cx = x + w / 2
    s.path(f"M{f(x - 22)} {f(y + h)} L{f(x - 22)} {f(y + 60)} Q{f(cx)} {f(y - 50)} {f(x + w + 22)} {f(y + 60)} "
           f"L{f(x + w + 22)} {f(y + h)} Z", s.lin([(0, lit(SAND, 0.15)), (1, dim(SAND, 0.4))]), dim(SAND, 0.6), 2)
    arch = f"M{f(x)} {f(y + h)} L{f(x)} {f(y + 66)} Q{f(cx)} {f(y - 20)} {f(x + w)} {f(y + 66)} L{f(x + w)} {f(y + h)} Z"
    if open_:
        s.path(arch, s.rad([(0, "#fff8e0"), (0.5, "#ffd890"), (1, "#c88a40")], 0.5, 0.6, 0.7))
        s.path(f"M{f(x)} {f(y + h)} L{f(x)} {f(y + 66)} L{f(x - 40)} {f(y + 40)} L{f(x - 40)} {f(y + h + 26)} Z",
               s.lin([(0, dim(WOOD, 0.1)), (1, dim(WOOD, 0.5))], x1=0, x2=1, y2=0), dim(WOOD, 0.6), 2)
        glow(s, cx, y + h - 20, w * 0.9, 60, "#fff0c0", 0.5)
        return
    s.path(arch, "#1a100a")
    planks(s, x + 6, y + 60, w - 12, h - 60, dim(WOOD, 0.05), 5, seed=44)
    s.path(f"M{f(x + 6)} {f(y + 64)} Q{f(cx)} {f(y - 10)} {f(x + w - 6)} {f(y + 64)} Z", dim(WOOD, 0.05))
    for by in (y + 100, y + h - 60):
        s.rect(x + 6, by, w - 12, 12, s.lin([(0, lit(BASALT, 0.3)), (1, dim(BASALT, 0.3))]), 2)
        for rx in (x + 20, x + w - 20):
            s.circle(rx, by + 6, 4, ball_fill(s, GOLD))


def lock_plate(s, x, y, w, h, blocked=True):
    tablet(s, x, y, w, h, BRONZE, 6)
    s.circle(x + w / 2, y + h * 0.4, w * 0.16, "#0a0604")
    s.poly([(x + w / 2 - w * 0.08, y + h * 0.42), (x + w / 2 + w * 0.08, y + h * 0.42), (x + w / 2 + w * 0.12, y + h * 0.72),
            (x + w / 2 - w * 0.12, y + h * 0.72)], "#0a0604")
    if blocked:
        s.circle(x + w / 2, y + h * 0.5, w * 0.12, "#6a5a3a")


def horned_head(s, cx, cy, k, horns=(True, True)):
    """An ox skull carved in relief, its horns sweeping up from its temples;
    a horn missing leaves its socket."""
    col = BONE
    shadow(s, cx + 10 * k, cy + 90 * k, 60 * k, 12 * k, 0.4)
    s.path(f"M{f(cx - 56 * k)} {f(cy - 40 * k)} Q{f(cx)} {f(cy - 70 * k)} {f(cx + 56 * k)} {f(cy - 40 * k)} "
           f"Q{f(cx + 50 * k)} {f(cy + 10 * k)} {f(cx + 26 * k)} {f(cy + 80 * k)} Q{f(cx)} {f(cy + 96 * k)} "
           f"{f(cx - 26 * k)} {f(cy + 80 * k)} Q{f(cx - 50 * k)} {f(cy + 10 * k)} {f(cx - 56 * k)} {f(cy - 40 * k)} Z",
           s.rad([(0, lit(col, 0.3)), (0.6, col), (1, dim(col, 0.45))], 0.35, 0.3, 0.8), dim(col, 0.6), 2 * k)
    for side in (-1, 1):
        s.ellipse(cx + side * 24 * k, cy - 12 * k, 13 * k, 11 * k, "#1a120a")
    s.ellipse(cx - 9 * k, cy + 62 * k, 5 * k, 8 * k, "#1a120a")
    s.ellipse(cx + 9 * k, cy + 62 * k, 5 * k, 8 * k, "#1a120a")
    for side, on in zip((-1, 1), horns):
        if on:
            horn(s, cx, cy, k, side)
        else:
            s.ellipse(cx + side * 50 * k, cy - 32 * k, 9 * k, 13 * k, "#1a120a")
            s.ellipse(cx + side * 50 * k, cy - 32 * k, 9 * k, 13 * k, "none", dim(col, 0.5), 2 * k)


def horn(s, cx, cy, k, side):
    s.path(f"M{f(cx + side * 42 * k)} {f(cy - 44 * k)} Q{f(cx + side * 120 * k)} {f(cy - 44 * k)} "
           f"{f(cx + side * 112 * k)} {f(cy - 124 * k)} Q{f(cx + side * 96 * k)} {f(cy - 60 * k)} "
           f"{f(cx + side * 50 * k)} {f(cy - 20 * k)} Z",
           s.lin([(0, lit("#d8c8a0", 0.3)), (1, dim("#8a7050", 0.3))], x1=0, y1=1, x2=0.3, y2=0), dim("#8a7050", 0.5), 2 * k)


def stone_face(s, x, y, w, h, eyes=False, mouth_open=0.0):
    """A face cut in a slab: brows, two eye holes, a nose and a mouth."""
    tablet(s, x, y, w, h, SAND, 14)
    cx = x + w / 2
    s.path(f"M{f(x + w * 0.12)} {f(y + h * 0.3)} Q{f(cx - w * 0.18)} {f(y + h * 0.2)} {f(cx - 4)} {f(y + h * 0.3)} "
           f"M{f(cx + 4)} {f(y + h * 0.3)} Q{f(cx + w * 0.18)} {f(y + h * 0.2)} {f(x + w * 0.88)} {f(y + h * 0.3)}",
           "none", dim(SAND, 0.55), max(3, w * 0.03))
    for side in (-1, 1):
        ex = cx + side * w * 0.2
        s.ellipse(ex, y + h * 0.4, w * 0.12, h * 0.07, "#120c06")
        if eyes:
            eye_stone(s, ex, y + h * 0.4, w * 0.1, h * 0.06)
    s.path(f"M{f(cx)} {f(y + h * 0.42)} L{f(cx - w * 0.07)} {f(y + h * 0.62)} L{f(cx + w * 0.07)} {f(y + h * 0.62)}",
           "none", dim(SAND, 0.5), max(2, w * 0.025))
    my = y + h * 0.76
    open_h = h * 0.1 * mouth_open
    s.path(f"M{f(cx - w * 0.2)} {f(my)} Q{f(cx)} {f(my - h * 0.04)} {f(cx + w * 0.2)} {f(my)} "
           f"Q{f(cx)} {f(my + h * 0.04 + open_h)} {f(cx - w * 0.2)} {f(my)} Z", "#120c06")


def eye_stone(s, cx, cy, rx, ry):
    s.ellipse(cx, cy, rx, ry, s.rad([(0, "#e8f4ff"), (0.6, "#6a8aa8"), (1, "#1c2a3a")], 0.35, 0.3, 0.8))
    s.ellipse(cx - rx * 0.3, cy - ry * 0.3, rx * 0.25, ry * 0.25, "#fff", op=0.8)


def odd_tile(s, x, y, w, h):
    s.poly([(x + 14, y), (x + w - 10, y), (x + w, y + h), (x, y + h)], s.lin([(0, dim(SAND, 0.35)), (1, dim(SAND, 0.5))]),
           dim(SAND, 0.8), 2)
    s.path(f"M{f(x + w * 0.3)} {f(y + 8)} l{f(w * 0.1)} {f(h * 0.3)} l{f(-w * 0.05)} {f(h * 0.3)} l{f(w * 0.12)} {f(h * 0.25)}",
           "none", dim(SAND, 0.8), 2)


def drawer_chest(s, x, y, w, h):
    box(s, x, y, w, h, 44, WOOD, grain=True)
    for k in range(2):
        dy = y + 16 + k * (h - 24) / 2
        s.rect(x + 14, dy, w - 28, (h - 24) / 2 - 10, face(s, dim(WOOD, 0.1)), 4, dim(WOOD, 0.6), 2)
        s.rect(x + w / 2 - 18, dy + (h - 24) / 4 - 9, 36, 8, ball_fill(s, GOLD), 3)


# ---- the rooms ----

def r1_room(k_top1, k_top2):
    s = new()
    room_shell(s, 11)
    torch(s, 58, 210, 0.8)
    x, y, w, h = R1["shelf"]
    s.rect(x + 10, y + 110, w - 20, 20, s.lin([(0, lit(SAND, 0.3)), (1, dim(SAND, 0.45))]), 3)
    s.path(f"M{f(x + 30)} {f(y + 130)} L{f(x + 50)} {f(y + 150)} L{f(x + 70)} {f(y + 130)} Z", dim(SAND, 0.4))
    s.path(f"M{f(x + w - 70)} {f(y + 130)} L{f(x + w - 50)} {f(y + 150)} L{f(x + w - 30)} {f(y + 130)} Z", dim(SAND, 0.4))
    skull(s, x + w / 2, y + 60, 0.78)
    for key, draw in (("top1", k_top1), ("top2", k_top2)):
        x, y, w, h = R1[key]
        tablet(s, x, y, w, h, BASALT, 6)
        draw(s, x + 8, y + 8, w - 16, h - 16)
    button_box(s, *R1["box"])
    stone_chest(s, *R1["chest"])
    return finish(s)


def r2_room():
    s = new()
    room_shell(s, 12)
    torch(s, 58, 210, 0.8)
    figure_wall(s, *R2["wall"])
    hidden_wall(s, *R2["hidden"])
    bed(s, R2["bed"][0], R2["bed"][1] + 20, R2["bed"][2], R2["bed"][3] - 40)
    basin(s, *R2["basin"])
    return finish(s)


def r3_room():
    s = new()
    room_shell(s, 13)
    torch(s, 58, 210, 0.8)
    arrow_wall(s, *R3["arrows"], show_first=False)
    small_door(s, *R3["door"])
    pillar(s, *R3["pillar"])
    pedestal(s, *R3["flower"])
    dial_box(s, *R3["dials"])
    handle_slot(s, *R3["slot"], side=-1)
    return finish(s)


def r4_room():
    s = new()
    room_shell(s, 14)
    torch(s, 394, 240, 0.8)
    exit_door(s, *R4["door"])
    lock_plate(s, *R4["lock"])
    x, y, w, h = R4["head"]
    horned_head(s, x + w / 2, y + h * 0.6, 0.7, (True, False))
    stone_face(s, *R4["face"])
    odd_tile(s, *R4["tile"])
    drawer_chest(s, *R4["drawer"])
    handle_slot(s, *R4["slot"], side=1)
    return finish(s)


# ---- what a room shows once something is set in ----

def piece(w, h, draw):
    s = new(w, h)
    draw(s)
    return s.text()


def room_pictures():
    """Each room picture by its instance name: (room, (x, y, w, h), svg)."""
    bx, by, bw, bh = R1["box"]
    cx, cy, cw, ch = R1["chest"]
    wx, wy, ww, wh = R2["wall"]
    hx, hy, hw, hh = R2["hidden"]
    ax, ay, aw, ah = R3["arrows"]
    fx, fy, fw, fh = R3["flower"]
    ring = min(aw, ah) * 0.33
    a1 = (ax + aw / 2, ay + ah / 2 - ring)
    return {
        "r1": {
            "szblock": ((bx + bw / 2 - 30, by + bh / 2 - 26, 60, 60),
                        piece(60, 60, lambda s: x_button(s, 30, 30, min(bw, bh) * 0.2))),
            "z1": ((cx - 20, cy - 60, cw + 60, 110), piece(cw + 60, 110, lambda s: cover_off(s, cw))),
        },
        "r2": {
            "tkey": ((wx + ww / 2 - 24, wy + wh * 0.74 - 24, 48, 48), piece(48, 48, lambda s: six_legs(s, 24, 24, 20))),
            "lblock": ((hx + hw / 2 - 18, hy + hh * 0.44, 36, 36), piece(36, 36, lambda s: block_piece(s, 1, 1, 32, 32))),
            "bowl": ((R2["under"][0] + 120, R2["under"][1] + 14, 64, 40),
                     piece(64, 40, lambda s: bowl_shape(s, 32, 14, 28))),
        },
        "r3": {
            "triangle": ((a1[0] - 30, a1[1] - 30, 60, 60), piece(60, 60, lambda s: triangle(
                s, 30, 30, ring * 0.36, -90, s.lin([(0, lit(GOLD, 0.3)), (1, dim(GOLD, 0.3))]), dim(GOLD, 0.6), 1.5))),
            "flowerkey": ((fx + fw / 2 - 30, fy + 40 - 14, 60, 28), piece(60, 28, lambda s: flower_piece(s, 30, 14, fw * 0.22, 0.4))),
            "hkey": ((R3["slot"][0], R3["slot"][1], R3["slot"][2], R3["slot"][3]),
                     piece(R3["slot"][2], R3["slot"][3], lambda s: handle_piece(s, 0, 0, R3["slot"][2], R3["slot"][3]))),
        },
        "r4": {
            "hkey": ((R4["slot"][0], R4["slot"][1], R4["slot"][2], R4["slot"][3]),
                     piece(R4["slot"][2], R4["slot"][3], lambda s: handle_piece(s, 0, 0, R4["slot"][2], R4["slot"][3]))),
            "steye": ((R4["face"][0], R4["face"][1], R4["face"][2], R4["face"][3]),
                      piece(R4["face"][2], R4["face"][3], lambda s: face_eyes(s, R4["face"][2], R4["face"][3]))),
            "jiao": ((R4["head"][0] - 40, R4["head"][1] - 40, R4["head"][2] + 80, R4["head"][3] + 40),
                     piece(R4["head"][2] + 80, R4["head"][3] + 40, lambda s: horn(
                         s, (R4["head"][2] + 80) / 2, 40 + R4["head"][3] * 0.6, 0.7, 1))),
            "doorop": ((R4["door"][0] - 50, R4["door"][1] - 50, R4["door"][2] + 100, R4["door"][3] + 80),
                       piece(R4["door"][2] + 100, R4["door"][3] + 80, lambda s: exit_door(
                           s, 50, 50, R4["door"][2], R4["door"][3], True))),
        },
    }


def face_eyes(s, w, h):
    cx = w / 2
    for side in (-1, 1):
        eye_stone(s, cx + side * w * 0.2, h * 0.4, w * 0.1, h * 0.06)


def cover_off(s, cw):
    """The chest's cover pried off and leant against it, the button bare."""
    wooden_cover(s, cw * 0.62, 10, cw * 0.5, 22)
    s.ellipse(cw * 0.35 + 20, 80, 26, 12, "#120c08")
    s.ellipse(cw * 0.35 + 20, 76, 16, 9, ball_fill(s, "#c83a2a"))


def six_legs(s, cx, cy, r):
    """The six-legged object: a bronze hexagon with six short legs."""
    col = GOLD
    for i in range(6):
        a = math.radians(60 * i + 30)
        s.line(cx + r * 0.5 * math.cos(a), cy + r * 0.5 * math.sin(a), cx + r * math.cos(a), cy + r * math.sin(a),
               dim(col, 0.45), max(2, r * 0.16))
    pts = [(cx + r * 0.62 * math.cos(math.radians(60 * i)), cy + r * 0.62 * math.sin(math.radians(60 * i))) for i in range(6)]
    s.poly(pts, s.lin([(0, lit(col, 0.35)), (1, dim(col, 0.4))], x1=0, y1=0, x2=1, y2=1), dim(col, 0.6), max(1, r * 0.05))
    s.circle(cx, cy, r * 0.22, dim(col, 0.4))


# The clues in the room views, drawn small as their close-ups draw them large.

def figures_clue(order):
    def draw(s, x, y, w, h):
        for i, kind in enumerate(order):
            cx = x + (i + 0.5) * w / len(order)
            s.path(figure_path(kind, cx, y + h * 0.45, w / len(order) * 0.36), "none", GOLD, 1.6)
    return draw


def arrows_clue():
    def draw(s, x, y, w, h):
        cx, cy = x + w / 2, y + h / 2
        ring = h * 0.34
        for k in range(1, 6):
            a = math.radians(arrow_angle(k))
            triangle(s, cx + ring * math.cos(a), cy + ring * math.sin(a), ring * 0.4, arrow_angle(k), GOLD)
    return draw

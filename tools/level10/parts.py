"""Level 10's shared drawing: a sandstone tomb lit by torches from the upper
left, its palette, walls, floors and the carved signs that its locks and
their clues share (the dial symbols, the figures, the arrows)."""

import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from svgkit import (Svg, ball_fill, blocks, dim, f, face, glow, lit, recess, shadow,  # noqa: E402,F401
                    speckle)

W, H = 1024, 640
LIGHT = -1  # torchlight from the upper left

SAND = "#b89462"
SAND_DARK = "#7c5d3a"
BASALT = "#4c443e"
BRONZE = "#a8743a"
GOLD = "#e2bc66"
BONE = "#e8dcbc"
WOOD = "#6e4a2c"
INK = "#2a1c10"
TORCH = "#ffcf7a"
RUST = "#8a3a22"
JADE = "#4f8a6e"


def new(w=W, h=H):
    return Svg(w, h, LIGHT)


# ---- walls, floors and rooms ----

def sandstone(s, x, y, w, h, seed, bw=128, bh=64, col=SAND):
    """Courses of sandstone blocks with grit on them."""
    blocks(s, x, y, w, h, col, bw, bh, seed, dim(col, 0.55))
    speckle(s, x, y, w, h, col, int(w * h / 700), seed + 1, 2.5, 0.22)


def torchlight(s, cx=170, cy=90, r=820, op=0.3):
    s.rect(0, 0, W, H, s.rad([(0, TORCH, op), (0.45, TORCH, op * 0.3), (1, TORCH, 0)], cx, cy, r, user=True))


def torch(s, x, y, k=1.0):
    """A torch in an iron bracket, the level's light."""
    glow(s, x, y - 30 * k, 120 * k, 110 * k, TORCH, 0.5)
    s.rect(x - 5 * k, y - 10 * k, 10 * k, 60 * k, s.lin([(0, lit(WOOD, 0.2)), (1, dim(WOOD, 0.5))], x1=0, x2=1, y2=0),
           3 * k)
    s.path(f"M{f(x - 16 * k)} {f(y + 18 * k)} L{f(x + 16 * k)} {f(y + 18 * k)} L{f(x + 10 * k)} {f(y + 30 * k)} "
           f"L{f(x - 10 * k)} {f(y + 30 * k)} Z", "#3a3632", "#1c1a18", 2)
    s.rect(x - 12 * k, y - 14 * k, 24 * k, 10 * k, "#3a3632", 3 * k, "#1c1a18", 2)
    flame = (f"M{f(x)} {f(y - 70 * k)} Q{f(x + 22 * k)} {f(y - 36 * k)} {f(x + 12 * k)} {f(y - 14 * k)} "
             f"Q{f(x)} {f(y - 6 * k)} {f(x - 12 * k)} {f(y - 14 * k)} Q{f(x - 20 * k)} {f(y - 36 * k)} {f(x)} {f(y - 70 * k)} Z")
    s.path(flame, s.lin([(0, "#fff6d0"), (0.5, "#ffb43a"), (1, "#c8501a")]))
    s.ellipse(x, y - 24 * k, 6 * k, 12 * k, "#fffbe8", op=0.9)


BACK = (116, 64, 908, 436)  # the back wall of every room


def room_shell(s, seed, tint=SAND):
    """A room seen from its middle: a beamed ceiling, the back wall of
    sandstone, darker side walls in perspective and a floor of flags."""
    x0, y0, x1, y1 = BACK
    s.rect(0, 0, W, H, "#1a140e")
    s.poly([(0, 0), (W, 0), (x1, y0), (x0, y0)], s.lin([(0, "#140f0a"), (1, dim(tint, 0.62))]))
    for k in range(6):
        bx = 90 + k * 169
        tx = x0 + (bx / W) * (x1 - x0)
        s.poly([(bx - 22, 0), (bx + 22, 0), (tx + 8, y0), (tx - 8, y0)], s.lin([(0, "#22170e"), (1, dim(WOOD, 0.35))]))
    sandstone(s, x0, y0, x1 - x0, y1 - y0, seed, 112, 54, tint)
    # side walls: the same stone, turned from the light, in perspective courses
    s.poly([(0, 0), (x0, y0), (x0, y1), (0, H)], s.lin([(0, dim(tint, 0.42)), (1, dim(tint, 0.62))], x1=0, x2=1, y2=0))
    s.poly([(W, 0), (x1, y0), (x1, y1), (W, H)], s.lin([(0, dim(tint, 0.82)), (1, dim(tint, 0.58))], x1=0, x2=1, y2=0))
    for k in range(1, 8):
        t = k / 8
        s.line(0, t * H, x0, y0 + t * (y1 - y0), dim(tint, 0.8), 2, 0.6)
        s.line(W, t * H, x1, y0 + t * (y1 - y0), "#000", 2, 0.5)
    rnd = random.Random(seed)
    for k in range(8):
        t0, t1 = k / 8, (k + 1) / 8
        for side in (0, 1):
            u = rnd.uniform(0.25, 0.75)
            ya, yb = t0 * H + (y0 + t0 * (y1 - y0) - t0 * H) * u, t1 * H + (y0 + t1 * (y1 - y0) - t1 * H) * u
            xa = u * x0 if side == 0 else W - u * (W - x1)
            s.line(xa, ya, xa, yb, "#000", 1.5, 0.35)
    floor(s, y1, tint)
    s.rect(x0, y1 - 10, x1 - x0, 12, s.lin([(0, dim(tint, 0.4)), (1, dim(tint, 0.8))]))
    torchlight(s)


def floor(s, top, tint=SAND):
    """Square flags running toward the back wall."""
    x0, _, x1, _ = BACK
    s.poly([(x0, top), (x1, top), (W, H), (0, H)], s.lin([(0, dim(tint, 0.55)), (1, dim(tint, 0.25))]))
    rows = [top, 462, 498, 548, 640]
    for y in rows[1:-1]:
        t = (y - top) / (H - top)
        s.line(x0 - t * x0, y, x1 + t * (W - x1), y, dim(tint, 0.8), 2.5, 0.8)
    for k in range(9):
        u = k / 8
        s.line(x0 + u * (x1 - x0), top, -140 + u * (W + 280), H, dim(tint, 0.8), 2.5, 0.8)
    speckle(s, 0, top, W, H - top, dim(tint, 0.3), 260, 31, 2.5, 0.3)


def closeup_wall(s, seed, tint=SAND, floor_y=None, bw=200, bh=100):
    """The wall behind a close-up: big blocks; for what stands on the floor,
    the flags from `floor_y` down."""
    sandstone(s, 0, 0, W, H, seed, bw, bh, tint)
    if floor_y is not None:
        s.rect(0, floor_y, W, H - floor_y, s.lin([(0, dim(tint, 0.55)), (1, dim(tint, 0.3))]))
        s.rect(0, floor_y - 6, W, 10, s.lin([(0, dim(tint, 0.35)), (1, dim(tint, 0.75))]))
        for k in range(-3, 12):
            s.line(120 * k + 60, floor_y, 150 * k - 40, H, dim(tint, 0.8), 2.5, 0.7)
        for y in (floor_y + 50, floor_y + 130):
            if y < H:
                s.line(0, y, W, y, dim(tint, 0.8), 2.5, 0.6)
    torchlight(s, 120, 40, 900, 0.26)


def finish(s, op=0.5):
    """A whole view, darkened toward its edges; a piece cut out of a view
    (by its view box) darkens as the view does there."""
    s.rect(0, 0, W, H, s.rad([(0, "#000", 0), (0.7, "#000", op * 0.35), (1, "#000", op)], r=0.75))
    return s.text()


def piece_of(x, y, w, h):
    """A drawing of the view's part (x, y, w, h): drawn in view coordinates, it
    matches the view there."""
    return Svg(w, h, LIGHT, view=(x, y, w, h))


# ---- carving ----


def tablet(s, x, y, w, h, col=SAND, rx=6):
    """A raised stone tablet with its drop shadow."""
    s.rect(x + 6, y + 8, w, h, "#000", rx, op=0.4)
    s.rect(x, y, w, h, s.lin([(0, lit(col, 0.28)), (1, dim(col, 0.3))], x1=0, y1=0, x2=1, y2=1), rx)
    s.rect(x + 6, y + 6, w - 12, h - 12, face(s, col, 0.1), max(1, rx - 3))
    s.rect(x, y, w, h, "none", rx, dim(col, 0.6), 2)


# ---- the eight dial symbols: the dials and the old paper draw them alike ----

def symbol_path(k, cx, cy, r):
    """Symbol k (1 to 8) as one path around (cx, cy), about r in radius."""
    P = lambda x, y: f"{f(cx + x * r)} {f(cy + y * r)}"  # noqa: E731
    if k == 1:  # sun: a ring and eight rays
        d = f"M{P(-0.42, 0)} A{f(0.42 * r)} {f(0.42 * r)} 0 1 1 {P(0.42, 0)} A{f(0.42 * r)} {f(0.42 * r)} 0 1 1 {P(-0.42, 0)}"
        for a in range(8):
            c, sn = math.cos(a * math.pi / 4), math.sin(a * math.pi / 4)
            d += f" M{P(0.62 * c, 0.62 * sn)} L{P(0.95 * c, 0.95 * sn)}"
        return d
    if k == 2:  # crescent moon
        return (f"M{P(0.2, -0.9)} A{f(0.9 * r)} {f(0.9 * r)} 0 1 0 {P(0.2, 0.9)} "
                f"A{f(0.7 * r)} {f(0.7 * r)} 0 1 1 {P(0.2, -0.9)}")
    if k == 3:  # five-pointed star
        pts = []
        for i in range(10):
            a = -math.pi / 2 + i * math.pi / 5
            rr = 0.95 if i % 2 == 0 else 0.4
            pts.append(P(rr * math.cos(a), rr * math.sin(a)))
        return "M" + " L".join(pts) + " Z"
    if k == 4:  # eye
        return (f"M{P(-0.95, 0)} Q{P(0, -0.8)} {P(0.95, 0)} Q{P(0, 0.8)} {P(-0.95, 0)} Z "
                f"M{P(-0.25, 0)} A{f(0.25 * r)} {f(0.25 * r)} 0 1 1 {P(0.25, 0)} A{f(0.25 * r)} {f(0.25 * r)} 0 1 1 {P(-0.25, 0)}")
    if k == 5:  # three waves
        d = ""
        for row in (-0.5, 0, 0.5):
            d += f" M{P(-0.9, row)}"
            for i in range(3):
                x0 = -0.9 + i * 0.6
                d += f" Q{P(x0 + 0.15, row - 0.28)} {P(x0 + 0.3, row)} Q{P(x0 + 0.45, row + 0.28)} {P(x0 + 0.6, row)}"
        return d.strip()
    if k == 6:  # a cross with a ring at its head
        return (f"M{P(0, -0.25)} L{P(0, 0.95)} M{P(-0.55, 0.12)} L{P(0.55, 0.12)} "
                f"M{P(-0.25, -0.55)} A{f(0.25 * r)} {f(0.3 * r)} 0 1 1 {P(0.25, -0.55)} "
                f"A{f(0.25 * r)} {f(0.3 * r)} 0 1 1 {P(-0.25, -0.55)}")
    if k == 7:  # spiral
        d = f"M{P(0, 0)}"
        for i in range(1, 40):
            a = i * 0.42
            rr = i / 40 * 0.95
            d += f" L{P(rr * math.cos(a), rr * math.sin(a))}"
        return d
    if k == 8:  # trident
        return (f"M{P(0, 0.95)} L{P(0, -0.6)} M{P(-0.6, -0.85)} L{P(-0.6, -0.2)} Q{P(-0.6, 0.15)} {P(0, 0.15)} "
                f"Q{P(0.6, 0.15)} {P(0.6, -0.2)} L{P(0.6, -0.85)} M{P(0, -0.95)} L{P(0, -0.6)}")
    raise ValueError(k)


def symbol_art(k, ink=INK, size=120):
    """Symbol k drawn alone, as the dials and the paper both place it."""
    s = new(size, size)
    r = size * 0.4
    s.path(symbol_path(k, size / 2, size / 2, r), "none", ink, size * 0.075, cap="round")
    return s.text()


# ---- the seven figures of the figure wall and their clue ----

FIGURES = {1: "ox", 2: "hare", 3: "snake", 4: "bird", 5: "fish", 6: "cat", 7: "beetle"}


def figure_path(kind, cx, cy, r):
    P = lambda x, y: f"{f(cx + x * r)} {f(cy + y * r)}"  # noqa: E731
    if kind == "ox":  # a head with two horns sweeping up
        return (f"M{P(-0.4, -0.35)} Q{P(-0.45, 0.55)} {P(0, 0.75)} Q{P(0.45, 0.55)} {P(0.4, -0.35)} Z "
                f"M{P(-0.4, -0.3)} Q{P(-0.95, -0.35)} {P(-0.8, -0.9)} M{P(0.4, -0.3)} Q{P(0.95, -0.35)} {P(0.8, -0.9)} "
                f"M{P(-0.18, 0.5)} L{P(-0.12, 0.5)} M{P(0.12, 0.5)} L{P(0.18, 0.5)}")
    if kind == "hare":  # a round body, two long ears
        return (f"M{P(-0.45, 0.35)} A{f(0.45 * r)} {f(0.4 * r)} 0 1 0 {P(0.45, 0.35)} A{f(0.45 * r)} {f(0.4 * r)} 0 1 0 "
                f"{P(-0.45, 0.35)} M{P(-0.15, -0.05)} Q{P(-0.35, -0.6)} {P(-0.2, -0.95)} Q{P(0, -0.55)} {P(0, -0.05)} "
                f"M{P(0.15, -0.05)} Q{P(0.35, -0.6)} {P(0.3, -0.95)} Q{P(0.1, -0.55)} {P(0.05, -0.05)}")
    if kind == "snake":  # an S-curve with its head
        return (f"M{P(-0.6, 0.85)} Q{P(0.7, 0.75)} {P(0.35, 0.2)} Q{P(-0.6, -0.2)} {P(-0.2, -0.6)} "
                f"Q{P(0.1, -0.9)} {P(0.55, -0.7)} M{P(0.45, -0.8)} L{P(0.75, -0.75)} L{P(0.5, -0.58)}")
    if kind == "bird":  # spread wings over a small body
        return (f"M{P(-0.95, -0.35)} Q{P(-0.45, -0.05)} {P(0, 0)} Q{P(0.45, -0.05)} {P(0.95, -0.35)} "
                f"M{P(-0.75, -0.1)} Q{P(-0.4, 0.2)} {P(0, 0.15)} Q{P(0.4, 0.2)} {P(0.75, -0.1)} "
                f"M{P(0, -0.1)} L{P(0, 0.75)} M{P(-0.25, 0.85)} L{P(0, 0.6)} L{P(0.25, 0.85)} "
                f"M{P(-0.12, -0.28)} A{f(0.13 * r)} {f(0.13 * r)} 0 1 1 {P(0.12, -0.28)}")
    if kind == "fish":  # a body and a forked tail
        return (f"M{P(-0.85, 0)} Q{P(-0.2, -0.65)} {P(0.45, 0)} Q{P(-0.2, 0.65)} {P(-0.85, 0)} Z "
                f"M{P(0.45, 0)} L{P(0.9, -0.45)} L{P(0.8, 0)} L{P(0.9, 0.45)} Z M{P(-0.5, -0.08)} L{P(-0.45, -0.08)}")
    if kind == "cat":  # a round head with pointed ears and whiskers
        return (f"M{P(-0.6, -0.2)} L{P(-0.55, -0.85)} L{P(-0.2, -0.5)} Q{P(0, -0.58)} {P(0.2, -0.5)} L{P(0.55, -0.85)} "
                f"L{P(0.6, -0.2)} Q{P(0.65, 0.6)} {P(0, 0.65)} Q{P(-0.65, 0.6)} {P(-0.6, -0.2)} Z "
                f"M{P(-0.95, 0.1)} L{P(-0.35, 0.15)} M{P(0.95, 0.1)} L{P(0.35, 0.15)} "
                f"M{P(-0.28, -0.05)} L{P(-0.18, -0.05)} M{P(0.18, -0.05)} L{P(0.28, -0.05)}")
    if kind == "beetle":  # an oval shell split down its back, six legs
        d = (f"M{P(0, -0.7)} Q{P(0.55, -0.6)} {P(0.5, 0.1)} Q{P(0.45, 0.8)} {P(0, 0.8)} Q{P(-0.45, 0.8)} {P(-0.5, 0.1)} "
             f"Q{P(-0.55, -0.6)} {P(0, -0.7)} Z M{P(0, -0.45)} L{P(0, 0.8)} "
             f"M{P(-0.18, -0.7)} L{P(-0.3, -0.95)} M{P(0.18, -0.7)} L{P(0.3, -0.95)}")
        for y in (-0.2, 0.15, 0.5):
            d += f" M{P(-0.5, y)} L{P(-0.9, y - 0.15)} M{P(0.5, y)} L{P(0.9, y - 0.15)}"
        return d
    raise ValueError(kind)


def figure_art(kind, lit_up=False, size=120):
    """A figure cut into a bronze roundel; lit, it glows."""
    s = new(size, size)
    c = size / 2
    col = GOLD if lit_up else BRONZE
    if lit_up:
        glow(s, c, c, size * 0.5, size * 0.5, TORCH, 0.8)
    s.circle(c + 3, c + 5, size * 0.44, "#000", op=0.45)
    s.circle(c, c, size * 0.44, s.lin([(0, lit(col, 0.35)), (1, dim(col, 0.45))], x1=0, y1=0, x2=1, y2=1))
    s.circle(c, c, size * 0.36, s.rad([(0, lit(col, 0.25)), (1, dim(col, 0.2))], 0.35, 0.3, 0.8))
    s.circle(c, c, size * 0.44, "none", dim(col, 0.6), 2)
    s.path(figure_path(kind, c, c, size * 0.3), "none", dim(col, 0.75), size * 0.05, cap="round")
    return s.text()


# ---- the five arrows of the arrow wall: a ring of triangles pointing out ----

def arrow_angle(k):
    """Arrow k (1 to 5) points out of the ring: a1 straight up, then clockwise."""
    return -90 + (k - 1) * 72


def arrowhead(cx, cy, r, angle):
    """A long triangle about (cx, cy) whose tip points the way `angle` says."""
    a = math.radians(angle)
    ux, uy, nx, ny = math.cos(a), math.sin(a), -math.sin(a), math.cos(a)
    return [(cx + ux * r, cy + uy * r), (cx - ux * r * 0.6 + nx * r * 0.62, cy - uy * r * 0.6 + ny * r * 0.62),
            (cx - ux * r * 0.6 - nx * r * 0.62, cy - uy * r * 0.6 - ny * r * 0.62)]


def triangle(s, cx, cy, r, angle, fill, stroke=None, sw=0):
    s.poly(arrowhead(cx, cy, r, angle), fill, stroke, sw)


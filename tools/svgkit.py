"""Drawing helpers shared by the level art scripts (tools/art_level*.py).

Everything is plain SVG that the game's rasteriser draws: paths, rectangles,
ellipses, linear and radial gradients, opacity and transforms. No filters,
masks, clip paths, patterns or text: soft shadows and glows are radial
gradients that fade to nothing, texture is drawn stroke by stroke.

A drawing is lit from one side, `light` -1 (upper left) or +1 (upper right),
so that every object of a level takes its highlight and its shadow the same way.
"""

import json
import math
import os
import random

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ASSETS = os.path.join(ROOT, "assets")


# ---- colours ----

def rgb(c):
    c = c.lstrip("#")
    return [int(c[i:i + 2], 16) for i in (0, 2, 4)]


def hexc(v):
    return "#" + "".join(f"{max(0, min(255, round(x))):02x}" for x in v)


def mix(a, b, t):
    return hexc([x + (y - x) * t for x, y in zip(rgb(a), rgb(b))])


def lit(c, t):
    return mix(c, "#ffffff", t)


def dim(c, t):
    return mix(c, "#000000", t)


def f(v):
    return f"{v:.2f}".rstrip("0").rstrip(".") if isinstance(v, float) else str(v)


def pc(v):
    return f(v * 100.0) + "%"


# ---- the drawing ----

class Svg:
    def __init__(self, w, h, light=-1, view=None):
        self.w, self.h, self.light = w, h, light
        self.view = view or (0, 0, w, h)
        self.defs, self.body, self.n = [], [], 0

    def _id(self):
        self.n += 1
        return f"g{self.n}"

    def lin(self, stops, x1=0, y1=0, x2=0, y2=1, user=None):
        """A linear gradient; `user` gives absolute end points (x1, y1, x2, y2)."""
        gid = self._id()
        if user:
            a = f'x1="{f(user[0])}" y1="{f(user[1])}" x2="{f(user[2])}" y2="{f(user[3])}" gradientUnits="userSpaceOnUse"'
        else:  # the rasteriser reads bounding-box fractions only as percentages
            a = f'x1="{pc(x1)}" y1="{pc(y1)}" x2="{pc(x2)}" y2="{pc(y2)}"'
        self.defs.append(f'<linearGradient id="{gid}" {a}>{_stops(stops)}</linearGradient>')
        return f"url(#{gid})"

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user=False):
        gid = self._id()
        u = f if user else pc
        a = f'cx="{u(cx)}" cy="{u(cy)}" r="{u(r)}"'
        if fx is not None:
            a += f' fx="{u(fx)}" fy="{u(fy)}"'
        if user:
            a += ' gradientUnits="userSpaceOnUse"'
        self.defs.append(f'<radialGradient id="{gid}" {a}>{_stops(stops)}</radialGradient>')
        return f"url(#{gid})"

    def add(self, s):
        self.body.append(s)

    def rect(self, x, y, w, h, fill, rx=0, stroke=None, sw=0, op=None, extra=""):
        self.add(f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}"' + (f' rx="{f(rx)}"' if rx else "")
                 + _paint(fill, stroke, sw, op) + extra + "/>")

    def ellipse(self, cx, cy, rx, ry, fill, stroke=None, sw=0, op=None):
        self.add(f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}"' + _paint(fill, stroke, sw, op) + "/>")

    def circle(self, cx, cy, r, fill, stroke=None, sw=0, op=None):
        self.ellipse(cx, cy, r, r, fill, stroke, sw, op)

    def path(self, d, fill="none", stroke=None, sw=0, op=None, cap="round"):
        self.add(f'<path d="{d}"' + _paint(fill, stroke, sw, op)
                 + (f' stroke-linecap="{cap}" stroke-linejoin="round"' if stroke else "") + "/>")

    def poly(self, pts, fill, stroke=None, sw=0, op=None):
        self.path("M" + " L".join(f"{f(x)} {f(y)}" for x, y in pts) + " Z", fill, stroke, sw, op)

    def line(self, x1, y1, x2, y2, stroke, sw=2, op=None):
        self.path(f"M{f(x1)} {f(y1)} L{f(x2)} {f(y2)}", "none", stroke, sw, op)

    def group(self, transform, draw):
        self.add(f'<g transform="{transform}">')
        draw()
        self.add("</g>")

    def text(self):
        vx, vy, vw, vh = self.view
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{f(self.w)}" height="{f(self.h)}" '
                f'viewBox="{f(vx)} {f(vy)} {f(vw)} {f(vh)}">'
                + (f"<defs>{''.join(self.defs)}</defs>" if self.defs else "") + "".join(self.body) + "</svg>\n")

    def save(self, rel):
        path = os.path.join(ASSETS, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as out:
            out.write(self.text())


def _stops(stops):
    out = []
    for s in stops:
        off, col = s[0], s[1]
        op = f' stop-opacity="{f(float(s[2]))}"' if len(s) > 2 else ""
        out.append(f'<stop offset="{f(float(off))}" stop-color="{col}"{op}/>')
    return "".join(out)


def _paint(fill, stroke, sw, op):
    s = f' fill="{fill}"'
    if stroke:
        s += f' stroke="{stroke}" stroke-width="{f(sw)}"'
    if op is not None:
        s += f' opacity="{f(op)}"'
    return s


# ---- light and shade ----

def shadow(s, cx, cy, rx, ry, op=0.5):
    """A soft contact shadow: dark in the middle, gone at the rim."""
    s.ellipse(cx, cy, rx, ry, s.rad([(0, "#000", op), (0.6, "#000", op * 0.55), (1, "#000", 0)]))


def halo(s, cx, cy, r, op=0.5):
    """The shadow of a part that turns about its centre: a dark rim all round,
    so that it stays put however the part is turned."""
    s.circle(cx, cy, r, s.rad([(0, "#000", op), (0.8, "#000", op * 0.7), (1, "#000", 0)]))


def glow(s, cx, cy, rx, ry, col, op=0.5):
    s.ellipse(cx, cy, rx, ry, s.rad([(0, col, op), (0.5, col, op * 0.4), (1, col, 0)]))


def vignette(s, op=0.55):
    s.rect(0, 0, s.w, s.h, s.rad([(0, "#000", 0), (0.7, "#000", op * 0.35), (1, "#000", op)], r=0.75))


def face(s, col, t=0.18):
    """A face lit from above: lighter at the top, darker at the foot."""
    return s.lin([(0, lit(col, t)), (1, dim(col, t * 1.4))])



def ball_fill(s, col, t=0.45):
    """A sphere's fill, its highlight toward the light."""
    fx = 0.5 + 0.18 * s.light
    return s.rad([(0, lit(col, t)), (0.55, col), (1, dim(col, 0.45))], cx=fx, cy=0.34, r=0.72, fx=fx, fy=0.3)


# ---- parts with volume ----

def box(s, x, y, w, h, depth, col, rx=3, shade=True, floor=True, grain=False):
    """A block standing on the floor, seen from a little above: front face,
    top face receding and the side turned away from the light."""
    d = depth
    sx = d * 0.35 * s.light * -1  # the top recedes away from the light's side
    if floor:
        shadow(s, x + w / 2 - s.light * d * 0.3, y + h, w * 0.62 + d * 0.4, max(10, d * 0.3), 0.55)
    top = [(x, y), (x + w, y), (x + w + sx, y - d * 0.55), (x + sx, y - d * 0.55)]
    s.poly(top, s.lin([(0, lit(col, 0.35)), (1, lit(col, 0.12))], y1=1, y2=0))
    if sx > 0:
        s.poly([(x + w, y), (x + w + sx, y - d * 0.55), (x + w + sx, y + h - d * 0.55), (x + w, y + h)], dim(col, 0.38))
    elif sx < 0:
        s.poly([(x, y), (x + sx, y - d * 0.55), (x + sx, y + h - d * 0.55), (x, y + h)], dim(col, 0.38))
    s.rect(x, y, w, h, face(s, col), rx)
    if grain:
        wood_grain(s, x, y, w, h, col, int(x * 7 + y))
    if shade:
        s.rect(x, y, w, 3, lit(col, 0.5), op=0.6)
    s.rect(x, y, w, h, "none", rx, dim(col, 0.55), 2)


def wood_grain(s, x, y, w, h, col, seed=1):
    """Long wavy grain lines across a wooden face."""
    rnd = random.Random(seed)
    for _ in range(max(3, int(h / 14))):
        gy = y + rnd.uniform(0.05, 0.95) * h
        x0 = x + rnd.uniform(0, 0.3) * w
        x1 = x0 + rnd.uniform(0.4, 0.7) * w
        s.path(f"M{f(x0)} {f(gy)} Q{f((x0 + x1) / 2)} {f(gy + rnd.uniform(-6, 6))} {f(min(x1, x + w))} {f(gy + rnd.uniform(-3, 3))}",
               stroke=dim(col, 0.3) if rnd.random() < 0.7 else lit(col, 0.2), sw=rnd.uniform(0.8, 1.8), op=0.5)


def plate(s, x, y, w, h, col, rx=8, edge=6, rivets=0, op=None):
    """A bevelled plate on a wall: a drop shadow, a lit bevel and a face."""
    off = 6
    s.rect(x - s.light * off * 0.6 + 2, y + off, w, h, "#000", rx, op=0.35)
    s.rect(x, y, w, h, s.lin([(0, lit(col, 0.3)), (1, dim(col, 0.35))], x1=0.5 - 0.5 * s.light * -1, y1=0,
                                 x2=0.5 + 0.5 * s.light * -1, y2=1), rx)
    s.rect(x + edge, y + edge, w - 2 * edge, h - 2 * edge, face(s, col, 0.12), max(0, rx - edge / 2))
    s.rect(x, y, w, h, "none", rx, dim(col, 0.6), 2)
    if rivets:
        m = edge + rivets + 3
        for px, py in ((x + m, y + m), (x + w - m, y + m), (x + m, y + h - m), (x + w - m, y + h - m)):
            rivet(s, px, py, rivets)


def rivet(s, cx, cy, r, col="#b9b2a0"):
    s.circle(cx + 1, cy + 1.5, r, "#000", op=0.35)
    s.circle(cx, cy, r, ball_fill(s, col, 0.6))



def recess(s, x, y, w, h, rx=6, col="#120c08"):
    """A hole or slot set into a surface: dark, shadowed under its upper rim."""
    s.rect(x - 2, y - 2, w + 4, h + 4, "#ffffff", rx + 2, op=0.12)
    s.rect(x, y, w, h, s.lin([(0, dim(col, 0.3)), (0.35, col), (1, lit(col, 0.12))]), rx)
    s.rect(x, y, w, h, "none", rx, "#000", 2, op=0.6)


def round_recess(s, cx, cy, r, col="#120c08"):
    s.circle(cx, cy, r + 3, "#ffffff", op=0.12)
    s.circle(cx, cy, r, s.lin([(0, "#000"), (0.45, col), (1, lit(col, 0.15))]))
    s.circle(cx, cy, r, "none", "#000", 2, op=0.6)


def dome(s, cx, cy, r, col, rim=None, turns=False):
    """A round button, knob or ball standing out of its surface; one that
    turns keeps its shadow all round it."""
    if turns:
        halo(s, cx, cy, r * 1.1)
    else:
        s.circle(cx - s.light * r * 0.12, cy + r * 0.16, r * 1.04, "#000", op=0.4)
    s.circle(cx, cy, r, ball_fill(s, col))
    if rim:
        s.circle(cx, cy, r, "none", rim, max(1.5, r * 0.07))


def cylinder(s, cx, y0, y1, rx, col, ry=None, top_col=None):
    """An upright cylinder (a post, a pillar, a pot): round sides, an oval top."""
    ry = ry or rx * 0.28
    s.rect(cx - rx, y0, 2 * rx, y1 - y0, s.lin([(0, dim(col, 0.35)), (0.5 + 0.25 * s.light * -1 - 0.25, lit(col, 0.25)),
                                                 (1, dim(col, 0.5))], x1=0, y1=0, x2=1, y2=0))
    s.ellipse(cx, y1, rx, ry, s.lin([(0, dim(col, 0.35)), (0.4, lit(col, 0.1)), (1, dim(col, 0.5))], x1=0, y1=0,
                                          x2=1, y2=0))
    s.ellipse(cx, y0, rx, ry, s.lin([(0, lit(top_col or col, 0.25)), (1, dim(top_col or col, 0.1))]))


def wheel_disc(s, cx, cy, r, col, spokes=0, teeth=0, hub="#2a2320"):
    """A flat disc or wheel facing the viewer, with an optional toothed rim and spokes."""
    if teeth:
        pts = []
        for k in range(teeth * 2):
            a = math.pi * k / teeth
            rr = r * (1.0 if k % 2 == 0 else 0.88)
            pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
        halo(s, cx, cy, r * 1.1, 0.45)
        s.poly(pts, s.lin([(0, lit(col, 0.3)), (1, dim(col, 0.35))], x1=0, y1=0, x2=1, y2=1), dim(col, 0.6), 2)
    else:
        halo(s, cx, cy, r * 1.1, 0.45)
        s.circle(cx, cy, r, s.lin([(0, lit(col, 0.3)), (1, dim(col, 0.35))], x1=0, y1=0, x2=1, y2=1), dim(col, 0.6), 2)
    s.circle(cx, cy, r * 0.78, "none", dim(col, 0.3), max(2, r * 0.05))
    for k in range(spokes):
        a = 2 * math.pi * k / spokes
        s.line(cx + r * 0.2 * math.cos(a), cy + r * 0.2 * math.sin(a), cx + r * 0.76 * math.cos(a),
               cy + r * 0.76 * math.sin(a), dim(col, 0.35), max(3, r * 0.1))
    s.circle(cx, cy, r * 0.2, ball_fill(s, hub, 0.3))


# ---- surfaces ----

def planks(s, x, y, w, h, col, n, vertical=True, seed=1, grain=True):
    """Boards side by side, each its own shade, with grain and seams."""
    rnd = random.Random(seed)
    size = (w if vertical else h) / n
    for k in range(n):
        c = mix(col, dim(col, 0.25) if rnd.random() < 0.5 else lit(col, 0.1), rnd.random() * 0.6)
        if vertical:
            s.rect(x + k * size, y, size, h, c)
            s.rect(x + k * size, y, 2.5, h, dim(col, 0.5), op=0.7)
            s.rect(x + k * size + 2.5, y, 1.5, h, lit(col, 0.3), op=0.35)
        else:
            s.rect(x, y + k * size, w, size, c)
            s.rect(x, y + k * size, w, 2.5, dim(col, 0.5), op=0.7)
            s.rect(x, y + k * size + 2.5, w, 1.5, lit(col, 0.3), op=0.35)
        if grain:
            for _ in range(3):
                if vertical:
                    gx = x + k * size + rnd.uniform(0.2, 0.8) * size
                    y0 = y + rnd.uniform(0, h * 0.6)
                    s.path(f"M{f(gx)} {f(y0)} q{f(rnd.uniform(-6, 6))} {f(h * 0.2)} 0 {f(rnd.uniform(h * 0.2, h * 0.4))}",
                           stroke=dim(col, 0.35), sw=1.2, op=0.45)
                else:
                    gy = y + k * size + rnd.uniform(0.25, 0.75) * size
                    x0 = x + rnd.uniform(0, w * 0.7)
                    s.path(f"M{f(x0)} {f(gy)} q{f(w * 0.08)} {f(rnd.uniform(-4, 4))} {f(rnd.uniform(w * 0.1, w * 0.25))} 0",
                           stroke=dim(col, 0.35), sw=1.2, op=0.45)
            if rnd.random() < 0.35:
                kx = x + k * size + size * 0.5 if vertical else x + rnd.uniform(0.1, 0.9) * w
                ky = y + rnd.uniform(0.1, 0.9) * h if vertical else y + k * size + size * 0.5
                s.ellipse(kx, ky, size * 0.09 + 2, size * 0.05 + 2, dim(col, 0.45), op=0.6)


def blocks(s, x, y, w, h, col, bw, bh, seed=2, mortar=None, bevel=True):
    """Stone blocks or bricks in running bond, each slightly its own shade."""
    rnd = random.Random(seed)
    mortar = mortar or dim(col, 0.45)
    s.rect(x, y, w, h, mortar)
    row = 0
    yy = y
    while yy < y + h:
        off = -bw / 2 if row % 2 else 0
        xx = x + off
        while xx < x + w:
            c = mix(col, lit(col, 0.18) if rnd.random() < 0.5 else dim(col, 0.2), rnd.random())
            x0, x1 = max(x, xx + 2), min(x + w, xx + bw - 2)
            y0, y1 = yy + 2, min(y + h, yy + bh - 2)
            if x1 > x0 and y1 > y0:
                s.rect(x0, y0, x1 - x0, y1 - y0, c, 2)
                if bevel:
                    s.rect(x0, y0, x1 - x0, 2.5, lit(c, 0.3), op=0.5)
                    s.rect(x0, y1 - 2.5, x1 - x0, 2.5, dim(c, 0.35), op=0.6)
                if rnd.random() < 0.3:
                    cx = rnd.uniform(x0 + 6, max(x0 + 7, x1 - 6))
                    cy = rnd.uniform(y0 + 4, max(y0 + 5, y1 - 4))
                    s.path(f"M{f(cx)} {f(cy)} l{f(rnd.uniform(-10, 10))} {f(rnd.uniform(3, 8))} "
                           f"l{f(rnd.uniform(-6, 6))} {f(rnd.uniform(3, 8))}", stroke=dim(c, 0.4), sw=1.3, op=0.6)
            xx += bw
        yy += bh
        row += 1


def speckle(s, x, y, w, h, col, n, seed=3, size=3, op=0.25):
    """Fine texture: small spots of a darker and a lighter shade."""
    rnd = random.Random(seed)
    for _ in range(n):
        c = lit(col, 0.3) if rnd.random() < 0.5 else dim(col, 0.35)
        s.circle(x + rnd.random() * w, y + rnd.random() * h, rnd.uniform(0.5, size), c, op=op * rnd.uniform(0.5, 1))


def floor_planks(s, top, col, n=14, vx=512, seed=4, bottom=None):
    """A plank floor from `top` to the foot of the picture, its boards running
    toward the vanishing point (vx, top - 400)."""
    bottom = bottom or s.h
    s.rect(0, top, s.w, bottom - top, s.lin([(0, dim(col, 0.25)), (1, lit(col, 0.08))]))
    rnd = random.Random(seed)
    vy = top - 420
    span = s.w * 2.2
    for k in range(n + 1):
        xb = vx - span / 2 + span * k / n
        xt = vx + (xb - vx) * (top - vy) / (bottom - vy)
        s.line(xt, top, xb, bottom, dim(col, 0.55), 2.5, op=0.75)
    for k in range(5):
        yy = top + (bottom - top) * (k + 1) ** 1.7 / 6 ** 1.7
        xs = rnd.uniform(0, s.w)
        s.line(xs, yy, xs + rnd.uniform(60, 180), yy, dim(col, 0.5), 2, op=0.5)


def floor_tiles(s, top, col, col2, n=10, rows=6, vx=512, bottom=None):
    """A floor of square flags in perspective, two shades in a checker."""
    bottom = bottom or s.h
    vy = top - 420
    span = s.w * 2.4

    def at(u, v):  # u across 0..1, v depth 0 (back) .. 1 (front)
        yy = top + (bottom - top) * v ** 1.6
        t = (yy - vy) / (bottom - vy)
        return vx + (vx - span / 2 + span * u - vx) * t, yy

    for r in range(rows):
        for k in range(n):
            pts = [at(k / n, r / rows), at((k + 1) / n, r / rows), at((k + 1) / n, (r + 1) / rows), at(k / n, (r + 1) / rows)]
            s.poly(pts, col if (k + r) % 2 == 0 else col2, dim(col, 0.5), 1.5)
    s.rect(0, top, s.w, bottom - top, s.lin([(0, "#000", 0.45), (1, "#000", 0)]))


def ceiling(s, h, col, beams=0, seed=5):
    s.rect(0, 0, s.w, h, s.lin([(0, dim(col, 0.45)), (1, dim(col, 0.15))]))
    for k in range(beams):
        x = (k + 0.5) * s.w / beams
        s.poly([(x - 26, 0), (x + 26, 0), (x + 20, h), (x - 20, h)], s.lin([(0, dim(col, 0.5)), (1, dim(col, 0.25))], x1=0, x2=1, y2=0))
    s.rect(0, h - 10, s.w, 10, s.lin([(0, lit(col, 0.15)), (1, dim(col, 0.3))]))
    s.rect(0, h, s.w, 16, s.lin([(0, "#000", 0.45), (1, "#000", 0)]))


def skirting(s, y, col, h=18):
    s.rect(0, y - h, s.w, h, s.lin([(0, lit(col, 0.25)), (1, dim(col, 0.3))]))
    s.rect(0, y - h, s.w, 2, lit(col, 0.45), op=0.6)
    s.rect(0, y, s.w, 10, s.lin([(0, "#000", 0.5), (1, "#000", 0)]))



# ---- a level's files ----

class LevelArt:
    """Where a level's drawings go, and the light they share, and the table of
    what its clues show (assets/art/levelN/clues.json), kept beside the art so
    that the tests read each clue as it is drawn."""

    def __init__(self, level, light, shade):
        self.level, self.light, self.shade = level, light, shade
        self.clues = {}

    def clue(self, key, value):
        """Records what a drawing shows under `key`; the value is JSON data."""
        self.clues[key] = value
        return value

    def save_clues(self):
        path = os.path.join(ASSETS, f"art/level{self.level}/clues.json")
        with open(path, "w", encoding="utf-8") as out:
            json.dump(self.clues, out, indent=1, sort_keys=True)
            out.write("\n")

    def new(self, w=1024, h=640):
        return Svg(w, h, self.light)

    def save(self, s, name):
        s.save(f"art/level{self.level}/{name}.svg")

    def finish(self, s, name, op=None):
        """A whole view: darkened toward its edges, then saved."""
        vignette(s, self.shade if op is None else op)
        self.save(s, name)

    def item(self, name, draw):
        """An item's picture for the bar and the viewer, drawn in a 112 box
        and kept inside its slot's margin by the drawing itself."""
        s = Svg(112.3, 112.6, self.light, view=(0, 0, 112, 112))
        draw(s)
        s.save(f"art/items/{name}.svg")


def key(s, x, cy, k, col):
    """A key lying flat: a ring bow, a shank and a bit."""
    grad = s.lin([(0, lit(col, 0.4)), (1, dim(col, 0.4))])
    s.circle(x + 16 * k, cy, 15 * k, "none", grad, 8 * k)
    s.rect(x + 30 * k, cy - 5 * k, 62 * k, 10 * k, grad, 3 * k)
    s.rect(x + 74 * k, cy + 4 * k, 8 * k, 14 * k, dim(col, 0.2))
    s.rect(x + 86 * k, cy + 4 * k, 6 * k, 10 * k, dim(col, 0.2))
    s.rect(x + 32 * k, cy - 4 * k, 56 * k, 3 * k, "#fff", op=0.4)


def key_picture(s, col, x=14, k=0.9):
    """An item picture of a key, lying on its shadow."""
    shadow(s, 56, 84, 40, 5, 0.45)
    key(s, x, 56, k, col)

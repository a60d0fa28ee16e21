"""Small SVG drawing kit for level 4's art: one light from the upper left,
one warm stone palette, shapes with volume and contact shadows.

The game's rasteriser draws paths, basic shapes, gradients and opacity; it
draws no filters, masks, patterns or text, so everything here is made of
plain shapes and gradients, and digits or glyphs are drawn as paths.
"""

import math
import random

# ---- the level's palette ----
STONE = ("#a88a64", "#8a6e4e", "#5e4832")     # light, mid, dark sandstone
MORTAR = "#3a2b1f"
FLOOR = ("#6a5540", "#3a2c20")
WOOD = ("#8a5a32", "#5e3a1e", "#3a2412")
IRON = ("#9aa2aa", "#5c636b", "#2c3036")
BRONZE = ("#e3bf6a", "#b08a3a", "#6a4e1c")
JADE = ("#7fa89a", "#4f7468", "#2c453e")
GLOW = "#ffd890"
INK = "#24180e"


def fmt(v):
    return f"{v:.1f}".rstrip("0").rstrip(".") if isinstance(v, float) else str(v)


def pc(v):
    """A fraction of the shape's box, as the rasteriser reads it: a percentage."""
    return f"{fmt(float(v) * 100)}%"


class Svg:
    """An SVG picture built shape by shape; gradients get unique ids."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self.n = 0

    # ---- paint ----
    def _id(self):
        self.n += 1
        return f"g{self.n}"

    @staticmethod
    def _stops(stops):
        out = []
        for s in stops:
            off, col = s[0], s[1]
            op = s[2] if len(s) > 2 else 1
            out.append(f'<stop offset="{fmt(off)}" stop-color="{col}" stop-opacity="{fmt(op)}"/>')
        return "".join(out)

    def lin(self, stops, x1=0, y1=0, x2=0, y2=1):
        i = self._id()
        self.defs.append(f'<linearGradient id="{i}" x1="{pc(x1)}" y1="{pc(y1)}" x2="{pc(x2)}" y2="{pc(y2)}">'
                         f'{self._stops(stops)}</linearGradient>')
        return f"url(#{i})"

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
        i = self._id()
        f = f' fx="{pc(fx)}" fy="{pc(fy)}"' if fx is not None else ""
        self.defs.append(f'<radialGradient id="{i}" cx="{pc(cx)}" cy="{pc(cy)}" r="{pc(r)}"{f}>'
                         f'{self._stops(stops)}</radialGradient>')
        return f"url(#{i})"

    # ---- shapes ----
    def add(self, s):
        self.body.append(s)

    @staticmethod
    def _style(fill, stroke, sw, op, extra):
        s = f' fill="{fill}"' if fill else ' fill="none"'
        if stroke:
            s += f' stroke="{stroke}" stroke-width="{fmt(sw)}" stroke-linejoin="round" stroke-linecap="round"'
        if op != 1:
            s += f' opacity="{fmt(op)}"'
        return s + extra

    def rect(self, x, y, w, h, fill, stroke=None, sw=2, rx=0, op=1, extra=""):
        r = f' rx="{fmt(rx)}"' if rx else ""
        self.add(f'<rect x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" height="{fmt(h)}"{r}'
                 f'{self._style(fill, stroke, sw, op, extra)}/>')

    def ellipse(self, cx, cy, rx, ry, fill, stroke=None, sw=2, op=1, extra=""):
        self.add(f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}"'
                 f'{self._style(fill, stroke, sw, op, extra)}/>')

    def circle(self, cx, cy, r, fill, stroke=None, sw=2, op=1):
        self.ellipse(cx, cy, r, r, fill, stroke, sw, op)

    def path(self, d, fill, stroke=None, sw=2, op=1, extra=""):
        self.add(f'<path d="{d}"{self._style(fill, stroke, sw, op, extra)}/>')

    def poly(self, pts, fill, stroke=None, sw=2, op=1):
        p = " ".join(f"{fmt(x)},{fmt(y)}" for x, y in pts)
        self.add(f'<polygon points="{p}"{self._style(fill, stroke, sw, op, "")}/>')

    def line(self, x1, y1, x2, y2, stroke, sw=2, op=1):
        self.add(f'<line x1="{fmt(x1)}" y1="{fmt(y1)}" x2="{fmt(x2)}" y2="{fmt(y2)}" stroke="{stroke}" '
                 f'stroke-width="{fmt(sw)}" stroke-linecap="round"{"" if op == 1 else f" opacity={chr(34)}{fmt(op)}{chr(34)}"}/>')

    def group(self, transform, inner):
        """Draws what `inner(svg)` adds inside a transformed group."""
        self.add(f'<g transform="{transform}">')
        inner(self)
        self.add("</g>")

    def text(self):
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{fmt(self.w)}" height="{fmt(self.h)}" '
                f'viewBox="0 0 {fmt(self.w)} {fmt(self.h)}"><defs>{"".join(self.defs)}</defs>'
                f'{"".join(self.body)}</svg>\n')


# ---- light and shadow ----

def contact_shadow(s, cx, cy, rx, ry, op=0.55):
    """The soft dark pool an object leaves where it stands, pushed a little
    to the right, away from the light."""
    s.ellipse(cx + rx * 0.08, cy, rx, ry, s.rad([(0, "#000", op), (0.6, "#000", op * 0.6), (1, "#000", 0)]))


def glow(s, cx, cy, r, col=GLOW, op=0.45):
    s.circle(cx, cy, r, s.rad([(0, col, op), (0.4, col, op * 0.55), (1, col, 0)]))


def vignette(s, op=0.55, cx=0.42, cy=0.38):
    """Darkness growing away from where the light falls."""
    s.rect(0, 0, s.w, s.h, s.rad([(0, "#000", 0), (0.45, "#000", op * 0.25), (1, "#000", op)], cx=cx, cy=cy, r=0.8))


def bevel_rect(s, x, y, w, h, cols, rx=6, edge=3, sw=2):
    """A raised slab: lit top-left edge, shaded bottom-right edge."""
    light, mid, dark = cols
    s.rect(x, y, w, h, s.lin([(0, light), (1, dark)], 0, 0, 1, 1), INK, sw, rx)
    s.rect(x + edge, y + edge, w - 2 * edge, h - 2 * edge, s.lin([(0, light), (0.5, mid), (1, dark)], 0, 0, 0.3, 1),
           None, 0, max(0, rx - edge))


def stone_blocks(s, x, y, w, h, bw, bh, seed, cols=STONE, mortar=MORTAR, light_from=(0.0, 0.0)):
    """A wall of stone blocks in running bond, each block shaded from its own
    top-left, lighter towards the light."""
    rnd = random.Random(seed)
    s.rect(x, y, w, h, mortar)
    rows = int(math.ceil(h / bh))
    for r in range(rows):
        off = (bw / 2) * (r % 2)
        bx = x - off
        while bx < x + w:
            x0, x1 = max(bx, x), min(bx + bw, x + w)
            y0, y1 = y + r * bh, min(y + (r + 1) * bh, y + h)
            if x1 - x0 > 4 and y1 - y0 > 4:
                t = rnd.uniform(-0.08, 0.08)
                col = mix(cols[0], cols[2], 0.35 + t)
                dk = mix(cols[1], cols[2], 0.6 + t)
                s.rect(x0 + 2, y0 + 2, x1 - x0 - 4, y1 - y0 - 4, s.lin([(0, col), (1, dk)], 0, 0, 0.4, 1), None, 0, 3)
                s.line(x0 + 4, y0 + 3, x1 - 5, y0 + 3, mix(cols[0], "#ffffff", 0.25), 1.5, 0.35)
                if rnd.random() < 0.25:
                    cx = rnd.uniform(x0 + 8, x1 - 8)
                    cy = rnd.uniform(y0 + 6, y1 - 6)
                    s.path(f"M{fmt(cx)} {fmt(cy)}l{fmt(rnd.uniform(-9, 9))} {fmt(rnd.uniform(3, 8))}"
                           f"l{fmt(rnd.uniform(-6, 6))} {fmt(rnd.uniform(2, 6))}", None, mortar, 1.2, 0.5)
            bx += bw


def mix(a, b, t):
    """The colour t of the way from a to b."""
    pa = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    pb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    t = max(0.0, min(1.0, t))
    return "#" + "".join(f"{round(pa[k] + (pb[k] - pa[k]) * t):02x}" for k in range(3))


def quad_point(q, u, v):
    """The point (u, v) of the unit square mapped bilinearly onto the quad
    q = (top-left, top-right, bottom-right, bottom-left)."""
    (ax, ay), (bx, by), (cx, cy), (dx, dy) = q
    tx, ty = ax + (bx - ax) * u, ay + (by - ay) * u
    bx2, by2 = dx + (cx - dx) * u, dy + (cy - dy) * u
    return tx + (bx2 - tx) * v, ty + (by2 - ty) * v


def quad_blocks(s, q, cols_n, rows_n, seed, cols=STONE, shade=0.0):
    """Stone blocks on a wall seen in perspective: the quad q split into rows
    and staggered columns; `shade` darkens the whole face (0 to 1)."""
    rnd = random.Random(seed)
    s.poly(q, MORTAR)
    for r in range(rows_n):
        v0, v1 = r / rows_n, (r + 1) / rows_n
        off = 0.5 / cols_n * (r % 2)
        k = -1
        while True:
            u0, u1 = max(0.0, k / cols_n + off), min(1.0, (k + 1) / cols_n + off)
            k += 1
            if u0 >= 1:
                break
            if u1 - u0 < 0.02:
                continue
            pad_u, pad_v = 0.012, 0.05
            pts = [quad_point(q, u0 + pad_u, v0 + pad_v), quad_point(q, u1 - pad_u, v0 + pad_v),
                   quad_point(q, u1 - pad_u, v1 - pad_v), quad_point(q, u0 + pad_u, v1 - pad_v)]
            t = rnd.uniform(-0.07, 0.07)
            col = mix(mix(cols[0], cols[2], 0.4 + t), "#000000", shade)
            dk = mix(mix(cols[1], cols[2], 0.65 + t), "#000000", shade)
            s.poly(pts, s.lin([(0, col), (1, dk)], 0, 0, 0.3, 1))


def floor_tiles(s, top, bottom, vx, rows, cols_n, cols=FLOOR, seed=3):
    """A floor of stone flags from the wall's foot (y = top) to the front
    edge (y = bottom), its joints running to the vanishing point at x = vx."""
    rnd = random.Random(seed)
    s.rect(0, top, s.w, bottom - top, s.lin([(0, cols[0]), (1, cols[1])]))
    # Rows get deeper towards the viewer.
    ys = [top + (bottom - top) * ((i / rows) ** 1.6) for i in range(rows + 1)]
    for i in range(rows):
        for j in range(-cols_n, 2 * cols_n):
            def at(y, jj):
                # Joint jj spreads out from the vanishing point as y grows.
                spread = (y - top + 30) / (bottom - top + 30)
                return vx + (jj - cols_n / 2) * (s.w / cols_n) * spread * 1.4
            pts = [(at(ys[i], j) + 2, ys[i] + 1.5), (at(ys[i], j + 1) - 2, ys[i] + 1.5),
                   (at(ys[i + 1], j + 1) - 2, ys[i + 1] - 1.5), (at(ys[i + 1], j) + 2, ys[i + 1] - 1.5)]
            if max(p[0] for p in pts) < 0 or min(p[0] for p in pts) > s.w:
                continue
            t = rnd.uniform(-0.06, 0.06)
            depth = i / rows
            col = mix(cols[0], cols[1], 0.25 + 0.5 * (1 - depth) * 0.3 + t)
            s.poly(pts, s.lin([(0, col), (1, mix(col, "#000000", 0.25))], 0, 0, 1, 1))
    s.rect(0, top, s.w, bottom - top, s.lin([(0, "#000", 0.35), (0.3, "#000", 0.05), (1, "#000", 0.25)]))


def digit_path(ch, x, y, size, weight=0.16):
    """A digit or sign as one filled path of strokes, `size` high, its top
    left corner at (x, y); drawn so the game's rasteriser needs no font."""
    w = size * 0.6
    t = size * weight
    segs = {
        # Seven segments: a top, b upper right, c lower right, d bottom, e lower left, f upper left, g middle.
        "0": "abcdef", "1": "bc", "2": "abged", "3": "abgcd", "4": "fgbc", "5": "afgcd", "6": "afgedc",
        "7": "abc", "8": "abcdefg", "9": "abcdfg",
    }
    h2 = size / 2
    boxes = {
        "a": (x, y, w, t), "d": (x, y + size - t, w, t), "g": (x, y + h2 - t / 2, w, t),
        "f": (x, y, t, h2), "b": (x + w - t, y, t, h2), "e": (x, y + h2, t, h2), "c": (x + w - t, y + h2, t, h2),
    }
    out = []
    if ch in segs:
        for seg in segs[ch]:
            bx, by, bw, bh = boxes[seg]
            out.append(f"M{fmt(bx)} {fmt(by)}h{fmt(bw)}v{fmt(bh)}h{fmt(-bw)}z")
    elif ch == "+":
        out.append(f"M{fmt(x)} {fmt(y + h2 - t / 2)}h{fmt(w)}v{fmt(t)}h{fmt(-w)}z")
        out.append(f"M{fmt(x + w / 2 - t / 2)} {fmt(y + h2 - w / 2)}h{fmt(t)}v{fmt(w)}h{fmt(-t)}z")
    elif ch == "-":
        out.append(f"M{fmt(x)} {fmt(y + h2 - t / 2)}h{fmt(w)}v{fmt(t)}h{fmt(-w)}z")
    elif ch == "x":
        c, r = (x + w / 2, y + h2), w / 2
        for a in (45, 135):
            dx, dy = math.cos(math.radians(a)), math.sin(math.radians(a))
            px, py = -dy * t / 2, dx * t / 2
            out.append(f"M{fmt(c[0] - dx * r + px)} {fmt(c[1] - dy * r + py)}L{fmt(c[0] + dx * r + px)} "
                       f"{fmt(c[1] + dy * r + py)}L{fmt(c[0] + dx * r - px)} {fmt(c[1] + dy * r - py)}"
                       f"L{fmt(c[0] - dx * r - px)} {fmt(c[1] - dy * r - py)}z")
    elif ch == "/":  # the division sign: a bar between two dots
        out.append(f"M{fmt(x)} {fmt(y + h2 - t / 2)}h{fmt(w)}v{fmt(t)}h{fmt(-w)}z")
        for cy in (y + t * 0.9, y + size - t * 0.9):
            out.append(circle_path(x + w / 2, cy, t * 0.9))
    return "".join(out)


def circle_path(cx, cy, r):
    return (f"M{fmt(cx - r)} {fmt(cy)}a{fmt(r)} {fmt(r)} 0 1 0 {fmt(2 * r)} 0"
            f"a{fmt(r)} {fmt(r)} 0 1 0 {fmt(-2 * r)} 0z")


def text_path(text, x, y, size, gap=0.25, weight=0.16):
    out, cx = [], x
    for ch in text:
        out.append(digit_path(ch, cx, y, size, weight))
        cx += size * (0.6 + gap)
    return "".join(out)


def star_points(cx, cy, r_out, r_in, n=5, turn=-90):
    pts = []
    for k in range(2 * n):
        r = r_out if k % 2 == 0 else r_in
        a = math.radians(turn + 180 * k / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def arrow_pts(cx, cy, size, direction):
    """A broad carved arrow pointing left, up, right or down."""
    a = {"left": 180, "up": 270, "right": 0, "down": 90}[direction]
    base = [(0.5, 0), (0, -0.5), (0, -0.2), (-0.5, -0.2), (-0.5, 0.2), (0, 0.2), (0, 0.5)]
    c, sn = math.cos(math.radians(a)), math.sin(math.radians(a))
    return [(cx + size * (px * c - py * sn), cy + size * (px * sn + py * c)) for px, py in base]

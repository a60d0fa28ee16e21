"""Small SVG toolkit for level 5's art: one palette, light from the upper left.

The game's rasteriser takes gradients, paths, transforms and opacity, but no
filters, masks, clip paths or text, so everything here is drawn from those:
volume from gradients, edges from a lit and a shaded stroke, contact shadows
from soft ellipses, letters and digits from stroked paths.
"""

import math

# ---- palette ----
SAND_HI, SAND, SAND_LO, SAND_DK = "#c9a878", "#9c7b55", "#6e5438", "#3b2a1b"
STONE_HI, STONE, STONE_LO, STONE_DK = "#b7ada0", "#857b70", "#5b534b", "#2c2722"
BRONZE_HI, BRONZE, BRONZE_LO, BRONZE_DK = "#f1d58f", "#c49a4a", "#80602a", "#3f2d10"
WOOD_HI, WOOD, WOOD_LO, WOOD_DK = "#a8744a", "#7d5232", "#553520", "#2a1a0e"
FIRE_HI, FIRE, FIRE_LO = "#fff3b0", "#ffb43c", "#e0501e"
LEAF_HI, LEAF, LEAF_LO = "#b7e07a", "#5f9e3a", "#2f5a1c"
GLOW = "#ffd27a"
INK = "#23180e"


class Svg:
    """One picture: its definitions and its drawing, in painter's order."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self._ids = 0

    def uid(self, stem):
        self._ids += 1
        return f"{stem}{self._ids}"

    def lin(self, stops, x1=0, y1=0, x2=0, y2=1):
        """A linear gradient over the shape's box; stops are (offset, colour[, opacity])."""
        gid = self.uid("l")
        s = "".join(_stop(st) for st in stops)
        self.defs.append(f'<linearGradient id="{gid}" x1="{x1*100:g}%" y1="{y1*100:g}%" x2="{x2*100:g}%" '
                         f'y2="{y2*100:g}%">{s}</linearGradient>')
        return f"url(#{gid})"

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
        gid = self.uid("r")
        s = "".join(_stop(st) for st in stops)
        f = f' fx="{(fx if fx is not None else cx)*100:g}%" fy="{(fy if fy is not None else cy)*100:g}%"'
        self.defs.append(f'<radialGradient id="{gid}" cx="{cx*100:g}%" cy="{cy*100:g}%" r="{r*100:g}%"{f}>'
                         f'{s}</radialGradient>')
        return f"url(#{gid})"

    def add(self, el):
        self.body.append(el)
        return self

    def text(self):
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w:g}" height="{self.h:g}" '
                f'viewBox="0 0 {self.w:g} {self.h:g}"><defs>{"".join(self.defs)}</defs>{"".join(self.body)}</svg>\n')


def _stop(st):
    off, col = st[0], st[1]
    op = f' stop-opacity="{st[2]:g}"' if len(st) > 2 else ""
    return f'<stop offset="{off:g}" stop-color="{col}"{op}/>'


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        out.append(f'{k}="{v:g}"' if isinstance(v, float) else f'{k}="{v}"')
    return " ".join(out)


def rect(x, y, w, h, **kw):
    return f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" {attrs(**kw)}/>'


def ellipse(cx, cy, rx, ry, **kw):
    return f'<ellipse cx="{cx:g}" cy="{cy:g}" rx="{rx:g}" ry="{ry:g}" {attrs(**kw)}/>'


def circle(cx, cy, r, **kw):
    return f'<circle cx="{cx:g}" cy="{cy:g}" r="{r:g}" {attrs(**kw)}/>'


def path(d, **kw):
    return f'<path d="{d}" {attrs(**kw)}/>'


def poly(points, **kw):
    pts = " ".join(f"{x:g},{y:g}" for x, y in points)
    return f'<polygon points="{pts}" {attrs(**kw)}/>'


def line(points, **kw):
    pts = " ".join(f"{x:g},{y:g}" for x, y in points)
    kw.setdefault("fill", "none")
    return f'<polyline points="{pts}" {attrs(**kw)}/>'


def group(children, transform=None, **kw):
    t = f' transform="{transform}"' if transform else ""
    a = attrs(**kw)
    return f'<g{t} {a}>{"".join(children)}</g>'


def shadow(svg, cx, cy, rx, ry, strength=0.45):
    """A soft contact shadow, darkest under the object."""
    return ellipse(cx, cy, rx, ry, fill=svg.rad([(0, "#000", strength), (0.7, "#000", strength * 0.4), (1, "#000", 0)]))


def block(svg, x, y, w, h, hi, mid, lo, dk, r=4, edge=3, across=False):
    """A lit box face: gradient from the lit upper left (or, `across`, from the left, as on a
    tall face turned a little from the light), a light top-left rim and a dark lower-right rim."""
    fill = (svg.lin([(0, hi), (0.3, mid), (1, dk)], 0, 0, 1, 0) if across
            else svg.lin([(0, hi), (0.45, mid), (1, lo)], 0, 0, 0.4, 1))
    return "".join([
        rect(x, y, w, h, rx=r, fill=fill, stroke=dk, stroke_width=edge),
        line([(x + r, y + h - 2), (x + w - 2, y + h - 2), (x + w - 2, y + r)], stroke="#000", stroke_opacity=0.3,
             stroke_width=edge),
        line([(x + 2, y + h - r), (x + 2, y + 2), (x + w - r, y + 2)], stroke="#fff", stroke_opacity=0.25,
             stroke_width=edge - 1),
    ])


def box3d(svg, x, y, w, h, depth, hi, mid, lo, dk, r=3, across=False):
    """A box seen a little from above and from the left: lit top, front face, shaded right side."""
    d = depth
    top = poly([(x, y), (x + w, y), (x + w + d * 0.6, y - d * 0.5), (x + d * 0.6, y - d * 0.5)],
               fill=svg.lin([(0, hi), (1, mid)]), stroke=dk, stroke_width=2.5, stroke_linejoin="round")
    side = poly([(x + w, y), (x + w + d * 0.6, y - d * 0.5), (x + w + d * 0.6, y + h - d * 0.5), (x + w, y + h)],
                fill=svg.lin([(0, lo), (1, dk)], 0, 0, 1, 0), stroke=dk, stroke_width=2.5, stroke_linejoin="round")
    return top + side + block(svg, x, y, w, h, hi, mid, lo, dk, r, across=across)


def sphere(svg, cx, cy, r, hi, mid, lo, dk, edge=3):
    fill = svg.rad([(0, hi), (0.55, mid), (1, lo)], 0.38, 0.33, 0.7)
    return circle(cx, cy, r, fill=fill, stroke=dk, stroke_width=edge)


def disc(svg, cx, cy, r, hi, mid, lo, dk, edge=3):
    """A flat round plate with a bevelled rim: the rim lit at the upper left."""
    return "".join([
        circle(cx, cy, r, fill=svg.lin([(0, hi), (1, dk)], 0, 0, 1, 1), stroke=dk, stroke_width=edge),
        circle(cx, cy, r * 0.88, fill=svg.lin([(0, lo), (0.5, mid), (1, hi)], 0, 0, 1, 1)),
        circle(cx, cy, r * 0.84, fill=svg.rad([(0, hi), (0.6, mid), (1, lo)], 0.4, 0.35, 0.75)),
    ])


def glow(svg, cx, cy, r, colour=GLOW, strength=0.4):
    return circle(cx, cy, r, fill=svg.rad([(0, colour, strength), (1, colour, 0)]))


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for k in range(n * 2):
        r = r_out if k % 2 == 0 else r_in
        a = math.radians(rot + k * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def ngon(cx, cy, r, n, rot=-90):
    return [(cx + r * math.cos(math.radians(rot + k * 360 / n)), cy + r * math.sin(math.radians(rot + k * 360 / n)))
            for k in range(n)]


# ---- digits as strokes (the rasteriser has no text) ----
# Each digit on a 10 x 16 grid, as polylines.
DIGITS = {
    "0": [[(1, 3), (3, 0.5), (7, 0.5), (9, 3), (9, 13), (7, 15.5), (3, 15.5), (1, 13), (1, 3)]],
    "1": [[(2.5, 4), (6, 0.5), (6, 15.5)], [(2.5, 15.5), (9, 15.5)]],
    "2": [[(1, 4), (3, 0.8), (7, 0.8), (9, 3.5), (9, 6), (1, 15.2), (9.2, 15.2)]],
    "3": [[(1, 2.5), (3, 0.8), (7, 0.8), (9, 3), (9, 5.5), (7, 7.8), (4, 7.8)],
          [(7, 7.8), (9, 10), (9, 13), (7, 15.2), (3, 15.2), (1, 13.5)]],
    "4": [[(7, 15.5), (7, 0.5), (0.8, 11), (9.5, 11)]],
    "5": [[(9, 0.8), (1.5, 0.8), (1, 7), (6.5, 6.2), (9, 8.5), (9, 13), (7, 15.2), (3, 15.2), (1, 13.5)]],
    "6": [[(8.5, 1.5), (6, 0.6), (3, 0.8), (1, 4), (1, 12.5), (3, 15.2), (7, 15.2), (9, 12.5), (9, 10),
           (7, 7.5), (3, 7.5), (1, 9.5)]],
    "7": [[(0.8, 0.8), (9.2, 0.8), (4, 15.5)]],
    "8": [[(5, 7.6), (2, 6), (1.2, 3.5), (3, 0.8), (7, 0.8), (8.8, 3.5), (8, 6), (5, 7.6), (1.5, 10),
           (1, 12.8), (3, 15.2), (7, 15.2), (9, 12.8), (8.5, 10), (5, 7.6)]],
    "9": [[(9, 6.5), (7, 8.5), (3, 8.5), (1, 6), (1, 3.5), (3, 0.8), (7, 0.8), (9, 3.5), (9, 12), (7, 15.2),
           (3, 15.2), (1.5, 14)]],
    "+": [[(5, 4), (5, 12)], [(1, 8), (9, 8)]],
    "=": [[(1, 5.5), (9, 5.5)], [(1, 10.5), (9, 10.5)]],
}


def digits(s, x, y, height, colour, width=None, spacing=1.25, cut=None):
    """The text `s` drawn with strokes, its top-left at (x, y); `cut` draws a lighter inner stroke
    so the figures look carved (a dark groove with a lit lower edge)."""
    k = height / 16.0
    sw = width or max(1.5, height * 0.13)
    out = []
    for i, ch in enumerate(s):
        ox = x + i * 10 * k * spacing
        for pl in DIGITS[ch]:
            pts = [(ox + px * k, y + py * k) for px, py in pl]
            if cut:
                out.append(line([(px + sw * 0.35, py + sw * 0.35) for px, py in pts], stroke=cut, stroke_width=sw,
                                stroke_linecap="round", stroke_linejoin="round", stroke_opacity=0.6))
            out.append(line(pts, stroke=colour, stroke_width=sw, stroke_linecap="round", stroke_linejoin="round"))
    return "".join(out)


def digits_width(s, height, spacing=1.25):
    k = height / 16.0
    return (len(s) - 1) * 10 * k * spacing + 10 * k

"""Small SVG drawing helpers for level 7's art: one palette, light from the
upper left, gradients for volume and soft contact shadows. The game's SVG
renderer draws gradients but no filters, masks or text, so everything here
is paths, shapes and gradients; digits and glyphs are drawn as strokes."""

import math
import re
import zlib

# ---- the level's palette (warm sandstone lit by torches) ----
STONE = ["#b08d5e", "#a4835a", "#b7966a", "#9c7b52", "#aa8a60"]
STONE_DARK = "#3a2c1d"
MORTAR = "#3a2816"
FLOOR = ["#6e5234", "#634a2f", "#74583a"]
BRONZE = ("#e0b866", "#a8803c", "#5e431c")   # light, mid, dark
JADE = ("#7fd1bf", "#3f8f86", "#1f4d48")
RED = ("#e86a5c", "#a8322c", "#5a1512")
GOLD = ("#fff0b0", "#e6bb4a", "#8a6416")
EMBER = ("#fff6c8", "#ffb23a", "#c2410c")
INK = "#2a1a0c"
LIGHT = "#ffe2a0"


def h(seed, k=0):
    """A fixed pseudo-random number in [0, 1) for a seed text and an index."""
    return (zlib.crc32(f"{seed}:{k}".encode()) % 10007) / 10007.0


def pc(v, user):
    """Gradient coordinates: the renderer reads bounding-box ones only as percentages."""
    return f(v) if user else f"{v * 100:g}%"


def f(v):
    return f"{v:.1f}".rstrip("0").rstrip(".") if isinstance(v, float) else str(v)


class Art:
    """One SVG file: gradients collected in defs, shapes in the body. Gradient
    ids are unique across all pictures, so one picture's shapes can be drawn
    into another with its gradients."""

    ids = 0

    def __init__(self, w, h, view=None):
        self.w, self.h = w, h
        self.view = view
        self.defs, self.body = [], []
        self.n = 0

    def gid(self):
        Art.ids += 1
        return f"g{Art.ids}"

    def embed(self, other, transform=None):
        """Another picture's shapes as a group of this one."""
        self.defs += other.defs
        return group(other.body, transform=transform)

    def lin(self, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        """A linear gradient; stops are (offset, colour[, opacity])."""
        i = self.gid()
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        self.defs.append(f'<linearGradient id="{i}" x1="{pc(x1, user)}" y1="{pc(y1, user)}" x2="{pc(x2, user)}" '
                         f'y2="{pc(y2, user)}"{units}>'
                         + "".join(stop(*s) for s in stops) + "</linearGradient>")
        return f"url(#{i})"

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user=False):
        i = self.gid()
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        focus = f' fx="{pc(fx, user)}" fy="{pc(fy, user)}"' if fx is not None else ""
        self.defs.append(f'<radialGradient id="{i}" cx="{pc(cx, user)}" cy="{pc(cy, user)}" r="{pc(r, user)}"'
                         f'{focus}{units}>'
                         + "".join(stop(*s) for s in stops) + "</radialGradient>")
        return f"url(#{i})"

    def add(self, s):
        self.body.append(s)
        return self

    def text(self):
        vb = self.view or (0, 0, self.w, self.h)
        out = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{f(self.w)}" height="{f(self.h)}" '
               f'viewBox="{" ".join(f(v) for v in vb)}">\n<defs>{"".join(self.defs)}</defs>\n'
               + "\n".join(self.body) + "\n</svg>\n")
        # Gradients numbered within the file, so a file changes only when its own picture does.
        order = {}
        for i in re.findall(r'id="(g\d+)"', out):
            order.setdefault(i, f"p{len(order) + 1}")
        return re.sub(r'(id="|url\(#)(g\d+)', lambda m: m.group(1) + order.get(m.group(2), m.group(2)), out)


def stop(offset, colour, opacity=1):
    op = f' stop-opacity="{f(opacity)}"' if opacity != 1 else ""
    return f'<stop offset="{f(offset)}" stop-color="{colour}"{op}/>'


def attrs(fill=None, stroke=None, sw=None, op=None, extra=""):
    a = []
    a.append(f'fill="{fill}"' if fill else 'fill="none"')
    if stroke:
        a.append(f'stroke="{stroke}"')
        a.append(f'stroke-width="{f(sw or 1)}"')
        a.append('stroke-linecap="round" stroke-linejoin="round"')
    if op is not None:
        a.append(f'opacity="{f(op)}"')
    if extra:
        a.append(extra)
    return " ".join(a)


def rect(x, y, w, h, rx=0, **k):
    r = f' rx="{f(rx)}"' if rx else ""
    return f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}"{r} {attrs(**k)}/>'


def circle(cx, cy, r, **k):
    return f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" {attrs(**k)}/>'


def ellipse(cx, cy, rx, ry, **k):
    return f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" {attrs(**k)}/>'


def path(d, **k):
    return f'<path d="{d}" {attrs(**k)}/>'


def poly(points, **k):
    return f'<polygon points="{" ".join(f"{f(x)},{f(y)}" for x, y in points)}" {attrs(**k)}/>'


def line(points, **k):
    return f'<polyline points="{" ".join(f"{f(x)},{f(y)}" for x, y in points)}" {attrs(**k)}/>'


def group(items, transform=None, op=None):
    t = f' transform="{transform}"' if transform else ""
    o = f' opacity="{f(op)}"' if op is not None else ""
    return f"<g{t}{o}>" + "".join(items) + "</g>"


# ---- light and shadow ----

def shadow(a, cx, cy, rx, ry, strength=0.55):
    """A soft contact shadow on the surface below an object."""
    g = a.rad([(0, "#000000", strength), (0.6, "#000000", strength * 0.45), (1, "#000000", 0)])
    return ellipse(cx, cy, rx, ry, fill=g)


def glow(a, cx, cy, r, colour=LIGHT, strength=0.5):
    g = a.rad([(0, colour, strength), (0.45, colour, strength * 0.4), (1, colour, 0)])
    return circle(cx, cy, r, fill=g)


def vignette(a, w, h, strength=0.6):
    g = a.rad([(0, "#000000", 0), (0.62, "#000000", 0.05), (1, "#000000", strength)], cx=0.45, cy=0.42, r=0.75)
    return rect(0, 0, w, h, fill=g)


def torchlight(a, w, h, x, y, strength=0.28):
    g = a.rad([(0, LIGHT, strength), (0.5, LIGHT, strength * 0.35), (1, LIGHT, 0)], cx=x / w, cy=y / h, r=0.6)
    return rect(0, 0, w, h, fill=g)


# ---- stone ----

def blocks(a, x, y, w, h, bw, bh, seed, palette=STONE, offset=0.5, edge=1.0):
    """A wall of dressed stone blocks, each a little different, lit from the upper left."""
    out = [rect(x, y, w, h, fill=MORTAR)]
    rows = int(math.ceil(h / bh))
    for r in range(rows):
        shift = (r % 2) * bw * offset
        cols = int(math.ceil((w + shift) / bw)) + 1
        for c in range(cols):
            bx = x + c * bw - shift
            by = y + r * bh
            x0, x1 = max(bx + 2, x), min(bx + bw - 2, x + w)
            y0, y1 = by + 2, min(by + bh - 2, y + h)
            if x1 - x0 < 3 or y1 - y0 < 3:
                continue
            k = r * 97 + c
            col = palette[int(h_(seed, k) * len(palette))]
            out.append(rect(x0, y0, x1 - x0, y1 - y0, rx=2, fill=col))
            # light on the top and left edges, shade on the bottom and right
            out.append(line([(x0 + 1, y1 - 2), (x0 + 1, y0 + 1), (x1 - 2, y0 + 1)], stroke="#f3dfb8", sw=1.6 * edge,
                            op=0.35))
            out.append(line([(x0 + 2, y1 - 1), (x1 - 1, y1 - 1), (x1 - 1, y0 + 2)], stroke="#1e150c", sw=2 * edge,
                            op=0.45))
            # a few pits and a faint stain give the stone its grain
            for s in range(3):
                px = x0 + (x1 - x0) * h_(seed, k * 7 + s)
                py = y0 + (y1 - y0) * h_(seed, k * 11 + s + 3)
                out.append(circle(px, py, 0.8 + 1.6 * h_(seed, k + s * 5), fill="#2b1f12", op=0.25))
            if h_(seed, k + 500) < 0.35:
                sx = x0 + (x1 - x0) * h_(seed, k + 600)
                sy = y0 + (y1 - y0) * h_(seed, k + 700)
                out.append(ellipse(sx, sy, (x1 - x0) * 0.3, (y1 - y0) * 0.25, fill="#3b2a18", op=0.10))
    return out


def h_(seed, k):
    return h(seed, k)


def slab(a, x, y, w, h, colours=("#b09670", "#8c7452", "#5c4a32"), rx=6, bevel=8):
    """A raised stone slab: a lit bevel above and left, a dark one below and right."""
    light, mid, dark = colours
    face = a.lin([(0, light), (1, mid)], 0, 0, 0.4, 1)
    out = [rect(x + 6, y + 8, w, h, rx=rx, fill="#000000", op=0.35),
           rect(x, y, w, h, rx=rx, fill=dark),
           rect(x, y, w - bevel * 0.6, h - bevel * 0.6, rx=rx, fill=a.lin([(0, "#f0dcb4"), (1, light)], 0, 0, 1, 1)),
           rect(x + bevel * 0.5, y + bevel * 0.5, w - bevel, h - bevel, rx=max(rx - 2, 0), fill=face)]
    return out


def box3d(a, x, y, w, h, depth, colours=("#b09670", "#8c7452", "#5c4a32")):
    """A block seen a little from above and the left: front, top and right faces."""
    light, mid, dark = colours
    d = depth
    top = [(x, y), (x + d, y - d * 0.6), (x + w + d, y - d * 0.6), (x + w, y)]
    side = [(x + w, y), (x + w + d, y - d * 0.6), (x + w + d, y + h - d * 0.6), (x + w, y + h)]
    return [poly(top, fill=a.lin([(0, "#f2dfba"), (1, light)])),
            poly(side, fill=a.lin([(0, dark), (1, "#3a2c1c")], 0, 0, 1, 0)),
            rect(x, y, w, h, fill=a.lin([(0, light), (1, mid)], 0, 0, 0.3, 1)),
            line([(x, y + h), (x + w, y + h)], stroke="#1e150c", sw=2, op=0.6)]


def metal(a, colours=BRONZE, vertical=True):
    light, mid, dark = colours
    return a.lin([(0, light), (0.45, mid), (1, dark)], 0, 0, 0 if vertical else 1, 1 if vertical else 0)


def ball(a, cx, cy, r, colours, shine=True):
    light, mid, dark = colours
    g = a.rad([(0, light), (0.55, mid), (1, dark)], cx=0.38, cy=0.35, r=0.7)
    out = [circle(cx, cy, r, fill=g)]
    if shine:
        out.append(ellipse(cx - r * 0.35, cy - r * 0.4, r * 0.3, r * 0.18, fill="#ffffff", op=0.45))
    return out

"""A small SVG builder for level 6's art: gradients kept in one <defs>, and
the shapes the level draws again and again (bevelled panels, contact
shadows, wood and plaster). Only what the game's rasteriser draws is used:
paths, basic shapes, linear and radial gradients, opacity and transforms."""

import math


def f(v):
    return f"{v:.2f}".rstrip("0").rstrip(".") if isinstance(v, float) else str(v)


class Svg:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs, self.body = [], []
        self.n = 0

    # ---- gradients ----
    def _stops(self, stops):
        out = []
        for s in stops:
            off, col = s[0], s[1]
            op = s[2] if len(s) > 2 else 1
            out.append(f'<stop offset="{f(off)}" stop-color="{col}" stop-opacity="{f(op)}"/>')
        return "".join(out)

    @staticmethod
    def _c(v, user):
        # The rasteriser reads bounding-box fractions only as percentages.
        return f(v) if user else f(float(v) * 100) + "%"

    def lin(self, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        self.n += 1
        gid = f"g{self.n}"
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        c = lambda v: self._c(v, user)
        self.defs.append(f'<linearGradient id="{gid}" x1="{c(x1)}" y1="{c(y1)}" x2="{c(x2)}" y2="{c(y2)}"{units}>'
                         f'{self._stops(stops)}</linearGradient>')
        return f"url(#{gid})"

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user=False):
        self.n += 1
        gid = f"g{self.n}"
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        c = lambda v: self._c(v, user)
        fxy = f' fx="{c(fx)}" fy="{c(fy)}"' if fx is not None else ""
        self.defs.append(f'<radialGradient id="{gid}" cx="{c(cx)}" cy="{c(cy)}" r="{c(r)}"{fxy}{units}>'
                         f'{self._stops(stops)}</radialGradient>')
        return f"url(#{gid})"

    # ---- shapes ----
    def add(self, s):
        self.body.append(s)
        return self

    @staticmethod
    def attrs(fill=None, stroke=None, sw=None, op=None, extra=""):
        a = f' fill="{fill}"' if fill is not None else ' fill="none"'
        if stroke:
            a += f' stroke="{stroke}" stroke-width="{f(sw or 1)}" stroke-linejoin="round" stroke-linecap="round"'
        if op is not None:
            a += f' opacity="{f(op)}"'
        return a + extra

    def rect(self, x, y, w, h, fill=None, rx=0, stroke=None, sw=None, op=None):
        r = f' rx="{f(rx)}" ry="{f(rx)}"' if rx else ""
        return self.add(f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}"{r}{self.attrs(fill, stroke, sw, op)}/>')

    def ellipse(self, cx, cy, rx, ry, fill=None, stroke=None, sw=None, op=None):
        return self.add(f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}"{self.attrs(fill, stroke, sw, op)}/>')

    def circle(self, cx, cy, r, fill=None, stroke=None, sw=None, op=None):
        return self.ellipse(cx, cy, r, r, fill, stroke, sw, op)

    def path(self, d, fill=None, stroke=None, sw=None, op=None, transform=None):
        t = f' transform="{transform}"' if transform else ""
        return self.add(f'<path d="{d}"{self.attrs(fill, stroke, sw, op)}{t}/>')

    def poly(self, pts, fill=None, stroke=None, sw=None, op=None):
        return self.path(poly_d(pts), fill, stroke, sw, op)

    def line(self, x1, y1, x2, y2, stroke, sw=1, op=None):
        o = f' opacity="{f(op)}"' if op is not None else ""
        return self.add(f'<line x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}" stroke="{stroke}" '
                        f'stroke-width="{f(sw)}" stroke-linecap="round"{o}/>')

    def group(self, transform, build):
        self.add(f'<g transform="{transform}">')
        build()
        return self.add("</g>")

    def text(self):
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{f(self.w)}" height="{f(self.h)}" '
                f'viewBox="0 0 {f(self.w)} {f(self.h)}"><defs>{"".join(self.defs)}</defs>{"".join(self.body)}</svg>\n')

    # ---- the level's recurring shapes ----
    def shadow(self, cx, cy, rx, ry, op=0.55):
        """A contact shadow: dark under the object, fading out."""
        g = self.rad([(0, "#000", op), (0.6, "#000", op * 0.55), (1, "#000", 0)])
        return self.ellipse(cx, cy, rx, ry, g)

    def bevel(self, x, y, w, h, base, light, dark, rx=6, edge=None, sw=3):
        """A raised panel lit from the upper left."""
        self.rect(x, y, w, h, self.lin([(0, light), (0.55, base), (1, dark)], 0, 0, 0.35, 1), rx)
        self.path(f"M{f(x + rx)} {f(y + h - 1.5)}H{f(x + w - rx)}Q{f(x + w - 1.5)} {f(y + h - 1.5)} {f(x + w - 1.5)} {f(y + h - rx)}"
                  f"V{f(y + rx)}", stroke="#000", sw=sw, op=0.35)
        self.path(f"M{f(x + 1.5)} {f(y + h - rx)}V{f(y + rx)}Q{f(x + 1.5)} {f(y + 1.5)} {f(x + rx)} {f(y + 1.5)}H{f(x + w - rx)}",
                  stroke="#fff", sw=sw * 0.7, op=0.28)
        if edge:
            self.rect(x, y, w, h, None, rx, edge, 2, 0.9)
        return self

    def inset(self, x, y, w, h, base, rx=6, depth=8):
        """A recess: dark at its top-left inner edge, where the light cannot reach."""
        self.rect(x, y, w, h, self.lin([(0, shade(base, 0.45)), (0.25, shade(base, 0.75)), (1, base)], 0, 0, 0.3, 1), rx)
        self.path(f"M{f(x + 2)} {f(y + h - rx)}V{f(y + rx)}Q{f(x + 2)} {f(y + 2)} {f(x + rx)} {f(y + 2)}H{f(x + w - rx)}",
                  stroke="#000", sw=depth * 0.5, op=0.35)
        self.path(f"M{f(x + rx)} {f(y + h - 1)}H{f(x + w - rx)}Q{f(x + w - 1)} {f(y + h - 1)} {f(x + w - 1)} {f(y + h - rx)}V{f(y + rx)}",
                  stroke="#fff", sw=2, op=0.22)
        return self

    def glow(self, cx, cy, r, col="#ffe2a0", op=0.35):
        return self.circle(cx, cy, r, self.rad([(0, col, op), (0.5, col, op * 0.45), (1, col, 0)]))

    def screw(self, cx, cy, r=6):
        self.circle(cx + 1, cy + 1.5, r, "#000", op=0.35)
        self.circle(cx, cy, r, self.rad([(0, "#f4e3b0"), (0.6, "#b38b3c"), (1, "#6a4d18")], 0.35, 0.3, 0.7))
        return self.line(cx - r * 0.6, cy + r * 0.3, cx + r * 0.6, cy - r * 0.3, "#4a3510", 1.4)


def poly_d(pts):
    return "M" + " L".join(f"{f(x)} {f(y)}" for x, y in pts) + "Z"


def shade(col, k):
    """The colour times k (k < 1 darker, k > 1 lighter, capped)."""
    c = col.lstrip("#")
    r, g, b = (int(c[i:i + 2], 16) for i in (0, 2, 4))
    if k <= 1:
        r, g, b = (round(v * k) for v in (r, g, b))
    else:
        r, g, b = (round(v + (255 - v) * (k - 1)) for v in (r, g, b))
    return f"#{min(r, 255):02x}{min(g, 255):02x}{min(b, 255):02x}"


def star_d(cx, cy, r1, r2, points=5, turn=-90):
    pts = []
    for k in range(points * 2):
        r = r1 if k % 2 == 0 else r2
        a = math.radians(turn + 180 * k / points)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return poly_d(pts)


def ngon(cx, cy, r, sides, turn=-90):
    return [(cx + r * math.cos(math.radians(turn + 360 * k / sides)),
             cy + r * math.sin(math.radians(turn + 360 * k / sides))) for k in range(sides)]

"""Small SVG drawing helpers for level 8's art: one palette, light from the
upper left, objects with a lit face, a shaded side and a contact shadow.
The game's rasteriser draws gradients but no filters, masks or text, so
every letter or digit is a path."""

import math

# ---- palette ----
STONE = ("#6d7f79", "#4a5a56", "#33403d")      # light, mid, dark
WOOD = ("#a8744a", "#7a4e2d", "#4a2d18")
BRASS = ("#f2d98c", "#c9a04a", "#6e5220")
IRON = ("#8d949a", "#5c6369", "#2e3236")
BONE = ("#f4efe2", "#d9d1bd", "#a39a84")
INK = "#2a1a0c"
GLOW = "#ffd98a"


class Svg:
    """One picture: gradients go into defs, shapes into the body, in order."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self._ids = 0

    def _id(self, kind):
        self._ids += 1
        return f"{kind}{self._ids}"

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        return self._gradient("linearGradient", "l", {"x1": x1, "y1": y1, "x2": x2, "y2": y2}, stops, user)

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, user=False):
        return self._gradient("radialGradient", "r", {"cx": cx, "cy": cy, "r": r}, stops, user)

    def _gradient(self, tag, kind, where, stops, user):
        """A gradient in the picture's units (user) or in fractions of the shape's box."""
        gid = self._id(kind)
        fmt = (lambda v: f"{v:.1f}") if user else (lambda v: f"{v * 100:.0f}%")
        attrs = "".join(f' {k}="{fmt(v)}"' for k, v in where.items())
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        s = "".join(stop(o, c, a) for o, c, a in norm_stops(stops))
        self.defs.append(f'<{tag} id="{gid}"{attrs}{units}>{s}</{tag}>')
        return f"url(#{gid})"

    def add(self, element):
        self.body.append(element)
        return self

    def rect(self, x, y, w, h, fill, rx=0, stroke=None, sw=0, opacity=None):
        return self.add(f'<rect x="{x:.1f}" y="{y:.1f}" width="{w:.1f}" height="{h:.1f}"'
                        f'{f" rx={q(rx)}" if rx else ""}{paint(fill, stroke, sw, opacity)}/>')

    def circle(self, cx, cy, r, fill, stroke=None, sw=0, opacity=None):
        return self.add(f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{r:.1f}"{paint(fill, stroke, sw, opacity)}/>')

    def ellipse(self, cx, cy, rx, ry, fill, stroke=None, sw=0, opacity=None):
        return self.add(f'<ellipse cx="{cx:.1f}" cy="{cy:.1f}" rx="{rx:.1f}" ry="{ry:.1f}"'
                        f'{paint(fill, stroke, sw, opacity)}/>')

    def poly(self, pts, fill, stroke=None, sw=0, opacity=None):
        p = " ".join(f"{x:.1f},{y:.1f}" for x, y in pts)
        return self.add(f'<polygon points="{p}"{paint(fill, stroke, sw, opacity)}/>')

    def path(self, d, fill, stroke=None, sw=0, opacity=None, cap=None):
        extra = f' stroke-linecap="{cap}" stroke-linejoin="round"' if cap else ""
        return self.add(f'<path d="{d}"{paint(fill, stroke, sw, opacity)}{extra}/>')

    def line(self, x1, y1, x2, y2, stroke, sw, opacity=None, cap="round"):
        o = f' stroke-opacity="{opacity}"' if opacity is not None else ""
        return self.add(f'<line x1="{x1:.1f}" y1="{y1:.1f}" x2="{x2:.1f}" y2="{y2:.1f}" stroke="{stroke}" '
                        f'stroke-width="{sw}"{o} stroke-linecap="{cap}"/>')

    def shadow(self, cx, cy, rx, ry, strength=0.38):
        """A soft contact shadow: a dark centre fading out."""
        f = self.radial([(0, "#000000", strength), (0.6, "#000000", strength * 0.6), (1, "#000000", 0)])
        return self.ellipse(cx, cy, rx, ry, f)

    def text(self):
        defs = f"<defs>{''.join(self.defs)}</defs>" if self.defs else ""
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" '
                f'viewBox="0 0 {self.w} {self.h}">{defs}{"".join(self.body)}</svg>\n')


def q(v):
    return f'"{v}"'


def paint(fill, stroke, sw, opacity):
    s = f' fill="{fill}"' if fill else ' fill="none"'
    if stroke:
        s += f' stroke="{stroke}" stroke-width="{sw}"'
    if opacity is not None:
        s += f' opacity="{opacity}"'
    return s


def norm_stops(stops):
    out = []
    for s in stops:
        if len(s) == 2:
            out.append((s[0], s[1], 1))
        else:
            out.append(s)
    return out


def stop(offset, colour, alpha=1):
    a = f' stop-opacity="{alpha}"' if alpha != 1 else ""
    return f'<stop offset="{offset}" stop-color="{colour}"{a}/>'


# ---- shapes ----

def block(svg, x, y, w, h, depth, colours, rx=4, shadow=True):
    """A box seen from the front and a little above, lit from the upper left:
    a lit top, a front face and a shaded right side, over its contact shadow."""
    light, mid, dark = colours
    if shadow:
        svg.shadow(x + w / 2 + depth * 0.4, y + h + 4, w * 0.62 + depth, 14 + depth * 0.15)
    d = depth
    svg.poly([(x, y), (x + d * 0.55, y - d * 0.45), (x + w + d * 0.55, y - d * 0.45), (x + w, y)],
             svg.linear([(0, light), (1, mid)]), dark, 2)
    svg.poly([(x + w, y), (x + w + d * 0.55, y - d * 0.45), (x + w + d * 0.55, y + h - d * 0.45), (x + w, y + h)],
             svg.linear([(0, dark), (1, "#1a1410")], 0, 0, 1, 0), dark, 2)
    svg.rect(x, y, w, h, svg.linear([(0, light), (0.35, mid), (1, dark)], 0, 0, 0.3, 1), rx, dark, 3)
    if colours == WOOD:
        grain(svg, x, y, w, h, dark)
    # the front's lit top edge and its soft highlight
    svg.line(x + rx, y + 2, x + w - rx, y + 2, "#ffffff", 2, 0.3)
    svg.rect(x, y, w, h, svg.radial([(0, "#ffffff", 0.14), (1, "#ffffff", 0)], 0.15, 0.1, 0.8), rx)


def grain(svg, x, y, w, h, colour, step=16):
    """Wood grain: long, slightly wavy lines across a face."""
    import random
    rnd = random.Random(int(x * 13 + y * 7 + w))
    for k in range(int(h / step)):
        gy = y + step / 2 + k * step + rnd.uniform(-3, 3)
        svg.path(f"M{x + 6:.1f} {gy:.1f}Q{x + w * 0.3:.1f} {gy + rnd.uniform(-4, 4):.1f} {x + w * 0.55:.1f} {gy:.1f}"
                 f"T{x + w - 6:.1f} {gy + rnd.uniform(-3, 3):.1f}", None, colour, 1.2, 0.3)


def round_socket(svg, cx, cy, r):
    """A round hole cut into a face: dark inside, its far rim lit."""
    svg.circle(cx, cy, r + 6, None, "#ffffff", 3, 0.15)
    svg.circle(cx, cy, r, svg.radial([(0, "#2a1d12"), (1, "#050302")], 0.55, 0.6, 0.6), "#000000", 3)
    svg.path(f"M{cx - r * 0.8:.1f} {cy + r * 0.6:.1f}A{r:.1f} {r:.1f} 0 0 0 {cx + r * 0.8:.1f} {cy + r * 0.6:.1f}",
             None, "#ffffff", 2, 0.25)


def sphere(svg, cx, cy, r, colours):
    light, mid, dark = colours
    f = svg.radial([(0, light), (0.55, mid), (1, dark)], 0.35, 0.3, 0.75)
    svg.circle(cx, cy, r, f, dark, 2)
    svg.ellipse(cx - r * 0.35, cy - r * 0.4, r * 0.28, r * 0.16, "#ffffff", opacity=0.45)


def bevel_panel(svg, x, y, w, h, colours, rx=6, inset=True):
    """A recessed panel (its lit edge at the bottom right), or a raised plate
    standing off the wall: its thickness on the shaded side, its shadow on
    the wall, its face lit from the upper left with a bright top edge."""
    light, mid, dark = colours
    if inset:
        svg.rect(x - 4, y - 4, w + 8, h + 8, svg.linear([(0, dark), (1, light)], 0, 0, 1, 1), rx + 3)
        svg.rect(x, y, w, h, svg.linear([(0, "#000000"), (0.25, dark), (1, mid)], 0, 0, 0.4, 1), rx)
        svg.rect(x, y, w, 10, svg.linear([(0, "#000000", 0.45), (1, "#000000", 0)]), rx)
        return
    svg.rect(x + 14, y + 18, w, h, "#000000", rx + 4, opacity=0.35)
    svg.rect(x + 6, y + 8, w, h, svg.linear([(0, dark), (1, "#0c0c0c")], 0, 0, 1, 1), rx)
    svg.rect(x, y, w, h, svg.linear([(0, light), (0.3, mid), (1, mix(dark, mid, 0.4))], 0, 0, 0.5, 1), rx, dark, 2)
    svg.rect(x, y, w, h, svg.radial([(0, "#ffffff", 0.18), (1, "#ffffff", 0)], 0.2, 0.1, 0.7), rx)
    svg.line(x + rx, y + 2, x + w - rx, y + 2, "#ffffff", 2, 0.35)
    svg.line(x + 2, y + rx, x + 2, y + h - rx, "#ffffff", 2, 0.2)


def mix(a, b, t):
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(ca, cb))


def screw(svg, cx, cy, r=6):
    svg.circle(cx, cy, r, svg.radial([(0, BRASS[0]), (1, BRASS[2])], 0.35, 0.35, 0.7), BRASS[2], 1)
    svg.line(cx - r * 0.6, cy + r * 0.4, cx + r * 0.6, cy - r * 0.4, BRASS[2], 1.6)


# ---- glyphs ----

# Seven-segment digits: segments a b c d e f g.
SEGMENTS = {"0": "abcdef", "1": "bc", "2": "abged", "3": "abgcd", "4": "fgbc", "5": "afgcd", "6": "afgedc",
            "7": "abc", "8": "abcdefg", "9": "abcfgd"}


def digit_path(ch, x, y, w, h):
    """A digit as stroked segments in the box (x, y, w, h)."""
    pts = {"a": ((0, 0), (1, 0)), "b": ((1, 0), (1, 0.5)), "c": ((1, 0.5), (1, 1)), "d": ((0, 1), (1, 1)),
           "e": ((0, 0.5), (0, 1)), "f": ((0, 0), (0, 0.5)), "g": ((0, 0.5), (1, 0.5))}
    d = ""
    for s in SEGMENTS[ch]:
        (ax, ay), (bx, by) = pts[s]
        d += f"M{x + ax * w:.1f} {y + ay * h:.1f}L{x + bx * w:.1f} {y + by * h:.1f}"
    return d


def draw_number(svg, text, cx, cy, h, colour, sw=None):
    w = h * 0.5
    gap = h * 0.3
    total = len(text) * w + (len(text) - 1) * gap
    x = cx - total / 2
    d = ""
    for ch in text:
        d += digit_path(ch, x, cy - h / 2, w, h)
        x += w + gap
    svg.path(d, None, colour, sw or max(2, h * 0.14), cap="round")


# The dots of the number marks 1 to 4, as on dice.
PIPS = {1: [(0, 0)], 2: [(-1, -1), (1, 1)], 3: [(-1, -1), (0, 0), (1, 1)], 4: [(-1, -1), (1, -1), (-1, 1), (1, 1)]}


def pips(svg, n, cx, cy, size, colour, rim=None):
    for px, py in PIPS[n]:
        svg.circle(cx + px * size * 0.3, cy + py * size * 0.3, size * 0.12, colour, rim, 1.5 if rim else 0)


def symbol_path(m, cx, cy, r):
    """The six symbols of the pan: 1 sun, 2 moon, 3 star, 4 triangle, 5 diamond, 6 cross."""
    if m == 1:
        d = circle_d(cx, cy, r * 0.45)
        for k in range(8):
            a = math.radians(45 * k)
            d += (f"M{cx + math.cos(a) * r * 0.62:.1f} {cy + math.sin(a) * r * 0.62:.1f}"
                  f"L{cx + math.cos(a) * r * 0.95:.1f} {cy + math.sin(a) * r * 0.95:.1f}")
        return d, True
    if m == 2:
        # a crescent: the outer half circle and a flatter inner curve back
        return (f"M{cx:.1f} {cy - r:.1f}A{r:.1f} {r:.1f} 0 0 0 {cx:.1f} {cy + r:.1f}"
                f"A{r * 1.25:.1f} {r * 1.25:.1f} 0 0 1 {cx:.1f} {cy - r:.1f}Z"), False
    if m == 3:
        pts = []
        for k in range(10):
            a = math.radians(-90 + 36 * k)
            rr = r * (0.95 if k % 2 == 0 else 0.4)
            pts.append(f"{cx + math.cos(a) * rr:.1f} {cy + math.sin(a) * rr:.1f}")
        return "M" + "L".join(pts) + "Z", False
    if m == 4:
        return (f"M{cx:.1f} {cy - r * 0.9:.1f}L{cx + r * 0.9:.1f} {cy + r * 0.7:.1f}"
                f"L{cx - r * 0.9:.1f} {cy + r * 0.7:.1f}Z"), False
    if m == 5:
        return (f"M{cx:.1f} {cy - r:.1f}L{cx + r * 0.65:.1f} {cy:.1f}L{cx:.1f} {cy + r:.1f}"
                f"L{cx - r * 0.65:.1f} {cy:.1f}Z"), False
    t = r * 0.28
    return (f"M{cx - t:.1f} {cy - r:.1f}h{2 * t:.1f}v{r - t:.1f}h{r - t:.1f}v{2 * t:.1f}h{-(r - t):.1f}"
            f"v{r - t:.1f}h{-2 * t:.1f}v{-(r - t):.1f}h{-(r - t):.1f}v{-2 * t:.1f}h{r - t:.1f}Z"), False


def draw_symbol(svg, m, cx, cy, r, colour, edge=None):
    d, stroked = symbol_path(m, cx, cy, r)
    if stroked:
        svg.path(d, None, colour, max(3, r * 0.16), cap="round")
    else:
        svg.path(d, colour, edge, 2 if edge else 0)


def circle_d(cx, cy, r):
    return (f"M{cx - r:.1f} {cy:.1f}A{r:.1f} {r:.1f} 0 1 0 {cx + r:.1f} {cy:.1f}"
            f"A{r:.1f} {r:.1f} 0 1 0 {cx - r:.1f} {cy:.1f}Z")


def arrow_path(cx, cy, size, right=True):
    """A bold arrow pointing right (or left) centred at (cx, cy)."""
    s = 1 if right else -1
    L, H = size, size * 0.55
    pts = [(-L * 0.5, -H * 0.22), (L * 0.08, -H * 0.22), (L * 0.08, -H * 0.5), (L * 0.5, 0),
           (L * 0.08, H * 0.5), (L * 0.08, H * 0.22), (-L * 0.5, H * 0.22)]
    return "M" + "L".join(f"{cx + s * x:.1f} {cy + y:.1f}" for x, y in pts) + "Z"

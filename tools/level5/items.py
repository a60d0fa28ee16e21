"""Level 5's fifteen item pictures, 112.3 x 112.6, lit from the upper left, with a margin."""

import math

from glyphs import sign
from svgkit import (BRONZE, BRONZE_DK, BRONZE_HI, BRONZE_LO, STONE_DK, WOOD, WOOD_DK, WOOD_HI, WOOD_LO, Svg, circle,
                    ellipse, line, ngon, path, poly, rect, shadow, sphere, star_points)

IW, IH = 112.3, 112.6


def _svg():
    return Svg(IW, IH)


def chestblock():
    s = _svg()
    s.add(shadow(s, 60, 94, 40, 8))
    top = ngon(56, 50, 38, 6, rot=0)
    s.add(poly([(x, y + 10) for x, y in top], fill=STONE_DK))
    s.add(poly(top, fill=s.lin([(0, "#9fc3c9"), (0.5, "#5f8e96"), (1, "#2f545a")], 0, 0, 1, 1), stroke="#17292c",
               stroke_width=3, stroke_linejoin="round"))
    s.add(poly(ngon(56, 50, 24, 6, rot=0), fill=s.lin([(0, "#c9e4e8"), (1, "#4f7c84")], 0, 0, 1, 1),
               stroke="#24403f", stroke_width=2))
    s.add(line([(24, 40), (38, 22), (70, 22)], stroke="#fff", stroke_opacity=0.5, stroke_width=3))
    return s


def crowbar():
    s = _svg()
    s.add(shadow(s, 58, 96, 44, 7))
    s.add(path("M18 90 L82 26 Q90 18 96 24 Q100 30 92 34 L88 30 L26 96 Z",
               fill=s.lin([(0, "#c8ccd0"), (0.5, "#7d848a"), (1, "#3c4247")], 0, 0, 1, 1), stroke="#1c2024",
               stroke_width=3, stroke_linejoin="round"))
    s.add(path("M14 86 L30 100 L20 104 L8 94 Z", fill=s.lin([(0, "#d9dde0"), (1, "#596066")]), stroke="#1c2024",
               stroke_width=3, stroke_linejoin="round"))
    s.add(line([(24, 88), (84, 28)], stroke="#fff", stroke_opacity=0.45, stroke_width=2.5))
    return s


def _key(s, bow_r, shaft, col, hi, lo, dk):
    s.add(shadow(s, 58, 96, 42, 7))
    s.add(rect(44, 38, 14, shaft, rx=4, fill=s.lin([(0, hi), (1, lo)], 0, 0, 1, 0), stroke=dk, stroke_width=2.5))
    s.add(rect(56, 38 + shaft - 22, 18, 8, fill=s.lin([(0, hi), (1, lo)]), stroke=dk, stroke_width=2.5))
    s.add(rect(56, 38 + shaft - 10, 12, 8, fill=s.lin([(0, hi), (1, lo)]), stroke=dk, stroke_width=2.5))
    s.add(circle(51, 26, bow_r, fill=s.rad([(0, hi), (0.6, col), (1, lo)], 0.35, 0.3, 0.8), stroke=dk,
                 stroke_width=3))
    s.add(circle(51, 26, bow_r * 0.45, fill="#1a1208", stroke=dk, stroke_width=2))


def doorkey():
    s = _svg()
    _key(s, 20, 58, BRONZE, BRONZE_HI, BRONZE_LO, BRONZE_DK)
    s.add(poly(star_points(51, 26, 8, 3.5, 4), fill=BRONZE_HI))
    return s


def key1():
    s = _svg()
    _key(s, 14, 46, "#b8bec4", "#eef2f4", "#6a7076", "#23282c")
    return s


def handle():
    """The special wrench: a toothed ring with a grip, the lock's outer ring."""
    s = _svg()
    s.add(shadow(s, 58, 98, 44, 7))
    s.add(circle(56, 50, 40, fill=s.rad([(0, BRONZE_HI), (0.6, BRONZE), (1, BRONZE_LO)], 0.35, 0.3, 0.8),
                 stroke=BRONZE_DK, stroke_width=3))
    s.add(circle(56, 50, 24, fill="#20160a", stroke=BRONZE_DK, stroke_width=3))
    for k in range(8):
        a = math.radians(k * 45)
        s.add(circle(56 + math.cos(a) * 32, 50 + math.sin(a) * 32, 3.5, fill=BRONZE_DK))
    s.add(rect(84, 44, 22, 12, rx=5, fill=s.lin([(0, WOOD_HI), (1, WOOD_LO)]), stroke=WOOD_DK, stroke_width=2.5))
    s.add(path("M30 24 A36 36 0 0 1 70 16", stroke="#fff", stroke_opacity=0.5, stroke_width=3, fill="none"))
    return s


def knife():
    s = _svg()
    s.add(shadow(s, 56, 98, 42, 7))
    s.add(path("M84 16 L92 22 L46 74 L38 68 Z", fill=s.lin([(0, "#f2f4f6"), (0.5, "#a9b0b6"), (1, "#5e656b")],
                                                            0, 0, 1, 1), stroke="#22272b", stroke_width=2.5,
               stroke_linejoin="round"))
    s.add(line([(86, 19), (42, 71)], stroke="#fff", stroke_opacity=0.6, stroke_width=1.5))
    s.add(path("M30 62 L52 82 L48 86 L26 66 Z", fill=s.lin([(0, BRONZE_HI), (1, BRONZE_LO)]), stroke=BRONZE_DK,
               stroke_width=2.5))
    s.add(path("M40 78 L22 98 Q16 102 14 96 L34 74 Z", fill=s.lin([(0, WOOD_HI), (1, WOOD_DK)], 0, 0, 1, 0),
               stroke=WOOD_DK, stroke_width=2.5))
    s.add(circle(16, 98, 5, fill=BRONZE, stroke=BRONZE_DK, stroke_width=2))
    return s


def leaf_shape(s, cx, cy, size, hi, mid, lo, dk, rot=-35):
    """A leaf with its veins, for the item and the leaf tiles."""
    k = size / 100.0
    t = f"rotate({rot:g} {cx:g} {cy:g})"
    body = path(f"M{cx:g} {cy - 46 * k:g} C{cx + 40 * k:g} {cy - 30 * k:g} {cx + 36 * k:g} {cy + 24 * k:g} "
                f"{cx:g} {cy + 44 * k:g} C{cx - 36 * k:g} {cy + 24 * k:g} {cx - 40 * k:g} {cy - 30 * k:g} "
                f"{cx:g} {cy - 46 * k:g} Z", fill=s.lin([(0, hi), (0.5, mid), (1, lo)], 0, 0, 1, 1), stroke=dk,
                stroke_width=max(2, 3 * k))
    veins = [line([(cx, cy - 40 * k), (cx, cy + 50 * k)], stroke=dk, stroke_width=max(1.5, 2.5 * k))]
    for j in range(-2, 3):
        y = cy + j * 14 * k
        veins.append(line([(cx, y), (cx + 22 * k, y - 12 * k)], stroke=dk, stroke_width=max(1, 1.8 * k),
                          stroke_opacity=0.7))
        veins.append(line([(cx, y), (cx - 22 * k, y - 12 * k)], stroke=dk, stroke_width=max(1, 1.8 * k),
                          stroke_opacity=0.7))
    return f'<g transform="{t}">{body}{"".join(veins)}</g>'


def leaf():
    s = _svg()
    s.add(shadow(s, 58, 98, 40, 7))
    s.add(leaf_shape(s, 56, 52, 88, "#e8d89a", "#b58f3c", "#6a4e1c", "#3a2a0c"))
    return s


def rbtn():
    """The round button: a dial knob with its pointer, the desk's fourth dial."""
    s = _svg()
    s.add(shadow(s, 58, 96, 40, 8))
    s.add(circle(56, 58, 38, fill=BRONZE_DK))
    s.add(circle(56, 52, 38, fill=s.rad([(0, BRONZE_HI), (0.6, BRONZE), (1, BRONZE_LO)], 0.35, 0.3, 0.8),
                 stroke=BRONZE_DK, stroke_width=3))
    s.add(circle(56, 52, 26, fill=s.lin([(0, BRONZE_LO), (1, BRONZE_HI)], 0, 0, 1, 1), stroke=BRONZE_DK,
                 stroke_width=2))
    s.add(path("M56 22 L62 50 L50 50 Z", fill="#2a1d0c"))
    return s


def stargem():
    s = _svg()
    s.add(shadow(s, 58, 98, 40, 7))
    pts = star_points(56, 52, 44, 19)
    s.add(poly([(x, y + 6) for x, y in pts], fill="#5a1a0a"))
    s.add(poly(pts, fill=s.lin([(0, "#ffe9a0"), (0.45, "#f08a2a"), (1, "#8a2a0a")], 0, 0, 1, 1), stroke="#3a1004",
               stroke_width=3, stroke_linejoin="round"))
    for x, y in pts[::2]:
        s.add(line([(56, 52), (x, y)], stroke="#fff", stroke_opacity=0.35, stroke_width=1.5))
    s.add(circle(48, 42, 5, fill="#fff", fill_opacity=0.7))
    return s


def stoneblock():
    """The square slate, carved with the sign it stands for among the stone buttons."""
    s = _svg()
    s.add(shadow(s, 60, 96, 44, 8))
    s.add(poly([(18, 30), (30, 18), (100, 18), (88, 30)], fill=s.lin([(0, "#8e959c"), (1, "#5d646b")])))
    s.add(poly([(88, 30), (100, 18), (100, 84), (88, 96)], fill="#3a4046"))
    s.add(rect(18, 30, 70, 66, rx=3, fill=s.lin([(0, "#7e868d"), (1, "#454b51")], 0, 0, 1, 1), stroke="#1f2327",
               stroke_width=3))
    s.add(sign("spiral", 53, 63, 46, "#1f2327", 4))
    s.add(sign("spiral", 54, 64, 46, "#b9c0c6", 1.5))
    return s


def triangle():
    s = _svg()
    s.add(shadow(s, 58, 96, 40, 7))
    s.add(poly([(56, 14), (98, 88), (14, 88)], fill=s.lin([(0, BRONZE_HI), (1, BRONZE_LO)], 0, 0, 1, 1),
               stroke=BRONZE_DK, stroke_width=3, stroke_linejoin="round"))
    s.add(poly([(56, 40), (76, 76), (36, 76)], fill="#2a1d0c"))
    return s


def turnhandle():
    """The rotary handle: a crank with a square socket and a wooden knob."""
    s = _svg()
    s.add(shadow(s, 58, 98, 44, 7))
    s.add(path("M26 74 L80 30", stroke="#23282c", stroke_width=16, stroke_linecap="round", fill="none"))
    s.add(path("M26 74 L80 30", stroke=s.lin([(0, "#d6dade"), (1, "#6a7076")], 0, 0, 1, 1), stroke_width=11,
               stroke_linecap="round", fill="none"))
    s.add(circle(26, 74, 18, fill=s.rad([(0, "#e4e8ea"), (1, "#5a6066")], 0.35, 0.3, 0.8), stroke="#23282c",
                 stroke_width=3))
    s.add(rect(19, 67, 14, 14, fill="#15181b"))
    s.add(rect(76, 12, 20, 30, rx=9, fill=s.lin([(0, WOOD_HI), (0.6, WOOD), (1, WOOD_DK)], 0, 0, 1, 0),
               stroke=WOOD_DK, stroke_width=2.5))
    return s


def uhandle():
    s = _svg()
    s.add(shadow(s, 58, 98, 42, 7))
    d = "M28 22 L28 62 A28 28 0 0 0 84 62 L84 22"
    s.add(path(d, stroke="#2a2008", stroke_width=20, stroke_linecap="round", fill="none"))
    s.add(path(d, stroke=s.lin([(0, BRONZE_HI), (0.5, BRONZE), (1, BRONZE_LO)], 0, 0, 1, 0), stroke_width=14,
               stroke_linecap="round", fill="none"))
    s.add(path("M24 24 L24 60", stroke="#fff", stroke_opacity=0.45, stroke_width=3, stroke_linecap="round",
               fill="none"))
    return s


def wolf_head(s, cx, cy, k, hi="#b9b2a6", mid="#857b70", lo="#4a433c", dk="#1d1915"):
    """A carved wolf's head, ears up, muzzle down."""
    def p(x, y):
        return f"{cx + x * k:g} {cy + y * k:g}"
    head = (f"M{p(-34, -10)} L{p(-40, -44)} L{p(-16, -26)} L{p(16, -26)} L{p(40, -44)} L{p(34, -10)} "
            f"L{p(30, 14)} L{p(12, 40)} L{p(0, 46)} L{p(-12, 40)} L{p(-30, 14)} Z")
    out = [path(head, fill=s.lin([(0, hi), (0.5, mid), (1, lo)], 0, 0, 1, 1), stroke=dk, stroke_width=max(2, 3 * k),
                stroke_linejoin="round")]
    out.append(path(f"M{p(-14, 14)} L{p(0, 44)} L{p(14, 14)} Z", fill=lo, fill_opacity=0.6))
    for sx in (-1, 1):
        out.append(path(f"M{p(sx * 22, -6)} L{p(sx * 8, 0)} L{p(sx * 20, 4)} Z", fill="#ffb43c", stroke=dk,
                        stroke_width=max(1, 1.5 * k)))
    out.append(ellipse(cx, cy + 40 * k, 6 * k, 4 * k, fill=dk))
    return "".join(out)


def wolf():
    s = _svg()
    s.add(shadow(s, 58, 100, 40, 7))
    s.add(wolf_head(s, 56, 54, 1.0))
    return s


def zz():
    """The pin: a bronze peg with a round head."""
    s = _svg()
    s.add(shadow(s, 58, 98, 40, 6))
    s.add(path("M40 84 L78 30", stroke="#2a2008", stroke_width=12, stroke_linecap="round", fill="none"))
    s.add(path("M40 84 L78 30", stroke=s.lin([(0, BRONZE_HI), (1, BRONZE_LO)], 0, 0, 1, 0), stroke_width=7,
               stroke_linecap="round", fill="none"))
    s.add(sphere(s, 80, 26, 14, BRONZE_HI, BRONZE, BRONZE_LO, BRONZE_DK))
    return s


PICTURES = {f"g5_{f.__name__}": f for f in (chestblock, crowbar, doorkey, handle, key1, knife, leaf, rbtn, stargem,
                                            stoneblock, triangle, turnhandle, uhandle, wolf, zz)}

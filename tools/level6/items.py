"""Level 6's sixteen item pictures, drawn to the bar's 112.3 x 112.6 with a
margin, lit from the upper left like the rooms."""

import math

from svg import Svg, shade, star_d, ngon, f
from glyphs import panel_glyph

W, H = 112.3, 112.6


def new():
    return Svg(W, H)


def ground(s, cx=56, cy=98, rx=36, ry=7):
    s.shadow(cx + 3, cy, rx, ry, 0.45)


def key_shape(s, x0, y0, scale, metal, dark, bow="ring"):
    """A key lying left to right: bow at x0, bit at the right."""
    g = s.lin([(0, shade(metal, 1.35)), (0.5, metal), (1, dark)])
    k = scale
    s.rect(x0 + 26 * k, y0 - 5 * k, 56 * k, 10 * k, g, 4 * k, dark, 1.5)
    s.path(f"M{f(x0 + 70 * k)} {f(y0 + 4 * k)}h{f(12 * k)}v{f(14 * k)}h{f(-5 * k)}v{f(-6 * k)}h{f(-3 * k)}v{f(6 * k)}h{f(-4 * k)}Z",
           g, dark, 1.5)
    s.circle(x0 + 16 * k, y0, 17 * k, g, dark, 2)
    s.circle(x0 + 16 * k, y0, 8 * k, "#00000000", dark, 2)
    s.circle(x0 + 16 * k, y0, 8 * k, shade(dark, 0.6), op=0.6)
    s.ellipse(x0 + 10 * k, y0 - 9 * k, 6 * k, 3 * k, "#fff", op=0.45)


def g6_a():
    s = new()
    ground(s, 56, 92, 34, 8)
    s.ellipse(56, 80, 38, 14, s.lin([(0, "#c9a24a"), (1, "#5e4312")]), "#3e2c0a", 2)
    s.rect(18, 58, 76, 22, s.lin([(0, "#e8c870"), (0.5, "#b48a2e"), (1, "#6a4b12")], 0, 0, 1, 0), 0)
    s.ellipse(56, 58, 38, 14, s.rad([(0, "#fff0b8"), (0.6, "#d0a640"), (1, "#7a5818")], 0.35, 0.3, 0.8), "#4e3810", 2)
    s.ellipse(56, 48, 24, 10, s.lin([(0, "#ff8a70"), (1, "#a0201a")]), "#5a1008", 2)
    s.rect(32, 36, 48, 12, s.lin([(0, "#ff9a80"), (0.5, "#d83a2a"), (1, "#7a1410")], 0, 0, 1, 0))
    s.ellipse(56, 36, 24, 10, s.rad([(0, "#ffd0c0"), (0.6, "#e44a36"), (1, "#8a1a12")], 0.35, 0.3, 0.8), "#5a1008", 2)
    s.ellipse(48, 33, 9, 3.5, "#fff", op=0.6)
    return s.text()


def g6_block():
    s = new()
    ground(s, 58, 96, 40, 8)
    s.poly([(18, 38), (58, 24), (96, 38), (56, 52)], s.lin([(0, "#e2b47c"), (1, "#b07a44")]), "#5a3818", 2)
    s.poly([(18, 38), (56, 52), (56, 96), (18, 80)], s.lin([(0, "#c08850"), (1, "#8a5a2c")], 0, 0, 1, 0), "#5a3818", 2)
    s.poly([(56, 52), (96, 38), (96, 80), (56, 96)], s.lin([(0, "#7a4c24"), (1, "#4e2e14")], 0, 0, 1, 0), "#3a2210", 2)
    for k in range(3):
        s.path(f"M{20 + k * 12} {44 + k * 4}q6 18 0 34", None, "#6a4220", 1.2, 0.5)
    s.path("M62 58q14 -6 30 -12M62 70q14 -6 30 -12M62 82q14 -6 30 -12", None, "#2e1a0a", 1.2, 0.45)
    s.path("M24 38L58 27L90 38", None, "#fff", 1.5, 0.35)
    return s.text()


def g6_doorkey():
    s = new()
    ground(s, 56, 90, 42, 7)
    s.group("rotate(-30 56 56)", lambda: key_shape(s, 10, 58, 1.02, "#e8c050", "#6e4c10"))
    return s.text()


def g6_ee():
    s = new()
    ground(s, 56, 96, 40, 7)
    s.ellipse(56, 88, 40, 9, s.lin([(0, "#7ab0c8"), (1, "#2e5a70")]))
    body = s.rad([(0, "#ffffff"), (0.7, "#e6e2da"), (1, "#a8a298")], 0.35, 0.3, 0.8)
    s.path("M22 78C20 60 40 52 60 58C74 62 84 60 92 50C94 64 88 84 62 86C44 88 28 86 22 78Z", body, "#6e6a62", 2)
    s.path("M34 66C44 60 58 62 70 70", None, "#b8b2a6", 2)
    s.path("M62 60C56 46 56 30 64 22C70 16 80 18 80 26C80 30 76 32 72 30", None, "#6e6a62", 9)
    s.path("M62 60C56 46 56 30 64 22C70 16 80 18 80 26C80 30 76 32 72 30", None, "#f4f2ec", 6)
    s.path("M78 24L92 28L80 31Z", "#e8862a", "#7a3a08", 1.2)
    s.circle(74, 24, 1.8, "#1a1a1a")
    return s.text()


def g6_ff():
    s = new()
    ground(s, 60, 94, 36, 7)
    s.ellipse(56, 86, 22, 8, s.lin([(0, "#9aa0a8"), (1, "#3e4248")]), "#26292e", 2)
    s.rect(50, 36, 12, 50, s.lin([(0, "#f0d688"), (0.5, "#b8902e"), (1, "#6a4c12")], 0, 0, 1, 0), 3, "#4e3810", 1.5)
    s.circle(56, 28, 20, s.rad([(0, "#7a7e86"), (0.5, "#2c2f34"), (1, "#101114")], 0.35, 0.3, 0.8), "#08090a", 2)
    s.ellipse(49, 20, 7, 4, "#fff", op=0.5)
    return s.text()


def g6_flower():
    s = new()
    ground(s, 58, 94, 38, 7)
    s.circle(57, 58, 38, "#000", op=0.25)
    panel_glyph(s, 1, 56, 54, 42)
    return s.text()


def g6_hu():
    s = new()
    ground(s, 58, 98, 34, 7)
    glass = s.lin([(0, "#dfeef2", 0.75), (0.5, "#a8c4cc", 0.55), (1, "#5e7a84", 0.75)], 0, 0, 1, 0)
    s.path("M30 40Q26 48 26 62V86Q26 96 36 96H76Q86 96 86 86V62Q86 48 82 40Z", glass, "#3e5660", 2)
    s.path("M29 58V86Q29 93 37 93H75Q83 93 83 86V58Z", s.lin([(0, "#f2b838"), (0.6, "#c47a10"), (1, "#7a4408")]), None)
    s.ellipse(56, 58, 27, 5, "#ffd870", op=0.8)
    s.rect(34, 28, 44, 14, s.lin([(0, "#c8a070"), (1, "#6e4a26")]), 4, "#4a3018", 1.5)
    s.rect(30, 38, 52, 6, "#5e7a84", 2, op=0.8)
    s.rect(34, 46, 6, 42, "#fff", 3, op=0.35)
    s.rect(44, 66, 26, 16, "#f4e8c8", 2, "#7a5a30", 1)
    s.path("M48 72h18M48 76h12", None, "#7a5a30", 1.2)
    return s.text()


def g6_key1():
    s = new()
    ground(s, 56, 90, 40, 7)
    s.group("rotate(-28 56 56)", lambda: key_shape(s, 10, 60, 1.0, "#9aa2aa", "#34383e"))
    return s.text()


def leaf_shape(s, cx, cy, sc, fill=None, vein="#2e5a1c"):
    fill = fill or s.lin([(0, "#b8e070"), (0.5, "#5aa032"), (1, "#2e6a1a")], 0, 0, 1, 1)
    s.path(f"M{f(cx - 44 * sc)} {f(cy + 34 * sc)}C{f(cx - 40 * sc)} {f(cy - 10 * sc)} {f(cx - 4 * sc)} {f(cy - 42 * sc)} {f(cx + 44 * sc)} {f(cy - 40 * sc)}"
           f"C{f(cx + 44 * sc)} {f(cy + 4 * sc)} {f(cx + 10 * sc)} {f(cy + 36 * sc)} {f(cx - 44 * sc)} {f(cy + 34 * sc)}Z",
           fill, vein, 2)
    s.path(f"M{f(cx - 48 * sc)} {f(cy + 40 * sc)}L{f(cx + 30 * sc)} {f(cy - 26 * sc)}", None, vein, 2.2 * sc + 0.5)
    for t in (0.25, 0.45, 0.65):
        x, y = cx - 44 * sc + 74 * sc * t, cy + 34 * sc - 60 * sc * t
        s.path(f"M{f(x)} {f(y)}l{f(-4 * sc)} {f(-20 * sc)}M{f(x)} {f(y)}l{f(18 * sc)} {f(6 * sc)}", None, vein, 1.2 * sc + 0.4)


def g6_leaf():
    s = new()
    ground(s, 56, 92, 38, 6)
    leaf_shape(s, 56, 54, 1.0)
    return s.text()


def g6_p():
    s = new()
    ground(s, 56, 90, 36, 7)
    s.bevel(22, 26, 68, 60, "#9a6a34", "#d8a868", "#5a3a18", 8)
    s.circle(56, 56, 14, "#5a3a18", op=0.5)
    return s.text()


def g6_pyramid():
    s = new()
    ground(s, 58, 94, 44, 8)
    s.poly([(56, 14), (12, 86), (62, 94)], s.lin([(0, "#ffe9a0"), (1, "#c89a30")]), "#6e5010", 2)
    s.poly([(56, 14), (62, 94), (100, 80)], s.lin([(0, "#b88a24"), (1, "#6a4c10")]), "#4e3808", 2)
    s.path("M56 14L12 86M40 60L58 64M30 74L60 80", None, "#fff4c8", 1.5, 0.5)
    return s.text()


def rose_shape(s, cx, cy, sc):
    s.path(f"M{f(cx)} {f(cy + 18 * sc)}C{f(cx - 4 * sc)} {f(cy + 40 * sc)} {f(cx + 6 * sc)} {f(cy + 56 * sc)} {f(cx + 2 * sc)} {f(cy + 66 * sc)}",
           None, "#2e6a1a", 4 * sc)
    s.path(f"M{f(cx + 2 * sc)} {f(cy + 42 * sc)}c{f(14 * sc)} {f(-10 * sc)} {f(24 * sc)} {f(-4 * sc)} {f(26 * sc)} {f(2 * sc)}"
           f"c{f(-10 * sc)} {f(8 * sc)} {f(-20 * sc)} {f(6 * sc)} {f(-26 * sc)} {f(-2 * sc)}Z", "#4a9a2a", "#2e5a1c", 1.2)
    petal = s.rad([(0, "#ff7a80"), (0.6, "#d0202e"), (1, "#780a14")], 0.4, 0.35, 0.75)
    s.circle(cx, cy, 24 * sc, petal, "#5a0810", 1.8)
    s.path(f"M{f(cx - 14 * sc)} {f(cy - 2 * sc)}C{f(cx - 12 * sc)} {f(cy - 18 * sc)} {f(cx + 12 * sc)} {f(cy - 20 * sc)} {f(cx + 14 * sc)} {f(cy - 4 * sc)}",
           None, "#5a0810", 1.6)
    s.path(f"M{f(cx - 8 * sc)} {f(cy + 4 * sc)}C{f(cx - 8 * sc)} {f(cy - 10 * sc)} {f(cx + 8 * sc)} {f(cy - 10 * sc)} {f(cx + 8 * sc)} {f(cy + 2 * sc)}"
           f"C{f(cx + 6 * sc)} {f(cy + 10 * sc)} {f(cx - 4 * sc)} {f(cy + 10 * sc)} {f(cx - 4 * sc)} {f(cy + 2 * sc)}", None, "#5a0810", 1.4)
    s.path(f"M{f(cx - 22 * sc)} {f(cy + 6 * sc)}C{f(cx - 14 * sc)} {f(cy + 22 * sc)} {f(cx + 14 * sc)} {f(cy + 22 * sc)} {f(cx + 22 * sc)} {f(cy + 6 * sc)}",
           None, "#5a0810", 1.6)
    s.ellipse(cx - 9 * sc, cy - 12 * sc, 7 * sc, 3.5 * sc, "#fff", op=0.4)


def g6_rose():
    s = new()
    ground(s, 56, 100, 30, 5)
    rose_shape(s, 54, 34, 1.0)
    return s.text()


def g6_tong1():
    s = new()
    ground(s, 58, 96, 42, 7)
    s.poly([(16, 22), (94, 16), (98, 90), (14, 94)], s.lin([(0, "#fffaf0"), (1, "#d8ccb0")]), "#8a7a5a", 2)
    s.path("M16 22L98 90M14 94L56 55", None, "#a89470", 1.6, 0.9)
    s.path("M20 24l6 0M34 23l6 0M48 22l6 0M62 21l6 0M76 20l6 0", None, "#c8b890", 1)
    s.path("M56 55L94 16", None, "#a89470", 1.2, 0.6)
    s.poly([(80, 17), (94, 16), (95, 30)], "#c8bc9c", "#8a7a5a", 1.2)
    return s.text()


def funnel_shape(s, cx, top, sc):
    g = s.lin([(0, "#fffaf0"), (0.6, "#e4d8bc"), (1, "#a89870")], 0, 0, 1, 0)
    s.path(f"M{f(cx - 38 * sc)} {f(top)}L{f(cx - 5 * sc)} {f(top + 58 * sc)}V{f(top + 76 * sc)}H{f(cx + 5 * sc)}V{f(top + 58 * sc)}L{f(cx + 38 * sc)} {f(top)}Z",
           g, "#7a6a4a", 2)
    s.ellipse(cx, top, 38 * sc, 9 * sc, s.lin([(0, "#6a5a3a"), (1, "#c8b890")]), "#7a6a4a", 2)
    s.path(f"M{f(cx - 22 * sc)} {f(top + 8 * sc)}L{f(cx - 3 * sc)} {f(top + 56 * sc)}", None, "#fff", 2 * sc, 0.6)


def g6_tong2():
    s = new()
    ground(s, 56, 98, 26, 5)
    funnel_shape(s, 56, 20, 1.0)
    return s.text()


def trihandle_shape(s, cx, cy, sc):
    iron = s.lin([(0, "#b8c0c8"), (0.5, "#6a7078"), (1, "#2c3036")])
    pts = ngon(cx, cy, 40 * sc, 3)
    d = "M" + " L".join(f"{f(x)} {f(y)}" for x, y in pts) + "Z"
    s.path(d, None, "#1e2024", 16 * sc)
    s.path(d, None, iron, 11 * sc)
    s.circle(cx, cy, 12 * sc, s.rad([(0, "#d8dee4"), (0.6, "#6a7078"), (1, "#2c3036")], 0.35, 0.3, 0.8), "#1e2024", 2)
    s.circle(cx, cy, 4 * sc, "#1e2024")


def g6_trihandle():
    s = new()
    ground(s, 58, 96, 40, 7)
    trihandle_shape(s, 56, 54, 1.0)
    return s.text()


def g6_wrench():
    s = new()
    ground(s, 58, 94, 44, 7)
    steel = s.lin([(0, "#e4e8ec"), (0.5, "#8a9098"), (1, "#3a3e44")])

    def draw():
        s.rect(30, 50, 58, 14, steel, 6, "#2a2d32", 2)
        s.path("M20 40a18 18 0 1 0 0 34l8 -10h8v-14h-8z", steel, "#2a2d32", 2)
        s.circle(92, 57, 12, steel, "#2a2d32", 2)
        s.circle(92, 57, 5, "#2a2d32")
        s.rect(36, 53, 46, 3, "#fff", 1.5, op=0.5)
    s.group("rotate(-30 56 56)", draw)
    return s.text()


ITEMS = {name: fn for name, fn in globals().items() if name.startswith("g6_") and callable(fn)}

"""Level 7's fourteen item pictures, 112.3 x 112.6, lying inside the slot
with a margin, lit from the upper left with a soft shadow below."""

from svg import (Art, BRONZE, EMBER, GOLD, INK, JADE, RED, ball, circle, ellipse, group, line, path, poly, rect,
                 shadow)
from glyphs import five_glyph, star_path, stone_glyph, tile_glyph

W, H = 112.3, 112.6
IRON = ("#d6dde2", "#8a959c", "#3c4449")
WOOD = ("#d7a46a", "#9a6434", "#5a3414")
STONEC = ("#c9b089", "#9a8160", "#5c4a32")


def base():
    a = Art(W, H)
    return a


def arrow():
    a = base()
    a.add(shadow(a, 58, 92, 44, 8))
    shaft = a.lin([(0, WOOD[0]), (1, WOOD[2])], 0, 0, 0, 1)
    a.add(group([
        rect(-40, -3.5, 80, 7, rx=3, fill=shaft),
        poly([(40, -10), (58, 0), (40, 10), (44, 0)], fill=a.lin([(0, BRONZE[0]), (1, BRONZE[2])])),
        poly([(-44, -3), (-30, -3), (-24, -14), (-38, -14)], fill=a.lin([(0, RED[0]), (1, RED[1])])),
        poly([(-44, 3), (-30, 3), (-24, 14), (-38, 14)], fill=a.lin([(0, RED[1]), (1, RED[2])])),
        line([(-38, -2), (38, -2)], stroke="#ffffff", sw=1.2, op=0.3),
    ], transform="translate(56 52) rotate(-32) scale(0.9)"))
    return a


def hot_ball():
    a = base()
    a.add(shadow(a, 57, 94, 34, 8, 0.5))
    a.add(circle(56, 54, 50, fill=a.rad([(0, EMBER[1], 0.7), (0.55, EMBER[1], 0.3), (1, EMBER[2], 0)])))
    a.add(circle(56, 54, 30, fill=a.rad([(0, EMBER[0]), (0.45, EMBER[1]), (1, EMBER[2])], cx=0.4, cy=0.38, r=0.65)))
    a.add(path("M38 48 Q46 40 54 46 T70 44", stroke="#fff6c8", sw=2.2, op=0.6))
    a.add(path("M40 62 Q52 58 58 64 T74 60", stroke="#7a1a06", sw=2, op=0.45))
    a.add(ellipse(46, 42, 8, 5, fill="#ffffff", op=0.55))
    return a


def stone_tile(a, x, y, s, glyph_d):
    """A square stone tile with a carved mark, seen slightly from above."""
    d = s * 0.14
    a.add(poly([(x, y), (x + d, y - d), (x + s + d, y - d), (x + s, y)], fill=a.lin([(0, "#efdcb6"), (1, STONEC[0])])))
    a.add(poly([(x + s, y), (x + s + d, y - d), (x + s + d, y + s - d), (x + s, y + s)],
               fill=a.lin([(0, STONEC[2]), (1, "#3a2c1c")], 0, 0, 1, 0)))
    a.add(rect(x, y, s, s, fill=a.lin([(0, STONEC[0]), (1, STONEC[1])], 0, 0, 0.3, 1)))
    a.add(path(glyph_d, stroke="#3a2a18", sw=s * 0.075))
    a.add(path(glyph_d, stroke="#e8d4ae", sw=s * 0.03, op=0.5, extra='transform="translate(-1.2 -1.2)"'))


def block():
    a = base()
    a.add(shadow(a, 60, 96, 42, 8))
    stone_tile(a, 18, 26, 66, tile_glyph(5, 51, 59, 44))
    return a


def chisel():
    a = base()
    a.add(shadow(a, 58, 92, 42, 7))
    a.add(group([
        rect(-44, -7, 44, 14, rx=6, fill=a.lin([(0, WOOD[0]), (1, WOOD[2])])),
        rect(-6, -8, 8, 16, rx=2, fill=a.lin([(0, BRONZE[0]), (1, BRONZE[2])])),
        poly([(2, -5), (38, -5), (48, 0), (38, 5), (2, 5)], fill=a.lin([(0, IRON[0]), (0.5, IRON[1]), (1, IRON[2])])),
        line([(4, -3), (40, -3)], stroke="#ffffff", sw=1.2, op=0.5),
    ], transform="translate(56 54) rotate(-28)"))
    return a


def doorkey():
    a = base()
    a.add(shadow(a, 58, 94, 42, 7))
    g = a.lin([(0, GOLD[0]), (0.5, GOLD[1]), (1, GOLD[2])])
    a.add(group([
        circle(-28, 0, 18, fill=g), circle(-28, 0, 8, fill="#3a2a10"),
        circle(-28, -18, 6, fill=g), circle(-28, 18, 6, fill=g), circle(-46, 0, 6, fill=g),
        rect(-12, -5, 54, 10, rx=3, fill=g),
        rect(26, 4, 8, 14, fill=g), rect(36, 4, 6, 10, fill=g),
        line([(-10, -3), (40, -3)], stroke="#fffbe0", sw=1.4, op=0.6),
    ], transform="translate(56 52) rotate(-25)"))
    return a


def amulet(a, cx, cy, r):
    """The special object: a jade disc with a hole and a carved ring of teeth."""
    a.add(circle(cx, cy, r, fill=a.rad([(0, JADE[0]), (0.6, JADE[1]), (1, JADE[2])], cx=0.38, cy=0.35, r=0.7)))
    a.add(circle(cx, cy, r * 0.32, fill="#10302c"))
    a.add(circle(cx, cy, r * 0.66, stroke="#d7f5ea", sw=2, op=0.45))
    for k in range(8):
        a.add(path(f"M{cx} {cy - r * 0.88} L{cx + r * 0.12} {cy - r * 0.72} L{cx - r * 0.12} {cy - r * 0.72} Z",
                   fill="#1f4d48", op=0.8, extra=f'transform="rotate({k * 45} {cx} {cy})"'))
    a.add(ellipse(cx - r * 0.4, cy - r * 0.45, r * 0.28, r * 0.14, fill="#ffffff", op=0.4))


def special():
    a = base()
    a.add(shadow(a, 57, 94, 38, 8))
    amulet(a, 56, 52, 38)
    return a


def hammer():
    a = base()
    a.add(shadow(a, 58, 94, 44, 7))
    a.add(group([
        rect(-44, -5, 70, 10, rx=4, fill=a.lin([(0, WOOD[0]), (1, WOOD[2])])),
        rect(20, -22, 24, 44, rx=4, fill=a.lin([(0, IRON[0]), (0.5, IRON[1]), (1, IRON[2])], 0, 0, 1, 0)),
        rect(22, -20, 6, 40, rx=2, fill="#ffffff", op=0.25),
    ], transform="translate(54 56) rotate(-35)"))
    return a


def wheel(a, cx, cy, r):
    """The handwheel: a bronze rim on four spokes round a square hub."""
    g = a.lin([(0, BRONZE[0]), (0.5, BRONZE[1]), (1, BRONZE[2])], 0, 0, 1, 1)
    for k in range(4):
        a.add(rect(cx - 4, cy - r + 4, 8, r - 4, fill=g, extra=f'transform="rotate({k * 90 + 45} {cx} {cy})"'))
    a.add(circle(cx, cy, r - 5, stroke=BRONZE[2], sw=12))
    a.add(circle(cx, cy, r - 5, stroke=BRONZE[1], sw=8))
    a.add(circle(cx, cy, r - 6, stroke=BRONZE[0], sw=2.5, op=0.8))
    for k in range(8):
        a.add(circle(cx, cy - r + 5, 4, fill=BRONZE[1], extra=f'transform="rotate({k * 45} {cx} {cy})"'))
    a.add(rect(cx - 9, cy - 9, 18, 18, rx=3, fill=g))
    a.add(rect(cx - 4, cy - 4, 8, 8, fill="#2a1a08"))


def handle():
    a = base()
    a.add(shadow(a, 57, 96, 40, 7))
    wheel(a, 56, 54, 40)
    return a


def key1():
    a = base()
    a.add(shadow(a, 58, 94, 40, 7))
    g = a.lin([(0, IRON[0]), (0.5, IRON[1]), (1, IRON[2])])
    a.add(group([
        circle(-26, 0, 15, fill=g), circle(-26, 0, 7, fill="#202528"),
        rect(-12, -4, 52, 8, rx=3, fill=g), rect(28, 3, 6, 12, fill=g), rect(36, 3, 5, 8, fill=g),
        line([(-10, -2), (38, -2)], stroke="#ffffff", sw=1.2, op=0.5),
    ], transform="translate(56 52) rotate(-25)"))
    return a


def tongs():
    a = base()
    a.add(shadow(a, 58, 96, 44, 7))
    g = a.lin([(0, IRON[0]), (0.5, IRON[1]), (1, IRON[2])])
    a.add(group([
        path("M-46 -6 L10 -2 Q30 0 44 -12", stroke=IRON[2], sw=7),
        path("M-46 6 L10 2 Q30 0 44 12", stroke=IRON[2], sw=7),
        path("M-46 -6 L10 -2 Q30 0 44 -12", stroke=IRON[1], sw=4),
        path("M-46 6 L10 2 Q30 0 44 12", stroke=IRON[1], sw=4),
        path("M-44 -7 L10 -3 Q30 -1 43 -13", stroke="#ffffff", sw=1.2, op=0.45),
        path("M-44 5 L10 1 Q30 -1 43 11", stroke="#ffffff", sw=1.2, op=0.45),
        circle(8, 0, 6, fill=g), circle(8, 0, 2, fill="#202528"),
        rect(-50, -10, 16, 8, rx=3, fill=a.lin([(0, WOOD[0]), (1, WOOD[2])])),
        rect(-50, 2, 16, 8, rx=3, fill=a.lin([(0, WOOD[0]), (1, WOOD[2])])),
    ], transform="translate(56 54) rotate(-30)"))
    return a


def pull_handle(a, cx, cy, s=1.0, rot=0):
    """The pull handle: a bronze ring on a short bar with a square end."""
    g = a.lin([(0, BRONZE[0]), (0.5, BRONZE[1]), (1, BRONZE[2])], 0, 0, 1, 1)
    a.add(group([
        rect(-7, -44, 14, 50, rx=4, fill=g),
        rect(-10, -50, 20, 14, rx=2, fill=a.lin([(0, BRONZE[1]), (1, BRONZE[2])])),
        circle(0, 24, 20, stroke=BRONZE[2], sw=10), circle(0, 24, 20, stroke=BRONZE[1], sw=6),
        circle(0, 24, 20, stroke=BRONZE[0], sw=2, op=0.7),
    ], transform=f"translate({cx} {cy}) rotate({rot}) scale({s})"))


def ring():
    a = base()
    a.add(shadow(a, 57, 94, 34, 6))
    pull_handle(a, 56, 54, 0.88, -20)
    return a


def star_object(a, cx, cy, r):
    g = a.rad([(0, GOLD[0]), (0.6, GOLD[1]), (1, GOLD[2])], cx=0.4, cy=0.35, r=0.7)
    a.add(path(star_path(cx + 3, cy + 4, r, r * 0.45), fill="#000000", op=0.3))
    a.add(path(star_path(cx, cy, r, r * 0.45), fill=g, stroke=GOLD[2], sw=2))
    a.add(path(star_path(cx, cy, r * 0.55, r * 0.25), fill="none", stroke="#fff6c8", sw=1.5, op=0.6))
    a.add(circle(cx, cy, r * 0.2, fill=a.rad([(0, JADE[0]), (1, JADE[2])])))


def starr():
    a = base()
    a.add(shadow(a, 57, 96, 38, 7))
    star_object(a, 56, 52, 42)
    return a


def stone_button(a, cx, cy, r, glyph):
    """A round stone button with its carved mark (the stone button of room 3)."""
    a.add(circle(cx + 3, cy + 5, r, fill="#000000", op=0.35))
    a.add(circle(cx, cy, r, fill=a.rad([(0, "#e4d0aa"), (0.6, STONEC[1]), (1, STONEC[2])], cx=0.38, cy=0.35, r=0.75)))
    a.add(circle(cx, cy, r * 0.82, stroke="#3a2a18", sw=2, op=0.5))
    d = stone_glyph(glyph, cx, cy, r * 1.1)
    a.add(path(d, stroke="#3a2a18", sw=r * 0.16))
    a.add(path(d, stroke="#f4e2c0", sw=r * 0.06, op=0.55, extra='transform="translate(-1.5 -1.5)"'))


def stongarrow():
    a = base()
    a.add(shadow(a, 58, 96, 38, 7))
    stone_button(a, 56, 52, 38, 2)
    return a


def round_button(a, cx, cy, r):
    """The round button: a bronze knob with a pointer, drawn pointing up."""
    a.add(circle(cx + 3, cy + 5, r, fill="#000000", op=0.35))
    a.add(circle(cx, cy, r, fill=a.rad([(0, BRONZE[0]), (0.6, BRONZE[1]), (1, BRONZE[2])], cx=0.38, cy=0.35, r=0.75)))
    a.add(circle(cx, cy, r * 0.78, fill=a.lin([(0, BRONZE[1]), (1, BRONZE[0])]), stroke=BRONZE[2], sw=2))
    a.add(poly([(cx, cy - r * 0.72), (cx + r * 0.28, cy - r * 0.2), (cx + r * 0.1, cy - r * 0.2),
                (cx + r * 0.1, cy + r * 0.5), (cx - r * 0.1, cy + r * 0.5), (cx - r * 0.1, cy - r * 0.2),
                (cx - r * 0.28, cy - r * 0.2)], fill=RED[1], stroke=RED[2], sw=1.5))


def ybtn():
    a = base()
    a.add(shadow(a, 58, 96, 38, 7))
    round_button(a, 56, 52, 38)
    return a


ITEMS = {
    "g7_arrow": arrow, "g7_ball": hot_ball, "g7_btn": block, "g7_chisel": chisel, "g7_doorkey": doorkey,
    "g7_fw": special, "g7_hammer": hammer, "g7_handle": handle, "g7_key1": key1, "g7_longplier": tongs,
    "g7_ring": ring, "g7_starr": starr, "g7_stongarrow": stongarrow, "g7_ybtn": ybtn,
}

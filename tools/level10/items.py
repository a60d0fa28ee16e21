"""Level 10's item pictures, 112.3 x 112.6: each drawn inside the slot's
margin (about 10 to 102), on its own contact shadow, lit from the upper left."""

from closeups import dagger
from parts import BRONZE, GOLD, WOOD, arrowhead, ball_fill, dim, lit, new, shadow
from rooms import block_piece, bowl_shape, eye_stone, flower_piece, horn, six_legs, x_button

IW, IH = 112.3, 112.6


def item(draw):
    s = new(IW, IH)
    s.view = (0, 0, 112, 112)
    draw(s)
    return s.text()


def bowl(s):
    shadow(s, 56, 86, 40, 7, 0.45)
    bowl_shape(s, 56, 46, 40)


def cazi(s):  # the fork
    shadow(s, 56, 90, 42, 5, 0.4)
    s.path("M30 86 L70 46", "none", s.lin([(0, lit(WOOD, 0.3)), (1, dim(WOOD, 0.4))]), 10)
    s.path("M70 46 L78 38", "none", "#a9b2b8", 8)
    for dx, dy in ((-8, -8), (0, 0), (8, 8)):
        s.path(f"M{78 + dx * 0.7} {38 + dy * 0.7} L{94 + dx} {22 + dy * 0.2}", "none", "#d9dee2", 4)


def crowbar(s):
    col = "#8a2a1a"
    shadow(s, 56, 92, 42, 5, 0.4)
    s.path("M22 90 L78 28 Q88 16 98 26", "none", s.lin([(0, lit(col, 0.35)), (1, dim(col, 0.35))]), 9)
    s.path("M22 90 L14 86", "none", dim(col, 0.2), 8)


def key_shape(s, col, k=1.0, x=16, cy=56):
    grad = s.lin([(0, lit(col, 0.4)), (1, dim(col, 0.4))])
    s.circle(x + 14 * k, cy, 12 * k, "none", grad, 7 * k)
    s.rect(x + 26 * k, cy - 4 * k, 52 * k, 8 * k, grad, 2 * k)
    s.rect(x + 62 * k, cy + 4 * k, 7 * k, 12 * k, dim(col, 0.2))
    s.rect(x + 72 * k, cy + 4 * k, 6 * k, 9 * k, dim(col, 0.2))


def doorkey(s):
    shadow(s, 56, 82, 40, 5, 0.45)
    key_shape(s, GOLD, 1.0)
    s.circle(30, 56, 4, "#c83a2a")


def key1(s):
    shadow(s, 56, 76, 30, 4, 0.45)
    s.group("translate(14 12) scale(0.8)", lambda: key_shape(s, "#a9b2b8", 1.0))


def flowerkey(s):
    shadow(s, 56, 88, 36, 6, 0.45)
    flower_piece(s, 56, 54, 38)


def hkey(s):  # the handle
    shadow(s, 56, 92, 36, 5, 0.45)
    grad = s.lin([(0, lit(GOLD, 0.35)), (1, dim(GOLD, 0.4))], x1=0, x2=1, y2=0)
    s.path("M38 20 L38 66 Q38 88 58 88 Q78 88 78 66", "none", grad, 11)
    s.rect(28, 14, 20, 14, s.lin([(0, lit(BRONZE, 0.3)), (1, dim(BRONZE, 0.4))]), 3)


def jiao(s):  # the horn
    shadow(s, 56, 92, 38, 5, 0.4)
    horn(s, 22, 100, 0.62, 1)


def lblock(s):
    shadow(s, 58, 90, 38, 6, 0.45)
    block_piece(s, 22, 22, 66, 66)


def paper(s):
    shadow(s, 58, 92, 40, 5, 0.4)
    s.path("M18 24 L92 18 L96 88 L22 94 Z", s.rad([(0, "#f0e2bc"), (0.7, "#d8c08a"), (1, "#a08050")], 0.4, 0.4, 0.8),
           "#8a6a3a", 1.5)
    for y in (40, 52, 64, 76):  # faded writing, too small to read in the bar: the viewer shows the signs
        s.path(f"M30 {y} q10 -3 20 0 t20 0 t20 0", "none", "#6a4a28", 2, 0.35)


def plier(s):
    shadow(s, 56, 92, 40, 5, 0.4)
    for a in (-1, 1):
        s.path(f"M14 {64 + a * 4} Q44 {64 + a * 18} 64 {60 + a * 4}", "none",
               s.lin([(0, lit("#8a3a22", 0.3)), (1, dim("#8a3a22", 0.4))]), 8)
        s.path(f"M64 {60 + a * 4} L98 {54 - a * 5}", "none", "#a9b2b8", 6)
    s.circle(64, 60, 5, ball_fill(s, "#6a7278"))


def steye(s):  # two stone eyes
    for cx in (34, 78):
        shadow(s, cx + 2, 76, 20, 5, 0.45)
        eye_stone(s, cx, 56, 20, 15)


def sword(s):
    shadow(s, 56, 92, 42, 5, 0.4)
    s.group("translate(56 56) rotate(-40) translate(-56 -56)", lambda: dagger(s, 8, 56, 104, 56, 0.32))


def szblock(s):
    shadow(s, 58, 90, 36, 6, 0.45)
    x_button(s, 56, 52, 40)


def tkey(s):
    shadow(s, 56, 90, 40, 6, 0.45)
    six_legs(s, 56, 54, 42)


def triangle_(s):
    shadow(s, 56, 90, 38, 6, 0.45)
    pts = arrowhead(56, 62, 46, -90)
    s.poly([(x + 2, y + 3) for x, y in pts], "#000", op=0.35)
    s.poly(pts, s.lin([(0, lit(GOLD, 0.35)), (1, dim(GOLD, 0.35))], x1=0, y1=0, x2=1, y2=1), dim(GOLD, 0.6), 2.5)


def z1(s):  # the red button
    shadow(s, 58, 82, 36, 8, 0.5)
    s.circle(56, 56, 34, ball_fill(s, "#c83a2a"))
    s.circle(56, 56, 34, "none", dim("#c83a2a", 0.6), 2.5)


ITEMS = {
    "g10_bowl": bowl, "g10_cazi": cazi, "g10_crowbar": crowbar, "g10_doorkey": doorkey, "g10_flowerkey": flowerkey,
    "g10_hkey": hkey, "g10_jiao": jiao, "g10_key1": key1, "g10_lblock": lblock, "g10_paper": paper,
    "g10_plier": plier, "g10_steye": steye, "g10_sword": sword, "g10_szblock": szblock, "g10_tkey": tkey,
    "g10_triangle": triangle_, "g10_z1": z1,
}

"""Level 4's fourteen item pictures, 112.3 x 112.6, lit from the upper left,
each lying inside its slot with a margin."""

import math

from svgkit import BRONZE, INK, IRON, JADE, STONE, WOOD, Svg, circle_path, fmt, mix, star_points

W, H = 112.3, 112.6


def _shadow(s, cx=58, cy=98, rx=40, ry=7):
    s.ellipse(cx, cy, rx, ry, s.rad([(0, "#000", 0.45), (1, "#000", 0)]))


def qian(s):
    """A sharpened wooden stake lying on a slant."""
    _shadow(s, 58, 96, 44, 6)
    s.group("rotate(-38 56 56)", lambda g: (
        g.path("M14 50 L78 46 L100 56 L78 66 L14 62 Z", g.lin([(0, WOOD[0]), (0.5, WOOD[1]), (1, WOOD[2])]), INK, 2.5),
        g.path("M78 46 L100 56 L78 66 Z", g.lin([(0, "#d7b58a"), (1, "#9a7448")]), INK, 2),
        g.line(20, 53, 74, 50, "#c08a56", 1.5, 0.6),
        g.rect(10, 49, 8, 14, g.lin([(0, WOOD[1]), (1, WOOD[2])]), INK, 2, 2)))


def ring(s):
    """A heavy iron ring."""
    _shadow(s, 58, 96, 38, 7)
    s.path(circle_path(56, 54, 38) + circle_path(56, 54, 24), s.lin([(0, IRON[0]), (0.55, IRON[1]), (1, IRON[2])], 0, 0, 1, 1),
           INK, 2.5, extra=' fill-rule="evenodd"')
    s.path("M30 34 A32 32 0 0 1 70 22", None, "#e8eef2", 3, 0.6)
    s.path(circle_path(56, 54, 24), None, "#1c1f23", 1.5, 0.8)


def btnblock(s):
    """A square stone button with a carved disc."""
    _shadow(s, 58, 98, 42, 7)
    s.rect(16, 20, 80, 72, s.lin([(0, STONE[0]), (1, STONE[2])], 0, 0, 1, 1), INK, 2.5, 10)
    s.rect(22, 24, 68, 58, s.lin([(0, mix(STONE[0], "#ffffff", 0.15)), (1, STONE[1])], 0, 0, 0.4, 1), None, 0, 7)
    s.circle(56, 53, 18, s.rad([(0, STONE[1]), (1, STONE[2])], fx=0.65, fy=0.65), INK, 2)
    s.path("M44 44 A16 16 0 0 1 64 38", None, "#f2dfc0", 2, 0.6)


def key1(s):
    """A small iron key."""
    _shadow(s, 58, 96, 40, 6)
    s.group("rotate(-30 56 56)", lambda g: (
        g.path(circle_path(30, 56, 16) + circle_path(30, 56, 7), g.lin([(0, IRON[0]), (1, IRON[2])], 0, 0, 1, 1),
               INK, 2.5, extra=' fill-rule="evenodd"'),
        g.rect(44, 52, 52, 9, g.lin([(0, IRON[0]), (1, IRON[2])]), INK, 2.5, 3),
        g.path("M80 61 h8 v12 h-8 z M90 61 h6 v8 h-6 z", g.lin([(0, IRON[1]), (1, IRON[2])]), INK, 2)))


def doorkey(s):
    """The ornate bronze door key."""
    _shadow(s, 58, 98, 44, 6)

    def draw(g):
        g.path(circle_path(26, 56, 19) + circle_path(26, 56, 8), g.lin([(0, BRONZE[0]), (1, BRONZE[2])], 0, 0, 1, 1),
               INK, 2.5, extra=' fill-rule="evenodd"')
        for a in range(0, 360, 60):
            x, y = 26 + 19 * math.cos(math.radians(a)), 56 + 19 * math.sin(math.radians(a))
            g.circle(x, y, 4.5, BRONZE[1], INK, 1.5)
        g.rect(44, 51, 56, 10, g.lin([(0, BRONZE[0]), (1, BRONZE[2])]), INK, 2.5, 3)
        g.rect(50, 49, 6, 14, BRONZE[1], INK, 1.5, 2)
        g.path("M84 61 h16 v16 h-5 v-8 h-5 v10 h-6 z", g.lin([(0, BRONZE[1]), (1, BRONZE[2])]), INK, 2)
        g.line(48, 53, 96, 53, "#fff3c8", 1.5, 0.6)
    s.group("rotate(-28 56 56)", draw)


def ya(s):
    """A long curved fang."""
    _shadow(s, 58, 98, 34, 6)
    s.path("M38 16 C70 14 86 30 84 50 C82 70 66 88 50 98 C60 78 62 60 56 46 C52 36 44 30 38 28 Z",
           s.lin([(0, "#fffaf0"), (0.6, "#e7dcc2"), (1, "#a89a78")], 0, 0, 1, 1), INK, 2.5)
    s.path("M38 16 C48 18 52 22 54 28 C48 26 42 26 38 28 Z", "#8a7a5a", INK, 2)
    s.path("M62 30 C72 40 72 58 62 76", None, "#ffffff", 2.5, 0.7)


def budao(s):
    """The odd object: a bronze drum with three turning bands."""
    _shadow(s, 58, 100, 40, 7)
    s.rect(24, 14, 64, 82, s.lin([(0, BRONZE[2]), (0.3, BRONZE[0]), (0.7, BRONZE[1]), (1, BRONZE[2])], 0, 0, 1, 0),
           INK, 2.5, 8)
    for k, y in enumerate((22, 46, 70)):
        s.rect(20, y, 72, 18, s.lin([(0, JADE[2]), (0.35, JADE[0]), (1, JADE[2])], 0, 0, 1, 0), INK, 2, 4)
        for j in range(5):
            s.line(28 + j * 14, y + 3, 28 + j * 14, y + 15, "#1f302b", 1.5, 0.7)
    s.ellipse(56, 14, 32, 6, s.lin([(0, BRONZE[0]), (1, BRONZE[1])]), INK, 2)
    s.line(30, 20, 30, 90, "#fff0c0", 2, 0.45)


def handle(s):
    """The crank handle of the chained door."""
    _shadow(s, 58, 98, 42, 6)
    s.rect(20, 48, 66, 14, s.lin([(0, IRON[0]), (1, IRON[2])]), INK, 2.5, 5)
    s.circle(24, 55, 14, s.rad([(0, IRON[0]), (1, IRON[2])], fx=0.35, fy=0.35), INK, 2.5)
    s.rect(19, 49, 10, 12, "#1b1e22", None, 0, 2)
    s.rect(78, 26, 16, 52, s.lin([(0, WOOD[0]), (1, WOOD[2])], 0, 0, 1, 0), INK, 2.5, 7)
    s.line(82, 32, 82, 72, "#d9a46c", 2, 0.6)


def gang(s):
    """A straight iron bar handle with a square end."""
    _shadow(s, 58, 98, 44, 6)

    def draw(g):
        g.rect(14, 50, 70, 12, g.lin([(0, IRON[0]), (1, IRON[2])]), INK, 2.5, 5)
        g.rect(80, 40, 22, 32, g.lin([(0, IRON[1]), (1, IRON[2])], 0, 0, 1, 1), INK, 2.5, 3)
        g.rect(86, 48, 10, 16, "#1b1e22", None, 0, 1)
        g.rect(8, 44, 14, 24, g.lin([(0, WOOD[0]), (1, WOOD[2])]), INK, 2.5, 5)
        g.line(20, 53, 78, 53, "#e8eef2", 1.5, 0.55)
    s.group("rotate(-24 56 56)", draw)


def screwd(s):
    """A screwdriver with a wooden grip."""
    _shadow(s, 58, 96, 44, 6)

    def draw(g):
        g.rect(10, 46, 40, 20, g.lin([(0, "#c8783c"), (0.5, "#8e4a1e"), (1, "#5a2a10")]), INK, 2.5, 9)
        for x in (18, 26, 34, 42):
            g.line(x, 49, x, 63, "#4a200a", 1.5, 0.6)
        g.rect(48, 50, 8, 12, IRON[1], INK, 2, 2)
        g.rect(54, 53, 40, 6, g.lin([(0, IRON[0]), (1, IRON[2])]), INK, 2, 1)
        g.path("M94 52 L104 54.5 L104 57.5 L94 60 Z", IRON[1], INK, 2)
    s.group("rotate(-32 56 56)", draw)


def star(s):
    """A five-pointed bronze star."""
    _shadow(s, 58, 98, 38, 7)
    s.poly(star_points(56, 54, 42, 18), s.lin([(0, BRONZE[0]), (0.6, BRONZE[1]), (1, BRONZE[2])], 0, 0, 1, 1), INK, 2.5)
    s.poly(star_points(56, 54, 26, 11), s.lin([(0, "#fff0b8"), (1, BRONZE[1])], 0, 0, 1, 1), None, 0, 0.5)
    s.circle(56, 54, 6, BRONZE[2], INK, 1.5)


def stone(s):
    """A heavy wedge-shaped stone."""
    _shadow(s, 58, 98, 42, 7)
    s.path("M18 86 L30 30 L70 18 L96 60 L84 90 Z", s.lin([(0, "#9a9486"), (0.5, "#6e6a60"), (1, "#3e3b35")], 0, 0, 1, 1),
           INK, 2.5)
    s.path("M30 30 L70 18 L96 60 L58 52 Z", s.lin([(0, "#c8c2b2"), (1, "#8a8476")], 0, 0, 1, 1), INK, 1.5)
    s.path("M40 66 L52 60 L60 72", None, "#2a2824", 1.5, 0.6)


def chain(s):
    """A short iron chain of oval links."""
    _shadow(s, 58, 100, 44, 6)
    for k in range(6):
        x, y = 18 + k * 15, 26 + k * 12
        horiz = k % 2 == 0
        rx, ry = (13, 8) if horiz else (8, 13)
        s.group(f"rotate(38 {fmt(x)} {fmt(y)})", lambda g, x=x, y=y, rx=rx, ry=ry: (
            g.path(f"M{fmt(x - rx)} {fmt(y)}a{rx} {ry} 0 1 0 {2 * rx} 0a{rx} {ry} 0 1 0 {-2 * rx} 0z"
                   f"M{fmt(x - rx + 4)} {fmt(y)}a{rx - 4} {ry - 4} 0 1 0 {2 * (rx - 4)} 0a{rx - 4} {ry - 4} 0 1 0 "
                   f"{-2 * (rx - 4)} 0z", g.lin([(0, IRON[0]), (1, IRON[2])], 0, 0, 1, 1), INK, 2,
                   extra=' fill-rule="evenodd"')))


def suozi(s):
    """The luminous object: a pale crystal in a bronze cage."""
    s.circle(56, 54, 48, s.rad([(0, "#bff4ff", 0.55), (1, "#bff4ff", 0)]))
    _shadow(s, 58, 100, 30, 5)
    s.poly([(56, 12), (78, 40), (70, 86), (42, 86), (34, 40)],
           s.lin([(0, "#f4ffff"), (0.5, "#8fe0f4"), (1, "#3a8fb0")], 0, 0, 1, 1), INK, 2.5)
    s.poly([(56, 12), (78, 40), (56, 50), (34, 40)], "#ffffff", None, 0, 0.55)
    for x0, x1 in ((34, 42), (78, 70)):
        s.line(x0, 40, x1, 86, BRONZE[1], 3)
    s.rect(38, 84, 36, 10, s.lin([(0, BRONZE[0]), (1, BRONZE[2])]), INK, 2, 3)


ITEMS = {
    "g4_btnblock": btnblock, "g4_budao": budao, "g4_chain": chain, "g4_doorkey": doorkey, "g4_gang": gang,
    "g4_handle": handle, "g4_key1": key1, "g4_qian": qian, "g4_ring": ring, "g4_screwd": screwd, "g4_star": star,
    "g4_stone": stone, "g4_suozi": suozi, "g4_ya": ya,
}


def item_svg(name):
    s = Svg(W, H)
    ITEMS[name](s)
    return s.text()


def btnblock_face(s):
    """The stone button drawn to fill a canvas of any size."""
    s.group(f"scale({s.w / W:.4f})", btnblock)

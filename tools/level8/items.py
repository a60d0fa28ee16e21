"""Level 8's item pictures, 112.3 x 112.6, lying inside the bar's slot with a margin."""

import math

from closeups import disc, emblem_fc, emblem_symbol, pan_right
from art import weight_shape
from svg import BONE, BRASS, INK, IRON, WOOD, Svg, sphere

IW, IH = 112.3, 112.6


def item(draw):
    """An item drawn in the 112 box, then set in a little so it keeps a margin in the slot."""
    inner = Svg(IW, IH)
    inner.shadow(56, 96, 40, 7, 0.3)
    draw(inner)
    svg = Svg(IW, IH)
    svg.add(f'<g transform="translate({IW * 0.07:.2f} {IH * 0.06:.2f}) scale(0.86)">{strip(inner.text(), "i")}</g>')
    return svg.text()


def chisel(svg):
    # a smooth file lying across the slot: a steel blade and a wooden handle
    svg.path("M22 84L70 36L80 46L32 94Z", svg.linear([(0, IRON[0]), (0.5, "#d9dee2"), (1, IRON[1])], 0, 0, 1, 1),
             IRON[2], 2)
    svg.path("M70 36L78 20L92 34L80 46Z", "#c9ced2", IRON[2], 1.5)
    svg.path("M16 90L28 78L36 86L24 98Z", svg.linear([(0, WOOD[0]), (1, WOOD[2])]), WOOD[2], 2)
    svg.path("M8 104L16 90L24 98L12 108Z", WOOD[1], WOOD[2], 2)


def ff(svg):
    # a hexagonal brass plate with a bone inlay
    pts = [(56 + 38 * math.cos(math.radians(60 * k)), 52 + 38 * math.sin(math.radians(60 * k))) for k in range(6)]
    svg.poly(pts, svg.linear([(0, BRASS[0]), (0.6, BRASS[1]), (1, BRASS[2])], 0, 0, 1, 1), BRASS[2], 3)
    svg.circle(56, 52, 16, svg.radial([(0, BONE[0]), (1, BONE[2])]), "#5a5446", 2)


def lf(svg):
    # a carved wooden square with a spiral
    svg.rect(22, 18, 68, 68, svg.linear([(0, WOOD[0]), (0.5, WOOD[1]), (1, WOOD[2])], 0, 0, 1, 1), 8, WOOD[2], 3)
    d = "M56 52"
    for k in range(1, 24):
        a = k * 0.55
        r = k * 1.2
        d += f"L{56 + r * math.cos(a):.1f} {52 + r * math.sin(a):.1f}"
    svg.path(d, None, WOOD[2], 3, cap="round")


def rough(svg, polished=False):
    if polished:
        svg.ellipse(56, 54, 30, 40, svg.radial([(0, "#f2f6f8"), (0.4, "#a9b7c0"), (1, "#3e4c55")], 0.35, 0.3, 0.8),
                    "#2a343a", 2)
        svg.ellipse(46, 38, 8, 14, "#ffffff", opacity=0.7)
    else:
        pts = []
        for k in range(18):
            a = math.radians(20 * k)
            r = (1 if k % 2 == 0 else 0.86)
            pts.append((56 + 31 * r * math.cos(a), 54 + 41 * r * math.sin(a)))
        svg.poly(pts, svg.radial([(0, "#a39a84"), (0.6, "#6f6856"), (1, "#3a3428")], 0.35, 0.3, 0.8), "#2a261c", 2)
        for x, y in ((46, 44), (62, 60), (52, 72), (66, 38)):
            svg.circle(x, y, 3, "#3a3428")


def key(svg, colours, ornate=False):
    light, mid, dark = colours
    f = svg.linear([(0, light), (0.5, mid), (1, dark)], 0, 0, 1, 1)
    svg.circle(34, 40, 20, f, dark, 3)
    svg.circle(34, 40, 8, "#00000000", dark, 3)
    svg.path("M50 46L96 80L90 88L44 54Z", f, dark, 2)
    svg.path("M80 72L74 82L82 88L88 78Z", f, dark, 2)
    svg.path("M70 64L64 74L70 78L76 68Z", f, dark, 2)
    if ornate:
        for k in range(6):
            a = math.radians(60 * k)
            svg.circle(34 + 20 * math.cos(a), 40 + 20 * math.sin(a), 3.5, light, dark, 1)


def s_piece(svg):
    svg.path("M76 26Q40 14 36 36Q34 52 56 56Q78 60 76 76Q72 98 36 86", None, BRASS[2], 16, cap="round")
    svg.path("M76 26Q40 14 36 36Q34 52 56 56Q78 60 76 76Q72 98 36 86", None, BRASS[1], 10, cap="round")
    svg.path("M72 24Q44 16 40 34", None, BRASS[0], 3, cap="round")


def weight(svg):
    weight_shape(svg, 56, 62, 30)


def paper(svg):
    # the middle is left blank: the viewer writes the code there
    svg.path("M16 18L96 14L98 92L18 98Z", svg.linear([(0, "#fbf3dc"), (1, "#d9c89e")], 0, 0, 1, 1), "#8b7a52", 2)
    for y in (26, 33, 80, 87):
        svg.line(28, y, 86, y - 1, "#8b7a52", 2.5)
    svg.rect(34, 46, 44, 20, "#ecdcb4", 3)


def ybtn(svg):
    svg.circle(56, 52, 34, svg.radial([(0, "#ff8a6a"), (0.6, "#c0392b"), (1, "#6e1a10")], 0.35, 0.3, 0.8), "#4a1208",
               3)
    svg.ellipse(46, 40, 10, 6, "#ffffff", opacity=0.45)


def disc_item(svg):
    svg.add(f'<g transform="translate(16 12) scale({80 / 140:.4f})">{strip(disc())}</g>')


def pan_part(svg):
    svg.add(f'<g transform="translate(30 2) scale({104 / 366:.4f})">{strip(pan_right())}</g>')


def strip(svg_text, prefix="n"):
    """The drawing of a picture without its outer element, to nest it in
    another; its gradients renamed so they cannot clash with the host's."""
    start = svg_text.index(">") + 1
    body = svg_text[start:svg_text.rindex("</svg>")]
    return body.replace('id="', f'id="{prefix}').replace("url(#", f"url(#{prefix}")


ITEMS = {
    "g8_chisel": chisel,
    "g8_ff": ff,
    "g8_lf": lf,
    "g8_fw": lambda s: rough(s, False),
    "g8_fw2": lambda s: rough(s, True),
    "g8_key1": lambda s: key(s, IRON),
    "g8_s": s_piece,
    "g8_symbol": lambda s: emblem_symbol(s, 56, 52, 34),
    "g8_weight": weight,
    "g8_fc": lambda s: emblem_fc(s, 56, 52, 34),
    "g8_rr": disc_item,
    "g8_yy": pan_part,
    "g8_paper": paper,
    "g8_ybtn": ybtn,
    "g8_doorkey": lambda s: key(s, BRASS, True),
}

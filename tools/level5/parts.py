"""Level 5's moving parts and puzzle pieces: dials, rings, the turning handle,
stone buttons, tiles, wheels; drawn once, used by the puzzles and their clues."""

import math

from glyphs import RING_SIGNS, STONE_SIGNS, sign
from items import leaf_shape, wolf_head
from svgkit import (BRONZE, BRONZE_DK, BRONZE_HI, BRONZE_LO, SAND_DK, SAND_HI, SAND_LO, STONE_DK, STONE_HI, STONE_LO,
                    Svg, circle, digits, digits_width, disc, ellipse, group, line, path, rect, shadow)

# The value each desk dial counts at positions 1..8, as the dial faces show them.
DIAL_VALUES = {
    "b1": [0, 7, 0, 5, 0, 16, 0, 0],
    "b2": [0, 0, 11, 0, 9, 0, 18, 0],
    "b3": [0, 17, 5, 0, 0, 0, 0, 12],
    "b4": [15, 0, 0, 6, 13, 0, 0, 0],
}
DIAL_R = 92        # a dial's radius
MARK_R = 64        # where its values stand
MARK_H = 20        # the height of a value's figures
RING_OUTER = {"q1": 236, "q2": 170, "q3": 112}
RING_INNER = {"q1": 178, "q2": 118, "q3": 62}


def number(c, value, height=MARK_H, colour=BRONZE_HI):
    """A number as carved figures; one file per value, named by it."""
    s = str(value)
    w = digits_width(s, height) + 8
    svg = Svg(w, height + 8)
    svg.add(digits(s, 4, 4, height, colour, cut="#000"))
    return c.save(f"num_{value}", svg), w, height + 8


def dot(c):
    svg = Svg(12, 12)
    svg.add(circle(6, 6, 4, fill=BRONZE_DK, stroke=BRONZE_HI, stroke_width=1.5))
    return c.save("dot", svg)


def dial_face(c):
    svg = Svg(2 * DIAL_R + 16, 2 * DIAL_R + 16)
    m = DIAL_R + 8
    svg.add(shadow(svg, m + 6, m + 10, DIAL_R + 6, DIAL_R + 2, 0.5))
    svg.add(disc(svg, m, m, DIAL_R, BRONZE_HI, BRONZE, BRONZE_LO, BRONZE_DK))
    svg.add(circle(m, m, DIAL_R * 0.8, fill=svg.rad([(0, "#4a3418"), (1, "#24180a")], 0.4, 0.35, 0.8),
                   stroke=BRONZE_DK, stroke_width=2))
    for k in range(8):
        a = math.radians(k * 45 - 90)
        svg.add(line([(m + math.cos(a) * DIAL_R * 0.82, m + math.sin(a) * DIAL_R * 0.82),
                      (m + math.cos(a) * DIAL_R * 0.9, m + math.sin(a) * DIAL_R * 0.9)], stroke=BRONZE_DK,
                     stroke_width=3))
    return c.save("dial_face", svg), 2 * DIAL_R + 16


def dial_pointer(c):
    svg = Svg(40, 110)
    svg.add(path("M20 8 L27 55 L13 55 Z", fill=svg.lin([(0, "#fff0c0"), (1, BRONZE)], 0, 0, 1, 0), stroke=BRONZE_DK,
                 stroke_width=2, stroke_linejoin="round"))
    svg.add(circle(20, 55, 14, fill=svg.rad([(0, BRONZE_HI), (1, BRONZE_LO)], 0.35, 0.3, 0.8), stroke=BRONZE_DK,
                   stroke_width=2.5))
    p = c.save("dial_pointer", svg)
    return c.sym("l5_dial_pointer", [{"art": p, "width": 40, "height": 110, "x": -20, "y": -55}])


def dials(c):
    """The four desk dials: a face with its eight values around, a pointer turned to the position."""
    face, fw = dial_face(c)
    pointer = dial_pointer(c)
    d = dot(c)
    out = {}
    for name, values in DIAL_VALUES.items():
        children = [{"art": face, "width": fw, "height": fw, "x": -fw / 2, "y": -fw / 2}]
        for k, v in enumerate(values):
            a = math.radians(k * 45)
            cx, cy = math.sin(a) * MARK_R, -math.cos(a) * MARK_R
            if v:
                p, w, h = number(c, v)
                children.append({"art": p, "width": w, "height": h, "x": round(cx - w / 2, 2),
                                 "y": round(cy - h / 2, 2)})
            else:
                children.append({"art": d, "width": 12, "height": 12, "x": round(cx - 6, 2), "y": round(cy - 6, 2)})
        children.append({"symbol": pointer, "x": 0, "y": 0,
                         "keys": [{"frame": k + 1, "rotation": k * 45, "tween": False} for k in range(8)]})
        out[name] = c.sym(f"l5_dial_{name}", children, frames=8)
    return out


def ring_face(c, ring):
    """A ring of the lock with its signs, sign 1 at the top."""
    ro, ri = RING_OUTER[ring], RING_INNER[ring]
    signs = RING_SIGNS[ring]
    size = 2 * ro + 8
    m = size / 2
    svg = Svg(size, size)
    tone = {"q1": (BRONZE_HI, BRONZE, BRONZE_LO, BRONZE_DK), "q2": (STONE_HI, "#8f867a", STONE_LO, STONE_DK),
            "q3": ("#d9c08a", "#a88a52", "#6a5028", "#2c1e0a")}[ring]
    d = (f"M{m:g} {m - ro:g} A{ro:g} {ro:g} 0 0 1 {m:g} {m + ro:g} A{ro:g} {ro:g} 0 0 1 {m:g} {m - ro:g} Z "
         f"M{m:g} {m - ri:g} A{ri:g} {ri:g} 0 0 0 {m:g} {m + ri:g} A{ri:g} {ri:g} 0 0 0 {m:g} {m - ri:g} Z")
    svg.add(path(d, fill=svg.lin([(0, tone[0]), (0.5, tone[1]), (1, tone[2])], 0, 0, 1, 1), stroke=tone[3],
                 stroke_width=3, fill_rule="evenodd"))
    svg.add(circle(m, m, ro - 5, fill="none", stroke="#fff", stroke_opacity=0.2, stroke_width=2))
    n = len(signs)
    rm = (ro + ri) / 2
    gs = (ro - ri) * 0.62
    for k, g in enumerate(signs):
        a = math.radians(k * 360 / n)
        cx, cy = m + math.sin(a) * rm, m - math.cos(a) * rm
        # each sign stands upright when its ring turns it to the top
        turn = f"rotate({k * 360 / n:g} {cx:g} {cy:g})"
        svg.add(group([sign(g, cx + 1.5, cy + 1.5, gs, "#000", max(2.5, gs * 0.1)),
                       sign(g, cx, cy, gs, "#f6e6c0" if ring != "q2" else "#2a2018", max(2.5, gs * 0.1))], turn))
        b = math.radians(k * 360 / n + 180 / n)
        svg.add(line([(m + math.sin(b) * ri, m - math.cos(b) * ri), (m + math.sin(b) * ro, m - math.cos(b) * ro)],
                     stroke=tone[3], stroke_width=2, stroke_opacity=0.6))
    p = c.save(f"ring_{ring}", svg)
    return c.sym(f"l5_ringface_{ring}", [{"art": p, "width": size, "height": size, "x": -m, "y": -m}])


# Where each ring's knob sits: the rings lie one inside the other, so each
# is turned by its own knob, in its own band, clear of the others.
RING_KNOB = {"q1": (207, 0), "q2": (-144, 0), "q3": (0, 87)}


def ring_knob(c):
    svg = Svg(64, 64)
    svg.add(circle(35, 36, 24, fill="#000", fill_opacity=0.4))
    svg.add(circle(32, 32, 24, fill=svg.rad([(0, "#fff0c0"), (0.6, BRONZE), (1, BRONZE_LO)], 0.35, 0.3, 0.8),
                   stroke=BRONZE_DK, stroke_width=3))
    svg.add(line([(20, 32), (44, 32)], stroke=BRONZE_DK, stroke_width=5, stroke_linecap="round"))
    return c.save("ring_knob", svg)


def rings(c, hot):
    """The lock's rings: frame k turns sign k to the top; each turns at its knob."""
    knob = ring_knob(c)
    out = {}
    for ring, signs in RING_SIGNS.items():
        face = ring_face(c, ring)
        n = len(signs)
        k = [{"frame": f + 1, "rotation": -f * 360 / n, "tween": False} for f in range(n)]
        kx, ky = RING_KNOB[ring]
        out[ring] = c.sym(f"l5_ring_{ring}", [
            {"symbol": face, "x": 0, "y": 0, "keys": k, "mouse": False},
            {"art": knob, "width": 64, "height": 64, "x": kx - 32, "y": ky - 32},
            {"name": "knob", "symbol": hot(64, 64), "x": kx - 32, "y": ky - 32},
        ], frames=n)
    return out


def ring_marker(c):
    svg = Svg(44, 40)
    svg.add(path("M4 4 L40 4 L22 36 Z", fill=svg.lin([(0, BRONZE_HI), (1, BRONZE_LO)]), stroke=BRONZE_DK,
                 stroke_width=3, stroke_linejoin="round"))
    return c.save("ring_marker", svg)


def grip(c):
    """The turning handle's grip; its turn shows the step."""
    svg = Svg(220, 220)
    m = 110
    svg.add(circle(m + 6, m + 8, 64, fill="#000", fill_opacity=0.35))
    svg.add(circle(m, m, 64, fill=svg.rad([(0, BRONZE_HI), (0.6, BRONZE), (1, BRONZE_LO)], 0.35, 0.3, 0.8),
                   stroke=BRONZE_DK, stroke_width=4))
    svg.add(path(f"M{m - 30} {m + 40} L{m - 30} {m - 40} A30 30 0 0 1 {m + 30} {m - 40} L{m + 30} {m + 40}",
                 stroke="#2a2008", stroke_width=26, stroke_linecap="round", fill="none"))
    svg.add(path(f"M{m - 30} {m + 40} L{m - 30} {m - 40} A30 30 0 0 1 {m + 30} {m - 40} L{m + 30} {m + 40}",
                 stroke=svg.lin([(0, "#fff0c0"), (1, BRONZE)], 0, 0, 1, 0), stroke_width=18, stroke_linecap="round",
                 fill="none"))
    # the knob at the top shows which way it points
    svg.add(circle(m, m - 86, 16, fill=svg.rad([(0, "#ffe9a0"), (1, "#a0401a")], 0.35, 0.3, 0.8), stroke="#3a1004",
                   stroke_width=3))
    svg.add(line([(m, m - 70), (m, m - 52)], stroke="#3a1004", stroke_width=6))
    p = c.save("handle_grip", svg)
    return c.sym("l5_grip", [{"art": p, "width": 220, "height": 220, "x": -110, "y": -110}])


def marks(c, n):
    """n arrow marks in a row: the presses one step of the handle takes."""
    w = n * 30 + 10
    svg = Svg(w, 40)
    for k in range(n):
        x = 8 + k * 30
        svg.add(path(f"M{x + 1} {34} L{x + 13} {10} L{x + 25} {34} L{x + 13} {26} Z", fill="#000",
                     fill_opacity=0.45))
        svg.add(path(f"M{x} {32} L{x + 12} {8} L{x + 24} {32} L{x + 12} {24} Z", fill=BRONZE_HI, stroke=BRONZE_DK,
                     stroke_width=2, stroke_linejoin="round"))
    return c.save(f"marks_{n}", svg), w, 40


def arrow_key(c):
    svg = Svg(76, 76)
    svg.add(circle(41, 42, 32, fill="#000", fill_opacity=0.35))
    svg.add(circle(38, 38, 32, fill=svg.rad([(0, STONE_HI), (0.7, "#8f867a"), (1, STONE_LO)], 0.35, 0.3, 0.8),
                   stroke=STONE_DK, stroke_width=3))
    svg.add(path("M38 14 L58 44 L45 44 L45 60 L31 60 L31 44 L18 44 Z", fill=svg.lin([(0, BRONZE_HI), (1, BRONZE_LO)]),
                 stroke=BRONZE_DK, stroke_width=2.5, stroke_linejoin="round"))
    return c.save("arrow_key", svg)


def arrow_button(c, hot):
    """An arrow key beside the handle: pressed in, then back."""
    p = arrow_key(c)
    face = c.sym("l5_arrowkey_face", [{"art": p, "width": 76, "height": 76, "x": -38, "y": -38}])
    k = [{"frame": 1, "scale": 1}, {"frame": 3, "scale": 0.84}, {"frame": 8, "scale": 1}]
    return c.sym("g5_mc_5jian", [{"symbol": face, "x": 0, "y": 0, "keys": k},
                                 {"name": "area1", "symbol": hot(76, 76), "x": -38, "y": -38}],
                 cls="g5_mc_5jian", frames=8)


def stone_face(c, g, slate=False):
    svg = Svg(140, 140)
    if slate:
        fill = svg.lin([(0, "#8e959c"), (0.5, "#687078"), (1, "#3f454b")], 0, 0, 1, 1)
        dk = "#1f2327"
    else:
        fill = svg.lin([(0, SAND_HI), (0.5, "#a8865c"), (1, SAND_LO)], 0, 0, 1, 1)
        dk = SAND_DK
    svg.add(rect(10, 10, 124, 124, rx=8, fill="#000", fill_opacity=0.4))
    svg.add(rect(4, 4, 124, 124, rx=8, fill=fill, stroke=dk, stroke_width=4))
    svg.add(rect(14, 14, 104, 104, rx=5, fill="none", stroke="#fff", stroke_opacity=0.18, stroke_width=3))
    svg.add(sign(g, 68, 68, 76, "#000", 9))
    svg.add(sign(g, 66, 66, 76, "#f3e1b8" if not slate else "#c9d0d6", 5))
    return c.save(f"stone_{g}", svg)


def stone_buttons(c, hot):
    """The six stone buttons, each carved with its sign; a press sinks it and it stays down."""
    out = {}
    for k, g in enumerate(STONE_SIGNS, start=1):
        p = stone_face(c, g, slate=(k == 6))
        cls = "g5_mcstonebtns" if k == 1 else f"g5_mcstonebtns{k}"
        down = [{"frame": 1, "scale": 1, "x": -70, "y": -70}, {"frame": 2, "scale": 1, "x": -70, "y": -70},
                {"frame": 10, "scale": 0.9, "x": -63, "y": -58}]
        shade = [{"frame": 1, "alpha": 0}, {"frame": 2, "alpha": 0}, {"frame": 10, "alpha": 0.45}]
        out[f"b{k}"] = c.sym(cls, [
            {"art": p, "width": 140, "height": 140, "x": -70, "y": -70, "keys": down},
            {"rect": True, "width": 112, "height": 112, "x": -56, "y": -52, "color": "#000000", "alpha": 0,
             "keys": shade},
            {"name": "area1", "symbol": hot(130, 130), "x": -65, "y": -65},
        ], cls=cls, frames=10)
    return out


def wall_tiles(c):
    """A tile of the wall: dark slate, or turned to its lit face."""
    dark, lit = Svg(90, 90), Svg(90, 90)
    dark.add(rect(2, 2, 86, 86, rx=5, fill=dark.lin([(0, "#59534c"), (1, "#2b2723")], 0, 0, 1, 1),
                  stroke=STONE_DK, stroke_width=3))
    dark.add(line([(6, 80), (6, 6), (80, 6)], stroke="#fff", stroke_opacity=0.14, stroke_width=3))
    lit.add(rect(2, 2, 86, 86, rx=5, fill=lit.lin([(0, "#ffe6a8"), (0.5, "#e0aa52"), (1, "#9a6a26")], 0, 0, 1, 1),
                 stroke=BRONZE_DK, stroke_width=3))
    lit.add(circle(45, 45, 18, fill=lit.rad([(0, "#fffbe0"), (1, "#ffb43c", 0)])))
    lit.add(line([(6, 80), (6, 6), (80, 6)], stroke="#fff", stroke_opacity=0.4, stroke_width=3))
    pd, pl = c.save("walltile_dark", dark), c.save("walltile_lit", lit)
    return c.sym("l5_walltile", [{"art": pd, "width": 90, "height": 90, "frames": 1},
                                 {"art": pl, "width": 90, "height": 90, "frames": 2}], frames=2), pd, pl


def leaf_tiles(c):
    """The leaf tiles: a dull face, or turned to a green leaf; the first is the placed leaf."""
    def tile(name, leafy, hi, mid, lo, dk):
        s = Svg(100, 100)
        s.add(rect(4, 4, 92, 92, rx=8, fill=s.lin([(0, SAND_HI), (1, SAND_LO)], 0, 0, 1, 1), stroke=SAND_DK,
                   stroke_width=3))
        if leafy:
            s.add(leaf_shape(s, 50, 50, 70, hi, mid, lo, dk))
        else:
            s.add(rect(16, 16, 68, 68, rx=5, fill="#000", fill_opacity=0.18))
        return c.save(name, s)
    dull = tile("leaftile_dull", False, 0, 0, 0, 0)
    lit = tile("leaftile_lit", True, "#d8f59a", "#5f9e3a", "#2f5a1c", "#173010")
    placed = tile("leaftile_placed", True, "#e8d89a", "#b58f3c", "#6a4e1c", "#3a2a0c")
    t = c.sym("l5_leaftile", [{"art": dull, "width": 100, "height": 100, "frames": 1},
                              {"art": lit, "width": 100, "height": 100, "frames": 2}], frames=2)
    t1 = c.sym("l5_leaftile_first", [{"art": placed, "width": 100, "height": 100, "frames": 1},
                                     {"art": lit, "width": 100, "height": 100, "frames": 2}], frames=2)
    return t, t1, lit


def code_wheel(c, name, w=100, h=130, size=76):
    """A drum with a figure on it, as on the code drawer and the dome's holders."""
    s = Svg(w, h)
    s.add(rect(4, 4, w - 8, h - 8, rx=10, fill=s.lin([(0, "#2a1c0c"), (0.2, "#d8c090"), (0.5, "#f4e6c4"),
                                                       (0.8, "#c8a870"), (1, "#2a1c0c")]), stroke=BRONZE_DK,
               stroke_width=4))
    s.add(rect(0, 0, w, 10, rx=4, fill=BRONZE_LO, stroke=BRONZE_DK, stroke_width=2))
    s.add(rect(0, h - 10, w, 10, rx=4, fill=BRONZE_LO, stroke=BRONZE_DK, stroke_width=2))
    p = c.save(name, s)
    return [{"art": p, "width": w, "height": h},
            {"name": "tt", "text": "0", "x": 0, "y": (h - size * 1.3) / 2, "width": w, "height": size * 1.3,
             "size": size, "bold": True, "align": "center", "color": "#2a1808"}]


def fire(c):
    """The pillar's fire, flickering."""
    frames = []
    for k, (sx, lean) in enumerate([(1.0, 0), (0.94, 6), (1.04, -5), (0.97, 3)]):
        s = Svg(240, 190)
        cx = 120
        s.add(ellipse(cx, 175, 100, 16, fill=s.rad([(0, "#ffb43c", 0.6), (1, "#ffb43c", 0)])))
        for scale, fill in ((1.0, s.lin([(0, "#ffe08a"), (0.5, "#ff8a2a"), (1, "#c8381a")])),
                            (0.66, s.lin([(0, "#fffbe0"), (1, "#ffc850")])), (0.36, "#fffbe8")):
            h = 170 * scale * sx
            wd = 80 * scale
            s.add(path(f"M{cx + lean * scale:g} {180 - h:g} C{cx + wd:g} {180 - h * 0.45:g} {cx + wd * 0.8:g} 180 "
                       f"{cx:g} 180 C{cx - wd * 0.8:g} 180 {cx - wd:g} {180 - h * 0.45:g} {cx + lean * scale:g} "
                       f"{180 - h:g} Z", fill=fill))
        frames.append(c.save(f"fire_{k + 1}", s))
    return c.sym("l5_fire", [{"art": p, "width": 240, "height": 190, "frames": [k * 4 + 1, k * 4 + 4]}
                             for k, p in enumerate(frames)], frames=16)


def wolf_relief(c):
    s = Svg(200, 200)
    s.add(wolf_head(s, 100, 96, 2.1))
    return c.save("wolf_head", s)


__all__ = ["dials", "rings", "grip", "marks", "arrow_button", "stone_buttons", "wall_tiles", "leaf_tiles",
           "code_wheel", "fire", "wolf_relief", "ring_marker", "number", "DIAL_VALUES"]

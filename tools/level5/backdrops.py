"""Level 5's walls, floors and ceilings: a sandstone tomb lit by torches from the left."""

import random

from svgkit import (INK, SAND, SAND_DK, SAND_HI, SAND_LO, STONE_DK, Svg, circle, ellipse, glow, line, path, poly,
                    rect)

W, H = 1024, 640


def stone_courses(svg, x0, y0, x1, y1, rows, seed, tint=(SAND_HI, SAND, SAND_LO)):
    """Sandstone blocks in courses, each block a little different, lit from the upper left."""
    rnd = random.Random(seed)
    out = []
    h = (y1 - y0) / rows
    for r in range(rows):
        y = y0 + r * h
        x = x0 - rnd.uniform(0, 60) - (40 if r % 2 else 0)
        while x < x1:
            w = rnd.uniform(80, 130)
            bx, bw = max(x, x0), min(x + w, x1) - max(x, x0)
            if bw > 4:
                shade = rnd.uniform(-0.10, 0.08)
                col = _mix(tint[1], "#000000" if shade < 0 else "#ffffff", abs(shade))
                out.append(rect(bx, y, bw, h, fill=col))
                out.append(line([(bx + 1, y + h - 1), (bx + 1, y + 1), (bx + bw - 1, y + 1)], stroke="#fff",
                                stroke_opacity=0.12, stroke_width=2))
                out.append(line([(bx + bw - 1, y + 1), (bx + bw - 1, y + h - 1), (bx + 1, y + h - 1)], stroke=INK,
                                stroke_opacity=0.45, stroke_width=2.5))
                # a few pits and scratches in the stone
                for _ in range(rnd.randint(0, 3)):
                    px, py = rnd.uniform(bx + 6, bx + bw - 6), rnd.uniform(y + 5, y + h - 5)
                    out.append(ellipse(px, py, rnd.uniform(1.5, 4), rnd.uniform(1, 2.5), fill=INK,
                                       fill_opacity=0.22))
            x += w
    return "".join(out)


def _mix(a, b, t):
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{int(ca[i] + (cb[i] - ca[i]) * t):02x}" for i in range(3))


def room(seed, top=56, bottom=452, left=128, right=896, torch=True):
    """The box of a room seen from its doorway: ceiling, side walls, back wall, floor."""
    svg = Svg(W, H)
    b = svg.body
    # back wall
    b.append(rect(0, 0, W, H, fill=SAND_LO))
    b.append(stone_courses(svg, left, top, right, bottom, 9, seed))
    # the back wall falls into shade away from the torch, under the ceiling and in its corners
    b.append(rect(left, top, right - left, bottom - top,
                  fill=svg.lin([(0, "#000", 0.0), (0.55, "#000", 0.18), (1, "#000", 0.42)], 0, 0, 1, 0)))
    b.append(rect(left, top, right - left, 70, fill=svg.lin([(0, "#000", 0.45), (1, "#000", 0)])))
    b.append(rect(left, bottom - 60, right - left, 60, fill=svg.lin([(0, "#000", 0), (1, "#000", 0.3)])))
    for x0, x1, o0, o1 in ((left, left + 40, 0.35, 0), (right - 40, right, 0, 0.45)):
        b.append(rect(x0, top, x1 - x0, bottom - top, fill=svg.lin([(0, "#000", o0), (1, "#000", o1)], 0, 0, 1, 0)))
    # ceiling with beams running into the depth
    b.append(poly([(0, 0), (W, 0), (right, top), (left, top)], fill=svg.lin([(0, "#1e150d"), (1, "#3a2a1c")])))
    for k in range(1, 8):
        xb = left + (right - left) * k / 8
        xt = xb + (xb - 512) * 1.4
        b.append(line([(xt, 0), (xb, top)], stroke="#120c07", stroke_width=5, stroke_opacity=0.6))
    b.append(rect(left, top - 6, right - left, 10, fill=SAND_DK))
    # side walls, darker, their courses running to the back
    for side in (-1, 1):
        if side < 0:
            pts = [(0, 0), (left, top), (left, bottom), (0, H)]
            x_in, x_out = left, 0
        else:
            pts = [(W, 0), (right, top), (right, bottom), (W, H)]
            x_in, x_out = right, W
        lit = side < 0
        b.append(poly(pts, fill=svg.lin([(0, "#4a3524" if lit else "#2c1f14"), (1, "#6e5236" if lit else "#3c2b1c")],
                                        0 if lit else 1, 0, 1 if lit else 0, 0)))
        for k in range(1, 9):
            yi = top + (bottom - top) * k / 9
            yo = yi + (yi - 250) * (0.62)
            b.append(line([(x_in, yi), (x_out, yo)], stroke=INK, stroke_width=3, stroke_opacity=0.4))
        b.append(line([(x_in, top), (x_in, bottom)], stroke=INK, stroke_width=4, stroke_opacity=0.6))
    # floor of big flagstones
    b.append(poly([(0, H), (left, bottom), (right, bottom), (W, H)],
                  fill=svg.lin([(0, "#5a4330"), (1, "#2a1d12")])))
    for k in range(-5, 6):
        xb = 512 + k * 150
        xt = 512 + k * 150 * (right - left) / 1500 * 1.96
        b.append(line([(xt, bottom), (xb, H)], stroke=INK, stroke_width=3, stroke_opacity=0.5))
    for t in (0.12, 0.3, 0.56, 0.9):
        y = bottom + (H - bottom) * t
        b.append(line([(0, y), (W, y)], stroke=INK, stroke_width=2.5, stroke_opacity=0.45))
    b.append(rect(left, bottom - 4, right - left, 12, fill="#000", fill_opacity=0.35))
    if torch:
        b.append(sconce(svg, 64, 170))
    # warm light pooled at the left, falling off to the right
    b.append(rect(0, 0, W, H, fill=svg.rad([(0, "#ffcf80", 0.22), (0.5, "#ffcf80", 0.06), (1, "#000", 0)],
                                           0.12, 0.3, 0.8)))
    b.append(rect(0, 0, W, H, fill=svg.rad([(0, "#000", 0), (0.7, "#000", 0.1), (1, "#000", 0.55)],
                                           0.45, 0.45, 0.75)))
    return svg


def sconce(svg, x, y):
    """A torch in an iron ring on the left wall, with its glow."""
    out = [glow(svg, x + 8, y - 40, 170, strength=0.35)]
    out.append(path(f"M{x - 10:g} {y + 60:g} L{x + 22:g} {y + 50:g} L{x + 16:g} {y + 8:g} L{x - 4:g} {y + 12:g} Z",
                    fill=svg.lin([(0, "#7a5634"), (1, "#3a2414")], 0, 0, 1, 0), stroke="#1a0f07", stroke_width=3))
    out.append(ellipse(x + 6, y + 10, 18, 7, fill="#3b3b3b", stroke="#141414", stroke_width=3))
    out.append(path(f"M{x + 6:g} {y - 58:g} C{x + 30:g} {y - 28:g} {x + 24:g} {y + 8:g} {x + 6:g} {y + 8:g} "
                    f"C{x - 14:g} {y + 8:g} {x - 16:g} {y - 24:g} {x + 6:g} {y - 58:g} Z",
                    fill=svg.lin([(0, "#fff3b0"), (0.5, "#ffb43c"), (1, "#e0501e")])))
    out.append(path(f"M{x + 6:g} {y - 30:g} C{x + 16:g} {y - 14:g} {x + 14:g} {y + 4:g} {x + 6:g} {y + 4:g} "
                    f"C{x - 2:g} {y + 4:g} {x - 4:g} {y - 12:g} {x + 6:g} {y - 30:g} Z", fill="#fffbe0"))
    return "".join(out)


def closeup(seed, rows=6, floor=None, tint=(SAND_HI, SAND, SAND_LO)):
    """A close-up's wall: big blocks near the eye, lit from the upper left, darker at the edges;
    with a floor from `floor` down when the object stands on the ground."""
    svg = Svg(W, H)
    b = svg.body
    b.append(rect(0, 0, W, H, fill=tint[2]))
    b.append(stone_courses(svg, 0, 0, W, floor if floor else H, rows, seed, tint))
    if floor:
        b.append(rect(0, floor, W, H - floor, fill=svg.lin([(0, "#5a4330"), (1, "#22170e")])))
        for k in range(-4, 5):
            b.append(line([(512 + k * 200, floor), (512 + k * 420, H)], stroke=INK, stroke_width=3,
                          stroke_opacity=0.5))
        b.append(line([(0, floor + (H - floor) * 0.45), (W, floor + (H - floor) * 0.45)], stroke=INK,
                      stroke_width=3, stroke_opacity=0.4))
        b.append(rect(0, floor - 4, W, 14, fill="#000", fill_opacity=0.35))
    return svg


def finish(svg):
    """The close-up's light: warm from the upper left, darker towards the edges."""
    svg.body.append(rect(0, 0, W, H, fill=svg.rad([(0, "#ffd890", 0.16), (1, "#ffd890", 0)], 0.2, 0.15, 0.8)))
    svg.body.append(rect(0, 0, W, H, fill=svg.rad([(0, "#000", 0), (0.65, "#000", 0.12), (1, "#000", 0.6)],
                                                  0.5, 0.45, 0.72)))
    return svg


def plaque(svg, x, y, w, h):
    """A sunken stone panel set into the wall."""
    return "".join([
        rect(x - 8, y - 8, w + 16, h + 16, rx=6, fill=svg.lin([(0, SAND_HI), (1, SAND_DK)], 0, 0, 1, 1)),
        rect(x, y, w, h, rx=4, fill=svg.lin([(0, "#4a3828"), (0.5, "#6a5238"), (1, "#7e6446")], 0, 0, 1, 1),
             stroke=STONE_DK, stroke_width=2),
        line([(x + 2, y + h - 2), (x + 2, y + 2), (x + w - 2, y + 2)], stroke="#000", stroke_opacity=0.45,
             stroke_width=5),
    ])


def dark_hole(svg, cx, cy, rx, ry):
    return ellipse(cx, cy, rx, ry, fill=svg.rad([(0, "#050302"), (0.8, "#1a120a"), (1, "#3a2a1c")], 0.55, 0.6, 0.6),
                   stroke=SAND_DK, stroke_width=3)


def circle_plate(svg, cx, cy, r):
    return circle(cx, cy, r, fill=svg.rad([(0, SAND_HI), (1, SAND_LO)], 0.35, 0.3, 0.8), stroke=SAND_DK,
                  stroke_width=4)

"""The four rooms of level 7: a sandstone hall lit by torches, the objects on
its back wall and floor, and the pictures that change as the level goes on."""

from svg import (Art, FLOOR, LIGHT, blocks, glow, group, line, poly, rect, shadow, torchlight, vignette)
import parts
from parts import at

W, H = 1024, 640
BACK = (110, 50, 914, 470)  # the back wall: left, top, right, bottom


def shell(a, seed, torches=True):
    """Back wall, side walls, ceiling and floor in perspective, with torchlight."""
    l, t, r, b = BACK
    out = [rect(0, 0, W, H, fill="#2a2016")]
    out += blocks(a, l, t, r - l, b - t, 84, 42, seed)
    # side walls: the same stone in shade, running towards the viewer
    for side in (0, 1):
        pts = [(0, -10), (l, t), (l, b), (0, 600)] if side == 0 else [(W, -10), (r, t), (r, b), (W, 600)]
        out.append(poly(pts, fill=a.lin([(0, "#5a4a34"), (1, "#3a2e20")], 0, 0, 1 if side == 0 else 0, 0)))
        for k in range(1, 9):
            y0 = t + (b - t) * k / 9
            y1 = -10 + 610 * k / 9
            x0 = l if side == 0 else r
            x1 = 0 if side == 0 else W
            out.append(line([(x0, y0), (x1, y1)], stroke="#20170e", sw=2, op=0.5))
        out.append(poly(pts, fill=a.lin([(0, "#000000", 0.45), (1, "#000000", 0.05)], 0, 0, 1 if side == 0 else 0, 0)))
    # ceiling with beams
    out.append(poly([(0, 0), (W, 0), (r, t), (l, t)], fill=a.lin([(0, "#1a120a"), (1, "#35281a")])))
    for k in range(0, 9):
        x = l + (r - l) * k / 8
        out.append(line([(x, t), (512 + (x - 512) * 1.5, 0)], stroke="#4a3622", sw=6, op=0.8))
    # floor of flagstones
    out.append(poly([(0, 600), (l, b), (r, b), (W, 600), (W, H), (0, H)],
                    fill=a.lin([(0, FLOOR[1]), (1, "#241a10")])))
    vx, vy = 512, 240
    for k in range(-6, 7):
        x = 512 + k * 120
        out.append(line([(vx + (x - vx) * 0.0 + (x - vx) * (b - vy) / (H - vy), b), (x, H)], stroke="#1e150c",
                        sw=2.5, op=0.6))
    for y in (492, 522, 562, 612):
        out.append(line([(0, y + 60 * (y - b) / 170), (W, y + 60 * (y - b) / 170)], stroke="#1e150c", sw=2, op=0.5))
    out.append(rect(0, b, W, 10, fill="#000000", op=0.35))
    out.append(line([(l, b), (r, b)], stroke="#c9ad80", sw=2, op=0.35))
    if torches:
        for x in (44, W - 44):
            out += torch(a, x, 200)
    return out


def torch(a, x, y):
    return [glow(a, x, y - 10, 170, LIGHT, 0.35),
            rect(x - 6, y, 12, 60, rx=3, fill=a.lin([(0, "#6a4622"), (1, "#2e1c0c")], 0, 0, 1, 0)),
            rect(x - 14, y + 50, 28, 10, rx=3, fill="#3a3a3a"),
            *parts.flame(a, x, y - 14, 0.8)]


def finish(a):
    a.add(torchlight(a, W, H, 200, 60, 0.22))
    a.add(vignette(a, W, H, 0.55))


def contact(a, x, y, w):
    return shadow(a, x + w / 2 + 6, y, w * 0.55, 12, 0.5)


# Where each object stands in its room: (x, y, scale).
R1 = {"light": (140, 140, 0.72), "snake": (300, 106, 0.97), "xiezi": (540, 98, 0.98), "zutai": (770, 350, 1.05)}
R2 = {"brick": (150, 400, 1.0), "j": (360, 120, 1.0), "lahua": (640, 160, 1.0), "wallbrick": (770, 120, 1.0)}
R3 = {"door": (400, 118, 1.0), "hearts": (140, 120, 1.0), "wb": (140, 300, 1.0), "stone": (740, 150, 1.0),
      "gui": (690, 470, 1.0), "hatch": (150, 500, 1.0)}
R4 = {"bt": (130, 130, 1.0), "lazu": (320, 110, 1.0), "y": (550, 110, 1.0), "yyy": (760, 120, 1.0),
      "wb": (760, 330, 1.0)}


def room1():
    a = Art(W, H)
    for o in shell(a, "r1"):
        a.add(o)
    x, y, s = R1["light"]
    a.add(at(parts.lamp_niche(a), x, y, s))
    x, y, s = R1["snake"]
    a.add(at(parts.snake_tablet(a), x, y, s))
    x, y, s = R1["xiezi"]
    a.add(at(parts.scorpion_tablet(a), x, y, s))
    x, y, s = R1["zutai"]
    a.add(at(parts.altar(a), x, y, s))
    a.add(at(parts.urn(a), 160, 500, 0.9))
    finish(a)
    return a


def overlay(draw, where, w, h):
    """A picture of one object in a changed state, the size of the object."""
    x, y, s = where
    a = Art(w * s + 12, h * s + 12)
    a.add(at(draw(a), 0, 0, s))
    return a, x, y


ROOM1_OVERLAYS = {
    "light": (lambda a: parts.lamp_niche(a, opened=True, lamp_lit=True), R1["light"], 200, 340),
    "snake": (lambda a: parts.snake_tablet(a, opened=True), R1["snake"], 200, 300),
    "xiezi": (lambda a: parts.scorpion_tablet(a, dropped=True), R1["xiezi"], 220, 300),
}

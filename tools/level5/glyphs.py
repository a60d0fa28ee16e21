"""The carved signs of level 5: the ring lock's signs and the stone buttons' signs.

Each sign is drawn as strokes in a box of size s centred on (cx, cy), so the
same sign reads the same on a puzzle and on the clue that tells it.
"""

import math

from svgkit import circle, line, path, poly, star_points


def _stroke(colour, w):
    return dict(stroke=colour, stroke_width=w, stroke_linecap="round", stroke_linejoin="round", fill="none")


def sun(cx, cy, s, c, w):
    out = [circle(cx, cy, s * 0.2, **_stroke(c, w))]
    for k in range(8):
        a = math.radians(k * 45)
        out.append(line([(cx + math.cos(a) * s * 0.31, cy + math.sin(a) * s * 0.31),
                         (cx + math.cos(a) * s * 0.45, cy + math.sin(a) * s * 0.45)], **_stroke(c, w)))
    return "".join(out)


def moon(cx, cy, s, c, w):
    r = s * 0.4
    return path(f"M{cx + r * 0.2:g} {cy - r:g} A{r:g} {r:g} 0 1 0 {cx + r * 0.2:g} {cy + r:g} "
                f"A{r * 1.25:g} {r * 1.25:g} 0 0 1 {cx + r * 0.2:g} {cy - r:g} Z", **_stroke(c, w))


def star(cx, cy, s, c, w):
    return poly(star_points(cx, cy, s * 0.45, s * 0.19), **_stroke(c, w))


def wave(cx, cy, s, c, w):
    out = []
    for dy in (-0.22, 0, 0.22):
        y = cy + dy * s
        x0 = cx - s * 0.42
        d = f"M{x0:g} {y:g}"
        for k in range(3):
            x = x0 + k * s * 0.28
            d += f" Q{x + s * 0.07:g} {y - s * 0.12:g} {x + s * 0.14:g} {y:g} T{x + s * 0.28:g} {y:g}"
        out.append(path(d, **_stroke(c, w)))
    return "".join(out)


def mountain(cx, cy, s, c, w):
    return line([(cx - s * 0.45, cy + s * 0.32), (cx - s * 0.12, cy - s * 0.3), (cx + s * 0.06, cy),
                 (cx + s * 0.2, cy - s * 0.14), (cx + s * 0.45, cy + s * 0.32), (cx - s * 0.45, cy + s * 0.32)],
                **_stroke(c, w))


def eye(cx, cy, s, c, w):
    return (path(f"M{cx - s * 0.45:g} {cy:g} Q{cx:g} {cy - s * 0.42:g} {cx + s * 0.45:g} {cy:g} "
                 f"Q{cx:g} {cy + s * 0.42:g} {cx - s * 0.45:g} {cy:g} Z", **_stroke(c, w))
            + circle(cx, cy, s * 0.1, fill=c))


def fish(cx, cy, s, c, w):
    return (path(f"M{cx - s * 0.3:g} {cy:g} Q{cx + s * 0.05:g} {cy - s * 0.34:g} {cx + s * 0.3:g} {cy:g} "
                 f"Q{cx + s * 0.05:g} {cy + s * 0.34:g} {cx - s * 0.3:g} {cy:g} Z", **_stroke(c, w))
            + line([(cx + s * 0.3, cy), (cx + s * 0.46, cy - s * 0.16), (cx + s * 0.46, cy + s * 0.16),
                    (cx + s * 0.3, cy)], **_stroke(c, w)))


def bird(cx, cy, s, c, w):
    return path(f"M{cx - s * 0.45:g} {cy - s * 0.1:g} Q{cx - s * 0.2:g} {cy - s * 0.35:g} {cx:g} {cy + s * 0.12:g} "
                f"Q{cx + s * 0.2:g} {cy - s * 0.35:g} {cx + s * 0.45:g} {cy - s * 0.1:g}", **_stroke(c, w))


def ringdot(cx, cy, s, c, w):
    return circle(cx, cy, s * 0.34, **_stroke(c, w)) + circle(cx, cy, s * 0.1, fill=c)


def cross(cx, cy, s, c, w):
    return (line([(cx - s * 0.38, cy), (cx + s * 0.38, cy)], **_stroke(c, w))
            + line([(cx, cy - s * 0.38), (cx, cy + s * 0.38)], **_stroke(c, w)))


def square(cx, cy, s, c, w):
    r = s * 0.32
    return poly([(cx - r, cy - r), (cx + r, cy - r), (cx + r, cy + r), (cx - r, cy + r)], **_stroke(c, w))


def diamond(cx, cy, s, c, w):
    r = s * 0.42
    return poly([(cx, cy - r), (cx + r, cy), (cx, cy + r), (cx - r, cy)], **_stroke(c, w))


def flame(cx, cy, s, c, w):
    return path(f"M{cx:g} {cy - s * 0.45:g} C{cx + s * 0.4:g} {cy - s * 0.05:g} {cx + s * 0.3:g} {cy + s * 0.42:g} "
                f"{cx:g} {cy + s * 0.42:g} C{cx - s * 0.3:g} {cy + s * 0.42:g} {cx - s * 0.4:g} {cy - s * 0.05:g} "
                f"{cx:g} {cy - s * 0.45:g} Z M{cx:g} {cy + s * 0.3:g} Q{cx + s * 0.12:g} {cy + s * 0.05:g} "
                f"{cx:g} {cy - s * 0.1:g}", **_stroke(c, w))


def crown(cx, cy, s, c, w):
    return line([(cx - s * 0.42, cy + s * 0.3), (cx - s * 0.42, cy - s * 0.3), (cx - s * 0.2, cy),
                 (cx, cy - s * 0.38), (cx + s * 0.2, cy), (cx + s * 0.42, cy - s * 0.3), (cx + s * 0.42, cy + s * 0.3),
                 (cx - s * 0.42, cy + s * 0.3)], **_stroke(c, w))


def hourglass(cx, cy, s, c, w):
    return line([(cx - s * 0.34, cy - s * 0.42), (cx + s * 0.34, cy - s * 0.42), (cx - s * 0.34, cy + s * 0.42),
                 (cx + s * 0.34, cy + s * 0.42), (cx - s * 0.34, cy - s * 0.42)], **_stroke(c, w))


def comb(cx, cy, s, c, w):
    out = [line([(cx - s * 0.4, cy - s * 0.3), (cx + s * 0.4, cy - s * 0.3)], **_stroke(c, w))]
    for k in range(4):
        x = cx - s * 0.4 + k * s * 0.8 / 3
        out.append(line([(x, cy - s * 0.3), (x, cy + s * 0.38)], **_stroke(c, w)))
    return "".join(out)


def chevron(cx, cy, s, c, w):
    return (line([(cx - s * 0.38, cy - s * 0.05), (cx, cy - s * 0.4), (cx + s * 0.38, cy - s * 0.05)], **_stroke(c, w))
            + line([(cx - s * 0.38, cy + s * 0.35), (cx, cy), (cx + s * 0.38, cy + s * 0.35)], **_stroke(c, w)))


def spiral(cx, cy, s, c, w):
    pts = []
    for k in range(60):
        a = k * 0.2
        r = s * 0.44 * k / 59
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return line(pts, **_stroke(c, w))


SIGNS = {f.__name__: f for f in (sun, moon, star, wave, mountain, eye, fish, bird, ringdot, cross, square, diamond,
                                  flame, crown, hourglass, comb, chevron, spiral)}

# The signs on the ring lock's rings, position 1 first.
RING_SIGNS = {
    "q1": ["sun", "moon", "star", "wave", "mountain", "eye", "fish", "bird"],
    "q2": ["fish", "star", "eye", "sun", "bird", "wave", "moon", "mountain"],
    "q3": ["ringdot", "cross", "square", "diamond"],
}
# The sign carved on each stone button b1..b6 (b6 is the slate).
STONE_SIGNS = ["flame", "crown", "hourglass", "comb", "chevron", "spiral"]


def sign(name, cx, cy, s, colour, width=None):
    return SIGNS[name](cx, cy, s, colour, width or max(2.0, s * 0.09))

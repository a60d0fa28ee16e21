"""The marks of level 7's puzzles, each drawn the same on a lock and on its
clue, as stroked paths in a box of a given size around a centre. Digits are
strokes too: the renderer draws no text in pictures."""

import math

# Digits on a 4 x 6 grid, as polylines (x, y), y down.
DIGITS = {
    0: [[(0, 1), (1, 0), (3, 0), (4, 1), (4, 5), (3, 6), (1, 6), (0, 5), (0, 1)]],
    1: [[(1, 1.2), (2.4, 0), (2.4, 6)], [(1, 6), (3.8, 6)]],
    2: [[(0, 1.2), (1, 0), (3, 0), (4, 1), (4, 2.2), (0, 6), (4, 6)]],
    3: [[(0, 0.6), (1, 0), (3, 0), (4, 1), (4, 2), (3, 3), (1.6, 3)], [(3, 3), (4, 4), (4, 5), (3, 6), (1, 6), (0, 5.4)]],
    4: [[(3, 6), (3, 0), (0, 4), (4.2, 4)]],
    5: [[(4, 0), (0.4, 0), (0, 3), (3, 2.6), (4, 3.6), (4, 5), (3, 6), (1, 6), (0, 5.2)]],
    6: [[(3.6, 0), (1.4, 0.6), (0, 3), (0, 5), (1, 6), (3, 6), (4, 5), (4, 3.8), (3, 3), (1, 3), (0, 3.8)]],
    7: [[(0, 0), (4, 0), (1.6, 6)]],
    8: [[(2, 3), (0.6, 2.2), (0.6, 0.8), (1.4, 0), (2.6, 0), (3.4, 0.8), (3.4, 2.2), (2, 3), (0, 4.2), (0, 5.2),
         (1, 6), (3, 6), (4, 5.2), (4, 4.2), (2, 3)]],
    9: [[(4, 2.2), (3, 3), (1, 3), (0, 2), (0, 1), (1, 0), (3, 0), (4, 1), (4, 3), (2.6, 5.4), (0.6, 6)]],
}


def digit_path(n, cx, cy, size):
    """The digit n, `size` tall, centred on (cx, cy)."""
    u = size / 6
    out = []
    for pl in DIGITS[n]:
        pts = [(cx + (x - 2) * u, cy + (y - 3) * u) for x, y in pl]
        out.append("M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in pts))
    return " ".join(out)


def _poly(pts):
    return "M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in pts)


def _circle(cx, cy, r):
    return (f"M{cx - r:.1f} {cy:.1f} A{r:.1f} {r:.1f} 0 1 0 {cx + r:.1f} {cy:.1f} "
            f"A{r:.1f} {r:.1f} 0 1 0 {cx - r:.1f} {cy:.1f}")


def _polar(cx, cy, r, degrees):
    t = math.radians(degrees)
    return cx + r * math.cos(t), cy + r * math.sin(t)


def _star(cx, cy, r1, r2, n=5, turn=-90):
    """A star of n points, outer radius r1 and inner r2, the first point at `turn` degrees."""
    tips = [_polar(cx, cy, r2 if k % 2 else r1, turn + 180 * k / n) for k in range(2 * n)]
    return _poly(tips + tips[:1])


# ---- the nine tiles of the scorpion tablet (and the nine lamps of its clue) ----

TILE_NAMES = ["sun", "moon", "triangle", "waves", "block", "eye", "cross", "spiral", "drops"]
FIVE_NAMES = ["snake", "hook", "trident", "bird", "flame"]
STONE_NAMES = ["ring", "arrow", "zigzag", "hourglass"]

def tile_glyph(k, cx, cy, s):
    r = s / 2
    if k == 1:  # sun
        rays = " ".join(_poly([(cx + r * 0.55 * math.cos(t), cy + r * 0.55 * math.sin(t)),
                               (cx + r * 0.95 * math.cos(t), cy + r * 0.95 * math.sin(t))])
                        for t in [math.radians(a) for a in range(0, 360, 45)])
        return _circle(cx, cy, r * 0.35) + " " + rays
    if k == 2:  # crescent moon
        return (f"M{cx + r * 0.2:.1f} {cy - r * 0.85:.1f} A{r * 0.85:.1f} {r * 0.85:.1f} 0 1 0 {cx + r * 0.2:.1f} "
                f"{cy + r * 0.85:.1f} A{r * 0.6:.1f} {r * 0.6:.1f} 0 1 1 {cx + r * 0.2:.1f} {cy - r * 0.85:.1f}")
    if k == 3:  # triangle
        return _poly([(cx, cy - r * 0.85), (cx + r * 0.85, cy + r * 0.7), (cx - r * 0.85, cy + r * 0.7),
                      (cx, cy - r * 0.85)])
    if k == 4:  # two waves
        out = []
        for dy in (-0.3, 0.35):
            y = cy + r * dy
            out.append(f"M{cx - r * 0.9:.1f} {y:.1f} Q{cx - r * 0.45:.1f} {y - r * 0.45:.1f} {cx:.1f} {y:.1f} "
                       f"T{cx + r * 0.9:.1f} {y:.1f}")
        return " ".join(out)
    if k == 5:  # square in a square: the block
        return (_poly([(cx - r * 0.8, cy - r * 0.8), (cx + r * 0.8, cy - r * 0.8), (cx + r * 0.8, cy + r * 0.8),
                       (cx - r * 0.8, cy + r * 0.8), (cx - r * 0.8, cy - r * 0.8)]) + " " +
                _poly([(cx, cy - r * 0.45), (cx + r * 0.45, cy), (cx, cy + r * 0.45), (cx - r * 0.45, cy),
                       (cx, cy - r * 0.45)]))
    if k == 6:  # eye
        return (f"M{cx - r * 0.9:.1f} {cy:.1f} Q{cx:.1f} {cy - r * 0.8:.1f} {cx + r * 0.9:.1f} {cy:.1f} "
                f"Q{cx:.1f} {cy + r * 0.8:.1f} {cx - r * 0.9:.1f} {cy:.1f} " + _circle(cx, cy, r * 0.22))
    if k == 7:  # cross
        return (_poly([(cx, cy - r * 0.85), (cx, cy + r * 0.85)]) + " " +
                _poly([(cx - r * 0.85, cy), (cx + r * 0.85, cy)]))
    if k == 8:  # spiral
        pts = []
        for i in range(60):
            t = i / 59 * 4.2 * math.pi
            rr = r * 0.08 + r * 0.8 * i / 59
            pts.append((cx + rr * math.cos(t), cy + rr * math.sin(t)))
        return _poly(pts)
    if k == 9:  # three drops
        out = []
        for dx, dy in ((0, -0.45), (-0.45, 0.35), (0.45, 0.35)):
            out.append(_circle(cx + r * dx, cy + r * dy, r * 0.2))
        return " ".join(out)
    raise ValueError(k)


# ---- the five buttons behind the tablet (and the five marks over the shaft) ----

def five_glyph(k, cx, cy, s):
    r = s / 2
    if k == 1:  # snake: an S
        return (f"M{cx + r * 0.6:.1f} {cy - r * 0.75:.1f} Q{cx - r * 0.9:.1f} {cy - r * 0.6:.1f} {cx:.1f} {cy:.1f} "
                f"T{cx - r * 0.6:.1f} {cy + r * 0.75:.1f}")
    if k == 2:  # scorpion's tail: a hook
        return (f"M{cx - r * 0.5:.1f} {cy + r * 0.8:.1f} L{cx - r * 0.5:.1f} {cy - r * 0.2:.1f} "
                f"Q{cx - r * 0.5:.1f} {cy - r * 0.85:.1f} {cx + r * 0.2:.1f} {cy - r * 0.8:.1f} "
                f"Q{cx + r * 0.8:.1f} {cy - r * 0.7:.1f} {cx + r * 0.5:.1f} {cy - r * 0.15:.1f} "
                f"L{cx + r * 0.75:.1f} {cy - r * 0.35:.1f}")
    if k == 3:  # trident
        return (_poly([(cx, cy + r * 0.85), (cx, cy - r * 0.85)]) + " " +
                f"M{cx - r * 0.65:.1f} {cy - r * 0.75:.1f} L{cx - r * 0.65:.1f} {cy - r * 0.1:.1f} "
                f"Q{cx:.1f} {cy + r * 0.35:.1f} {cx + r * 0.65:.1f} {cy - r * 0.1:.1f} L{cx + r * 0.65:.1f} "
                f"{cy - r * 0.75:.1f}")
    if k == 4:  # bird
        return (f"M{cx - r * 0.9:.1f} {cy - r * 0.2:.1f} Q{cx - r * 0.45:.1f} {cy - r * 0.75:.1f} {cx:.1f} "
                f"{cy + r * 0.2:.1f} Q{cx + r * 0.45:.1f} {cy - r * 0.75:.1f} {cx + r * 0.9:.1f} {cy - r * 0.2:.1f}")
    if k == 5:  # flame
        return (f"M{cx:.1f} {cy - r * 0.9:.1f} Q{cx + r * 0.8:.1f} {cy:.1f} {cx + r * 0.45:.1f} {cy + r * 0.55:.1f} "
                f"Q{cx:.1f} {cy + r * 1.0:.1f} {cx - r * 0.45:.1f} {cy + r * 0.55:.1f} "
                f"Q{cx - r * 0.8:.1f} {cy:.1f} {cx:.1f} {cy - r * 0.9:.1f}")
    raise ValueError(k)


# ---- the four stone buttons (and their picture on the clue) ----

def stone_glyph(k, cx, cy, s):
    r = s / 2
    if k == 1:  # ring
        return _circle(cx, cy, r * 0.6)
    if k == 2:  # the stone arrow
        return (_poly([(cx, cy + r * 0.85), (cx, cy - r * 0.7)]) + " " +
                _poly([(cx - r * 0.5, cy - r * 0.2), (cx, cy - r * 0.8), (cx + r * 0.5, cy - r * 0.2)]))
    if k == 3:  # zigzag
        return _poly([(cx - r * 0.7, cy - r * 0.7), (cx + r * 0.4, cy - r * 0.25), (cx - r * 0.4, cy + r * 0.25),
                      (cx + r * 0.7, cy + r * 0.7)])
    if k == 4:  # hourglass
        return _poly([(cx - r * 0.6, cy - r * 0.75), (cx + r * 0.6, cy - r * 0.75), (cx - r * 0.6, cy + r * 0.75),
                      (cx + r * 0.6, cy + r * 0.75), (cx - r * 0.6, cy - r * 0.75)])
    raise ValueError(k)


def star_path(cx, cy, r1, r2, n=5):
    return _star(cx, cy, r1, r2, n)

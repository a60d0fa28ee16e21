"""Level 6's look: one palette, one light (a warm lamp high on the left), and
the shells every room and close-up stands in."""

import math

from svg import Svg, shade, poly_d, f
from content import art, pic

WALL_LIGHT, WALL, WALL_DARK = "#74907a", "#4e6a57", "#2e4036"
WOOD_LIGHT, WOOD, WOOD_DARK = "#9a6c44", "#6e4a2e", "#3e2818"
FLOOR_LIGHT, FLOOR_DARK = "#8a6440", "#3a281a"
CEIL, CEIL_DARK = "#34423a", "#1e2822"
BRASS_LIGHT, BRASS, BRASS_DARK = "#f3d98a", "#c49a40", "#6e5016"
IRON_LIGHT, IRON, IRON_DARK = "#a8b0b8", "#5e666e", "#2a2e34"
STONE_LIGHT, STONE, STONE_DARK = "#d4ccba", "#9a917e", "#5a5446"
INK = "#2a1a0c"

BACK = (96, 56, 928, 456)   # the back wall of a room: left, top, right, bottom
VANISH = (512, 230)


def room_shell(s):
    l, t, r, b = BACK
    W, H = s.w, s.h
    # ceiling and its beams
    s.poly([(0, 0), (W, 0), (r, t), (l, t)], s.lin([(0, CEIL_DARK), (1, CEIL)]))
    for k in range(1, 6):
        x = l + (r - l) * k / 6
        s.line(x, t, VANISH[0] + (x - VANISH[0]) * 2.6, 0, "#000", 10, 0.25)
    # back wall: plaster with a faint striped paper
    s.rect(l, t, r - l, b - t, s.lin([(0, WALL_LIGHT), (0.6, WALL), (1, WALL_DARK)]))
    wallpaper(s, l, t + 10, r - l, 312 - t - 10)
    s.rect(l, t, r - l, 14, s.lin([(0, "#1a221d"), (1, "#3a4a40")]))
    s.rect(l, t + 14, r - l, 4, "#000", op=0.3)
    # wainscot
    s.rect(l, 318, r - l, b - 318, s.lin([(0, WOOD_LIGHT), (0.2, WOOD), (1, WOOD_DARK)]))
    s.rect(l, 312, r - l, 10, s.lin([(0, "#b8875a"), (1, "#4e321c")]))
    for k in range(8):
        x = l + 14 + k * 103
        s.inset(x, 336, 88, 100, WOOD, 4, 6)
    s.rect(l, b - 10, r - l, 10, s.lin([(0, "#4e321c"), (1, "#22160c")]))
    # side walls, darker as they turn from the light
    s.poly([(0, 0), (l, t), (l, b), (0, 600)], s.lin([(0, shade(WALL, 0.62)), (1, shade(WALL, 0.8))], 0, 0, 1, 0))
    s.poly([(0, 318 * 1.18 - 50), (l, 318), (l, b), (0, 600)], s.lin([(0, shade(WOOD, 0.6)), (1, shade(WOOD, 0.8))], 0, 0, 1, 0))
    s.poly([(W, 0), (r, t), (r, b), (W, 600)], s.lin([(0, shade(WALL, 0.85)), (1, shade(WALL, 0.68))], 0, 0, 1, 0))
    s.poly([(W, 318 * 1.18 - 50), (r, 318), (r, b), (W, 600)], s.lin([(0, shade(WOOD, 0.85)), (1, shade(WOOD, 0.62))], 0, 0, 1, 0))
    s.line(l, t, l, b, "#000", 3, 0.35)
    s.line(r, t, r, b, "#000", 3, 0.25)
    # floor: boards running to the back wall, seams closer with distance
    s.poly([(0, 600), (l, b), (r, b), (W, 600), (W, H), (0, H)], s.lin([(0, FLOOR_DARK), (0.15, shade(FLOOR_LIGHT, 0.8)), (1, FLOOR_DARK)]))
    for k in range(-8, 9):
        xb = 512 + k * 58
        xf = VANISH[0] + (xb - VANISH[0]) * (H - VANISH[1]) / (b - VANISH[1])
        s.line(xb, b, xf, H, "#1a1008", 2, 0.45)
    for k, y in enumerate([470, 490, 518, 556, 604]):
        s.line(0, y, W, y, "#1a1008", 1.5, 0.25)
    s.rect(l, b, r - l, 6, "#000", op=0.3)


def wallpaper(s, x, y, w, h):
    """A faint printed pattern: rows of small diamonds between thin stripes."""
    for k in range(int(w // 40) + 1):
        s.rect(x + k * 40, y, 2, h, "#000", op=0.06)
    for j in range(int(h // 48) + 1):
        for k in range(int(w // 40)):
            cx, cy = x + 20 + k * 40, y + 24 + j * 48 + (12 if k % 2 else 0)
            if cy > y + h - 8:
                continue
            s.path(f"M{cx} {cy - 8}L{cx + 6} {cy}L{cx} {cy + 8}L{cx - 6} {cy}Z", "#e8f0d8", op=0.08)


def lamp(s, x=54, y=150):
    """The lamp on the left wall that lights every room."""
    s.glow(x + 6, y + 10, 300, "#ffd890", 0.22)
    s.poly([(x - 14, y + 30), (x + 22, y + 22), (x + 22, y + 60), (x - 14, y + 70)], s.lin([(0, BRASS), (1, BRASS_DARK)]))
    s.path(f"M{x - 4} {y + 30}Q{x - 6} {y} {x + 4} {y - 8}", None, BRASS_DARK, 5)
    s.ellipse(x + 4, y - 14, 18, 24, s.rad([(0, "#fff6d8"), (0.5, "#ffd070", 0.9), (1, "#ff9a30", 0)]))
    s.ellipse(x + 4, y - 10, 5, 9, "#fffbe8")


def light_and_vignette(s, cx=220, cy=110):
    s.rect(0, 0, s.w, s.h, s.rad([(0, "#ffe8b0", 0.12), (0.5, "#ffe8b0", 0.04), (1, "#ffe8b0", 0)], cx, cy, 700, user=True))
    s.rect(0, 0, s.w, s.h, s.rad([(0, "#000", 0), (0.55, "#000", 0.1), (1, "#000", 0.6)], s.w * 0.45, s.h * 0.42, 700, user=True))


def closeup_shell(s, dado=470, wood=False):
    """A wall seen up close: plaster above a dado rail and panelling below,
    the lamp's light from the upper left."""
    W, H = s.w, s.h
    base = s.lin([(0, WALL_LIGHT), (0.55, WALL), (1, WALL_DARK)], 0, 0, 0.4, 1)
    s.rect(0, 0, W, H, base)
    for k in range(W // 80 + 1):
        s.rect(k * 80, 0, 3, dado, "#000", op=0.06)
    for j in range(dado // 96 + 1):
        for k in range(W // 80 + 1):
            cx, cy = 40 + k * 80, 48 + j * 96 + (24 if k % 2 else 0)
            if cy < dado - 16:
                s.path(f"M{cx} {cy - 16}L{cx + 12} {cy}L{cx} {cy + 16}L{cx - 12} {cy}Z", "#e8f0d8", op=0.08)
    s.rect(0, dado, W, H - dado, s.lin([(0, WOOD_LIGHT), (0.25, WOOD), (1, WOOD_DARK)]))
    s.rect(0, dado - 12, W, 16, s.lin([(0, "#c0905e"), (1, "#4a2e18")]))
    for k in range(5):
        s.inset(24 + k * 206, dado + 26, 180, H - dado - 10, WOOD, 6, 8)


def finish(s, cx=160, cy=60):
    """The lamp's light over everything drawn, dark towards the far corner."""
    light_and_vignette(s, cx, cy)


def hot(w, h):
    return {"rect": True, "width": w, "height": h, "color": "#00000000"}


def closeup_frames(name, draw, spans=(1, 2)):
    """A close-up's two backgrounds, shut and open: `draw(s, open_)` on the
    wall, each its own art, placed on the frames of `spans`."""
    out = []
    for open_, span in zip((False, True), spans):
        s = Svg(1024, 640)
        closeup_shell(s)
        draw(s, open_)
        finish(s)
        out.append(pic(art(f"{name}_{'open' if open_ else 'shut'}", s), 1024, 640, frames=span))
    return out

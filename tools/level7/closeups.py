"""Backgrounds of level 7's close-ups: the same sandstone, seen near, with a
ledge below, torchlight from the upper left and a darkening at the edges."""

from svg import Art, FLOOR, blocks, rect, torchlight, vignette, line, poly
import parts

W, H = 1024, 640


def wall(seed, ledge=True):
    a = Art(W, H)
    for o in blocks(a, 0, 0, W, H, 150, 72, seed, edge=1.4):
        a.add(o)
    if ledge:
        a.add(poly([(0, 580), (W, 580), (W, H), (0, H)], fill=a.lin([(0, "#6e5a40"), (1, "#2a2016")])))
        a.add(line([(0, 580), (W, 580)], stroke="#d8bf90", sw=3, op=0.45))
        a.add(rect(0, 583, W, 10, fill="#000000", op=0.3))
    return a


def floor(seed):
    a = Art(W, H)
    for o in blocks(a, 0, 0, W, H, 220, 150, seed, palette=FLOOR + ["#4d3d2b"], offset=0.35, edge=1.6):
        a.add(o)
    return a


def dark(seed):
    """Inside a niche: rough dark stone close by."""
    a = Art(W, H)
    for o in blocks(a, 0, 0, W, H, 180, 90, seed, palette=["#4a3c2c", "#3e3224", "#544432"], edge=1.2):
        a.add(o)
    a.add(poly([(0, 470), (W, 470), (W, H), (0, H)], fill=a.lin([(0, "#6a563c"), (1, "#2a2016")])))
    a.add(line([(0, 470), (W, 470)], stroke="#c9ad80", sw=3, op=0.4))
    return a


def finish(a, light=(220, 40), strength=0.26, edge=0.6):
    a.add(torchlight(a, W, H, light[0], light[1], strength))
    a.add(vignette(a, W, H, edge))
    return a

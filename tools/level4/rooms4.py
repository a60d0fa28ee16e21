"""Level 4's four rooms: their pictures, the pieces a room shows once an
item is placed or found, and where each close-up's trigger lies."""

from content4 import art, full, hot
from objects4 import (cross_box, desk, exit_door, finish, hatch, lamp_pillar, monster, panel_lock, pedestal, pillar,
                      ring_panel, room_shell, stool, tile_grid, urn, urn_lid, wall_box, chains_on_wall)
from svgkit import BRONZE, INK, IRON, STONE, Svg, circle_path, contact_shadow, glow, mix

import items4


def place(s, x, y, k, draw, *args):
    """Draws a canvas-sized object at (x, y), scaled by k."""
    s.group(f"translate({x} {y}) scale({k})", lambda g: draw(g, *args))


def crop(background, x, y, w, h, extra=None):
    """A piece of a room's picture, w x h from (x, y), with `extra` drawn on
    it: a placed or missing part that covers exactly what lies there."""
    s = Svg(1024, 640)  # drawn as the whole room...
    s.group(f"translate({-x} {-y})", background)
    if extra:
        s.group(f"translate({-x} {-y})", extra)
    s.w, s.h = w, h  # ...and cut to the piece
    return s


# ---- room 1: the desk, the number panel and two jars ----

def r1_background(s):
    room_shell(s, 11, torches=[(236, 150)])
    place(s, 560, 116, 0.95, ring_panel)
    place(s, 130, 300, 0.95, desk)
    place(s, 640, 330, 0.6, urn)
    place(s, 640 + 40 * 0.6, 330 + (26 - 36) * 0.6, 0.6, urn_lid)
    place(s, 800, 362, 0.5, urn, True)
    place(s, 815, 432, 0.44, tile_grid, [1, 1, 2, 1, 1, 2, 1, 2, 2, 1, 2, 2, 1, 2, 2, 1])
    finish(s, 0.75, (0.3, 0.28))


def room1(c):
    s = Svg(1024, 640)
    r1_background(s)
    c.symbol("g4_r1", **{"class": "g4_r1", "children": [full(c.art("r1_room", s))]})
    return [hot(c, "t_r1_wall", 556, 112, 226, 170), hot(c, "t_r1_desk", 128, 296, 346, 232),
            hot(c, "t_r1_z1", 636, 306, 128, 208), hot(c, "t_r1_z2", 798, 350, 108, 168)]


# ---- room 2: the exit door, the monster, the pillar, the seat, the ring ----

def r2_background(s, open_door=False):
    room_shell(s, 21, torches=[(372, 180), (652, 180)])
    place(s, 160, 104, 0.55, monster, False)
    place(s, 690, 120, 0.97, pillar)
    s.rect(410, 64, 204, 46, s.lin([(0, STONE[0]), (1, STONE[2])]), INK, 2.5, 5)
    for x in (452, 512, 572):
        s.circle(x, 87, 12, s.rad([(0, BRONZE[0]), (1, BRONZE[2])], fx=0.35, fy=0.35), INK, 2)
    place(s, 410, 117, 0.85, exit_door, open_door)
    s.poly([(396, 440), (628, 440), (640, 470), (384, 470)], s.lin([(0, STONE[0]), (1, STONE[2])]), INK, 2.5)
    for k in range(5):
        s.line(414 + k * 46, 452, 434 + k * 46, 458, STONE[2], 3, 0.7)
    place(s, 790, 430, 0.6, stool)
    # The iron ring in the wall's foot by the corner.
    s.rect(170, 380, 50, 20, s.lin([(0, IRON[1]), (1, IRON[2])]), INK, 2, 4)
    s.path(circle_path(195, 414, 20) + circle_path(195, 414, 13), s.lin([(0, IRON[0]), (1, IRON[2])], 0, 0, 1, 1),
           INK, 2, extra=' fill-rule="evenodd"')
    finish(s, 0.75, (0.5, 0.3))


def room2(c):
    closed, opened = Svg(1024, 640), Svg(1024, 640)
    r2_background(closed)
    r2_background(opened, True)

    def empty_ring(s):
        s.rect(170, 380, 50, 20, s.lin([(0, IRON[1]), (1, IRON[2])]), INK, 2, 4)
        s.circle(195, 390, 5, "#111")
        s.path("M186 404 l6 10 M206 402 l-4 12", None, "#2a1e14", 2, 0.7)
    ring_patch = crop(r2_background, 160, 372, 70, 70, empty_ring)
    fang = Svg(20, 26)
    fang.path("M2 2 L10 24 L18 3 Z", "#f4ecd8", INK, 1.5)
    btn = Svg(48, 48)
    items4.btnblock_face(btn)
    c.symbol("g4_r2", **{"class": "g4_r2", "frames": 2, "children": [
        full(c.art("r2_room", closed), frames=1),
        full(c.art("r2_room_open", opened), frames=2),
        hot(c, "doorop", 432, 140, 160, 292, frames=2),
        art(c.art("r2_fang", fang), 20, 26, name="ya", x=259, y=207, mouse=False),
        art(c.art("r2_ring_gone", ring_patch), 70, 70, name="ring", x=160, y=372, mouse=False),
        art(c.art("r2_button", btn), 48, 48, name="btn", x=724, y=265, mouse=False),
        hot(c, "t_r2_doortop", 410, 60, 204, 54),
        hot(c, "t_r2_doordown", 392, 438, 240, 36),
    ]})
    return [hot(c, "t_r2_monster", 156, 100, 172, 160), hot(c, "t_r2_zu2", 688, 118, 120, 354),
            hot(c, "t_r2_dun", 786, 424, 140, 110), hot(c, "t_r2_corner", 146, 364, 100, 86)]


# ---- room 3: the tiles, the lock panel, the chains, the box, the desk ----

def stone_desk(s):
    """The stone desk of room 3, 300 x 190, feet at y = 190."""
    contact_shadow(s, 150, 186, 150, 12)
    s.rect(20, 30, 260, 150, s.lin([(0, STONE[0]), (0.5, STONE[1]), (1, STONE[2])], 0, 0, 1, 0), INK, 3)
    s.poly([(0, 30), (300, 30), (284, 0), (16, 0)], s.lin([(0, mix(STONE[0], "#ffffff", 0.2)), (1, STONE[1])]), INK, 3)
    s.rect(60, 60, 180, 90, s.lin([(0, STONE[2]), (1, STONE[1])]), INK, 2, 6)
    s.rect(10, 172, 280, 18, s.lin([(0, STONE[1]), (1, STONE[2])]), INK, 3, 3)


def r3_background(s, chains=True):
    room_shell(s, 31, torches=[(520, 150)])
    place(s, 160, 108, 1.0, tile_grid, [2] * 16)
    place(s, 362, 120, 0.9, panel_lock)
    if chains:
        place(s, 560, 70, 0.9, chains_on_wall)
    else:
        s.rect(578, 70, 108, 31, s.lin([(0, IRON[0]), (1, IRON[2])]), INK, 2.5, 4)
    place(s, 760, 150, 0.6, wall_box)
    place(s, 300, 326, 0.97, stone_desk)
    finish(s, 0.75, (0.5, 0.28))


def room3(c):
    s = Svg(1024, 640)
    r3_background(s)
    hooks = crop(lambda g: r3_background(g, False), 552, 66, 160, 260)
    handle = Svg(60, 30)
    handle.rect(2, 10, 50, 10, handle.lin([(0, IRON[0]), (1, IRON[2])]), INK, 2, 4)
    handle.rect(44, 4, 14, 22, handle.lin([(0, IRON[1]), (1, IRON[2])]), INK, 2, 3)
    budao = Svg(112.3, 112.6)
    items4.budao(budao)
    c.symbol("g4_r3", **{"class": "g4_r3", "children": [
        full(c.art("r3_room", s)),
        art(c.art("r3_hooks", hooks), 160, 260, name="chain", x=552, y=66, mouse=False),
        art(c.art("r3_handle", handle), 60, 30, name="handle", x=782, y=178, mouse=False),
        art("art/items/g4_budao.svg", 56, 56, name="budao", x=424, y=276, mouse=False),
    ]})
    return [hot(c, "t_r3_wallleft", 156, 104, 168, 168), hot(c, "t_r3_wall", 358, 116, 134, 134),
            hot(c, "t_r3_chains", 556, 64, 152, 252), hot(c, "t_r3_wb", 756, 146, 100, 84),
            hot(c, "t_r3_desk", 298, 326, 296, 188)]


# ---- room 4: the chained door, the cross box, the base, the lamp ----

def r4_background(s):
    room_shell(s, 41, torches=[(395, 150)])
    place(s, 160, 140, 1.0, hatch)
    place(s, 430, 110, 0.8, cross_box)
    place(s, 560, 330, 0.85, pedestal)
    place(s, 800, 110, 0.9, lamp_pillar)
    finish(s, 0.75, (0.4, 0.28))


def room4(c):
    s = Svg(1024, 640)
    r4_background(s)
    crank = Svg(60, 60)
    crank.rect(26, 26, 30, 8, crank.lin([(0, IRON[0]), (1, IRON[2])]), INK, 1.5, 3)
    crank.circle(30, 30, 8, IRON[1], INK, 1.5)
    crank.rect(48, 14, 8, 22, "#7a4a26", INK, 1.5, 3)
    chain = Svg(40, 130)
    for k in range(8):
        chain.ellipse(20, 8 + k * 16, 5, 9, None, IRON[1], 3)
    ring = Svg(84, 28)
    ring.path("M4 14 a38 11 0 1 0 76 0 a38 11 0 1 0 -76 0 z M14 14 a28 6 0 1 0 56 0 a28 6 0 1 0 -56 0 z",
              ring.lin([(0, IRON[0]), (1, IRON[2])]), INK, 1.5, extra=' fill-rule="evenodd"')
    crystal = Svg(70, 80)
    glow(crystal, 35, 40, 40, "#bff4ff", 0.8)
    crystal.poly([(35, 8), (50, 30), (44, 66), (26, 66), (20, 30)],
                 crystal.lin([(0, "#ffffff"), (1, "#5ab8d8")], 0, 0, 1, 1), INK, 1.5)
    c.symbol("g4_r4", **{"class": "g4_r4", "children": [
        full(c.art("r4_room", s)),
        art(c.art("r4_crank", crank), 60, 60, name="handle", x=146, y=230, mouse=False),
        art(c.art("r4_chain", chain), 40, 130, name="chain", x=258, y=156, mouse=False),
        art(c.art("r4_ring", ring), 84, 28, name="ring", x=611, y=347, mouse=False),
        art(c.art("r4_crystal", crystal), 70, 80, name="suozi", x=819, y=140, mouse=False),
    ]})
    return [hot(c, "t_r4_door", 140, 136, 224, 248), hot(c, "t_r4_wb", 426, 106, 128, 128),
            hot(c, "t_r4_base", 556, 326, 194, 176), hot(c, "t_r4_zu", 796, 104, 116, 372)]


ROOMS = {"r1": room1, "r2": room2, "r3": room3, "r4": room4}

"""Level 4's twenty close-ups: each view's frames, labels, hot spots,
moving parts and the pictures of what is found in it. Clues are placed as
parts of their own, so the tests can read them as a player sees them."""

import math

from content4 import art, full, hot, item_pic, sym
from objects4 import (closeup_wall, cross_box, digits_plate, exit_door, finish, hatch, lamp_pillar, monster,
                      panel_lock, pedestal, pillar, stool, urn, urn_lid)
from rooms4 import place, stone_desk
from svgkit import (BRONZE, INK, IRON, JADE, MORTAR, STONE, WOOD, Svg, arrow_pts, bevel_rect, circle_path,
                    contact_shadow, glow, mix, star_points, stone_blocks, text_path)

import items4

# The sixteen tiles of r3-wallleft, and the same faces painted on the jar.
TILE = 96
TILE_FACES = {1: "tile_sun", 2: "tile_plain"}
# The jar's painting, tile by tile: face 1 where the wall's tile must show its sun.
JAR_PATTERN = [1, 1, 2, 1, 1, 2, 1, 2, 2, 1, 2, 2, 1, 2, 2, 1]
# The carved arrows of the threshold, left to right, as turns of one arrow
# pointing right (screen degrees, y down).
THRESHOLD_TURNS = [90, 180, 0, 180, -90]
DIAL_FACES = 7          # the last face is never shown
DESK_CLUE_FACE = 5      # the face engraved on the desk's rim


def view(c, name, frames=1, labels=None, children=(), **extra):
    fields = {"class": name, "frames": frames, "children": list(children)}
    if labels:
        fields["labels"] = labels
    fields.update(extra)
    c.symbol(name, **fields)


def picture(c, name, draw, *args, **kw):
    """A full-view picture drawn by `draw`, placed with `kw` (its frames)."""
    s = Svg(1024, 640)
    draw(s, *args)
    return full(c.art(name, s), **kw)


# ---- r1-desk: four wheels, the fourth turned away in depth ----

def wheel_svg(c):
    s = Svg(90, 130)
    s.rect(0, 0, 90, 130, s.lin([(0, BRONZE[2]), (0.25, BRONZE[0]), (0.5, "#fff0c0"), (0.75, BRONZE[1]),
                                  (1, BRONZE[2])]), INK, 3, 10)
    for y in (10, 120):
        s.line(8, y, 82, y, BRONZE[2], 2, 0.8)
    s.rect(10, 26, 70, 78, "#f4e6c4", INK, 2, 6)
    s.rect(10, 26, 70, 14, "#000", None, 0, 6, op=0.15)
    return c.art("wheel", s)


def desk_front(s, open_=False):
    closeup_wall(s, 101, floor_y=600)
    contact_shadow(s, 512, 604, 480, 24)
    s.rect(40, 40, 944, 60, s.lin([(0, "#b07a46"), (1, WOOD[2])]), INK, 4, 8)
    s.line(60, 52, 964, 52, "#f0c08a", 3, 0.5)
    s.rect(70, 100, 884, 500, s.lin([(0, WOOD[1]), (1, WOOD[2])], 0, 0, 1, 1), INK, 4)
    for x in range(90, 950, 60):
        s.line(x, 104, x + 14, 596, "#3a2412", 1.5, 0.25)
    # The dial plate, its right end bent back where the fourth wheel sits.
    bevel_rect(s, 150, 120, 400, 180, BRONZE, 12)
    s.poly([(550, 120), (660, 150), (660, 270), (550, 300)], s.lin([(0, BRONZE[1]), (1, BRONZE[2])], 0, 0, 1, 0),
           INK, 3)
    # The drawer.
    if open_:
        s.rect(150, 340, 400, 200, "#1a0f06", INK, 3)
        s.poly([(130, 360), (570, 360), (600, 560), (100, 560)], s.lin([(0, "#7a4a26"), (1, "#3e2410")]), INK, 3)
        s.poly([(150, 380), (550, 380), (570, 540), (130, 540)], s.lin([(0, "#2a1808"), (1, "#4a2c14")]), INK, 2)
        s.rect(100, 560, 500, 30, s.lin([(0, WOOD[0]), (1, WOOD[2])]), INK, 3, 4)
        s.rect(310, 566, 80, 16, BRONZE[1], INK, 2, 6)
    else:
        s.rect(150, 340, 400, 200, s.lin([(0, "#8a5a32"), (1, "#4a2c14")], 0, 0, 1, 1), INK, 3, 6)
        s.rect(156, 346, 388, 10, "#f0c08a", None, 0, 4, op=0.25)
        s.rect(300, 420, 100, 28, s.lin([(0, BRONZE[0]), (1, BRONZE[2])]), INK, 3, 10)
    # The little cabinet with its lock.
    s.rect(690, 130, 230, 420, s.lin([(0, "#7a4a26"), (1, "#3e2410")], 0, 0, 1, 1), INK, 3, 6)
    s.rect(706, 146, 198, 388, None, "#2a1808", 3, 4)
    s.rect(770, 290, 70, 100, s.lin([(0, IRON[0]), (1, IRON[2])]), INK, 3, 8)
    s.circle(805, 325, 9, "#0e0c0a")
    s.rect(801, 330, 8, 30, "#0e0c0a", None, 0, 2)
    finish(s, 0.45)


def r1_desk(c):
    wheel = c.symbol("l4_wheel", children=[
        art(wheel_svg(c), 90, 130),
        {"name": "num", "text": "0", "x": 10, "y": 33, "width": 70, "height": 64, "size": 56, "bold": True,
         "align": "center", "color": "#2a1a08"}])
    wheels = [sym(f"n{k + 1}", wheel, x=190 + k * 120, y=145, mouseChildren=False) for k in range(3)]
    wheels.append(sym("n4", wheel, x=565, y=148, mouseChildren=False, pose={"rotationY": 38}))
    view(c, "g4_r1_desk", 2, {"open": 2}, [
        picture(c, "desk_closed", desk_front, frames=1), picture(c, "desk_open", desk_front, True, frames=2), *wheels,
        item_pic(c, "g4_screwd", 294, 400, frames=2)])
    return [hot(c, "t_r1_guice", 690, 130, 230, 420)]


# ---- r1-guice: the cabinet inside the desk ----

def cabinet(s, open_=False):
    s.rect(0, 0, 1024, 640, s.lin([(0, WOOD[1]), (1, WOOD[2])], 0, 0, 1, 1))
    for x in range(0, 1024, 70):
        s.line(x, 0, x + 20, 640, "#2a1808", 2, 0.3)
    s.rect(262, 60, 500, 520, "#1a0f06", INK, 4, 6)
    if open_:
        s.rect(282, 80, 460, 480, s.lin([(0, "#140a04"), (1, "#3a2210")]), None, 0)
        s.rect(282, 380, 460, 24, s.lin([(0, WOOD[0]), (1, WOOD[2])]), INK, 3)
        contact_shadow(s, 512, 384, 90, 10)
        s.poly([(262, 60), (170, 30), (170, 610), (262, 580)], s.lin([(0, "#6a3e1e"), (1, "#3a2210")], 0, 0, 1, 0),
               INK, 3)
    else:
        s.rect(272, 70, 480, 500, s.lin([(0, "#9a6438"), (0.5, WOOD[1]), (1, WOOD[2])], 0, 0, 1, 1), INK, 3, 4)
        s.rect(300, 100, 424, 440, None, "#2a1808", 4, 6)
        s.rect(442, 240, 140, 190, s.lin([(0, IRON[0]), (0.5, IRON[1]), (1, IRON[2])], 0, 0, 1, 1), INK, 3, 12)
        s.circle(512, 300, 20, "#0a0806", INK, 2)
        s.rect(504, 310, 16, 64, "#0a0806", None, 0, 4)
        for x, y in ((458, 256), (566, 256), (458, 414), (566, 414)):
            s.circle(x, y, 6, IRON[0], INK, 1.5)
    finish(s, 0.5)


def r1_guice(c):
    view(c, "g4_r1_guice", 2, {"opened": 2}, [
        picture(c, "guice_closed", cabinet, frames=1), picture(c, "guice_open", cabinet, True, frames=2),
        hot(c, "area", 432, 230, 160, 210, frames=1),
        item_pic(c, "g4_ya", 456, 280, frames=2)])


# ---- r1-wall: the number and its four rings ----

OPS = ["+2", "/2", "-2", "x2"]


def ring_svg(c):
    s = Svg(132, 132)
    s.circle(66, 66, 62, s.lin([(0, IRON[0]), (0.5, IRON[1]), (1, IRON[2])], 0, 0, 1, 1), INK, 3)
    s.circle(66, 66, 46, s.rad([(0, IRON[1]), (1, IRON[2])], fx=0.35, fy=0.35), INK, 2)
    for k in range(8):
        a = math.radians(k * 45)
        s.line(66 + 50 * math.cos(a), 66 + 50 * math.sin(a), 66 + 60 * math.cos(a), 66 + 60 * math.sin(a),
               "#1a1d20", 3)
    s.poly([(66, 8), (74, 22), (58, 22)], BRONZE[0], INK, 1.5)
    s.circle(66, 66, 14, BRONZE[1], INK, 2)
    return c.art("ring_dial", s)


def wall_panel(s, opened=False):
    closeup_wall(s, 111)
    s.rect(172, 66, 696, 540, "#000", None, 0, 16, op=0.4)
    bevel_rect(s, 160, 56, 704, 530, BRONZE, 16, 6, 4)
    s.rect(392, 90, 240, 130, "#120c06", INK, 4, 10)
    for k, op in enumerate(OPS):
        x = 222 + k * 150
        s.rect(x, 236, 100, 60, s.lin([(0, "#3a2a14"), (1, "#1a1008")]), INK, 2.5, 8)
        s.path(text_path(op, x + 22, 250, 32, 0.2, 0.2), "#f0d890")
    if opened:
        glow(s, 512, 155, 260, "#aaffb0", 0.4)
        s.rect(392, 90, 240, 130, None, "#c8ffb0", 5, 0.8, extra=' rx="10"')
    finish(s, 0.5)


def r1_wall(c):
    ring = c.symbol("l4_numring", children=[art(ring_svg(c), 132, 132, x=-66, y=-66)])
    view(c, "g4_r1_wall", 2, {"opened": 2}, [
        picture(c, "wall_panel", wall_panel, frames=1), picture(c, "wall_panel_open", wall_panel, True, frames=2),
        *[sym(f"ring_{k + 1}", ring, x=272 + k * 150, y=420, mouseChildren=False) for k in range(4)],
        {"name": "numbox", "text": "515", "x": 402, "y": 110, "width": 220, "height": 90, "size": 76, "bold": True,
         "align": "center", "color": "#ffd27a"}])


# ---- r1-z1 and r1-z2: the two jars ----

def jar_bg(s, painted=False):
    closeup_wall(s, 121, floor_y=520)
    place(s, 352, 100, 1.6, urn, painted)
    finish(s, 0.5)


def r1_z1(c):
    lid = Svg(192, 80)
    lid.group("scale(1.6)", urn_lid)
    rest_x, rest_y = 416, 87
    view(c, "g4_r1_z1", 5, None, [
        picture(c, "jar_bg", jar_bg),
        item_pic(c, "g4_qian", 452, 40, frames=5),
        art(c.art("jar_lid", lid), 192, 80, x=rest_x, y=rest_y, mouse=False,
            keys=[{"frame": 1, "x": rest_x, "y": rest_y, "rotation": 0},
                  {"frame": 3, "x": 560, "y": 30, "rotation": 14},
                  {"frame": 5, "x": 700, "y": 466, "rotation": 6}]),
        hot(c, "trigger", rest_x, rest_y - 20, 192, 110, frames=1)])


def r1_z2(c):
    """The picture-only close-up of the second jar: its painting is the
    wall's tile pattern in the wall's own faces."""
    cell, gap = 34, 4
    x0, y0 = 512 - (4 * cell + 3 * gap) / 2, 338
    cells = []
    for k, face in enumerate(JAR_PATTERN):
        cells.append(art(f"art/level4/{TILE_FACES[face]}.svg", cell, cell, name=f"c{k}",
                         x=x0 + (k % 4) * (cell + gap), y=y0 + (k // 4) * (cell + gap), mouse=False))
    clue = c.symbol("l4_jar_painting", children=cells)
    return [picture(c, "jar2_bg", jar_bg, True), sym("painting", clue, x=0, y=0, mouse=False)]


# ---- r2-corner: the ring in the wall ----

def corner(s, ring_in=True):
    stone_blocks(s, 0, 0, 1024, 520, 186, 96, 131)
    s.poly([(0, 0), (200, 0), (200, 520), (0, 640)], "#000", None, 0, 0.35)
    from svgkit import floor_tiles
    floor_tiles(s, 520, 640, 512, 2, 5, seed=132)
    s.rect(0, 490, 1024, 30, s.lin([(0, "#000", 0), (1, "#000", 0.5)]))
    s.rect(452, 200, 120, 46, s.lin([(0, IRON[0]), (1, IRON[2])]), INK, 3, 8)
    if ring_in:
        s.path(circle_path(512, 320, 84) + circle_path(512, 320, 56), s.lin([(0, IRON[0]), (0.5, IRON[1]), (1, IRON[2])],
                                                                             0, 0, 1, 1), INK, 4, extra=' fill-rule="evenodd"')
        s.path("M450 270 A70 70 0 0 1 540 246", None, "#e8eef2", 5, 0.5)
        contact_shadow(s, 520, 410, 70, 10, 0.4)
    else:
        s.circle(512, 223, 12, "#0a0806")
        s.path("M490 250 l16 40 M540 248 l-12 44 M500 300 l30 6", None, "#2a1e14", 4, 0.6)
    finish(s, 0.5)


def r2_corner(c):
    view(c, "g4_r2_corner", 2, {"off": 2}, [
        picture(c, "corner_ring", corner, frames=1), picture(c, "corner_off", corner, False, frames=2),
        hot(c, "area", 420, 200, 184, 210, frames=1),
        item_pic(c, "g4_ring", 456, 264)])


# ---- r2-doordown: the carved arrows of the threshold ----

def threshold(s):
    stone_blocks(s, 0, 0, 1024, 200, 186, 96, 141)
    s.rect(0, 150, 1024, 50, s.lin([(0, "#000", 0), (1, "#000", 0.45)]))
    s.poly([(0, 200), (1024, 200), (1024, 640), (0, 640)], s.lin([(0, mix(STONE[0], "#ffffff", 0.1)), (1, STONE[2])]))
    s.rect(40, 260, 944, 300, s.lin([(0, STONE[0]), (1, STONE[1])]), INK, 4, 12)
    s.line(60, 272, 964, 272, "#f4e0c0", 3, 0.4)
    s.rect(40, 200, 944, 60, "#140c06", INK, 3)
    finish(s, 0.5)


def arrow_mark_svg(c):
    s = Svg(110, 110)
    # Cut into the stone: a dark groove all round, the same whichever way it points.
    s.poly(arrow_pts(55, 55, 100, "right"), "#000", None, 0, 0.3)
    s.poly(arrow_pts(55, 55, 92, "right"), s.rad([(0, STONE[2]), (1, "#3a2a1c")]), INK, 3)
    return c.art("arrow_mark", s)


def r2_doordown(c):
    mark = c.symbol("l4_arrow_mark", children=[art(arrow_mark_svg(c), 110, 110, x=-55, y=-55)])
    marks = [sym(f"mark{k + 1}", mark, x=192 + k * 160, y=410, rotation=t, mouse=False)
             for k, t in enumerate(THRESHOLD_TURNS)]
    clue = c.symbol("l4_threshold_marks", children=marks)
    return [picture(c, "threshold", threshold), sym("marks", clue, x=0, y=0, mouse=False)]


# ---- r2-doortop: three studs, each showing its digit ----

def lintel(s):
    stone_blocks(s, 0, 0, 1024, 640, 186, 96, 151)
    s.rect(120, 220, 784, 220, "#000", None, 0, 10, op=0.4)
    bevel_rect(s, 110, 210, 784, 220, STONE, 12, 6, 4)
    for x in (312, 512, 712):
        s.circle(x + 6, 326, 56, "#000", None, 0, 0.35)
        s.circle(x, 320, 54, s.rad([(0, BRONZE[0]), (0.7, BRONZE[1]), (1, BRONZE[2])], fx=0.35, fy=0.35), INK, 4)
        s.circle(x, 320, 30, None, BRONZE[2], 3)
    s.path("M0 600 C200 560 824 560 1024 600 L1024 640 L0 640 Z", "#120c07")
    finish(s, 0.5)


def r2_doortop(c):
    shine = Svg(140, 140)
    glow(shine, 70, 70, 70, "#fff2b0", 0.95)
    spot = c.symbol("l4_stud_light", children=[art(c.art("stud_light", shine), 140, 140, x=-70, y=-70)])
    plate = Svg(180, 130)
    plate.rect(0, 0, 180, 130, plate.lin([(0, "#2a1c10"), (1, "#120a04")]), BRONZE[1], 4, 14)
    box = c.symbol("l4_digit_plate", children=[
        art(c.art("digit_plate", plate), 180, 130),
        {"name": "numbox", "text": "", "x": 0, "y": 14, "width": 180, "height": 100, "size": 88, "bold": True,
         "align": "center", "color": "#ffe9a8"}])
    view(c, "g4_r2_doortop", 14, None, [
        picture(c, "lintel", lintel),
        *[sym(f"b{k + 1}", spot, x=312 + k * 200, y=320, mouseChildren=False) for k in range(3)],
        sym("numbox", box, x=422, y=40, alpha=0, mouse=False,
            keys=[{"frame": 1, "alpha": 0}, {"frame": 3, "alpha": 1}, {"frame": 10, "alpha": 1},
                  {"frame": 14, "alpha": 0}])])


# ---- r2-dun: the stone seat and its star ----

def seat(s, open_=False):
    closeup_wall(s, 161, floor_y=430)
    place(s, 226, 170, 2.6, stool)
    if open_:
        s.ellipse(512, 300, 200, 60, s.rad([(0, "#0c0804"), (1, "#2a1e14")]), INK, 3)
        s.poly([(700, 250), (930, 300), (900, 360), (690, 330)], s.lin([(0, STONE[0]), (1, STONE[2])]), INK, 3)
    finish(s, 0.5)


def r2_dun(c):
    flat = Svg(180, 90)
    flat.poly([(90 + x * 0.96, 45 + y * 0.42) for x, y in
               [(px - 90, py - 90) for px, py in star_points(90, 90, 90, 38)]],
              flat.lin([(0, BRONZE[0]), (1, BRONZE[2])], 0, 0, 1, 1), INK, 3)
    star = c.symbol("l4_star_placed", children=[art(c.art("star_placed", flat), 180, 90)])
    view(c, "g4_r2_dun", 3, {"ready": 2, "open": 3}, [
        picture(c, "seat", seat, frames=[1, 2]), picture(c, "seat_open", seat, True, frames=3),
        hot(c, "area", 410, 246, 204, 110, frames=1),
        sym("star", star, x=422, y=256, frames=2, mouseChildren=False),
        item_pic(c, "g4_gang", 456, 236, frames=3)])


# ---- r2-monster: the head and its missing fang ----

def monster_face(s, open_=False):
    closeup_wall(s, 171, cols=(mix(STONE[0], JADE[1], 0.15), STONE[1], STONE[2]))
    s.ellipse(530, 330, 300, 280, "#000", None, 0, 0.35)
    place(s, 227, 40, 1.9, monster, open_)
    if open_:
        s.path("M360 400 C440 380 584 380 664 400 L648 560 C580 590 444 590 376 560 Z", "#0a0504", INK, 4)
        s.path("M402 400 L424 470 L446 398 Z M578 398 L600 470 L622 400 Z", "#f4ecd8", INK, 3)
    finish(s, 0.5)


def r2_monster(c):
    odd = c.symbol("l4_odd_coming_out", frames=12, children=[
        art("art/items/g4_budao.svg", 112.3, 112.6,
            keys=[{"frame": 1, "y": 40, "scale": 0.5, "x": 28, "alpha": 0.4},
                  {"frame": 12, "y": 0, "scale": 1, "x": 0, "alpha": 1}])])
    view(c, "g4_r2_monster", 2, {"opened": 2}, [
        picture(c, "monster_shut", monster_face, frames=1), picture(c, "monster_open", monster_face, True, frames=2),
        hot(c, "area", 562, 384, 76, 100, frames=1),
        sym("g4_budao", odd, x=456, y=420, frames=2, mouseChildren=False)])


# ---- r2-zu2: the pillar and its stone button ----

def pillar_face(s):
    closeup_wall(s, 181, floor_y=560)
    place(s, 416, 0, 1.6, pillar)
    finish(s, 0.5)


def r2_zu2(c):
    button = Svg(76, 76)
    items4.btnblock_face(button)
    btn = c.symbol("l4_button_placed", children=[art(c.art("button_placed", button), 76, 76)])
    niche = Svg(124, 110)
    niche.rect(0, 0, 124, 110, niche.lin([(0, "#0c0804"), (1, "#2a1e14")]), INK, 3, 6)
    slab = Svg(124, 110)
    slab.rect(0, 0, 124, 110, slab.lin([(0, STONE[0]), (1, STONE[2])], 0, 0, 1, 1), INK, 3, 6)
    slab.line(10, 8, 114, 8, "#f4e0c0", 2, 0.4)
    lower = Svg(200, 140)
    lower.group("translate(-412 -460)", lambda g: place(g, 416, 0, 1.6, pillar))
    view(c, "g4_r2_zu2", 16, {"ready": 6}, [
        picture(c, "pillar", pillar_face),
        art(c.art("pillar_niche", niche), 124, 110, x=450, y=346, frames=[6, 16], mouse=False),
        item_pic(c, "g4_key1", 456, 344, frames=16),
        art(c.art("pillar_slab", slab), 124, 110, x=450, y=346, frames=[1, 15], mouse=False,
            keys=[{"frame": 1, "y": 346}, {"frame": 10, "y": 346}, {"frame": 15, "y": 450}]),
        art(c.art("pillar_lower", lower), 200, 140, x=412, y=460, mouse=False),
        hot(c, "area", 462, 228, 100, 100, frames=[1, 5]),
        sym("btnblock", btn, x=474, y=240, frames=[6, 16], mouseChildren=False,
            keys=[{"frame": 6, "x": 474, "y": 240, "scale": 1}, {"frame": 10, "x": 480, "y": 246, "scale": 0.84}])])


# ---- r3-chains ----

def chains_bg(s):
    closeup_wall(s, 191)
    s.rect(378, 22, 268, 70, s.lin([(0, IRON[0]), (1, IRON[2])]), INK, 4, 8)
    for x in (410, 614):
        s.circle(x, 56, 10, IRON[0], INK, 2)
    finish(s, 0.5)


def chains_hanging(c):
    s = Svg(1024, 640)
    for x in (442, 582):
        s.line(x + 8, 100, x + 8, 470, "#000", 14, 0.25)
        for k in range(14):
            y = 100 + k * 26
            if k % 2 == 0:
                s.ellipse(x, y, 13, 20, None, IRON[1], 7)
                s.path(f"M{x - 9} {y - 10} A13 20 0 0 1 {x} {y - 20}", None, IRON[0], 3, 0.7)
            else:
                s.rect(x - 4, y - 18, 8, 36, s.lin([(0, IRON[0]), (1, IRON[2])], 0, 0, 1, 0), INK, 1.5, 4)
    s.rect(400, 456, 224, 44, s.lin([(0, IRON[1]), (1, IRON[2])]), INK, 3, 6)
    s.rect(490, 440, 44, 90, s.lin([(0, BRONZE[0]), (1, BRONZE[2])]), INK, 3, 6)
    s.circle(512, 470, 8, "#1a120a")
    return full(c.art("chains_hanging", s), name="chains", mouse=False)


def r3_chains(c):
    view(c, "g4_r3_chains", 1, None, [
        picture(c, "chains_bg", chains_bg), chains_hanging(c),
        hot(c, "area", 470, 432, 86, 110), item_pic(c, "g4_chain", 456, 290)])


# ---- r3-desk: the odd object and its three dials ----

GLYPHS = {
    1: lambda s, cx, cy, r: s.path(circle_path(cx, cy, r) + circle_path(cx, cy, r * 0.55), "#1a120a", None, 0,
                                   extra=' fill-rule="evenodd"'),
    2: lambda s, cx, cy, r: s.poly([(cx, cy - r), (cx + r, cy + r * 0.8), (cx - r, cy + r * 0.8)], "#1a120a"),
    3: lambda s, cx, cy, r: s.rect(cx - r * 0.8, cy - r * 0.8, r * 1.6, r * 1.6, "#1a120a"),
    4: lambda s, cx, cy, r: s.path(f"M{cx - r} {cy - r * 0.25}h{2 * r}v{r * 0.5}h{-2 * r}z"
                                   f"M{cx - r * 0.25} {cy - r}h{r * 0.5}v{2 * r}h{-r * 0.5}z", "#1a120a"),
    5: lambda s, cx, cy, r: crescent(s, cx, cy, r),
    6: lambda s, cx, cy, r: s.path("".join(f"M{cx - r} {cy + dy}q{r / 2} {-r * 0.4} {r} 0t{r} 0"
                                           for dy in (-r * 0.5, 0, r * 0.5)), None, "#1a120a", r * 0.22),
    7: lambda s, cx, cy, r: s.poly([(cx, cy - r), (cx + r, cy), (cx, cy + r), (cx - r, cy)], "#1a120a"),
}


def crescent(s, cx, cy, r):
    """A crescent: the disc of radius r less a disc pushed to its right."""
    d, inner = 0.45 * r, 0.8 * r
    x = (r * r - inner * inner + d * d) / (2 * d)
    y = math.sqrt(r * r - x * x)
    s.path(f"M{cx + x:.2f} {cy - y:.2f}A{r} {r} 0 1 0 {cx + x:.2f} {cy + y:.2f}"
           f"A{inner:.2f} {inner:.2f} 0 1 1 {cx + x:.2f} {cy - y:.2f}Z", "#1a120a")


def glyph_svg(c, k):
    s = Svg(60, 60)
    GLYPHS[k](s, 30, 30, 22)
    return c.art(f"glyph_{k}", s)


def stone_desk_top(s, placed=False):
    closeup_wall(s, 201, floor_y=600)
    s.poly([(40, 250), (984, 250), (1024, 600), (0, 600)], s.lin([(0, mix(STONE[0], "#ffffff", 0.15)), (1, STONE[1])]),
           INK, 4)
    # The slab's grain and its worn front edge.
    for k, (y, x0, x1) in enumerate(((300, 120, 420), (360, 600, 900), (430, 80, 300), (520, 640, 980))):
        s.path(f"M{x0} {y} q{(x1 - x0) / 2} {8 if k % 2 else -6} {x1 - x0} 0", None, STONE[2], 2, 0.35)
    s.line(44, 254, 980, 254, "#fff4dc", 3, 0.5)
    s.rect(0, 560, 1024, 40, s.lin([(0, "#000", 0), (1, "#000", 0.3)]))
    s.rect(0, 600, 1024, 40, s.lin([(0, STONE[1]), (1, STONE[2])]), INK, 4)
    # The rim's three cartouches.
    for k in range(3):
        s.rect(90 + k * 90, 272, 76, 76, s.lin([(0, STONE[2]), (1, STONE[1])]), INK, 3, 8)
        s.rect(96 + k * 90, 278, 64, 64, s.lin([(0, "#efe2c0"), (1, "#b8a078")]), INK, 2, 6)
    # The socket, and the niche under its stone cover.
    s.ellipse(512, 470, 120, 34, "#1a120a", INK, 3)
    s.rect(700, 330, 230, 170, "#140c06", INK, 3, 8)
    if placed:
        contact_shadow(s, 512, 470, 130, 26)
        s.rect(420, 150, 184, 330, s.lin([(0, BRONZE[2]), (0.3, BRONZE[0]), (0.7, BRONZE[1]), (1, BRONZE[2])],
                                          0, 0, 1, 0), INK, 4, 16)
        s.ellipse(512, 150, 92, 20, s.lin([(0, BRONZE[0]), (1, BRONZE[1])]), INK, 3)
        for y in (190, 280, 370):
            s.rect(408, y - 8, 208, 86, s.lin([(0, JADE[2]), (0.35, JADE[0]), (1, JADE[2])], 0, 0, 1, 0), INK, 3, 8)
    finish(s, 0.45)


def dial_face_svg(c):
    s = Svg(96, 70)
    s.rect(0, 0, 96, 70, s.lin([(0, "#efe2c0"), (1, "#b8a078")]), INK, 3, 8)
    return c.art("dial_face", s)


def r3_desk(c):
    face = dial_face_svg(c)
    frames = []
    for k in range(1, DIAL_FACES + 1):
        frames.append(art(face, 96, 70, frames=k))
        frames.append(art(glyph_svg(c, k), 50, 50, x=23, y=10, frames=k))
    dial = c.symbol("l4_dial", frames=DIAL_FACES, children=frames)
    cover = Svg(250, 190)
    cover.rect(6, 10, 244, 180, "#000", None, 0, 10, op=0.4)
    bevel_rect(cover, 0, 0, 240, 180, STONE, 10)
    cover.rect(90, 70, 60, 40, STONE[2], INK, 2, 6)
    view(c, "g4_r3_desk", 2, {"ready": 2}, [
        picture(c, "stonedesk", stone_desk_top, frames=1), picture(c, "stonedesk_ready", stone_desk_top, True, frames=2),
        *[art(f"art/level4/glyph_{DESK_CLUE_FACE}.svg", 52, 52, name=f"mark{k + 1}", x=102 + k * 90, y=284,
              mouse=False) for k in range(3)],
        hot(c, "area", 392, 420, 240, 100, frames=1),
        *[sym(d, dial, x=464, y=190 + k * 90, frames=2, mouseChildren=False)
          for k, d in enumerate(("budao1", "budao2", "budao3"))],
        item_pic(c, "g4_handle", 760, 358, frames=2),
        art(c.art("desk_cover", cover), 250, 190, name="cover", x=694, y=322, mouse=False)])


# ---- r3-wall: the exit's lock and its mechanism ----

def lock_wall(s):
    closeup_wall(s, 211)
    place(s, 292, 80, 3.0, panel_lock)
    for y in (160, 420):
        s.rect(150, y, 140, 40, "#140c06", INK, 3, 6)
        s.rect(734, y, 140, 40, "#140c06", INK, 3, 6)
    finish(s, 0.5)


def r3_wall(c):
    key = Svg(120, 120)
    key.path(circle_path(60, 60, 44) + circle_path(60, 60, 18), key.lin([(0, BRONZE[0]), (1, BRONZE[2])], 0, 0, 1, 1),
             INK, 3, extra=' fill-rule="evenodd"')
    turn = c.symbol("l4_key_turning", children=[art(c.art("key_bow", key), 120, 120, x=-60, y=-60)])
    bolt = Svg(150, 40)
    bolt.rect(0, 0, 150, 40, bolt.lin([(0, IRON[0]), (1, IRON[2])]), INK, 3, 8)
    bolt_art = c.art("bolt", bolt)
    bolts = []
    for y in (160, 420):
        for side in (-1, 1):
            x_in = 292 if side < 0 else 582
            x_out = 150 if side < 0 else 734
            bolts.append(art(bolt_art, 150, 40, x=x_in, y=y, frames=[8, 24], mouse=False,
                             keys=[{"frame": 8, "x": x_in}, {"frame": 18, "x": x_out}]))
    light = Svg(1024, 640)
    glow(light, 512, 320, 420, "#ffe6a0", 0.5)
    view(c, "g4_r3_wall", 24, None, [
        picture(c, "lock_wall", lock_wall), *bolts,
        sym("key", turn, x=502, y=266, frames=[2, 24], mouse=False,
            keys=[{"frame": 2, "rotation": 0}, {"frame": 8, "rotation": 90}]),
        full(c.art("lock_light", light), frames=[18, 24], mouse=False,
             keys=[{"frame": 18, "alpha": 0}, {"frame": 24, "alpha": 1}]),
        hot(c, "panel", 362, 130, 300, 330, frames=1)])


# ---- r3-wallleft: the sixteen tiles ----

def tile_svgs(c):
    sun = Svg(TILE, TILE)
    bevel_rect(sun, 0, 0, TILE, TILE, ("#e8cca0", "#c8a478", "#8a6a46"), 8)
    sun.circle(48, 48, 18, sun.rad([(0, "#fff0b0"), (1, "#e0a040")]), INK, 2)
    for k in range(8):
        a = math.radians(k * 45)
        sun.line(48 + 24 * math.cos(a), 48 + 24 * math.sin(a), 48 + 34 * math.cos(a), 48 + 34 * math.sin(a),
                 "#b07020", 4)
    plain = Svg(TILE, TILE)
    bevel_rect(plain, 0, 0, TILE, TILE, ("#5a5048", "#3e3630", "#221c18"), 8)
    plain.rect(30, 30, 36, 36, None, "#1a1410", 2, 0.6, extra=' rx="4"')
    return {f: c.art(name, sun if f == 1 else plain) for f, name in TILE_FACES.items()}


def tile_wall(s, opened=False):
    closeup_wall(s, 221)
    s.rect(300, 88, 440, 440, "#000", None, 0, 14, op=0.4)
    s.rect(290, 78, 440, 440, s.lin([(0, "#3a2a1c"), (1, "#1e140c")]), INK, 4, 12)
    s.rect(780, 230, 170, 190, "#140c06" if opened else None, INK, 3, 8)
    if not opened:
        bevel_rect(s, 780, 230, 170, 190, STONE, 8)
        s.circle(865, 325, 14, STONE[2], INK, 2)
    finish(s, 0.5)


def r3_wallleft(c):
    faces = tile_svgs(c)
    tile = c.symbol("l4_tile", frames=2, children=[art(faces[1], TILE, TILE, frames=1),
                                                   art(faces[2], TILE, TILE, frames=2)])
    tiles = [sym(f"n{k}", tile, x=302 + (k % 4) * 106, y=90 + (k // 4) * 106, mouseChildren=False)
             for k in range(16)]
    view(c, "g4_r3_wallleft", 2, {"opened": 2}, [
        picture(c, "tile_wall", tile_wall, frames=1), picture(c, "tile_wall_open", tile_wall, True, frames=2),
        *tiles, item_pic(c, "g4_stone", 809, 268, frames=2)])


# ---- r3-wb: the wall box, its handle, its screwed cover, its inner door ----

def wall_box_face(s, step):
    closeup_wall(s, 231)
    s.rect(276, 96, 500, 460, "#000", None, 0, 14, op=0.4)
    bevel_rect(s, 262, 82, 500, 450, IRON, 14, 6, 4)
    if step == "wait":
        s.rect(462, 262, 100, 100, "#14171a", INK, 3, 8)
        s.rect(492, 292, 40, 40, "#000", None, 0, 4)
    if step in ("ready",):
        s.rect(462, 262, 100, 100, "#14171a", INK, 3, 8)
    if step in ("out", "open", "inner"):
        s.poly([(262, 82), (762, 82), (800, 60), (226, 60)], s.lin([(0, IRON[0]), (1, IRON[1])]), INK, 3)
        s.rect(300, 120, 424, 380, "#0e1012", INK, 3, 10)
    if step == "out":
        bevel_rect(s, 330, 150, 364, 320, ("#b8bec4", "#80878e", "#4a5056"), 10)
        for x, y in ((360, 180), (664, 180), (360, 440), (664, 440)):
            s.circle(x, y, 14, s.rad([(0, IRON[0]), (1, IRON[2])], fx=0.3, fy=0.3), INK, 2)
            s.line(x - 9, y, x + 9, y, "#1a1d20", 3)
    if step in ("open", "inner"):
        s.rect(420, 210, 184, 200, "#1e1208", INK, 3, 8)
    if step == "open":
        s.rect(426, 216, 172, 188, s.lin([(0, BRONZE[1]), (1, BRONZE[2])], 0, 0, 1, 1), INK, 3, 6)
        s.circle(570, 310, 10, BRONZE[0], INK, 2)
    if step == "inner":
        s.rect(430, 220, 164, 180, "#070403", None, 0, 6)
        s.poly([(420, 210), (360, 190), (360, 430), (420, 410)], s.lin([(0, BRONZE[1]), (1, BRONZE[2])]), INK, 3)
    finish(s, 0.5)


def r3_wb(c):
    bar = Svg(260, 80)
    bar.rect(0, 24, 200, 30, bar.lin([(0, IRON[0]), (1, IRON[2])]), INK, 3, 10)
    bar.rect(190, 4, 64, 72, bar.lin([(0, WOOD[0]), (1, WOOD[2])], 0, 0, 1, 1), INK, 3, 12)
    bar.line(10, 30, 190, 30, "#eef2f4", 2, 0.5)
    handle = c.symbol("l4_box_handle", children=[art(c.art("box_handle", bar), 260, 80)])
    steps = ["wait", "ready", "out", "open", "inner"]
    view(c, "g4_r3_wb", 5, {s: k + 1 for k, s in enumerate(steps) if s != "wait"}, [
        *[picture(c, f"box_{s}", wall_box_face, s, frames=k + 1) for k, s in enumerate(steps)],
        hot(c, "area", 452, 252, 120, 120, frames=1),
        sym("handle", handle, x=482, y=272, frames=2, mouseChildren=False),
        hot(c, "area_cover", 330, 150, 364, 320, frames=3),
        hot(c, "area_inner", 426, 216, 172, 188, frames=4),
        item_pic(c, "g4_doorkey", 456, 254, frames=5)])


# ---- r4-base: the ring socket ----

def base_face(s):
    closeup_wall(s, 241, floor_y=420)
    place(s, 248, 120, 2.4, pedestal)
    finish(s, 0.45)


def r4_base(c):
    ring = Svg(224, 70)
    ring.path("M8 35 a104 27 0 1 0 208 0 a104 27 0 1 0 -208 0 z M34 35 a78 15 0 1 0 156 0 a78 15 0 1 0 -156 0 z",
              ring.lin([(0, IRON[0]), (0.5, IRON[1]), (1, IRON[2])]), INK, 3, extra=' fill-rule="evenodd"')
    door = Svg(200, 160)
    bevel_rect(door, 0, 0, 200, 160, STONE, 8)
    door.circle(100, 80, 16, STONE[2], INK, 2)
    niche = Svg(200, 160)
    niche.rect(0, 0, 200, 160, niche.lin([(0, "#0a0604"), (1, "#2a1e14")]), INK, 3, 8)
    view(c, "g4_r4_base", 22, {"ready": 4}, [
        picture(c, "base", base_face),
        art(c.art("base_niche", niche), 200, 160, x=412, y=330, frames=[4, 22], mouse=False),
        item_pic(c, "g4_btnblock", 456, 352, frames=22),
        art(c.art("base_door", door), 200, 160, x=412, y=330, frames=[4, 21], mouse=False,
            keys=[{"frame": 4, "alpha": 1, "y": 330}, {"frame": 12, "alpha": 1, "y": 330},
                  {"frame": 21, "alpha": 0, "y": 380}]),
        art(c.art("base_ring", ring), 224, 70, x=400, y=178, frames=[4, 22], mouse=False,
            keys=[{"frame": 4, "y": 178, "scaleX": 1, "x": 400}, {"frame": 8, "scaleX": 0.7, "x": 434},
                  {"frame": 12, "scaleX": 1, "x": 400, "y": 186}]),
        hot(c, "area", 398, 170, 228, 80, frames=[1, 3])])


# ---- r4-door: the chained door and its crank ----

def hatch_face(s):
    closeup_wall(s, 251)
    s.rect(402, 92, 312, 452, "#000", None, 0, 10, op=0.4)
    place(s, 312, 60, 2.0, hatch)
    finish(s, 0.5)


def r4_door(c):
    crank = Svg(140, 140)
    crank.rect(60, 60, 70, 20, crank.lin([(0, IRON[0]), (1, IRON[2])]), INK, 3, 8)
    crank.circle(70, 70, 20, crank.rad([(0, IRON[0]), (1, IRON[2])], fx=0.3, fy=0.3), INK, 3)
    crank.rect(112, 30, 22, 56, crank.lin([(0, WOOD[0]), (1, WOOD[2])], 0, 0, 1, 0), INK, 3, 8)
    crank_art = c.art("crank", crank)
    arm = c.symbol("l4_crank_arm", children=[art(crank_art, 140, 140, x=-70, y=-70)])
    handle = c.symbol("l4_crank", frames=12, children=[
        sym("", arm, keys=[{"frame": 1, "rotation": 0}, {"frame": 12, "rotation": 330}])])
    # Behind the door: the dark niche, and the chain's run from the crank
    # over the pulley, seen once the chain is in.
    inner = Svg(360, 428)
    inner.rect(96, 48, 264, 380, inner.lin([(0, "#060404"), (1, "#24180e")]), INK, 2)
    inner.rect(96, 298, 264, 20, inner.lin([(0, STONE[1]), (1, STONE[2])]), INK, 2)
    for k in range(12):
        t = k / 11
        inner.ellipse(24 + 204 * t, 208 - 196 * t, 6, 10, None, IRON[1], 4)
    leaf = Svg(264, 380)
    leaf.rect(0, 0, 264, 380, leaf.lin([(0, IRON[1]), (0.5, "#4a5058"), (1, IRON[2])], 0, 0, 1, 0), INK, 3)
    for y in (60, 180, 300):
        leaf.line(6, y, 258, y, "#23272c", 4, 0.8)
    for k in range(4):
        leaf.ellipse(132, -40 + k * 16, 6, 10, None, IRON[1], 4)
    leaf.rect(116, 0, 32, 16, IRON[2], INK, 2, 4)
    door = c.symbol("l4_hatch_leaf", frames=16, children=[
        art(c.art("hatch_leaf", leaf), 264, 380, keys=[{"frame": 1, "y": 0}, {"frame": 16, "y": -360}])])
    view(c, "g4_r4_door", 1, None, [
        picture(c, "hatch", hatch_face),
        hot(c, "area_handle", 296, 252, 96, 96),
        art(c.art("hatch_inner", inner), 360, 428, name="door_inner", x=320, y=92, mouse=False),
        item_pic(c, "g4_suozi", 456, 270),
        sym("door", door, x=416, y=140, clip=[0, 0, 264, 380], mouseChildren=False),
        hot(c, "area_chain", 500, 96, 96, 110),
        sym("handle", handle, x=344, y=300, mouseChildren=False)])


# ---- r4-wb: the cross box ----

SPOTS = {"btn_left": (372, 305), "btn_top": (512, 165), "btn_right": (652, 305), "btn_bottom": (512, 445)}


def cross_face(s, open_=False):
    closeup_wall(s, 261)
    if open_:
        s.rect(287, 80, 450, 450, "#0c0806", INK, 4, 16)
        s.poly([(287, 80), (200, 50), (200, 560), (287, 530)], s.lin([(0, STONE[1]), (1, STONE[2])]), INK, 3)
        contact_shadow(s, 512, 390, 120, 14)
    else:
        place(s, 287, 80, 3.0, cross_box)
    finish(s, 0.5)


def r4_wb(c):
    shine = Svg(130, 130)
    glow(shine, 65, 65, 65, "#fff2b0", 0.95)
    spot = c.symbol("l4_arrow_light", children=[art(c.art("arrow_light", shine), 130, 130, x=-65, y=-65)])
    view(c, "g4_r4_wb", 2, {"open": 2}, [
        picture(c, "crossbox", cross_face, frames=1), picture(c, "crossbox_open", cross_face, True, frames=2),
        *[sym(n, spot, x=x, y=y, frames=1, mouseChildren=False) for n, (x, y) in SPOTS.items()],
        item_pic(c, "g4_star", 456, 270, frames=2)])


# ---- r4-zu: the lamp and the code it shows ----

def lamp_face(s, lit=False):
    closeup_wall(s, 271)
    place(s, 356, -40, 2.6, lamp_pillar, lit)
    # The plate the light writes on, wider than the shaft it hangs on.
    s.rect(398, 324, 236, 108, "#000", None, 0, 10, op=0.35)
    bevel_rect(s, 392, 316, 236, 108, BRONZE, 10)
    s.rect(404, 328, 212, 84, "#140c06" if not lit else "#1e2a2c", INK, 2.5, 6)
    if lit:
        glow(s, 512, 380, 160, "#bff4ff", 0.35)
    finish(s, 0.45)


def r4_zu(c):
    view(c, "g4_r4_zu", 6, None, [
        picture(c, "lamp_dark", lamp_face, frames=[1, 5]),
        picture(c, "lamp_lit", lamp_face, True, frames=6),
        art("art/items/g4_suozi.svg", 112.3, 112.6, x=456, y=110, frames=6, mouse=False),
        {"name": "numbox", "text": "", "x": 404, "y": 336, "width": 212, "height": 72, "size": 56, "bold": True,
         "align": "center", "color": "#dffaff", "frames": 6},
        hot(c, "area", 430, 60, 164, 212, frames=[1, 5])])


CLOSEUPS = [r1_desk, r1_guice, r1_wall, r1_z1, r2_corner, r2_doortop, r2_dun, r2_monster, r2_zu2, r3_chains,
            r3_desk, r3_wall, r3_wallleft, r3_wb, r4_base, r4_door, r4_wb, r4_zu]

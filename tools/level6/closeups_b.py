"""Close-ups of room 2's containers: the rose door, the leaf relief, the wall box."""

import math

from svg import Svg, shade, poly_d, ngon, star_d, f
from look import *
from content import art, pic, put, symbol, hot, item_pic, IW, IH
import items
from closeups_a import prize, centred_prize


def niche(s, x, y, w, h):
    """An opening in the wall, dark inside, lit on its far side."""
    s.rect(x - 16, y - 16, w + 32, h + 32, s.lin([(0, STONE_LIGHT), (1, STONE_DARK)]), 10)
    s.rect(x, y, w, h, s.lin([(0, "#050403"), (0.5, "#1a1410"), (1, "#2e241a")], 0, 0, 1, 0.3), 6)
    s.poly([(x, y + h), (x + w, y + h), (x + w - 20, y + h - 36), (x + 20, y + h - 36)], s.lin([(0, "#3a2e22"), (1, "#15100c")]))


def small_door(name, w, h, colour, light, dark, hollow_item, hollow_xy, hollow_scale):
    """A hinged door clip: its panel and the item-shaped hollow `hollow_item` in it."""
    s = Svg(w, h)
    s.bevel(0, 0, w, h, colour, light, dark, 10)
    s.inset(22, 22, w - 44, h - 44, colour, 8, 8)
    s.circle(w - 34, h / 2 + 60, 10, s.rad([(0, BRASS_LIGHT), (1, BRASS_DARK)], 0.35, 0.3, 0.8))
    for y in (40, h - 60):
        s.rect(-6, y, 30, 22, IRON, 4, IRON_DARK, 2)
    panel = art(name + "_panel", s)
    hx, hy = hollow_xy
    return [pic(panel, w, h), put(item_pic(hollow_item, True), None, hx, hy, scale=hollow_scale, mouseChildren=False)]


OPEN_KEYS = [{"frame": 1, "scaleX": 1}, {"frame": 12, "scaleX": 0.12}]


def door_view(cls, name, bg_name, colour, light, dark, hollow_item, hollow_name, prize_item, door_xy, door_wh,
              wall=None, extra=(), prize_scale=1.3):
    """A small door in a wall (closed on frame 1, open on the last) with its prize behind."""
    dx, dy = door_xy
    w, h = door_wh
    s = Svg(1024, 640)
    closeup_shell(s)
    niche(s, dx, dy, w, h)
    if wall:
        wall(s)
    finish(s)
    bg = art(bg_name, s)
    door_children = small_door(name, w, h, colour, light, dark, hollow_item, (w / 2, h * 0.26), 1.4)
    door_children[1]["name"] = hollow_name
    symbol(f"l6_{name}", door_children)
    children = [
        pic(bg, 1024, 640),
        prize(prize_item, dx + w / 2 - 56 * prize_scale, dy + h - 24 - 112 * prize_scale, prize_scale),
        put(f"l6_{name}", "door", dx, dy, keys=OPEN_KEYS),
        put(hot(160, 160), "area", dx + w / 2 - 80, dy + h * 0.26 - 80),
        *extra,
    ]
    symbol(cls, children, frames=12, cls=cls)


def r2_sdoor():
    door_view("g6_r2_sdoor", "sdoor", "sdoor_bg", WOOD, WOOD_LIGHT, WOOD_DARK, "g6_rose", "rose", "g6_ee",
              (352, 90), (320, 470))


# ---- r2-w: the leaf relief turned aside on the key ----

def r2_w():
    s = Svg(1024, 640)
    closeup_shell(s)
    # the round hole the relief covers, with the key's slot in it
    s.circle(512, 300, 150, s.lin([(0, STONE_DARK), (1, STONE_LIGHT)]))
    s.circle(512, 300, 128, s.rad([(0, "#2e241a"), (0.7, "#120e0a"), (1, "#050403")], 0.6, 0.65, 0.6))
    s.rect(452, 290, 120, 20, "#000", 8)
    finish(s)
    bg = art("w_bg", s)
    plate = Svg(360, 360)
    cross = [(130, 0), (230, 0), (230, 130), (360, 130), (360, 230), (230, 230), (230, 360), (130, 360), (130, 230), (0, 230),
             (0, 130), (130, 130)]
    plate.poly(cross, plate.lin([(0, STONE_LIGHT), (0.5, STONE), (1, STONE_DARK)], 0, 0, 1, 1), STONE_DARK, 4)
    plate.poly([(x * 0.86 + 25, y * 0.86 + 25) for x, y in cross], None, "#fff", 2, 0.25)
    plate.circle(180, 180, 96, shade(STONE, 0.85), STONE_DARK, 3)
    plate_art = art("w_plate", plate)
    symbol("l6_w_plate", [pic(plate_art, 360, 360, -180, -180),
                          put(item_pic("g6_leaf", True), "leaf", 0, 0, scale=1.5, mouse=False, mouseChildren=False)])
    # the key's own animation: it slides out of the slot towards the player
    symbol("l6_key_out", [put(item_pic("g6_key1", True), None, 0, 0, mouseChildren=False,
                              keys=[{"frame": 1, "scale": 0.45, "alpha": 0.2, "y": 6}, {"frame": 10, "scale": 1.25, "alpha": 1, "y": 0}])],
           frames=10, stops=[1])
    children = [
        pic(bg, 1024, 640),
        put("l6_key_out", "g6_key1", 512, 300, frames=14, mouseChildren=False),
        put("l6_w_plate", "shizi", 512, 300, keys=[{"frame": 1, "x": 512, "rotation": 0}, {"frame": 14, "x": 830, "rotation": 90}]),
        put(hot(200, 200), "area", 412, 200, frames=1),
    ]
    symbol("g6_r2_w", children, frames=14, labels={"open": 14}, cls="g6_r2_w")


# ---- r2-wbox: the wall box with the triangular socket ----

def r2_wbox():
    s = Svg(1024, 640)
    closeup_shell(s)
    s.shadow(530, 600, 300, 20)
    s.poly([(762, 80), (800, 56), (800, 560), (762, 590)], IRON_DARK)
    s.bevel(262, 80, 500, 510, IRON, IRON_LIGHT, IRON_DARK, 10)
    s.rect(302, 120, 420, 430, s.lin([(0, "#07080a"), (1, "#24282e")], 0, 0, 1, 1), 6)
    s.rect(302, 500, 420, 50, "#2e3238", 4)
    for x in (340, 680):
        s.rect(x, 150, 10, 40, BRASS_DARK, 3)
    finish(s)
    bg = art("wbox_bg", s)
    d = Svg(420, 430)
    d.bevel(0, 0, 420, 430, IRON, IRON_LIGHT, IRON_DARK, 6)
    for x in (30, 390):
        for y in (30, 400):
            d.screw(x, y, 8)
    d.poly(ngon(210, 226, 84, 3), "#0e0f11", IRON_LIGHT, 4)
    door = art("wbox_door", d)
    symbol("l6_wbox_door", [pic(door, 420, 430)])
    symbol("l6_trihandle_big", [put(item_pic("g6_trihandle", True), None, 0, 0, scale=1.7, mouseChildren=False)])
    slide = [{"frame": 6, "y": 120}, {"frame": 12, "y": -460}]
    hslide = [{"frame": 2, "rotation": 0, "y": 346}, {"frame": 5, "rotation": 120, "y": 346}, {"frame": 6, "y": 346},
              {"frame": 12, "rotation": 120, "y": -234}]
    children = [
        pic(bg, 1024, 640),
        prize("g6_doorkey", 442, 280, 1.25, frames=12),
        put("l6_wbox_door", None, 302, 120, keys=slide, mouse=False),
        put(hot(180, 170), "area", 422, 256, frames=1),
        put("l6_trihandle_big", "handle", 512, 346, frames=[2, 12], mouseChildren=False, keys=hslide),
    ]
    symbol("g6_r2_wbox", children, frames=12, labels={"ready": 2}, cls="g6_r2_wbox")

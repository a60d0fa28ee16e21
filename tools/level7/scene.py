"""Level 7's scene: the symbols of its rooms and close-ups, their frames,
labels and placements, and the art they place."""

import math

from svg import Art, BRONZE, EMBER, GOLD, JADE, RED, circle, ellipse, glow, group, path, rect, shadow, slab
from glyphs import FIVE_NAMES, STONE_NAMES, TILE_NAMES, digit_path, five_glyph, star_path, stone_glyph, tile_glyph
import closeups
import items
import parts
import rooms
from parts import at

IW, IH = 112.3, 112.6
ART = {}
SYM = {}

LABELS = ["r1", "r1-light", "r1-light-top", "r1-snake", "r1-xiezi", "r1-xiezi-top", "r1-zutai",
          "r2", "r2-brick", "r2-j", "r2-lahua", "r2-wallbrick",
          "r3", "r3-grounddoor", "r3-gui", "r3-hearts", "r3-stone", "r3-wb", "r3-wb-in",
          "r4", "r4-bt", "r4-lazu", "r4-wb", "r4-y", "r4-y-in", "r4-yyy"]


def frame_of(label):
    return LABELS.index(label) + 1


def cls_of(label):
    return "g7_" + label.replace("-", "_")


# ---- placement helpers ----

def put(name, a):
    ART[name] = a
    return f"art/level7/{name}.svg"


def pic(file, a, x=0, y=0, **extra):
    d = {"art": put(file, a), "width": round(a.w, 2), "height": round(a.h, 2), "x": round(x, 1), "y": round(y, 1)}
    d.update(extra)
    return d


def hot(w, h):
    name = f"l7_hot_{int(w)}x{int(h)}"
    SYM.setdefault(name, {"children": [{"rect": True, "width": int(w), "height": int(h), "color": "#00000000"}]})
    return name


def spot(name, x, y, w, h, frames=None):
    d = {"name": name, "symbol": hot(w, h), "x": int(x), "y": int(y)}
    if frames:
        d["frames"] = frames
    return d


def item_symbol(item, centred=False):
    name = f"l7_pic_{item}" + ("_c" if centred else "")
    x, y = (-IW / 2, -IH / 2) if centred else (0, 0)
    SYM.setdefault(name, {"children": [{"art": f"art/items/{item}.svg", "width": IW, "height": IH,
                                        "x": round(x, 2), "y": round(y, 2)}]})
    return name


def item_at(item, cx, cy, scale=1.0, frames=None, mouse=True, keys=None):
    """An item's picture centred on (cx, cy), named as the item."""
    d = {"name": item, "symbol": item_symbol(item, centred=True), "x": round(cx, 1), "y": round(cy, 1),
         "scale": scale, "mouseChildren": False}
    if not mouse:
        d["mouse"] = False
    if frames:
        d["frames"] = frames
    if keys:
        d["keys"] = keys
    return d


def symbol(name, children, frames=1, labels=None, cls=None, stops=None):
    s = {"frames": frames, "children": children}
    if cls:
        s["class"] = cls
    if labels:
        s["labels"] = labels
    if stops:
        s["stops"] = stops
    SYM[name] = s
    return name


def drawing(w, h, draw):
    a = Art(w, h)
    for o in draw(a):
        a.add(o)
    return a


def background(a, *objects):
    for o in objects:
        a.add(o)
    return a


# ---- the rooms ----

def room1():
    bg = rooms.room1()
    kids = [pic("r1_room", bg)]
    for name, (draw, where, w, h) in rooms.ROOM1_OVERLAYS.items():
        a, x, y = rooms.overlay(draw, where, w, h)
        kids.append(pic(f"r1_{name}", a, x, y, name=name))
    # the handwheel on the lamp's shaft, and the block in the tablet's middle
    x, y, s = rooms.R1["light"]
    a = Art(60, 60)
    items.wheel(a, 30, 30, 28)
    kids.append(pic("r1_handle", a, x + 100 * s - 30, y + 268 * s - 30, name="handle"))
    x, y, s = rooms.R1["xiezi"]
    ts = (150 - 2 * parts.TILE_GAP) / 3
    a = drawing(ts * s + 4, ts * s + 4, lambda a: [at(parts.tile(a, 0, 0, ts, 5), 0, 0, s)])
    kids.append(pic("r1_block", a, x + (35 + ts + parts.TILE_GAP) * s, y + (100 + ts + parts.TILE_GAP) * s,
                    name="xiezi_panel"))
    return symbol("g7_r1", kids, cls="g7_r1")


def room2():
    a = Art(1024, 640)
    for o in rooms.shell(a, "r2"):
        a.add(o)
    x, y, s = rooms.R2["brick"]
    a.add(at(parts.loose_brick(a, 4), x, y, s))
    x, y, s = rooms.R2["j"]
    a.add(at(parts.alcove(a), x, y, s))
    x, y, s = rooms.R2["lahua"]
    a.add(at(parts.lever_plate(a, None), x, y, s))
    x, y, s = rooms.R2["wallbrick"]
    a.add(at(parts.wall_block(a), x, y, s))
    a.add(at(parts.urn(a), 820, 470, 1.1))
    a.add(at(parts.urn(a), 880, 500, 0.8))
    rooms.finish(a)
    kids = [pic("r2_room", a)]
    x, y, s = rooms.R2["wallbrick"]
    kids.append(pic("r2_hole", drawing(130, 120, lambda a: parts.wall_block(a, taken=True)), x, y, name="wallbrick"))
    kids.append(pic("r2_hole_lit", drawing(130, 120, lambda a: [glow(a, 65, 60, 60, GOLD[0], 0.55),
                                                               path(tile_glyph(5, 65, 60, 40), stroke=GOLD[1], sw=3,
                                                                    op=0.8)]),
                    x, y, name="block"))
    x, y, s = rooms.R2["j"]
    kids.append(pic("r2_alcove_open", drawing(252, 262, lambda a: parts.alcove(a, opened=True)), x, y, name="pan"))
    kids.append(pic("r2_star", drawing(80, 80, lambda a: [glow(a, 40, 40, 40, GOLD[0], 0.7),
                                                         path(star_path(40, 40, 16, 7), fill=GOLD[1])]),
                    x + 80, y + 85, name="starr"))
    x, y, s = rooms.R2["lahua"]
    kids.append(pic("r2_lever_up", drawing(100, 222, lambda a: parts.lever_plate(a, "up")), x, y, name="lahua"))
    kids.append(pic("r2_lever_down", drawing(100, 222, lambda a: parts.lever_plate(a, "down")), x, y,
                    name="lahua_down"))
    return symbol("g7_r2", kids, cls="g7_r2")


DOOR = (400, 118, 224, 352)


def room3():
    a = Art(1024, 640)
    for o in rooms.shell(a, "r3"):
        a.add(o)
    x, y, w, h = DOOR
    a.add(doorway(a, x, y, w, h))
    for key in ("hearts", "wb", "stone", "gui", "hatch"):
        pass
    x, y, s = rooms.R3["hearts"]
    a.add(at(parts.heart_lock(a, opened=True), x, y, s))
    x, y, s = rooms.R3["wb"]
    a.add(at(parts.wall_box(a, groove="placed", opened=True), x, y, s))
    x, y, s = rooms.R3["stone"]
    a.add(at(parts.stone_row(a, 160, 90), x, y, s))
    x, y, s = rooms.R3["gui"]
    a.add(at(parts.turtle(a, star=True), x, y, s))
    x, y, s = rooms.R3["hatch"]
    a.add(at(parts.hatch(a, locked=False), x, y, s))
    rooms.finish(a)
    kids = [pic("r3_room", a)]
    # the door: two stone leaves sliding apart behind the jambs
    x, y, w, h = DOOR
    leaf = lambda a: door_leaf(a, w / 2, h)  # noqa: E731
    kids.append(pic("r3_leaf_l", drawing(w / 2, h, leaf), x, y,
                    keys=[{"frame": 5, "x": x}, {"frame": 70, "x": x - w / 2}]))
    kids.append(pic("r3_leaf_r", drawing(w / 2, h, leaf), x + w / 2, y,
                    keys=[{"frame": 5, "x": x + w / 2}, {"frame": 70, "x": x + w}]))
    for side, jx in (("l", x - w / 2), ("r", x + w)):
        jamb = Art(w / 2, h + 20, view=(jx, y - 10, w / 2, h + 20))
        jamb.defs, jamb.body = a.defs, a.body
        kids.append(pic(f"r3_jamb_{side}", jamb, jx, y - 10))
    # what changes: each shows the state before its item is placed
    x0, y0, s = rooms.R3["hearts"]
    kids.append(pic("r3_hearts", drawing(152, 142, lambda a: parts.heart_lock(a)), x0, y0, name="hearts"))
    x0, y0, s = rooms.R3["wb"]
    kids.append(pic("r3_wb", drawing(152, 142, lambda a: parts.wall_box(a)), x0, y0, name="wb"))
    x0, y0, s = rooms.R3["stone"]
    kids.append(pic("r3_stone", drawing(172, 102, lambda a: parts.stone_row(a, 160, 90, present=(1, 3, 4))), x0, y0,
                    name="stone"))
    x0, y0, s = rooms.R3["gui"]
    kids.append(pic("r3_gui", drawing(220, 130, lambda a: parts.turtle(a)), x0, y0, name="gui"))
    kids.append(spot("area", x, y, w, h, frames=[1, 74]))
    SYM["l7_doorop"] = {"children": [pic("r3_doorlight", drawing(w, h, lambda a: [
        rect(0, 0, w, h, fill=a.rad([(0, "#fff6d8", 0.5), (1, "#fff6d8", 0)], cx=0.5, cy=0.45, r=0.6))])),
        {"rect": True, "width": w, "height": h, "color": "#00000000"}]}
    kids.append({"name": "doorop", "symbol": "l7_doorop", "x": x, "y": y, "frames": 75, "mouseChildren": False})
    return symbol("g7_r3", kids, frames=75, cls="g7_r3")


def doorway(a, x, y, w, h):
    """The way out: daylight and steps beyond a doorway under a carved lintel."""
    steps = [rect(x, y + h - 40 - k * 26, w, 26, fill=["#d9c49a", "#c7b086", "#b49c72"][k % 3]) for k in range(3)]
    sky = rect(x, y, w, h, fill=a.lin([(0, "#bfe3f0"), (0.55, "#fff3d4"), (1, "#f1d9a4")]))
    frame = [rect(x - 18, y - 14, w + 36, h + 14, fill="none", stroke="#2a1c0e", sw=4, op=0.6),
             rect(x - 30, y - 46, w + 60, 40, rx=4, fill=a.lin([(0, "#d6bb8c"), (1, "#8e7050")])),
             rect(x - 30, y - 10, w + 60, 6, fill="#000000", op=0.35)]
    frame += parts.carved(f"M{x} {y - 26} L{x + w} {y - 26}", 3)
    frame += parts.carved(star_path(x + w / 2, y - 26, 12, 5), 2.5)
    return group([sky] + steps + [rect(x, y, w, h, fill="none", stroke="#1a1006", sw=6)] + frame)


def door_leaf(a, w, h):
    out = [rect(0, 0, w, h, fill=a.lin([(0, "#a58a62"), (1, "#6a5438")], 0, 0, 1, 1)),
           rect(6, 6, w - 12, h - 12, stroke="#2a1c0e", sw=3, op=0.6)]
    out += parts.carved(f"M{w * 0.25} {h * 0.3} L{w * 0.75} {h * 0.3} M{w * 0.25} {h * 0.7} L{w * 0.75} {h * 0.7}", 4)
    out += parts.carved(star_path(w / 2, h / 2, w * 0.25, w * 0.11), 3)
    return out


def room4():
    a = Art(1024, 640)
    for o in rooms.shell(a, "r4"):
        a.add(o)
    x, y, s = rooms.R4["bt"]
    a.add(at(parts.clue_tablet(a, 150, 170) + mini_stones(a, 150, 170), x, y, s))
    x, y, s = rooms.R4["lazu"]
    a.add(at(mini_board(a), x, y, s))
    x, y, s = rooms.R4["y"]
    a.add(at(parts.shaft_wall(a), x, y, s))
    x, y, s = rooms.R4["yyy"]
    a.add(at(parts.turn_panel(a, 150, 170) + mini_knobs(a, 150, 170, top=False), x, y, s))
    x, y, s = rooms.R4["wb"]
    a.add(at(parts.groove_box(a), x, y, s))
    a.add(at(parts.urn(a), 190, 480, 1.0))
    rooms.finish(a)
    kids = [pic("r4_room", a)]
    x, y, s = rooms.R4["yyy"]
    kids.append(pic("r4_knob_top", drawing(40, 40, lambda a: [at(parts.turn_knob(a, 16, True), 20, 20)]),
                    x + 75 - 20, y + 85 - 45 - 20, name="btn_top"))
    x, y, s = rooms.R4["y"]
    kids.append(pic("r4_shaft_broken", drawing(192, 302, lambda a: parts.shaft_wall(a, broken=True)), x, y, name="yy"))
    x, y, s = rooms.R4["wb"]
    kids.append(pic("r4_ball", drawing(150, 70, lambda a: parts.ball(a, 75, 30, 18, EMBER) +
                                      [glow(a, 75, 30, 52, EMBER[1], 0.5)]), x, y, name="ball"))
    return symbol("g7_r4", kids, cls="g7_r4")


def mini_stones(a, w, h):
    out = []
    for k in range(1, 5):
        sub = items.base()
        items.stone_button(sub, w * parts.STONE_BUTTON_X[k - 1], h * 0.62, w * 0.08, k)
        a.defs += sub.defs
        out += sub.body
        out.append(circle(w * parts.STONE_BUTTON_X[k - 1], h * 0.28, w * 0.06, fill="#6e4a2a", op=0.6))
    return out


def mini_board(a):
    out = parts.lamp_board(a)
    for k in range(9):
        cx, cy = 50 + (k % 3) * 50, 50 + (k // 3) * 55
        out += [circle(cx, cy, 18, fill="#1a1006"), circle(cx, cy, 14, fill=a.rad([(0, "#f4d68a"), (1, "#8a6416")]))]
    for k in range(3):
        out += parts.dial_face(a, 50 + k * 50, 250, 20, 1 + 3 * k)
    return out


def mini_knobs(a, w, h, top=True):
    out = []
    cx, cy, rr = w / 2, h / 2, w * 0.3
    for name, (dx, dy) in parts.YYY_POS.items():
        if name == "btn_top" and not top:
            continue
        out.append(at(parts.turn_knob(a, 16), cx + dx * rr, cy + dy * rr, rot=START[name]))
    return out


# ---- close-ups ----

def backdrop(label, draw, where):
    """A close-up's wall with its object drawn on it at (scale, x, y), lit and shaded."""
    s, x0, y0 = where
    bg = closeups.wall(label)
    background(bg, at(draw(bg), x0, y0, s))
    return closeups.finish(bg)


def pickup(label, item, scale=2.0, light=0.3):
    """A niche close by with the item lying on its ledge."""
    bg = closeups.dark(label)
    background(bg, shadow(bg, 516, 470, 150, 22, 0.6))
    closeups.finish(bg, strength=light)
    return view(label, [pic(cls_of(label)[3:] + "_bg", bg), item_at(item, 512, 400, scale)])


def r1_light_top():
    return pickup("r1-light-top", "g7_doorkey", light=0.34)


def r3_wb_in():
    return pickup("r3-wb-in", "g7_key1")


def r4_y_in():
    return pickup("r4-y-in", "g7_fw", 1.8)


def view(label, children, frames=1, labels=None):
    return symbol(cls_of(label), children, frames=frames, labels=labels, cls=cls_of(label))


def r1_light():
    s, x0, y0 = 1.4, 372, 50
    bg = backdrop("r1-light", lambda a: parts.lamp_niche(a, opened=True), (s, x0, y0))
    cover = drawing(200 * s + 10, 220 * s + 10, lambda a: [at(parts.lamp_cover(a), 0, 0, s)])
    kids = [pic("light_bg", bg),
            pic("light_cover", cover, x0, y0, frames=[1, 20],
                keys=[{"frame": 3, "y": y0, "alpha": 1}, {"frame": 16, "y": y0 - 150, "alpha": 0}]),
            pic("light_flame", drawing(300, 300, lambda a: parts.flame(a, 150, 170, 1.8)), x0 + 100 * s - 150,
                y0 + 20, frames=[10, 20], keys=[{"frame": 10, "alpha": 0}, {"frame": 20, "alpha": 1}]),
            spot("area", x0 + 100 * s - 45, y0 + 268 * s - 45, 90, 90, frames=1),
            {"name": "g7_handle", "symbol": item_symbol("g7_handle", True), "x": x0 + 100 * s, "y": y0 + 268 * s,
             "scale": 0.8, "mouseChildren": False, "frames": [2, 20],
             "keys": [{"frame": 3, "rotation": 0}, {"frame": 17, "rotation": 360}]},
            spot("t_r1_light_top", x0 + 30 * s, y0 + 24 * s, 140 * s, 180 * s, frames=20)]
    return view("r1-light", kids, frames=20, labels={"wait": 1, "ready": 2, "open": 3, "opened": 20})


SNAKE = (1.7, 342, 40)


def r1_snake():
    s, x0, y0 = SNAKE
    bg = backdrop("r1-snake", lambda a: parts.snake_tablet(a, opened=True), (s, x0, y0))
    plate = drawing(90 * s, 110 * s, lambda a: [at(parts.lock_plate(a, 0, 0), 0, 0, s)])
    px, py = x0 + 60 * s, y0 + 120 * s
    kids = [pic("snake_bg", bg),
            item_at("g7_stongarrow", px + 40 * s, py + 50 * s, 1.0, frames=[2, 16]),
            pic("snake_plate", plate, px, py, frames=[1, 16],
                keys=[{"frame": 2, "y": py, "alpha": 1}, {"frame": 12, "y": py + 90, "alpha": 0}]),
            spot("area", px, py, 80 * s, 100 * s, frames=1),
            {"name": "panel", "symbol": snake_panel(), "x": 0, "y": 0, "visible": False}]
    return view("r1-snake", kids, frames=16, labels={"wait": 1, "open": 2})


def board(name, w, h):
    return pic(name, drawing(w + 10, h + 12, lambda a: [
        __import__("svg").rect(8, 10, w, h, rx=18, fill="#000000", op=0.5),
        __import__("svg").rect(0, 0, w, h, rx=18, fill=a.lin([(0, BRONZE[0]), (0.5, BRONZE[1]), (1, BRONZE[2])],
                                                               0, 0, 1, 1)),
        __import__("svg").rect(14, 14, w - 28, h - 28, rx=10, fill=a.lin([(0, "#3a2a16"), (1, "#1e140a")]))]))


def close_button():
    name = "l7_close"
    if name not in SYM:
        a = Art(64, 64)
        a.add(circle(34, 35, 28, fill="#000000", op=0.4))
        a.add(circle(32, 32, 28, fill=a.rad([(0, BRONZE[0]), (1, BRONZE[2])], cx=0.4, cy=0.35)))
        a.add(path("M20 20 L44 44 M44 20 L20 44", stroke="#2a1a08", sw=6))
        SYM[name] = {"children": [pic("close", a)]}
    return name


def snake_panel():
    kids = [board("snake_panel", 620, 300)]
    wheel = Art(110, 170)
    wheel.add(rect(4, 6, 110, 160, rx=14, fill="#000000", op=0.4))
    wheel.add(rect(0, 0, 106, 160, rx=14, fill=wheel.lin([(0, "#8a8478"), (0.15, "#f4ecd8"), (0.85, "#f4ecd8"),
                                                          (1, "#8a8478")])))
    wheel.add(rect(0, 0, 106, 26, rx=12, fill="#000000", op=0.18))
    wheel.add(rect(0, 134, 106, 26, rx=12, fill="#000000", op=0.18))
    SYM["l7_wheel"] = {"children": [pic("wheel", wheel),
                                    {"name": "num", "text": "0", "x": 0, "y": 36, "width": 106, "height": 90,
                                     "size": 84, "bold": True, "align": "center", "color": "#2a1a08"}]}
    for k in range(4):
        kids.append({"name": f"n{k + 1}", "symbol": "l7_wheel", "x": 72 + k * 124, "y": 64, "mouseChildren": False})
    kids.append({"name": "close", "symbol": close_button(), "x": 570, "y": -20, "mouseChildren": False})
    return symbol("l7_snake_panel", [dict(c, x=c["x"] + 202, y=c["y"] + 150) for c in kids])


GUI = (2.6, 240, 255)


def r3_gui():
    s, x0, y0 = GUI
    bg = closeups.wall("r3-gui", ledge=False)
    background(bg, at(parts.turtle(bg), x0, y0, s))
    background(bg, *slab(bg, 292, 40, 440, 170, ("#6e6252", "#4a4034", "#2a241c"), rx=14))
    bg.add(rect(316, 62, 392, 126, rx=8, fill=bg.lin([(0, "#140e08"), (1, "#2a2016")])))
    closeups.finish(bg)
    sx, sy = x0 + 108 * s, y0 + 66 * s
    star = drawing(160, 160, lambda a: [glow(a, 80, 80, 80, GOLD[0], 0.6)])
    star_obj = Art(140, 140)
    items.star_object(star_obj, 70, 70, 62)
    SYM["l7_gui_nums"] = {"children": [{"name": "nums", "text": "", "x": 0, "y": 0, "width": 392, "height": 110,
                                        "size": 84, "bold": True, "align": "center", "color": "#ffd86a"}]}
    kids = [pic("gui_bg", bg),
            pic("gui_glow", star, sx - 80, sy - 80, frames=[2, 40],
                keys=[{"frame": 2, "alpha": 0.3}, {"frame": 20, "alpha": 1}, {"frame": 40, "alpha": 0.3}]),
            pic("gui_star", star_obj, sx - 70, sy - 70, frames=[2, 40]),
            spot("area", sx - 70, sy - 65, 140, 130, frames=1),
            {"name": "nums", "symbol": "l7_gui_nums", "x": 316, "y": 70, "frames": [2, 40], "mouse": False,
             "keys": [{"frame": 2, "alpha": 0}, {"frame": 10, "alpha": 1}]}]
    return view("r3-gui", kids, frames=40, labels={"wait": 1, "running": 2})


XIEZI = (1.8, 314, 24)
PANEL_GRID = (302, 96, 134, 16)  # left, top, button size, gap of the nine buttons on the panel


def r1_xiezi():
    s, x0, y0 = XIEZI
    bg = backdrop("r1-xiezi", lambda a: parts.scorpion_tablet(a, dropped=True), (s, x0, y0))
    front = drawing(230 * s, 310 * s, lambda a: [at(parts.scorpion_tablet(a), 0, 0, s)])
    ts = (150 - 2 * parts.TILE_GAP) / 3
    bx, by = x0 + (35 + ts + parts.TILE_GAP) * s, y0 + (100 + ts + parts.TILE_GAP) * s
    block = drawing(ts * s + 6, ts * s + 6, lambda a: [at(parts.tile(a, 0, 0, ts, 5), 0, 0, s)])
    kids = [pic("xiezi_bg", bg),
            pic("xiezi_front", front, x0, y0, frames=[1, 19],
                keys=[{"frame": 2, "y": y0, "rotation": 0, "alpha": 1},
                      {"frame": 19, "y": y0 + 380, "rotation": 6, "alpha": 0}]),
            pic("xiezi_block", block, bx, by, frames=1, name="block"),
            spot("area", x0, y0, 220 * s, 300 * s, frames=1),
            spot("area_btn", bx, by, ts * s, ts * s, frames=1),
            spot("t_r1_xiezi_top", x0 + 24 * s, y0 + 24 * s, 172 * s, 216 * s, frames=20),
            {"name": "panel", "symbol": xiezi_panel(), "x": 0, "y": 0, "visible": False}]
    return view("r1-xiezi", kids, frames=20, labels={"wait": 1, "drop": 2})


def xiezi_panel():
    gx, gy, size, gap = PANEL_GRID
    inner = []
    for k in range(1, 10):
        bx, by = gx + ((k - 1) % 3) * (size + gap), gy + ((k - 1) // 3) * (size + gap)
        # The carved glyph is named, so what the lamps of room 4 show finds its button.
        SYM[f"l7_xbtn_{k}"] = {"children": [
            pic(f"xbtn_{TILE_NAMES[k - 1]}", drawing(size + 4, size + 4, lambda a, k=k: parts.tile(a, 0, 0, size, k))),
            {"name": TILE_NAMES[k - 1], "rect": True, "width": size * 0.6, "height": size * 0.6, "x": size * 0.2,
             "y": size * 0.2, "color": "#00000000"}]}
        if k == 5:
            ring = drawing(size + 24, size + 24, lambda a: [rect(4, 4, size + 16, size + 16, rx=8, stroke=GOLD[1],
                                                                 sw=6), rect(4, 4, size + 16, size + 16, rx=8,
                                                                             stroke=GOLD[0], sw=2, op=0.7)])
            inner.append(pic("xbtn_ring", ring, bx - 12, by - 12, name="b51", mouse=False))
        inner.append({"name": f"b{k}", "symbol": f"l7_xbtn_{k}", "x": bx, "y": by, "alpha": 0.5,
                      "mouseChildren": False})
    inner.append({"name": "close", "symbol": close_button(), "x": 744, "y": 50, "mouseChildren": False})
    symbol("l7_xiezi_inner", inner)
    return symbol("l7_xiezi_panel", [board("xiezi_panel", 520, 500) | {"x": 252, "y": 60},
                                     {"name": "inner", "symbol": "l7_xiezi_inner", "x": 0, "y": 0}])


FIVE_X = (232, 352, 472, 592, 712)  # left edges of the five buttons, 100 wide


def five_button(a, k, r):
    out = [circle(r + 3, r + 5, r, fill="#000000", op=0.4),
           circle(r, r, r, fill=a.rad([(0, BRONZE[0]), (0.6, BRONZE[1]), (1, BRONZE[2])], cx=0.38, cy=0.35, r=0.75)),
           circle(r, r, r * 0.8, fill=a.lin([(0, "#3a2a16"), (1, "#1e140a")]))]
    d = five_glyph(k, r, r, r * 1.1)
    out += [path(d, stroke=GOLD[0], sw=r * 0.13)]
    return out


def r1_xiezi_top():
    bg = closeups.dark("r1-xiezi-top")
    background(bg, shadow(bg, 520, 470, 380, 30, 0.6))
    closeups.finish(bg, strength=0.3)
    chest = drawing(640, 300, lambda a: slab(a, 0, 0, 630, 290, ("#9a7a4e", "#6e5232", "#3a2a16"), rx=12))
    opened = drawing(640, 300, lambda a: slab(a, 0, 0, 630, 290, ("#9a7a4e", "#6e5232", "#3a2a16"), rx=12) +
                     parts.cavity(a, 40, 30, 550, 220))
    kids = [pic("xtop_bg", bg), pic("xtop_chest", chest, 197, 190, frames=1),
            pic("xtop_open", opened, 197, 190, frames=2)]
    for k in range(1, 6):
        SYM[f"l7_fbtn_{k}"] = {"children": [pic(f"fbtn_{FIVE_NAMES[k - 1]}",
                                                drawing(106, 106, lambda a, k=k: five_button(a, k, 50)))]}
        kids.append({"name": f"btn_{k}", "symbol": f"l7_fbtn_{k}", "x": FIVE_X[k - 1], "y": 285, "frames": 1,
                     "mouseChildren": False})
    kids.append(item_at("g7_handle", 512, 340, 1.6, frames=2))
    return view("r1-xiezi-top", kids, frames=2, labels={"wait": 1, "open": 2})


def r1_zutai():
    bg = closeups.wall("r1-zutai")
    background(bg, at(parts.altar(bg), 332, 60, 2.4))
    closeups.finish(bg)
    return view("r1-zutai", [pic("zutai_bg", bg)])


LAZU_GRID = (332, 60, 110, 14)  # left, top, lamp size, gap
DIALS_Y = 500


def r4_lazu():
    bg = closeups.wall("r4-lazu")
    background(bg, *parts.lamp_board(bg, 0, 0) and [at(parts.lamp_board(bg, 580, 600), 222, 20)])
    closeups.finish(bg)
    gx, gy, size, gap = LAZU_GRID
    kids = [pic("lazu_bg", bg)]
    for k in range(1, 10):
        glyph = TILE_NAMES[k - 1]
        dim = drawing(size + 4, size + 4, lambda a, k=k: lamp(a, size, k, False))
        lit = drawing(size + 40, size + 40, lambda a, k=k: [at(lamp(a, size, k, True), 20, 20)])
        # The lit lamp is labelled with its glyph, the glyph of the button it stands for.
        SYM[f"l7_lit_{glyph}"] = {"labels": {glyph: 1}, "children": [pic(f"lamp_lit_{glyph}", lit, -20, -20)]}
        SYM[f"l7_lamp_{k}"] = {"frames": 20, "children": [
            pic(f"lamp_{glyph}", dim),
            {"name": "lit", "symbol": f"l7_lit_{glyph}", "frames": [2, 19], "mouse": False,
             "keys": [{"frame": 2, "alpha": 1}, {"frame": 12, "alpha": 1}, {"frame": 19, "alpha": 0.1}]}]}
        kids.append({"name": f"b{k}", "symbol": f"l7_lamp_{k}", "x": gx + ((k - 1) % 3) * (size + gap),
                     "y": gy + ((k - 1) // 3) * (size + gap), "mouseChildren": False})
    for n in range(1, 4):
        frames = []
        for f in range(1, 5):
            # Named by the step its lit mark shows.
            step = f"step{3 * n - 3 + f - 1}" if f > 1 else f"rest{n}"
            frames.append(pic(f"dial_{step}", drawing(130, 130, lambda a, n=n, f=f: parts.dial_face(
                a, 62, 62, 58, 3 * n - 2, f - 1)), -62, -62, frames=f))
        SYM[f"l7_dial_{n}"] = {"frames": 4, "children": frames}
        kids.append({"name": f"btn_{n}", "symbol": f"l7_dial_{n}", "x": gx + (n - 1) * (size + gap) + size / 2,
                     "y": DIALS_Y - 10, "mouseChildren": False})
    return view("r4-lazu", kids)


def lamp(a, size, k, lit):
    out = [rect(2, 3, size, size, rx=size / 2, fill="#000000", op=0.4),
           circle(size / 2, size / 2, size / 2, fill=a.lin([(0, BRONZE[1]), (1, BRONZE[2])])),
           circle(size / 2, size / 2, size * 0.4, fill=a.rad([(0, "#fff4c0"), (0.5, GOLD[1]), (1, "#7a5410")],
                                                               cx=0.4, cy=0.35) if lit else
                  a.rad([(0, "#8a7040"), (1, "#3a2a10")], cx=0.4, cy=0.35))]
    out.append(path(tile_glyph(k, size / 2, size / 2, size * 0.5), stroke="#2a1a08" if lit else "#d9bf80",
                    sw=size * 0.05))
    if lit:
        out.insert(0, glow(a, size / 2, size / 2, size * 0.9, GOLD[0], 0.8))
    return out


SHAFT = (1.8, 350, 30)


def r4_y():
    s, x0, y0 = SHAFT
    bg = backdrop("r4-y", lambda a: parts.shaft_wall(a, broken=True), (s, x0, y0))
    whole = Art(100 * s, 100 * s)
    whole.add(at([circle(52, 54, 42, fill="#000000", op=0.4),
                  circle(50, 50, 40, fill=whole.rad([(0, "#d8c29a"), (0.7, "#9a8160"), (1, "#5c4a32")], cx=0.38,
                                                    cy=0.35)),
                  circle(50, 50, 26, fill=whole.rad([(0, "#b89c72"), (1, "#7a6444")], cx=0.4, cy=0.35)),
                  circle(50, 50, 26, stroke="#3a2a18", sw=2, op=0.5)], 0, 0, s))
    cx, cy = x0 + 90 * s, y0 + 190 * s
    kids = [pic("y_bg", bg),
            pic("y_shaft", whole, cx - 50 * s, cy - 50 * s, frames=[1, 14],
                keys=[{"frame": 2, "y": cy - 50 * s, "alpha": 1}, {"frame": 14, "y": cy - 50 * s + 140, "alpha": 0}]),
            spot("area", cx - 72, cy - 72, 144, 144, frames=1),
            spot("t_r4_y_in", cx - 72, cy - 72, 144, 144, frames=15)]
    for k in range(1, 6):
        pass
    marks = []
    for f in range(1, 6):
        marks.append(pic(f"ymark_{FIVE_NAMES[f - 1]}", drawing(56, 56, lambda a, f=f: [
            circle(28, 28, 26, fill="#6e5a3c"), circle(28, 28, 22, fill=a.lin([(0, "#c4aa80"), (1, "#8a7050")])),
            path(five_glyph(f, 28, 28, 28), stroke="#2a1a08", sw=3.5)]), -28, -28, frames=f))
    SYM["l7_ymark"] = {"frames": 5, "children": marks}
    for k in range(1, 6):
        kids.append({"name": f"b{k}", "symbol": "l7_ymark", "x": x0 + (22 + (k - 1) * 34) * s, "y": y0 + 34 * s,
                     "mouse": False, "mouseChildren": False})
    return view("r4-y", kids, frames=15, labels={"wait": 1, "open": 2, "opened": 15})


STONES = (162, 190, 700, 260)  # the slab of the stone buttons, and of their picture on the clue


def r4_bt():
    x0, y0, w, h = STONES
    bg = closeups.wall("r4-bt")
    background(bg, at(parts.clue_tablet(bg, w, h + 80), x0, y0 - 80))
    closeups.finish(bg)
    marks = []
    for f in range(1, 5):
        marks.append(pic(f"btmark_{f}", drawing(80, 80, lambda a, f=f: [
            circle(40, 40, 34, fill="#7a2a1a", op=0.85), circle(40, 40, 34, stroke="#3a1208", sw=3),
            path(digit_path(f, 40, 40, 40), stroke="#f4e2c0", sw=6)]), -40, -40, frames=f))
    SYM["l7_btmark"] = {"frames": 4, "children": marks}
    kids = [pic("bt_bg", bg)]
    # The buttons painted as they stand in room 3, each with its step's mark above it.
    r = w * 0.075
    for k in range(1, 5):
        cx = x0 + w * parts.STONE_BUTTON_X[k - 1]
        face = Art(2 * r + 10, 2 * r + 10)
        items.stone_button(face, r + 5, r + 5, r, k)
        kids.append(pic(f"btpic_{STONE_NAMES[k - 1]}", face, cx - r - 5, y0 + h / 2 + 15 - r, mouse=False))
        kids.append({"name": f"n{k}", "symbol": "l7_btmark", "x": cx, "y": y0 - 10, "mouse": False,
                     "mouseChildren": False})
    return view("r4-bt", kids)


def r3_stone():
    x0, y0, w, h = STONES
    bg = closeups.wall("r3-stone")
    background(bg, *parts.cavity(bg, x0 + 40, y0 + 20, w - 80, h - 40))
    background(bg, shadow(bg, 512, y0 + h - 40, 150, 16, 0.6))
    closeups.finish(bg)
    slab_art = drawing(w + 10, h + 12, lambda a: parts.stone_row(a, w, h, present=()))
    kids = [pic("stone_bg", bg), item_at("g7_ybtn", 512, y0 + h / 2, 1.3, frames=[10, 20]),
            pic("stone_slab", slab_art, x0, y0, frames=[1, 9],
                keys=[{"frame": 2, "y": y0, "alpha": 1}, {"frame": 9, "y": y0 + 80, "alpha": 0}])]
    r = w * 0.09
    for k in range(1, 5):
        face = Art(2 * r + 10, 2 * r + 10)
        items.stone_button(face, r, r, r, k)
        SYM[f"l7_sbtn_{k}"] = {"frames": 6, "children": [
            pic(f"sbtn_{STONE_NAMES[k - 1]}", face, -r, -r, keys=[{"frame": 1, "scale": 1}, {"frame": 3, "scale": 0.9},
                                                 {"frame": 6, "scale": 1}])]}
        cx, cy = x0 + w * parts.STONE_BUTTON_X[k - 1], y0 + h / 2
        kids.append({"name": f"btn_{k}", "symbol": f"l7_sbtn_{k}", "x": cx, "y": cy, "frames": [1, 9],
                     "mouseChildren": False, "keys": [{"frame": 2, "y": cy, "alpha": 1},
                                                      {"frame": 9, "y": cy + 80, "alpha": 0}]})
        if k == 2:
            kids.append(spot("area", cx - r, cy - r, 2 * r, 2 * r, frames=[1, 9]))
    return view("r3-stone", kids, frames=20)


YYY = (262, 40, 500, 500)
KNOB_R = 56
# The authored start angles: multiples of 45 degrees, none at its home.
START = {"btn_left": -90, "btn_top": -45, "btn_right": 90, "btn_bottom": 0}


def r4_yyy():
    x0, y0, w, h = YYY
    bg = closeups.wall("r4-yyy")
    background(bg, at(parts.turn_panel(bg, w, h, knob_r=KNOB_R, ring_r=150), x0, y0))
    closeups.finish(bg)
    cx, cy = x0 + w / 2, y0 + h / 2
    shut = drawing(130, 130, lambda a: [circle(65, 65, 60, fill=a.rad([(0, "#8a7a66"), (1, "#3a3024")], cx=0.4,
                                                                       cy=0.35)),
                                         *parts.carved(star_path(65, 65, 30, 13), 3)])
    opened = drawing(130, 130, lambda a: [circle(65, 65, 60, fill="#120a04"), circle(65, 65, 52, fill="#2a1c0e")])
    kids = [pic("yyy_bg", bg), pic("yyy_shut", shut, cx - 65, cy - 65, frames=1),
            pic("yyy_open", opened, cx - 65, cy - 65, frames=2),
            item_at("g7_chisel", cx, cy, 1.0, frames=2)]
    for name, (dx, dy) in parts.YYY_POS.items():
        sym = f"l7_knob{'_top' if name == 'btn_top' else ''}"
        if sym not in SYM:
            face = drawing(2 * KNOB_R + 10, 2 * KNOB_R + 10, lambda a, top=(name == "btn_top"): [
                at(parts.turn_knob(a, KNOB_R, round_button=top), KNOB_R, KNOB_R)])
            SYM[sym] = {"frames": 4, "children": [pic(sym[3:], face, -KNOB_R, -KNOB_R, keys=[
                {"frame": 1, "scale": 1}, {"frame": 2, "scale": 0.92}, {"frame": 4, "scale": 1}])]}
        kids.append({"name": name, "symbol": sym, "x": cx + dx * 150, "y": cy + dy * 150, "rotation": START[name],
                     "mouseChildren": False})
        if name == "btn_top":
            kids.append(spot("area", cx - 60, cy - 150 - 60, 120, 120))
    return view("r4-yyy", kids, frames=2, labels={"wait": 1, "open": 2})


def r2_brick():
    bg = closeups.wall("r2-brick")
    x0, y0, s = 358, 246, 2.2
    background(bg, *parts.cavity(bg, x0, y0, 140 * s, 60 * s, rx=6))
    closeups.finish(bg)
    brick = drawing(150 * s, 70 * s, lambda a: [at(parts.loose_brick(a, 3), 0, 0, s)])
    kids = [pic("brick_bg", bg), item_at("g7_longplier", x0 + 70 * s, y0 + 30 * s, 1.5, frames=8),
            pic("brick", brick, x0, y0, frames=[1, 7],
                keys=[{"frame": 2, "y": y0, "alpha": 1}, {"frame": 7, "y": y0 + 150, "alpha": 0}]),
            spot("area", x0, y0, 140 * s, 60 * s, frames=1)]
    return view("r2-brick", kids, frames=8, labels={"wait": 1, "open": 2})


ALCOVE = (2.0, 110, 40)
LEVER_IN_J = (1.6, 720, 110)


def r2_j():
    s, x0, y0 = ALCOVE
    bg = backdrop("r2-j", lambda a: parts.alcove(a, stone=False), (s, x0, y0))
    a = bg
    stone = Art(2 * 78 * s + 14, 2 * 78 * s + 14)
    stone.add(at(parts.round_stone(stone, 78, 78, 78), 0, 0, s))
    SYM["l7_yuan"] = {"children": [pic("yuan", stone, -78 * s, -78 * s)]}
    cx, cy = x0 + 120 * s, y0 + 125 * s
    ls, lx, ly = LEVER_IN_J
    ring_frames = [pic(f"jring_{state or 'none'}", drawing(100 * ls, 222 * ls, lambda a, st=state: [
        at(parts.lever_plate(a, st), 0, 0, ls)]), frames=f) for f, state in ((1, None), (2, "up"), (3, "down"))]
    SYM["l7_jring"] = {"frames": 3, "labels": {"on": 2, "down": 3}, "children": ring_frames}
    kids = [pic("j_bg", bg), item_at("g7_starr", cx, cy, 1.4, frames=12),
            {"name": "yuan", "symbol": "l7_yuan", "x": cx, "y": cy, "mouseChildren": False,
             "keys": [{"frame": 1, "x": cx, "rotation": 0, "alpha": 1},
                      {"frame": 11, "x": cx - 300, "rotation": -200, "alpha": 0.0}]},
            {"name": "ring", "symbol": "l7_jring", "x": lx, "y": ly, "mouse": False}]
    return view("r2-j", kids, frames=12)


LEVER = (2.4, 404, 40)


def r2_lahua():
    s, x0, y0 = LEVER
    bg = backdrop("r2-lahua", lambda a: parts.lever_plate(a, None), (s, x0, y0))
    handle = Art(120, 230)
    items.pull_handle(handle, 60, 60, 2.0, 0)
    SYM["l7_lever"] = {"children": [pic("lever", handle, -60, -10)]}
    px = x0 + 45 * s
    kids = [pic("lahua_bg", bg), spot("area", px - 70, y0 + 40, 140, 200, frames=1),
            {"name": "g7_ring", "symbol": "l7_lever", "x": px, "y": y0 + 60, "frames": [2, 10],
             "mouseChildren": False, "keys": [{"frame": 3, "y": y0 + 60}, {"frame": 10, "y": y0 + 300}]}]
    return view("r2-lahua", kids, frames=10, labels={"wait": 1, "open": 2, "pull": 3, "down": 10})


def r2_wallbrick():
    bg = closeups.wall("r2-wallbrick")
    background(bg, *parts.cavity(bg, 392, 200, 240, 230, rx=6))
    closeups.finish(bg)
    return view("r2-wallbrick", [pic("wallbrick_bg", bg), item_at("g7_btn", 512, 315, 2.4)])


HATCH = (2.3, 259, 140)


def r3_grounddoor():
    s, x0, y0 = HATCH
    bg = closeups.floor("r3-grounddoor")
    background(bg, shadow(bg, 512, y0 + 110 * s, 280, 30, 0.5))
    closeups.finish(bg, strength=0.2)
    shut = drawing(222 * s, 112 * s, lambda a: [at(parts.hatch(a, locked=False), 0, 0, s)])
    lock = drawing(40 * s, 50 * s, lambda a: [at([
        rect(6, 20, 28, 34, rx=4, fill=a.lin([(0, "#d0d6da"), (1, "#5a6268")])),
        path("M12 20 L12 10 Q20 0 28 10 L28 20", stroke="#8a959c", sw=4),
        circle(20, 34, 3.5, fill="#1a1a1a"), rect(18.5, 34, 3, 8, fill="#1a1a1a")], 0, 0, s)])
    pit = drawing(222 * s, 112 * s, lambda a: [at(parts.pit(a), 0, 0, s)])
    tongs = drawing(200, 520, lambda a: [a.embed(items.tongs(), "translate(150 40) rotate(90) scale(3.2) "
                                                                 "translate(-56 -56)")])
    px, py = x0 + 110 * s, y0 + 55 * s
    kids = [pic("gd_bg", bg), pic("gd_shut", shut, x0, y0, frames=1), pic("gd_pit", pit, x0, y0, frames=[2, 45]),
            pic("gd_lock", lock, x0 + 90 * s, y0 + 16 * s, frames=1, name="lock"),
            spot("area", x0 + 90 * s, y0 + 16 * s, 40 * s, 50 * s, frames=1),
            item_at("g7_ball", px, py, 1.0, frames=[2, 30],
                    keys=[{"frame": 20, "y": py}, {"frame": 30, "y": py - 260}]),
            pic("gd_tongs", tongs, px - 100, py - 900, frames=[3, 45],
                keys=[{"frame": 3, "y": py - 900, "x": px - 100}, {"frame": 18, "y": py - 470},
                      {"frame": 20, "y": py - 470}, {"frame": 30, "y": py - 730},
                      {"frame": 45, "y": py - 730, "x": px + 500}]),
            item_at("g7_arrow", 800, 480, 1.4)]
    return view("r3-grounddoor", kids, frames=45, labels={"wait": 1, "open": 2, "take": 3})


HEART = (3.0, 302, 60)


def r3_hearts():
    s, x0, y0 = HEART
    bg = backdrop("r3-hearts", lambda a: parts.heart_lock(a, opened=True), (s, x0, y0))
    heart = lambda arrow: drawing(146 * s, 136 * s, lambda a: [at(parts.heart_lock(a, with_arrow=arrow)[3:],  # noqa
                                                                  0, 0, s)])
    kids = [pic("hearts_bg", bg), item_at("g7_hammer", x0 + 70 * s, y0 + 70 * s, 2.0, frames=[19, 24]),
            pic("heart", heart(False), x0, y0, frames=1),
            pic("heart_shot", heart(True), x0, y0, frames=[2, 18],
                keys=[{"frame": 6, "y": y0, "alpha": 1}, {"frame": 18, "y": y0 - 300, "alpha": 0}]),
            spot("area", x0 + 20 * s, y0 + 16 * s, 100 * s, 98 * s, frames=1)]
    return view("r3-hearts", kids, frames=24, labels={"wait": 1, "open": 2})


WALLBOX = (3.0, 302, 40)


def r3_wb():
    s, x0, y0 = WALLBOX
    bg = backdrop("r3-wb", lambda a: parts.wall_box(a, groove="empty", opened=True), (s, x0, y0))
    door = drawing(46 * s, 56 * s, lambda a: [at([rect(0, 0, 45, 54, fill=a.lin([(0, "#b79c72"), (1, "#7d6646")])),
                                                  rect(3, 3, 39, 48, stroke="#f0dcb4", sw=1, op=0.3)], 0, 0, s)])
    dy = y0 + 66 * s
    # A glimmer about the empty groove, small so that its flicker redraws little.
    gx, gy, gr = x0 + 70 * s, y0 + 34 * s, 110
    flicker = drawing(2 * gr, 2 * gr, lambda a: [glow(a, gr, gr, gr, "#ffd27a", 0.5)])
    kids = [pic("wb_bg", bg),
            pic("wb_flicker", flicker, gx - gr, gy - gr, frames=[1, 21], mouse=False,
                keys=[{"frame": 1, "alpha": 0.2}, {"frame": 6, "alpha": 0.8}, {"frame": 11, "alpha": 0.35},
                      {"frame": 16, "alpha": 0.9}, {"frame": 21, "alpha": 0.2}]),
            item_at("g7_key1", x0 + 70 * s, y0 + 93 * s, 1.4, frames=[22, 32], mouse=False),
            pic("wb_door_l", door, x0 + 24 * s, dy, frames=[1, 31],
                keys=[{"frame": 22, "x": x0 + 24 * s, "alpha": 1}, {"frame": 31, "x": x0 + 24 * s - 120, "alpha": 0}]),
            pic("wb_door_r", door, x0 + 71 * s, dy, frames=[1, 31],
                keys=[{"frame": 22, "x": x0 + 71 * s, "alpha": 1}, {"frame": 31, "x": x0 + 71 * s + 120, "alpha": 0}]),
            item_at("g7_fw", x0 + 70 * s, y0 + 34 * s, 1.3),
            spot("t_r3_wb_in", x0 + 24 * s, dy, 92 * s, 54 * s, frames=32)]
    return view("r3-wb", kids, frames=32)


GROOVEBOX = (3.0, 287, 40)


def r4_wb():
    s, x0, y0 = GROOVEBOX
    bg = backdrop("r4-wb", lambda a: parts.groove_box(a, ball_in=True, opened=True), (s, x0, y0))
    cup = drawing(150 * s, 60 * s, lambda a: [at(parts.cup(a, 150, 150), 0, -10, s)])
    door = Art(96 * s + 10, 75 * s + 10)
    door.add(at([rect(0, 0, 96, 75, rx=4, fill=door.lin([(0, "#b79c72"), (1, "#7d6646")])),
                 circle(78, 37, 4, fill=BRONZE[1])], 0, 0, s))
    SYM["l7_wbdoor"] = {"children": [pic("wb_door", door)]}
    dx, dy = x0 + 27 * s, y0 + 57 * s
    kids = [pic("gbox_bg", bg), item_at("g7_ring", dx + 48 * s, dy + 37 * s, 1.5),
            {"name": "door", "symbol": "l7_wbdoor", "x": dx, "y": dy, "mouseChildren": False,
             "keys": [{"frame": 2, "x": dx, "alpha": 1}, {"frame": 11, "x": dx - 330, "alpha": 0.0}]},
            pic("gbox_cup", cup, x0, y0 + 10 * s, name="ball"),
            spot("area", x0 + 42 * s, y0 + 15 * s, 66 * s, 30 * s)]
    return view("r4-wb", kids, frames=12)


# ---- the scene ----

TRIGGERS = {
    "r1": {"t_r1_light": (140, 140, 145, 245), "t_r1_snake": (300, 106, 195, 292), "t_r1_xiezi": (540, 98, 216, 294),
           "t_r1_zutai": (770, 350, 160, 220)},
    "r2": {"t_r2_brick": (150, 396, 146, 68), "t_r2_j": (360, 120, 240, 250), "t_r2_lahua": (640, 160, 92, 212),
           "t_r2_wallbrick": (770, 120, 132, 124)},
    "r2-j": {"t_r2_lahua": (720, 110, 146, 338)},
    "r3": {"t_r3_hearts": (140, 120, 140, 130), "t_r3_wb": (140, 300, 140, 130), "t_r3_stone": (740, 150, 160, 90),
           "t_r3_gui": (700, 480, 200, 110), "t_r3_grounddoor": (160, 500, 210, 100)},
    "r4": {"t_r4_bt": (130, 130, 150, 170), "t_r4_lazu": (320, 110, 200, 310), "t_r4_y": (550, 110, 180, 290),
           "t_r4_yyy": (760, 120, 150, 170), "t_r4_wb": (760, 330, 150, 150)},
}

VIEWS = [room1, r1_light, r1_light_top, r1_snake, r1_xiezi, r1_xiezi_top, r1_zutai,
         room2, r2_brick, r2_j, r2_lahua, r2_wallbrick,
         room3, r3_grounddoor, r3_gui, r3_hearts, r3_stone, r3_wb, r3_wb_in,
         room4, r4_bt, r4_lazu, r4_wb, r4_y, r4_y_in, r4_yyy]


def arrows():
    out = []
    for name, w, h, x, y, d in (("a_left", 70, 90, 10, 276, "M52 12 L14 45 L52 78"),
                                ("a_right", 70, 90, 944, 276, "M18 12 L56 45 L18 78"),
                                ("a_down", 96, 64, 464, 566, "M16 16 L48 48 L80 16")):
        a = Art(w, h)
        a.add(rect(4, 5, w - 4, h - 4, rx=14, fill="#000000", op=0.45))
        a.add(rect(0, 0, w - 4, h - 4, rx=14, fill=a.lin([(0, "#e2c383"), (1, "#9a7436")])))
        a.add(rect(4, 4, w - 12, h - 12, rx=10, stroke="#fff0c4", sw=2, op=0.5))
        a.add(path(d, stroke="#3a2612", sw=9))
        SYM[f"l7_{name}"] = {"children": [pic(name, a)]}
        out.append({"name": name, "symbol": f"l7_{name}", "x": x, "y": y, "mouseChildren": False})
    return out


def build():
    ART.clear()
    SYM.clear()
    kids = []
    for label, make in zip(LABELS, VIEWS):
        name = make()
        kids.append({"name": cls_of(label), "symbol": name, "x": 0, "y": 0, "frames": frame_of(label)})
    for label, spots in TRIGGERS.items():
        for name, (x, y, w, h) in spots.items():
            kids.append(spot(name, x, y, w, h, frames=frame_of(label)))
    kids += arrows()
    SYM["gameScene7"] = {"class": "gameScene7", "frames": len(LABELS),
                         "labels": {l: frame_of(l) for l in LABELS}, "children": kids}
    return dict(ART), dict(SYM)

"""The bookkeeping of level 6's content: art files to write and symbols to
place, in the form docs/content.md gives."""

ART_DIR = "art/level6"
ITEM_DIR = "art/items"
IW, IH = 112.3, 112.6

ARTS = {}      # path below assets/ -> SVG text
SYMBOLS = {}   # symbol name -> symbol


def art(name, svg):
    """Registers an SVG of the level's art; returns its path."""
    path = f"{ART_DIR}/{name}.svg"
    ARTS[path] = svg.text() if hasattr(svg, "text") else svg
    return path


def pic(path, w, h, x=0, y=0, **kw):
    return dict({"art": path, "width": w, "height": h, "x": x, "y": y}, **kw)


def put(symbol_name, name=None, x=0, y=0, **kw):
    p = {"symbol": symbol_name, "x": x, "y": y}
    if name:
        p = {"name": name, **p}
    p.update(kw)
    return p


def symbol(name, children, frames=1, labels=None, cls=None, stops=None):
    s = {}
    if cls:
        s["class"] = cls
    s["frames"] = frames
    if labels:
        s["labels"] = labels
    if stops:
        s["stops"] = stops
    s["children"] = children
    assert name not in SYMBOLS, name
    SYMBOLS[name] = s
    return name


def hot(w, h):
    """A transparent hot spot of that size (one symbol per size)."""
    name = f"l6_hot_{w}x{h}"
    if name not in SYMBOLS:
        symbol(name, [{"rect": True, "width": w, "height": h, "color": "#00000000"}])
    return name


def item_pic(item, centred=False):
    """An item's own picture as a clip; centred ones turn and scale about their middle."""
    name = f"l6_pic_{item}" + ("_c" if centred else "")
    if name not in SYMBOLS:
        x, y = (-IW / 2, -IH / 2) if centred else (0, 0)
        symbol(name, [pic(f"{ITEM_DIR}/{item}.svg", IW, IH, round(x, 2), round(y, 2))])
    return name

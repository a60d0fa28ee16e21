"""What level 4's scene script writes: art files and symbols, and the
placements that put them together."""

import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ASSETS = os.path.join(ROOT, "assets")
ART = "art/level4"


class Content:
    def __init__(self):
        self.symbols = {}
        self.files = {}

    def art(self, name, svg):
        """Keeps a picture to write as art/level4/<name>.svg; returns its path."""
        path = f"{ART}/{name}.svg"
        self.files[path] = svg.text()
        return path

    def symbol(self, name, **fields):
        assert name not in self.symbols, name
        self.symbols[name] = fields
        return name

    def hot(self, w, h):
        """A clear hot spot of that size, tapped as one object."""
        name = f"l4_hot_{w}x{h}"
        if name not in self.symbols:
            self.symbols[name] = {"children": [{"rect": True, "width": w, "height": h, "color": "#00000000"}]}
        return name

    def pic(self, item):
        """The picture of an item as it lies in a view, to be picked up."""
        name = f"l4_pic_{item}"
        if name not in self.symbols:
            self.symbols[name] = {"children": [{"art": f"art/items/{item}.svg", "width": 112.3, "height": 112.6}]}
        return name

    def write(self):
        os.makedirs(os.path.join(ASSETS, ART), exist_ok=True)
        for path, text in self.files.items():
            with open(os.path.join(ASSETS, path), "w", encoding="utf-8") as f:
                f.write(text)
        with open(os.path.join(ASSETS, "symbols", "scene4.json"), "w", encoding="utf-8") as f:
            json.dump({"symbols": self.symbols}, f, indent=1)
            f.write("\n")


def art(path, w, h, **kw):
    return dict({"art": path, "width": w, "height": h}, **kw)


def sym(name, symbol, **kw):
    d = {"symbol": symbol}
    if name:
        d = {"name": name, "symbol": symbol}
    d.update(kw)
    return d


def item_pic(c, item, x, y, **kw):
    """An item's picture placed in a view under the item's own name."""
    return dict({"name": item, "symbol": c.pic(item), "x": x, "y": y, "mouseChildren": False}, **kw)


def hot(c, name, x, y, w, h, **kw):
    return dict({"name": name, "symbol": c.hot(w, h), "x": x, "y": y}, **kw)


def full(path, **kw):
    """A picture filling the 1024 x 640 view."""
    return art(path, 1024, 640, **kw)

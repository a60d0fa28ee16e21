"""How level 5's content is put together: art files, symbols and placements."""

import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ASSETS = os.path.join(ROOT, "assets")
ART = "art/level5"


class Content:
    def __init__(self):
        self.files = {}    # path below assets/ -> svg text
        self.symbols = {}

    # ---- art ----
    def save(self, name, svg, folder=ART):
        p = f"{folder}/{name}.svg"
        self.files[p] = svg.text()
        return p

    # ---- symbols ----
    def sym(self, name, children, cls=None, frames=1, labels=None, stops=None):
        s = {}
        if cls:
            s["class"] = cls
        if frames != 1:
            s["frames"] = frames
        if labels:
            s["labels"] = labels
        if stops:
            s["stops"] = stops
        s["children"] = [c for c in children if c]
        self.symbols[name] = s
        return name

    def hot(self, w, h):
        """A transparent hot spot of that size: it takes taps under its own name."""
        name = f"l5_hot_{w}x{h}"
        if name not in self.symbols:
            self.sym(name, [{"rect": True, "width": w, "height": h, "color": "#00000000"}])
        return name

    def pic(self, item):
        """An item's picture as a clip, so it takes taps under the item's name."""
        name = f"l5_pic_{item}"
        if name not in self.symbols:
            self.sym(name, [art(f"art/items/{item}.svg", 112.3, 112.6)])
        return name

    def write(self):
        # Pictures of the level this run no longer draws go, so the folder holds only what the scene uses.
        folder = os.path.join(ASSETS, ART)
        if os.path.isdir(folder):
            for f in os.listdir(folder):
                if f.endswith(".svg") and f"{ART}/{f}" not in self.files:
                    os.remove(os.path.join(folder, f))
        for p, text in self.files.items():
            full = os.path.join(ASSETS, p)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w") as f:
                f.write(text)
        with open(os.path.join(ASSETS, "symbols", "scene5.json"), "w") as f:
            json.dump({"symbols": self.symbols}, f, indent=1)
            f.write("\n")


def art(path, w, h, x=0, y=0, **kw):
    p = {"art": path, "width": w, "height": h, "x": x, "y": y}
    p.update(kw)
    return p


def use(symbol, x=0, y=0, name=None, **kw):
    """A clip of that symbol; one with no name is drawing only and takes no taps itself."""
    p = {"symbol": symbol, "x": x, "y": y}
    if name:
        p = {"name": name, **p}
    else:
        p["mouse"] = False
    p.update(kw)
    return p


def spot(c, name, x, y, w, h, **kw):
    return use(c.hot(w, h), x, y, name, **kw)


def item(c, it, x, y, scale=1.0, **kw):
    """An item's picture to be picked up (or shown placed), centred on (x, y)."""
    p = use(c.pic(it), x - 56.15 * scale, y - 56.3 * scale, it, mouseChildren=False, **kw)
    if scale != 1.0:
        p["scale"] = scale
    return p


def text(name, x, y, w, h, words="", size=40, colour="#f4e2b0", **kw):
    p = {"name": name, "text": words, "x": x, "y": y, "width": w, "height": h, "size": size, "bold": True,
         "align": "center", "color": colour}
    p.update(kw)
    return p


def keys(*frames):
    """Keyframes from (frame, {props}) pairs."""
    out = []
    for f, props in frames:
        k = {"frame": f}
        k.update(props)
        out.append(k)
    return out

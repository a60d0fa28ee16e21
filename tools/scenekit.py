"""Writing a level scene's content from a script: its symbols, the pictures
they place and the placements of hot spots, item pictures and moving parts,
in the form docs/content.md describes. Used by tools/level10/make_scene.py.

    kit = SceneKit(assets_dir, "art/level10", "l10")
    kit.view("g10_r1", 1, [kit.pic("r1_room", svg_text, 1024, 640), kit.hot("doorop", 416, 156, 192, 288)])
    kit.write("scene10.json")
"""

import json
import os


class SceneKit:
    def __init__(self, assets, art_dir, prefix):
        self.assets, self.art_dir, self.prefix = assets, art_dir, prefix
        self.symbols = {}
        self.written = set()
        os.makedirs(os.path.join(assets, art_dir), exist_ok=True)

    # ---- pictures ----

    def picture(self, name, text):
        """Writes one SVG picture of the level and gives its path for a placement."""
        with open(os.path.join(self.assets, self.art_dir, name + ".svg"), "w", encoding="utf-8") as out:
            out.write(text)
        self.written.add(name)
        return f"{self.art_dir}/{name}.svg"

    def item_picture(self, item, text):
        """Writes an item's own picture, the one the bar, the viewer and item_pic show."""
        with open(os.path.join(self.assets, "art", "items", item + ".svg"), "w", encoding="utf-8") as out:
            out.write(text)

    def pic(self, name, text, w, h, x=0, y=0, **kw):
        return dict({"art": self.picture(name, text), "width": w, "height": h, "x": x, "y": y}, **kw)

    # ---- placements ----

    @staticmethod
    def placed(name, symbol, x=0, y=0, **kw):
        return dict({"name": name, "symbol": symbol, "x": x, "y": y}, **kw)

    def hot(self, name, x, y, w, h, **kw):
        """A hot spot: a clip that takes taps as one object, over what is drawn there."""
        sym = f"{self.prefix}_hot_{w}x{h}"
        self.symbols.setdefault(sym, {"children": [{"rect": True, "width": w, "height": h, "color": "#00000000"}]})
        return self.placed(name, sym, x, y, mouseChildren=False, **kw)

    def item_pic(self, name, x, y, size, **kw):
        """An item lying in a view, drawn as its bar picture, named like the item."""
        sym = f"{self.prefix}_pic_{name}_{size}"
        self.symbols.setdefault(sym, {"children": [{"art": f"art/items/{name}.svg", "width": size, "height": size}]})
        return self.placed(name, sym, x, y, mouseChildren=False, **kw)

    def look(self, name, sym, x=0, y=0, **kw):
        """A drawn part that takes no taps, so they reach what lies beneath."""
        return self.placed(name, sym, x, y, mouse=False, mouseChildren=False, **kw)

    # ---- symbols ----

    def clip(self, sym, children, frames=1, **kw):
        self.symbols[sym] = dict({"frames": frames, "children": children} if frames > 1 else {"children": children},
                                 **kw)
        return sym

    def view(self, cls, frames=1, children=(), labels=None):
        """A symbol built as the class of its name."""
        s = {"class": cls}
        if frames > 1:
            s["frames"] = frames
        if labels:
            s["labels"] = labels
        s["children"] = list(children)
        self.symbols[cls] = s
        return cls

    @staticmethod
    def keys(*frames):
        """Keyframes from (frame, {properties}) pairs."""
        return [dict({"frame": n}, **props) for n, props in frames]

    # ---- the files ----

    def write(self, scene_file, extra=None):
        """Writes the symbols, each extra JSON file beside the pictures, and
        removes the pictures no symbol places any more."""
        with open(os.path.join(self.assets, "symbols", scene_file), "w", encoding="utf-8") as out:
            out.write(json.dumps({"symbols": self.symbols}, indent=1) + "\n")
        for name, data in (extra or {}).items():
            with open(os.path.join(self.assets, self.art_dir, name), "w", encoding="utf-8") as out:
                out.write(json.dumps(data, indent=1) + "\n")
        folder = os.path.join(self.assets, self.art_dir)
        for name in os.listdir(folder):
            if name.endswith(".svg") and name[:-4] not in self.written:
                os.remove(os.path.join(folder, name))

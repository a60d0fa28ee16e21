"""The marks that tie level 6's clues to their puzzles: each is drawn by one
function here, so a clue and its lock show the very same mark."""

import math

from svg import Svg, star_d, ngon, poly_d, f

# The nine symbols of the cube's buttons, by button number.
CUBE_SYMBOLS = {1: "sun", 2: "moon", 3: "star", 4: "triangle", 5: "heart", 6: "cross", 7: "drop", 8: "trident", 9: "waves"}

# The four buttons of the flower panel, by button number: the flower goes in as button 1.
PANEL_GLYPHS = {1: "flower", 2: "round", 3: "tri", 4: "square"}
PANEL_COLOURS = {1: ("#f6d56a", "#b98a1f", "#6e4d0c"), 2: ("#8fc6ff", "#2f6fc0", "#163a6e"),
                 3: ("#9be38a", "#3a9a3a", "#1c5220"), 4: ("#ff9a8a", "#c23a2a", "#6a1a10")}


def cube_symbol(s, name, cx, cy, r, ink):
    """One cube symbol, centred, about 2r across, in one ink."""
    if name == "sun":
        s.circle(cx, cy, r * 0.42, ink)
        for k in range(8):
            a = math.radians(45 * k)
            s.line(cx + r * 0.58 * math.cos(a), cy + r * 0.58 * math.sin(a),
                   cx + r * 0.92 * math.cos(a), cy + r * 0.92 * math.sin(a), ink, r * 0.16)
    elif name == "moon":
        x = cx + r * 0.3
        s.path(f"M{f(x)} {f(cy - r * 0.92)}C{f(cx - r * 1.3)} {f(cy - r * 0.95)} {f(cx - r * 1.3)} {f(cy + r * 0.95)} {f(x)} {f(cy + r * 0.92)}"
               f"C{f(cx - r * 0.45)} {f(cy + r * 0.6)} {f(cx - r * 0.45)} {f(cy - r * 0.6)} {f(x)} {f(cy - r * 0.92)}Z", ink)
    elif name == "star":
        s.path(star_d(cx, cy + r * 0.05, r * 0.95, r * 0.4), ink)
    elif name == "triangle":
        s.poly(ngon(cx, cy + r * 0.15, r * 0.95, 3), None, ink, r * 0.2)
    elif name == "heart":
        s.path(f"M{f(cx)} {f(cy + r * 0.85)}C{f(cx - r * 1.3)} {f(cy - r * 0.1)} {f(cx - r * 0.6)} {f(cy - r * 1.0)} {f(cx)} {f(cy - r * 0.35)}"
               f"C{f(cx + r * 0.6)} {f(cy - r * 1.0)} {f(cx + r * 1.3)} {f(cy - r * 0.1)} {f(cx)} {f(cy + r * 0.85)}Z", ink)
    elif name == "cross":
        w = r * 0.34
        s.rect(cx - w, cy - r * 0.9, 2 * w, r * 1.8, ink, 3)
        s.rect(cx - r * 0.9, cy - w, r * 1.8, 2 * w, ink, 3)
    elif name == "drop":
        s.path(f"M{f(cx)} {f(cy - r * 0.95)}C{f(cx + r * 0.3)} {f(cy - r * 0.4)} {f(cx + r * 0.75)} {f(cy)} {f(cx + r * 0.75)} {f(cy + r * 0.3)}"
               f"A{f(r * 0.75)} {f(r * 0.65)} 0 0 1 {f(cx - r * 0.75)} {f(cy + r * 0.3)}"
               f"C{f(cx - r * 0.75)} {f(cy)} {f(cx - r * 0.3)} {f(cy - r * 0.4)} {f(cx)} {f(cy - r * 0.95)}Z", ink)
    elif name == "trident":
        w = r * 0.16
        s.rect(cx - w, cy - r * 0.3, 2 * w, r * 1.25, ink, 2)
        s.path(f"M{f(cx - r * 0.8)} {f(cy - r * 0.9)}V{f(cy - r * 0.2)}Q{f(cx - r * 0.8)} {f(cy + r * 0.05)} {f(cx)} {f(cy + r * 0.05)}"
               f"Q{f(cx + r * 0.8)} {f(cy + r * 0.05)} {f(cx + r * 0.8)} {f(cy - r * 0.2)}V{f(cy - r * 0.9)}", None, ink, r * 0.22)
        s.path(f"M{f(cx)} {f(cy - r * 0.95)}V{f(cy)}", None, ink, r * 0.3)
    elif name == "waves":
        for k in (-1, 0, 1):
            y = cy + k * r * 0.55
            s.path(f"M{f(cx - r * 0.9)} {f(y)}q{f(r * 0.225)} {f(-r * 0.35)} {f(r * 0.45)} 0t{f(r * 0.45)} 0t{f(r * 0.45)} 0t{f(r * 0.45)} 0",
                   None, ink, r * 0.18)


def panel_glyph(s, num, cx, cy, r):
    """Button `num` of the flower panel as a gem or the flower, lit from the upper left."""
    light, base, dark = PANEL_COLOURS[num]
    fill = s.rad([(0, light), (0.55, base), (1, dark)], 0.35, 0.3, 0.75)
    kind = PANEL_GLYPHS[num]
    if kind == "flower":
        for k in range(5):
            a = math.radians(-90 + 72 * k)
            s.ellipse(cx + r * 0.52 * math.cos(a), cy + r * 0.52 * math.sin(a), r * 0.42, r * 0.42, fill, dark, r * 0.06)
        s.circle(cx, cy, r * 0.34, s.rad([(0, "#fff3c0"), (0.6, "#e0a020"), (1, "#8a5a08")], 0.35, 0.3, 0.7), dark, r * 0.05)
    elif kind == "round":
        s.circle(cx, cy, r * 0.82, fill, dark, r * 0.07)
    elif kind == "tri":
        s.poly(ngon(cx, cy + r * 0.14, r * 0.95, 3), fill, dark, r * 0.07)
    else:
        s.rect(cx - r * 0.72, cy - r * 0.72, r * 1.44, r * 1.44, fill, r * 0.14, dark, r * 0.07)
    s.ellipse(cx - r * 0.28, cy - r * 0.34, r * 0.22, r * 0.12, "#fff", op=0.55)


def pips(s, n, cx, cy, r, ink):
    """A die face of n pips, 1 to 4, in a square of side 2r."""
    at = {1: [(0, 0)], 2: [(-1, -1), (1, 1)], 3: [(-1, -1), (0, 0), (1, 1)], 4: [(-1, -1), (1, -1), (-1, 1), (1, 1)]}[n]
    for dx, dy in at:
        s.circle(cx + dx * r * 0.5, cy + dy * r * 0.5, r * 0.2, ink)


def arrow(s, direction, cx, cy, r, fill, edge):
    """A bold arrow pointing "left" or "right"."""
    k = -1 if direction == "left" else 1
    pts = [(cx - k * r * 0.85, cy - r * 0.28), (cx + k * r * 0.05, cy - r * 0.28), (cx + k * r * 0.05, cy - r * 0.7),
           (cx + k * r * 0.9, cy), (cx + k * r * 0.05, cy + r * 0.7), (cx + k * r * 0.05, cy + r * 0.28),
           (cx - k * r * 0.85, cy + r * 0.28)]
    s.poly(pts, fill, edge, r * 0.08)

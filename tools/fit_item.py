#!/usr/bin/env python3
"""Shrinks an item picture about its centre so that it keeps the slot's margin.

    python3 tools/fit_item.py assets/art/items/g5_doorkey.svg [scale]

Wraps everything after <defs> in one scaled group (default scale 0.86);
gradients in <defs> are left as they are, so shading scales with the shapes.
The level art scripts pass their item pictures through `fitted`, so that
the pictures in FITS come out of the scripts already fitted.
"""
import re
import sys

W, H = 112.3, 112.6

# Item pictures drawn wider than the slot's margin allows, and the scales
# that bring each inside it, applied in turn.
FITS = {
    **{f"g4_{n}": (0.9,) for n in ("btnblock", "budao", "chain", "doorkey", "gang", "star", "stone", "suozi")},
    **{f"g5_{n}": (0.9,) for n in ("crowbar", "handle", "knife", "leaf", "stargem", "wolf")},
    **{f"g5_{n}": (0.86,) for n in ("doorkey", "turnhandle", "uhandle")},
    **{f"g6_{n}": (0.9,) for n in ("ff", "hu", "leaf", "rose", "trihandle")},
    "g6_wrench": (0.9, 0.9),
}


def fit_text(svg, scale):
    head = re.match(r'(<svg[^>]*>(?:<defs>.*?</defs>)?)', svg, re.S).group(1)
    body = svg[len(head):svg.rindex('</svg>')]
    cx, cy = W / 2, H / 2
    group = (f'<g transform="translate({cx:.2f} {cy:.2f}) scale({scale}) '
             f'translate({-cx:.2f} {-cy:.2f})">{body}</g>')
    return head + group + '</svg>\n'


def fitted(name, svg):
    """The item picture `name` as it goes into assets: fitted if FITS lists it."""
    for scale in FITS.get(name, ()):
        svg = fit_text(svg, scale)
    return svg


def fit(path, scale):
    with open(path) as f:
        svg = f.read()
    with open(path, 'w') as f:
        f.write(fit_text(svg, scale))


if __name__ == '__main__':
    fit(sys.argv[1], float(sys.argv[2]) if len(sys.argv) > 2 else 0.86)

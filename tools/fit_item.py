#!/usr/bin/env python3
"""Shrinks an item picture about its centre so that it keeps the slot's margin.

    python3 tools/fit_item.py assets/art/items/g5_doorkey.svg [scale]

Wraps everything after <defs> in one scaled group (default scale 0.86);
gradients in <defs> are left as they are, so shading scales with the shapes.
"""
import re
import sys

W, H = 112.3, 112.6


def fit(path, scale):
    svg = open(path).read()
    head = re.match(r'(<svg[^>]*>(?:<defs>.*?</defs>)?)', svg, re.S).group(1)
    body = svg[len(head):svg.rindex('</svg>')]
    cx, cy = W / 2, H / 2
    group = (f'<g transform="translate({cx:.2f} {cy:.2f}) scale({scale}) '
             f'translate({-cx:.2f} {-cy:.2f})">{body}</g>')
    open(path, 'w').write(head + group + '</svg>\n')


if __name__ == '__main__':
    fit(sys.argv[1], float(sys.argv[2]) if len(sys.argv) > 2 else 0.86)

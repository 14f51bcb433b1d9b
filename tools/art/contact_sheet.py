#!/usr/bin/env python3
"""Lays rasterised pictures out on one sheet (an SVG that links the PNGs) so
the art can be looked at in one go: contact_sheet.py OUT.svg PNG..."""

import os
import sys
from xml.sax.saxutils import quoteattr

CELL = 150
COLUMNS = 10


def main():
    out, files = sys.argv[1], sys.argv[2:]
    rows = (len(files) + COLUMNS - 1) // COLUMNS
    lines = [f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
             f'width="{COLUMNS * CELL}" height="{rows * (CELL + 16)}">',
             # a soil-coloured ground, as in the game, checkered to show transparency
             '<defs><pattern id="p" width="20" height="20" patternUnits="userSpaceOnUse">'
             '<rect width="20" height="20" fill="#6e5840"/><rect width="10" height="10" fill="#75604a"/>'
             '<rect x="10" y="10" width="10" height="10" fill="#75604a"/></pattern></defs>',
             '<rect width="100%" height="100%" fill="url(#p)"/>']
    for k, path in enumerate(files):
        x, y = k % COLUMNS * CELL, k // COLUMNS * (CELL + 16)
        name = os.path.splitext(os.path.basename(path))[0]
        href = quoteattr(os.path.abspath(path))
        lines.append(f'<image x="{x + 3}" y="{y + 3}" width="{CELL - 6}" height="{CELL - 6}" '
                     f'preserveAspectRatio="xMidYMid meet" xlink:href={href}/>')
        lines.append(f'<text x="{x + CELL / 2}" y="{y + CELL + 10}" font-family="DejaVu Sans" font-size="11" '
                     f'text-anchor="middle" fill="#fff">{name}</text>')
    lines.append("</svg>")
    with open(out, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))


if __name__ == "__main__":
    main()

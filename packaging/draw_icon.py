#!/usr/bin/env python3
"""Writes the desktop icon as SVG: the logo's gold coin under the detector's signal, on a square.

  draw_icon.py OUT.svg"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools", "art"))

from zorvik_art import paint, style  # noqa: E402
from zorvik_art.svg import Document, el, g, write_if_changed  # noqa: E402


def icon():
    doc = Document(256, 256)
    field = paint.linear(doc, [(0, "#6f8f3a"), (1, "#3d5220")])
    coin = paint.radial(doc, [(0, "#fff1a8"), (0.5, "#e0b03a"), (0.9, "#9a6a12"), (1, "#4f3406")],
                        cx=0.42, cy=0.38, r=0.65)
    doc.add(el("rect", x="8", y="8", width="240", height="240", rx="44", fill=field, stroke=style.EDGE,
               stroke_width="6"),
            el("circle", cx="128", cy="150", r="72", fill=style.EDGE),
            el("circle", cx="128", cy="150", r="63", fill=coin),
            el("circle", cx="128", cy="150", r="50", fill="none", stroke="#9a6a12", stroke_width="4",
               stroke_dasharray="3 6"),
            g(el("path", d="M0,-30 L9,-9 L31,-9 L13,4 L19,27 L0,13 L-19,27 L-13,4 L-31,-9 L-9,-9 Z",
                 fill="#fff1a8", stroke="#9a6a12", stroke_width="3"), transform="translate(128,152)"))
    for k, r in enumerate((84, 100, 116)):
        doc.add(el("path", d=f"M{128 - r * 0.62:.1f},{150 - r * 0.78:.1f} A{r},{r} 0 0,1 {128 + r * 0.62:.1f},{150 - r * 0.78:.1f}",
                   fill="none", stroke="#7fe0ff", stroke_width="9", stroke_linecap="round",
                   stroke_opacity=f"{0.95 - 0.25 * k:.2f}"))
    return doc.render()


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    write_if_changed(sys.argv[1], icon())

"""The house advert's card: the maker's other game, a lake at dawn with a boat, a rod bent by a
pike and the title, drawn as the movie's stand-in where no movie can play."""

import math
import random

from . import paint, style
from .svg import Document, el, fmt, g, text


def _water(doc, w, h, top):
    water = paint.linear(doc, [(0, "#7fb3c9"), (0.4, "#2f6f8f"), (1, "#123246")])
    parts = [el("rect", y=str(top), width=str(w), height=str(h - top), fill=water)]
    rng = random.Random(12)
    for k in range(26):
        y = top + 8 + (k ** 1.5) * 1.9
        x = rng.uniform(0, w)
        length = 30 + k * 6
        parts.append(el("path", d=f"M{fmt(x - length)},{fmt(y)} q{fmt(length / 2)},-4 {fmt(length)},0 "
                                  f"q{fmt(length / 2)},4 {fmt(length)},0",
                        stroke="#d9f1ff", stroke_opacity=fmt(0.5 - k * 0.012), stroke_width="2.5", fill="none"))
    return g(*parts)


def _shore(w, top):
    d = f"M0,{top} " + " ".join(f"L{x},{fmt(top - 24 - 18 * math.sin(x / 90) - 10 * math.sin(x / 33))}"
                                for x in range(0, w + 1, 40)) + f" L{w},{top} Z"
    trees = "".join(el("path", d=f"M{x},{top - 20} l-14,0 l14,-{48 + (x * 7) % 30} l14,{48 + (x * 7) % 30} z")
                    for x in range(20, w, 46))
    return g(el("path", d=d, fill="#35523a"), g(trees, fill="#24392a"))


def _boat(x, y):
    hull = el("path", d=f"M{x - 120},{y} Q{x},{y + 60} {x + 120},{y} Z", fill="#8a4b22", stroke="#4a2a0c",
              stroke_width="5")
    angler = g(el("circle", cx=str(x - 20), cy=str(y - 78), r="18", fill="#f2c79c"),
               el("path", d=f"M{x - 42},{y - 92} h44 l-6,-14 h-32 z", fill="#c8462c"),
               el("path", d=f"M{x - 44},{y - 4} l10,-58 h30 l10,58 z", fill="#2e5e8c"))
    rod = el("path", d=f"M{x},{y - 50} Q{x + 170},{y - 210} {x + 290},{y - 40}", stroke="#2b1a0c",
             stroke_width="6", fill="none")
    line = el("path", d=f"M{x + 290},{y - 40} L{x + 300},{y + 60}", stroke="#f4f4f4", stroke_width="2")
    return g(rod, line, angler, hull)


def _pike(doc, x, y):
    scales = paint.linear(doc, [(0, "#c9d86a"), (0.5, "#6b8a2e"), (1, "#2f4a18")])
    body = el("path", d=f"M{x - 110},{y} Q{x - 20},{y - 60} {x + 90},{y - 6} L{x + 130},{y - 30} L{x + 120},{y + 8} "
                        f"L{x + 132},{y + 40} L{x + 92},{y + 12} Q{x - 20},{y + 50} {x - 110},{y} Z",
              fill=scales, stroke="#1d2e0e", stroke_width="5")
    eye = el("circle", cx=str(x - 78), cy=str(y - 10), r="7", fill="#fff6c0", stroke="#1d2e0e", stroke_width="3")
    spots = "".join(el("ellipse", cx=str(x - 40 + k * 26), cy=str(y - 6 + (k % 2) * 12), rx="8", ry="4",
                       fill="#e8efb0", fill_opacity="0.8") for k in range(5))
    splash = "".join(el("path", d=f"M{x - 20 + k * 30},{y + 44} q6,-30 14,-44", stroke="#e6f7ff", stroke_width="4",
                        fill="none", stroke_linecap="round") for k in range(5))
    return g(splash, body, spots, eye, transform=f"rotate(-18 {x} {y})")


def card():
    """"ReklamaKarta": the house advert's card, 1024 x 704."""
    w, h = 1024, 704
    doc = Document(w, h)
    sky = paint.linear(doc, [(0, "#f6b36b"), (0.6, "#fbe1a8"), (1, "#cfe7ef")])
    top = 330
    doc.add(el("rect", width=str(w), height=str(top), fill=sky),
            el("circle", cx="760", cy="250", r="80", fill="#fff3c8"),
            el("circle", cx="760", cy="250", r="170", fill="#fff3c8", fill_opacity="0.3", filter=paint.blur(doc, 36)),
            _shore(w, top), _water(doc, w, h, top), _boat(330, 520), _pike(doc, 690, 500))
    type_ = dict(font_family=style.FONT, font_weight="bold", text_anchor="middle")
    shadow = paint.shadow(doc, 5)
    doc.add(text("RYBAK", x="512", y="150", font_size="150", fill="#000", filter=shadow, **type_),
            text("RYBAK", x="512", y="144", font_size="150", fill="#fff7e6", stroke=style.EDGE, stroke_width="6",
                 **type_),
            text("~ ~ ~", x="512", y="205", font_size="44", fill="#2f6f8f", **type_))
    doc.add(el("rect", x="8", y="8", width=str(w - 16), height=str(h - 16), rx="28", fill="none",
               stroke=style.AMBER, stroke_width="10"))
    return doc.render()


def pictures():
    return [("ReklamaKarta", card)]

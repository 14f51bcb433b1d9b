"""Designs on coins, medals and buttons: a list of layers in a -50..50 box,
and lettering set along a circle. Turned into raised relief by the caller."""

import math

from . import emblems
from .svg import el, g, text, fmt

SANS = "DejaVu Sans Condensed"
SERIF = "DejaVu Serif Condensed"

# Rough advance of a glyph in ems in a bold condensed face; enough to space letters on an arc.
_NARROW = set("'I1|!()")
_DOTS = set(".:,;")
_WIDE = set("MWЖШЩЮМ")


def _advance(ch):
    if ch == " ":
        return 0.32
    if ch in _DOTS:
        return 0.42
    if ch in _NARROW:
        return 0.38
    if ch in _WIDE:
        return 0.9
    return 0.68


def _placed(content, x, y, size, fill, font=SANS, weight="bold", style=None):
    return text(content, x=fmt(x), y=fmt(y + size * 0.36), font_family=font, font_weight=weight,
                font_style=style, font_size=fmt(size), text_anchor="middle", fill=fill)


def arc_text(content, radius, size, fill, bottom=False, font=SANS, max_degrees=300, ry=None):
    """Letters around a circle (or an ellipse with vertical radius ry) centred on
    the origin: clockwise over the top, or reading left to right along the bottom."""
    ry = radius if ry is None else ry
    track = _Track(radius, ry)
    widths = [_advance(c) * size for c in content]
    limit = track.length * max_degrees / 360
    if sum(widths) > limit:
        shrink = limit / sum(widths)
        size *= shrink
        widths = [w * shrink for w in widths]
    start = (track.length / 2 if bottom else 0) - sum(widths) / 2
    out = []
    along = start
    for ch, w in zip(content, widths):
        mid = along + w / 2
        along += w
        if ch == " ":
            continue
        x, y, angle = track.at(-mid if bottom else mid)
        rot = angle + (180 if bottom else 0)
        out.append(text(ch, x="0", y=fmt(size * 0.36), font_family=font, font_weight="bold",
                        font_size=fmt(size), text_anchor="middle", fill=fill,
                        transform=f"translate({fmt(x)},{fmt(y)}) rotate({fmt(rot)})"))
    return "".join(out)


class _Track:
    """An ellipse walked clockwise from its top by arc length."""

    def __init__(self, rx, ry, steps=720):
        self.rx, self.ry = rx, ry
        self.lengths = [0.0]
        prev = (0.0, -ry)
        for k in range(1, steps + 1):
            p = self._point(2 * math.pi * k / steps)
            self.lengths.append(self.lengths[-1] + math.dist(prev, p))
            prev = p
        self.length = self.lengths[-1]
        self.steps = steps

    def _point(self, t):
        return self.rx * math.sin(t), -self.ry * math.cos(t)

    def at(self, s):
        """Position and letter angle (degrees, upright = tangent) at arc length s."""
        s %= self.length
        k = next(i for i, v in enumerate(self.lengths) if v >= s)
        t = 2 * math.pi * k / self.steps
        x, y = self._point(t)
        # the letter stands on the normal of the ellipse, pointing outwards
        nx, ny = x / (self.rx ** 2), y / (self.ry ** 2)
        return x, y, math.degrees(math.atan2(nx, -ny))


def _at(markup, x, y, scale=1.0, angle=0):
    return g(markup, transform=f"translate({fmt(x)},{fmt(y)}) rotate({fmt(angle)}) scale({fmt(scale)})")


def layer(item, fill, detail):
    """One design element; item is (kind, *arguments)."""
    kind, *a = item
    if kind == "text":
        content, x, y, size, *rest = a
        font = rest[0] if rest else SANS
        return _placed(content, x, y, size, fill, font)
    if kind == "italic":
        content, x, y, size = a
        return _placed(content, x, y, size, fill, SERIF, style="italic")
    if kind == "bust":
        x, y, s, opts = a
        return _at(emblems.bust(fill, detail, **opts), x, y, s)
    if kind == "eagle":
        x, y, s = a
        return _at(emblems.eagle(fill, detail), x, y, s)
    if kind == "double_eagle":
        x, y, s, shield = a
        return _at(emblems.double_eagle(fill, detail, detail if shield else None), x, y, s)
    if kind == "crown":
        x, y, w = a
        return emblems.crown(fill, x, y, w)
    if kind == "wreath":
        radius, leaves, spread = a
        return emblems.wreath(fill, radius, leaves, spread)
    if kind == "wheat":
        x, y, s, angle = a
        return _at(emblems.wheat(fill), x, y, s, angle)
    if kind == "oak":
        x, y, s, mirrored = a
        sprig = emblems.oak_sprig(fill, detail)
        return g(sprig, transform=f"translate({fmt(x)},{fmt(y)}) scale({fmt(-s if mirrored else s)},{fmt(s)})")
    if kind == "figure":
        x, y, s, opts = a
        return _at(emblems.figure(fill, detail, **opts), x, y, s)
    if kind == "monogram":
        letters, x, y, size = a
        return _at(emblems.monogram(letters, fill, size), x, y)
    if kind == "hearts":
        x, y, s = a
        return _at(emblems.hearts(fill, detail), x, y, s)
    if kind == "doge":
        x, y, s = a
        return _at(emblems.doge_and_saint(fill, detail), x, y, s)
    if kind == "shield":
        charge, x, y, w = a
        return _shield(charge, x, y, w, fill, detail)
    if kind == "star":
        x, y, r = a
        return _at(emblems.star(fill, r), x, y)
    if kind == "ring":
        radius, width = a
        return el("circle", cx="0", cy="0", r=fmt(radius), fill="none", stroke=fill, stroke_width=fmt(width))
    if kind == "bar":
        x1, y1, x2, y2, width = a
        return el("line", x1=fmt(x1), y1=fmt(y1), x2=fmt(x2), y2=fmt(y2), stroke=fill,
                  stroke_width=fmt(width), stroke_linecap="round")
    raise ValueError(f"unknown design layer {kind}")


def _shield(charge, x, y, w, fill, detail):
    outline = g(emblems.shield_shape(fill, 0, 0, w),
                emblems.shield_shape(detail, 0, 0, w * 0.82))
    inner = {"eagle": lambda: emblems.eagle(fill, detail, crowned=False),
             "rider": lambda: emblems.rider(fill),
             "sheaf": lambda: emblems.sheaf(fill),
             "cross": lambda: emblems.star(fill, 30, 4)}[charge]()
    return g(outline, _at(inner, 0, 0, w / 120), transform=f"translate({fmt(x)},{fmt(y)})")


def design(items, fill, detail):
    return "".join(layer(item, fill, detail) for item in items)

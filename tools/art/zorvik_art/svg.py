"""Tiny SVG writer: elements as strings, a document with shared defs, and
write-if-changed so the build re-rasterises only pictures whose source moved."""

import math
import os
from xml.sax.saxutils import escape, quoteattr


def attrs(**kw):
    """Keyword arguments as SVG attributes; trailing '_' dropped, '_' -> '-'."""
    parts = []
    for key, value in kw.items():
        if value is None:
            continue
        name = key.rstrip("_").replace("_", "-")
        if isinstance(value, float):
            value = fmt(value)
        parts.append(f" {name}={quoteattr(str(value))}")
    return "".join(parts)


def fmt(v):
    """A number short enough to keep the files readable."""
    text = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if text == "-0" else text


def el(tag, *children, **kw):
    inner = "".join(children)
    if inner:
        return f"<{tag}{attrs(**kw)}>{inner}</{tag}>"
    return f"<{tag}{attrs(**kw)}/>"


def text(content, **kw):
    return f"<text{attrs(**kw)}>{escape(content)}</text>"


def g(*children, **kw):
    return el("g", *children, **kw)


def points(pts):
    return " ".join(f"{fmt(x)},{fmt(y)}" for x, y in pts)


def polygon(pts, **kw):
    return el("polygon", points=points(pts), **kw)


def polyline(pts, **kw):
    return el("polyline", points=points(pts), **kw)


def smooth_closed_path(pts, tension=0.5):
    """A closed Catmull-Rom curve through the points, as path data."""
    n = len(pts)
    d = [f"M{fmt(pts[0][0])},{fmt(pts[0][1])}"]
    for i in range(n):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[(i + 1) % n], pts[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) * tension / 3, p1[1] + (p2[1] - p0[1]) * tension / 3)
        c2 = (p2[0] - (p3[0] - p1[0]) * tension / 3, p2[1] - (p3[1] - p1[1]) * tension / 3)
        d.append(f"C{fmt(c1[0])},{fmt(c1[1])} {fmt(c2[0])},{fmt(c2[1])} {fmt(p2[0])},{fmt(p2[1])}")
    return " ".join(d) + "Z"


def smooth_open_path(pts, tension=0.5):
    """An open Catmull-Rom curve through the points, as path data."""
    d = [f"M{fmt(pts[0][0])},{fmt(pts[0][1])}"]
    for i in range(len(pts) - 1):
        p0 = pts[max(i - 1, 0)]
        p1, p2 = pts[i], pts[i + 1]
        p3 = pts[min(i + 2, len(pts) - 1)]
        c1 = (p1[0] + (p2[0] - p0[0]) * tension / 3, p1[1] + (p2[1] - p0[1]) * tension / 3)
        c2 = (p2[0] - (p3[0] - p1[0]) * tension / 3, p2[1] - (p3[1] - p1[1]) * tension / 3)
        d.append(f"C{fmt(c1[0])},{fmt(c1[1])} {fmt(c2[0])},{fmt(c2[1])} {fmt(p2[0])},{fmt(p2[1])}")
    return " ".join(d)


def blob(cx, cy, r, rng, wobble=0.15, count=12, squash=1.0):
    """Points of an irregular round outline (stones, clods, corroded edges)."""
    pts = []
    for i in range(count):
        a = 2 * math.pi * i / count
        rr = r * (1 + rng.uniform(-wobble, wobble))
        pts.append((cx + rr * math.cos(a), cy + rr * squash * math.sin(a)))
    return pts


class Document:
    """One picture: a canvas size, shared <defs> and the drawn body."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.defs = []
        self.body = []
        self._ids = 0

    def uid(self, stem):
        self._ids += 1
        return f"{stem}{self._ids}"

    def define(self, stem, make):
        """Adds a definition built by make(id) and returns its url()."""
        ident = self.uid(stem)
        self.defs.append(make(ident))
        return f"url(#{ident})"

    def add(self, *parts):
        self.body.extend(parts)

    def render(self):
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
                f'width="{self.width}" '
                f'height="{self.height}" viewBox="0 0 {self.width} {self.height}">')
        return "\n".join([head, el("defs", *self.defs), *self.body, "</svg>", ""])


def write_if_changed(path, content):
    """Keeps the file's time stamp when nothing changed, so nothing downstream reruns."""
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == content:
                return False
    except FileNotFoundError:
        pass
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(content)
    os.replace(tmp, path)
    return True

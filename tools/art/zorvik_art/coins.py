"""Struck pieces seen from above: coins, medals and stamped buttons. A metal
disc or oval, raised rim, beaded border, lettering and design in relief, then
wear, tarnish and soil."""

import math
import random

from . import metals, paint, relief
from .svg import el, g, fmt, smooth_closed_path

CENTRE = 128


def radius_for(mm):
    """Coins keep their relative size but even the smallest stays readable."""
    return 36 + mm * 2.9


def _outline(rx, ry, rng, irregular, cy):
    """A machine-struck flan, or the uneven flan of a hand-struck coin."""
    if not irregular:
        return el("ellipse", cx=str(CENTRE), cy=fmt(cy), rx=fmt(rx), ry=fmt(ry))
    pts = []
    for k in range(18):
        a = 2 * math.pi * k / 18
        f = 1 + rng.uniform(-0.05, 0.035)
        pts.append((CENTRE + rx * f * math.cos(a), cy + ry * f * math.sin(a)))
    return el("path", d=smooth_closed_path(pts, 0.6))


def draw(doc, piece):
    """piece: alloy, mm (or rx/ry for medals), design layers, legend, bottom,
    beads, rim, hammered, loop, core (metal under plating), wear, corrosion, dirt, turn, seed."""
    rng = random.Random(piece["seed"])
    alloy = piece["alloy"]
    rx = piece.get("rx") or radius_for(piece["mm"])
    ry = piece.get("ry", rx)
    cy = CENTRE + (12 if piece.get("loop") else 0)
    shape = _outline(rx, ry, rng, piece.get("hammered", False), cy)
    silhouette = shape + (_loop_shape(cy - ry, "") if piece.get("loop") else "")
    doc.add(g(silhouette, fill="#000", stroke="#000", filter=paint.shadow(doc, 3.5),
              transform="translate(3,5)"))
    if piece.get("loop"):
        doc.add(_loop_shape(cy - ry, metals.sheen(doc, alloy)))
    doc.add(g(shape, fill=metals.deep(alloy)))
    doc.add(g(shape, fill=metals.dome(doc, alloy),
              transform=f"translate({CENTRE},{fmt(cy)}) scale(0.985) translate({-CENTRE},{fmt(-cy)})"))
    rim = 0.84 if piece.get("rim", True) else 0.95
    field = el("ellipse", cx=str(CENTRE), cy=fmt(cy), rx=fmt(rx * rim), ry=fmt(ry * rim))
    doc.add(g(field, fill=metals.field(doc, alloy)))
    doc.add(g(field, fill="none", stroke=metals.deep(alloy), stroke_opacity="0.35", stroke_width="1.2"))
    doc.add(_face(doc, piece, rx * rim, ry * rim, cy))
    doc.add(g(field, fill=metals.base(alloy), fill_opacity=fmt(piece.get("wear", 0.2) * 0.5)))
    if piece.get("core"):
        # a plated fake: the base metal shows where the plating has worn through
        doc.add(g(silhouette, fill="#fff", filter=paint.speckle(
            doc, metals.base(piece["core"]), 0.045, piece["seed"] + 3, 0.55, 0.85, octaves=4)))
    _age(doc, piece, silhouette, alloy, rx, ry, cy)


def _loop_shape(top, stroke):
    """The eye a medal hangs by; stroke None lets the caller's colour through."""
    return el("ellipse", cx=str(CENTRE), cy=fmt(top - 7), rx="11", ry="10", fill="none",
              stroke=stroke, stroke_width="6")


def _face(doc, piece, frx, fry, cy):
    alloy = piece["alloy"]
    fill, detail = metals.relief(alloy), metals.dark(alloy)
    parts = []
    if piece.get("beads", True):
        parts.append(_beads(frx - 3.5, fry - 3.5, max(1.3, frx * 0.026), fill))
    size = min(frx, fry) * piece.get("letters", 0.16)
    lrx, lry = frx - 5 - size * 0.75, fry - 5 - size * 0.75
    if piece.get("legend"):
        parts.append(relief.arc_text(piece["legend"], lrx, size, fill, ry=lry,
                                     max_degrees=piece.get("legend_span", 290)))
    if piece.get("bottom"):
        parts.append(relief.arc_text(piece["bottom"], lrx, size, fill, bottom=True, ry=lry, max_degrees=120))
    has_legend = piece.get("legend") or piece.get("bottom")
    unit = (min(lrx, lry) - size * 0.7) / 50 if has_legend else min(frx, fry) * 0.9 / 50
    parts.append(g(relief.design(piece["design"], fill, detail), transform=f"scale({fmt(unit)})"))
    depth = 1.3 * (1 - piece.get("wear", 0.2) * 0.6)
    return g(*parts, transform=f"translate({CENTRE},{fmt(cy)}) rotate({fmt(piece.get('turn', 0))})",
             filter=paint.emboss(doc, depth, 0.75, 0.7))


def _beads(rx, ry, dot, fill):
    count = int(math.pi * (rx + ry) / (dot * 3.2))
    return "".join(el("circle", cx=fmt(rx * math.cos(2 * math.pi * k / count)),
                      cy=fmt(ry * math.sin(2 * math.pi * k / count)), r=fmt(dot), fill=fill)
                   for k in range(count))


def _age(doc, piece, silhouette, alloy, rx, ry, cy):
    seed = piece["seed"]
    # uneven toning first, then verdigris or tarnish in patches, then grain and soil
    doc.add(g(silhouette, fill="#fff", filter=paint.speckle(
        doc, metals.dark(alloy), 0.018, seed + 5, 0.5, 0.45, softness=0.4)))
    corrosion = piece.get("corrosion", 0.2)
    if corrosion > 0:
        doc.add(g(silhouette, fill="#fff", filter=paint.speckle(
            doc, metals.corrosion(alloy), 0.035 + 0.01 * (seed % 3), seed, 0.74 - corrosion * 0.3, 0.7,
            octaves=4, softness=0.16)))
    doc.add(g(silhouette, fill="#fff", filter=paint.grain(doc, 0.9, seed, 0.16)))
    dirt = piece.get("dirt", 0.15)
    if dirt > 0:
        doc.add(g(silhouette, fill="#fff", filter=paint.speckle(
            doc, "#5a4028", 0.06, seed + 7, 0.84 - dirt * 0.2, 0.5, softness=0.2)))
    clip = doc.define("cl", lambda i: el("clipPath", silhouette, id=i))
    doc.add(el("ellipse", cx=fmt(CENTRE - rx * 0.3), cy=fmt(cy - ry * 0.35), rx=fmt(rx * 0.42),
               ry=fmt(ry * 0.22), fill="#fff", fill_opacity="0.18",
               transform=f"rotate(-35 {fmt(CENTRE - rx * 0.3)} {fmt(cy - ry * 0.35)})",
               filter=paint.blur(doc, 7), clip_path=clip))

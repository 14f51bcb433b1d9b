"""Small status and switch icons, and the battery with its segments.
"ON" is both the ticked switch and the success status, so it is a tick on a
green badge; "OFF" is the same badge empty and grey."""

from . import paint, style
from .svg import Document, el, g

ICON = 128


def _badge(doc, light, dark):
    fill = paint.linear(doc, [(0, light), (1, dark)])
    return g(el("rect", x="8", y="12", width="112", height="112", rx="26", fill="#000", fill_opacity="0.35"),
             el("rect", x="6", y="6", width="112", height="112", rx="26", fill=fill, stroke=style.EDGE,
                stroke_width="5"),
             el("rect", x="14", y="12", width="96", height="40", rx="18", fill="#fff", fill_opacity="0.18"))


def _mark(d, width=16):
    return (el("path", d=d, fill="none", stroke=style.EDGE, stroke_width=str(width + 8), stroke_linecap="round",
               stroke_linejoin="round", stroke_opacity="0.5")
            + el("path", d=d, fill="none", stroke="#fff", stroke_width=str(width), stroke_linecap="round",
                 stroke_linejoin="round"))


def on():
    doc = Document(ICON, ICON)
    doc.add(_badge(doc, "#6fd46f", style.GOOD_DARK), _mark("M32,64 L54,86 L96,38"))
    return doc.render()


def off():
    doc = Document(ICON, ICON)
    doc.add(_badge(doc, "#b9bbb3", style.MUTED_DARK),
            el("rect", x="30", y="30", width="64", height="64", rx="12", fill="#000", fill_opacity="0.25",
               stroke="#e8e8e2", stroke_width="5", stroke_opacity="0.7"))
    return doc.render()


def cross():
    doc = Document(ICON, ICON)
    doc.add(_badge(doc, "#f0735f", style.BAD_DARK), _mark("M38,38 L90,90 M90,38 L38,90"))
    return doc.render()


def waiting():
    """An hourglass with the sand half run through."""
    doc = Document(ICON, ICON)
    glass = "M40,28 H88 Q88,52 68,64 Q88,76 88,100 H40 Q40,76 60,64 Q40,52 40,28 Z"
    doc.add(_badge(doc, style.AMBER_LIGHT, style.AMBER_DARK),
            el("path", d=glass, fill="#fff", fill_opacity="0.35", stroke="#fff", stroke_width="6",
               stroke_linejoin="round"),
            el("path", d="M50,40 H78 Q74,54 64,60 Q54,54 50,40 Z", fill=style.EDGE, fill_opacity="0.75"),
            el("path", d="M46,96 Q50,80 64,76 Q78,80 82,96 Z", fill=style.EDGE, fill_opacity="0.75"),
            el("rect", x="34", y="22", width="60", height="9", rx="4", fill=style.EDGE),
            el("rect", x="34", y="97", width="60", height="9", rx="4", fill=style.EDGE))
    return doc.render()


BATTERY_W, BATTERY_H = 384, 160
SEGMENT_W, SEGMENT_H = 56, 104


def battery():
    """The battery's outline; five segments fit inside its 320 x 112 hollow from (24, 24)."""
    doc = Document(BATTERY_W, BATTERY_H)
    doc.add(el("rect", x="9", y="13", width="344", height="140", rx="22", fill="#000", fill_opacity="0.3"),
            el("rect", x="6", y="8", width="344", height="140", rx="22", fill="#000", fill_opacity="0.45",
               stroke="#fff", stroke_width="10"),
            el("rect", x="6", y="8", width="344", height="140", rx="22", fill="none", stroke=style.EDGE,
               stroke_width="3"),
            el("rect", x="352", y="50", width="24", height="56", rx="8", fill="#fff", stroke=style.EDGE,
               stroke_width="3"))
    return doc.render()


def _segment(light, dark, edge):
    doc = Document(SEGMENT_W, SEGMENT_H)
    fill = paint.linear(doc, [(0, light), (1, dark)])
    doc.add(el("rect", x="3", y="3", width="50", height="98", rx="10", fill=fill, stroke=edge, stroke_width="4"),
            el("rect", x="10", y="9", width="14", height="84", rx="6", fill="#fff", fill_opacity="0.25"))
    return doc.render()


def segment_full():
    return _segment("#8df07a", style.GOOD_DARK, "#154d1d")


def segment_empty():
    return _segment("#5a4b48", "#2a2220", "#a63a2a")


def pictures():
    return [("ON", on), ("OFF", off), ("X", cross), ("CZEKAM", waiting), ("Battery", battery),
            ("IkonkaBateriiNaladowana", segment_full), ("IkonkaBateriiRozladowana", segment_empty)]

"""The player's tools seen from above: the detector body ("ZorvikSTEROWANIE"),
its five search heads ("Zorvik1".."Zorvik5") and the shovel ("Lopata").
The detector points up the picture: the shaft ends at the top edge, where the
head's yoke meets it."""

import math

from . import paint
from .svg import Document, el, g, fmt, text

BODY_W, BODY_H = 192, 768
HEAD = 256


def body():
    doc = Document(BODY_W, BODY_H)
    cx = BODY_W / 2
    tube = paint.linear(doc, [(0, "#3a3d42"), (0.35, "#c9ced4"), (0.6, "#8a9097"), (1, "#2c2f33")],
                        x1=0, y1=0, x2=1, y2=0)
    carbon = paint.linear(doc, [(0, "#111"), (0.4, "#4a4d52"), (0.6, "#25272a"), (1, "#0c0c0d")],
                          x1=0, y1=0, x2=1, y2=0)
    shade = paint.shadow(doc, 4)
    box = paint.linear(doc, [(0, "#5b616a"), (0.5, "#2f3338"), (1, "#1b1d20")])
    screen = paint.linear(doc, [(0, "#a9e4c9"), (1, "#5fae8c")])
    grip = paint.linear(doc, [(0, "#111"), (0.45, "#3b3b3f"), (1, "#0a0a0a")], x1=0, y1=0, x2=1, y2=0)
    cuff = paint.linear(doc, [(0, "#26282c"), (0.5, "#4b4f56"), (1, "#1c1d20")], x1=0, y1=0, x2=1, y2=0)
    outline = g(el("rect", x=fmt(cx - 9), y="0", width="18", height="620"),
                el("rect", x=fmt(cx - 70), y="360", width="140", height="150", rx="26"),
                el("rect", x=fmt(cx - 20), y="500", width="40", height="130", rx="14"),
                el("path", d=_cuff_path(cx)))
    doc.add(g(outline, filter=shade, transform="translate(4,6)", fill="#000"))
    doc.add(el("rect", x=fmt(cx - 8), y="0", width="16", height="250", fill=carbon))
    doc.add(el("rect", x=fmt(cx - 9), y="240", width="18", height="380", fill=tube))
    for y in (236, 330):
        doc.add(el("rect", x=fmt(cx - 13), y=str(y), width="26", height="18", rx="4", fill="#d2452b"))
        doc.add(el("rect", x=fmt(cx - 13), y=str(y + 3), width="26", height="3", fill="#f08a6d"))
    # the head's cable, wound round the shaft
    cable = " ".join(f"M{fmt(cx - 10)},{20 + 34 * k} Q{fmt(cx)},{6 + 34 * k} {fmt(cx + 10)},{37 + 34 * k}"
                     for k in range(10))
    doc.add(el("path", d=cable, stroke="#111", stroke_width="4.5", fill="none", stroke_linecap="round"))
    doc.add(el("rect", x=fmt(cx - 70), y="360", width="140", height="150", rx="26", fill=box))
    doc.add(el("rect", x=fmt(cx - 70), y="360", width="140", height="150", rx="26", fill="none",
               stroke="#7a828c", stroke_width="2"))
    doc.add(el("rect", x=fmt(cx - 52), y="374", width="104", height="62", rx="8", fill="#111418"))
    doc.add(el("rect", x=fmt(cx - 46), y="380", width="92", height="50", rx="5", fill=screen))
    doc.add(text("45", x=fmt(cx + 26), y="420", font_family="DejaVu Sans Mono", font_weight="bold",
                 font_size="30", text_anchor="end", fill="#123326"))
    doc.add(el("rect", x=fmt(cx - 40), y="386", width="6", height="38", fill="#123326"))
    for k in range(5):
        doc.add(el("rect", x=fmt(cx - 40), y=str(414 - 7 * k), width=str(6 + 4 * k), height="4",
                   fill="#123326", fill_opacity="0.8"))
    for k, colour in enumerate(("#e3e6ea", "#e3e6ea", "#f2b632", "#e3e6ea", "#e3e6ea")):
        x = cx - 48 + 24 * k
        doc.add(el("circle", cx=fmt(x), cy="462", r="9", fill="#0e0f11"))
        doc.add(el("circle", cx=fmt(x), cy="461", r="7", fill=colour))
    doc.add(el("rect", x=fmt(cx - 30), y="482", width="60", height="12", rx="6", fill="#0e0f11"))
    doc.add(el("circle", cx=fmt(cx + 50), cy="372", r="4", fill="#46e37a"))
    doc.add(el("rect", x=fmt(cx - 20), y="500", width="40", height="130", rx="14", fill=grip))
    for k in range(9):
        doc.add(el("rect", x=fmt(cx - 18), y=str(520 + 11 * k), width="36", height="4", rx="2", fill="#5a5a60",
                   fill_opacity="0.6"))
    doc.add(el("rect", x=fmt(cx - 6), y="610", width="12", height="60", fill=tube))
    doc.add(el("path", d=_cuff_path(cx), fill=cuff))
    doc.add(el("path", d=_cuff_path(cx), fill="none", stroke="#7a828c", stroke_width="2"))
    doc.add(el("rect", x=fmt(cx - 64), y="700", width="128", height="22", rx="6", fill="#d2452b"))
    doc.add(el("rect", x=fmt(cx - 64), y="705", width="128", height="4", fill="#f08a6d"))
    return doc.render()


def _cuff_path(cx):
    return (f"M{fmt(cx - 58)},664 Q{fmt(cx)},640 {fmt(cx + 58)},664 L{fmt(cx + 66)},740 "
            f"Q{fmt(cx)},764 {fmt(cx - 66)},740 Z")


# model: (outline, shell light, shell dark, trim, coil pattern)
MODELS = {
    1: ("round", "#3a3d42", "#141518", "#d2452b", "concentric"),
    2: ("ellipse", "#f3c623", "#a67d0a", "#1b1b1e", "dd"),
    3: ("spider", "#3f8fe0", "#124a86", "#e8eef4", "spokes"),
    4: ("wide", "#4caf50", "#1e5e22", "#f2f2f2", "mono"),
    5: ("square", "#f07a1a", "#8e3a05", "#c9ced4", "grid"),
}


def head(number):
    shape, lit, dark, trim, pattern = MODELS[number]
    doc = Document(HEAD, HEAD)
    c = HEAD / 2
    shell = paint.radial(doc, [(0, lit), (0.75, dark), (1, "#050505")], cx=0.45, cy=0.4, r=0.65,
                         fx=0.35, fy=0.3)
    rx, ry, outline = _head_outline(shape, c)
    doc.add(g(outline, fill="#000", filter=paint.shadow(doc, 5), transform="translate(4,6)"))
    doc.add(g(outline, fill=shell))
    doc.add(g(outline, fill="none", stroke=trim, stroke_width="5"))
    doc.add(_coil(doc, pattern, c, rx, ry, trim, dark))
    doc.add(_yoke(doc, c))
    doc.add(el("ellipse", cx=fmt(c - rx * 0.3), cy=fmt(c - ry * 0.45), rx=fmt(rx * 0.45), ry=fmt(ry * 0.18),
               fill="#fff", fill_opacity="0.18", filter=paint.blur(doc, 6)))
    doc.add(text(f"Z{number}", x=fmt(c), y=fmt(c - ry * 0.5), font_family="DejaVu Sans", font_weight="bold",
                 font_size="18", text_anchor="middle", fill=trim, fill_opacity="0.9"))
    return doc.render()


def _head_outline(shape, c):
    if shape == "round":
        return 104, 104, el("circle", cx=fmt(c), cy=fmt(c), r="104")
    if shape == "ellipse":
        return 118, 84, el("ellipse", cx=fmt(c), cy=fmt(c), rx="118", ry="84")
    if shape == "spider":
        return 116, 96, el("ellipse", cx=fmt(c), cy=fmt(c), rx="116", ry="96")
    if shape == "wide":
        return 122, 112, el("ellipse", cx=fmt(c), cy=fmt(c), rx="122", ry="112")
    return 112, 92, el("rect", x=fmt(c - 112), y=fmt(c - 92), width="224", height="184", rx="40")


def _yoke(doc, c):
    """The bracket on top of the coil where the shaft (coming from below) is bolted on."""
    metal = paint.linear(doc, [(0, "#222"), (0.5, "#6d7178"), (1, "#1a1a1a")], x1=0, y1=0, x2=1, y2=0)
    return g(el("rect", x=fmt(c - 9), y=fmt(c + 30), width="18", height=fmt(HEAD - c - 30), fill=metal),
             el("rect", x=fmt(c - 24), y=fmt(c + 14), width="48", height="40", rx="9", fill="#1b1c1f",
                stroke="#55595f", stroke_width="2"),
             el("circle", cx=fmt(c), cy=fmt(c + 34), r="9", fill="#8a9097"),
             el("circle", cx=fmt(c), cy=fmt(c + 34), r="4", fill="#2b2d31"))


def _coil(doc, pattern, c, rx, ry, trim, dark):
    line = dict(fill="none", stroke=trim, stroke_opacity="0.55")
    if pattern == "concentric":
        return g(*[el("ellipse", cx=fmt(c), cy=fmt(c), rx=fmt(rx * f), ry=fmt(ry * f), stroke_width="4", **line)
                   for f in (0.82, 0.6, 0.38)],
                 el("circle", cx=fmt(c), cy=fmt(c), r="18", fill=trim))
    if pattern == "dd":
        d = (f"M{fmt(c - 8)},{fmt(c - ry * 0.78)} A{fmt(rx * 0.8)},{fmt(ry * 0.78)} 0 0,0 {fmt(c - 8)},"
             f"{fmt(c + ry * 0.78)} Z M{fmt(c + 8)},{fmt(c - ry * 0.78)} A{fmt(rx * 0.8)},{fmt(ry * 0.78)} 0 0,1 "
             f"{fmt(c + 8)},{fmt(c + ry * 0.78)} Z")
        return g(el("path", d=d, stroke_width="9", **line),
                 el("path", d=d, fill="none", stroke=dark, stroke_width="2"))
    if pattern == "spokes":
        holes = []
        for k in range(6):
            a0, a1 = math.radians(60 * k + 8), math.radians(60 * k + 52)
            r0x, r0y, r1x, r1y = rx * 0.3, ry * 0.3, rx * 0.8, ry * 0.8
            holes.append(el("path", d=(f"M{fmt(c + r0x * math.cos(a0))},{fmt(c + r0y * math.sin(a0))} "
                                       f"L{fmt(c + r1x * math.cos(a0))},{fmt(c + r1y * math.sin(a0))} "
                                       f"A{fmt(r1x)},{fmt(r1y)} 0 0,1 {fmt(c + r1x * math.cos(a1))},{fmt(c + r1y * math.sin(a1))} "
                                       f"L{fmt(c + r0x * math.cos(a1))},{fmt(c + r0y * math.sin(a1))} Z"),
                            fill="#000", fill_opacity="0.7"))
        return g(*holes, el("circle", cx=fmt(c), cy=fmt(c), r="22", fill=trim))
    if pattern == "mono":
        return g(el("ellipse", cx=fmt(c), cy=fmt(c), rx=fmt(rx * 0.86), ry=fmt(ry * 0.86), stroke_width="12", **line),
                 el("ellipse", cx=fmt(c), cy=fmt(c), rx=fmt(rx * 0.5), ry=fmt(ry * 0.5), fill=dark,
                    fill_opacity="0.6"),
                 el("path", d=f"M{fmt(c - 30)},{fmt(c)} H{fmt(c + 30)} M{fmt(c)},{fmt(c - 30)} V{fmt(c + 30)}",
                    stroke=trim, stroke_width="6", stroke_linecap="round"))
    cells = []
    for i in range(-2, 3):
        for j in range(-1, 2):
            cells.append(el("rect", x=fmt(c + i * 36 - 14), y=fmt(c + j * 44 - 18), width="28", height="36", rx="6",
                            fill=dark, fill_opacity="0.7", stroke=trim, stroke_opacity="0.4", stroke_width="2"))
    return g(*cells)


SHOVEL_W, SHOVEL_H = 160, 512


def shovel():
    """A spade with its blade forward (up the picture) and a T grip."""
    doc = Document(SHOVEL_W, SHOVEL_H)
    cx = SHOVEL_W / 2
    blade = (f"M{fmt(cx - 60)},178 L{fmt(cx - 62)},84 Q{fmt(cx - 54)},34 {fmt(cx)},4 "
             f"Q{fmt(cx + 54)},34 {fmt(cx + 62)},84 L{fmt(cx + 60)},178 Q{fmt(cx)},194 {fmt(cx - 60)},178 Z")
    steel = paint.linear(doc, [(0, "#5b6066"), (0.3, "#d5dade"), (0.55, "#9ba2a9"), (1, "#4c5156")],
                         x1=0, y1=0, x2=1, y2=0)
    wood = paint.linear(doc, [(0, "#6b3f1d"), (0.4, "#c58a4e"), (0.7, "#9a6433"), (1, "#5a3316")],
                        x1=0, y1=0, x2=1, y2=0)
    outline = g(el("path", d=blade), el("rect", x=fmt(cx - 11), y="170", width="22", height="300"),
                el("rect", x=fmt(cx - 50), y="462", width="100", height="30", rx="14"))
    doc.add(g(outline, fill="#000", filter=paint.shadow(doc, 4), transform="translate(4,6)"))
    doc.add(el("rect", x=fmt(cx - 11), y="170", width="22", height="300", fill=wood))
    for y in (220, 300, 380):
        doc.add(el("path", d=f"M{fmt(cx - 6)},{y} q4,18 0,40", stroke="#5a3316", stroke_width="1.5", fill="none"))
    doc.add(el("rect", x=fmt(cx - 50), y="462", width="100", height="30", rx="14", fill=wood))
    doc.add(el("rect", x=fmt(cx - 14), y="452", width="28", height="20", rx="4", fill="#3a3d42"))
    doc.add(el("path", d=blade, fill=steel))
    doc.add(el("path", d=f"M{fmt(cx - 16)},200 L{fmt(cx - 14)},150 L{fmt(cx + 14)},150 L{fmt(cx + 16)},200 Z",
               fill="#5b6066"))
    doc.add(el("path", d=f"M{fmt(cx)},36 V168", stroke="#7a8087", stroke_width="4", stroke_opacity="0.6"))
    doc.add(el("path", d=f"M{fmt(cx - 56)},90 Q{fmt(cx - 50)},42 {fmt(cx)},14", stroke="#f2f4f6", stroke_width="3",
               fill="none", stroke_opacity="0.8"))
    # soil stuck to the blade
    doc.add(el("path", d=blade, fill="#fff", filter=paint.speckle(doc, "#5a3d22", 0.045, 5, 0.7, 0.85)))
    return doc.render()


def pictures():
    return ([("ZorvikSTEROWANIE", body)] + [(f"Zorvik{n}", lambda n=n: head(n)) for n in MODELS]
            + [("Lopata", shovel)])

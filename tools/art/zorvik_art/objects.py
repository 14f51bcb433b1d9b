"""Finds that are not struck pieces: jewellery, crucifixes, buttons, tools and
odd things. Each draws one object around the centre of a 256 px canvas."""

import math

from . import coins, emblems, metals, paint, relief
from .finish import finish
from .svg import el, g, fmt, polygon, text

C = 128


def pendant(doc, piece):
    """A silver pendant: bail, beaded bezel and a polished dark stone."""
    a = piece["alloy"]
    cy, rx, ry = 142, 60, 78
    outline = (el("ellipse", cx=str(C), cy=str(cy), rx=str(rx), ry=str(ry))
               + el("rect", x=str(C - 13), y="28", width="26", height="44", rx="10"))
    body = g(
        el("rect", x=str(C - 13), y="28", width="26", height="44", rx="10", fill=metals.sheen(doc, a)),
        el("rect", x=str(C - 6), y="36", width="12", height="22", rx="5", fill=metals.deep(a)),
        el("ellipse", cx=str(C), cy=str(cy), rx=str(rx), ry=str(ry), fill=metals.dome(doc, a)),
        el("ellipse", cx=str(C), cy=str(cy), rx=str(rx - 6), ry=str(ry - 6), fill="none",
           stroke=metals.light(a), stroke_width="3.5", stroke_dasharray="2.5 3.2"),
        el("ellipse", cx=str(C), cy=str(cy), rx=str(rx - 12), ry=str(ry - 12), fill=metals.deep(a)),
        text("925", x=str(C), y="68", font_family=relief.SANS, font_size="7", text_anchor="middle",
             fill=metals.dark(a)))
    finish(doc, piece, outline, body)
    # the stone stays polished: it goes on after the metal has aged
    stone = paint.radial(doc, [(0, "#5a5c66"), (0.35, piece["stone"]), (1, "#020203")],
                         cx=0.45, cy=0.4, r=0.6, fx=0.35, fy=0.3)
    doc.add(el("ellipse", cx=str(C), cy=str(cy), rx=str(rx - 15), ry=str(ry - 15), fill=stone),
            el("path", d=f"M{C - 30},{cy - 30} Q{C - 20},{cy - 58} {C + 8},{cy - 58} Q{C - 14},{cy - 46} "
                         f"{C - 30},{cy - 30} Z", fill="#fff", fill_opacity="0.55"),
            el("ellipse", cx=str(C + 18), cy=str(cy + 36), rx="10", ry="5", fill="#fff", fill_opacity="0.12"))


def broken_ring(doc, piece):
    """A plain band, cracked through and sprung open."""
    a = piece["alloy"]
    r, gap = 70, 34
    start, end = math.radians(40 + gap / 2), math.radians(40 + 360 - gap / 2)
    pts = []
    for k in range(61):
        t = start + (end - start) * k / 60
        spring = 1 + 0.08 * (k / 60) ** 2
        pts.append((C + r * spring * math.cos(t), C + r * spring * math.sin(t)))
    d = "M" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in pts)
    band = paint.linear(doc, [(0, metals.light(a)), (0.5, metals.base(a)), (1, metals.dark(a))],
                        x1=0, y1=0, x2=1, y2=1)
    body = g(el("path", d=d, fill="none", stroke=metals.deep(a), stroke_width="22", stroke_linecap="butt"),
             el("path", d=d, fill="none", stroke=band, stroke_width="18", stroke_linecap="butt"),
             el("path", d=d, fill="none", stroke=metals.light(a), stroke_width="3", stroke_opacity="0.8",
                transform="translate(-2,-2)"),
             g(text("925", x="0", y="3", font_family=relief.SANS, font_size="10", font_weight="bold",
                    text_anchor="middle", fill=metals.dark(a)),
               transform=f"translate({C - r},{C}) rotate(-90)"))
    finish(doc, piece, el("path", d=d, fill="none", stroke_width="22"), body)


def rosary(doc, piece):
    """A loop of beads on a chain, a centre medal and a small cross."""
    a = piece["alloy"]
    beads, chain = [], []
    # the loop opens at the bottom, where both ends meet at the centre medal
    loop = [(C + 84 * math.sin(t), 100 + 72 * math.cos(t))
            for t in (math.radians(28 + 304 * k / 52) for k in range(53))]
    for k, (x, y) in enumerate(loop):
        beads.append((x, y, 8 if k % 11 == 5 else 5.5))
    drop = [(C, 186 + 10 * k) for k in range(3)]
    beads += [(x, y, 6) for x, y in drop]
    chain.append(el("path", d=f"M{fmt(loop[-1][0])},{fmt(loop[-1][1])} L{C},172 L{fmt(loop[0][0])},{fmt(loop[0][1])}",
                    fill="none", stroke=metals.dark(a), stroke_width="1.6"))
    chain.append(el("line", x1=str(C), y1="172", x2=str(C), y2="214", stroke=metals.dark(a), stroke_width="1.6"))
    dome = metals.dome(doc, a)
    parts = chain + [el("circle", cx=fmt(x), cy=fmt(y), r=fmt(rr), fill=dome) for x, y, rr in beads]
    parts.append(el("ellipse", cx=str(C), cy="172", rx="10", ry="13", fill=dome))
    parts.append(g(emblems.figure(metals.dark(a), metals.dark(a)),
                   transform=f"translate({C},173) scale(0.18)"))
    cross = [(C - 4, 206), (C + 4, 206), (C + 4, 216), (C + 14, 216), (C + 14, 223), (C + 4, 223),
             (C + 4, 248), (C - 4, 248), (C - 4, 223), (C - 14, 223), (C - 14, 216), (C - 4, 216)]
    parts.append(polygon(cross, fill=metals.sheen(doc, a)))
    silhouette = "".join(el("circle", cx=fmt(x), cy=fmt(y), r=fmt(rr)) for x, y, rr in beads)
    silhouette += polygon(cross) + el("ellipse", cx=str(C), cy="172", rx="10", ry="13")
    finish(doc, piece, silhouette, g(*parts))


def _cross_outline(style, w):
    """The cross's outline as path data, centred at (C, 118), arms of width w."""
    top, bottom, arm_y, half = 24, 238, 92, 74
    h = w / 2
    if style == "trefoil":
        d = (f"M{C - h},{top + 16} H{C + h} V{arm_y - h} H{C + half - 16} V{arm_y + h} H{C + h} "
             f"V{bottom - 16} H{C - h} V{arm_y + h} H{C - half + 16} V{arm_y - h} H{C - h} Z")
        lobes = [(C, top + 12), (C, bottom - 12), (C - half + 12, arm_y), (C + half - 12, arm_y)]
        return d, lobes
    flare = w * (0.45 if style == "pattee" else 0)
    d = (f"M{C - h - flare},{top} H{C + h + flare} L{C + h},{top + 22} V{arm_y - h} "
         f"L{C + half - 22},{arm_y - h} L{C + half},{arm_y - h - flare} V{arm_y + h + flare} "
         f"L{C + half - 22},{arm_y + h} H{C + h} V{bottom - 22} L{C + h + flare},{bottom} "
         f"H{C - h - flare} L{C - h},{bottom - 22} V{arm_y + h} H{C - half + 22} "
         f"L{C - half},{arm_y + h + flare} V{arm_y - h - flare} L{C - half + 22},{arm_y - h} "
         f"H{C - h} V{top + 22} Z")
    return d, []


def _corpus(fill):
    """The crucified figure, in the box of the cross."""
    return g(el("circle", cx=str(C), cy="78", r="7", fill=fill),
             el("path", d=f"M{C - 56},86 Q{C - 30},90 {C - 8},94 L{C - 9},140 L{C - 4},190 L{C + 4},190 "
                          f"L{C + 9},140 L{C + 8},94 Q{C + 30},90 {C + 56},86 L{C + 56},92 "
                          f"Q{C + 30},98 {C + 8},102 L{C - 8},102 Q{C - 30},98 {C - 56},92 Z", fill=fill),
             el("path", d=f"M{C - 10},136 H{C + 10} L{C + 8},150 H{C - 8} Z", fill=fill))


def crucifix(doc, piece):
    a = piece["alloy"]
    style = piece["style"]
    d, lobes = _cross_outline(style, piece.get("width", 26))
    shape = el("path", d=d) + "".join(el("circle", cx=str(x), cy=str(y), r="15") for x, y in lobes)
    if piece.get("loop"):
        shape += el("ellipse", cx=str(C), cy="16", rx="9", ry="8", fill="none", stroke_width="5")
    fill = metals.dome(doc, a)
    parts = [g(shape, fill=fill, stroke=metals.sheen(doc, a) if piece.get("loop") else None)]
    parts.append(el("path", d=d, fill="none", stroke=metals.deep(a), stroke_width="1.5", stroke_opacity="0.6"))
    if piece.get("rays"):
        parts.insert(0, g(*[el("line", x1=str(C), y1="92", x2=fmt(C + 86 * math.cos(math.radians(45 + 90 * k + j * 12))),
                                 y2=fmt(92 + 86 * math.sin(math.radians(45 + 90 * k + j * 12))),
                                 stroke=metals.base(a), stroke_width="4", stroke_linecap="round")
                              for k in range(4) for j in (-1, 0, 1)]))
        shape += "".join(el("line", x1=str(C), y1="92", x2=fmt(C + 86 * math.cos(math.radians(45 + 90 * k + j * 12))),
                            y2=fmt(92 + 86 * math.sin(math.radians(45 + 90 * k + j * 12))), stroke_width="4")
                         for k in range(4) for j in (-1, 0, 1))
    relief_parts = []
    if piece.get("corpus", True):
        relief_parts.append(_corpus(metals.relief(a)))
    if piece.get("titulus"):
        relief_parts.append(el("rect", x=str(C - 14), y="50", width="28", height="13", fill=metals.relief(a)))
        relief_parts.append(text("INRI", x=str(C), y="60", font_family=relief.SANS, font_weight="bold",
                                 font_size="9", text_anchor="middle", fill=metals.dark(a)))
    if piece.get("medallion"):
        relief_parts.append(el("ellipse", cx=str(C), cy="92", rx="20", ry="24", fill=metals.relief(a)))
        relief_parts.append(g(emblems.figure(metals.dark(a), metals.dark(a), child=True),
                              transform=f"translate({C},94) scale(0.36)"))
    if piece.get("skull"):
        relief_parts.append(el("circle", cx=str(C), cy="210", r="7", fill=metals.relief(a)))
        relief_parts.append(el("path", d=f"M{C - 10},222 L{C + 10},228 M{C + 10},222 L{C - 10},228",
                               stroke=metals.relief(a), stroke_width="3"))
    parts.append(g(*relief_parts, filter=paint.emboss(doc, 1.2, 0.7, 0.7)))
    body = g(*parts, transform=f"rotate({fmt(piece.get('turn', 0))} {C} {C})")
    finish(doc, piece, g(shape, transform=f"rotate({fmt(piece.get('turn', 0))} {C} {C})"), body)


def button(doc, piece):
    """Sew-through buttons with holes, or domed shank buttons with a stamped design."""
    if piece.get("holes"):
        _holed_button(doc, piece)
        return
    piece = dict(piece, rx=piece["r"], rim=piece.get("rim", False), beads=piece.get("beads", False))
    coins.draw(doc, piece)


def _holed_button(doc, piece):
    a, r = piece["alloy"], piece["r"]
    holes = [(C + dx, C + dy) for dx in (-11, 11) for dy in (-11, 11)]
    d = (f"M{C - r},{C} a{r},{r} 0 1,0 {2 * r},0 a{r},{r} 0 1,0 {-2 * r},0 Z " +
         " ".join(f"M{x - 6},{y} a6,6 0 1,0 12,0 a6,6 0 1,0 -12,0 Z" for x, y in holes))
    shape = el("path", d=d, fill_rule="evenodd")
    body = g(g(shape, fill=metals.dome(doc, a)),
             el("circle", cx=str(C), cy=str(C), r=fmt(r * 0.72), fill="none", stroke=metals.dark(a),
                stroke_width="3", stroke_opacity="0.6"),
             el("circle", cx=str(C), cy=str(C), r=fmt(r * 0.76), fill="none", stroke=metals.light(a),
                stroke_width="1.5", stroke_opacity="0.6"),
             "".join(el("circle", cx=str(x), cy=str(y), r="6", fill="none", stroke=metals.deep(a),
                        stroke_width="1.5") for x, y in holes))
    finish(doc, piece, shape, body)


def buckle(doc, piece):
    """A cast frame buckle with its middle bar and tongue."""
    a = piece["alloy"]
    w, h, t = 186, 138, 20
    x0, y0 = C - w / 2, C - h / 2
    d = (f"M{x0},{y0 + 22} Q{x0},{y0} {x0 + 22},{y0} H{x0 + w - 22} Q{x0 + w},{y0} {x0 + w},{y0 + 22} "
         f"V{y0 + h - 22} Q{x0 + w},{y0 + h} {x0 + w - 22},{y0 + h} H{x0 + 22} Q{x0},{y0 + h} {x0},{y0 + h - 22} Z "
         f"M{x0 + t},{y0 + t + 6} V{y0 + h - t - 6} Q{x0 + t},{y0 + h - t} {x0 + t + 6},{y0 + h - t} "
         f"H{x0 + w - t - 6} Q{x0 + w - t},{y0 + h - t} {x0 + w - t},{y0 + h - t - 6} V{y0 + t + 6} "
         f"Q{x0 + w - t},{y0 + t} {x0 + w - t - 6},{y0 + t} H{x0 + t + 6} Q{x0 + t},{y0 + t} {x0 + t},{y0 + t + 6} Z")
    frame = el("path", d=d, fill_rule="evenodd")
    bar = el("rect", x=str(C - 46), y=str(y0 + 6), width="14", height=str(h - 12), rx="5")
    tongue = el("path", d=f"M{C - 42},{C - 6} H{x0 + w - 8} L{x0 + w + 4},{C} L{x0 + w - 8},{C + 6} H{C - 42} Z")
    shape = frame + bar + tongue
    sheen = metals.dome(doc, a)
    notches = "".join(el("line", x1=fmt(x0 + 30 + 16 * k), y1=str(y0 + 4), x2=fmt(x0 + 30 + 16 * k),
                         y2=str(y0 + 16), stroke=metals.dark(a), stroke_width="2")
                      for k in range(9) if not 3 <= k <= 4)
    body = g(g(frame, fill=sheen), notches, g(bar, fill=metals.sheen(doc, a)),
             g(tongue, fill=metals.sheen(doc, a), filter=paint.emboss(doc, 1.3, 0.5, 0.8)),
             transform=f"rotate({fmt(piece.get('turn', 0))} {C} {C})")
    finish(doc, piece, g(shape, transform=f"rotate({fmt(piece.get('turn', 0))} {C} {C})"), body)


def spindle_whorl(doc, piece):
    """A puzzling lead disc with a hole and ribs: nobody knows what it is."""
    a = piece["alloy"]
    d = (f"M{C - 82},{C} a82,76 0 1,0 164,0 a82,76 0 1,0 -164,0 Z "
         f"M{C - 20},{C} a20,19 0 1,0 40,0 a20,19 0 1,0 -40,0 Z")
    shape = el("path", d=d, fill_rule="evenodd")
    ribs = []
    for k in range(14):
        t = 2 * math.pi * k / 14
        ribs.append(el("line", x1=fmt(C + 28 * math.cos(t)), y1=fmt(C + 26 * math.sin(t)),
                       x2=fmt(C + 72 * math.cos(t)), y2=fmt(C + 66 * math.sin(t)),
                       stroke=metals.relief(a), stroke_width="6", stroke_linecap="round"))
        ribs.append(el("circle", cx=fmt(C + 50 * math.cos(t + 0.22)), cy=fmt(C + 46 * math.sin(t + 0.22)),
                       r="3.2", fill=metals.deep(a)))
    body = g(g(shape, fill=metals.dome(doc, a)), g(*ribs, filter=paint.emboss(doc, 1.5, 0.4, 0.7)),
             el("ellipse", cx=str(C), cy=str(C), rx="26", ry="25", fill="none", stroke=metals.deep(a),
                stroke_width="3"))
    finish(doc, piece, shape, body)


def key(doc, piece):
    a = piece["alloy"]
    d = (f"M{C - 96},{C} a34,34 0 1,0 68,0 a34,34 0 1,0 -68,0 Z M{C - 80},{C} a18,18 0 1,0 36,0 "
         f"a18,18 0 1,0 -36,0 Z")
    bow = el("path", d=d, fill_rule="evenodd")
    shaft = el("rect", x=str(C - 32), y=str(C - 8), width="124", height="16", rx="7")
    bit = el("path", d=f"M{C + 60},{C + 6} H{C + 90} V{C + 52} H{C + 80} V{C + 38} H{C + 72} V{C + 52} "
                      f"H{C + 60} Z")
    collar = el("rect", x=str(C - 34), y=str(C - 13), width="10", height="26", rx="3")
    shape = bow + shaft + bit + collar
    turn = f"rotate({fmt(piece.get('turn', 0))} {C} {C})"
    body = g(g(bow, fill=metals.dome(doc, a)), g(shaft, fill=metals.sheen(doc, a)),
             g(bit, fill=metals.sheen(doc, a)), g(collar, fill=metals.dome(doc, a)), transform=turn)
    finish(doc, piece, g(shape, transform=turn), body)


def locket(doc, piece):
    """A heart-shaped pendant with an engraved flower."""
    a = piece["alloy"]
    heart = (f"M{C},{C + 92} C{C - 70},{C + 40} {C - 100},{C - 10} {C - 74},{C - 52} "
             f"C{C - 52},{C - 86} {C - 8},{C - 70} {C},{C - 44} C{C + 8},{C - 70} {C + 52},{C - 86} "
             f"{C + 74},{C - 52} C{C + 100},{C - 10} {C + 70},{C + 40} {C},{C + 92} Z")
    loop = el("ellipse", cx=str(C), cy=str(C - 58), rx="10", ry="12", fill="none", stroke_width="6")
    shape = el("path", d=heart) + loop
    flower = g(*[el("ellipse", cx=fmt(C + 16 * math.cos(t)), cy=fmt(C + 4 + 16 * math.sin(t)), rx="11", ry="6",
                    transform=f"rotate({fmt(math.degrees(t))} {fmt(C + 16 * math.cos(t))} {fmt(C + 4 + 16 * math.sin(t))})",
                    fill="none", stroke=metals.dark(a), stroke_width="2")
                 for t in (2 * math.pi * k / 6 for k in range(6))],
               el("circle", cx=str(C), cy=str(C + 4), r="5", fill=metals.dark(a)),
               el("path", d=f"M{C - 50},{C + 20} Q{C - 30},{C + 50} {C},{C + 62} Q{C + 30},{C + 50} {C + 50},{C + 20}",
                  fill="none", stroke=metals.dark(a), stroke_width="2", stroke_dasharray="4 3"))
    body = g(g(loop, stroke=metals.sheen(doc, a)), el("path", d=heart, fill=metals.dome(doc, a)),
             el("path", d=heart, fill="none", stroke=metals.deep(a), stroke_width="2"),
             g(flower, filter=paint.engrave(doc)),
             el("rect", x=str(C + 70), y=str(C - 40), width="8", height="22", rx="3", fill=metals.dark(a),
                transform=f"rotate(-30 {C + 74} {C - 29})"))
    finish(doc, piece, shape, body)


def bullet(doc, piece):
    """A lead rifle bullet lying on its side: round nose, grease grooves, hollow base."""
    a = piece["alloy"]
    d = f"M{C - 40},{C + 70} V{C - 10} Q{C - 40},{C - 84} {C},{C - 96} Q{C + 40},{C - 84} {C + 40},{C - 10} V{C + 70} Z"
    shape = el("path", d=d)
    body_fill = paint.linear(doc, [(0, metals.dark(a)), (0.3, metals.light(a)), (0.55, metals.base(a)),
                                   (1, metals.deep(a))], x1=0, y1=0, x2=1, y2=0)
    grooves = "".join(el("rect", x=str(C - 40), y=str(C + 12 + 18 * k), width="80", height="7",
                         fill=metals.deep(a), fill_opacity="0.65") for k in range(3))
    dent = el("ellipse", cx=str(C + 12), cy=str(C - 52), rx="16", ry="10", fill=metals.light(a),
              fill_opacity="0.4", transform=f"rotate(-20 {C + 12} {C - 52})")
    turn = f"rotate({fmt(piece.get('turn', 0))} {C} {C})"
    body = g(g(shape, fill=body_fill), grooves, dent,
             el("rect", x=str(C - 40), y=str(C + 66), width="80", height="6", fill=metals.deep(a)),
             transform=turn)
    finish(doc, piece, g(shape, transform=turn), body)


def spoon(doc, piece):
    a = piece["alloy"]
    bowl = f"M{C},{C - 108} C{C + 48},{C - 108} {C + 50},{C - 30} {C + 14},{C - 6} Q{C},{C + 4} {C - 14},{C - 6} " \
           f"C{C - 50},{C - 30} {C - 48},{C - 108} {C},{C - 108} Z"
    handle = f"M{C - 7},{C - 8} Q{C - 5},{C + 40} {C - 16},{C + 96} Q{C},{C + 118} {C + 16},{C + 96} " \
             f"Q{C + 5},{C + 40} {C + 7},{C - 8} Z"
    shape = el("path", d=bowl) + el("path", d=handle)
    hollow = paint.radial(doc, [(0, metals.light(a)), (0.6, metals.base(a)), (1, metals.dark(a))],
                          cx=0.6, cy=0.7, r=0.7, fx=0.65, fy=0.75)
    turn = f"rotate({fmt(piece.get('turn', 0))} {C} {C})"
    body = g(el("path", d=handle, fill=metals.sheen(doc, a)),
             el("path", d=bowl, fill=metals.dome(doc, a)),
             el("path", d=bowl, fill=hollow, transform=f"translate({C},{C - 58}) scale(0.84) translate({-C},{-C + 58})"),
             el("path", d=f"M{C - 4},{C + 30} Q{C},{C + 28} {C + 4},{C + 30}", stroke=metals.dark(a),
                stroke_width="2", fill="none"),
             transform=turn)
    finish(doc, piece, g(shape, transform=turn), body)


def _gear(cx, cy, r, teeth, depth):
    pts = []
    for k in range(teeth * 4):
        t = 2 * math.pi * k / (teeth * 4)
        rr = r if k % 4 in (1, 2) else r - depth
        pts.append((cx + rr * math.cos(t), cy + rr * math.sin(t)))
    return pts


def watch_part(doc, piece):
    """A watch's brass wheel with crossed spokes, a jewel, and a steel pinion."""
    a = piece["alloy"]
    wheel = polygon(_gear(C - 10, C - 8, 88, 48, 6))
    hub_cut = "".join(el("path", d=_spoke_window(C - 10, C - 8, k)) for k in range(4))
    pinion = polygon(_gear(C + 64, C + 66, 36, 12, 7))
    shape = wheel + pinion
    body = g(g(wheel, fill=metals.dome(doc, a)),
             el("circle", cx=str(C - 10), cy=str(C - 8), r="72", fill="none", stroke=metals.dark(a), stroke_width="3"),
             g(hub_cut, fill="#2b2219", fill_opacity="0.85"),
             el("circle", cx=str(C - 10), cy=str(C - 8), r="14", fill=metals.dome(doc, a)),
             el("circle", cx=str(C - 10), cy=str(C - 8), r="6", fill="#b0142a"),
             el("circle", cx=str(C - 12), cy=str(C - 10), r="2", fill="#ff9aa8"),
             g(pinion, fill=metals.dome(doc, "steel")),
             el("circle", cx=str(C + 64), cy=str(C + 66), r="9", fill=metals.dark("steel")),
             el("circle", cx=str(C + 64), cy=str(C + 66), r="4", fill="#b0142a"))
    finish(doc, piece, shape, body)


def _spoke_window(cx, cy, k):
    t0 = math.radians(90 * k + 12)
    t1 = math.radians(90 * k + 78)
    r0, r1 = 20, 66
    return (f"M{fmt(cx + r0 * math.cos(t0))},{fmt(cy + r0 * math.sin(t0))} "
            f"L{fmt(cx + r1 * math.cos(t0))},{fmt(cy + r1 * math.sin(t0))} "
            f"A{r1},{r1} 0 0,1 {fmt(cx + r1 * math.cos(t1))},{fmt(cy + r1 * math.sin(t1))} "
            f"L{fmt(cx + r0 * math.cos(t1))},{fmt(cy + r0 * math.sin(t1))} "
            f"A{r0},{r0} 0 0,0 {fmt(cx + r0 * math.cos(t0))},{fmt(cy + r0 * math.sin(t0))} Z")


def immersion_heater(doc, piece):
    """A coiled heating rod with its two legs and a black plastic head."""
    a = piece["alloy"]
    coil = []
    for k in range(5):
        coil.append(el("ellipse", cx=fmt(C + 22 + 13 * k), cy=fmt(C + 48 - 4 * k), rx="30", ry="44",
                       fill="none", stroke_width="10"))
    legs = el("path", d=f"M{C - 54},{C - 60} L{C + 10},{C + 30} M{C - 36},{C - 72} L{C + 68},{C + 20}",
              fill="none", stroke_width="10", stroke_linecap="round")
    head = el("rect", x=str(C - 100), y=str(C - 110), width="70", height="46", rx="12",
              transform=f"rotate(36 {C - 65} {C - 87})")
    cable = el("path", d=f"M{C - 96},{C - 104} Q{C - 120},{C - 116} {C - 124},{C - 98}", fill="none",
               stroke_width="9", stroke_linecap="round")
    tube = metals.sheen(doc, a)
    body = g(g(legs, stroke=metals.deep(a), stroke_width="13"), g(legs, stroke=tube),
             g(*coil, stroke=metals.deep(a), stroke_width="13"), g(*coil, stroke=tube),
             g(*coil, stroke=metals.light(a), stroke_width="2.5", stroke_opacity="0.8",
               transform="translate(-2,-3)"),
             g(cable, stroke="#1b1b1e"),
             g(head, fill=paint.linear(doc, [(0, "#4b4b52"), (0.4, "#25252a"), (1, "#0e0e10")])),
             el("rect", x=str(C - 86), y=str(C - 100), width="40", height="8", rx="3", fill="#55555e",
                transform=f"rotate(36 {C - 65} {C - 87})"))
    silhouette = g(g(legs, stroke_width="13"), g(*coil, stroke_width="13"), head, cable)
    finish(doc, piece, silhouette, body)


def eagle_badge(doc, piece):
    """A cut-out cap eagle with feathered legs and a small shield on its breast."""
    a = piece["alloy"]
    scale = 2.2
    place = f"translate({C},{C + 4}) scale({scale})"
    silhouette = g(emblems.eagle("#000", "#000"), transform=place)
    shield = g(el("path", d="M-9,-8 H9 V2 Q9,14 0,18 Q-9,14 -9,2 Z", fill=metals.relief(a)),
               text("S", x="0", y="9", font_family=relief.SERIF, font_weight="bold", font_size="16",
                    text_anchor="middle", fill=metals.dark(a)),
               transform=place)
    body = g(g(emblems.eagle(metals.dome(doc, a), metals.dark(a)), transform=place),
             g(shield, filter=paint.emboss(doc, 1, 0.6, 0.7)))
    finish(doc, piece, silhouette, body)

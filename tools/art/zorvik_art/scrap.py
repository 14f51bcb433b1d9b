"""Scrap metal: the junk every field is full of. Each shape is its own
function so that twenty pieces of scrap look like twenty different things."""

import math
import random

from . import metals, paint, relief
from .finish import finish
from .svg import el, g, fmt, polygon, smooth_open_path, polyline

C = 128


def _turned(piece):
    return f"rotate({fmt(piece.get('turn', 0))} {C} {C})"


def _rod(doc, piece, d, width, cap="round"):
    """A bar or wire along a path: dark edge, lit body, a glint along the top."""
    a = piece["alloy"]
    line = dict(d=d, fill="none", stroke_linecap=cap, stroke_linejoin="round")
    body = g(el("path", stroke=metals.deep(a), stroke_width=fmt(width), **line),
             el("path", stroke=metals.base(a), stroke_width=fmt(width * 0.72), **line),
             el("path", stroke=metals.light(a), stroke_width=fmt(max(width * 0.18, 1.2)),
                stroke_opacity="0.7", transform="translate(-1,-1.5)", **line),
             transform=_turned(piece))
    shape = g(el("path", stroke_width=fmt(width), **line), transform=_turned(piece))
    return shape, body


def _finish_rod(doc, piece, d, width, extra_shape="", extra_body="", cap="round"):
    shape, body = _rod(doc, piece, d, width, cap)
    finish(doc, piece, shape + g(extra_shape, transform=_turned(piece)),
           body + g(extra_body, transform=_turned(piece)))


def nail(doc, piece):
    """A hand-forged nail, straight or bent, with its flat head."""
    bend = piece.get("bend", 0)
    tip = (C + 100 - bend * 0.4, C + bend)
    d = f"M{C - 96},{C} L{C + 10},{C} Q{C + 50},{C} {fmt(tip[0])},{fmt(tip[1])}"
    head = el("rect", x=str(C - 110), y=str(C - 22), width="16", height="44", rx="5")
    a = piece["alloy"]
    _finish_rod(doc, piece, d, 15, head, g(head, fill=metals.dome(doc, a)), cap="butt")


def horseshoe(doc, piece):
    """One branch of a horseshoe, broken off at the toe, with its nail holes in the groove."""
    a = piece["alloy"]
    d = f"M{C + 60},{C + 96} Q{C + 96},{C - 30} {C + 24},{C - 86} Q{C - 20},{C - 112} {C - 80},{C - 70}"
    groove = el("path", d=d, fill="none", stroke=metals.deep(a), stroke_width="5", stroke_opacity="0.6",
                transform="translate(-3,-2)")
    holes = "".join(el("rect", x=fmt(x - 4), y=fmt(y - 7), width="8", height="14", rx="2", fill="#1a0f08",
                       transform=f"rotate({r} {fmt(x)} {fmt(y)})")
                    for x, y, r in ((C + 72, C + 36, -8), (C + 68, C - 18, -30), (C + 40, C - 62, -60),
                                    (C - 8, C - 88, -85), (C - 52, C - 82, 70)))
    heel = el("rect", x=str(C + 44), y=str(C + 88), width="34", height="18", rx="4",
              transform=f"rotate(-12 {C + 61} {C + 97})")
    _finish_rod(doc, piece, d, 38, heel, g(heel, fill=metals.dome(doc, a)) + groove + holes, cap="butt")


def bolt(doc, piece):
    """A bolt with a hexagonal head and a nut rusted onto its thread."""
    a = piece["alloy"]
    d = f"M{C - 60},{C} L{C + 90},{C}"
    thread = "".join(el("line", x1=str(C + 4 + 8 * k), y1=str(C - 9), x2=str(C + 8 + 8 * k), y2=str(C + 9),
                        stroke=metals.deep(a), stroke_width="2") for k in range(11))
    hexagon = [(C - 60 + 28 * math.cos(t), C + 28 * math.sin(t)) for t in (math.pi / 6 + k * math.pi / 3 for k in range(6))]
    nut = [(C + 40 + 22 * math.cos(t), C + 22 * math.sin(t)) for t in (k * math.pi / 3 for k in range(6))]
    head = polygon(hexagon) + polygon(nut)
    body = (polygon(hexagon, fill=metals.dome(doc, a)) + polygon(nut, fill=metals.dome(doc, a)) +
            el("circle", cx=str(C + 40), cy=str(C), r="9", fill=metals.dark(a)) + thread)
    _finish_rod(doc, piece, d, 20, head, body, cap="butt")


def strip(doc, piece):
    """A bent strip of sheet iron: a band from a barrel or a crate."""
    a = piece["alloy"]
    rng = random.Random(piece["seed"])
    pts = [(C - 100 + 40 * k, C + rng.uniform(-50, 50)) for k in range(6)]
    d = smooth_open_path(pts, 0.9)
    holes = "".join(el("circle", cx=fmt(x), cy=fmt(y), r="4", fill=metals.deep(a)) for x, y in pts[1:-1:2])
    _finish_rod(doc, piece, d, 26, extra_body=holes, cap="butt")


def twisted(doc, piece):
    """A strip twisted like a corkscrew."""
    a = piece["alloy"]
    parts, shape = [], []
    for k in range(9):
        x = C - 96 + 24 * k
        w = 11 if k % 2 else 3
        pts = [(x - 12, C - 12), (x + 12, C - 12 + w), (x + 12, C + 12), (x - 12, C + 12 - w)]
        parts.append(polygon(pts, fill=metals.light(a) if k % 2 else metals.dark(a)))
        shape.append(polygon(pts))
    body = g(*parts, el("path", d=f"M{C - 108},{C} H{C + 108}", stroke=metals.deep(a), stroke_width="1.5"),
             transform=_turned(piece))
    finish(doc, piece, g(*shape, transform=_turned(piece)), body)


def _jagged(rng, cx, cy, w, h, n=14):
    pts = []
    for k in range(n):
        t = 2 * math.pi * k / n
        f = rng.uniform(0.6, 1.05)
        pts.append((cx + w * f * math.cos(t), cy + h * f * math.sin(t)))
    return pts


def can_piece(doc, piece):
    """A torn, flattened piece of a painted drinks can."""
    a = piece["alloy"]
    rng = random.Random(piece["seed"])
    pts = _jagged(rng, C, C, 96, 70)
    outline = polygon(pts)
    clip = doc.define("cl", lambda i: el("clipPath", outline, id=i))
    body = g(polygon(pts, fill=metals.sheen(doc, a)),
             g(el("rect", x="0", y=str(C - 24), width="256", height="36", fill=piece["paint"]),
               el("rect", x="0", y=str(C + 22), width="256", height="10", fill="#f2f2f2"),
               *[el("line", x1=str(30 + 34 * k), y1="0", x2=str(10 + 34 * k), y2="256", stroke=metals.dark(a),
                    stroke_width="2", stroke_opacity="0.5") for k in range(7)],
               clip_path=clip),
             polygon(pts, fill="none", stroke=metals.deep(a), stroke_width="2"),
             transform=_turned(piece))
    finish(doc, piece, g(outline, transform=_turned(piece)), body)


def ring_pull(doc, piece):
    """The ring pull of a can, with its bent rivet tab."""
    a = piece["alloy"]
    d = (f"M{C - 70},{C - 8} Q{C - 70},{C - 46} {C - 20},{C - 46} H{C + 50} Q{C + 86},{C - 46} {C + 86},{C} "
         f"Q{C + 86},{C + 46} {C + 50},{C + 46} H{C - 20} Q{C - 70},{C + 46} {C - 70},{C + 8} Z "
         f"M{C - 2},{C - 28} H{C + 46} Q{C + 66},{C - 28} {C + 66},{C} Q{C + 66},{C + 28} {C + 46},{C + 28} "
         f"H{C - 2} Q{C + 14},{C} {C - 2},{C - 28} Z")
    shape = el("path", d=d, fill_rule="evenodd")
    body = g(g(shape, fill=metals.dome(doc, a)),
             el("circle", cx=str(C - 40), cy=str(C), r="10", fill=metals.dark(a)),
             el("circle", cx=str(C - 40), cy=str(C), r="5", fill=metals.light(a)),
             transform=_turned(piece))
    finish(doc, piece, g(shape, transform=_turned(piece)), body)


def bottle_cap(doc, piece):
    """A crimped crown cork with its faded paint."""
    a = piece["alloy"]
    pts = [(C + (72 if k % 2 else 64) * math.cos(math.pi * k / 21), C + (72 if k % 2 else 64) * math.sin(math.pi * k / 21))
           for k in range(42)]
    shape = polygon(pts)
    body = g(polygon(pts, fill=metals.dome(doc, a)),
             el("circle", cx=str(C), cy=str(C), r="56", fill=piece["paint"]),
             el("circle", cx=str(C), cy=str(C), r="56", fill=metals.dome(doc, a), fill_opacity="0.35"),
             el("circle", cx=str(C), cy=str(C), r="34", fill="none", stroke="#f4efe2", stroke_width="7"),
             el("path", d=f"M{C - 60},{C + 30} Q{C},{C + 6} {C + 60},{C + 34}", fill="none",
                stroke=metals.dark(a), stroke_width="3"))
    finish(doc, piece, shape, body)


def wire_coil(doc, piece):
    """A loose tangle of copper wire."""
    rng = random.Random(piece["seed"])
    pts = []
    for k in range(70):
        t = k * 0.42
        r = 60 + 20 * math.sin(k * 0.31) + rng.uniform(-6, 6)
        pts.append((C + r * math.cos(t) + k * 0.4 - 14, C + r * 0.8 * math.sin(t)))
    _finish_rod(doc, piece, smooth_open_path(pts, 0.8), 5)


def washer(doc, piece):
    """A thick, slightly dished washer."""
    a = piece["alloy"]
    d = f"M{C - 74},{C} a74,74 0 1,0 148,0 a74,74 0 1,0 -148,0 Z M{C - 30},{C} a30,30 0 1,0 60,0 a30,30 0 1,0 -60,0 Z"
    shape = el("path", d=d, fill_rule="evenodd")
    body = g(g(shape, fill=metals.dome(doc, a)),
             el("circle", cx=str(C), cy=str(C), r="52", fill="none", stroke=metals.light(a), stroke_width="2",
                stroke_opacity="0.6"),
             el("circle", cx=str(C), cy=str(C), r="32", fill="none", stroke=metals.deep(a), stroke_width="4"))
    finish(doc, piece, shape, body)


def barbed_wire(doc, piece):
    """Two twisted strands with barbs every hand's width."""
    a = piece["alloy"]
    wave = [(C - 116 + 10 * k, C + 8 * math.sin(k * 1.3)) for k in range(24)]
    wave2 = [(C - 116 + 10 * k, C - 8 * math.sin(k * 1.3)) for k in range(24)]
    d = smooth_open_path(wave) + " " + smooth_open_path(wave2)
    barbs = " ".join(f"M{x - 20},{C - 22} L{x + 20},{C + 22} M{x + 20},{C - 22} L{x - 20},{C + 22}"
                     for x in (C - 66, C + 6, C + 78))
    shape, body = _rod(doc, piece, d, 8)
    barb_shape, barb_body = _rod(doc, piece, barbs, 7)
    finish(doc, piece, shape + barb_shape, body + barb_body)


def chain(doc, piece):
    """A few links of a rusty chain."""
    a = piece["alloy"]
    shape, body = [], []
    for k in range(5):
        cx = C - 88 + 44 * k
        cy = C + 10 * math.sin(k)
        if k % 2 == 0:
            link = el("ellipse", cx=fmt(cx), cy=fmt(cy), rx="30", ry="18", fill="none", stroke_width="10")
        else:
            link = el("ellipse", cx=fmt(cx), cy=fmt(cy), rx="30", ry="5", fill="none", stroke_width="10")
        shape.append(link)
        body.append(g(link, stroke=metals.deep(a), stroke_width="12"))
        body.append(g(link, stroke=metals.base(a), stroke_width="7"))
    finish(doc, piece, g(*shape, stroke="#000", transform=_turned(piece)), g(*body, transform=_turned(piece)))


def screw(doc, piece):
    """A wood screw with a slotted head."""
    a = piece["alloy"]
    d = f"M{C - 60},{C} L{C + 80},{C}"
    head = el("circle", cx=str(C - 70), cy=str(C), r="22")
    thread = "".join(el("path", d=f"M{C - 40 + 10 * k},{C - 10} l6,20", stroke=metals.deep(a), stroke_width="3")
                     for k in range(12))
    body = (g(head, fill=metals.dome(doc, a)) +
            el("rect", x=str(C - 72), y=str(C - 20), width="5", height="40", fill=metals.deep(a),
               transform=f"rotate(20 {C - 70} {C})") + thread +
            polygon([(C + 78, C - 8), (C + 104, C), (C + 78, C + 8)], fill=metals.base(a)))
    _finish_rod(doc, piece, d, 16, head + polygon([(C + 78, C - 8), (C + 104, C), (C + 78, C + 8)]), body)


def spring(doc, piece):
    """A stretched coil spring, seen from the side."""
    pts = []
    for k in range(120):
        t = k / 119
        pts.append((C - 100 + 200 * t, C + 34 * math.sin(t * 2 * math.pi * 8)))
    d = "M" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in pts)
    _finish_rod(doc, piece, d, 6)


def foil(doc, piece):
    """A crumpled ball of foil, folds catching the light."""
    a = piece["alloy"]
    rng = random.Random(piece["seed"])
    pts = _jagged(rng, C, C, 74, 62, 18)
    facets = []
    for k in range(len(pts)):
        p, q = pts[k], pts[(k + 1) % len(pts)]
        shade = metals.light(a) if k % 3 == 0 else metals.base(a) if k % 3 == 1 else metals.dark(a)
        facets.append(polygon([(C + rng.uniform(-12, 12), C + rng.uniform(-12, 12)), p, q], fill=shade))
    body = g(polygon(pts, fill=metals.base(a)), *facets)
    finish(doc, piece, polygon(pts), body)


def hinge(doc, piece):
    """A butt hinge opened flat: two leaves on a knuckled pin, screw holes countersunk."""
    a = piece["alloy"]
    leaf = paint.linear(doc, [(0, metals.light(a)), (0.5, metals.base(a)), (1, metals.dark(a))])
    leaves = el("rect", x=str(C - 100), y=str(C - 46), width="200", height="92", rx="6")
    knuckles = "".join(el("rect", x=str(C - 12), y=str(C - 50 + 20 * k), width="24", height="19", rx="6",
                          fill=metals.dome(doc, a), stroke=metals.deep(a), stroke_width="1.5") for k in range(5))
    holes = ""
    for x in (C - 66, C + 66):
        for y in (C - 22, C + 22):
            holes += (el("circle", cx=str(x), cy=str(y), r="10", fill=metals.dark(a)) +
                      el("circle", cx=str(x), cy=str(y), r="5", fill="#1a0f08"))
    body = g(el("rect", x=str(C - 100), y=str(C - 46), width="200", height="92", rx="6", fill=leaf),
             el("rect", x=str(C - 100), y=str(C - 46), width="200", height="92", rx="6", fill="none",
                stroke=metals.deep(a), stroke_width="2"),
             holes, knuckles, transform=_turned(piece))
    finish(doc, piece, g(leaves, el("rect", x=str(C - 12), y=str(C - 50), width="24", height="100"),
                        transform=_turned(piece)), body)


def shell_base(doc, piece):
    """The brass head of a spent cartridge, primer struck."""
    a = piece["alloy"]
    shape = el("circle", cx=str(C), cy=str(C), r="64")
    body = g(el("circle", cx=str(C), cy=str(C), r="64", fill=metals.dome(doc, a)),
             el("circle", cx=str(C), cy=str(C), r="54", fill="none", stroke=metals.dark(a), stroke_width="3"),
             el("circle", cx=str(C), cy=str(C), r="16", fill=metals.dome(doc, "copper")),
             el("circle", cx=str(C + 2), cy=str(C + 2), r="5", fill=metals.deep("copper")),
             g(relief.arc_text(piece["stamp"], 36, 13, metals.deep(a), max_degrees=330),
               transform=f"translate({C},{C}) rotate({fmt(piece.get('turn', 0))})"),
             el("circle", cx=str(C), cy=str(C), r="24", fill="none", stroke=metals.dark(a), stroke_width="2"))
    finish(doc, piece, shape, body)


def pipe(doc, piece):
    """A squashed length of lead pipe, one end torn."""
    a = piece["alloy"]
    rng = random.Random(piece["seed"])
    torn = [(C + 70 + rng.uniform(-8, 8), C - 30 + 60 * k / 6) for k in range(7)]
    pts = [(C - 80, C - 30)] + torn + [(C - 80, C + 30)]
    shape = polygon(pts) + el("ellipse", cx=str(C - 80), cy=str(C), rx="14", ry="30")
    fill = paint.linear(doc, [(0, metals.light(a)), (0.4, metals.base(a)), (1, metals.deep(a))])
    body = g(polygon(pts, fill=fill), el("ellipse", cx=str(C - 80), cy=str(C), rx="14", ry="30", fill=metals.base(a)),
             el("ellipse", cx=str(C - 80), cy=str(C), rx="8", ry="22", fill=metals.deep(a)),
             transform=_turned(piece))
    finish(doc, piece, g(shape, transform=_turned(piece)), body)


def staple(doc, piece):
    """A U-shaped fence staple."""
    d = f"M{C - 50},{C + 90} V{C - 20} A50,50 0 0,1 {C + 50},{C - 20} V{C + 70}"
    _finish_rod(doc, piece, d, 14, cap="butt")


def plate(doc, piece):
    """A rusted, torn off piece of iron plate with rivet holes."""
    a = piece["alloy"]
    rng = random.Random(piece["seed"])
    pts = _jagged(rng, C, C, 100, 78, 11)
    rivets = "".join(el("circle", cx=fmt(C + x), cy=fmt(C + y), r="8", fill=metals.dome(doc, a))
                     for x, y in ((-50, -20), (0, -26), (50, -22)))
    body = g(polygon(pts, fill=metals.sheen(doc, a)), rivets, polyline(pts + pts[:1], fill="none",
             stroke=metals.deep(a), stroke_width="3"), transform=_turned(piece))
    finish(doc, piece, g(polygon(pts), transform=_turned(piece)), body)

"""Motifs struck on coins, medals and buttons, drawn in a box of -50..50 with
y pointing down. Each returns SVG markup in one fill; the caller places it
and gives it relief."""

import math

from .svg import el, g, polygon, smooth_closed_path, fmt, text

_WING = [(5, -12), (12, -26), (24, -36), (36, -42), (46, -38), (48, -28), (41, -27),
         (47, -18), (39, -17), (44, -7), (35, -8), (38, 3), (29, -1), (29, 9),
         (21, 2), (17, 10), (10, 2)]
_LEG = [(5, 16), (12, 22), (20, 24), (24, 31), (19, 29), (20, 35), (15, 30), (12, 34),
        (11, 27), (4, 22)]
_TAIL = [(-7, 22), (-12, 38), (-5, 34), (0, 42), (5, 34), (12, 38), (7, 22)]


def _mirror(pts):
    return [(-x, y) for x, y in pts]


def crown(fill, x=0, y=0, w=20):
    """A small open crown, base centred at (x, y)."""
    s = w / 20
    pts = [(-10, 0), (-10, -6), (-11, -12), (-6, -7), (-3, -14), (0, -8), (3, -14),
           (6, -7), (11, -12), (10, -6), (10, 0)]
    body = polygon([(x + px * s, y + py * s) for px, py in pts], fill=fill)
    balls = "".join(el("circle", cx=fmt(x + bx * s), cy=fmt(y + by * s), r=fmt(1.8 * s), fill=fill)
                    for bx, by in ((-11, -13), (-3, -15), (3, -15), (11, -13)))
    return body + balls


def eagle(fill, detail, crowned=True):
    """The crowned single-headed eagle, head turned to the viewer's left."""
    parts = [polygon(_WING, fill=fill), polygon(_mirror(_WING), fill=fill),
             polygon(_LEG, fill=fill), polygon(_mirror(_LEG), fill=fill),
             polygon(_TAIL, fill=fill),
             el("ellipse", cx="0", cy="4", rx="9", ry="19", fill=fill),
             el("ellipse", cx="-2", cy="-19", rx="6.5", ry="7", fill=fill),
             polygon([(-7, -21), (-15, -18), (-9, -14), (-6, -16)], fill=fill)]
    if crowned:
        parts.append(crown(fill, -2, -26, 15))
    parts.append(_feathers(detail))
    return g(*parts)


def _feathers(colour):
    lines = []
    for side in (1, -1):
        for k in range(4):
            x0, y0 = side * (12 + 7 * k), -6 - 5 * k
            lines.append(el("line", x1=fmt(x0), y1=fmt(y0), x2=fmt(x0 + side * 6), y2=fmt(y0 - 14),
                            stroke=colour, stroke_width="1.6", stroke_linecap="round"))
    for k in range(3):
        lines.append(el("path", d=f"M-6,{-4 + 7 * k} Q0,{0 + 7 * k} 6,{-4 + 7 * k}",
                        fill="none", stroke=colour, stroke_width="1.4"))
    return g(*lines)


def double_eagle(fill, detail, shield=None):
    """The crowned double-headed eagle, optionally with a small shield on its breast."""
    wing = [(x, y + 6) for x, y in _WING]
    parts = [polygon(wing, fill=fill), polygon(_mirror(wing), fill=fill),
             polygon(_LEG, fill=fill), polygon(_mirror(_LEG), fill=fill),
             polygon(_TAIL, fill=fill),
             el("ellipse", cx="0", cy="6", rx="10", ry="18", fill=fill)]
    for side in (-1, 1):
        parts += [el("path", d=f"M{3 * side},-6 Q{9 * side},-14 {9 * side},-22", fill="none",
                     stroke=fill, stroke_width="5"),
                  el("circle", cx=fmt(10 * side), cy="-24", r="5", fill=fill),
                  polygon([(14 * side, -26), (20 * side, -23), (14 * side, -21)], fill=fill),
                  crown(fill, 10 * side, -29, 10)]
    parts.append(crown(fill, 0, -32, 18))
    parts.append(_feathers(detail))
    if shield:
        parts.append(shield_shape(shield, 0, 4, 14))
        parts.append(g(eagle(fill, detail, crowned=False), transform="translate(0,4) scale(0.17)"))
    return g(*parts)


def shield_shape(fill, x, y, w):
    h = w * 1.15
    d = (f"M{fmt(x - w / 2)},{fmt(y - h / 2)} H{fmt(x + w / 2)} V{fmt(y)} "
         f"Q{fmt(x + w / 2)},{fmt(y + h / 2)} {fmt(x)},{fmt(y + h / 2)} "
         f"Q{fmt(x - w / 2)},{fmt(y + h / 2)} {fmt(x - w / 2)},{fmt(y)} Z")
    return el("path", d=d, fill=fill)


_BUST = [(0, -37), (-13, -32), (-18, -22), (-19, -15), (-21, -10), (-27, -2), (-21, 0),
         (-22, 4), (-19, 7), (-21, 9), (-19, 15), (-12, 19), (-8, 23), (-9, 30), (-22, 38),
         (-30, 48), (28, 48), (25, 37), (13, 27), (14, 11), (20, -4), (19, -22), (10, -33)]


def bust(fill, detail, facing_left=True, laurel=False, beard=False):
    """A head and shoulders in profile."""
    flip = 1 if facing_left else -1
    pts = [(x * flip, y) for x, y in _BUST]
    line = dict(fill="none", stroke=detail, stroke_width="1.5", stroke_linecap="round")
    parts = [el("path", d=smooth_closed_path(pts, 0.45), fill=fill),
             el("path", d=f"M{fmt(6 * flip)},-8 q{fmt(5 * flip)},3 0,12", **line),
             el("path", d=f"M{fmt(-16 * flip)},-13 q{fmt(2 * flip)},-2 {fmt(4 * flip)},0", **line),
             el("path", d=f"M{fmt(-20 * flip)},40 Q0,30 {fmt(24 * flip)},38", **line),
             el("path", d=f"M{fmt(-12 * flip)},44 Q2,36 {fmt(16 * flip)},46", **line)]
    if laurel:
        for k in range(7):
            a = math.radians(-150 + 24 * k)
            cx, cy = (2 + 17 * math.cos(a)) * flip, -14 + 17 * math.sin(a)
            parts.append(el("ellipse", cx=fmt(cx), cy=fmt(cy), rx="5.5", ry="2.2",
                            transform=f"rotate({fmt((math.degrees(a) + 120) * flip)} {fmt(cx)} {fmt(cy)})",
                            **line))
        parts.append(el("path", d=f"M{fmt(18 * flip)},-10 l{fmt(6 * flip)},8 M{fmt(18 * flip)},-10 "
                                  f"l{fmt(8 * flip)},2", **line))
    else:
        # short hair combed back: a parting line and a few locks over the ear
        parts.append(el("path", d=f"M{fmt(-10 * flip)},-30 Q{fmt(4 * flip)},-27 {fmt(17 * flip)},-20", **line))
        for x, y in ((4, -24), (10, -20), (14, -13), (16, -6)):
            parts.append(el("path", d=f"M{fmt(x * flip)},{y} q{fmt(3 * flip)},3 {fmt(1 * flip)},7", **line))
    if beard:
        for k in range(6):
            x = (-19 + 2.6 * k) * flip
            parts.append(el("path", d=f"M{fmt(x)},{8 + k} q{fmt(1.5 * flip)},6 {fmt(-1 * flip)},10", **line))
        parts.append(el("path", d=f"M{fmt(-22 * flip)},3 q{fmt(4 * flip)},2 {fmt(8 * flip)},0", **line))
    return g(*parts)


def figure(fill, detail, halo=True, child=False, holding=None):
    """A standing robed saint seen from the front; with child, the veiled Madonna."""
    line = dict(fill="none", stroke=detail, stroke_width="1.5", stroke_linecap="round")
    parts = []
    if halo:
        parts.append(el("circle", cx="0", cy="-31", r="13", fill="none", stroke=fill, stroke_width="2.6"))
    robe = ("M-12,-20 Q0,-24 12,-20 L17,-6 L23,12 L17,14 L21,44 Q0,49 -21,44 L-17,14 L-23,12 "
            "L-17,-6 Z")
    parts.append(el("path", d=robe, fill=fill))
    if child:
        parts.append(el("path", d="M0,-42 C-11,-42 -13,-33 -13,-25 L-17,-14 L17,-14 L13,-25 "
                                  "C13,-33 11,-42 0,-42 Z", fill=fill))
        parts.append(el("path", d="M-12,-24 C-12,-34 -8,-39 0,-39 C8,-39 12,-34 12,-24", **line))
    parts.append(el("ellipse", cx="0", cy="-30", rx="6.5", ry="7.5", fill=fill))
    parts.append(el("path", d="M-6,-26 Q0,-20 6,-26", **line))
    parts += [el("path", d="M-5,-19 L0,-12 L5,-19", **line),
              el("path", d="M-16,8 Q0,13 16,8", **line),
              el("path", d="M-6,12 L-10,42 M0,13 L0,45 M6,12 L10,42", **line),
              el("path", d="M-12,-8 Q-15,4 -19,12 M12,-8 Q15,4 19,12", **line)]
    if child:
        parts += [el("ellipse", cx="-10", cy="-1", rx="7", ry="10", fill=fill),
                  el("ellipse", cx="-10", cy="-1", rx="7", ry="10", **line),
                  el("circle", cx="-10", cy="-14", r="4.8", fill=fill),
                  el("circle", cx="-10", cy="-14", r="7.5", fill="none", stroke=fill, stroke_width="1.4"),
                  el("circle", cx="-10", cy="-14", r="4.8", **line)]
    else:
        parts += [el("circle", cx="-3", cy="2", r="3", fill=fill), el("circle", cx="3", cy="2", r="3", fill=fill)]
    if holding == "cross":
        parts.append(el("path", d="M15,-36 V22 M8,-26 H22", stroke=fill, stroke_width="3.2", fill="none"))
        parts.append(el("path", d="M15,-36 V22 M8,-26 H22", **dict(line, stroke_width="0.8")))
    elif holding == "lily":
        parts += [el("path", d="M15,-30 V18", stroke=fill, stroke_width="2.2", fill="none"),
                  el("circle", cx="15", cy="-32", r="4", fill=fill),
                  el("circle", cx="10", cy="-25", r="3.2", fill=fill),
                  el("circle", cx="20", cy="-25", r="3.2", fill=fill),
                  el("circle", cx="12", cy="-14", r="2.6", fill=fill),
                  el("circle", cx="18", cy="-12", r="2.6", fill=fill)]
    return g(*parts)


def hearts(fill, detail):
    """The two Sacred Hearts, flaming, under a ring of rays."""
    heart = "M0,12 C-18,0 -16,-14 -6,-14 C-2,-14 0,-10 0,-8 C0,-10 2,-14 6,-14 C16,-14 18,0 0,12 Z"
    parts = []
    for k in range(16):
        a = math.radians(-90 + (k - 7.5) * 12)
        parts.append(el("line", x1=fmt(34 * math.cos(a)), y1=fmt(10 + 34 * math.sin(a)),
                        x2=fmt(46 * math.cos(a)), y2=fmt(10 + 46 * math.sin(a)),
                        stroke=fill, stroke_width="2", stroke_linecap="round"))
    for x, sword in ((-14, False), (14, True)):
        parts += [el("path", d=heart, fill=fill, transform=f"translate({x},10) scale(1.2)"),
                  el("path", d=f"M{x - 5},-8 Q{x - 6},-16 {x},-24 Q{x + 6},-16 {x + 5},-8 Z", fill=fill)]
        if sword:
            parts.append(el("line", x1=str(x - 14), y1="26", x2=str(x + 12), y2="-2", stroke=detail,
                            stroke_width="2"))
        else:
            parts.append(el("path", d=f"M{x},-30 V-22 M{x - 4},-27 H{x + 4}", stroke=fill,
                            stroke_width="2.2", fill="none"))
    return g(*parts)


def doge_and_saint(fill, detail):
    """The ducat's scene: the doge kneels and takes the banner from the saint."""
    parts = [
        # the saint, standing, with halo and book
        el("path", d="M8,-14 Q16,-18 24,-14 L30,40 L4,40 Z", fill=fill),
        el("circle", cx="16", cy="-22", r="6", fill=fill),
        el("circle", cx="16", cy="-23", r="10", fill="none", stroke=fill, stroke_width="2"),
        el("rect", x="18", y="-4", width="8", height="10", fill=detail),
        # the doge, kneeling, with his horned cap
        el("path", d="M-30,40 Q-32,10 -20,-2 L-8,-2 Q-2,18 -4,40 Z", fill=fill),
        el("circle", cx="-16", cy="-8", r="5.5", fill=fill),
        el("path", d="M-22,-11 Q-16,-24 -9,-13 Z", fill=fill),
        # the banner between them
        el("line", x1="-2", y1="40", x2="2", y2="-44", stroke=fill, stroke_width="2.4"),
        el("path", d="M2,-44 L18,-40 L8,-34 L18,-28 L2,-30 Z", fill=fill),
        el("path", d="M-10,10 Q-2,-6 8,-6", stroke=detail, stroke_width="1.3", fill="none"),
    ]
    return g(*parts)


def _leaf(x, y, angle, size, fill):
    return el("ellipse", cx=fmt(x), cy=fmt(y), rx=fmt(size), ry=fmt(size * 0.42), fill=fill,
              transform=f"rotate({fmt(angle)} {fmt(x)} {fmt(y)})")


def wreath(fill, radius=40, leaves=9, spread=130):
    """Two laurel branches rising from the bottom on both sides."""
    parts = []
    for side in (-1, 1):
        pts = []
        for k in range(leaves):
            a = math.radians(90 + side * (15 + spread * k / leaves))
            x, y = radius * math.cos(a), radius * math.sin(a)
            pts.append((x, y))
            tangent = math.degrees(a) + 90 * side + 35 * side
            parts.append(_leaf(x, y, tangent, 6, fill))
        parts.append(el("path", d="M" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in pts), fill="none",
                        stroke=fill, stroke_width="1.6"))
    return g(*parts)


def wheat(fill, length=60):
    """An ear of wheat along the y axis, tip up."""
    parts = [el("line", x1="0", y1=fmt(length / 2), x2="0", y2=fmt(-length / 2), stroke=fill,
                stroke_width="1.8")]
    for k in range(7):
        y = -length / 2 + 6 + k * (length * 0.55 / 7)
        parts += [_leaf(-3.2, y, -60, 4, fill), _leaf(3.2, y, 60, 4, fill)]
    return g(*parts)


def oak_sprig(fill, detail):
    """A short oak branch with two acorns, drawn to the right of the origin."""
    parts = [el("path", d="M0,0 Q20,-4 36,-14", fill="none", stroke=fill, stroke_width="2.2")]
    for x, y, a in ((10, -2, -60), (22, -7, 40), (30, -12, -50)):
        parts.append(_leaf(x, y - 4, a, 8, fill))
    for x, y in ((18, 4), (27, 1)):
        parts += [el("ellipse", cx=str(x), cy=str(y), rx="3", ry="4", fill=fill),
                  el("path", d=f"M{x - 3},{y - 2} H{x + 3}", stroke=detail, stroke_width="1.2")]
    return g(*parts)


def rider(fill):
    """A horseman with raised sword, small enough for a shield."""
    return g(el("ellipse", cx="0", cy="4", rx="14", ry="6", fill=fill),
             el("path", d="M10,0 L18,-8 L20,-4 L14,4 Z", fill=fill),
             el("path", d="M-10,8 L-13,18 M-6,8 L-5,18 M7,8 L9,18 M11,8 L15,18", stroke=fill,
                stroke_width="2.4"),
             el("path", d="M-14,2 Q-22,4 -22,12", stroke=fill, stroke_width="2.4", fill="none"),
             el("rect", x="-3", y="-12", width="6", height="10", fill=fill),
             el("circle", cx="0", cy="-15", r="3", fill=fill),
             el("line", x1="2", y1="-12", x2="-8", y2="-24", stroke=fill, stroke_width="2"))


def sheaf(fill):
    """The Vasa sheaf: a bundle of wheat tied in the middle."""
    parts = [g(wheat(fill, 30), transform=f"rotate({a}) translate(0,-6)") for a in (-18, 0, 18)]
    parts.append(el("rect", x="-6", y="0", width="12", height="3", fill=fill))
    return g(*parts)


def monogram(letters, fill, size=34):
    """Crowned initials of a ruler."""
    return g(crown(fill, 0, -16, 22),
             text(letters, x="0", y=fmt(size * 0.55), font_family="DejaVu Serif",
                  font_weight="bold", font_style="italic", font_size=fmt(size),
                  text_anchor="middle", fill=fill))


def star(fill, r=10, points=5):
    pts = []
    for k in range(points * 2):
        rr = r if k % 2 == 0 else r * 0.45
        a = math.radians(-90 + 180 * k / points)
        pts.append((rr * math.cos(a), rr * math.sin(a)))
    return polygon(pts, fill=fill)

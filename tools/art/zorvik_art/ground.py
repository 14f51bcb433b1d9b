"""Ground pictures: the two field backgrounds, which tile without seams, the
dug hole and its minimap mark.

A tile is seamless when everything on it wraps around: each layer is drawn
once and repeated at the eight neighbouring offsets, and the result is
clipped to the tile. Wrapped layers use no filters, since the rasteriser cuts
a filter off at the canvas edge; soft shapes get their softness from
gradients instead. Only the pixel-fine grain comes from noise, mirrored so
that it wraps as well."""

import math
import random

from . import paint
from .svg import Document, el, g, fmt, blob, smooth_closed_path, smooth_open_path

TILE = 512


def _wrapped(doc, *parts):
    ident = doc.uid("layer")
    doc.defs.append(g(*parts, id=ident))
    return g(*[el("use", href=f"#{ident}", x=str(dx * TILE), y=str(dy * TILE))
               for dx in (-1, 0, 1) for dy in (-1, 0, 1)])


def _tile_doc():
    doc = Document(TILE, TILE)
    clip = doc.define("tile", lambda i: el("clipPath", el("rect", width=str(TILE), height=str(TILE)), id=i))
    return doc, clip


def _mottle(doc, rng, colours, count, rmin, rmax, opacity):
    """Soft patches of colour, each fading out to its rim."""
    curve = ((0, 1), (0.25, 0.85), (0.5, 0.5), (0.75, 0.18), (1, 0))
    fades = {c: paint.radial(doc, [(t, c, opacity * k) for t, k in curve]) for c in colours}
    spots = []
    for _ in range(count):
        x, y, r = rng.uniform(0, TILE), rng.uniform(0, TILE), rng.uniform(rmin, rmax)
        spots.append(el("ellipse", cx=fmt(x), cy=fmt(y), rx=fmt(r), ry=fmt(r * rng.uniform(0.5, 1)),
                        transform=f"rotate({fmt(rng.uniform(0, 180))} {fmt(x)} {fmt(y)})",
                        fill=fades[rng.choice(colours)]))
    return _wrapped(doc, *spots)


def _grain(doc, strength, seed):
    """Pixel grain from noise, drawn in one quarter and mirrored into the other
    three so that it, too, wraps around."""
    half = TILE // 2
    ident = doc.uid("grain")
    doc.defs.append(el("rect", id=ident, width=str(half), height=str(half), fill="#fff",
                       filter=paint.grain(doc, 0.85, seed, strength)))
    mirrors = ("", f"translate({TILE},0) scale(-1,1)", f"translate(0,{TILE}) scale(1,-1)",
               f"translate({TILE},{TILE}) scale(-1,-1)")
    return g(*[el("use", href=f"#{ident}", transform=m or None) for m in mirrors])


def _pebbles(doc, rng, count, colours, size):
    stones = []
    for _ in range(count):
        x, y, r = rng.uniform(0, TILE), rng.uniform(0, TILE), rng.uniform(*size)
        outline = smooth_closed_path(blob(x, y, r, rng, 0.2, 7, rng.uniform(0.6, 0.95)))
        stones += [el("path", d=outline, fill="#000", fill_opacity="0.35", transform="translate(1.5,2)"),
                   el("path", d=outline, fill=rng.choice(colours)),
                   el("ellipse", cx=fmt(x - r * 0.3), cy=fmt(y - r * 0.3), rx=fmt(r * 0.35), ry=fmt(r * 0.22),
                      fill="#fff", fill_opacity="0.3")]
    return _wrapped(doc, *stones)


def grass_soil():
    """"GrassGround": soil showing between tufts of grass."""
    rng = random.Random(101)
    doc, clip = _tile_doc()
    parts = [el("rect", width=str(TILE), height=str(TILE), fill="#5e5634"),
             _mottle(doc, rng, ["#6b4e32", "#4a3a24", "#7d6a40", "#56662e"], 70, 40, 110, 0.7),
             _mottle(doc, rng, ["#3e2f1e", "#6f5a3c", "#5f7532"], 160, 8, 26, 0.6),
             _pebbles(doc, rng, 26, ["#8b8072", "#a39682", "#6e655a"], (2.5, 6))]
    blades = _grass(rng)
    shadows = [el("path", d=d, stroke_width=w) for d, _, w in blades]
    parts.append(g(_wrapped(doc, *shadows), stroke="#1c1a0c", stroke_opacity="0.3", fill="none",
                   stroke_linecap="round", transform="translate(1.2,1.8)"))
    parts.append(g(_wrapped(doc, *[el("path", d=d, stroke=c, stroke_width=w) for d, c, w in blades]),
                   fill="none", stroke_linecap="round"))
    parts.append(_grain(doc, 0.22, 7))
    doc.add(g(*parts, clip_path=clip))
    return doc.render()


def _wrapped_distance(x, y, cx, cy):
    dx = min(abs(x - cx), TILE - abs(x - cx))
    dy = min(abs(y - cy), TILE - abs(y - cy))
    return math.hypot(dx, dy)


def _grass(rng):
    """Tufts of blades leaning their own way, thick in patches and sparse on bare soil:
    (path, colour, width) per blade."""
    patches = [(rng.uniform(0, TILE), rng.uniform(0, TILE), rng.uniform(60, 140)) for _ in range(12)]
    blades = []
    tufts = 0
    while tufts < 900:
        x, y = rng.uniform(0, TILE), rng.uniform(0, TILE)
        density = max(max(0.0, 1 - _wrapped_distance(x, y, px, py) / r) for px, py, r in patches)
        if rng.random() > 0.12 + 0.88 * density:
            continue
        tufts += 1
        lean = rng.uniform(-math.pi, math.pi)
        hue = rng.choice([("#4f7a2a", "#6b9a35"), ("#3a5e1e", "#5d8a2c"), ("#86a84a", "#6b9a35"),
                          ("#5d8a2c", "#9bb85a"), ("#8a8a45", "#6e7a35")])
        for _ in range(rng.randint(4, 8)):
            bx, by = x + rng.uniform(-4, 4), y + rng.uniform(-4, 4)
            a = lean + rng.uniform(-0.7, 0.7)
            length = rng.uniform(6, 16)
            bend = rng.uniform(-0.4, 0.4)
            tx, ty = bx + length * math.cos(a), by + length * math.sin(a)
            mx, my = bx + length * 0.5 * math.cos(a + bend), by + length * 0.5 * math.sin(a + bend)
            blades.append((f"M{fmt(bx)},{fmt(by)} Q{fmt(mx)},{fmt(my)} {fmt(tx)},{fmt(ty)}",
                           rng.choice(hue), fmt(rng.uniform(1.0, 2.0))))
    return blades


def _ripple(y0, rng):
    """A sand ripple across the tile, periodic in x (whole waves per tile)."""
    waves = [(k, rng.uniform(2, 7), rng.uniform(0, 2 * math.pi)) for k in (1, 2, 3, 5)]
    pts = []
    for i in range(-2, 35):
        x = i * TILE / 32
        y = y0 + sum(a * math.sin(2 * math.pi * k * x / TILE + p) for k, a, p in waves)
        pts.append((x, y))
    return smooth_open_path(pts)


def _shell(x, y, r, angle, colour):
    ribs = " ".join(f"M{fmt(x)},{fmt(y)} L{fmt(x + r * math.cos(math.radians(a)))},{fmt(y - r * math.sin(math.radians(a)))}"
                    for a in range(30, 151, 20))
    fan = (f"M{fmt(x)},{fmt(y)} L{fmt(x + r * math.cos(math.radians(25)))},{fmt(y - r * math.sin(math.radians(25)))} "
           f"A{fmt(r)},{fmt(r)} 0 0,0 {fmt(x + r * math.cos(math.radians(155)))},{fmt(y - r * math.sin(math.radians(155)))} Z")
    return g(el("path", d=fan, fill=colour), el("path", d=ribs, stroke="#a8896a", stroke_width="0.8"),
             transform=f"rotate({fmt(angle)} {fmt(x)} {fmt(y)})")


def beach_sand():
    """"SandGround": wind-rippled beach sand with shells and pebbles."""
    rng = random.Random(202)
    doc, clip = _tile_doc()
    parts = [el("rect", width=str(TILE), height=str(TILE), fill="#d8bf8a"),
             _mottle(doc, rng, ["#e6d2a0", "#c9ab74", "#d1b37e", "#ecdcb0"], 60, 40, 110, 0.7)]
    ripples = []
    for k in range(16):
        d = _ripple(k * TILE / 16 + rng.uniform(-4, 4), rng)
        # a ripple's shaded lee side below its sunlit crest, softened by layered strokes
        for width, opacity in ((8, 0.15), (5, 0.25), (3, 0.35)):
            ripples.append(el("path", d=d, stroke="#b5955f", stroke_width=str(width), fill="none",
                              stroke_opacity=fmt(opacity)))
            ripples.append(el("path", d=d, stroke="#f4e6c2", stroke_width=str(width - 1), fill="none",
                              stroke_opacity=fmt(opacity), transform="translate(0,-4)"))
    parts.append(_wrapped(doc, *ripples))
    parts.append(_pebbles(doc, rng, 18, ["#9c9384", "#b9ad98", "#7f776c", "#c4b59a"], (2, 5)))
    shells = [_shell(rng.uniform(0, TILE), rng.uniform(0, TILE), rng.uniform(5, 9), rng.uniform(0, 360),
                     rng.choice(["#f5ece0", "#efd9c8", "#e8e0d2"])) for _ in range(12)]
    weed = [el("path", d=smooth_open_path([(x + rng.uniform(-14, 14), y + rng.uniform(-14, 14)) for _ in range(4)]),
               stroke="#4d4a2a", stroke_width="1.6", fill="none", stroke_opacity="0.8")
            for x, y in ((rng.uniform(0, TILE), rng.uniform(0, TILE)) for _ in range(8))]
    parts.append(_wrapped(doc, *shells, *weed))
    parts.append(_grain(doc, 0.2, 9))
    doc.add(g(*parts, clip_path=clip))
    return doc.render()


def dug_hole():
    """"WykopanaZiemia": a fresh hole with loose dark soil thrown round it."""
    rng = random.Random(303)
    doc = Document(256, 256)
    c = 128
    apron = smooth_closed_path(blob(c, c, 100, rng, 0.16, 16, 0.9))
    doc.add(el("path", d=apron, fill="#000", fill_opacity="0.35", filter=paint.blur(doc, 6)))
    doc.add(el("path", d=apron, fill="#4a3321"))
    doc.add(el("path", d=apron, fill="#fff", filter=paint.speckle(doc, "#2e1f12", 0.09, 5, 0.5, 0.7)))
    doc.add(el("path", d=apron, fill="#fff", filter=paint.speckle(doc, "#6b4e33", 0.12, 6, 0.6, 0.6)))
    clods = []
    for _ in range(160):
        a = rng.uniform(0, 2 * math.pi)
        d = abs(rng.gauss(62, 20))
        x, y = c + d * math.cos(a), c + d * 0.9 * math.sin(a)
        r = rng.uniform(2, 8) * (1.3 - min(abs(d - 62) / 70, 0.7))
        outline = smooth_closed_path(blob(x, y, r, rng, 0.35, 6, rng.uniform(0.6, 1)), 0.3)
        clods += [el("path", d=outline, fill=rng.choice(["#3b2818", "#4e3521", "#2d1e12", "#5d4128"])),
                  el("ellipse", cx=fmt(x - r * 0.3), cy=fmt(y - r * 0.35), rx=fmt(r * 0.4), ry=fmt(r * 0.22),
                     fill="#9a7a55", fill_opacity="0.45")]
    doc.add(g(*clods, filter=paint.shadow(doc, 1.5)), *clods)
    pit = smooth_closed_path(blob(c + 2, c + 4, 50, rng, 0.12, 12, 0.88))
    wall = paint.radial(doc, [(0, "#070402"), (0.5, "#1c1209"), (0.85, "#3a2716"), (1, "#5a4028")],
                        cx=0.5, cy=0.62, r=0.58, fx=0.5, fy=0.7)
    doc.add(el("path", d=pit, fill=wall))
    doc.add(el("path", d=pit, fill="none", stroke="#2a1b0e", stroke_width="3"))
    return doc.render()


def hole_mark():
    """"ZnaczekWykopanegoPrzedmiotu": a dug hole on the minimap."""
    doc = Document(64, 64)
    doc.add(el("circle", cx="32", cy="32", r="26", fill="#f4e3c0"))
    doc.add(el("circle", cx="32", cy="32", r="21", fill="#5a3b20"))
    doc.add(el("circle", cx="32", cy="33", r="12", fill="#1c1008"))
    doc.add(el("path", d="M18,20 L46,46 M46,20 L18,46", stroke="#f4e3c0", stroke_width="4", stroke_linecap="round",
               stroke_opacity="0.85"))
    return doc.render()


def pictures():
    return [("GrassGround", grass_soil), ("SandGround", beach_sand), ("WykopanaZiemia", dug_hole),
            ("ZnaczekWykopanegoPrzedmiotu", hole_mark)]

"""Gradients and filters shared by every picture."""

from .svg import el, fmt


def _stops(stops):
    out = []
    for stop in stops:
        offset, colour = stop[0], stop[1]
        opacity = stop[2] if len(stop) > 2 else 1
        out.append(el("stop", offset=fmt(offset), stop_color=colour,
                      stop_opacity=fmt(opacity)))
    return out


def linear(doc, stops, x1=0, y1=0, x2=0, y2=1, user=False, spread=None):
    """A linear gradient; box-relative unless user is set."""
    units = "userSpaceOnUse" if user else None
    return doc.define("lg", lambda i: el(
        "linearGradient", *_stops(stops), id=i, x1=fmt(x1), y1=fmt(y1), x2=fmt(x2),
        y2=fmt(y2), gradientUnits=units, spreadMethod=spread))


def radial(doc, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user=False):
    units = "userSpaceOnUse" if user else None
    return doc.define("rg", lambda i: el(
        "radialGradient", *_stops(stops), id=i, cx=fmt(cx), cy=fmt(cy), r=fmt(r),
        fx=None if fx is None else fmt(fx), fy=None if fy is None else fmt(fy),
        gradientUnits=units))


def _filter(*primitives, **region):
    """Filters work on sRGB values, so the colours given to them come out as written."""
    return el("filter", *primitives, color_interpolation_filters="sRGB", **region)


def blur(doc, amount):
    return doc.define("bl", lambda i: _filter(
        el("feGaussianBlur", stdDeviation=fmt(amount)), id=i, x="-50%", y="-50%", width="200%", height="200%"))


def shadow(doc, amount=4.0):
    """Soft dark blur of whatever it is applied to: the find's shadow on the soil."""
    return doc.define("sh", lambda i: _filter(
        el("feGaussianBlur", in_="SourceAlpha", stdDeviation=fmt(amount), result="b"),
        el("feFlood", flood_color="#000", flood_opacity="0.45"),
        el("feComposite", in2="b", operator="in"),
        id=i, x="-30%", y="-30%", width="160%", height="160%"))


def speckle(doc, colour, frequency, seed, threshold=0.55, opacity=1.0, octaves=3, softness=0.12):
    """Blotches of one colour from fractal noise, cut off at a threshold and
    faded over softness: rust, verdigris, tarnish. Applied to a shape, it
    paints the blotches inside it."""
    r, gr, b = (int(colour[k:k + 2], 16) / 255 for k in (1, 3, 5))
    hi = min(threshold + softness, 1.0)
    table = " ".join(fmt(0 if t / 10 < threshold else min((t / 10 - threshold) / (hi - threshold), 1) * opacity)
                     for t in range(11))
    return doc.define("sp", lambda i: _filter(
        el("feTurbulence", type="fractalNoise", baseFrequency=fmt(frequency),
           numOctaves=str(octaves), seed=str(seed), result="n"),
        el("feColorMatrix", in_="n", type="matrix",
           values=f"0 0 0 0 {fmt(r)} 0 0 0 0 {fmt(gr)} 0 0 0 0 {fmt(b)} 1.4 0 0 0 -0.2",
           result="c"),
        el("feComponentTransfer", el("feFuncA", type="table", tableValues=table),
           in_="c", result="m"),
        el("feComposite", in_="m", in2="SourceAlpha", operator="in"),
        id=i, x="0", y="0", width="100%", height="100%"))


def grain(doc, frequency, seed, strength=0.25):
    """Fine light/dark grain masked to the shape: cast or worn surfaces."""
    return doc.define("gr", lambda i: _filter(
        el("feTurbulence", type="fractalNoise", baseFrequency=fmt(frequency),
           numOctaves="2", seed=str(seed), result="n"),
        el("feColorMatrix", in_="n", type="matrix",
           values=f"0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 {fmt(-strength * 2)} 0 0 0 {fmt(strength)}",
           result="d"),
        el("feComposite", in_="d", in2="SourceAlpha", operator="in"),
        id=i, x="0", y="0", width="100%", height="100%"))


def emboss(doc, depth=1.2, light=0.55, dark=0.6):
    """Raised relief from any flat design: a highlight up-left, a shade down-right."""
    return doc.define("em", lambda i: _filter(
        el("feOffset", in_="SourceAlpha", dx=fmt(-depth), dy=fmt(-depth), result="u"),
        el("feFlood", flood_color="#fff", flood_opacity=fmt(light)),
        el("feComposite", in2="u", operator="in", result="hl"),
        el("feOffset", in_="SourceAlpha", dx=fmt(depth), dy=fmt(depth), result="d"),
        el("feFlood", flood_color="#000", flood_opacity=fmt(dark)),
        el("feComposite", in2="d", operator="in", result="sd"),
        el("feMerge", el("feMergeNode", in_="hl"), el("feMergeNode", in_="sd"),
           el("feMergeNode", in_="SourceGraphic")),
        id=i, x="-10%", y="-10%", width="120%", height="120%"))


def engrave(doc, depth=1.0, opacity=0.7):
    """Sunk lines: the shade falls up-left, the light down-right."""
    return doc.define("eg", lambda i: _filter(
        el("feOffset", in_="SourceAlpha", dx=fmt(depth), dy=fmt(depth), result="d"),
        el("feFlood", flood_color="#fff", flood_opacity=fmt(opacity * 0.6)),
        el("feComposite", in2="d", operator="in", result="hl"),
        el("feMerge", el("feMergeNode", in_="hl"), el("feMergeNode", in_="SourceGraphic")),
        id=i, x="-10%", y="-10%", width="120%", height="120%"))

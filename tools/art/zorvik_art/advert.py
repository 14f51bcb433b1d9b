"""The house advert's card: the maker's other game, an arcade game of glowing blocks in 3D, drawn
as the movie's stand-in where no movie can play."""

from . import paint, style
from .svg import Document, el, fmt, g, text

_FACES = (("#ff5fa2", "#c2337a", "#8a1f55"), ("#5fd6ff", "#2f9ccc", "#1c6a8f"), ("#ffd35f", "#e0a52f", "#a6741a"),
          ("#8cff6a", "#52c23a", "#2f8a22"))


def _floor(doc, w, h, horizon):
    parts = [el("rect", y=str(horizon), width=str(w), height=str(h - horizon),
                fill=paint.linear(doc, [(0, "#2a0f4a"), (1, "#07020f")]))]
    for k in range(-12, 13):
        parts.append(el("path", d=f"M{w / 2 + k * 14},{horizon} L{w / 2 + k * 150},{h}", stroke="#c25cff",
                        stroke_opacity="0.55", stroke_width="2"))
    y, step = horizon, 6.0
    while y < h:
        parts.append(el("path", d=f"M0,{fmt(y)} H{w}", stroke="#c25cff", stroke_opacity="0.5", stroke_width="2"))
        y += step
        step *= 1.35
    return g(*parts)


def _cube(x, y, size, faces):
    top, left, right = faces
    s, half = size, size / 2
    return g(el("path", d=f"M{fmt(x)},{fmt(y)} l{fmt(s)},{fmt(-half)} l{fmt(s)},{fmt(half)} l{fmt(-s)},{fmt(half)} z",
                fill=top),
             el("path", d=f"M{fmt(x)},{fmt(y)} l{fmt(s)},{fmt(half)} v{fmt(s)} l{fmt(-s)},{fmt(-half)} z", fill=left),
             el("path", d=f"M{fmt(x + 2 * s)},{fmt(y)} l{fmt(-s)},{fmt(half)} v{fmt(s)} l{fmt(s)},{fmt(-half)} z",
                fill=right),
             stroke="#12051f", stroke_width="3", stroke_linejoin="round")


def card():
    """"AdvertCard": the house advert's card, 1024 x 704."""
    w, h = 1024, 704
    doc = Document(w, h)
    horizon = 380
    doc.add(el("rect", width=str(w), height=str(horizon), fill=paint.linear(doc, [(0, "#0b0320"), (1, "#3b1366")])),
            el("circle", cx="512", cy=str(horizon), r="170", fill="#ff7ad9", fill_opacity="0.35",
               filter=paint.blur(doc, 40)),
            _floor(doc, w, h, horizon))
    stack = [(300, 560, 0), (396, 512, 1), (492, 560, 2), (396, 608, 3), (588, 512, 0), (684, 560, 1), (492, 464, 3),
             (588, 416, 2)]
    for x, y, face in stack:
        doc.add(_cube(x, y, 48, _FACES[face]))
    doc.add(el("circle", cx="760", cy="330", r="34", fill=paint.radial(doc, [(0, "#ffffff"), (0.6, "#9af3ff"),
                                                                           (1, "#2f9ccc")], cx=0.35, cy=0.35)),
            el("path", d="M726,330 Q640,300 600,380", stroke="#9af3ff", stroke_opacity="0.6", stroke_width="6",
               fill="none", stroke_dasharray="4 10", stroke_linecap="round"))
    type_ = dict(font_family=style.FONT, font_weight="bold", text_anchor="middle")
    glow = paint.blur(doc, 8)
    doc.add(text("PLEXARO 3D", x="512", y="170", font_size="120", fill="#ff5fa2", filter=glow, **type_),
            text("PLEXARO 3D", x="512", y="170", font_size="120", fill="#fff2fb", stroke="#ff5fa2",
                 stroke_width="4", **type_),
            text("ARCADE", x="512", y="235", font_size="40", fill="#9af3ff", letter_spacing="12", **type_))
    doc.add(el("rect", x="8", y="8", width=str(w - 16), height=str(h - 16), rx="28", fill="none",
               stroke="#c25cff", stroke_width="10"))
    return doc.render()


def pictures():
    return [("AdvertCard", card)]

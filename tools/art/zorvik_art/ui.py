"""Interface pictures: buttons, panels, the menu background, the stick, the
overlay, the minimap and the title. Buttons and panels keep their corners
inside a fixed margin so they can be stretched as nine slices."""

import math
import random

from . import paint, style
from .svg import Document, el, g, fmt, text


def button():
    """"Button": 256 x 96, corners within 32 px."""
    doc = Document(256, 96)
    face = paint.linear(doc, [(0, style.AMBER_LIGHT), (0.5, style.AMBER), (1, style.AMBER_DARK)])
    doc.add(el("rect", x="4", y="8", width="248", height="84", rx="28", fill="#000", fill_opacity="0.35"),
            el("rect", x="4", y="4", width="248", height="82", rx="28", fill=face, stroke=style.EDGE,
               stroke_width="5"),
            el("rect", x="16", y="11", width="224", height="28", rx="14", fill="#fff", fill_opacity="0.3"),
            el("rect", x="8", y="8", width="240", height="74", rx="24", fill="none", stroke="#fff",
               stroke_opacity="0.35", stroke_width="2"))
    return doc.render()


def round_button():
    """"RoundButton": 128 x 128."""
    doc = Document(128, 128)
    face = paint.radial(doc, [(0, style.AMBER_LIGHT), (0.6, style.AMBER), (1, style.AMBER_DARK)],
                        cx=0.45, cy=0.35, r=0.7)
    doc.add(el("circle", cx="64", cy="68", r="58", fill="#000", fill_opacity="0.35"),
            el("circle", cx="64", cy="64", r="57", fill=face, stroke=style.EDGE, stroke_width="5"),
            el("ellipse", cx="64", cy="34", rx="36", ry="18", fill="#fff", fill_opacity="0.3"),
            el("circle", cx="64", cy="64", r="51", fill="none", stroke="#fff", stroke_opacity="0.35",
               stroke_width="2"))
    return doc.render()


def panel():
    """"Panel": 512 x 512, corners within 64 px."""
    doc = Document(512, 512)
    body = paint.linear(doc, [(0, style.PANEL_LIGHT), (1, style.PANEL)])
    doc.add(el("rect", x="6", y="6", width="500", height="500", rx="40", fill=body, fill_opacity="0.93",
               stroke=style.EDGE, stroke_width="6"),
            el("rect", x="14", y="14", width="484", height="484", rx="33", fill="none", stroke=style.AMBER,
               stroke_width="4"),
            el("rect", x="22", y="22", width="468", height="468", rx="27", fill="none", stroke="#fff",
               stroke_opacity="0.12", stroke_width="2"))
    return doc.render()


def overlay():
    """"Veil": a dark veil stretched over the whole screen."""
    doc = Document(16, 16)
    doc.add(el("rect", width="16", height="16", fill="#000", fill_opacity="0.62"))
    return doc.render()


def stick_base():
    """"Joystick": the ring the knob moves in."""
    doc = Document(256, 256)
    doc.add(el("circle", cx="128", cy="128", r="120", fill="#000", fill_opacity="0.3", stroke="#fff",
               stroke_opacity="0.7", stroke_width="6"),
            el("circle", cx="128", cy="128", r="70", fill="none", stroke="#fff", stroke_opacity="0.25",
               stroke_width="3"))
    for k in range(4):
        doc.add(el("path", d="M112,34 L128,18 L144,34", fill="none", stroke="#fff", stroke_opacity="0.75",
                   stroke_width="7", stroke_linecap="round", stroke_linejoin="round",
                   transform=f"rotate({90 * k} 128 128)"))
    return doc.render()


def stick_knob():
    """"JoystickKnob": the knob under the thumb."""
    doc = Document(128, 128)
    face = paint.radial(doc, [(0, style.AMBER_LIGHT), (0.55, style.AMBER), (1, style.AMBER_DARK)],
                        cx=0.45, cy=0.38, r=0.65)
    doc.add(el("circle", cx="66", cy="70", r="56", fill="#000", fill_opacity="0.35"),
            el("circle", cx="64", cy="64", r="56", fill=face, stroke=style.EDGE, stroke_width="5"),
            el("circle", cx="64", cy="64", r="30", fill="none", stroke=style.EDGE, stroke_opacity="0.4",
               stroke_width="4"),
            el("ellipse", cx="56", cy="40", rx="26", ry="13", fill="#fff", fill_opacity="0.35"))
    return doc.render()


def minimap():
    """"Minimapka": the minimap's frame over a see-through field."""
    doc = Document(256, 256)
    grid = "".join(f"M{16 + 28 * k},16 V240 M16,{16 + 28 * k} H240 " for k in range(1, 8))
    doc.add(el("rect", x="10", y="10", width="236", height="236", rx="22", fill="#2e4a26", fill_opacity="0.72"),
            el("path", d=grid, stroke="#fff", stroke_opacity="0.14", stroke_width="1.5"),
            el("rect", x="6", y="6", width="244", height="244", rx="24", fill="none", stroke=style.EDGE,
               stroke_width="8"),
            el("rect", x="8", y="8", width="240", height="240", rx="22", fill="none", stroke=style.AMBER,
               stroke_width="4"))
    return doc.render()


def player_arrow():
    """"JaNaMinimapce": where the player stands and which way the detector points."""
    doc = Document(64, 64)
    d = "M32,4 L56,56 L32,44 L8,56 Z"
    doc.add(el("path", d=d, fill="#000", fill_opacity="0.35", transform="translate(2,3)"),
            el("path", d=d, fill=style.BAD, stroke="#fff", stroke_width="4", stroke_linejoin="round"))
    return doc.render()


def find_backdrop():
    """"TloPrzedmiotu": the lit velvet panel a dug find is shown on."""
    doc = Document(512, 512)
    velvet = paint.radial(doc, [(0, "#3c5a36"), (0.6, "#1f3320"), (1, "#0c160d")], cx=0.5, cy=0.45, r=0.6)
    rays = "".join(el("path", d=f"M256,256 L{fmt(256 + 400 * math.cos(math.radians(a - 4)))},"
                                f"{fmt(256 + 400 * math.sin(math.radians(a - 4)))} "
                                f"L{fmt(256 + 400 * math.cos(math.radians(a + 4)))},"
                                f"{fmt(256 + 400 * math.sin(math.radians(a + 4)))} Z",
                         fill="#fff6d0", fill_opacity="0.06") for a in range(0, 360, 20))
    clip = doc.define("cl", lambda i: el("clipPath", el("rect", x="14", y="14", width="484", height="484", rx="36"),
                                        id=i))
    doc.add(el("rect", x="6", y="6", width="500", height="500", rx="42", fill=style.EDGE),
            el("rect", x="14", y="14", width="484", height="484", rx="36", fill=velvet),
            g(rays, clip_path=clip),
            el("circle", cx="256", cy="256", r="150", fill="#fff6d0", fill_opacity="0.1", filter=paint.blur(doc, 30)),
            el("rect", x="14", y="14", width="484", height="484", rx="36", fill="none", stroke=style.AMBER,
               stroke_width="6"),
            el("rect", x="26", y="26", width="460", height="460", rx="28", fill="none", stroke=style.AMBER_LIGHT,
               stroke_opacity="0.35", stroke_width="2"))
    return doc.render()


def menu_background():
    """"MenuBackground": a field at the end of the day, quiet enough to read a menu over."""
    rng = random.Random(404)
    w, h = 1280, 720
    doc = Document(w, h)
    sky = paint.linear(doc, [(0, "#5d8fc4"), (0.55, "#f3c98a"), (1, "#f7dca8")])
    doc.add(el("rect", width=str(w), height="420", fill=sky),
            el("circle", cx="930", cy="300", r="70", fill="#fff1c4"),
            el("circle", cx="930", cy="300", r="160", fill="#fff1c4", fill_opacity="0.35", filter=paint.blur(doc, 40)))
    for k in range(5):
        cx, cy = rng.uniform(100, 1180), rng.uniform(60, 200)
        doc.add(g(*[el("ellipse", cx=fmt(cx + dx), cy=fmt(cy + dy), rx=fmt(rx), ry=fmt(rx * 0.45))
                    for dx, dy, rx in ((0, 0, 70), (50, -10, 50), (-50, 5, 45), (20, 10, 60))],
                  fill="#fff", fill_opacity="0.55"))
    doc.add(_hills(350, 40, "#8fa9a8", 3), _hills(395, 34, "#6f9151", 5), _tree(240, 385))
    field = paint.linear(doc, [(0, "#6b7a3a"), (0.25, "#6e5536"), (1, "#3b2a1a")])
    doc.add(el("path", d=f"M0,410 Q640,380 {w},410 V{h} H0 Z", fill=field))
    for k in range(-14, 15):
        doc.add(el("path", d=f"M{640 + k * 18},404 Q{640 + k * 60},560 {640 + k * 120},{h}", stroke="#2e2013",
                   stroke_opacity="0.35", stroke_width="6", fill="none"))
    for _ in range(14):
        x, y = rng.uniform(80, 1200), rng.uniform(470, 700)
        s = (y - 400) / 300
        doc.add(el("circle", cx=fmt(x), cy=fmt(y), r=fmt(3 * s + 1), fill="#ffe9a0"),
                el("path", d=f"M{fmt(x - 9 * s)},{fmt(y)} H{fmt(x + 9 * s)} M{fmt(x)},{fmt(y - 9 * s)} V{fmt(y + 9 * s)}",
                   stroke="#fff6d0", stroke_width="1.5", stroke_opacity="0.8"))
    vignette = paint.radial(doc, [(0, "#000", 0), (0.7, "#000", 0.1), (1, "#000", 0.55)], cx=0.5, cy=0.5, r=0.75)
    doc.add(el("rect", width=str(w), height=str(h), fill=vignette))
    return doc.render()


def _hills(base, height, colour, seed):
    rng = random.Random(seed)
    pts = [(x, base - height * (0.5 + 0.5 * math.sin(x / 150 + seed) * rng.uniform(0.7, 1))) for x in range(0, 1301, 50)]
    d = "M0,720 " + " ".join(f"L{fmt(x)},{fmt(y)}" for x, y in pts) + " L1280,720 Z"
    return el("path", d=d, fill=colour)


def _tree(x, y):
    crown = "".join(el("circle", cx=fmt(x + dx), cy=fmt(y + dy), r=str(r))
                    for dx, dy, r in ((0, -70, 38), (-30, -50, 30), (30, -52, 32), (0, -40, 30)))
    return g(el("rect", x=fmt(x - 5), y=fmt(y - 40), width="10", height="42"), crown, fill="#3d4f2a")


def logo():
    """"Logo": the title, its O struck as a gold coin under the detector's signal."""
    doc = Document(1024, 320)
    gold = paint.linear(doc, [(0, "#fff1a8"), (0.45, "#f2b632"), (1, "#a0620e")])
    letters = [("Z", 150), ("R", 470), ("V", 620), ("I", 745), ("K", 870)]
    type_ = dict(font_family=style.FONT, font_weight="bold", font_size="210", text_anchor="middle")
    shadow = paint.shadow(doc, 6)
    for ch, x in letters:
        doc.add(text(ch, x=str(x + 6), y="262", fill="#000", filter=shadow, **type_))
        doc.add(text(ch, x=str(x), y="256", fill="none", stroke=style.EDGE, stroke_width="22",
                     stroke_linejoin="round", **type_))
        doc.add(text(ch, x=str(x), y="256", fill=gold, stroke="#fff4c8", stroke_width="3", **type_))
    coin = paint.radial(doc, [(0, "#fff1a8"), (0.5, "#e0b03a"), (0.9, "#9a6a12"), (1, "#4f3406")],
                        cx=0.42, cy=0.38, r=0.65)
    doc.add(el("circle", cx="316", cy="186", r="88", fill="#000", filter=shadow),
            el("circle", cx="310", cy="180", r="88", fill=style.EDGE),
            el("circle", cx="310", cy="180", r="78", fill=coin),
            el("circle", cx="310", cy="180", r="62", fill="none", stroke="#9a6a12", stroke_width="4",
               stroke_dasharray="3 6"),
            g(el("path", d="M0,-34 L10,-10 L35,-10 L15,5 L22,30 L0,15 L-22,30 L-15,5 L-35,-10 L-10,-10 Z",
                 fill="#fff1a8", stroke="#9a6a12", stroke_width="3"), transform="translate(310,182)"))
    for k, r in enumerate((104, 124, 144)):
        doc.add(el("path", d=f"M{310 - r * 0.62},{180 - r * 0.78} A{r},{r} 0 0,1 {310 + r * 0.62},{180 - r * 0.78}",
                   fill="none", stroke="#7fe0ff", stroke_width="9", stroke_linecap="round",
                   stroke_opacity=fmt(0.95 - 0.25 * k)))
    return doc.render()


def dusk():
    """"Dusk": the evening over the field at the end of a round, stretched over the whole view:
    warm light in the middle where the results are read, darker towards the edges."""
    doc = Document(256, 256)
    light = paint.radial(doc, [(0, "#ffcf7a", 0.18), (0.45, "#c9772e", 0.28), (0.8, "#3a1d0c", 0.55),
                               (1, "#1a0c05", 0.78)], cx=0.5, cy=0.45, r=0.72)
    doc.add(el("rect", width="256", height="256", fill=light))
    return doc.render()


def pictures():
    return [("Button", button), ("RoundButton", round_button), ("Panel", panel), ("Veil", overlay),
            ("Joystick", stick_base), ("JoystickKnob", stick_knob), ("Minimapka", minimap),
            ("JaNaMinimapce", player_arrow), ("TloPrzedmiotu", find_backdrop), ("MenuBackground", menu_background),
            ("Logo", logo), ("Dusk", dusk)]

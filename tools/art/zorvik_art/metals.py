"""Colours of every alloy a find can be made of, and the detector's sound class
of each (the beep of a find follows its class)."""

from . import paint

# alloy: (light, base, dark, deepest, corrosion colour, sound class)
ALLOYS = {
    "silver":     ("#f7f8fa", "#c6cad0", "#7c828b", "#3e4248", "#5b5a52", "silver"),
    "billon":     ("#e6e3dc", "#a9a69e", "#6b675f", "#35332f", "#4c6b52", "silver"),
    "gold":       ("#fff1a8", "#e0b03a", "#9a6a12", "#4f3406", "#6e4a1a", "gold"),
    "copper":     ("#e6a47c", "#a35b35", "#5e2c15", "#2c1309", "#3a6b54", "copper"),
    "bronze":     ("#e8c08a", "#a87a44", "#654620", "#2f200e", "#3d7a5c", "copper"),
    "brass":      ("#fbe7a0", "#c9a44a", "#7c6022", "#3b2c0e", "#5a7a4a", "copper"),
    "alubronze":  ("#fbefb0", "#d2b65c", "#85702c", "#40350f", "#7a7a4a", "copper"),
    "aluminium":  ("#f4f6f8", "#bcc2c8", "#858c94", "#4e545b", "#e2e4e0", "lead"),
    "lead":       ("#b4b8be", "#80858d", "#50545b", "#2b2d31", "#c9ccc4", "lead"),
    "iron":       ("#c98a5a", "#8f5532", "#56321c", "#2a170c", "#3a2416", "iron"),
    "steel":      ("#e0e4e8", "#9aa0a6", "#5d6369", "#2e3236", "#9c5a2a", "iron"),
}

SOUND_CLASSES = ("iron", "copper", "silver", "gold", "lead")


def light(alloy):
    return ALLOYS[alloy][0]


def base(alloy):
    return ALLOYS[alloy][1]


def dark(alloy):
    return ALLOYS[alloy][2]


def deep(alloy):
    return ALLOYS[alloy][3]


def corrosion(alloy):
    return ALLOYS[alloy][4]


def sound_class(alloy):
    return ALLOYS[alloy][5]


def mix(a, b, t):
    """Colour between a and b; t = 0 gives a."""
    ca = [int(a[k:k + 2], 16) for k in (1, 3, 5)]
    cb = [int(b[k:k + 2], 16) for k in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(ca, cb))


def relief(alloy):
    """Raised design: a little brighter than the field, rubbed by handling."""
    return mix(base(alloy), light(alloy), 0.45)


def dome(doc, alloy, shine=1.0):
    """A rounded surface lit from the top left: coins, buttons, beads."""
    return paint.radial(doc, [(0, light(alloy), shine), (0.45, base(alloy)),
                              (0.85, dark(alloy)), (1, deep(alloy))],
                        cx=0.42, cy=0.40, r=0.68, fx=0.32, fy=0.28)


def field(doc, alloy):
    """The flat, slightly darker field of a struck coin."""
    flat = mix(base(alloy), dark(alloy), 0.22)
    return paint.radial(doc, [(0, base(alloy)), (0.7, flat), (1, dark(alloy))],
                        cx=0.45, cy=0.42, r=0.62, fx=0.35, fy=0.3)


def sheen(doc, alloy):
    """A polished strip: flat bars, blades, handles."""
    return paint.linear(doc, [(0, light(alloy)), (0.35, base(alloy)), (0.7, dark(alloy)),
                              (1, base(alloy))], x1=0, y1=0, x2=0.3, y2=1)

"""The 80 find pictures, "Przedmiot1" to "Przedmiot80", and their manifest."""

import json

from . import coins, metals, objects, scrap
from .finds_table import FINDS
from .svg import Document

SIZE = 256

DRAWERS = {
    "coin": coins.draw, "medal": coins.draw, "button": objects.button,
    "pendant": objects.pendant, "broken_ring": objects.broken_ring, "rosary": objects.rosary,
    "crucifix": objects.crucifix, "buckle": objects.buckle, "spindle_whorl": objects.spindle_whorl,
    "key": objects.key, "locket": objects.locket, "bullet": objects.bullet, "spoon": objects.spoon,
    "watch_part": objects.watch_part, "immersion_heater": objects.immersion_heater,
    "eagle_badge": objects.eagle_badge,
    "nail": scrap.nail, "horseshoe": scrap.horseshoe, "bolt": scrap.bolt, "strip": scrap.strip,
    "can_piece": scrap.can_piece, "ring_pull": scrap.ring_pull, "bottle_cap": scrap.bottle_cap,
    "wire_coil": scrap.wire_coil, "washer": scrap.washer, "barbed_wire": scrap.barbed_wire,
    "chain": scrap.chain, "screw": scrap.screw, "spring": scrap.spring, "foil": scrap.foil,
    "hinge": scrap.hinge, "shell_base": scrap.shell_base, "pipe": scrap.pipe, "staple": scrap.staple,
    "plate": scrap.plate,
}


def name(find):
    return f"Przedmiot{find['number']}"


def pictures():
    """(resource name, function returning the SVG text) for every find."""
    return [(name(find), lambda find=find: draw(find)) for find in FINDS]


def draw(find):
    piece = dict(find)
    piece.setdefault("seed", find["number"] * 7 + 3)
    doc = Document(SIZE, SIZE)
    DRAWERS[find["kind"]](doc, piece)
    return doc.render()


def manifest():
    """What the game may cross-check: per find its kind, alloy and sound class."""
    rows = [{"name": name(f), "number": f["number"], "label": f["label"], "kind": f["kind"],
             "alloy": f["alloy"], "metal": metals.sound_class(f["alloy"])} for f in FINDS]
    return json.dumps({"finds": rows}, ensure_ascii=False, indent=1) + "\n"

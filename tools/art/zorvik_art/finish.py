"""What every dug-up object gets besides its own shape: a shadow on the
ground, then corrosion, dirt and grain inside its outline."""

from . import metals, paint
from .svg import g


def finish(doc, piece, silhouette, body):
    """silhouette: the outline in any fill; body: the painted object."""
    seed = piece["seed"]
    alloy = piece["alloy"]
    doc.add(g(silhouette, fill="#000", stroke="#000", filter=paint.shadow(doc, 3.5),
              transform="translate(3,5)"))
    doc.add(body)
    corrosion = piece.get("corrosion", 0.2)
    if corrosion > 0:
        doc.add(g(silhouette, fill="#fff", stroke="#fff", filter=paint.speckle(
            doc, metals.corrosion(alloy), piece.get("spots", 0.08), seed, 0.8 - corrosion * 0.35, 0.8,
            octaves=4, softness=0.18)))
    dirt = piece.get("dirt", 0.25)
    if dirt > 0:
        doc.add(g(silhouette, fill="#fff", stroke="#fff", filter=paint.speckle(
            doc, "#4a3420", 0.09, seed + 11, 0.82 - dirt * 0.25, 0.65)))
    doc.add(g(silhouette, fill="#fff", stroke="#fff", filter=paint.grain(doc, 0.9, seed, 0.14)))

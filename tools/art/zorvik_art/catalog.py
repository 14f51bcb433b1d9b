"""Every picture of the game by group; a group is built by one build step."""

from . import advert, equipment, finds, ground, icons, ui

GROUPS = {
    "finds": finds.pictures,
    "equipment": equipment.pictures,
    "ground": ground.pictures,
    "ui": ui.pictures,
    "icons": icons.pictures,
    "advert": advert.pictures,
}

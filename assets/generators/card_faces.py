"""The card-face sets: each has 24 faces, and three small spreads of cards that stand for it in the menus."""

import json
import re

import suits
import svg
from faces import classic, large_print, modern

RANKS = {"9": "Nine", "T": "Ten", "J": "Jack", "Q": "Queen", "K": "King", "A": "Ace"}
SUIT_NAMES = ["Diamonds", "Hearts", "Clubs", "Spades"]
SETS = {"classic": classic, "modern": modern, "large_print": large_print}

# For each display sprite: its width and height, its cards, and the degrees between one card and the next.
DISPLAYS = {
    "thumbnail": (300, 220, ["AS", "JH"], 16),
    "thumbnail_main_menu": (300, 220, ["AD", "QS", "JH"], 14),
    "choose_front": (420, 240, ["AC", "KD", "QS", "JH"], 13),
}
FAN_RADIUS = 800


def _card_in_fan(design, name, angle):
    """The card swung about a point below it. Its ids take its name, as the fan's cards share one document."""
    shadow = svg.card_shape("#000", inset=-7, opacity=0.16)
    paper = svg.card_shape("#fff", stroke="#8d94a1", stroke_width=4)
    drawing = re.sub(r'(id="|url\(#)', rf"\g<1>{name}-", svg.group(*design.face(*name)))
    card = svg.placed(-svg.CARD_WIDTH / 2, -svg.CARD_HEIGHT / 2 - FAN_RADIUS, shadow, paper, drawing)
    return svg.placed(0, FAN_RADIUS, card, angle=angle)


def _display(design, width, height, names, spread):
    angles = [(position - (len(names) - 1) / 2) * spread for position in range(len(names))]
    cards = [_card_in_fan(design, name, angle) for name, angle in zip(names, angles)]
    return svg.document(width, height, svg.placed(width / 2, height * 0.45, *cards, scale=0.31))


def _catalogue_entry(set_name):
    folder = f"cards/faces/{set_name}"
    return {
        "entries": [
            {"rank": rank_name, "suit": suit_name, "sprite": f"{folder}/{rank}{suit_name[0]}"}
            for suit_name in SUIT_NAMES
            for rank, rank_name in RANKS.items()
        ],
        "thumbNail": f"{folder}/thumbnail",
        "thumbNailSettingsMainMenu": f"{folder}/thumbnail_main_menu",
        "settingsChooseFrontSprite": f"{folder}/choose_front",
    }


def generate():
    for set_name, design in SETS.items():
        folder = f"sprites/cards/faces/{set_name}"
        for suit in suits.SUITS:
            for rank in RANKS:
                yield f"{folder}/{rank}{suit}.svg", svg.card(*design.face(rank, suit))
        for name, layout in DISPLAYS.items():
            yield f"{folder}/{name}.svg", _display(design, *layout)
    yield "themes/card-sets.json", json.dumps({"database": [_catalogue_entry(name) for name in SETS]}, indent=2)

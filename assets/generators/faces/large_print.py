"""The deck for easy reading: a huge index, and a colour to each suit."""

import suits
import svg
from faces import courts, lettering, ornaments

# The red suits stay warm and the black ones dark, since a player finds the left bower by its colour.
COLOURS = {"D": "#dd5c00", "H": "#cc1433", "C": "#144a9e", "S": suits.BLACK}
TINTS = {"D": "#ffe0c2", "H": "#ffd9de", "C": "#d3e3fb", "S": "#dde0e8"}
LININGS = {"D": "#963a08", "H": "#801030", "C": "#3f83dc", "S": "#5a627c"}
ROWS = {"9": (2, 2, 1, 2, 2), "T": (2, 2, 2, 2, 2)}


def _index(rank, suit):
    glyph = svg.placed(0, 0, lettering.block(rank, COLOURS[suit]), scale=1.6)
    return svg.placed(110, 30, glyph, suits.pip(suit, 0, 268, 150, COLOURS[suit]))


def _corner(colour, **attributes):
    """The picture's panel, which stays clear of the index."""
    return svg.path("M204 540V290A90 90 0 0 1 294 200H390V540Z", colour, **attributes)


def _picture(rank, suit):
    colour = COLOURS[suit]
    if rank in courts.RANKS:
        palette = courts.Palette(robe=colour, lining=LININGS[suit], hair="#6e4128", beard="#9aa1b2")
        bust = svg.placed(292, 356, courts.figure(rank, palette), scale=1.1)
        edge = _corner("none", stroke=TINTS[suit], stroke_width=8)
        return [edge, _corner(TINTS[suit]), svg.clipped("corner", _corner("#000"), bust)]
    if rank == "A":
        return [_corner(colour), svg.placed(296, 380, ornaments.inlaid_pip(suit, 150, courts.WHITE, colour))]
    return [_corner(TINTS[suit]), svg.placed(298, 376, ornaments.rows_of_pips(suit, ROWS[rank], 50, (68, 59), colour))]


def face(rank, suit):
    return [svg.clipped("paper", svg.card_shape("#000", inset=2), *_picture(rank, suit)), _index(rank, suit)]

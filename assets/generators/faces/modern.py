"""The modern deck: one rounded index, and one large picture in flat colour on a tinted disc."""

import suits
import svg
from faces import courts, lettering, ornaments

TINTS = {"D": "#ffdfc0", "H": "#ffd5d8", "C": "#c8eae1", "S": "#d0ddf8"}

PALETTES = {
    "D": courts.Palette("#e2452f", "#8f1d30", hair="#43262a", beard="#5d3630", skin="#dba171", shade="#c4854f"),
    "H": courts.Palette(suits.RED, "#7a1735", hair="#a8441f", beard="#b9592b"),
    "C": courts.Palette("#1b3440", "#17907f", hair="#231c26", beard="#aab4bd", skin="#c08558", shade="#a56a40"),
    "S": courts.Palette("#1d2547", "#3d66cc", hair="#57382b", beard="#8b94ab"),
}

# The pips in each row, and their spacing: nine make a rhombus and ten a pyramid.
ROWS = {"9": ((1, 2, 3, 2, 1), (92, 57)), "T": ((1, 2, 3, 4), (69, 72))}


def _index(rank, suit):
    glyph = svg.placed(0, 0, lettering.rounded(rank, suits.COLOURS[suit]), scale=1.08)
    return svg.placed(80, 26, glyph, suits.pip(suit, 0, 168, 92))


def _disc(suit):
    return svg.circle(284, 416, 232, TINTS[suit])


def _pips(rank, suit):
    counts, spacing = ROWS[rank]
    return [_disc(suit), svg.placed(234, 372, ornaments.rows_of_pips(suit, counts, 60, spacing))]


def _court(rank, suit):
    brooch = svg.group(svg.circle(0, 0, 31, courts.GOLD), svg.circle(0, 0, 26, courts.WHITE), suits.pip(suit, 0, 0, 34))
    bust = svg.placed(246, 246, courts.figure(rank, PALETTES[suit]), svg.placed(0, 140, brooch), scale=1.52)
    return [_disc(suit), bust]


def _ace(suit):
    ray = svg.line("M0-118V-132", suits.COLOURS[suit], 6)
    emblem = [ornaments.around(24, ray), svg.circle(0, 0, 102, suits.COLOURS[suit])]
    pip = suits.pip(suit, 0, 6 if suit == "H" else -2, 126, courts.WHITE)
    return [_disc(suit), svg.placed(232, 378, *emblem, pip)]


def face(rank, suit):
    if rank == "A":
        picture = _ace(suit)
    elif rank in courts.RANKS:
        picture = _court(rank, suit)
    else:
        picture = _pips(rank, suit)
    return [svg.clipped("paper", svg.card_shape("#000", inset=2), *picture), _index(rank, suit)]

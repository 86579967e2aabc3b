"""Arrangements of pips, and decoration for the aces."""

import suits
import svg

# Where each pip has room for a flower: its y and its scale.
_FLOWERS = {"D": (0, 1), "H": (0, 0.95), "C": (3, 0.62), "S": (-4, 0.95)}


def around(count, *children):
    """The children repeated at even angles about the origin."""
    return svg.group(*(svg.placed(0, 0, *children, angle=360 * step / count) for step in range(count)))


def rows_of_pips(suit, counts, size, spacing, colour=None):
    """A row of pips for each count, from the top, all centred on the origin. `spacing` is (across, down)."""
    across, down = spacing
    pips = [
        suits.pip(suit, (column - (count - 1) / 2) * across, (row - (len(counts) - 1) / 2) * down, size, colour)
        for row, count in enumerate(counts)
        for column in range(count)
    ]
    return svg.group(*pips)


def inlaid_pip(suit, size, colour, inlay):
    """A pip on the origin, with a fine line inside its edge and a flower at its heart."""
    shape = svg.path(suits.PATHS[suit], colour)
    line = svg.clipped(
        "inlay",
        shape,
        svg.line(suits.PATHS[suit], inlay, 10),
        svg.line(suits.PATHS[suit], colour, 7.4),
    )
    petal = svg.path("M0-4Q5-11 0-19Q-5-11 0-4Z", inlay)
    height, scale = _FLOWERS[suit]
    flower = svg.placed(0, height, around(8, petal), svg.circle(0, 0, 2.2, inlay), scale=scale)
    return svg.placed(0, 0, shape, line, flower, scale=size / 100)

"""The traditional deck: serif indexes in two corners, counted pips, and double-headed courts in a frame."""

import suits
import svg
from faces import courts, lettering, ornaments

CENTRE_X = svg.CARD_WIDTH / 2
CENTRE_Y = svg.CARD_HEIGHT / 2
GOLD = "#d9a32a"
CREAM = "#fdf5df"
BLUE = "#27509f"

PALETTES = {
    "D": courts.Palette(robe=suits.RED, lining="#1c7f80", hair="#b85a26", beard="#cf7d3c"),
    "H": courts.Palette(robe=suits.RED, lining=BLUE, hair="#e3a13a", beard="#f1eee8"),
    "C": courts.Palette(robe="#1c6b5c", lining=suits.RED, hair="#6e4128", beard="#96603a"),
    "S": courts.Palette(robe=BLUE, lining=suits.RED, hair="#3a3a52", beard="#c5cad6"),
}

# The court's frame about the card's centre, stepping round both indexes.
FRAME = (
    "M-71-250H161Q175-250 175-236V54Q175 68 161 68H99Q85 68 85 82V236Q85 250 71 250"
    "H-161Q-175 250-175 236V-54Q-175-68-161-68H-99Q-85-68-85-82V-236Q-85-250-71-250Z"
)


def _both_ways(*children):
    return svg.group(*children, svg.placed(0, 0, *children, angle=180))


def _index(rank, suit):
    glyph = svg.group(lettering.serif(rank, suits.COLOURS[suit]), transform="scale(0.87 0.96)")
    return svg.placed(57 - CENTRE_X, 21 - CENTRE_Y, glyph, suits.pip(suit, 0, 141, 70))


def _pips(rank, suit):
    size = 60
    panel = svg.rect(-85, -250, 170, 500, CREAM, rx=14, stroke=GOLD, stroke_width=3)
    columns = _both_ways(*(suits.pip(suit, x, y, size) for x in (-43, 43) for y in (-198, -66)))
    middle = suits.pip(suit, 0, 0, size) if rank == "9" else _both_ways(suits.pip(suit, 0, -132, size))
    return svg.group(panel, columns, middle)


def _court(rank, suit):
    palette = PALETTES[suit]
    bust = svg.placed(0, -130, courts.figure(rank, palette), svg.placed(118, -10, courts.regalia(rank, palette)))
    upper_half = svg.path("M-195-270H195V0H-195Z", "#000")
    half = svg.group(bust, clip_path="url(#half)")
    belt = svg.group(
        svg.rect(-130, -11, 260, 22, courts.GOLD, rx=5),
        svg.mirrored(*(svg.circle(x, 0, 3.5, courts.INK, stroke="none") for x in range(44, 120, 18))),
        svg.circle(0, 0, 30, courts.WHITE),
    )
    return svg.group(
        svg.element("clipPath", upper_half, id="half"),
        svg.path(FRAME, CREAM, stroke=GOLD, stroke_width=3),
        svg.group(_both_ways(half), belt, stroke=courts.INK, stroke_width=2.4, stroke_linejoin="round"),
        suits.pip(suit, 0, 0, 38),
    )


def _ace(suit):
    colour = suits.COLOURS[suit]
    scroll = svg.line("M0-136C6-160 22-170 36-166C50-160 46-142 35-143C28-144 28-153 34-154", GOLD, 3.5)
    bud = svg.path("M0-156Q15-180 0-208Q-15-180 0-156Z", GOLD)
    return svg.group(
        svg.circle(0, 0, 122, CREAM, stroke=GOLD, stroke_width=3.5),
        ornaments.around(48, svg.circle(0, -131, 2.6, GOLD)),
        _both_ways(svg.mirrored(scroll), bud, svg.circle(0, -219, 4.5, colour)),
        svg.placed(0, 8 if suit == "H" else -2, ornaments.inlaid_pip(suit, 176, colour, CREAM)),
    )


def face(rank, suit):
    if rank == "A":
        picture = svg.placed(0, 0, _ace(suit), scale=0.92)
    elif rank in courts.RANKS:
        picture = _court(rank, suit)
    else:
        picture = _pips(rank, suit)
    return [svg.placed(CENTRE_X, CENTRE_Y, picture, _both_ways(_index(rank, suit)))]

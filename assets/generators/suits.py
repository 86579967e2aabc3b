"""The four suit symbols, by their letters. Each path is centred on the origin and 100 high."""

import svg

SUITS = "DHCS"
RED = "#d21f32"
BLACK = "#181b26"
COLOURS = {"D": RED, "H": RED, "C": BLACK, "S": BLACK}
NAMES = {"D": "diamonds", "H": "hearts", "C": "clubs", "S": "spades"}

PATHS = {
    "D": "M0-51Q17-22 41 0Q17 22 0 51Q-17 22-41 0Q-17-22 0-51Z",
    "H": "M0-26C4-39 13-47 25-47C39-47 48-36 48-21C48 5 16 23 0 49C-16 23-48 5-48-21"
    "C-48-36-39-47-25-47C-13-47-4-39 0-26Z",
    "C": "M-13-7A23.5 23.5 0 1 1 13-7A23 23 0 1 1 4 21C5 35 9 44 18 50H-18C-9 44-5 35-4 21A23 23 0 1 1-13-7Z",
    "S": "M0-51C14-28 46-14 46 11C46 24 37 33 25 33C16 33 8 28 4 21C5 35 9 44 18 50H-18C-9 44-5 35-4 21"
    "C-8 28-16 33-25 33C-37 33-46 24-46 11C-46-14-14-28 0-51Z",
}


def pip(suit, x, y, size, colour=None, angle=0, **attributes):
    """The suit's symbol, `size` high and centred on (x, y), in its usual colour unless one is given."""
    shape = svg.path(PATHS[suit], colour or COLOURS[suit], **attributes)
    return svg.placed(x, y, shape, scale=size / 100, angle=angle)


def generate():
    for suit, name in NAMES.items():
        yield f"sprites/suits/{name}.svg", svg.document(200, 200, pip(suit, 100, 100, 184))

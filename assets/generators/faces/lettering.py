"""The ranks in three typefaces, as paths. A glyph is centred on x = 0, and stands from y = 0 to y = 100."""

import svg


def _oval(x, radius_x, radius_y):
    arc = f"a{radius_x} {radius_y} 0 0 0"
    return f"M{x - radius_x} 50{arc} {2 * radius_x} 0{arc} {-2 * radius_x} 0Z"


# Outlines, filled by the even-odd rule. Parts that overlap are separate paths.
_SERIF = {
    "9": [
        "M-1-2C22-2 36 16 36 47C36 82 20 102-5 102C-20 102-32 95-32 84C-32 77-27 73-21 73C-14 73-10 77-10 82"
        "C-10 85-12 86-12 88C-12 90-9 91-6 91C7 91 13 79 13 57C9 62 2 65-6 65C-24 65-36 52-36 32C-36 12-21-2-1-2Z"
        "M-1 9C-10 9-13 17-13 32C-13 46-9 53-1 53C8 53 12 45 12 32C12 17 8 9-1 9Z"
    ],
    "T": [
        "M-49 11L-29 0H-19V89H-11V100H-49V89H-40V20L-49 23Z",
        "M20-2C39-2 49 18 49 50S39 102 20 102S-9 82-9 50S1-2 20-2Z"
        "M20 9C13 9 11 22 11 50S13 91 20 91S29 78 29 50S27 9 20 9Z",
    ],
    "J": [
        "M-10 0H37V12H26V70C26 91 13 102-6 102C-23 102-35 92-35 78C-35 69-29 63-21 63C-14 63-9 68-9 74"
        "C-9 81-15 83-15 86C-15 89-11 90-8 90C0 90 3 84 3 72V12H-10Z"
    ],
    "Q": [
        _oval(0, 42, 52) + _oval(0, 19, 40),
        "M-16 76C-4 64 11 68 19 84C25 96 32 101 44 97L45 107C26 117 11 109 4 93C0 82-5 77-13 83Z",
    ],
    "K": [
        "M-43 0H-2V12H-11V46L17 12H8V0H43V12H33L10 39L37 88H45V100H4V88H12L-5 56L-11 63V88H-2V100H-43V88H-34V12H-43Z"
    ],
    "A": ["M-9 0H10L37 88H45V100H3V88H13L8 71H-18L-23 88H-13V100H-45V88H-36ZM-14 59H4L-5 28Z"],
}

_BLOCK = {
    "9": [
        "M-1-2C23-2 37 15 37 48C37 84 22 102-3 102C-21 102-32 93-35 77L-15 73C-13 80-9 84-2 84C9 84 15 75 15 58"
        "C10 64 3 67-5 67C-24 67-37 53-37 33C-37 12-22-2-1-2Z"
        "M-1 16C-10 16-15 23-15 33S-10 50-1 50S14 43 14 33S8 16-1 16Z"
    ],
    "T": [
        "M-55 17L-35 0H-18V100H-39V26L-55 37Z",
        "M23-2C44-2 54 14 54 50S44 102 23 102S-8 86-8 50S2-2 23-2Z"
        "M23 16C15 16 13 25 13 50S15 84 23 84S33 75 33 50S31 16 23 16Z",
    ],
    "J": ["M7 0H30V67C30 90 18 102-3 102C-23 102-34 90-34 68H-13C-13 78-10 82-3 82S7 78 7 68Z"],
    "Q": [_oval(0, 45, 52) + _oval(0, 22, 32), "M-3 71L12 59L49 97L34 110Z"],
    "K": ["M-39 0H-16V40L16 0H43L7 42L45 100H18L-8 58L-16 67V100H-39Z"],
    "A": ["M-12 0H12L47 100H23L16 79H-16L-23 100H-47ZM-10 60H10L0 27Z"],
}

# Centre lines, drawn with a round pen.
_ROUND = {
    "9": "M25 34A25 25 0 1 0-25 34A25 25 0 1 0 25 34C25 54 12 74-7 91",
    "T": "M-47 21L-30 9V91M-2 33A22 24 0 0 1 42 33V67A22 24 0 0 1-2 67Z",
    "J": "M-4 9H20V67C20 84 10 92-3 92C-14 92-22 86-25 75",
    "Q": _oval(0, 35, 42) + "M8 66L37 96",
    "K": "M-27 9V91M26 9L-27 62M-6 43L29 91",
    "A": "M-33 91L0 9L33 91M-22 69H22",
}


def _filled(outlines, colour):
    return svg.group(*(svg.path(outline, colour) for outline in outlines), fill_rule="evenodd")


def serif(rank, colour):
    return _filled(_SERIF[rank], colour)


def block(rank, colour):
    return _filled(_BLOCK[rank], colour)


def rounded(rank, colour):
    return svg.line(_ROUND[rank], colour, 18)

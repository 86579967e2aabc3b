"""The Jack, the Queen and the King. A figure's origin is the middle of its face; it reaches from y = -112 to 220."""

import re
from dataclasses import dataclass

import svg

WHITE = "#fff"
INK = "#20233a"
GOLD = "#f6bd3b"
STEEL = "#e3e8f0"
LEAF = "#3c9466"
LIPS = "#c62840"


@dataclass(frozen=True)
class Palette:
    robe: str
    lining: str
    hair: str
    beard: str
    skin: str = "#fbdcc0"
    shade: str = "#f2c4a0"


def _symmetric(half, fill, **attributes):
    """A closed shape from its right half: absolute M, L, Q and C commands that start and end on x = 0."""
    segments = [
        (command, re.findall(r"(-?[\d.]+) ?(-?[\d.]+)", arguments))
        for command, arguments in re.findall(r"([MLQC])([^MLQC]+)", half)
    ]
    data = half
    for (_, previous), (command, points) in reversed(list(zip(segments, segments[1:]))):
        way_back = [*reversed(points[:-1]), previous[-1]]
        data += command + " ".join(f"{svg.number(-float(x))} {y}" for x, y in way_back)
    return svg.path(data + "Z", fill, **attributes)


def _unoutlined(*children):
    return svg.group(*children, stroke="none")


def _dots(points, radius, colour):
    return svg.group(*(svg.circle(x, y, radius, colour) for x, y in points))


def _lozenge(x, y, size, colour):
    return svg.placed(x, y, svg.path("M0-10L7 0L0 10L-7 0Z", colour, stroke="none"), scale=size / 20)


def _face(palette, half):
    """The bare head, with its right side in shade."""
    return svg.group(
        _symmetric(half, palette.skin, stroke="none"),
        svg.path(half, palette.shade, stroke="none", opacity=0.55),
        _symmetric(half, "none"),
    )


def _eye(glance=0):
    """Centred on the origin, with the pupil `glance` to the right."""
    return _unoutlined(
        svg.path("M-10 1Q0-9 10 1Q0 8-10 1Z", WHITE),
        svg.circle(glance, 0, 4.6, INK),
        svg.circle(glance + 1.4, -1.4, 1.2, WHITE),
        svg.line("M-10 1Q0-10 10 1", INK, 2.4),
    )


def _shoulders(palette):
    return _symmetric("M0 56L34 58C80 64 126 74 126 130L126 220L0 220", palette.robe)


def _king_robes(palette):
    tail = svg.path("M0-7C2-2 5 2 4 6L0 4L-4 6C-5 2-2-2 0-7Z", INK, stroke="none")
    tails = [svg.placed(x, y, tail) for x, y in [(72, 78), (52, 98), (66, 116), (48, 140), (56, 170), (48, 200)]]
    return svg.group(
        _shoulders(palette),
        svg.rect(-40, 60, 80, 160, palette.lining),
        *(svg.line(f"M-36 {y}L0 {y + 18}L36 {y}", GOLD, 6) for y in range(92, 200, 22)),
        svg.mirrored(
            svg.path("M94 72L108 84C94 116 84 160 82 220H66Z", GOLD),
            svg.path("M30 50C56 52 80 58 96 70C82 110 70 156 68 220H34Z", WHITE),
            *tails,
            *(_lozenge(110 - row * 2, 124 + row * 28, 18, GOLD) for row in range(4)),
        ),
    )


def _king_head(palette):
    return svg.group(
        _symmetric("M0-50L46-50C58-26 52 4 60 22C72 44 58 62 40 56L0 56", palette.beard),
        _face(palette, "M0-50L40-50L40 10C40 36 20 54 0 54"),
        _symmetric("M0 26L18 22C32 20 38 12 40 0C52 40 36 80 0 100", palette.beard),
        svg.group(svg.mirrored(svg.line("M13 52Q13 68 7 80M28 44Q27 58 21 68", INK, 2)), opacity=0.3),
        svg.path("M-9 30H9Q8 40 0 40T-9 30Z", "#c9605c", stroke="none"),
        svg.mirrored(
            svg.path("M0 19C10 12 19 19 25 24C29 27 34 27 38 23C36 41 12 40 0 28Z", palette.beard),
            svg.line("M0 28C12 40 36 41 38 23", INK, 2, opacity=0.3),
            svg.placed(19, -8, _eye()),
            svg.line("M9-19Q20-26 31-20", INK, 4),
        ),
        svg.line("M3-8L8 11Q2 15-5 12", INK, 2.2),
        _symmetric("M0-96C28-96 46-80 44-50L0-50", palette.robe),
        _symmetric("M0-100Q4-74 16-68Q28-72 31-92Q32-72 41-67Q52-70 60-84L47-44L0-44", GOLD),
        svg.mirrored(_dots([(31, -94), (60, -86)], 5.5, GOLD)),
        svg.circle(0, -102, 7, GOLD),
        svg.rect(-50, -51, 100, 17, palette.lining, rx=6),
        _unoutlined(_dots([(x, -42.5) for x in range(-36, 37, 18)], 3.8, WHITE)),
        _lozenge(0, -64, 17, palette.robe),
    )


def _queen_robes(palette):
    pearls = [(0, 88), (10, 86), (18, 80), (23, 72)]
    return svg.group(
        _shoulders(palette),
        _symmetric("M0-68C40-68 60-40 58-6C57 20 78 34 76 60C75 82 56 92 36 88L0 88", palette.hair),
        svg.group(svg.mirrored(svg.line("M48 10C50 32 66 42 63 66M38 36C44 48 50 54 49 64", WHITE, 2)), opacity=0.3),
        _symmetric("M0 90L58 90C50 140 34 180 28 220L0 220", palette.lining),
        *(svg.line(f"M-18 {y}L18 {y + 22}M18 {y}L-18 {y + 22}", GOLD, 3) for y in range(126, 200, 22)),
        svg.mirrored(
            svg.path("M54 78L76 76C68 136 48 180 42 220H27C32 180 50 136 54 78Z", GOLD),
            svg.line("M98 82C92 140 74 180 70 216", WHITE, 3),
            *(_lozenge(x, y, 17, GOLD) for x, y in [(109, 116), (103, 144), (96, 172), (91, 200)]),
        ),
        _symmetric("M0 66L56 70L66 76C62 108 30 124 0 124", WHITE),
        _symmetric("M0 30L15 30L15 56C16 68 34 70 52 73C48 98 24 108 0 108", palette.skin),
        svg.path("M-14 40H14V56Q0 68-14 56Z", palette.shade, stroke="none"),
        svg.group(svg.mirrored(_dots(pearls, 4.6, GOLD)), stroke_width=1.5),
    )


def _queen_head(palette):
    tiara = "M0-100C14-88 15-78 12-70C18-80 26-84 33-86C35-76 33-68 29-63Q40-70 52-68L41-42Q20-54 0-54"
    return svg.group(
        _face(palette, "M0-50L38-50L38 4C38 30 16 52 0 52"),
        svg.mirrored(
            svg.circle(22, 17, 8, LIPS, stroke="none", opacity=0.2),
            svg.placed(17, -2, _eye()),
            svg.line("M26-2L31-6", INK, 2.2),
            svg.line("M8-14Q18-21 28-15", INK, 2),
            svg.circle(40, 22, 5, GOLD),
        ),
        _symmetric("M0-58L30-58C48-44 52-16 40 12C38-14 24-30 12-33Q3-36 0-42", palette.hair),
        svg.line("M2 2L5 17Q1 20-3 18", INK, 2),
        _symmetric("M0 29Q4 25 11 31Q6 39 0 39", LIPS, stroke="none"),
        _symmetric(tiara, GOLD),
        svg.mirrored(_dots([(34, -89), (55, -70)], 5, palette.lining), _lozenge(24, -68, 11, palette.lining)),
        svg.circle(0, -104, 6, palette.lining),
        _lozenge(0, -74, 22, palette.robe),
    )


def _jack_robes(palette):
    return svg.group(
        _shoulders(palette),
        svg.mirrored(svg.line("M86 84Q96 130 94 216M104 96Q114 130 112 216", GOLD, 6)),
        _symmetric("M0 58L34 58L70 66C76 110 66 170 60 220L0 220", palette.lining),
        svg.rect(-11, 80, 22, 140, GOLD),
        _unoutlined(_dots([(0, y) for y in range(108, 220, 22)], 4.5, INK)),
        svg.mirrored(*(svg.line(f"M24 {y + 10}L52 {y}", WHITE, 4) for y in range(108, 200, 22))),
        _symmetric("M0 30L19 30L19 64L0 88", palette.shade),
        svg.mirrored(svg.path("M20 52L56 66L36 102L0 84Z", WHITE)),
    )


def _jack_head(palette):
    feather = "M16-56C18-96 48-114 84-108C80-102 77-100 72-97L79-94C74-84 68-80 58-78L64-74C54-62 36-56 16-56Z"
    return svg.group(
        _symmetric("M0-50L44-50C56-36 55-14 48 0C49 14 44 26 30 30L0 30", palette.hair),
        svg.mirrored(svg.ellipse(40, 4, 7, 11, palette.shade)),
        _face(palette, "M0-50L38-50L38 16C38 34 24 48 12 54L0 55"),
        svg.placed(-21, -2, _eye(-2)),
        svg.placed(14, -2, _eye(-2)),
        svg.line("M-30-15Q-22-20-12-16M5-16Q15-21 25-15", INK, 4),
        svg.line("M-5-2L-11 17Q-6 21 0 18", INK, 2.2),
        svg.line("M-14 32Q-2 38 11 29", "#9c3a34", 3),
        svg.path("M-42-48H44L40-6L33 4L30-28C10-22-20-24-35-30L-39-6Z", palette.hair),
        svg.path(feather, palette.lining),
        svg.line("M24-60Q40-92 68-102", WHITE, 2.5),
        svg.path("M-44-38C-78-46-72-76-36-86C0-96 44-86 54-62C57-54 52-46 45-44Z", palette.robe),
        svg.line("M-46-50Q-50-66-34-76M-20-54Q-20-70-8-80M8-56Q12-68 20-76", GOLD, 3),
        svg.path("M-46-46Q0-60 47-54V-38Q0-44-44-30Z", GOLD),
        svg.circle(30, -50, 10, palette.lining),
        svg.circle(30, -50, 3.5, WHITE, stroke="none"),
    )


def _sword(palette):
    return svg.group(
        svg.path("M0-98L11-76V56H-11V-76Z", STEEL),
        svg.line("M0-74V54", INK, 1.6),
        svg.rect(-6, 60, 12, 50, palette.lining),
        svg.rect(-28, 52, 56, 12, GOLD, rx=6),
        svg.circle(0, 112, 9, GOLD),
    )


def _rose(palette):
    leaf = svg.path("M0 0C0-18 10-28 26-30C26-12 16-2 0 0Z", LEAF)
    petals = (svg.placed(0, 0, svg.circle(0, -16, 13, palette.robe), angle=angle) for angle in range(0, 360, 72))
    return svg.group(
        svg.rect(-2.5, -30, 5, 146, LEAF),
        svg.placed(1, 20, leaf),
        svg.placed(-1, 48, leaf, angle=-82),
        svg.placed(0, -46, *petals, svg.circle(0, 0, 16, WHITE), svg.circle(0, 0, 8, GOLD)),
    )


def _halberd(palette):
    return svg.group(
        svg.path("M0-36Q16-34 24-52C42-34 42-6 24 12Q16-8 0-6L-24-21Z", STEEL),
        svg.rect(-4.5, -50, 9, 170, GOLD),
        svg.path("M0-98L10-62L0-46L-10-62Z", STEEL),
        svg.path("M-5 14H5L11 42H-11Z", palette.robe),
    )


_FIGURES = {"J": (_jack_robes, _jack_head), "Q": (_queen_robes, _queen_head), "K": (_king_robes, _king_head)}
_REGALIA = {"J": _halberd, "Q": _rose, "K": _sword}
RANKS = tuple(_FIGURES)


def figure(rank, palette):
    """Flat colour, unless an enclosing group gives it a stroke."""
    return svg.group(*(draw(palette) for draw in _FIGURES[rank]))


def regalia(rank, palette):
    """What the figure carries, upright on x = 0, with the hand that holds it."""
    hand = svg.rect(-13, 70, 26, 30, palette.skin, rx=10)
    fingers = svg.line("M-12 80H2M-12 90H2", INK, 1.6)
    return svg.group(_REGALIA[rank](palette), hand, fingers)

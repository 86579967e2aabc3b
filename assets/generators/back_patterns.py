"""The grounds of the card backs. Each takes a colour and covers a card that is centred on the origin."""

import math

import svg
from shapes import around, polar, polygon, sparkle, star, wavy_ring
from suits import pip
from svg import circle, line, path

REACH = 330  # from the middle of a card to beyond its corners


def tiled(width, height, *tile, staggered=False):
    """Copies of the tile on a grid; when staggered, every other row is moved by half a tile."""
    columns, rows = math.ceil(svg.CARD_WIDTH / 2 / width), math.ceil(svg.CARD_HEIGHT / 2 / height)
    cells = [svg.element("use", href="#tile", x=column * width) for column in range(-columns, columns + 1)]
    lines = [
        svg.element("use", href="#row", x=width / 2 if staggered and row % 2 else 0, y=row * height)
        for row in range(-rows, rows + 1)
    ]
    return svg.group(svg.element("defs", svg.group(*tile, id="tile"), svg.group(*cells, id="row")), *lines)


def lattice(ink):
    return tiled(44, 60, line("M0-30L22 0L0 30L-22 0Z", ink, 2.5), pip("D", 0, 0, 20, ink), circle(22, 30, 3.5, ink))


def harlequin(ink):
    return tiled(52, 80, path("M0-40L26 0L0 40L-26 0Z", ink, opacity=0.6), sparkle(26, 40, 8, ink))


def scales(ink):
    arcs = "M-30 0A30 30 0 0 1 30 0M-19-4A19.5 19.5 0 0 1 19-4"
    return tiled(60, 30, line(arcs, ink, 2.5), circle(0, -7, 4, ink), staggered=True)


def petals(ink):
    return tiled(
        56,
        56,
        around(4, path("M0 0A28 28 0 0 1 28 28A28 28 0 0 1 0 0Z", ink, opacity=0.7)),
        circle(28, 0, 3.5, ink),
        circle(0, 28, 3.5, ink),
    )


def quatrefoil(ink):
    outline = "M-15-15A15 15 0 0 1 15-15A15 15 0 0 1 15 15A15 15 0 0 1-15 15A15 15 0 0 1-15-15Z"
    return tiled(60, 60, line(outline, ink, 3), sparkle(0, 0, 12, ink), circle(30, 30, 4, ink))


def honeycomb(ink):
    def hexagon(radius):
        return polygon(polar(radius, 60 * i) for i in range(6))

    return tiled(45, 39, line(hexagon(26), ink, 2.5), path(hexagon(15), ink, opacity=0.5), staggered=True)


def chevrons(ink):
    return tiled(56, 40, path("M-28 0L0-20L28 0V12L0-8L-28 12Z", ink, opacity=0.7), line("M-28 26L0 6L28 26", ink, 2))


def waves(ink):
    return tiled(
        64,
        32,
        line("M-32 0C-16 0-16-14 0-14S16 0 32 0", ink, 5),
        line("M-32 14C-16 14-16 0 0 0S16 14 32 14", ink, 1.5),
    )


def tartan(ink):
    bands = [path(band, ink, opacity=0.45) for band in ("M-14-40h28v80h-28Z", "M-40-14h80v28h-80Z")]
    return tiled(80, 80, *bands, line("M35-40v80M45-40v80M-40 35h80M-40 45h80", ink, 1.5))


def mosaic(ink):
    return tiled(60, 60, line(star(8, 30, 23), ink, 2.5), path(star(8, 13, 7), ink), sparkle(30, 30, 8, ink))


def dots(ink):
    return tiled(48, 24, circle(0, 0, 7, ink), circle(24, 0, 2, ink), staggered=True)


def starry(ink):
    return tiled(68, 36, path(star(5, 13, 5.5), ink), circle(34, 0, 2.2, ink), staggered=True)


def hearts(ink):
    return tiled(64, 36, pip("H", 0, 0, 24, ink), circle(32, 0, 2.5, ink), staggered=True)


def knit(ink):
    flake = around(4, svg.mirrored(path("M1.5-3V-13L10-22V-12Z", ink)))
    return tiled(60, 84, flake, sparkle(30, 0, 5, ink), line("M-30 47l15-10l15 10l15-10l15 10", ink, 4))


def sprigs(ink):
    leaves = svg.mirrored(path("M0 0Q2-16 20-18Q18-2 0 0ZM0 22Q2 6 20 4Q18 20 0 22Z", ink))
    return tiled(58, 44, line("M0-22V22", ink, 2), leaves, circle(29, 10, 2.5, ink))


def stripes(ink):
    return tiled(52, 540, svg.rect(-13, -270, 26, 540, ink))


def rays(ink):
    return around(28, path(polygon([(0, 0), polar(REACH, -3.2), polar(REACH, 3.2)]), ink, opacity=0.75))


def guilloche(ink):
    rings = (wavy_ring(radius, 11, 20, phase) for radius in range(110, REACH, 26) for phase in (0, 180))
    return line("".join(rings), ink, 2)

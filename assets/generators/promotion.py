"""The icons of the invented apps that the game promotes, and the picture that goes with a shared message."""

import backgrounds
import suits
import svg
from shapes import GOLD, INK, PALE_GOLD, around, blurred, radial_gradient, sparkle, vertical_gradient

SIDE = 256


def centred(width, height, *children):
    return svg.document(width, height, svg.placed(width / 2, height / 2, *children))


def square(side, fill, **attributes):
    return svg.rect(-side / 2, -side / 2, side, side, fill, rx=side * 0.22, **attributes)


def app_icon(top, bottom, *children):
    edge = square(SIDE - 4, "none", stroke="#fff", stroke_opacity=0.22, stroke_width=4)
    face = svg.clipped("face", square(SIDE, "#000"), square(SIDE, "url(#ground)"), *children)
    return centred(SIDE, SIDE, vertical_gradient("ground", top, bottom), face, edge)


def card(x, y, angle, suit, scale=1):
    shadow = svg.rect(-57, -74, 114, 158, "#000", rx=14, opacity=0.25)
    paper = svg.rect(-55, -77, 110, 154, "#fff", rx=12)
    corners = around(2, suits.pip(suit, -37, -57, 20))
    return svg.placed(x, y, shadow, paper, corners, suits.pip(suit, 0, 0, 72), angle=angle, scale=scale)


def tidy_spades():
    return app_icon("#4f9bff", "#1c3fa8", card(-34, 2, -15, "S"), card(28, 4, 11, "S"))


def moon_hearts():
    crescent = svg.path("M14-92A94 94 0 1 0 90 32A76 76 0 0 1 14-92Z", PALE_GOLD)
    stars = [sparkle(x, y, radius, "#fff") for x, y, radius in ((92, -88, 15), (-94, -92, 10), (98, 88, 10))]
    return app_icon("#6a3fc4", "#241456", crescent, suits.pip("H", 46, -22, 78, "#ff5c7c", angle=14), *stars)


def die(x, y, angle, spots):
    pips = [svg.circle(27 * across, 27 * down, 10.5, INK) for across, down in spots]
    shadow = svg.placed(0, 6, square(108, "#000", opacity=0.25))
    return svg.placed(x, y, shadow, square(104, "#fff"), *pips, angle=angle)


def dice_harbor():
    sea = svg.path("M-128 66q32-24 64 0t64 0t64 0t64 0V128H-128Z", "#0d6f9c")
    three = [(-1, -1), (0, 0), (1, 1)]
    return app_icon("#ffc15e", "#f0642f", die(44, -36, 18, three), sea, die(-38, 24, -14, [*three, (-1, 1), (1, -1)]))


def tile_grove():
    leaf = svg.path("M0 0C-26-16-26-48 0-66C26-48 26-16 0 0Z", "#2c9a4b")
    sprig = [svg.placed(0, y, leaf, angle=angle, scale=0.85) for y, angle in ((-16, 0), (22, -52), (22, 52))]
    tile = [svg.rect(-70, -84, 140, 184, "#0b4a2c", rx=20), svg.rect(-70, -96, 140, 180, "#fff8e6", rx=20)]
    return app_icon("#6fd37a", "#17804a", *tile, svg.line("M0-20V58", "#7a4a22", 8), *sprig)


def nine_nooks():
    colours = ["#fff", GOLD, "#fff", "#fff", "#fff", "#ff7a6b", "#0a4d59", "#fff", "#fff"]
    cells = [svg.placed(64 * (i % 3 - 1), 64 * (i // 3 - 1), square(54, colour)) for i, colour in enumerate(colours)]
    return app_icon("#2fd0c8", "#0f7288", *cells)


def peg_orbit():
    def peg(y, radius, colour):
        gleam = svg.circle(-radius / 3, y - radius / 3, radius / 4, "#fff", opacity=0.7)
        return svg.group(svg.circle(0, y, radius, colour), gleam)

    orbit = svg.circle(0, 0, 78, "none", stroke="#fff", stroke_opacity=0.55, stroke_width=6)
    return app_icon("#f0568f", "#8a1650", orbit, around(6, peg(-78, 20, "#ffe3ee")), peg(0, 36, GOLD))


def icon_shadow():
    return centred(SIDE, SIDE, blurred("soft", 6, square(SIDE - 36, "#000", opacity=0.6)))


def share_picture():
    width, height = 800, 420
    felt = radial_gradient("felt", *backgrounds.FELTS["default"][:3], r=0.75)
    ground = svg.rect(-width / 2, -height / 2, width, height, "url(#felt)")
    trim = svg.rect(-382, -192, 764, 384, "none", rx=18, stroke=GOLD, stroke_width=4)
    fan = [svg.placed(0, 640, card(0, -650, 0, suit, 1.7), angle=13 * i - 19.5) for i, suit in enumerate("CDSH")]
    return centred(width, height, felt, ground, trim, *fan)


def generate():
    for draw in (tidy_spades, moon_hearts, dice_harbor, tile_grove, nine_nooks, peg_orbit, icon_shadow, share_picture):
        yield f"sprites/promotion/{draw.__name__.replace('_', '-')}.svg", draw()

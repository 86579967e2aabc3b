"""What lies on the table besides the cards, drawn at the cards' scale, and the app's icon."""

import backgrounds
import suits
import svg
from shapes import (
    DARK_GOLD,
    GOLD,
    INK,
    PALE_GOLD,
    around,
    blurred,
    faceted_star,
    radial_gradient,
    sparkle,
    star,
    vertical_gradient,
)

METAL = "url(#metal)"
CARD_MARGIN = 40  # room round a card for a shadow or a glow
PLATE_WIDTH, PLATE_HEIGHT = 480, 132


def sprite(width, height, *children, **attributes):
    """A document whose origin is in its middle."""
    metal = vertical_gradient("metal", PALE_GOLD, GOLD, "#cf8d17")
    content = svg.placed(width / 2, height / 2, *children)
    return svg.document(width, height, metal, content, data_pixels_per_unit=svg.CARD_PIXELS_PER_UNIT, **attributes)


def on_card(*children):
    """Takes children in a card's coordinates and centres the card on the origin."""
    return svg.placed(-svg.CARD_WIDTH / 2, -svg.CARD_HEIGHT / 2, *children)


def card_overlay(*children):
    return sprite(svg.CARD_WIDTH + 2 * CARD_MARGIN, svg.CARD_HEIGHT + 2 * CARD_MARGIN, on_card(*children))


def card_shadow():
    # Not offset, so that it suits a card turned any way.
    return card_overlay(blurred("soft", 11, svg.card_shape("#000", -2, opacity=0.5)))


def trump_highlight():
    # The wash is light enough to leave the reds red; the dark line parts two trumps that overlap.
    return card_overlay(
        svg.card_shape("#ffd21f", opacity=0.17),
        blurred("glow", 6, svg.card_shape("none", -8, stroke=GOLD, stroke_width=10)),
        svg.card_shape("none", -1, stroke="#ffc21f", stroke_width=18),
        svg.card_shape("none", -10, stroke=DARK_GOLD, stroke_width=3),
    )


def winner_glow():
    glow = blurred("glow", 10, svg.card_shape("none", -6, stroke=GOLD, stroke_width=24))
    return card_overlay(glow, svg.card_shape("none", -2, stroke=PALE_GOLD, stroke_width=6))


def deck():
    """The edges of the cards under the top one."""
    sheets = [
        svg.placed(2 * depth, 5 * depth, svg.card_shape("#f4f4f0", 1, stroke="#8d949f", stroke_width=1.5))
        for depth in (3, 2, 1, 0)
    ]
    return card_overlay(blurred("soft", 7, svg.placed(6, 18, svg.card_shape("#000", opacity=0.5))), *sheets)


def token(size, face, *children):
    """A disc with a gold rim and a shadow."""
    radius = size / 2 - 14
    shadow = blurred("soft", 4, svg.circle(0, 4, radius, "#000", opacity=0.5))
    rim = svg.circle(0, 0, radius, METAL, stroke=DARK_GOLD, stroke_width=2)
    return sprite(size, size, shadow, rim, svg.circle(0, 0, radius - 9, face), *children)


def dealer_coin():
    letter = "M-26-35H-1C23-35 35-20 35 0S23 35-1 35H-26ZM-9-20V20H-2C11 20 17 12 17 0S11-20-2-20Z"
    return token(
        180,
        GOLD,
        around(36, svg.line("M0-68V-73", DARK_GOLD, 2.5)),
        svg.circle(0, 0, 61, METAL, stroke=DARK_GOLD, stroke_width=2.5),
        svg.placed(0, 2.5, svg.path(letter, PALE_GOLD, fill_rule="evenodd")),
        svg.path(letter, "#4a2d04", fill_rule="evenodd"),
    )


def bidder_flag():
    cloth = svg.path("M-24-38C-2-50 14-24 42-34L32-10L44 10C16 22-2-6-24 6Z", METAL)
    return token(180, INK, cloth, svg.line("M-27-40V46", "#fff", 7))


def badge(suit):
    return token(210, "#fff", suits.pip(suit, 0, 5 if suit == "H" else -2 if suit in "CS" else 0, 108))


def trick_star(*children):
    return sprite(96, 96, svg.placed(0, 3, *children))


def star_empty():
    outline = {"stroke": "#fff", "stroke_opacity": 0.45, "stroke_width": 3.5, "stroke_linejoin": "round"}
    return trick_star(svg.path(star(5, 42, 20), "#000", fill_opacity=0.3, **outline))


def star_won():
    return trick_star(svg.line(star(5, 43, 20.6), DARK_GOLD, 6), faceted_star(44, "#ffe07a", GOLD))


def star_particle():
    halo = radial_gradient("halo", "rgba(255,224,122,0.9)", "rgba(242,182,50,0)")
    return sprite(64, 64, halo, svg.circle(0, 0, 22, "url(#halo)"), sparkle(0, 0, 30, "#fff6d6"))


def pill(fill, inset=0, **attributes):
    width, height = PLATE_WIDTH - 2 * inset, PLATE_HEIGHT - 2 * inset
    return svg.rect(-width / 2, -height / 2, width, height, fill, rx=height / 2, **attributes)


def plate(*children, margin=0):
    """A label's ground, whose round ends keep their shape when it is made longer."""
    width, height = PLATE_WIDTH + 2 * margin, PLATE_HEIGHT + 2 * margin
    return sprite(width, height, *children, data_border=f"{height // 2} 0 {height // 2} 0")


def name_glow():
    edge = pill("none", -2, stroke=PALE_GOLD, stroke_width=7)
    return plate(blurred("glow", 13, pill(GOLD, -10)), edge, margin=48)


def icon():
    """The two bowers, with hearts as trump."""

    def card(x, y, angle, suit):
        jack = svg.line("M125 58V140A36 36 0 0 1 53 140", suits.COLOURS[suit], 32)
        shadow = blurred(f"soft{suit}", 14, svg.card_shape("#000", opacity=0.55))
        face = [svg.card_shape("#fff"), suits.pip(suit, 215 if suit == "H" else 135, 345, 250), jack]
        return svg.placed(x, y, on_card(shadow, *face), scale=0.56, angle=angle)

    felt = radial_gradient("felt", *backgrounds.FELTS["default"][:3], r=0.75)
    ground = svg.rect(-240, -240, 480, 480, "url(#felt)", rx=108, stroke=METAL, stroke_width=12)
    return sprite(512, 512, felt, ground, card(-62, -4, -14, "D"), card(58, 10, 11, "H"))


def generate():
    sprites = {
        "card-shadow": card_shadow(),
        "trump-highlight": trump_highlight(),
        "winner-glow": winner_glow(),
        "deck": deck(),
        "dealer-coin": dealer_coin(),
        "bidder-flag": bidder_flag(),
        **{f"badges/{name}": badge(suit) for suit, name in suits.NAMES.items()},
        "star-empty": star_empty(),
        "star-won": star_won(),
        "star-particle": star_particle(),
        "name-plate": plate(pill(INK, 2, stroke="#5d7185", stroke_width=3)),
        "name-glow": name_glow(),
        "turn-plate": plate(pill(METAL, 2, stroke=DARK_GOLD, stroke_width=3)),
    }
    for name, document in sprites.items():
        yield f"sprites/table/{name}.svg", document
    yield "sprites/icon.svg", icon()

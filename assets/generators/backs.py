"""The card backs and their catalogues. A back is an emblem in a medallion, on a patterned ground, inside a frame."""

import json
from typing import Callable, NamedTuple

import back_motifs as motifs
import back_patterns as patterns
import svg
from shapes import around, radial_gradient, sparkle, star, wavy_ring

BORDER = 17


class Palette(NamedTuple):
    dark: str
    glow: str
    pattern: str
    accent: str
    light: str = "#fff8e8"
    pattern_opacity: float = 0.38


CRIMSON = Palette("#6e0f1e", "#c4263a", "#ff9a94", "#f6c85f")
NAVY = Palette("#10214d", "#27509f", "#8fb6ff", "#f2c14e")
ONYX = Palette("#14161d", "#343947", "#c9a552", "#eec060")
PLUM = Palette("#34134f", "#7636a5", "#d6a5ff", "#f6c85f")
FOREST = Palette("#0e3a22", "#247a43", "#9be2a4", "#f3cf66")
OCEAN = Palette("#0a3c5e", "#1488bd", "#a3e6ff", "#ffd166")
WINE = Palette("#420d27", "#8c2050", "#f59ac0", "#f3c778")
RUST = Palette("#5c2209", "#cc5a1b", "#ffc98c", "#ffc554")
ICE = Palette("#1b4275", "#5599d8", "#eaf6ff", "#a9defc", "#ffffff")
MIDNIGHT = Palette("#0f1233", "#2e3183", "#a3a8ff", "#ffd866")
ROSE = Palette("#7d1641", "#e65287", "#ffd6e4", "#ffdc9a")
MEADOW = Palette("#20521f", "#62ab3f", "#e4ffb8", "#ffd84d")
LILAC = Palette("#44327f", "#9780dd", "#f0e8ff", "#ffdf80")
LAGOON = Palette("#07494f", "#17aaa5", "#c4fff2", "#ffc27a")
HONEY = Palette("#4d2f08", "#e09c1c", "#fff0b8", "#ffd24a")
CORAL = Palette("#73202a", "#ee6b56", "#ffe0cc", "#ffd98a")
COCOA = Palette("#2f1a10", "#7a4a2b", "#e8b784", "#f2ad4a")
SLATE = Palette("#1d2a38", "#4f6b86", "#c9e0f5", "#9fd4ee", "#ffffff")
HAUNTED = Palette("#180d26", "#47206e", "#a566e8", "#ffa53d")
BANNER = Palette("#14275e", "#d9303f", "#ffffff", "#ffffff", "#ffffff", pattern_opacity=0.92)


def seal(p):
    return svg.path(wavy_ring(112, 4, 24), p.dark, stroke=p.accent, stroke_width=4) + _ring(97, p)


def pearls(p):
    disc = svg.circle(0, 0, 115, p.dark, stroke=p.accent, stroke_width=4)
    return disc + around(36, svg.circle(0, -104, 3.4, p.light)) + _ring(94, p)


def octagram(p):
    inner = svg.line(star(8, 122, 93), p.accent, 2)
    return svg.path(star(8, 136, 104), p.dark, stroke=p.accent, stroke_width=4) + inner


def ogee(p):
    outline = "M0-165C22-112 116-96 116 0S22 112 0 165C-22 112-116 96-116 0S-22-112 0-165Z"
    tips = around(2, sparkle(0, -112, 11, p.light))
    inner = svg.placed(0, 0, svg.line(outline, p.accent, 2.2), scale=0.9)
    return svg.path(outline, p.dark, stroke=p.accent, stroke_width=4) + inner + tips


def _ring(radius, p):
    return svg.circle(0, 0, radius, "none", stroke=p.accent, stroke_width=2)


class Back(NamedTuple):
    motif: Callable
    pattern: Callable
    palette: Palette
    medallion: Callable

    @property
    def sprite(self):
        return "cards/backs/" + self.motif.__name__.replace("_", "-")


DEFAULT = [
    Back(motifs.rosette, patterns.lattice, CRIMSON, ogee),
    Back(motifs.four_suits, patterns.guilloche, NAVY, seal),
    Back(motifs.spade, patterns.scales, ONYX, octagram),
    Back(motifs.crown, patterns.quatrefoil, PLUM, pearls),
    Back(motifs.club, patterns.tartan, FOREST, seal),
    Back(motifs.compass, patterns.rays, OCEAN, pearls),
    Back(motifs.heart, patterns.petals, WINE, ogee),
    Back(motifs.diamond, patterns.harlequin, RUST, octagram),
]

# In the order of the weeks, so that each is in season.
WEEKLY = [
    Back(motifs.snowflake, patterns.knit, ICE, seal),
    Back(motifs.moon, patterns.starry, MIDNIGHT, pearls),
    Back(motifs.snowman, patterns.dots, OCEAN, seal),
    Back(motifs.mountain, patterns.chevrons, SLATE, octagram),
    Back(motifs.mug, patterns.knit, COCOA, pearls),
    Back(motifs.sweetheart, patterns.hearts, ROSE, seal),
    Back(motifs.lantern, patterns.scales, CRIMSON, pearls),
    Back(motifs.key, patterns.harlequin, PLUM, ogee),
    Back(motifs.feather, patterns.mosaic, LAGOON, octagram),
    Back(motifs.kite, patterns.waves, ICE, pearls),
    Back(motifs.shamrock, patterns.quatrefoil, FOREST, seal),
    Back(motifs.umbrella, patterns.dots, SLATE, ogee),
    Back(motifs.egg, patterns.chevrons, LILAC, seal),
    Back(motifs.tulip, patterns.sprigs, MEADOW, ogee),
    Back(motifs.blossom, patterns.scales, WINE, pearls),
    Back(motifs.leaf, patterns.petals, FOREST, octagram),
    Back(motifs.rainbow, patterns.rays, ICE, seal),
    Back(motifs.butterfly, patterns.quatrefoil, LILAC, ogee),
    Back(motifs.daisy, patterns.lattice, LAGOON, pearls),
    Back(motifs.bee, patterns.honeycomb, HONEY, octagram),
    Back(motifs.ladybird, patterns.dots, MEADOW, seal),
    Back(motifs.balloon, patterns.scales, OCEAN, ogee),
    Back(motifs.cherries, patterns.tartan, ROSE, pearls),
    Back(motifs.strawberry, patterns.sprigs, FOREST, seal),
    Back(motifs.sun, patterns.rays, RUST, octagram),
    Back(motifs.thirteen_stars, patterns.stripes, BANNER, pearls),
    Back(motifs.sailboat, patterns.waves, OCEAN, seal),
    Back(motifs.watermelon, patterns.chevrons, MEADOW, pearls),
    Back(motifs.shell, patterns.scales, CORAL, ogee),
    Back(motifs.anchor, patterns.stripes, NAVY, pearls),
    Back(motifs.lemon, patterns.mosaic, ICE, octagram),
    Back(motifs.ice_cream, patterns.dots, CORAL, seal),
    Back(motifs.fish, patterns.waves, LAGOON, ogee),
    Back(motifs.sunflower, patterns.guilloche, OCEAN, pearls),
    Back(motifs.wheat, patterns.chevrons, HONEY, ogee),
    Back(motifs.apple, patterns.tartan, MEADOW, seal),
    Back(motifs.grapes, patterns.sprigs, PLUM, octagram),
    Back(motifs.acorn, patterns.lattice, COCOA, ogee),
    Back(motifs.maple, patterns.tartan, CRIMSON, seal),
    Back(motifs.mushroom, patterns.sprigs, COCOA, pearls),
    Back(motifs.owl, patterns.scales, MIDNIGHT, ogee),
    Back(motifs.ghost, patterns.starry, ONYX, octagram),
    Back(motifs.pumpkin, patterns.harlequin, HAUNTED, seal),
    Back(motifs.candle, patterns.mosaic, WINE, ogee),
    Back(motifs.poppy, patterns.petals, SLATE, pearls),
    Back(motifs.lone_star, patterns.guilloche, ONYX, seal),
    Back(motifs.turkey, patterns.tartan, RUST, pearls),
    Back(motifs.bauble, patterns.quatrefoil, NAVY, ogee),
    Back(motifs.bell, patterns.lattice, FOREST, octagram),
    Back(motifs.gift, patterns.starry, ICE, pearls),
    Back(motifs.fir, patterns.knit, CRIMSON, seal),
    Back(motifs.firework, patterns.rays, MIDNIGHT, octagram),
]

# A holiday's week differs from year to year; its back is offered in whichever week holds its date.
HOLIDAYS = [
    ("valentines-day", 2, 14, motifs.sweetheart),
    ("st-patricks-day", 3, 17, motifs.shamrock),
    ("independence-day", 7, 4, motifs.thirteen_stars),
    ("halloween", 10, 31, motifs.pumpkin),
    ("christmas", 12, 25, motifs.fir),
    ("new-year", 1, 1, motifs.firework),
]


def frame(p):
    """A dark band with a fine line that steps round an ornament in each corner."""
    x, y, notch = svg.CARD_WIDTH / 2 - BORDER, svg.CARD_HEIGHT / 2 - BORDER, 36
    edge = f"M0 {y - 13}H{x - 13 - notch}A{notch} {notch} 0 0 1 {x - 13} {y - 13 - notch}V0"
    quarter = [svg.path(f"{edge}V-1H{x}V{y}H-1V{y - 13}Z", p.dark), svg.line(edge, p.accent, 3)]
    return around(2, svg.mirrored(*quarter, sparkle(x - 24, y - 24, 13, p.accent)))


def draw(back):
    p = back.palette
    middle = (svg.CARD_WIDTH / 2, svg.CARD_HEIGHT / 2)
    design = [
        svg.group(back.pattern(p.pattern), opacity=p.pattern_opacity),
        frame(p),
        back.medallion(p),
        svg.placed(0, 0, *back.motif(p), scale=1.52),
    ]
    light = radial_gradient("light", p.glow, p.glow, p.dark, r=0.88)
    ground = svg.card_shape("url(#light)", BORDER + 2)
    return svg.card(light, ground, svg.clipped("field", svg.card_shape("#000", BORDER), svg.placed(*middle, *design)))


def generate():
    for back in DEFAULT + WEEKLY:
        yield f"sprites/{back.sprite}.svg", draw(back)

    catalogue = {
        "defaultSprites": [back.sprite for back in DEFAULT],
        "weeklySprites": [back.sprite for back in WEEKLY],
        "extraSprites": [],
    }
    yield "themes/card-backs.json", json.dumps(catalogue, indent=2)

    sprites = {back.motif: back.sprite for back in WEEKLY}
    holidays = [
        {"eventId": name, "day": day, "month": month, "asset": sprites[motif]}
        for name, month, day, motif in HOLIDAYS
    ]
    yield "themes/holidays.json", json.dumps({"holidays": holidays}, indent=2)

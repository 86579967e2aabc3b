"""The art of the windows that close a hand and a game."""

import suits
import svg
from shapes import DARK_GOLD, GOLD, PALE_GOLD, around, blurred, polar, polygon, radial_gradient, vertical_gradient

RAY_COUNT = 16


def centred(width, height, *children):
    return svg.document(width, height, svg.placed(width / 2, height / 2, *children))


def ribbon(light, dark, fold, trim):
    """A band whose forked tails hang behind and below it."""
    tail = svg.path("M420-48H560L522 26L560 100H420Z", dark)
    crease = svg.path("M420 56H468L420 100Z", fold)
    band = svg.rect(-468, -94, 936, 152, "url(#cloth)", rx=10)
    shadow = blurred("soft", 7, svg.rect(-462, -84, 924, 154, "#000", opacity=0.45))
    piping = [svg.rect(-468, y, 936, 4, trim) for y in (-82, 42)]
    cloth = vertical_gradient("cloth", light, dark)
    return centred(1128, 216, cloth, svg.mirrored(tail, crease), shadow, band, *piping)


def gleam(name):
    """Polished gold, lit from the left."""
    colours = ["#d9961c", "#ffe28a", "#fbcd52", GOLD, "#e3a322", "#b97810"]
    stops = [svg.element("stop", offset=i / (len(colours) - 1), stop_color=colour) for i, colour in enumerate(colours)]
    return svg.element("linearGradient", *stops, id=name)


def trophy():
    gold, edge = "url(#gold)", {"stroke": DARK_GOLD, "stroke_width": 5, "stroke_linejoin": "round"}
    handle = "M140-196C240-226 276-130 214-66C184-36 146-18 100-8"
    bowl = "M-158-236H158C158-90 122 10 30 44H-30C-122 10-158-90-158-236Z"
    stem = "M-30 40H30C24 100 40 140 92 168H-92C-40 140-24 100-30 40Z"
    plaque = [suits.pip(suit, 44 * i - 66, 239, 30, "#6b4206") for i, suit in enumerate(suits.SUITS)]
    return centred(
        640,
        640,
        gleam("gold"),
        vertical_gradient("wood", "#5a3420", "#311a10"),
        svg.placed(
            0,
            6,
            svg.mirrored(svg.line(handle, DARK_GOLD, 38), svg.line(handle, GOLD, 28), svg.line(handle, "#ffe28a", 8)),
            svg.path(stem, gold, **edge),
            svg.path(bowl, gold, **edge),
            svg.path("M-126-208H-98C-96-130-84-66-54-16C-100-54-122-120-126-208Z", "#fff", opacity=0.45),
            svg.rect(-178, -268, 356, 40, gold, rx=20, **edge),
            svg.rect(-54, 34, 108, 30, gold, rx=15, **edge),
            suits.pip("S", 6, -106, 150, PALE_GOLD),
            suits.pip("S", 4, -111, 150, DARK_GOLD),
            svg.rect(-112, 162, 224, 32, gold, rx=12, **edge),
            svg.rect(-138, 190, 276, 96, "url(#wood)", rx=12),
            svg.rect(-160, 276, 320, 26, "#5a3420", rx=9),
            svg.rect(-98, 215, 196, 48, gold, rx=7),
            *plaque,
        ),
    )


def rays():
    radius, half_width = 512, 90 / RAY_COUNT
    whole = {"gradientUnits": "userSpaceOnUse", "cx": 0, "cy": 0, "r": radius}
    fade = radial_gradient("fade", "rgba(255,226,138,0.8)", "rgba(250,196,72,0.32)", "rgba(242,182,50,0)", **whole)
    halo = radial_gradient("halo", "rgba(255,233,166,0.6)", "rgba(242,182,50,0.2)", "rgba(242,182,50,0)")
    ray = svg.path(polygon([(0, 0), polar(radius, -half_width), polar(radius, half_width)]), "url(#fade)")
    return centred(2 * radius, 2 * radius, fade, halo, svg.circle(0, 0, 380, "url(#halo)"), around(RAY_COUNT, ray))


def cloud():
    outline = "M-176 120A80 80 0 0 1-184-38A104 104 0 0 1 6-84A82 82 0 0 1 136-32A77 77 0 1 1 176 120Z"
    eyes = svg.mirrored(svg.line("M36 20Q56 40 78 26", "#22303f", 10))
    mouth = svg.line("M-26 84Q0 60 26 84", "#22303f", 10)
    grey = vertical_gradient("grey", "#c3d0de", "#7489a0")
    return centred(550, 300, grey, svg.path(outline, "url(#grey)"), svg.placed(-8, 0, eyes, mouth))


def generate():
    sprites = {
        "ribbon-won": ribbon("#d63447", "#9c1a2b", "#560c17", GOLD),
        "ribbon-lost": ribbon("#526b85", "#34485d", "#182430", "#8ea3b8"),
        "trophy": trophy(),
        "rays": rays(),
        "confetti": centred(48, 48, svg.rect(-22, -11, 44, 22, "#fff", rx=4)),
        "cloud": cloud(),
        "raindrop": centred(48, 48, svg.path("M0-22C5-10 11-1 11 10A11 11 0 0 1-11 10C-11-1-5-10 0-22Z", "#7cc4f5")),
    }
    for name, document in sprites.items():
        yield f"sprites/results/{name}.svg", document

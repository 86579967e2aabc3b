"""The table's cloths and their catalogue: for each colour an upright cloth, a wide one and the top bar's strip."""

import json

import svg
from shapes import GOLD, radial_gradient, vertical_gradient

# From the lit middle to the corners.
FELTS = {
    "default": ("#1c8572", "#167261", "#0d5046", "#06302c"),
    "blue": ("#2a72b5", "#215f9d", "#15416f", "#0b2443"),
    "green": ("#35913f", "#2a7c35", "#1a5724", "#0d3315"),
    "purple": ("#714aa3", "#5e3b8d", "#412765", "#24143b"),
    "red": ("#a82f3b", "#902530", "#661821", "#3b0c12"),
}
GRAIN_TILE = 256


def grain():
    """Faint dark noise. Made once for a tile, since a filter over a whole cloth takes seconds."""
    noise = svg.element("feTurbulence", type="fractalNoise", baseFrequency=0.55, numOctaves=2, stitchTiles="stitch")
    tint = svg.element("feColorMatrix", values="0 0 0 0 0  0 0 0 0 0  0 0 0 0 0  0.3 0 0 0 -0.07")
    size = {"width": GRAIN_TILE, "height": GRAIN_TILE}
    fibres = svg.element("filter", noise, tint, id="fibres", x=0, y=0, width=1, height=1)
    tile = svg.element("rect", filter="url(#fibres)", **size)
    return fibres + svg.element("pattern", tile, id="grain", patternUnits="userSpaceOnUse", **size)


def cloth(colours, width, height, pixels_per_unit):
    paints = [radial_gradient("light", *colours, cy=0.48, r=0.72), grain()]
    layers = [svg.rect(0, 0, width, height, f"url(#{paint})") for paint in ("light", "grain")]
    return svg.document(width, height, *paints, *layers, data_pixels_per_unit=pixels_per_unit)


def top_bar(colours):
    width, height, piping = 256, 128, 2
    return svg.document(
        width,
        height,
        vertical_gradient("shade", colours[3], colours[3], colours[2]),
        svg.rect(0, 0, width, height, "url(#shade)"),
        svg.rect(0, 0, width, height, "#000", opacity=0.25),
        svg.rect(0, height - piping, width, piping, GOLD, opacity=0.55),
        data_border=f"0 {2 * piping} 0 0",
    )


def generate():
    for name, colours in FELTS.items():
        # Both cloths are a little larger than the camera's widest view, which is 12 units high.
        yield f"sprites/backgrounds/{name}.svg", cloth(colours, 1080, 1920, 150)
        yield f"sprites/backgrounds/{name}-thumbnail.svg", cloth(colours, 1920, 1280, 88)
        yield f"sprites/backgrounds/{name}-top-bar.svg", top_bar(colours)

    suffixes = {"sprites": "", "topHudBackgrounds": "-top-bar", "spritesThumbnails": "-thumbnail"}
    catalogue = {key: [f"backgrounds/{name}{suffix}" for name in FELTS] for key, suffix in suffixes.items()}
    yield "themes/backgrounds.json", json.dumps(catalogue, indent=2)

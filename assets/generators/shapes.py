"""Figures and paints that several generators share."""

import math

import svg

GOLD = "#f2b632"
PALE_GOLD = "#ffe9a6"
DARK_GOLD = "#a86c0c"
INK = "#16222e"


def polar(radius, degrees):
    """The point at that distance from the origin, `degrees` clockwise from straight up."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def polygon(points):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points) + "Z"


def star(tips, outer, inner):
    return polygon(polar(inner if i % 2 else outer, 180 * i / tips) for i in range(2 * tips))


def wavy_ring(radius, depth, lobes, phase=0):
    """A circle whose radius swings by `depth`, `lobes` times on the way round."""
    angles = (30 * i / lobes for i in range(12 * lobes))
    return polygon(polar(radius + depth * math.cos(math.radians(lobes * angle + phase)), angle) for angle in angles)


def sparkle(x, y, radius, fill, **attributes):
    shape = svg.path("M0-10Q1.5-1.5 10 0Q1.5 1.5 0 10Q-1.5 1.5-10 0Q-1.5-1.5 0-10Z", fill, **attributes)
    return svg.placed(x, y, shape, scale=radius / 10)


def faceted_star(radius, light, dark):
    """A five-pointed star whose every ray has a lit and a shaded side."""
    inner = radius * 0.48
    shade = svg.path(polygon([(0, 0), polar(radius, 0), polar(inner, 36)]), dark)
    return svg.path(star(5, radius, inner), light) + around(5, shade)


def around(count, *children, start=0):
    """`count` copies of the children, turned evenly about the origin."""
    return svg.group(*(svg.placed(0, 0, *children, angle=start + 360 * i / count) for i in range(count)))


def _stops(colours):
    return [svg.element("stop", offset=i / (len(colours) - 1), stop_color=colour) for i, colour in enumerate(colours)]


def vertical_gradient(name, *colours):
    return svg.element("linearGradient", *_stops(colours), id=name, x2=0, y2=1)


def radial_gradient(name, *colours, **attributes):
    return svg.element("radialGradient", *_stops(colours), id=name, **attributes)


def blurred(name, deviation, *children):
    """The children, softened. `name` must be unique in the document."""
    blur = svg.element("feGaussianBlur", stdDeviation=deviation)
    region = {"x": "-30%", "y": "-60%", "width": "160%", "height": "220%"}
    soften = svg.element("filter", blur, id=name, color_interpolation_filters="sRGB", **region)
    return soften + svg.group(*children, filter=f"url(#{name})")

"""Writes SVG text. Keyword arguments become attributes: `stroke_width=2` is `stroke-width="2"`, None is left out."""

CARD_WIDTH = 390
CARD_HEIGHT = 540
CARD_RADIUS = 30
CARD_PIXELS_PER_UNIT = 300


def number(value):
    """The shortest form with at most three decimals."""
    return f"{round(value, 3) + 0:.3f}".rstrip("0").rstrip(".")


def element(tag, *children, **attributes):
    opening = tag
    for name, value in attributes.items():
        if value is not None:
            opening += f' {name.replace("_", "-")}="{value if isinstance(value, str) else number(value)}"'
    return "\n".join([f"<{opening}>", *children, f"</{tag}>"]) if children else f"<{opening}/>"


def document(width, height, *children, **attributes):
    size = {"width": width, "height": height, "viewBox": f"0 0 {number(width)} {number(height)}"}
    return element("svg", *children, xmlns="http://www.w3.org/2000/svg", **size, **attributes) + "\n"


def group(*children, **attributes):
    return element("g", *children, **attributes)


def path(data, fill, **attributes):
    return element("path", d=data, fill=fill, **attributes)


def line(data, colour, width, **attributes):
    """An unfilled path with round ends and corners."""
    ends = {"stroke_linecap": "round", "stroke_linejoin": "round"}
    return path(data, "none", stroke=colour, stroke_width=width, **{**ends, **attributes})


def rect(x, y, width, height, fill, **attributes):
    return element("rect", x=x, y=y, width=width, height=height, fill=fill, **attributes)


def circle(x, y, radius, fill, **attributes):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **attributes)


def ellipse(x, y, radius_x, radius_y, fill, **attributes):
    return element("ellipse", cx=x, cy=y, rx=radius_x, ry=radius_y, fill=fill, **attributes)


def placed(x, y, *children, scale=1, angle=0):
    """Scales the children and turns them clockwise about their origin, then moves that to (x, y)."""
    transform = f"translate({number(x)} {number(y)})"
    if angle:
        transform += f" rotate({number(angle)})"
    if scale != 1:
        transform += f" scale({number(scale)})"
    return group(*children, transform=transform)


def mirrored(*children):
    """The children and their reflection in the line x = 0."""
    return group(*children, group(*children, transform="scale(-1 1)"))


def clipped(name, shape, *children):
    """The children as seen through `shape`. `name` must be unique in the document."""
    return group(element("clipPath", shape, id=name), group(*children, clip_path=f"url(#{name})"))


def card_shape(fill, inset=0, **attributes):
    """The card's rounded rectangle, or a concentric one `inset` pixels inside it."""
    width, height = CARD_WIDTH - 2 * inset, CARD_HEIGHT - 2 * inset
    return rect(inset, inset, width, height, fill, rx=max(CARD_RADIUS - inset, 0), **attributes)


def card(*children):
    """A whole document: a white card with a hairline edge, and the children on it."""
    edge = card_shape("none", inset=1.5, stroke="#979eab", stroke_width=3)
    paper = card_shape("#fff", inset=1)
    return document(CARD_WIDTH, CARD_HEIGHT, paper, *children, edge, data_pixels_per_unit=CARD_PIXELS_PER_UNIT)

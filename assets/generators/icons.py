"""The kit's one family of icons: white strokes on a 24-unit grid, tinted where they are used."""
import math


def ring(x, y, radius):
    return f"M{x - radius} {y}a{radius} {radius} 0 1 0 {2 * radius} 0a{radius} {radius} 0 1 0 {-2 * radius} 0Z"


def dot(x, y):
    return f"M{x} {y}v.2"


def box(x, y, width, height, radius=2):
    across, down, turn = width - 2 * radius, height - 2 * radius, f"a{radius} {radius} 0 0 1"
    return (f"M{x + radius} {y}h{across}{turn} {radius} {radius}v{down}{turn} {-radius} {radius}"
            f"h{-across}{turn} {-radius} {-radius}v{-down}{turn} {radius} {-radius}Z")


def around(count, corners):
    """A closed outline that repeats `corners`, each (degrees from the top, radius), `count` times."""
    points = [(math.radians(360 * turn / count + degrees), radius)
              for turn in range(count) for degrees, radius in corners]
    return "M" + "L".join(f"{12 + r * math.sin(a):.2f} {12 - r * math.cos(a):.2f}" for a, r in points) + "Z"


STAR = around(5, [(0, 9.6), (36, 4.6)])
CIRCLE = ring(12, 12, 9)

OUTLINES = {
    "apps": box(4, 4, 6.5, 6.5, 1.5) + box(13.5, 4, 6.5, 6.5, 1.5) + box(4, 13.5, 6.5, 6.5, 1.5)
        + "M16.75 13.5v6.5M13.5 16.75h6.5",
    "attach": "M16.5 8v8a4.5 4.5 0 0 1-9 0V6.5a3 3 0 0 1 6 0v9a1.5 1.5 0 0 1-3 0V8",
    "back": "M15 5l-7 7 7 7",
    "bell": "M4.5 17.5h15c-1.5-1.5-2-3-2-7.5a5.5 5.5 0 0 0-11 0c0 4.5-.5 6-2 7.5ZM10.5 21h3M12 3v1.5",
    "book": "M12 6.5C10 4.8 7 4.5 3 4.8v13.5c4-.3 7 0 9 1.7c2-1.7 5-2 9-1.7V4.8c-4-.3-7 0-9 1.7V20",
    "calendar": box(3.5, 5, 17, 15.5) + "M3.5 10h17M8 3v4M16 3v4" + dot(8.5, 15) + dot(12, 15) + dot(15.5, 15),
    "camera": box(3, 7, 18, 13) + ring(12, 13.5, 3.2) + "M8.5 7l1.2-3h4.6l1.2 3",
    "card-back": box(5, 3, 14, 18) + "M12 7.5l3.2 4.5-3.2 4.5L8.8 12Z",
    "cards": box(9, 3.5, 11.5, 16, 2) + "M5.8 6.8L4.3 7.2a1.8 1.8 0 0 0-1.3 2.2l2.6 10M14.75 8.5l2.2 3-2.2 3-2.2-3Z",
    "chart": "M5.5 20v-7M12 20V4.5M18.5 20V9",
    "chat": "M6 4.5h12a3 3 0 0 1 3 3V14a3 3 0 0 1-3 3h-6.5L7 20.5V17H6a3 3 0 0 1-3-3V7.5a3 3 0 0 1 3-3Z",
    "check": "M5 12.5l4.7 4.7L19 7.5",
    "clock": CIRCLE + "M12 7v5l3.3 2",
    "close": "M6 6l12 12M18 6L6 18",
    "copy": box(9, 9, 11.5, 11.5) + "M15 5.5a2 2 0 0 0-2-2H5.5a2 2 0 0 0-2 2V13a2 2 0 0 0 2 2",
    "delete": "M4 6.5h16M9 6.5V3.5h6v3M6 6.5l1 14h10l1-14M10.2 10.5v6M13.8 10.5v6",
    "document": "M14 3H7a2 2 0 0 0-2 2v14a2 2 0 0 0 2 2h10a2 2 0 0 0 2-2V8ZM14 3v5h5M9 13h6M9 17h4",
    "down": "M5 9l7 7 7-7",
    "download": "M12 4v11M7 10.5l5 5 5-5M5 20h14",
    "edit": "M4 20l1-4.5L16.5 4a2.5 2.5 0 0 1 3.5 3.5L8.5 19ZM14.5 6l3.5 3.5",
    "flag": "M5.5 21V4M5.5 4.5H19l-3 4.5 3 4.5H5.5",
    "flame": "M12.5 3c.5 4 6 6 6 11.5a6.5 6.5 0 0 1-13 0c0-2 1-3.6 2.3-4.8c.3 1.3 1 2 1.7 2.3C9.3 8 10.5 5 12.5 3Z",
    "forward": "M9 5l7 7-7 7",
    "globe": CIRCLE + "M3 12h18M12 3c-5 5-5 13 0 18c5-5 5-13 0-18",
    "help": CIRCLE + "M9.3 9.5a2.7 2.7 0 1 1 4.2 2.25c-1 .65-1.5 1.05-1.5 1.95" + dot(12, 17),
    "image": box(3, 4, 18, 16) + ring(8.5, 9.5, 1.2) + "M4 18l5-4 3 2.5 4.5-5 4.5 4.5",
    "info": CIRCLE + "M12 11.5V16.5" + dot(12, 8),
    "mail": box(3, 5, 18, 14) + "M3.5 7.5l8.5 6 8.5-6",
    "menu": "M4 6.5h16M4 12h16M4 17.5h16",
    "people": ring(9, 8.5, 3.3)
        + "M2.5 19.5c.5-3.2 3-4.7 6.5-4.7s6 1.5 6.5 4.7M15.8 5.4a3.3 3.3 0 0 1 0 6.2M18.2 15.2c1.8.7 3 2.1 3.3 4.3",
    "person": ring(12, 8, 4) + "M4.5 20.5c.6-3.8 3.6-5.5 7.5-5.5s6.9 1.7 7.5 5.5",
    "play": "M8 5v14l11-7Z",
    "plus": "M12 5v14M5 12h14",
    "refresh": "M19.5 14.5a8 8 0 1 1-1.3-7.5L20 9M20 4v5h-5",
    "search": ring(10.5, 10.5, 6.5) + "M15.5 15.5l5 5",
    "settings": around(8, [(-14, 7.2), (-9, 9.6), (9, 9.6), (14, 7.2)]) + ring(12, 12, 3),
    "share": ring(6, 12, 2.6) + ring(18, 5.5, 2.6) + ring(18, 18.5, 2.6) + "M8.3 10.75l7.4-4M8.3 13.25l7.4 4",
    "shield": "M12 3l7.5 2.8v5.7c0 4.5-3 7.8-7.5 9.5c-4.5-1.7-7.5-5-7.5-9.5V5.8ZM9 12l2.2 2.2L15.2 10",
    "sound": "M3.5 9.5H7L12 5v14l-5-4.5H3.5ZM15.7 9a4.5 4.5 0 0 1 0 6M18.5 6.2a8.5 8.5 0 0 1 0 11.6",
    "spade": "M12 3.5c3 3.8 8 6 8 10.2a4.1 4.1 0 0 1-8 1.2a4.1 4.1 0 0 1-8-1.2c0-4.2 5-6.4 8-10.2ZM12 15v6M9.5 21h5",
    "spinner": "M12 3a9 9 0 1 1-9 9",
    "star": STAR,
    "trophy": "M7.5 4h9v5.5a4.5 4.5 0 0 1-9 0ZM7.5 6H4c0 3 1 5 4 5.3M16.5 6H20c0 3-1 5-4 5.3M12 14v6M8 20h8",
    "up": "M5 15l7-7 7 7",
    "warning": "M12 3.8L21.5 20h-19ZM12 10v4" + dot(12, 17),
}
SOLIDS = {"star-filled": STAR}


def icon(path, fill):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="192" height="192" viewBox="0 0 24 24">'
            f'<path d="{path}" fill="{fill}" stroke="#fff" stroke-width="2" stroke-linecap="round" '
            'stroke-linejoin="round"/></svg>')


def generate():
    for paths, fill in ((OUTLINES, "none"), (SOLIDS, "#fff")):
        for name, path in paths.items():
            yield f"sprites/icons/{name}.svg", icon(path, fill)

"""The emblems in the middle of the card backs. Each takes a palette and fits a circle of radius 55 on a dark ground."""

from shapes import around, faceted_star, sparkle, star, wavy_ring
from suits import pip
from svg import circle, ellipse, group, line, mirrored, path, placed, rect

RED = "#ee4b4b"
GREEN = "#5cc272"
ORANGE = "#f68b24"
BROWN = "#b9783f"
PINK = "#ff9dbb"


def _engraved(suit, p):
    return [pip(suit, 0, 0, 88, p.accent), pip(suit, 0, 0, 62, "none", stroke=p.dark, stroke_width=4)]


def spade(p):
    return _engraved("S", p)


def heart(p):
    return _engraved("H", p)


def club(p):
    return _engraved("C", p)


def diamond(p):
    return _engraved("D", p)


def four_suits(p):
    return [
        placed(0, 0, pip(suit, 0, -30, 42, p.accent if i % 2 else p.light), angle=90 * i)
        for i, suit in enumerate("SHCD")
    ]


def rosette(p):
    petal = "M0-10C14-22 12-38 0-54C-12-38-14-22 0-10Z"
    return [
        around(8, path(petal, p.accent), start=22.5),
        around(8, path(petal, p.light, stroke=p.dark, stroke_width=2.5)),
        circle(0, 0, 8, p.accent),
    ]


def crown(p):
    return [
        path("M-36 18L-44-22L-20-2L0-36L20-2L44-22L36 18Z", p.accent),
        rect(-36, 23, 72, 11, p.light, rx=3),
        mirrored(circle(44, -25, 5, p.light)),
        circle(0, -40, 6, p.light),
        pip("D", 0, 1, 20, p.dark),
    ]


def compass(p):
    ray = path("M0-55L10-10L0 0Z", p.accent) + path("M0-55L-10-10L0 0Z", p.light)
    return [
        circle(0, 0, 35, "none", stroke=p.accent, stroke_width=2.5),
        around(4, placed(0, 0, ray, scale=0.75), start=45),
        around(4, ray),
        circle(0, 0, 4, p.dark),
    ]


def lone_star(p):
    return [faceted_star(53, p.light, p.accent)]


def snowflake(p):
    arm = line("M0-12V-52M-10-46L0-37L10-46M-14-33L0-22L14-33", p.light, 4.5)
    return [around(6, arm), path(star(6, 15, 9), p.accent), around(6, circle(0, -44, 2.5, p.accent), start=30)]


def snowman(p):
    return [
        circle(0, 25, 27, p.light),
        circle(0, -14, 19, p.light),
        rect(-12, -52, 24, 22, p.accent, rx=3),
        line("M-20-30H20", p.accent, 5),
        line("M-15 2Q0 9 15 2M11 5L15 21", RED, 7),
        mirrored(circle(7, -18, 2.3, p.dark), line("M26 13L46-2M39 3L39-6", BROWN, 3)),
        path("M-1-14L13-10L-1-8Z", ORANGE),
        circle(0, 22, 2.6, p.dark),
        circle(0, 34, 2.6, p.dark),
    ]


def moon(p):
    return [
        path("M4-47A47 47 0 1 0 44 17A38 38 0 0 1 4-47Z", p.accent),
        sparkle(21, -13, 14, p.light),
        sparkle(41, -26, 7, p.light),
    ]


def mountain(p):
    return [
        circle(27, -28, 11, p.accent),
        path("M0 30L24-10L48 30Z", p.glow),
        path("M-48 30L-10-38L28 30Z", p.accent),
        path("M-10-38L5-11L-4-16L-10-7L-17-16L-25-11Z", "#fff"),
        line("M-32 40H32", p.light, 3),
    ]


def mug(p):
    return [
        line("M22 0H31A12 12 0 0 1 31 24H20", p.accent, 6),
        path("M-32-10H26V18Q26 38 6 38H-12Q-32 38-32 18Z", p.accent),
        pip("H", -3, 13, 22, p.dark),
        line("M-28 45H22", p.light, 4),
        *(line(f"M{x}-19c-8-9 8-15 0-25", p.light, 3.5) for x in (-17, -3, 11)),
    ]


def sweetheart(p):
    return [
        line("M-42 32L42-30M-42 32h-9M-42 32l-2 9M-35 27h-10M-35 27l-2 9", p.accent, 3.5),
        placed(43, -31, path("M0-11L8 6H-8Z", p.accent), angle=54),
        pip("H", 0, 4, 74, PINK),
        line("M-27-12Q-26-22-17-23", "#fff", 4),
    ]


def lantern(p):
    ribs = [ellipse(0, -8, width, 29, "none", stroke=p.accent, stroke_width=2) for width in (11, 26)]
    return [
        ellipse(0, -8, 39, 30, RED),
        *ribs,
        rect(-15, -42, 30, 8, p.accent, rx=2),
        rect(-15, 18, 30, 8, p.accent, rx=2),
        line("M0-53V-42M0 26V52M0 34L-7 50M0 34L7 50", p.accent, 3),
    ]


def key(p):
    bow = around(4, circle(0, -12, 9, "none", stroke=p.accent, stroke_width=5))
    shaft = line("M0-6V50M-7 1H7M0 46H15M0 35H12", p.accent, 6)
    return [
        placed(0, 0, placed(0, -28, bow), shaft, angle=35),
        sparkle(-30, -18, 9, p.light),
        sparkle(30, 22, 7, p.light),
    ]


def feather(p):
    vane = path("M0-54C34-36 34 10 0 36C-34 10-34-36 0-54Z", p.light)
    eye = [ellipse(0, -17, 14, 18, p.accent), ellipse(0, -14, 9, 11, p.glow), circle(0, -12, 5, p.dark)]
    barbs = mirrored(line("M0 26L17 11M0 14L23-4", p.dark, 2))
    return [placed(0, 0, vane, barbs, line("M0 0V53", p.accent, 3.5), *eye, angle=25)]


def kite(p):
    return [
        line("M-5 22C-6 44-20 28-33 40", p.light, 2.5),
        placed(8, -14, path("M0-38L28-8L0 40L-28-8Z", p.light), path("M0-38L28-8H-28L0 40Z", p.accent), angle=20),
        path("M-21 27L-13 43L-9 33L-25 37Z", p.accent),
    ]


def shamrock(p):
    leaf = pip("H", 0, -23, 45, GREEN, stroke=p.dark, stroke_width=4) + line("M0-7V-25", p.dark, 2)
    return [line("M0 0Q0 34 12 50", GREEN, 6), placed(0, -4, *(placed(0, 0, leaf, angle=a) for a in (-104, 104, 0)))]


def umbrella(p):
    return [
        line("M0-50V36A9 9 0 0 1-18 36", p.light, 4.5),
        path("M-47 2A47 45 0 0 1 47 2Q32-10 16 2Q0-10-16 2Q-32-10-47 2Z", p.accent),
        path("M0-43Q17-28 16 2Q0-10-16 2Q-17-28 0-43Z", p.light),
        line("M24 16v7M36 12v7M-30 13v7M17 32v7", p.light, 3),
    ]


def egg(p):
    return [
        path("M0-49C22-49 37-12 37 11A37 37 0 0 1-37 11C-37-12-22-49 0-49Z", p.light),
        line("M-30 7l10-9l10 9l10-9l10 9l10-9l10 9", p.glow, 5),
        line("M-23-20Q0-13 23-20M-30 21Q0 30 30 21", PINK, 6),
        *(circle(x, y, 3.5, p.glow) for x, y in ((-8, -32), (8, -32), (-13, 36), (0, 38), (13, 36))),
    ]


def tulip(p):
    return [
        line("M0 0V50", GREEN, 5),
        mirrored(path("M2 48Q6 18 36 10Q34 42 2 48Z", GREEN)),
        path("M0-53Q22-32 0-6Q-22-32 0-53Z", p.light),
        path("M-25-44Q-6-40 0-24Q6-40 25-44C30-10 16 4 0 4C-16 4-30-10-25-44Z", PINK),
    ]


def blossom(p):
    petal = path("M0-4C-27-20-23-44-7-51L0-43L7-51C23-44 27-20 0-4Z", PINK, stroke=p.dark, stroke_width=2)
    return [
        around(5, petal),
        around(5, line("M0 0V-22", "#fff", 2), circle(0, -24, 3, "#fff")),
        circle(0, 0, 7, p.accent),
    ]


def leaf(p):
    veins = line("M0-32V40M0-10l11-12M0-10l-11-12M0 7l18-17M0 7l-18-17M0 24l19-17M0 24l-19-17", p.dark, 2.5)
    return [
        placed(
            0,
            0,
            path("M0-54C38-24 38 24 0 40C-38 24-38-24 0-54Z", p.accent),
            veins,
            line("M0 40V53", p.accent, 4),
            angle=28,
        ),
    ]


def rainbow(p):
    colours = {45: RED, 37: ORANGE, 29: "#ffd93b", 21: GREEN}
    arcs = [line(f"M-{radius} 10A{radius} {radius} 0 0 1 {radius} 10", colour, 8) for radius, colour in colours.items()]
    return [*arcs, mirrored(circle(32, 15, 13, "#fff"), rect(12, 13, 40, 17, "#fff", rx=8.5))]


def butterfly(p):
    wings = [
        path("M4-2C10-30 34-42 45-33C52-20 38 2 4 2Z", p.accent),
        path("M4 5C34 2 43 20 34 34C22 44 8 28 4 5Z", p.light),
        circle(31, -20, 6, p.dark),
        circle(24, 21, 4, p.dark),
        line("M1-16Q4-32 12-38", p.light, 2),
    ]
    return [mirrored(*wings), ellipse(0, 4, 4, 23, p.light, stroke=p.dark, stroke_width=1.5)]


def daisy(p):
    return [around(14, ellipse(0, -34, 6.5, 18, p.light)), circle(0, 0, 14, p.accent)]


def bee(p):
    return [
        mirrored(placed(29, -4, ellipse(0, 0, 23, 11, p.light), angle=-22), line("M4-32Q7-45 16-46", p.accent, 2.5)),
        path("M0-16C27-16 25 30 0 48C-25 30-27-16 0-16Z", p.accent, stroke=p.dark, stroke_width=2),
        line("M-18 2H18M-18 16H18M-13 30H13", p.dark, 6),
        circle(0, -25, 11, p.accent, stroke=p.dark, stroke_width=2),
    ]


def ladybird(p):
    spots = [circle(x, y, radius, "#20141a") for x, y, radius in ((15, -8, 6), (24, 12, 6), (11, 28, 5))]
    return [
        mirrored(line("M6-40Q10-50 18-49M32-8l12-7M36 12h12M28 30l10 9", p.light, 3)),
        circle(0, -27, 16, p.light),
        circle(0, 9, 37, RED),
        line("M0-27V45", "#20141a", 2.5),
        mirrored(*spots),
    ]


def balloon(p):
    return [
        line("M-11 22L-7 38M11 22L7 38", p.light, 2),
        rect(-10, 36, 20, 14, BROWN, rx=3),
        path("M-12 24C-56-14-34-52 0-52C34-52 56-14 12 24Z", p.accent),
        path("M-7 24C-30-14-22-52 0-52C22-52 30-14 7 24Z", p.light),
        path("M-2 24C-10-14-8-52 0-52C8-52 10-14 2 24Z", RED),
    ]


def cherries(p):
    return [
        line("M-22 8Q-16-24 6-42Q8-14 21 12", GREEN, 3.5),
        path("M6-42Q30-48 40-24Q16-20 6-42Z", GREEN),
        circle(-22, 20, 19, RED),
        circle(21, 25, 19, RED),
        line("M-33 18q1-7 7-9M10 23q1-7 7-9", "#fff", 3),
    ]


def strawberry(p):
    seeds = [ellipse(x, y, 1.8, 3, "#ffe9a6") for x, y in ((0, -2), (20, -4), (10, 11), (0, 23), (15, 24), (0, 38))]
    return [
        path("M0-28C46-40 46 14 0 51C-46 14-46-40 0-28Z", RED),
        mirrored(*seeds),
        path("M0-36L26-40L17-30L30-20L10-22L0-11L-10-22L-30-20L-17-30L-26-40Z", GREEN),
        line("M0-34Q0-46 6-51", GREEN, 5),
    ]


def sun(p):
    return [
        around(12, path("M-6-32L0-55L6-32Z", p.accent)),
        around(12, line("M0-35V-43", p.light, 2.5), start=15),
        circle(0, 0, 27, p.accent),
        circle(0, 0, 20, p.light),
    ]


def thirteen_stars(p):
    return [around(13, placed(0, -46, path(star(5, 9.5, 3.8), p.light))), faceted_star(30, RED, "#b3202e")]


def sailboat(p):
    return [
        path("M3-50Q34-20 38 14H3Z", p.light),
        path("M-4-38V14H-37Z", p.accent),
        path("M-42 20H42L28 36H-28Z", RED),
        line("M-28 44q7 6 14 0q7 6 14 0q7 6 14 0q7 6 14 0", p.light, 3),
    ]


def watermelon(p):
    seeds = [placed(0, 0, ellipse(0, 23, 2.2, 4, "#20141a"), angle=angle) for angle in (-62, -31, 0, 31, 62)]
    halves = [path(f"M-{r} 0A{r} {r} 0 0 0 {r} 0Z", fill) for r, fill in ((50, GREEN), (43, "#f4fbe4"), (38, RED))]
    return [placed(-5, -15, *halves, *seeds, angle=-18)]


def shell(p):
    rib = path("M0 0L-10-62A10.5 10.5 0 0 1 10-62Z", p.light, stroke=p.dark, stroke_width=2)
    return [
        path("M-19 42L-13 22H13L19 42Z", p.accent),
        placed(0, 32, *(placed(0, 0, rib, angle=a, scale=1.08 - abs(a) / 230) for a in (-48, 48, -32, 32, -16, 16, 0))),
    ]


def anchor(p):
    return [
        circle(0, -41, 8, "none", stroke=p.light, stroke_width=5),
        line("M0-32V45M-18-20H18M-37 14Q-30 42 0 45Q30 42 37 14", p.light, 7),
        mirrored(path("M40 0L47 24L25 17Z", p.accent)),
    ]


def lemon(p):
    return [
        circle(0, 0, 50, "#ffd93b"),
        circle(0, 0, 44, "#fffbe0"),
        around(
            8,
            path("M0-8L-11-36Q0-40 11-36Z", "#ffd93b", stroke="#ffd93b", stroke_width=3, stroke_linejoin="round"),
        ),
    ]


def ice_cream(p):
    cone = [path("M-21 0H21L0 53Z", p.accent), line("M-12 6L8 26M2 6L13 16M12 6L-8 26M-2 6L-13 16", BROWN, 2)]
    scoop = [circle(0, -17, 24, PINK), *(circle(x, -1, 8, PINK) for x in (-19, -6, 6, 19))]
    return [
        *cone,
        *scoop,
        path("M-23-24A24 24 0 0 1 23-24Q15-14 8-23Q0-10-8-23Q-15-14-23-24Z", p.light),
        circle(0, -46, 7, RED),
    ]


def fish(p):
    return [
        path("M-22 0L-49-20Q-41 0-49 20ZM-8-18L0-36L20-20ZM-4 18L2 33L16 20Z", p.light),
        path("M-32 0C-6-34 32-30 50 0C32 30-6 34-32 0Z", p.accent),
        circle(32, -5, 3.5, p.dark),
        line("M20-15Q12 0 20 15M5-12Q-1 0 5 12M-8-8Q-12 0-8 8", p.dark, 2.5),
    ]


def sunflower(p):
    petal = "M0-18Q13-36 0-55Q-13-36 0-18Z"
    return [
        around(12, path(petal, ORANGE), start=15),
        around(12, path(petal, "#ffd23f")),
        circle(0, 0, 22, "#5a3418"),
        around(12, circle(0, -16, 2, BROWN)),
        around(6, circle(0, -8, 2, BROWN)),
    ]


def wheat(p):
    grains = [path(f"M2 {y}q1-17 17-21q1 17-17 21Z", p.accent) for y in (-14, 1, 16, 31)]
    ear = group(line("M0-24V52", p.light, 3), mirrored(*grains), path("M0-26Q-11-39 0-54Q11-39 0-26Z", p.accent))
    return [mirrored(placed(28, 12, ear, scale=0.55, angle=28)), ear]


def apple(p):
    return [
        line("M0-20Q-1-36-8-44", BROWN, 4.5),
        path("M2-30Q6-50 28-48Q24-28 2-30Z", GREEN),
        path("M0-20C40-40 54 6 28 38Q16 50 0 43Q-16 50-28 38C-54 6-40-40 0-20Z", RED),
        line("M-28 4Q-28-9-18-12", "#fff", 4),
    ]


def grapes(p):
    berries = [
        circle(19 * i - 9.5 * (3 - row), 17 * row - 12, 10.5, p.pattern, stroke=p.dark, stroke_width=2)
        for row in range(4) for i in range(4 - row)
    ]
    return [line("M0-20Q0-38-10-46", BROWN, 4.5), path("M1-27Q8-52 34-42Q26-20 1-27Z", GREEN), *berries]


def acorn(p):
    return [
        placed(
            0,
            0,
            path("M-27-6H27C29 24 14 40 0 49C-14 40-29 24-27-6Z", p.accent),
            line("M0-34Q0-45 7-49", BROWN, 6),
            path("M-35-6C-37-44 37-44 35-6Z", BROWN),
            line("M-24-14l8-10l8 10l8-10l8 10l8-10l8 10", p.dark, 2),
            line("M-17 4Q-16 18-9 27", p.light, 3.5),
            angle=14,
        ),
    ]


def maple(p):
    half = "M-1-53L10-33L19-37L15-8L28-21L32-13L46-16L41 1L48 6L23 25L26 34L-1 29Z"
    return [
        mirrored(path(half, p.accent)),
        line("M0-28V30M0 20L28 0M0 20L-28 0", p.dark, 2),
        line("M0 30V50", p.accent, 4),
    ]


def mushroom(p):
    spots = [circle(x, y, radius, "#fff") for x, y, radius in ((-24, -11, 6), (-4, -27, 7), (21, -16, 7), (0, -5, 4))]
    return [path("M-11 0H11L16 38Q0 48-16 38Z", p.light), path("M-46 2C-44-58 44-58 46 2Q0 14-46 2Z", RED), *spots]


def owl(p):
    face = [
        circle(15, -16, 14, p.light),
        circle(15, -16, 6.5, p.dark),
        line("M30 4Q18 20 22 36", p.dark, 2.5),
        line("M9 43V49", p.light, 5),
    ]
    return [
        path("M-32-44Q0-28 32-44C42 10 34 45 0 45C-34 45-42 10-32-44Z", p.accent),
        mirrored(*face),
        path("M-5-5H5L0 7Z", p.dark),
        line("M-12 17q6 6 12 0q6 6 12 0M-6 28q6 6 12 0", p.dark, 2),
    ]


def ghost(p):
    sheet = "M-32 42V-14A32 34 0 0 1 32-14V42Q24 26 16 40Q8 52 0 38Q-8 26-16 40Q-24 50-32 42Z"
    arm = path("M30-4Q42-6 49-16Q52 10 30 18Z", p.light)
    return [path(sheet, p.light), mirrored(arm, ellipse(12, -16, 5, 7.5, p.dark)), ellipse(0, 4, 6, 8, p.dark)]


def pumpkin(p):
    lobes = [ellipse(x, 6, 23, 36, ORANGE, stroke="#c75c0c", stroke_width=2) for x in (-25, 25, 0)]
    grin = "M-28 14L-14 19L-10 25L-5 20H5L10 25L14 19L28 14Q20 36 4 35L0 29L-4 35Q-20 36-28 14Z"
    return [line("M0-28Q0-42 9-45", GREEN, 8), *lobes, mirrored(path("M8 2L18-14L28 2Z", p.dark)), path(grin, p.dark)]


def candle(p):
    return [
        placed(0, -30, around(8, line("M0-21V-25", p.accent, 2.5), start=22.5)),
        rect(-11, -8, 22, 46, p.light, rx=3),
        path("M0-47C14-30 11-14 0-14C-11-14-14-30 0-47Z", p.accent),
        path("M-32 36H32Q26 48 0 48Q-26 48-32 36Z", p.accent),
    ]


def poppy(p):
    petal = path("M0 0C-50-26-24-50 0-48C24-50 50-26 0 0Z", RED, stroke="#a81f2b", stroke_width=2)
    return [around(4, petal, start=45), circle(0, 0, 16, "#20141a"), around(10, circle(0, -11, 1.7, p.light))]


def turkey(p):
    plume = "M0 0C-19-30-14-56 0-60C14-56 19-30 0 0Z"
    plumes = [path(plume, colour, stroke=p.dark, stroke_width=2) for colour in (ORANGE, RED)]
    tail = [placed(0, 12, plumes[i % 2], angle=28 * i, scale=1 - abs(i) / 22) for i in (-3, 3, -2, 2, -1, 1, 0)]
    return [
        *tail,
        circle(0, 24, 24, BROWN, stroke=p.dark, stroke_width=2),
        ellipse(0, 0, 13, 18, p.light),
        mirrored(circle(5, -6, 2.2, p.dark)),
        ellipse(3, 9, 3, 7, RED),
        path("M-5-1H5L0 8Z", ORANGE),
    ]


def bauble(p):
    cap = [circle(0, -45, 6, "none", stroke=p.accent, stroke_width=3), rect(-9, -40, 18, 14, p.accent, rx=2)]
    return [
        *cap,
        circle(0, 10, 39, RED),
        line("M-33-6Q0 2 33-6M-34 25Q0 33 34 25", p.accent, 4),
        *(sparkle(x, y, 8, p.light) for x, y in ((-22, 11), (0, 13.5), (22, 11))),
    ]


def bell(p):
    return [
        circle(0, 37, 9, p.light),
        path("M0-36C32-36 20 10 40 26V33H-40V26C-20 10-32-36 0-36Z", p.accent),
        line("M-30 20H30", p.dark, 2.5),
        mirrored(path("M0-38C24-62 32-22 0-38Z", RED)),
        circle(0, -38, 5, RED),
    ]


def gift(p):
    return [
        rect(-31, -2, 62, 42, p.light, rx=3),
        rect(-37, -20, 74, 15, p.light, rx=3),
        rect(-7, -20, 14, 60, RED),
        mirrored(line("M0-22C10-54 42-32 0-22", RED, 6)),
    ]


def fir(p):
    lights = [(5, -14, RED), (-10, 3, "#fff"), (12, 8, p.accent), (-19, 27, RED), (1, 23, "#fff"), (20, 28, RED)]
    baubles = [circle(x, y, 3.6, fill) for x, y, fill in lights]
    return [
        rect(-6, 34, 12, 16, BROWN),
        mirrored(path("M-0.5-40L21-12H11L31 12H19L40 36H-0.5Z", GREEN)),
        *baubles,
        placed(0, -42, path(star(5, 13, 6), p.accent)),
    ]


def firework(p):
    return [
        around(12, path("M0-10L-3.5-40A3.5 3.5 0 0 1 3.5-40Z", p.accent), circle(0, -51, 2.5, p.light)),
        around(12, line("M0-24V-31", p.light, 2), sparkle(0, -44, 5, PINK), start=15),
        path(wavy_ring(5, 1, 6), p.light),
    ]

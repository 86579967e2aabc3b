"""The ways in which a stored or remote value is damaged. Each function gives the damaged copies by name."""

import base64
import json

from harness import encode

GARBAGE = b"\xff\xfe\x00{]garbage%s{0}\\\x80\n"
INT32 = [2**31 - 1, -(2**31), -1]
EXTREMES = [*INT32, 2**63 - 1, -(2**63), 3e38]
EXTREME_DATES = ["0001-01-01T00:00:00Z", "9999-12-31T23:59:59Z"]
OTHER_TYPES = [None, 7, "text", [[], None], {"a": {}}]
# What may stand where the preferences keep a number, beside numbers out of its range.
OTHER_ENTRIES = {"half": 1.5, "text": "1", "blob": b"\x01", "null": None, "infinity": float("inf")}


def _parse(content):
    try:
        return json.loads(content)
    except ValueError:
        return None


def _is_number(value):
    return type(value) in (int, float)


def _members(value, path=()):
    """Every value inside a document, with the way to it."""
    children = value.items() if isinstance(value, dict) else enumerate(value) if isinstance(value, list) else ()
    for step, child in children:
        yield (*path, step), child
        yield from _members(child, (*path, step))


def _replace(content, paths, value):
    document = json.loads(content)
    for *steps, last in paths:
        parent = document
        for step in steps:
            parent = parent[step]
        parent[last] = value
    return json.dumps(document).encode()


def whole(content):
    """Garbage, a cut-off copy, the wrong type, and extreme values for all numbers at once."""
    copies = {"garbage": GARBAGE, "cut off": content[: len(content) // 2]}
    copies |= {f"the value {json.dumps(other)}": json.dumps(other).encode() for other in OTHER_TYPES}
    numbers = [path for path, value in _members(_parse(content)) if _is_number(value)]
    if numbers:
        copies |= {f"numbers {n}": _replace(content, numbers, n) for n in EXTREMES}
    elif content.isdigit():
        copies |= {f"the number {n}": str(n).encode() for n in EXTREMES}
    elif not content.isascii():
        copies |= {f"words {word.hex()}": word * (len(content) // 4) for word in (b"\xff" * 4, b"\xff\xff\xff\x7f")}
    return copies


def members(content):
    """One member at a time, since a reader gives up at the first that does not fit."""
    copies = {}
    for path, value in _members(_parse(content)):
        if _is_number(value):
            others = [*EXTREMES, 0]
        elif isinstance(value, bool):
            others = [not value]
        elif isinstance(value, str):
            # Enumerations are read from numbers too, and a member that may be empty from null.
            others = EXTREME_DATES if value[:4].isdigit() else ["", 1, 99, None]
        else:
            others = [None, type(value)()]
        copies |= {f"{'.'.join(map(str, path))} = {other!r}": _replace(content, [path], other) for other in others}
    return copies


def entry(value, damage):
    """For an entry of the preferences: a number, a plain text, or a record in Base64."""
    if isinstance(value, str):
        try:
            content = base64.b64decode(value, validate=True)
            copies = {name: encode(copy) for name, copy in damage(content).items()} if content.isascii() else {}
        except ValueError:
            copies = {}
        copies = copies or damage(value.encode())
        if value[:4].isdigit() and "T" in value:
            copies |= {date: date for date in EXTREME_DATES}
    else:
        copies = {f"the number {n}": type(value)(n) for n in INT32}
        copies |= {f"the entry {name}": other for name, other in OTHER_ENTRIES.items()}
    if damage is whole:
        copies |= {"raw garbage": GARBAGE, "a float": 3e38}
        copies |= {"an integer": 1, "raw cut off": value[:-3]} if isinstance(value, str) else {}
    return copies

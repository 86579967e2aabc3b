#!/usr/bin/env python3
"""Builds the folder of assets that the game loads from the folder of their sources.

- A plain file is copied.
- A module in `generators/` that defines `generate()` yields `(path, text or bytes)` pairs, which count as source files.
- `sprites/**/NAME.svg` becomes `NAME.png`, `NAME@2.png` (half the size), `NAME@4.png`... and a row of
  `sprites/index.json`. The root element's `data-pixels-per-unit`, `data-pivot` ("x y", from the bottom left) and
  `data-border` ("left bottom right top", in pixels) fill in the row.

Only what changed is built again. Change is told by content, so the output folder may be copied or moved.
"""

import argparse
import concurrent.futures
import fcntl
import hashlib
import importlib
import json
import math
import os
import subprocess
import sys
from pathlib import Path
from xml.etree import ElementTree

GENERATORS = "generators"
SPRITES = "sprites/"
INDEX = "sprites/index.json"
STAMPS = ".stamps.json"
SMALLEST_LEVEL = 32  # pixels along the longer side


class AssetError(Exception):
    """A fault in the sources, told to the user without a traceback."""


def digest(*contents):
    return hashlib.sha256(b"".join(hashlib.sha256(content).digest() for content in contents)).hexdigest()


def read_sources(folder):
    """The content of every source file below `folder`, by relative path."""
    files = {}
    for file in sorted(folder.rglob("*")):
        path = file.relative_to(folder)
        if file.is_file() and not any(part.startswith(".") or part == "__pycache__" for part in path.parts):
            files[path.as_posix()] = file.read_bytes()
    return files


def write_file(file, content):
    """Replaces the file in one step, since a running game may be reading it."""
    file.parent.mkdir(parents=True, exist_ok=True)
    temporary = file.with_name(f".{file.name}.tmp")
    temporary.write_bytes(content)
    temporary.replace(file)


def run_generator(module_file):
    sys.dont_write_bytecode = True
    sys.path.insert(0, str(module_file.parent))
    generate = getattr(importlib.import_module(module_file.stem), "generate", list)
    return [(path, content.encode() if isinstance(content, str) else bytes(content)) for path, content in generate()]


def run_generators(folder):
    files = {}
    with concurrent.futures.ProcessPoolExecutor() as pool:
        for pairs in pool.map(run_generator, sorted(folder.glob("*.py"))):
            for path, content in pairs:
                if path in files:
                    raise AssetError(f"{path} is generated twice")
                files[path] = content
    return files


def describe_sprite(path, svg):
    """The sprite's row of the index."""

    def numbers(attribute, count, default=""):
        values = [float(word) for word in root.get(attribute, default).replace(",", " ").replace("px", "").split()]
        if len(values) != count:
            raise ValueError(f"{attribute} needs {count} number(s)")
        return [int(value) if value.is_integer() else value for value in values]

    try:
        root = ElementTree.fromstring(svg)
        width, height = (math.ceil(numbers(side, 1)[0]) for side in ("width", "height"))
        return {
            "Width": width,
            "Height": height,
            "Levels": max(1, (max(width, height) // SMALLEST_LEVEL).bit_length()),
            "PixelsPerUnit": numbers("data-pixels-per-unit", 1, "100")[0],
            "Pivot": numbers("data-pivot", 2, "0.5 0.5"),
            "Border": numbers("data-border", 4, "0 0 0 0"),
        }
    except (ElementTree.ParseError, ValueError) as error:
        raise AssetError(f"{path}: {error}") from error


def rasterise(path, svg, width, height):
    command = ["rsvg-convert", f"--width={width}", f"--height={height}"]
    result = subprocess.run(command, input=svg, capture_output=True, check=False)
    if result.returncode != 0:
        raise AssetError(f"{path}: {result.stderr.decode().strip()}")
    return result.stdout


def build_file(path, content, out):
    """Writes what one source becomes, and returns its stamp."""
    stamp = {"Hash": digest(content), "Outputs": []}
    if not (path.startswith(SPRITES) and path.endswith(".svg")):
        write_file(out / path, content)
        return stamp | {"Outputs": [path]}

    sprite = describe_sprite(path, content)
    for divisor in (2**level for level in range(sprite["Levels"])):
        output = path.removesuffix(".svg") + (f"@{divisor}.png" if divisor > 1 else ".png")
        width, height = (math.ceil(sprite[side] / divisor) for side in ("Width", "Height"))
        write_file(out / output, rasterise(path, content, width, height))
        stamp["Outputs"].append(output)
    return stamp | {"Sprite": sprite}


def write_index(stamps, out):
    rows = [
        f"  {json.dumps(path.removeprefix(SPRITES).removesuffix('.svg'))}: {json.dumps(stamp['Sprite'])}"
        for path, stamp in sorted(stamps.items())
        if "Sprite" in stamp
    ]
    write_file(out / INDEX, ("{\n" + ",\n".join(rows) + "\n}\n").encode())


def remove_orphans(old_stamps, stamps, out):
    def outputs(of):
        return {output for stamp in of.values() for output in stamp["Outputs"]}

    for orphan in outputs(old_stamps) - outputs(stamps):
        (out / orphan).unlink(missing_ok=True)


def read_state(out):
    try:
        return json.loads((out / STAMPS).read_bytes())
    except (FileNotFoundError, ValueError):
        return {"Builder": "", "Generators": "", "Generated": [], "Stamps": {}}


def build(source, out):
    """Brings `out` up to date, and returns the number of sources that had to be built."""
    old = read_state(out)
    builder = digest(Path(__file__).read_bytes())
    stamps = {
        path: stamp
        for path, stamp in old["Stamps"].items()
        if old["Builder"] == builder and all((out / output).exists() for output in stamp["Outputs"])
    }

    files = read_sources(source)
    scripts = {path: files.pop(path) for path in list(files) if path.startswith(GENERATORS + "/")}
    generators = digest(*(path.encode() for path in scripts), *scripts.values())
    generated = old["Generated"]
    made = {}
    if generators != old["Generators"] or not all(path in stamps for path in generated):
        made = run_generators(source / GENERATORS)
        generated = sorted(made)
    if clashes := sorted(files.keys() & generated):
        raise AssetError(f"{clashes[0]} is both a file and generated")
    files |= made

    changed = [path for path, content in files.items() if stamps.get(path, {}).get("Hash") != digest(content)]
    stamps = {path: stamps.get(path) for path in sorted({*files, *generated})}
    if changed:
        # Should this run fail, no stamp may vouch for an output that it has already overwritten.
        voided = {path: stamp | {"Hash": ""} for path, stamp in old["Stamps"].items() if path in changed}
        write_file(out / STAMPS, json.dumps(old | {"Generators": "", "Stamps": old["Stamps"] | voided}).encode())
        with concurrent.futures.ThreadPoolExecutor(os.cpu_count()) as pool:
            stamps.update(zip(changed, pool.map(lambda path: build_file(path, files[path], out), changed)))

    state = {"Builder": builder, "Generators": generators, "Generated": generated, "Stamps": stamps}
    if changed or state != old or not (out / INDEX).exists():
        remove_orphans(old["Stamps"], stamps, out)
        write_index(stamps, out)
        write_file(out / STAMPS, json.dumps(state).encode())
    return len(changed)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("source", type=Path, help="the folder of sources")
    parser.add_argument("out", type=Path, help="the folder to build")
    arguments = parser.parse_args()
    if not arguments.source.is_dir():
        parser.error(f"{arguments.source} is not a folder")

    arguments.out.mkdir(parents=True, exist_ok=True)
    fcntl.flock(os.open(arguments.out, os.O_RDONLY), fcntl.LOCK_EX)  # the presets share the folder
    try:
        if count := build(arguments.source.resolve(), arguments.out):
            print(f"Built {count} asset(s)")
    except AssetError as error:
        sys.exit(f"error: {error}")


if __name__ == "__main__":
    main()

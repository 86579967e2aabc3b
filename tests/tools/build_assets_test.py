"""Runs the asset builder on a small tree of sources."""

import json
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

BUILDER = Path(__file__).parents[2] / "tools/assets/build_assets.py"


def svg(width, height, attributes=""):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" {attributes}/>'


class BuildAssets(unittest.TestCase):
    def setUp(self):
        root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.source, self.out = root / "source", root / "out"

    def write(self, path, text):
        (self.source / path).parent.mkdir(parents=True, exist_ok=True)
        (self.source / path).write_text(text)

    def build(self, succeeds=True):
        result = subprocess.run([sys.executable, BUILDER, self.source, self.out], capture_output=True, text=True)
        self.assertEqual(result.returncode == 0, succeeds, result.stderr)
        return result.stdout + result.stderr

    def outputs(self):
        return {file.relative_to(self.out).as_posix() for file in self.out.rglob("[!.]*") if file.is_file()}

    def index(self):
        return json.loads((self.out / "sprites/index.json").read_text())

    def test_a_sprite_becomes_levels_and_a_row_of_the_index(self):
        self.write("sprites/ui/a.svg", svg(130, 50, 'data-pivot="0 1" data-border="1 2 3 4"'))
        self.build()
        row = {"Width": 130, "Height": 50, "Levels": 3, "PixelsPerUnit": 100, "Pivot": [0, 1], "Border": [1, 2, 3, 4]}
        self.assertEqual(self.index(), {"ui/a": row})
        for name, size in {"a": (130, 50), "a@2": (65, 25), "a@4": (33, 13)}.items():
            self.assertEqual(struct.unpack_from(">II", (self.out / f"sprites/ui/{name}.png").read_bytes(), 16), size)

    def test_only_what_changed_or_went_missing_is_built_again(self):
        self.write("plain.txt", "plain")
        self.write("generators/words.py", "WORD = 'one'")
        self.write("generators/texts.py", "import words\ndef generate(): return [('a.txt', words.WORD), ('b', b'b')]")
        self.build()
        self.out = Path(shutil.copytree(self.out, self.out.with_name("copy")))
        self.assertEqual(self.build(), "")

        self.write("generators/words.py", "WORD = 'two'")
        self.assertIn("Built 1 ", self.build())
        self.assertEqual((self.out / "a.txt").read_text(), "two")

        (self.out / "b").unlink()
        self.assertIn("Built 1 ", self.build())
        self.assertEqual(self.outputs(), {"plain.txt", "a.txt", "b", "sprites/index.json"})

    def test_outputs_go_with_their_source(self):
        self.write("sprites/shrinks.svg", svg(64, 64))
        self.write("generators/art.py", f"def generate(): yield 'sprites/goes.svg', '{svg(8, 8)}'")
        self.build()
        self.write("sprites/shrinks.svg", svg(32, 32))
        (self.source / "generators/art.py").unlink()
        self.build()
        self.assertEqual(self.outputs(), {"sprites/shrinks.png", "sprites/index.json"})
        self.assertEqual(list(self.index()), ["shrinks"])

    def test_a_failed_build_names_the_fault_and_leaves_nothing_stale(self):
        self.write("a.txt", "good")
        self.build()
        self.write("a.txt", "changed")
        self.write("sprites/broken.svg", "<svg")
        self.assertIn("sprites/broken.svg", self.build(succeeds=False))

        self.write("a.txt", "good")
        (self.source / "sprites/broken.svg").unlink()
        self.build()
        self.assertEqual((self.out / "a.txt").read_text(), "good")


if __name__ == "__main__":
    unittest.main()

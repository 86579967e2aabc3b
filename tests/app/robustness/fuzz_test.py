"""Runs libFuzzer on each reader of outside bytes, from its seeds. An input that fails is kept beside the programs."""

import os
import re
import subprocess
import tempfile
import unittest
from pathlib import Path

from harness import PROGRAMS, SEEDS, RobustnessTest, seeds, size


class Readers(RobustnessTest):
    def fuzz(self, reader):
        with tempfile.TemporaryDirectory() as corpus:
            for name, content in seeds(reader).items():
                Path(corpus, name).write_bytes(content)
            options = ["-seed=1", "-timeout=60", f"-max_total_time={size(3, 600)}"]
            result = subprocess.run(
                [PROGRAMS / "euchre-fuzz", *options, f"-artifact_prefix={PROGRAMS}/{reader}-", corpus],
                env=os.environ | {"EUCHRE_READER": reader}, capture_output=True, text=True, errors="replace")
        self.assertEqual(result.returncode, 0, re.sub(r"(?m)^#\d+\t.*\n", "", result.stderr))
        print(f"{reader}: {result.stderr.splitlines()[-1]}")

    def test_no_input_breaks_one(self):
        self.check_all(self.fuzz, {path.stem: path.stem for path in sorted(SEEDS.glob("*.json"))})


if __name__ == "__main__":
    unittest.main()

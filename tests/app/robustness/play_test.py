"""Whole games by taps, and the monkey, at length. Their short forms are among the app's own tests."""

import unittest

from harness import ROOT, App, DataFolder, RobustnessTest, size

DEVICES = sorted(profile.stem for profile in (ROOT / "assets/devices").glob("*.json"))


class LongPlay(RobustnessTest):
    def play(self, runs, *commands):
        """Each run has a seed of its own, and the shipped devices take turns."""

        def run(seed):
            with DataFolder() as folder, App(folder, seed, DEVICES[seed % len(DEVICES)]) as app:
                app.do(*commands)

        self.check_all(run, {f"seed {seed}": seed for seed in range(runs)})

    def test_whole_games_are_played_by_taps(self):
        self.play(size(1, 20), "play-games 10")

    def test_the_game_goes_on_after_the_monkey(self):
        self.play(size(1, 20), "monkey 5000", "play-hands 1")


if __name__ == "__main__":
    unittest.main()

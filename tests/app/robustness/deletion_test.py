"""An account deletion that is killed once its request has gone is finished by the next launch, which is a first."""

import json
import random
import re
import signal
import unittest
from contextlib import suppress

from harness import GAME, App, DataFolder, Ended, RobustnessTest, size, traced

WIPING_CALLS = ["unlink", "rmdir", "rename"]
MAIL = "device/outbox/mail-1.eml"
PROMISE = "device/app-wipe"  # made at once after the mail, and the last step of the next launch's wipe
TO_DELETE = [*(f"wait 1\ntap {step}" for step in ("Settings", "Legal", "Delete Account")), "tap Delete",
             "until Account deleted", "wait 2"]


def delete(folder, device, under=()):
    with suppress(Ended), App(folder, device=device, under=under) as app:
        for step in TO_DELETE:
            app.do(*step.split("\n"))
    return app.process.returncode


class KilledDeletion(RobustnessTest):
    @classmethod
    def setUpClass(cls):
        """In Europe, where a half-wiped app would ask the consent platform again."""
        cls.start = cls.enterClassContext(DataFolder())
        cls.device = cls.start.path / "profile.json"
        cls.device.write_text(json.dumps({"Country": "DE"}))
        with App(cls.start, device=cls.device) as app:
            app.do("play-taps 8", "wait 2", "pause")
        assert GAME in cls.start.preferences()
        cls.app_id = (cls.start.path / "device/app-id").read_text()

        with DataFolder(cls.start) as folder:
            log = folder.path / "calls"
            assert delete(folder, cls.device, traced(log, ",".join(WIPING_CALLS))) == 0
            cls.moments = cls.wiping_moments(log.read_text())

    @staticmethod
    def wiping_moments(log):
        """Each call of the main thread once the request is out and the app knows it, as the call and its number."""
        main = log.split()[0]
        calls = [found.groups() for found in re.finditer(rf"^{main}\s+(\w+)\((.*)$", log, re.MULTILINE)]
        sent = max(n for n, (call, rest) in enumerate(calls)
                   if call == "rename" and any(f'{file}") = 0' in rest for file in (MAIL, PROMISE)))
        names = [call for call, _ in calls]
        return [(call, names[: n + 1].count(call)) for n, call in enumerate(names) if n > sent]

    def check(self, moment):
        call, number = moment
        with DataFolder(self.start) as folder:
            killer = traced(folder.path / "calls", call, f"{call}:signal=KILL:when={number}")
            self.assertEqual(delete(folder, self.device, killer), -signal.SIGKILL)
            with App(folder, device=self.device) as app:
                app.do("until AcceptConsent", "pause")  # the terms are asked again, as at a first launch
                stored = folder.preferences()
                self.assertNotIn(GAME, stored)
                self.assertNotIn("consent3_terms", stored)
                self.assertNotEqual((folder.path / "device/app-id").read_text(), self.app_id)
                self.assertFalse((folder.path / "device/consent.json").exists())  # nothing asked yet
                for record in ("attribution.json", "remote-config-cache.json"):
                    self.assertNotEqual(self.record(folder, record), self.record(self.start, record), record)
                self.assertFalse((folder.path / PROMISE).exists(), "the wipe is done once")

    @staticmethod
    def record(folder, name):
        path = folder.path / "device" / name
        return path.read_bytes() if path.exists() else None

    def test_a_kill_once_the_request_has_gone_ends_in_a_first_launch(self):
        self.assertGreater(len(self.moments), 4, "the wipe is seen to take several steps")
        chosen = random.Random(1).sample(self.moments, min(size(4, len(self.moments)), len(self.moments)))
        self.check_all(self.check, {f"before {call} {number}": (call, number) for call, number in chosen})


if __name__ == "__main__":
    unittest.main()

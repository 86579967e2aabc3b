"""An account deletion that is killed before the promise of its request is on disk is kept, with nothing to send; killed
at any moment after, through the whole send and wipe, its next launch is a first one, and its request has gone."""

import json
import random
import re
import signal
import unittest
from contextlib import suppress

from harness import GAME, App, DataFolder, Ended, RobustnessTest, size, traced

WIPING_CALLS = ["unlink", "rmdir", "rename"]
MAIL = "device/outbox/mail-1.eml"
PROMISE = "device/app-wipe"  # the request until the mail is taken, then the wipe, which the next launch ends with
REQUEST = "device/deletion-request"  # kept by a launch that wipes for a request's promise, until it has sent it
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
            cls.sending, cls.wiping = cls.moments(log.read_text())

    @staticmethod
    def moments(log):
        """The calls of the main thread from the one that puts the request's promise on disk, as the call and its
        number: those until the app knows that the request is out, and those after."""
        main = log.split()[0]
        calls = [found.groups() for found in re.finditer(rf"^{main}\s+(\w+)\((.*)$", log, re.MULTILINE)]
        renamed = [n for n, (call, rest) in enumerate(calls)
                   if call == "rename" and any(f'{file}") = 0' in rest for file in (MAIL, PROMISE))]
        promised, sent = renamed[0], renamed[-1]
        names = [call for call, _ in calls]
        numbered = [(call, names[: n + 1].count(call)) for n, call in enumerate(names)]
        return numbered[promised : sent + 1], numbered[sent + 1 :]

    def killed(self, folder, moment):
        call, number = moment
        killer = traced(folder.path / "calls", call, f"{call}:signal=KILL:when={number}")
        self.assertEqual(delete(folder, self.device, killer), -signal.SIGKILL)

    def check(self, case):
        moment, is_promised = case
        with DataFolder(self.start) as folder:
            self.killed(folder, moment)
            if is_promised:
                self.assert_first_launch(folder)
            else:
                self.assert_kept(folder)

    def assert_first_launch(self, folder):
        with App(folder, device=self.device) as app:
            app.do("until AcceptConsent", "wait 2", "pause")  # the terms are asked again, as at a first launch
            stored = folder.preferences()
            self.assertNotIn(GAME, stored)
            self.assertNotIn("consent3_terms", stored)
            self.assertNotEqual((folder.path / "device/app-id").read_text(), self.app_id)
            self.assertFalse((folder.path / "device/consent.json").exists())  # nothing asked yet
            for record in ("attribution.json", "remote-config-cache.json"):
                self.assertNotEqual(self.record(folder, record), self.record(self.start, record), record)
            self.assertFalse((folder.path / PROMISE).exists(), "the wipe is done once")
            self.assertGreaterEqual(len(self.mails(folder)), 1, "by the killed run or by this launch")
            self.assertFalse((folder.path / REQUEST).exists(), "the request has gone")

    def assert_kept(self, folder):
        with App(folder, device=self.device) as app:
            app.do("wait 2", "pause")
            stored = folder.preferences()
            self.assertIn(GAME, stored)
            self.assertIn("consent3_terms", stored)
            self.assertEqual((folder.path / "device/app-id").read_text(), self.app_id)
            self.assertFalse((folder.path / PROMISE).exists(), "nothing is promised")
            self.assertFalse((folder.path / REQUEST).exists())
            self.assertEqual(self.mails(folder), [], "nothing was asked of anybody")

    @staticmethod
    def record(folder, name):
        path = folder.path / "device" / name
        return path.read_bytes() if path.exists() else None

    @staticmethod
    def mails(folder):
        return list((folder.path / "device/outbox").glob("mail-*.eml"))

    def test_a_kill_while_the_request_goes_ends_kept_before_its_promise_and_in_a_first_launch_after(self):
        self.assertGreaterEqual(len(self.sending), 3, "kills before the request's promise, its mail and the wipe's")
        cases = {f"before {call} {number}": ((call, number), n > 0) for n, (call, number) in enumerate(self.sending)}
        self.check_all(self.check, cases)

    def test_a_kill_once_the_request_has_gone_ends_in_a_first_launch(self):
        self.assertGreater(len(self.wiping), 4, "the wipe is seen to take several steps")
        chosen = random.Random(1).sample(self.wiping, min(size(4, len(self.wiping)), len(self.wiping)))
        self.check_all(self.check, {f"before {call} {number}": ((call, number), True) for call, number in chosen})


if __name__ == "__main__":
    unittest.main()

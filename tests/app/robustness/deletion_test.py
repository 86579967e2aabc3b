"""An account deletion that is killed before the promise of its request is on disk is kept, with nothing to send; killed
at any moment after, through the whole send and wipe, its next launch is a first one, and its request has gone. So it is
once a launch that finishes such a deletion is killed at any moment, and the request goes with the promised ids."""

import email
import email.policy
import json
import os
import random
import re
import signal
import socket
import unittest
from contextlib import suppress
from pathlib import Path

from harness import GAME, App, DataFolder, Ended, RobustnessTest, size, traced

WIPING_CALLS = ["unlink", "unlinkat", "rmdir", "rename", "renameat"]
RENAMES = {"rename", "renameat"}  # a file of the app's is renamed within its folder, by its name there
MAIL = "device/outbox/mail-1.eml"
PROMISE = "device/app-wipe"  # the request until the mail is taken, then the wipe, which the next launch ends with
REQUEST = "device/deletion-request"  # kept by a launch that wipes for a request's promise, until it has sent it
TO_DELETE = [*(f"wait 1\ntap {step}" for step in ("Settings", "Legal", "Delete Account")), "tap Delete",
             "until Account deleted", "wait 2"]
TO_FINISH = ["until AcceptConsent", "wait 2"]  # long enough for a launch that finishes a deletion to send its request


def run(folder, device, steps, under=()):
    with suppress(Ended), App(folder, device=device, under=under) as app:
        for step in steps:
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
            assert run(folder, cls.device, TO_DELETE, traced(log, ",".join(WIPING_CALLS))) == 0
            calls = cls.calls(log.read_text())
            cls.request = cls.request_in(folder.path / MAIL)
        cls.sending, cls.wiping = cls.moments(calls)
        # The next launch finishes a deletion killed while its request is promised; the short form kills it before its
        # mail, the long one at each of those moments.
        mailed = {moment: mails for moment, mails, _ in calls}
        promised = cls.sending[1 : 1 + size(1, len(cls.sending) - 1)]
        cls.unfinished = {moment: cls.unfinished_deletion(moment, mailed[moment]) for moment in promised}

    @staticmethod
    def calls(log):
        """The calls of the main thread, as the call and its number, each with the mails that had gone before it and
        the rest of its line."""
        main = log.split()[0]
        calls = [found.groups() for found in re.finditer(rf"^{main}\s+(\w+)\((.*)$", log, re.MULTILINE)]
        names = [call for call, _ in calls]
        mailed = [call in RENAMES and '.eml") = 0' in rest for call, rest in calls]
        return [((call, names[: n + 1].count(call)), sum(mailed[:n]), rest) for n, (call, rest) in enumerate(calls)]

    @staticmethod
    def moments(calls):
        """The calls from the one that puts the request's promise on disk: those until the app knows that the request
        is out, and those after."""
        renamed = [n for n, ((call, _), _, rest) in enumerate(calls)
                   if call in RENAMES and any(f'"{Path(file).name}") = 0' in rest or f'/{file}") = 0' in rest
                                              for file in (MAIL, PROMISE))]
        promised, sent = renamed[0], renamed[-1]
        numbered = [moment for moment, _, _ in calls]
        return numbered[promised : sent + 1], numbered[sent + 1 :]

    @classmethod
    def unfinished_deletion(cls, moment, mails):
        """The start, with its deletion killed at `moment`, once its request is promised; and the calls of the launch
        that finishes it, until that has mailed the request and dropped it, each with the mails that have gone before
        it."""
        folder = cls.enterClassContext(DataFolder(cls.start))
        assert run(folder, cls.device, TO_DELETE, cls.killer(folder, moment)) == -signal.SIGKILL, moment
        # The player's id is the device's, which outlasts a wipe: another one shows whose ids the request goes with.
        (folder.path / "device/id").write_text("0" * 32 + "\n")
        with DataFolder(folder) as launch:
            log = launch.path / "calls"
            assert run(launch, cls.device, TO_FINISH, traced(log, ",".join(WIPING_CALLS))) == 0
            calls = cls.calls(log.read_text())
        sent = max(n for n, ((call, _), _, rest) in enumerate(calls)
                   if (call in RENAMES and '.eml") = 0' in rest) or (call == "unlink" and f'{REQUEST}") = 0' in rest))
        return folder, [(step, mails + launched) for step, launched, _ in calls[: sent + 1]]

    @staticmethod
    def killer(folder, moment):
        call, number = moment
        return traced(folder.path / "calls", call, f"{call}:signal=KILL:when={number}")

    def killed(self, folder, moment, steps=TO_DELETE):
        self.assertEqual(run(folder, self.device, steps, self.killer(folder, moment)), -signal.SIGKILL)

    def check(self, case):
        moment, is_promised = case
        with DataFolder(self.start) as folder:
            self.killed(folder, moment)
            if is_promised:
                self.assert_first_launch(folder)
            else:
                self.assert_kept(folder)

    def check_finishing(self, case):
        unfinished, moment, mails = case
        with DataFolder(unfinished) as folder:
            self.killed(folder, moment, TO_FINISH)
            self.assert_first_launch(folder)
            sent = [self.request_in(mail) for mail in self.mails(folder)]
            self.assertEqual(sent, [self.request] * (mails + 1), "once more by this launch, with the promised ids")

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

    @staticmethod
    def request_in(mail):
        """The ids whose deletion a mail asks for."""
        text = email.message_from_bytes(mail.read_bytes(), policy=email.policy.default).get_content()
        bundle, player = re.search(r"from \[(.*)\]\s+-+\s+(\S+)", text).groups()
        return {"PlayerId": player, "BundleId": bundle}

    def test_a_kill_while_the_request_goes_ends_kept_before_its_promise_and_in_a_first_launch_after(self):
        self.assertGreaterEqual(len(self.sending), 3, "kills before the request's promise, its mail and the wipe's")
        cases = {f"before {call} {number}": ((call, number), n > 0) for n, (call, number) in enumerate(self.sending)}
        self.check_all(self.check, cases)

    def test_a_kill_once_the_request_has_gone_ends_in_a_first_launch(self):
        self.assertGreater(len(self.wiping), 4, "the wipe is seen to take several steps")
        chosen = random.Random(1).sample(self.wiping, min(size(4, len(self.wiping)), len(self.wiping)))
        self.check_all(self.check, {f"before {call} {number}": ((call, number), True) for call, number in chosen})

    def test_a_kill_while_a_launch_finishes_the_deletion_ends_in_a_first_launch_with_the_promised_request_sent(self):
        cases = {}
        for killed, (unfinished, finishing) in self.unfinished.items():
            self.assertGreater(len(finishing), 8, "the launch's wipe, its keeping of the request and its send")
            for (call, number), mails in finishing:
                cases[f"deleting before {' '.join(map(str, killed))}, finishing before {call} {number}"] = (
                    unfinished, (call, number), mails)
        self.check_all(self.check_finishing, cases)

    def test_a_mail_that_would_go_only_after_its_wait_is_ended_there_so_a_kill_later_finds_nothing_sent(self):
        """The phone would keep the mail in its outbox 2 s after the app's wait for it has ended in the failure panel."""
        with DataFolder(self.start) as folder:
            slow = folder.path / "slow-mail.json"
            slow.write_text(json.dumps({"Country": "DE", "Services": {"Mail": {"Outbox": {"DelayMilliseconds": 42000}}}}))
            with suppress(Ended), App(folder, device=slow) as app:
                app.do(*"\n".join(TO_DELETE[:4]).split("\n"), "until Deletion failed", "wait 5")
                app.process.kill()
            self.assertEqual(app.process.returncode, -signal.SIGKILL)
            self.assert_kept(folder)


class FolderInPlaceOfARecord(RobustnessTest):
    """A folder that holds something stands where a service keeps a record for the game: the deletion and the launches
    after it go on, and the folder is set aside."""

    def check(self, name):
        with DataFolder() as folder:
            with App(folder) as app:
                app.do("play-taps 8", "wait 2", "pause")
            record = folder.path / "device" / name
            record.unlink(missing_ok=True)
            (record / "inside").mkdir(parents=True)
            self.assertEqual(run(folder, "phone", TO_DELETE), 0)
            with App(folder) as app:
                app.do("wait 2", "play-taps 2")
            self.assertTrue((folder.path / "device" / f"{name}.damaged-1/inside").is_dir())

    def test_the_deletion_and_the_next_launch_go_on(self):
        names = ["attribution.json", "consent.json", "notifications.json", "remote-config-cache.json"]
        self.check_all(self.check, {name: name for name in names})


class NoRequestOfTheApps(RobustnessTest):
    """The app writes a deletion's request and its promise only as whole regular files of one name each: a folder, a
    link, a pipe or a socket at such a name at the launch is another's, and is set aside; nothing is wiped, and nothing
    mailed."""

    STAND_INS = {
        "a folder": lambda own, _: (own / "inside").mkdir(parents=True),
        "a symbolic link": lambda own, other: own.symlink_to(other),
        "a hard link": lambda own, other: os.link(other, own),
        "a pipe": lambda own, _: os.mkfifo(own),
        "a socket": lambda own, _: socket.socket(socket.AF_UNIX).bind(str(own)),
    }

    def check(self, case):
        name, stand_in = case
        with DataFolder() as folder, DataFolder() as elsewhere:
            with App(folder) as app:
                app.do("play-taps 8", "wait 2", "pause")
            app_id = (folder.path / "device/app-id").read_text()
            another = elsewhere.path / "request"
            another.write_text(json.dumps({"PlayerId": "another", "BundleId": "com.example.another"}))
            self.STAND_INS[stand_in](folder.path / name, another)
            with App(folder) as app:
                app.do("wait 5", "play-taps 2", "pause")
            self.assertEqual((folder.path / "device/app-id").read_text(), app_id, "a wipe makes a new one")
            self.assertEqual(KilledDeletion.mails(folder), [])
            self.assertEqual([call for call in folder.journal() if call["service"] == "mail"], [])
            self.assertTrue(os.path.lexists(folder.path / f"{name}.damaged-1"))
            self.assertEqual(json.loads(another.read_text())["PlayerId"], "another")

    def test_it_is_set_aside_and_asks_for_nothing(self):
        self.check_all(self.check, {f"{name}: {how}": (name, how) for name in (PROMISE, REQUEST) for how in self.STAND_INS})


class SwappedDuringARun(RobustnessTest):
    """A folder of the app's swapped for a link to another's, or moved away, while the app runs: the account's deletion
    empties the app's own folders as they were at the launch, and leaves the other's files as they are."""

    def check(self, case):
        swapped, is_linked = case
        with DataFolder() as folder, DataFolder() as elsewhere:
            # With the events service on, its queue in app/files is removed as the deletion ends.
            keys = {"group_events.production.api_key": "key", "group_events.production.hmac_key": "secret"}
            (folder.path / "settings.json").write_text(json.dumps(keys))
            with App(folder) as app:
                app.do("play-taps 8", "wait 2", "pause")
            for kept in ("files/keep/precious.txt", "files/Wendrix.data", "cache/c.txt"):
                for owner in (elsewhere.path, folder.path / "app"):
                    (owner / kept).parent.mkdir(parents=True, exist_ok=True)
                    (owner / kept).write_text("another's" if owner == elsewhere.path else "the app's")
            before = {path: path.read_bytes() for path in elsewhere.path.rglob("*") if path.is_file()}
            moved = folder.path / f"{swapped}.moved"
            with suppress(Ended), App(folder) as app:
                app.do("wait 1")
                os.rename(folder.path / swapped, moved)
                if is_linked:
                    os.symlink(elsewhere.path / Path(swapped).relative_to("app"), folder.path / swapped)
                for step in TO_DELETE:
                    app.do(*step.split("\n"))
            self.assertEqual({path: path.read_bytes() for path in elsewhere.path.rglob("*") if path.is_file()}, before)
            own = [moved / "files", moved / "cache"] if swapped == "app" else [moved]
            self.assertEqual([path for path in own if path.exists() and any(path.iterdir())], [])
            self.assertEqual(list(moved.glob("preferences.db*")), [])

    def test_the_deletion_follows_no_link_put_in_place_of_a_folder(self):
        cases = {f"{swapped} swapped for a link": (swapped, True) for swapped in ("app", "app/files", "app/cache")}
        self.check_all(self.check, {**cases, "app moved away": ("app", False)})


if __name__ == "__main__":
    unittest.main()

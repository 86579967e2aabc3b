"""Whatever is stored or served may be damaged: the app still starts whole, plays, and keeps the other records."""

import json
import os
import random
import shutil
import signal
import sqlite3
import subprocess
import unittest
from contextlib import closing, suppress
from typing import NamedTuple

import damage
from harness import (GAME, PATIENCE_SECONDS, PROGRAMS, ROOT, SETTINGS, STATISTICS, App, DataFolder, Ended,
                     RobustnessTest, encode, seeds, size)

DATABASE = "app/preferences.db"
PLAYERS_RECORDS = [*SETTINGS, GAME, "ai_difficulty_manager", "consent3_terms"]

# What a short first run does not leave behind, beside the records among the fuzzer's seeds.
ENTRIES = {
    "LocalizationCurrentLanguage": "en",
    "Game_LastFooterHeight": 138,
    "appsflyer-rc-campaign": "organic",
    "crumbs_enabled": 1,
    "crumbs_on_top_of_logs": 1,
    "google_consent_data": 1,
    "notifications_endround_events": 6,
    "notifications_last_requested": "639080000000000000",
    "NotificationPermissionStatus": 1,
    "InAppUpdates-LastCheckedVersion": 2,
    "InAppUpdates-LastUpdateDetectedDate": "2026-03-01T12:00:00.0000000Z",
    "InAppUpdates-UsedIndex": -1,
    "InAppUpdates-SurplusDays": 0,
}
FILES = {
    "app/files/cacheoverride.txt": b"1",
    "app/files/inter25.dat": seeds("inter25")["current"],
    "app/files/SCP.data": seeds("answers")["SCP.data"],
    "device/consent.json": b'{"HasInfo": true, "HasConsented": true}',
    "device/notification-permission.json": b'{"Choice": "Allowed"}',
    "device/notifications.json": b'{"Pending": [{"Id": 1, "Title": "Play"}], "LastId": 1}',
    "device/tracking.json": b'{"IsAllowed": true}',
    "device/updates.json": b'{"DownloadedVersion": 0, "InstalledVersion": 0}',
}

# What older versions left. These are read once and removed, so they are there only when damaged.
OLD_ENTRIES = {
    "terms": 1,
    "gdpr": 1,
    "ccpa": encode(b'{"ConsentGiven": true}'),
    "DefaultConsentProvider": encode(b'{"ConsentGiven": true}'),
    "AppRatingControllerData": "639080000000000000",
    "local_notofications": encode(b'{"targetMessageId": 1, "scheduledNotifications": [{"messageId": 1}]}'),
    "data-cloud-cache": encode(b"{}"),
}
OLD_FILES = {"app/files/inter25": seeds("inter25")["legacy"]}


class Damage(NamedTuple):
    place: str  # "entry", "file" or "remote"
    name: str
    how: str
    content: object

    def __str__(self):
        return f"{self.place} {self.name}: {self.how}"


def serve(folder, values):
    """As the server's values, and as those of the last fetch, which the modules read first."""
    texts = {key: value.decode("latin-1") for key, value in values.items()}
    (folder.path / "device/remote-config.json").write_text(json.dumps(texts))
    (folder.path / "device/remote-config-cache.json").write_text(json.dumps({"Fetched": texts, "Activated": texts}))


class DamagedData(RobustnessTest):
    @classmethod
    def setUpClass(cls):
        cls.sound = cls.enterClassContext(DataFolder())
        cls.device = cls.sound.path / "profile.json"
        profile = json.loads((ROOT / "assets/devices/tester.json").read_text())
        profile["Services"]["StoreUpdates"] = {"Availability": "Available", "VersionCode": 2}
        cls.device.write_text(json.dumps(profile))

        cls.play_to_the_last_move()
        stored = {key: encode(record) for key, record in seeds("stored").items()} | ENTRIES
        due = {"AppRatingModuleData": stored["AppRatingModuleData"]}  # its dates are read once a rating is due
        cls.sound.store(stored | cls.sound.preferences() | due)
        for name, content in FILES.items():
            (cls.sound.path / name).write_bytes(content)
        serve(cls.sound, seeds("remote"))

        with DataFolder(cls.sound) as folder:
            cls.expected = cls.play(folder)

    @classmethod
    def play_to_the_last_move(cls):
        """So that every case soon passes the end of a hand and of a game, where most records are used."""
        taps = 0
        with DataFolder() as folder, App(folder, device="tester") as app:
            while not app.do("play-taps 1")["games"]:
                taps += 1
        with App(cls.sound, device="tester") as app:
            app.do(*["play-taps 1"] * (taps - 1), "wait 15")

    @classmethod
    def play(cls, folder):
        """Gives what the app had stored soon after its launch."""
        with App(folder, device=cls.device, day=20) as app:
            app.do("wait 2", "pause")
            stored = folder.preferences()
            app.do("resume", f"play-hands {size(1, 2)}", "play-taps 2")
            unstarted = app.do("modules")["unstarted"]
            assert not unstarted, f"these have not started: {unstarted}"
        return stored

    def damages(self, kind):
        """A list of damaged copies for each thing that can be damaged."""
        paths = [path for path in sorted(self.sound.path.glob("*/**/*")) if path.is_file()]
        files = {str(path.relative_to(self.sound.path)): path.read_bytes() for path in paths} | OLD_FILES
        things = [("entry", k, damage.entry(v, kind)) for k, v in (self.sound.preferences() | OLD_ENTRIES).items()]
        things += [("remote", key, kind(value)) for key, value in seeds("remote").items()]
        things += [("file", name, kind(content)) for name, content in files.items()]
        return [[Damage(place, name, *copy) for copy in copies.items()] for place, name, copies in things if copies]

    def check(self, damages):
        def those(place):
            return {each.name: each.content for each in damages if each.place == place}

        with DataFolder(self.sound) as folder:
            folder.store(those("entry"))
            serve(folder, seeds("remote") | those("remote"))
            for name, content in those("file").items():
                (folder.path / name).write_bytes(content)
            stored = self.play(folder)

        if DATABASE in those("file"):
            return
        harmed = those("entry").keys()
        for key in PLAYERS_RECORDS - harmed:
            self.assertEqual(stored.get(key), self.expected[key], key)
        if STATISTICS not in harmed:
            self.assert_statistics_kept(self.expected, stored)

    def test_each_thing_in_turn(self):
        cases = [each for copies in self.damages(damage.whole) for each in copies]
        chosen = random.Random(1).sample(cases, min(size(4, len(cases)), len(cases)))
        self.check_all(self.check, {str(each): [each] for each in chosen})

    def test_everything_at_once(self):
        """First each kind of damage to all that can suffer it, then random members of everything."""
        things = [copies for copies in self.damages(damage.whole) if copies[0].name != DATABASE]
        kinds = ["garbage", "cut off", "the value 7", *(f" {number}" for number in damage.EXTREMES[: size(4, 6)])]
        cases = {kind: [each for copies in things for each in copies if each.how.endswith(kind)] for kind in kinds}

        things = self.damages(damage.members)
        for seed in range(size(3, 400)):
            chance = random.Random(seed)
            cases[f"members, seed {seed}"] = [chance.choice(copies) for copies in things]
        self.check_all(self.check, cases)


class ToldOnce(RobustnessTest):
    """A damaged value is set aside, as it was stored, by the launch that meets it, and the next has nothing to tell."""

    DAMAGED = {
        "targeted_ads": 1.5,
        "notifications_endround_events": -(2**31),
        "analytics_sample_rate": None,
        "Game_LastFooterHeight": 100000,
        "LocalizationCurrentLanguage": "",
        "data_cache_keylist": "",
    }

    def test_each_is_set_aside_at_the_first_launch(self):
        profile = json.loads((ROOT / "assets/devices/tester.json").read_text()) | {"ApiLevel": 33}
        with DataFolder() as folder:
            (folder.path / "profile.json").write_text(json.dumps(profile))
            with App(folder, device=folder.path / "profile.json") as app:
                app.do("wait 2", "pause")
            folder.store(self.DAMAGED)
            told = []
            for _ in range(2):
                with App(folder, device=folder.path / "profile.json", log="warn") as app:
                    app.do("wait 2", "play-hands 1", "pause")
                told.append([key for key in self.DAMAGED if any(f'"{key}.damaged-' in line for line in app.said)])
            stored = folder.preferences()
        self.assertEqual(told, [list(self.DAMAGED), []])
        for key, value in self.DAMAGED.items():
            self.assertIn(f"{key}.damaged-1", stored)
            self.assertEqual(stored[f"{key}.damaged-1"], value, key)


def told_not_saved(app):
    return "Progress not saved" in {item["text"] for item in app.do("dump")["items"]}


def contents(folder):
    return {path: path.read_bytes() for path in sorted(folder.rglob("*")) if path.is_file()}


def put_in_place(path, stand_in, elsewhere):
    """A pipe, a device, a folder that holds something, or a second name of a copy of the file in another's folder."""
    if stand_in == "hard link":
        other = elsewhere / path.name
        shutil.copyfile(path, other)
        path.unlink()
        os.link(other, path)
        return
    path.unlink()
    if stand_in == "pipe":
        os.mkfifo(path)
    elif stand_in == "folder":
        (path / "inside").mkdir(parents=True)
    else:
        path.symlink_to(stand_in)


class InPlaceOfFiles(RobustnessTest):
    """Something other than the app's own file stands where the app reads one: a pipe that nobody writes, a device
    without end, a folder, or another's file under a second name."""

    REFUSED_AT_START = {"settings.json"}

    @classmethod
    def setUpClass(cls):
        cls.sound = cls.enterClassContext(DataFolder())
        with App(cls.sound, device="tester") as app:
            app.do("play-taps 2", "wait 2", "pause")
        serve(cls.sound, seeds("remote"))
        for name, content in (FILES | OLD_FILES).items():
            (cls.sound.path / name).write_bytes(content)
        paths = sorted(path for path in cls.sound.path.rglob("*") if path.is_file())
        cls.files = [str(path.relative_to(cls.sound.path)) for path in paths]

    def check(self, case):
        name, stand_in = case
        with DataFolder(self.sound) as folder, DataFolder() as elsewhere:
            put_in_place(folder.path / name, stand_in, elsewhere.path)
            before = contents(elsewhere.path)
            if name not in self.REFUSED_AT_START:
                with App(folder, device="tester") as app:
                    app.do("wait 2")
                    if name == DATABASE:  # the player is told, and the start goes on without its stored records
                        self.assertTrue(told_not_saved(app))
                        app.do("wait 12")
                    app.do("play-taps 2", "pause")
                self.assertEqual(contents(elsewhere.path), before)
                return
            run = subprocess.run([PROGRAMS / "euchre-drive", "--data-dir", folder.path], stdin=subprocess.DEVNULL,
                                 capture_output=True, text=True, timeout=PATIENCE_SECONDS)
            self.assertNotEqual(run.returncode, 0)
            self.assertIn(name.split("/")[-1], run.stderr)

    def test_it_is_refused_and_never_waited_on(self):
        self.assertIn(DATABASE, self.files)
        stand_ins = ("pipe", "/dev/zero", "folder", "hard link")
        cases = {f"{name}: {how}": (name, how) for name in self.files for how in stand_ins}
        self.check_all(self.check, cases)


class PutInPlaceDuringARun(RobustnessTest):
    """What is put in the place of the app's files and folders while it runs is neither followed nor waited on: another's
    files are left as they are, what cannot be kept is told, and the game goes on."""

    @classmethod
    def setUpClass(cls):
        cls.sound = cls.enterClassContext(DataFolder())
        # With the events service on, its queue is written in app/files while the game is played.
        keys = {"group_events.production.api_key": "key", "group_events.production.hmac_key": "secret"}
        (cls.sound.path / "settings.json").write_text(json.dumps(keys))
        with App(cls.sound, device="tester") as app:
            app.do("play-taps 2", "wait 2", "pause")

    @staticmethod
    def others_files(elsewhere):
        """Files of another's, of the names that the app writes."""
        (elsewhere / "journal.jsonl").write_text('{"another\'s": 1}\npart of a line')
        for name in ("Wendrix.data", "Image.png", "ticket.json"):
            (elsewhere / name).write_text("another's")
        with closing(sqlite3.connect(elsewhere / "other.db")) as database, database:
            database.execute("CREATE TABLE preferences (key TEXT PRIMARY KEY, value)")
            database.execute("INSERT INTO preferences VALUES ('another''s', 1)")

    def check(self, case):
        what, told = case
        with DataFolder(self.sound) as folder, DataFolder() as elsewhere:
            self.others_files(elsewhere.path)
            before = contents(elsewhere.path)
            with App(folder, device="tester") as app:
                app.do("play-taps 2", "wait 1")
                what(folder.path, elsewhere.path)
                app.do("pause", "resume", "wait 1")  # a pause writes the play time, whatever else has changed
                self.assertEqual(told_not_saved(app), told)
                app.do("play-hands 1", "pause")
            self.assertEqual(contents(elsewhere.path), before)

    def test_nothing_put_there_is_followed_or_waited_on(self):
        def hard_link(own, other):
            return lambda data, elsewhere: (os.unlink(data / own), os.link(elsewhere / other, data / own))

        def swapped(own):
            def swap(data, elsewhere):
                os.rename(data / own, data / f"{own}.moved")
                os.symlink(elsewhere, data / own)
            return swap

        cases = {
            "the journal, hard-linked to another's file": (hard_link("device/journal.jsonl", "journal.jsonl"), False),
            "the preferences, hard-linked to another's": (hard_link(DATABASE, "other.db"), True),
            "a pipe as the preferences' journal": (lambda data, _: os.mkfifo(data / f"{DATABASE}-journal"), True),
            **{f"{own} swapped for a link": (swapped(own), False)
               for own in ("app", "app/files", "app/cache", "device", "device/outbox")},
        }
        self.check_all(self.check, cases)


class KeptTwiceInASwappedOutbox(RobustnessTest):
    """The outbox swapped for a link to an empty folder during a run: what the phone keeps there once more goes beside
    what an earlier run kept, in the outbox as it was at the launch, under a name of its own."""

    MENU = ["play-taps 8", "wait 1", "tap Settings", "wait 1"]

    def check(self, case):
        first, then, pattern, call, name = case
        with DataFolder() as folder, DataFolder() as elsewhere:
            outbox, moved = folder.path / "device/outbox", folder.path / "device/outbox.moved"
            with App(folder) as app:
                app.do(*self.MENU, *first)
            with App(folder) as app:
                app.do(*self.MENU)
                os.rename(outbox, moved)
                os.symlink(elsewhere.path, outbox)
                app.do(*then)
            kept = sorted(path.name for path in moved.glob(pattern))
            named = [name(entry["details"]) for entry in folder.journal() if (entry["service"], entry["call"]) == call]
            self.assertEqual(len(kept), 2)
            self.assertEqual(sorted(named), kept)
            self.assertEqual(list(elsewhere.path.iterdir()), [])

    def test_nothing_kept_there_before_is_written_over(self):
        mail = ["tap Legal", "wait 1", "tap Delete Account", "wait 1", "tap Delete", "until Account deleted", "wait 2"]
        ticket = ["tap Contact Us", "wait 3", "tap SupportMessage", "type Hello", "tap Send", "until Close"]
        signed = [*ticket[:2], "tap SupportName", "type Ann", "tap SupportEmail", "type ann@example.com", *ticket[2:]]
        self.check_all(self.check, {
            "an account deletion's mail": (mail, mail, "mail-*.eml", ("mail", "send"), lambda details: details["file"]),
            # the form keeps the name and the address for the next ticket
            "a support ticket": (signed, ticket, "ticket-*", ("support", "ticket"), lambda details: f"ticket-{details['id']}"),
        })


class LinkInPlaceOfTheEventsQueue(RobustnessTest):
    """A link in the place of the events' queue at the launch is set aside, never followed, and what the run queues is
    on disk in a file of the queue's own, so that a kill loses none of it."""

    def check(self, link):
        with DataFolder() as folder, DataFolder() as elsewhere:
            keys = {"group_events.production.api_key": "key", "group_events.production.hmac_key": "secret"}
            (folder.path / "settings.json").write_text(json.dumps(keys))
            with App(folder, device="tester") as app:
                app.do("play-taps 2", "wait 2", "pause")
            own, another = folder.path / "app/files/Wendrix.data", elsewhere.path / "Wendrix.data"
            another.write_text("another's")
            own.unlink()
            link(another, own)
            with suppress(Ended), App(folder, device="tester") as app:
                app.do("play-taps 4", "pause")
                app.process.kill()
            self.assertEqual(app.process.returncode, -signal.SIGKILL)
            aside = folder.path / "app/files/Wendrix.data.damaged-1"
            self.assertTrue(aside.is_symlink() or aside.exists() and aside.stat().st_ino == another.stat().st_ino)
            self.assertEqual(another.read_text(), "another's")
            self.assertGreater(len(json.loads(own.read_text())), 0)

    def test_the_link_is_set_aside_and_the_queue_kept_in_a_file_of_its_own(self):
        self.check_all(self.check, {"a symbolic link": lambda other, own: own.symlink_to(other),
                                    "a hard link": lambda other, own: os.link(other, own)})


class LinkInPlaceOfTheAppsId(RobustnessTest):
    """The crash reporter gets the installation's own id, never the text of a file that a link in its place names, or
    that a second name of the file is."""

    def check(self, is_hard):
        another_id = "feedface" * 4 + "\n"
        with DataFolder() as folder, DataFolder() as elsewhere:
            with App(folder, device="tester") as app:
                app.do("wait 2", "pause")
            own, another = folder.path / "device/app-id", elsewhere.path / "app-id"
            another.write_text(another_id)
            own.unlink()
            if is_hard:
                os.link(another, own)
            else:
                own.symlink_to(another)
            (folder.path / "device/journal.jsonl").unlink()
            with App(folder, device="tester") as app:
                app.do("wait 2", "pause")
            calls = [json.loads(line) for line in (folder.path / "device/journal.jsonl").read_text().splitlines()]
            ids = [call["details"]["value"] for call in calls
                   if call["call"] == "set_custom_key" and call["details"]["key"] == "firebase-installation-id"]
            self.assertNotIn(f"installation-{another_id.strip()}", ids)
            self.assertEqual(ids, [f"installation-{own.read_text().strip()}"])
            aside = folder.path / "device/app-id.damaged-1"
            self.assertTrue(aside.is_symlink() or aside.stat().st_ino == another.stat().st_ino)
            self.assertEqual(another.read_text(), another_id)

    def test_the_link_is_set_aside_and_left_unread(self):
        self.check_all(self.check, {"a symbolic link": False, "a hard link": True})


if __name__ == "__main__":
    unittest.main()

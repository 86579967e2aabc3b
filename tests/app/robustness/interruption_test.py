"""The app is quit, killed, or left without room on the disk, and goes on from what it had saved."""

import collections
import json
import os
import random
import signal
import sqlite3
import subprocess
import threading
import time
import unittest
from contextlib import closing, contextmanager, suppress
from pathlib import Path

from harness import (GAME, PROGRAMS, SETTINGS, STATISTICS, App, DataFolder, Display, Ended, RobustnessTest, decode,
                     encode, kill_when, seeds, size, traced)

WRITING_CALLS = ["pwrite64", "fsync", "fdatasync", "unlink", "unlinkat", "rename", "renameat"]


def moves(game):
    """What has happened in a game, in order."""
    objects = {}

    def note(value):
        if isinstance(value, dict) and "$id" in value:
            objects[value["$id"]] = value
        for child in value.values() if isinstance(value, dict) else value if isinstance(value, list) else ():
            note(child)

    def card(value):
        value = objects.get(value.get("$ref"), value)
        return value["Rank"], value["Suit"]

    note(game)
    for hand in game["History"]["Rounds"]:
        yield "deal", hand["Dealer"], card(hand["TrumpInfo"]["Candidate"])
        seats = [bid["Seat"] for bid in hand["Bids"]]
        first = seats.index(hand["Dealer"]) + 1
        bids = hand["Bids"][first:] + hand["Bids"][:first]
        for decision in ("BidDecision", "TrumpDecision"):
            yield from ((decision, bid["Seat"], bid[decision]) for bid in bids if bid[decision])
        for trick in hand["Tricks"]:
            yield from (("play", turn["Seat"], card(turn["PlayedCard"])) for turn in trick["Turns"])


def any_moment(chance):
    return ["play-taps 1"] * chance.randint(1, 6) + [f"wait {chance.uniform(0, chance.choice([0.5, 4])):.2f}"]


def hands(preferences):
    counts = decode(preferences[STATISTICS])
    return counts["roundsWin"] + counts["roundsLoss"]


def records(preferences):
    return {key: preferences.get(key) for key in [GAME, STATISTICS, *SETTINGS]}


class InterruptionTest(RobustnessTest):
    def assert_resumes(self, app, game):
        resumed = list(moves(app.do("wait 1", "game")["game"]))
        if game["IsGameInProgress"]:
            made = list(moves(game))
            self.assertEqual(resumed[: len(made)], made)


class Quitting(InterruptionTest):
    QUITS_IN_A_ROW = 10

    def quit_again_and_again(self, seed):
        chance = random.Random(seed)
        device = chance.choice(["phone", "tester"])
        game = {"IsGameInProgress": False}
        with DataFolder() as folder:
            for _ in range(self.QUITS_IN_A_ROW):
                with App(folder, chance.getrandbits(32), device) as app:
                    if game["IsGameInProgress"]:
                        self.assert_resumes(app, game)
                    game = app.do("play-taps 1", *any_moment(chance), "game")["game"]
            with App(folder, device=device) as app:
                self.assert_resumes(app, game)
                app.do("play-hands 1")
            counts = decode(folder.preferences()[STATISTICS])
        # No trick and no hand has been lost, or counted twice.
        self.assertEqual(counts["tricksWin"] + counts["tricksLoss"], 5 * (counts["roundsWin"] + counts["roundsLoss"]))

    def test_the_same_game_resumes(self):
        rows = size(1, 500 // self.QUITS_IN_A_ROW)
        self.check_all(self.quit_again_and_again, {f"seed {seed}": seed for seed in range(rows)})


class Visit:
    """Some moves and some pauses. It is first played undisturbed, to learn what is on the disk after each step."""

    def __init__(self, start, seed):
        chance = random.Random(seed)
        self.start, self.seed = start, seed
        self.steps = [step for _ in range(3) for step in [*any_moment(chance), "pause"]]
        self.saves = [start.preferences()]
        with DataFolder(start) as folder:
            log = folder.path / "calls"
            began = time.monotonic()
            with App(folder, seed, under=traced(log, ",".join(WRITING_CALLS))) as app:
                for step in self.steps:
                    app.do(step)
                    self.saves.append(folder.preferences())
            self.saves.append(folder.preferences())
            self.seconds = time.monotonic() - began
            calls = log.read_text()
        # The tracer counts the calls of each thread by themselves.
        threads = collections.Counter(tuple(line.split("(")[0].split()[:2]) for line in calls.splitlines() if "(" in line)
        self.writes = sorted({(call, n + 1) for (_, call), count in threads.items() for n in range(count)})

    def play(self, folder, under=(), kill_after=None):
        """Gives how many steps had been taken when the app ended, and its exit status."""
        taken = 0
        with suppress(Ended), App(folder, self.seed, under=under) as app:
            killer = threading.Timer(kill_after, app.process.kill)
            if kill_after is not None:
                killer.start()
            for step in self.steps:
                app.do(step)
                taken += 1
        killer.cancel()
        return taken, app.process.returncode


class Writing(InterruptionTest):
    @classmethod
    def setUpClass(cls):
        start = cls.enterClassContext(DataFolder())
        with App(start) as app:
            app.do("play-hands 1", "play-taps 2")
        cls.visits = [Visit(start, seed) for seed in range(size(1, 10))]

    def assert_starts_from(self, folder, earliest, latest=None):
        """The disk holds what a frame between two saves left: nothing lost, nothing counted twice."""
        stored = folder.preferences()
        self.assert_statistics_kept(earliest, stored)
        if latest:
            self.assert_statistics_kept(stored, latest)
        self.assert_counts_agree_with_the_game(stored)
        with App(folder) as app:
            self.assert_resumes(app, decode(stored[GAME]))
        restored = folder.preferences()
        self.assert_statistics_kept(stored, restored)
        self.assertEqual([restored.get(key) for key in SETTINGS], [stored.get(key) for key in SETTINGS])
        self.assertEqual(list(folder.path.glob("app/*.damaged-*")), [])

    def kill(self, seed):
        """At any moment for an odd seed, and for an even one in the middle of a write."""
        chance = random.Random(seed)
        visit = chance.choice(self.visits)
        with DataFolder(visit.start) as folder:
            if seed % 2:
                moment, status = chance.uniform(0, visit.seconds), 0
                while status == 0:  # the run was over by then
                    folder.restore(visit.start)
                    taken, status = visit.play(folder, kill_after=moment)
                    moment /= 2
            else:
                call, number, status = *chance.choice(visit.writes), 0
                while status == 0 and number > 0:  # this run made fewer of those calls than the one that was learnt
                    folder.restore(visit.start)
                    killer = traced(folder.path / "calls", call, f"{call}:signal=KILL:when={number}")
                    taken, status = visit.play(folder, killer)
                    number //= 2
            self.assertEqual(status, -signal.SIGKILL)
            self.assert_starts_from(folder, *visit.saves[taken : taken + 2])

    def fill_the_disk(self, seed):
        """For an odd seed no file can grow beyond a size, and for an even one the room ends during a save."""
        chance = random.Random(seed)
        visit = chance.choice(self.visits)
        with DataFolder(visit.start) as folder:
            files = [path for path in folder.path.rglob("*") if path.is_file()]
            if seed % 2:
                limit = ["prlimit", f"--fsize={chance.randrange(40_000) if seed > 1 else 0}"]
            else:
                number = chance.choice([number for call, number in visit.writes if call == "pwrite64"])
                limit = traced(folder.path / "calls", "pwrite64", f"pwrite64:error=ENOSPC:when={number}+")
            self.assertEqual(visit.play(folder, limit), (len(visit.steps), 0))
            self.assertEqual([path.name for path in files if not path.is_file() or not path.stat().st_size], [])
            self.assert_starts_from(folder, visit.saves[0])

    def test_a_killed_app_starts_from_its_last_save(self):
        self.check_all(self.kill, {f"seed {seed}": seed for seed in range(size(6, 500))})

    def test_a_full_disk_loses_nothing_that_was_stored(self):
        self.check_all(self.fill_the_disk, {f"seed {seed}": seed for seed in range(size(3, 60))})


class FirstSession(InterruptionTest):
    # What the app has been told, and the marks of what it has sent once.
    ANSWERS = ["consent3_terms", "targeted_ads", "analytics_sample_rate", "AppsflyerLogin_OneTimeSend",
               "remote_config_variant"]

    def test_a_kill_in_the_foreground_keeps_what_the_first_session_was_told(self):
        with DataFolder() as folder:
            with suppress(Ended), App(folder) as app:
                app.do("play-taps 6", "wait 2")
                app.process.kill()
                app.do("wait 1")
            stored = folder.preferences()
            self.assertEqual([key for key in self.ANSWERS if key not in stored], [])
            self.assert_counts_agree_with_the_game(stored)
            with App(folder) as app:
                shown = {item["name"] for item in app.do("wait 2", "dump")["items"]}
            self.assertNotIn("AcceptConsent", shown)
            self.assertEqual({key: folder.preferences()[key] for key in self.ANSWERS},
                             {key: stored[key] for key in self.ANSWERS})

    def start_on_a_full_disk(self, room):
        def told(app):
            return [item for item in app.do("dump")["items"] if item["text"] == "Progress not saved"]

        with DataFolder() as folder:
            with suppress(Ended), App(folder, under=["prlimit", f"--fsize={room}:unlimited"]) as app:
                self.assertTrue(told(app))
                app.do("tap OK", "play-taps 6", "wait 3")
                self.assertFalse(told(app))
                subprocess.run(["prlimit", "--pid", str(app.process.pid), "--fsize=unlimited"], check=True)
                app.do("wait 2")
                app.process.kill()
                app.do("wait 1")
            stored = folder.preferences()
            self.assertEqual([key for key in self.ANSWERS if key not in stored], [])

    def test_a_full_disk_at_the_first_launch_is_told_once_and_written_when_room_returns(self):
        # Room for the data folder's small files and not for the preferences, or room for nothing at all.
        self.check_all(self.start_on_a_full_disk, {"room for small files": 2000, "no room": 0})


class Locking(InterruptionTest):
    """Another program, such as a backup, holds the preferences when the game starts."""

    @classmethod
    def setUpClass(cls):
        cls.start = cls.enterClassContext(DataFolder())
        with App(cls.start) as app:
            app.do("play-hands 1", "play-taps 2")
        cls.start.store({"kept-from-before": "yes"})

    @staticmethod
    def lock(folder, seconds):
        """Holds the file's exclusive lock from now, for some seconds."""
        database = sqlite3.connect(folder.path / "app/preferences.db", isolation_level=None, check_same_thread=False)
        database.execute("BEGIN EXCLUSIVE")
        release = threading.Timer(seconds, lambda: (database.execute("COMMIT"), database.close()))
        release.start()
        return release

    @staticmethod
    @contextmanager
    def held(folder):
        """Holds the file's exclusive lock until the block ends."""
        with closing(sqlite3.connect(folder.path / "app/preferences.db", isolation_level=None)) as database:
            database.execute("BEGIN EXCLUSIVE")
            yield
            database.execute("COMMIT")

    def test_the_main_thread_waits_for_a_lock_no_longer_than_a_pause_may_take(self):
        """At a pause and at the quit, while the file is locked for longer than the store's thread waits. The save that
        could not finish is told as any other."""
        waits = {}
        with DataFolder(self.start) as folder:
            app = App(folder)
            app.do("play-taps 2")
            with self.held(folder), app:
                start = time.monotonic()
                app.do("pause")
                waits["a pause"] = time.monotonic() - start
                self.assertIn("Progress not saved", {item["text"] for item in app.do("resume", "dump")["items"]})
                start = time.monotonic()
            waits["the quit"] = time.monotonic() - start
        # A pause may take half a second; this leaves room for a slow build, and is half the store's thread's wait.
        self.assertEqual({moment: round(wait, 1) for moment, wait in waits.items() if wait > 2.5}, {})

    def test_the_window_shows_while_the_launch_waits_for_a_lock(self):
        """The real program, in a window: the launch's reading waits for the lock on the store's thread."""
        with DataFolder(self.start) as folder, Display() as display:
            usual = display.seconds_until_shown(folder)
            with self.held(folder):
                locked = display.seconds_until_shown(folder)
        self.assertLess(locked - usual, 2.5, "half a second, and room for a slow build")

    def test_a_short_lock_is_waited_for(self):
        with DataFolder(self.start) as folder:
            stored = folder.preferences()
            release = self.lock(folder, 2)
            with App(folder) as app:
                self.assert_resumes(app, decode(stored[GAME]))
                self.assertNotIn("Progress not saved", {item["text"] for item in app.do("dump")["items"]})
            release.join()
            self.assert_statistics_kept(stored, folder.preferences())

    def test_a_long_lock_is_told_once_and_the_start_waits_for_what_the_file_holds(self):
        with DataFolder(self.start) as folder:
            before = folder.preferences()
            release = self.lock(folder, 8)
            with App(folder) as app:
                self.assertIn("Progress not saved", {item["text"] for item in app.do("wait 0.1", "dump")["items"]})
                app.do("tap OK")
                release.join()
                app.do("wait 2")  # for the next reading, and the start
                self.assert_resumes(app, decode(before[GAME]))
                app.do("play-hands 1", "pause")
                self.assertNotIn("Progress not saved", {item["text"] for item in app.do("dump")["items"]})
                stored = folder.preferences()
            self.assertEqual(stored.get("kept-from-before"), "yes")
            self.assertEqual({key: stored.get(key) for key in FirstSession.ANSWERS},
                             {key: before.get(key) for key in FirstSession.ANSWERS})
            self.assert_statistics_kept(before, stored)
            self.assert_counts_agree_with_the_game(stored)
            self.assertGreater(hands(stored), hands(before))

    def test_a_folder_swapped_while_the_launch_waits_for_a_lock_is_not_followed(self):
        """The reading that waits for the lock goes on in the folder as it was at the launch, and finds what it holds."""
        with DataFolder(self.start) as folder, DataFolder() as elsewhere:
            before = folder.preferences()
            release = self.lock(folder, 8)  # past the first reading's wait, so that the next one reads the file
            with App(folder) as app:
                app.do("wait 0.1", "tap OK")
                os.rename(folder.path / "app", folder.path / "app.moved")
                os.symlink(elsewhere.path, folder.path / "app")
                release.join()
                app.do("wait 2")
                self.assert_resumes(app, decode(before[GAME]))
                app.do("play-hands 1", "pause")
            (folder.path / "app").unlink()
            os.rename(folder.path / "app.moved", folder.path / "app")
            stored = folder.preferences()
            self.assertEqual(list(elsewhere.path.iterdir()), [])
            self.assertEqual(stored.get("kept-from-before"), "yes")
            self.assert_statistics_kept(before, stored)

    def migrate_after_a_swap(self, old):
        with DataFolder(self.start) as folder, DataFolder() as elsewhere:
            files = folder.path / "app/files"
            if old == "inter25":
                (files / "inter25").write_bytes(seeds("inter25")["legacy"])
                texts = {"ad_revenue_params": json.dumps({"EnabledAggregators": [2]})}
                (folder.path / "device/remote-config.json").write_text(json.dumps(texts))
                cache = {"Fetched": texts, "Activated": texts}
                (folder.path / "device/remote-config-cache.json").write_text(json.dumps(cache))
            else:
                with closing(sqlite3.connect(folder.path / "app/preferences.db")) as database, database:
                    database.execute("DELETE FROM preferences WHERE key IN ('AdsStatsVersion', 'impressions_data_v3')")
                (files / "impressionsData.json").write_text('{"keys":[0],"values":[5]}')
            (elsewhere.path / "files").mkdir()
            release = self.lock(folder, 8)
            with App(folder) as app:
                app.do("wait 0.1", "tap OK")
                os.rename(folder.path / "app", folder.path / "app.moved")
                os.symlink(elsewhere.path, folder.path / "app")
                release.join()
                app.do("wait 2", "pause")
            (folder.path / "app").unlink()
            os.rename(folder.path / "app.moved", folder.path / "app")
            self.assertEqual(list((elsewhere.path / "files").iterdir()), [])
            if old == "inter25":
                self.assertEqual([path.name for path in files.iterdir()], ["inter25.dat"])
            else:
                self.assertEqual([path.name for path in files.iterdir()], [])
                self.assertEqual(decode(folder.preferences()["impressions_data_v3"])["Interstitial"], 5)

    def test_what_a_launch_migrates_after_a_folder_was_swapped_is_the_apps_own(self):
        """The old files that the launch's reading moves into the store are looked for in the folder as it was at the
        launch, not by a path that the swap has turned elsewhere."""
        self.check_all(self.migrate_after_a_swap, {"the revenue sums": "inter25", "the impression counts": "impressions"})

    def test_a_full_disk_after_a_long_lock_is_told_again(self):
        def told(app):
            return "Progress not saved" in {item["text"] for item in app.do("dump")["items"]}

        with DataFolder(self.start) as folder:
            release = self.lock(folder, 8)
            with suppress(Ended), App(folder) as app:
                app.do("wait 0.1")
                self.assertTrue(told(app))
                app.do("tap OK")
                release.join()
                app.do("wait 2")
                # Until the player has played a card, so that the rest of the trick, which is stored, comes with no
                # tap that could answer the dialog in the player's place.
                for _ in range(40):
                    if "PlayHint" in {item["name"] for item in app.do("dump")["items"]}:
                        break
                    app.do("play-taps 1")
                app.do("play-taps 1")
                self.assertFalse(told(app))
                subprocess.run(["prlimit", "--pid", str(app.process.pid), "--fsize=0:unlimited"], check=True)
                app.do("pause", "resume", "wait 3")  # a pause writes the play time, whatever else has changed
                self.assertTrue(told(app))
                app.process.kill()
                app.do("wait 1")


class Pausing(InterruptionTest):
    """A phone may end the app after its pause without running anything of it again."""

    def test_a_kill_just_after_a_pause_keeps_the_events_that_it_queued(self):
        with DataFolder() as folder:
            # Keys switch the events service on; with no host, its packages go to the journal.
            settings = folder.path / "settings.json"
            settings.write_text(json.dumps({"group_events.production.api_key": "key",
                                            "group_events.production.hmac_key": "secret"}))
            settings.chmod(0o600)
            with suppress(Ended), App(folder) as app:
                app.do("play-taps 6", "wait 2", "pause")
                app.process.kill()
                app.do("wait 1")
            # The session that the pause has ended waits in the events' file to be sent.
            events = json.loads((folder.path / "app/files/Wendrix.data").read_text())
            self.assertIn("session", [event["type"] for event in events])


class QuitWhileAThreadWaits(InterruptionTest):
    """The game in its window is asked to quit while the store's thread waits on a disk that does not answer."""

    HELD_SECONDS = 45  # longer than a quit may take

    def test_a_termination_signal_ends_it_in_bounded_time(self):
        with DataFolder() as folder, Display() as display:
            with App(folder) as app:
                app.do("play-taps 2", "wait 2", "pause")
            log = folder.path / "calls"
            # The tracer holds the thread, and the program's end with it, until the delay is over.
            held = traced(log, "fdatasync", f"fdatasync:delay_enter={self.HELD_SECONDS}s:when=1")
            game = subprocess.Popen([*held, PROGRAMS / "euchre", "--data-dir", folder.path], stderr=subprocess.PIPE,
                                    text=True, env=display.env)
            with game:
                while "fdatasync(" not in (log.read_text() if log.exists() else ""):
                    self.assertIsNone(game.poll())
                    time.sleep(0.1)
                began = time.monotonic()
                traced_game = int(Path(f"/proc/{game.pid}/task/{game.pid}/children").read_text().split()[0])
                os.kill(traced_game, signal.SIGTERM)
                game.wait(self.HELD_SECONDS + 30)
                errors = game.stderr.read()
            self.assertIn("asked to quit, and is ended now", errors)
            self.assertEqual(game.returncode, 1)
            self.assertLess(time.monotonic() - began, self.HELD_SECONDS + 10)


class SentOnce(InterruptionTest):
    """What goes once for each installation goes once, however the app is killed, and not again from a run that has
    given up on its stored records."""

    # The call to an outside service that each of them is.
    SENDS = {
        "the attribution login": ("attribution", "log_event", "af_login"),
        "the variant's event": ("analytics", "log_event", "rcid_0"),
        "the attribution category": ("analytics", "set_user_property", "ua_cat"),
    }

    @staticmethod
    def sent(folder, send):
        service, call, name = send
        return sum(1 for entry in folder.journal()
                   if (entry["service"], entry["call"], entry["details"].get("name")) == (service, call, name))

    def settle(self, folder):
        """A later launch that has the time to send whatever is owed."""
        with App(folder, seed=2) as app:
            app.do("play-taps 6", "wait 12")

    def assert_each_sent_once(self, folder):
        self.assertEqual({what: self.sent(folder, send) for what, send in self.SENDS.items()},
                         dict.fromkeys(self.SENDS, 1))

    def assert_none_sent_twice(self, folder):
        self.assertEqual([what for what, send in self.SENDS.items() if self.sent(folder, send) > 1], [])

    def kill_at(self, send):
        """Kills the first launch as soon as the journal shows the send."""
        with DataFolder() as folder:
            with suppress(Ended), App(folder) as app:
                watcher = kill_when(app, folder, lambda folder: self.sent(folder, send))
                app.do("play-taps 6", "wait 12")
            watcher.join()
            self.settle(folder)
            # Another whose mark was on disk but not yet sent at the kill is lost: none goes twice.
            self.assertEqual(self.sent(folder, send), 1)
            self.assert_none_sent_twice(folder)

    def test_a_kill_just_after_a_send_does_not_send_it_again(self):
        self.check_all(self.kill_at, self.SENDS)

    def kill_at_random(self, seed):
        with DataFolder() as folder:
            with suppress(Ended), App(folder, seed) as app:
                threading.Timer(random.Random(seed).uniform(0, 0.5), app.process.kill).start()
                app.do("play-taps 6", "wait 12")
            self.settle(folder)
            self.assert_none_sent_twice(folder)

    def test_a_kill_in_the_first_half_second_sends_nothing_twice(self):
        self.check_all(self.kill_at_random, {f"seed {seed}": seed for seed in range(size(4, 120))})

    # Marks as no run writes them: beyond an int, which the store sets aside, and no text that a variant can be.
    DAMAGED_MARKS = {
        "beyond an int": {"AppsflyerLogin_OneTimeSend": 2**32, "appsflyer-rc-setup": 2**32,
                          "remote_config_variant": 2**32},
        "a blob": {"remote_config_variant": b"\xc3\x28"},
        "a NUL": {"remote_config_variant": "0\x00"},
        "10 MB": {"remote_config_variant": "0" * 10_000_000},
    }

    def damage_marks(self, marks):
        with DataFolder() as folder:
            self.settle(folder)
            folder.store(marks)
            self.settle(folder)
            self.assert_each_sent_once(folder)

    def test_a_mark_that_cannot_be_read_or_that_the_store_sets_aside_sends_nothing_again(self):
        self.check_all(self.damage_marks, self.DAMAGED_MARKS)

    def test_a_run_without_its_stored_records_sends_none_of_them_again(self):
        with DataFolder() as folder:
            self.settle(folder)
            self.assert_each_sent_once(folder)
            # A file that can never be opened, so that the launch gives up on it: a folder in its place.
            stored = folder.path / "app/preferences.db"
            stored.rename(folder.path / "kept.db")
            (stored / "inside").mkdir(parents=True)
            with App(folder, seed=3) as app:
                app.do("wait 12", "play-taps 6", "wait 12")
            self.assertTrue((stored / "inside").is_dir())
            self.assert_each_sent_once(folder)


class RevenueSentOnce(InterruptionTest):
    """Revenue that reaches a threshold is sent with its count cleared on disk first, so that however the app is killed
    just after a send, no revenue goes twice."""

    # Each paid banner reaches the thresholds of the analytics and the social network's totals.
    REMOTE = {"ad_revenue_params": json.dumps({"FirebaseThreshold": 0.0001, "FbAggregatorThreshold": 0.0001,
                                                 "EnabledAggregators": [1]})}

    @staticmethod
    def serve(folder):
        texts = RevenueSentOnce.REMOTE
        device = folder.path / "device"
        device.mkdir(mode=0o700, parents=True, exist_ok=True)
        (device / "remote-config.json").write_text(json.dumps(texts))
        (device / "remote-config-cache.json").write_text(json.dumps({"Fetched": texts, "Activated": texts}))

    @staticmethod
    def sent(folder):
        """In micro-dollars, by the service that each total went to."""
        totals = {"analytics": 0, "social": 0}
        for entry in folder.journal():
            details = entry["details"]
            if (entry["service"], entry["call"], details.get("name")) == ("analytics", "log_event", "ad_revenue_agg"):
                totals["analytics"] += int(details["parameters"]["valuemicros"])
            elif (entry["service"], entry["call"]) == ("social", "log_purchase"):
                totals["social"] += round(float(details["amount"]) * 1_000_000)
        return totals

    @staticmethod
    def earned(folder):
        """What the ads have brought in since the installation, as the ads' statistics keep it."""
        stored = folder.preferences().get("cumulative_ltv")
        return decode(stored)["$content"] if stored else 0

    def play(self, folder, seed, until=None):
        with suppress(Ended), App(folder, seed, device="tester") as app:
            watcher = until and kill_when(app, folder, until)
            app.do("play-taps 6", "wait 12", "play-taps 6", "wait 12")
        if watcher:
            watcher.join()

    def kill_at_a_send(self, seed):
        with DataFolder() as folder:
            self.serve(folder)
            self.play(folder, seed, until=lambda folder: self.sent(folder)["analytics"] > 0)
            self.play(folder, seed + 1)
            earned = self.earned(folder)
            self.assertGreater(earned, 0)
            self.assertEqual({service: total for service, total in self.sent(folder).items() if total > earned}, {})

    def test_a_stored_total_beyond_any_players_revenue_is_not_sent(self):
        with DataFolder() as folder:
            self.serve(folder)
            self.play(folder, 1)
            total = encode(json.dumps({"TotalMicros": 2**63 - 1}).encode())
            folder.store({"fb_ad_revenue_agg": total, "ad_revenue_agg": total})
            self.play(folder, 2)
            earned = self.earned(folder)
            self.assertEqual({service: total for service, total in self.sent(folder).items() if total > earned}, {})

    def test_a_kill_just_after_a_revenue_event_sends_none_of_it_again(self):
        self.check_all(self.kill_at_a_send, {f"seed {seed}": seed for seed in range(1, size(3, 40) + 1)})


if __name__ == "__main__":
    unittest.main()

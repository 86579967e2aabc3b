"""Runs the real app through euchre-drive, and reads and changes its data folder between the runs.

EUCHRE_BIN is the folder of the programs. EUCHRE_SOAK is the size of the run, in percent of the long form.
"""

import base64
import ctypes
import json
import math
import os
import select
import shutil
import sqlite3
import subprocess
import tempfile
import threading
import time
import unittest
from concurrent.futures import ThreadPoolExecutor
from contextlib import closing, suppress
from pathlib import Path

ROOT = Path(__file__).parents[3]
PROGRAMS = Path(os.environ.get("EUCHRE_BIN", ROOT / "build/check/bin"))
PERCENT = float(os.environ.get("EUCHRE_SOAK", 0))
SEEDS = ROOT / "tools/fuzz/seeds"
PATIENCE_SECONDS = 600

GAME = "save-game-data"
STATISTICS = "statistics-euchre"
SETTINGS = ["save-preferences", "background-theme", "cards-back-theme", "cards-front-theme", "players-names"]


def size(short, long):
    return max(short, math.ceil(long * PERCENT / 100))


def seeds(reader):
    """A reader's well-formed inputs as bytes, by name. A text stands for its Latin-1 bytes, anything else for JSON."""
    inputs = json.loads((SEEDS / f"{reader}.json").read_text())
    return {name: (v if isinstance(v, str) else json.dumps(v)).encode("latin-1") for name, v in inputs.items()}


def encode(content):
    return base64.b64encode(content).decode()


def decode(stored):
    return json.loads(base64.b64decode(stored))


def traced(log, calls, inject=None, path=None):
    """The words before a command that log its system calls, and may make one of them fail or bring a signal. With a
    path, only the calls on that file."""
    words = ["strace", "-qq", "-f", "-o", log, "-e", f"trace={calls}"]  # the preferences are written on a thread
    words += ["-P", path] if path else []
    words += ["-E", "ASAN_OPTIONS=detect_leaks=0"]  # the leak check cannot run under a tracer
    return words + (["-e", f"inject={inject}"] if inject else ["--seccomp-bpf"])


class DataFolder:
    """A temporary one: empty, or a copy of another."""

    def __init__(self, original=None):
        self._owner = tempfile.TemporaryDirectory(prefix="euchre-")
        self.path = Path(self._owner.name)
        if original:
            self.restore(original)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self._owner.cleanup()

    def restore(self, original):
        shutil.copytree(original.path, self.path, dirs_exist_ok=True)

    def preferences(self):
        """Read from a copy, so that the recovery from a write that was cut short is left to the app."""
        with DataFolder(self) as copy, closing(sqlite3.connect(copy.path / "app/preferences.db")) as database:
            database.text_factory = lambda text: text.decode("latin-1")
            return dict(database.execute("SELECT key, value FROM preferences"))

    def journal(self):
        """The calls to outside services, in order; a line that a kill cut short is left out."""
        path = self.path / "device/journal.jsonl"
        lines = path.read_text(errors="replace").splitlines() if path.exists() else []
        calls = []
        for line in lines:
            with suppress(json.JSONDecodeError):
                calls.append(json.loads(line))
        return calls

    def store(self, entries):
        with closing(sqlite3.connect(self.path / "app/preferences.db")) as database, database:
            database.execute("PRAGMA synchronous = OFF")
            database.executemany("REPLACE INTO preferences VALUES (?, ?)", entries.items())


def kill_when(app, folder, condition):
    """Kills the app as soon as its journal meets the condition, woken by each change to the device's folder."""
    libc = ctypes.CDLL(None, use_errno=True)
    device = folder.path / "device"
    device.mkdir(mode=0o700, exist_ok=True)
    watch = libc.inotify_init1(os.O_CLOEXEC)
    libc.inotify_add_watch(watch, bytes(device), 0x2 | 0x100)  # a file written or made

    def run():
        with open(watch, "rb", buffering=0) as changes:
            while app.process.poll() is None and not condition(folder):
                if select.select([changes], [], [], 1)[0]:
                    changes.read(4096)
            app.process.kill()

    watcher = threading.Thread(target=run)
    watcher.start()
    return watcher


class Ended(AssertionError):
    """The app ended before it had answered."""


class App:
    """One run. Leaving the `with` block quits it, and fails if any error has reached the frame loop."""

    def __init__(self, folder, seed=1, device="phone", day=10, under=(), log=None):
        """With `log`, a level such as "warn", the app's log from that level on is among what it says."""
        options = ["--data-dir", folder.path, "--device", device, "--seed", str(seed)]
        self._remarks = []
        self.process = subprocess.Popen(
            [*under, PROGRAMS / "euchre-drive", *options, "--now", f"2026-03-{day}T12:00:00Z"],
            env=os.environ | {"EUCHRE_LOG": log} if log else None,
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, bufsize=0,
            restore_signals=False)  # SIGXFSZ stays ignored, so a write beyond a size limit fails as on a full disk
        self._lines = open(self.process.stdout.fileno(), errors="replace", closefd=False)
        self._watch = threading.Timer(PATIENCE_SECONDS, self.process.kill)
        self._watch.start()

    def __enter__(self):
        return self

    def __exit__(self, failure, *_):
        with self.process, self._lines:
            if failure:
                self.process.kill()
            self.process.stdin.close()
            self._remarks += self._lines
        self._watch.cancel()
        if not failure and self.process.returncode != 0:
            raise Ended(self._report("quitting"))

    @property
    def said(self):
        """What the run has written beside its answers, its log among it; all of it once the run has ended."""
        return list(self._remarks)

    def do(self, *commands):
        """Gives the answer to the last one."""
        for command in commands:
            answer = self._ask(command)
            assert answer["ok"], self._report(answer)
        return answer

    def _ask(self, command):
        try:
            self.process.stdin.write(f"{command}\n".encode())
        except BrokenPipeError:
            pass
        for line in self._lines:
            if line.startswith('{"ok"'):
                return json.loads(line)
            self._remarks.append(line)
        self.process.wait()
        raise Ended(self._report(command))

    def _report(self, moment):
        return f"{moment} (status {self.process.returncode})\n{''.join(self._remarks[:12])}"


class RobustnessTest(unittest.TestCase):
    def check_all(self, check, cases):
        """Calls `check` with each of the named cases, a few at a time, and reports every one that fails."""
        with ThreadPoolExecutor(int(os.environ.get("EUCHRE_JOBS", 2))) as pool:
            for name, result in [(name, pool.submit(check, case)) for name, case in cases.items()]:
                with self.subTest(name):
                    result.result()
        print(f"{self.id()}: {len(cases)} cases")

    def assert_statistics_kept(self, before, after):
        """A game that goes on may have added to them."""
        before, after = decode(before[STATISTICS]), decode(after[STATISTICS])
        lost = [name for name in before if after[name] < before[name] and not name.startswith("streakCurrent")]
        self.assertEqual(lost, [])

    def assert_counts_agree_with_the_game(self, stored):
        """The statistics have counted the tricks of the stored game, and no more."""
        counts, game = decode(stored[STATISTICS]), decode(stored[GAME])
        hand = game["History"]["Rounds"][-1] if game and game["IsRoundInProgress"] else {"Tricks": []}
        tricks = sum(trick["WinnerSeat"] is not None for trick in hand["Tricks"])
        hands = counts["roundsWin"] + counts["roundsLoss"]
        self.assertEqual(counts["tricksWin"] + counts["tricksLoss"], 5 * hands + tricks)


class Display:
    """A display of its own, on which the real program opens its window."""

    def __init__(self):
        self._server = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.env = dict(os.environ, DISPLAY=f":{self._server.stdout.readline().decode().strip()}")

    def __enter__(self):
        return self

    def __exit__(self, *_):
        with self._server:
            self._server.terminate()

    def shows(self, title):
        """Whether a window of that title is mapped."""
        search = ["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"]
        return subprocess.run(search, env=self.env, capture_output=True).returncode == 0

    def seconds_until_shown(self, folder, title="Euchre"):
        """From the start of the real program until its window is mapped; then it is sent SIGTERM and has quit."""
        start = time.monotonic()
        with subprocess.Popen([PROGRAMS / "euchre", "--data-dir", folder.path], env=self.env,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL) as app:
            try:
                while not self.shows(title) and time.monotonic() - start < PATIENCE_SECONDS and app.poll() is None:
                    time.sleep(0.02)
                return time.monotonic() - start
            finally:
                app.terminate()

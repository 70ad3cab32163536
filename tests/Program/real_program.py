"""Runs the built game in a window on a display of its own, and plays it with xdotool."""

import contextlib
import ctypes
import ctypes.util
import json
import os
import resource
import shutil
import signal
import subprocess
import tempfile
import threading
import time
from pathlib import Path

SIZE = (540, 960)

# Where the buttons are, as shares of the window from its top left corner.
ACCEPT_TERMS = (0.5, 0.73)
ACCEPT_CONSENT = (0.7, 0.63)
START = (0.5, 0.89)
BUY_BONKO = (0.18, 0.89)
BUY_BOMB = (0.82, 0.89)
CONTINUE = (0.5, 0.78)
CLAIM = (0.5, 0.69)
CLOSE_AD = (0.84, 0.055)

# Every record there is, each with something to lose.
RETURNING_PLAYER = {
    "GamePlayManager": {
        "CurrentLevel": 3,
        "TryCount": 4,
        "LoseStrick": 1,
        "BonkoActorBuyCount": 2,
        "BombActorBuyCount": 1,
        "IsNeedToSendFinishEventOnStart": False,
        "BufferLevelTime": 0,
        "BufferLevelProgress": 0,
    },
    "CurrencyManager": {"GoldCount": 5e9},
    "ArmyViewAbility": {"ActorInfos": [{"CellIndex": cell, "Level": 6, "ActorType": 0} for cell in (7, 8)]},
    "ArmyInteractionsAbility": {"MaxLevelBombActor": 6, "MaxLevelBonkoActor": 6},
    "SettingsManager": {"IsAudioEnabled": False},
    "AnalyticsManager": {"AdSavedData": ""},
    "Saves": {"Version": 0},
}


def own_cell(index):
    """Where a fighter in that cell is grabbed."""
    row, column = divmod(index, 5)
    return (0.5 + (column - 2) * 0.18, 0.52 + row * 0.068)


@contextlib.contextmanager
def virtual_display():
    """Yields the name of a new X display, which the window fills exactly."""
    reading, writing = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(writing), "-screen", "0", "{}x{}x24".format(*SIZE), "-nolisten", "tcp", "-noreset"],
        pass_fds=[writing],
        stderr=subprocess.DEVNULL,
    )
    os.close(writing)
    try:
        with os.fdopen(reading) as pipe:
            number = pipe.readline().strip()
        if not number:
            raise RuntimeError("Xvfb did not start")
        yield ":" + number
    finally:
        server.terminate()
        server.wait()


def send_delete_window(display, window):
    """Asks a window to close through the protocol that window managers speak."""
    xlib = ctypes.CDLL(ctypes.util.find_library("X11"))
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XInternAtom.restype = ctypes.c_ulong
    xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    xlib.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
    xlib.XFlush.argtypes = [ctypes.c_void_p]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                    ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 5), ("pad", ctypes.c_long * 12)]

    connection = xlib.XOpenDisplay(display.encode())
    if not connection:
        raise RuntimeError(f"Cannot open the display {display}")
    try:
        protocols = xlib.XInternAtom(connection, b"WM_PROTOCOLS", False)
        delete_window = xlib.XInternAtom(connection, b"WM_DELETE_WINDOW", False)
        client_message = 33
        event = ClientMessage(type=client_message, window=window, message_type=protocols, format=32)
        event.data[0] = delete_window
        xlib.XSendEvent(connection, window, False, 0, ctypes.byref(event))
        xlib.XFlush(connection)
    finally:
        xlib.XCloseDisplay(connection)


class RealProgram:
    """A copy of the program's folder that reaches no further than loopback, with an empty data folder or, given the
    folder that another copy keeps its data below, with that one."""

    def __init__(self, executable, display, data_home=None):
        self._folder = tempfile.TemporaryDirectory(prefix="wumblets-")
        root = Path(self._folder.name)
        self.executable = Path(shutil.copy(executable, root))
        self.assets = shutil.copytree(Path(executable).parent / "assets", root / "assets")
        probe = {"class": "ConnectionProbe", "addresses": ["http://127.0.0.1:9/"]}
        (self.assets / "ConnectionProbe.json").write_text(json.dumps(probe))

        self.data_home = Path(data_home) if data_home else root / "data"
        self.data = self.data_home / "Ostrel" / "Wumblets"
        self.process = None
        self._log = root / "log.txt"
        self._log_copier = None
        self.environment = {
            **{name: value for name, value in os.environ.items() if not name.lower().endswith("_proxy")},
            "DISPLAY": display,
            "SDL_VIDEODRIVER": "x11",
            "ALSOFT_DRIVERS": "null",
            "XDG_DATA_HOME": str(self.data_home),
        }

    def __enter__(self):
        return self

    def __exit__(self, failure, *_):
        if self.process and self.process.poll() is None:
            self.end(signal.SIGKILL)
        if failure and self._log.exists():
            print(self.log())
        self._folder.cleanup()

    def start(self, file_size_limit=None, user=None):
        """With a limit, no file that the program writes can grow beyond it. Its log then goes through a pipe, since it
        could not write a file of its own either. Given a user id, which only root can give, it runs as that user, to
        whom its own folder is open."""
        if file_size_limit is None:
            environment, become = self.environment, None
            if user is not None:
                os.chmod(self.executable.parent, 0o755)
                environment = {**self.environment, "HOME": "/nonexistent"}

                def become():
                    os.setgroups([])
                    os.setgid(user)
                    os.setuid(user)

            with self._log.open("w") as log:
                self.process = subprocess.Popen([self.executable], env=environment, stderr=log, cwd="/",
                                                preexec_fn=become)
            return

        def limit():
            resource.setrlimit(resource.RLIMIT_FSIZE, (file_size_limit, resource.getrlimit(resource.RLIMIT_FSIZE)[1]))

        self.process = subprocess.Popen([self.executable], env=self.environment, stderr=subprocess.PIPE, cwd="/",
                                        preexec_fn=limit)
        log = self._log.open("wb")
        self._log_copier = threading.Thread(target=self._copy_log, args=(self.process.stderr, log), daemon=True)
        self._log_copier.start()

    @staticmethod
    def _copy_log(pipe, log):
        with pipe, log:
            for chunk in iter(lambda: os.read(pipe.fileno(), 65536), b""):
                log.write(chunk)
                log.flush()

    def lift_file_size_limit(self):
        """As far as the hard limit goes."""
        hard = resource.prlimit(self.process.pid, resource.RLIMIT_FSIZE)[1]
        resource.prlimit(self.process.pid, resource.RLIMIT_FSIZE, (hard, hard))

    def start_to_main_window(self):
        """Setting up a level ends with saving the army."""
        before = self.save_times().get("ArmyViewAbility.json")
        self.start()
        self.wait_until(lambda: self.save_times().get("ArmyViewAbility.json") not in (before, None))

    def end(self, how=signal.SIGTERM):
        """Returns the exit status."""
        self.process.send_signal(how)
        status = self.process.wait(timeout=60)
        if self._log_copier:
            self._log_copier.join(timeout=60)
        return status

    def window(self):
        """The window of this copy, and of no other on the same display."""
        found = subprocess.run(["xdotool", "search", "--all", "--pid", str(self.process.pid), "--name", "^Wumblets$"],
                               env=self.environment, capture_output=True, text=True, check=True)
        return int(found.stdout.split()[0])

    def close_window(self):
        """As a window manager does when the player closes the window. Returns the exit status."""
        send_delete_window(self.environment["DISPLAY"], self.window())
        return self.process.wait(timeout=60)

    def windows_titled(self, title):
        """The windows shown on the display with that title, whoever opened them. xdotool's search by name misses a
        title that is written as UTF-8, as that of a plain message window is."""
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--class", ".*"], env=self.environment,
                               capture_output=True, text=True)
        names = {window: subprocess.run(["xdotool", "getwindowname", window], env=self.environment,
                                        capture_output=True, text=True).stdout.strip()
                 for window in found.stdout.split()}
        return [int(window) for window, name in names.items() if name == title]

    def focus_window(self):
        """As a window manager does when the player clicks into the window after another."""
        self.xdotool("windowfocus", "--sync", self.window())

    def refuse_until_closed(self):
        """For a run that cannot play: it says why, waits for the player however long that takes, and ends in failure
        when its window is closed. Returns what it complained of."""
        self.wait_until(lambda: self.complaints())
        time.sleep(2)
        assert self.process.poll() is None, "It did not wait for the player"
        assert self.close_window() != 0, "It ended as if it had played"
        return self.complaints()

    def log(self):
        """What the program has logged since it was last started."""
        return self._log.read_text(errors="replace")

    def complaints(self):
        """The logged errors, but for those of the connection probe, which is meant to fail here."""
        errors = [line for line in self.log().splitlines() if line.startswith(("[Error]", "[Exception]"))]
        return [line for line in errors if "127.0.0.1" not in line]

    def write_returning_player(self):
        (self.data / "Saves").mkdir(parents=True)
        (self.data / "Preferences.json").write_text(json.dumps({"cons": 1, "ConsentSdk.Answer": "accepted"}))
        for key, record in RETURNING_PLAYER.items():
            (self.data / "Saves" / f"{key}.json").write_text(json.dumps(record))

    def save_times(self):
        """When each file among the saves was last written."""
        times = {}
        for entry in os.scandir(self.data / "Saves"):
            with contextlib.suppress(FileNotFoundError):
                times[entry.name] = entry.stat().st_mtime_ns
        return times

    def read(self, file):
        """A JSON file of the data folder; empty while it does not exist."""
        path = self.data / file
        return json.loads(path.read_text()) if path.exists() else {}

    def saved(self, key):
        """A record as the next start reads it. Where a program that has ended left the journal of an unfinished
        commit, the record that the journal names is the one written beside its file, which that start puts in place.
        A running program's journal comes and goes within a frame, so its files are read as they are."""
        journal = self.data / "Saves" / "Commit.journal"
        written = self.data / "Saves" / f"{key}.json.tmp"
        has_ended = self.process is None or self.process.poll() is not None
        if has_ended and journal.exists() and key in json.loads(journal.read_text()) and written.exists():
            return self.read(written)
        return self.read(f"Saves/{key}.json")

    def events(self):
        path = self.data / "Analytics" / "events.jsonl"
        return [json.loads(line) for line in path.read_text().splitlines()] if path.exists() else []

    def xdotool(self, *arguments):
        subprocess.run(["xdotool", *map(str, arguments)], env=self.environment, check=True)

    def point_at(self, place):
        self.xdotool("mousemove", round(place[0] * SIZE[0]), round(place[1] * SIZE[1]))

    def click(self, place):
        self.point_at(place)
        self.xdotool("click", 1)

    def drag(self, start, end):
        self.point_at(start)
        self.xdotool("mousedown", 1, "sleep", 0.08)
        self.point_at(end)
        self.xdotool("sleep", 0.08, "mouseup", 1)

    def wait_until(self, condition, clicking=None, seconds=120):
        """Clicks again and again meanwhile, since a button takes no click until its window has opened."""
        deadline = time.monotonic() + seconds
        while not condition():
            if self.process.poll() is not None:
                raise AssertionError(f"The program ended with status {self.process.returncode}")
            if time.monotonic() > deadline:
                raise AssertionError("The program did not get there in time")
            if clicking:
                self.click(clicking)
            time.sleep(0.2)

    def accept_terms_and_consent(self):
        self.wait_until(lambda: "cons" in self.read("Preferences.json"), clicking=ACCEPT_TERMS)
        self.wait_until(lambda: "ConsentSdk.Answer" in self.read("Preferences.json"), clicking=ACCEPT_CONSENT)

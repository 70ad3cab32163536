"""The real program says on its loading screen, or in a plain window where that screen cannot be built, that it cannot
start, and ends with a failure status.
usage: start_up_failure_test.py PROGRAM"""

import signal
import sys
import time
import unittest
from pathlib import Path

from real_program import RealProgram, send_delete_window, virtual_display

PROGRAM = sys.argv.pop(1)


def children_of(pid):
    children = []
    for task in Path(f"/proc/{pid}/task").iterdir():
        try:
            children += map(int, (task / "children").read_text().split())
        except FileNotFoundError:
            # A thread that ended as it was listed, which started no process.
            pass
    return children


def is_running(pid):
    """Whether the process is there and has not ended: one that has ended may wait, a zombie, for a parent to reap it."""
    try:
        status = Path(f"/proc/{pid}/stat").read_text()
    except FileNotFoundError:
        return False
    return status.rsplit(")", 1)[1].split()[0] != "Z"


class StartUpFailure(unittest.TestCase):
    def test_a_broken_config_is_told_and_ends_in_failure_when_the_window_closes(self):
        with virtual_display() as display, RealProgram(PROGRAM, display) as game:
            (game.assets / "Configs" / "GamePlayConfig.json").write_text('{"class": "GamePlayConfig", "winLevel": 7')
            game.start()
            # Before the terms are asked, so that nothing is written.
            complaints = game.refuse_until_closed()
            self.assertEqual(len(complaints), 1, complaints)
            self.assertIn("The game cannot start", complaints[0])
            self.assertIn("GamePlayConfig", complaints[0])
            self.assertEqual([path.name for path in game.data.rglob("*") if path.name != "Folder.lock"], [])

    def test_on_a_driver_that_shows_nothing_it_says_so_on_standard_error_and_ends_at_once(self):
        with virtual_display() as display, RealProgram(PROGRAM, display) as game:
            game.write_returning_player()
            (game.assets / "Configs" / "GamePlayConfig.json").write_text('{"class": "GamePlayConfig", "winLevel": 7')
            game.environment["SDL_VIDEODRIVER"] = "offscreen"
            game.start()
            self.assertEqual(game.process.wait(timeout=60), 1)
            complaints = game.complaints()
            self.assertEqual(len(complaints), 1, complaints)
            self.assertIn("The game cannot start", complaints[0])
            self.assertIn("GamePlayConfig", complaints[0])

    def test_a_loading_screen_that_cannot_be_built_is_told_in_a_plain_window_that_ends_in_failure_when_closed(self):
        def cut_short(path):
            path.write_text(path.read_text()[:40])

        def in_a_cycle(path):
            path.write_text('{"ink": "$Palette.faintInk", "faintInk": "$Palette.ink"}')

        damages = [("Palette.json", cut_short), ("Palette.json", Path.unlink), ("Palette.json", in_a_cycle),
                   ("ProjectContext.json", Path.unlink)]
        for file, damage in damages:
            # A display each, so that no window of one case is taken for that of another.
            with (self.subTest(file=file, damage=damage.__name__), virtual_display() as display,
                  RealProgram(PROGRAM, display) as game):
                damage(game.assets / file)
                game.start()
                game.wait_until(lambda: game.windows_titled("Wumblets"), seconds=60)
                time.sleep(1)
                self.assertIsNone(game.process.poll(), "It did not wait for the player")
                self.assertEqual(len(game.windows_titled("Wumblets")), 1, "The game's own window is gone")
                complaints = game.complaints()
                self.assertEqual(len(complaints), 1, complaints)
                self.assertIn(file.removesuffix(".json"), complaints[0])

                send_delete_window(display, game.windows_titled("Wumblets")[0])
                self.assertEqual(game.process.wait(timeout=60), 1)

    def test_the_plain_window_ends_with_a_game_that_is_killed_while_it_is_shown(self):
        with virtual_display() as display, RealProgram(PROGRAM, display) as game:
            (game.assets / "Palette.json").unlink()
            game.start()
            # The game's own window, which has the same title, is gone before the plain one is shown.
            game.wait_until(lambda: children_of(game.process.pid) and game.windows_titled("Wumblets"), seconds=60)
            shown_by = children_of(game.process.pid)
            game.end(signal.SIGKILL)
            deadline = time.monotonic() + 10
            while (game.windows_titled("Wumblets") or any(map(is_running, shown_by))) and time.monotonic() < deadline:
                time.sleep(0.1)
            self.assertEqual(game.windows_titled("Wumblets"), [], "The plain window outlived the game")
            self.assertFalse(any(map(is_running, shown_by)), "The process that showed it outlived the game")

    def test_without_a_display_it_says_so_on_standard_error_alone_and_ends_at_once(self):
        with virtual_display() as display, RealProgram(PROGRAM, display) as game:
            (game.assets / "Palette.json").unlink()
            del game.environment["DISPLAY"]
            game.start()
            self.assertEqual(game.process.wait(timeout=60), 1)
            self.assertEqual(len(game.complaints()), 1, game.log())


if __name__ == "__main__":
    unittest.main()

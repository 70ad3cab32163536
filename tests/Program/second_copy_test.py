"""A second copy of the real program on the same data says that the game is already running, and leaves the data to
the first. usage: second_copy_test.py PROGRAM"""

import os
import signal
import sys
import tempfile
import time
import unittest
from pathlib import Path

from real_program import ACCEPT_CONSENT, ACCEPT_TERMS, BUY_BONKO, RealProgram, virtual_display

PROGRAM = sys.argv.pop(1)


def files_below(folder):
    """Each file's contents and the moment it was last written."""
    return {file: (file.stat().st_mtime_ns, file.read_bytes()) for file in folder.rglob("*") if file.is_file()}


def army_size(game):
    return len(game.saved("ArmyViewAbility")["ActorInfos"])


class SecondCopy(unittest.TestCase):
    def test_is_told_touches_no_file_and_ends_in_failure_while_the_first_plays_on(self):
        with virtual_display() as display, RealProgram(PROGRAM, display) as first:
            first.write_returning_player()
            first.start_to_main_window()
            # Stopped, the first writes nothing meanwhile, and holds on to its data as a running copy does.
            first.process.send_signal(signal.SIGSTOP)
            before = files_below(first.data)
            with RealProgram(PROGRAM, display, first.data_home) as second:
                second.start()
                complaints = second.refuse_until_closed()
                self.assertEqual(len(complaints), 1, complaints)
                self.assertIn("The game is already running.", complaints[0])
            self.assertEqual(files_below(first.data), before)

            first.process.send_signal(signal.SIGCONT)
            first.focus_window()
            army = army_size(first)
            first.wait_until(lambda: army_size(first) > army, clicking=BUY_BONKO)
            self.assertEqual(first.end(), 0)
            self.assertEqual(first.complaints(), [])
            self.assertGreater(army_size(first), army)

    def test_after_the_first_is_killed_another_plays_on_its_data(self):
        with virtual_display() as display, RealProgram(PROGRAM, display) as first:
            first.write_returning_player()
            first.start_to_main_window()
            first.end(signal.SIGKILL)
            with RealProgram(PROGRAM, display, first.data_home) as next_one:
                next_one.start_to_main_window()
                self.assertEqual(next_one.end(), 0)
                self.assertEqual(next_one.complaints(), [])

    def test_where_no_lock_can_be_had_it_plays_from_memory_and_says_so_once(self):
        with tempfile.TemporaryDirectory() as folder, virtual_display() as display:
            # A home in which no folder can be made, as a read-only one.
            home = Path(folder) / "home"
            home.write_text("")
            with RealProgram(PROGRAM, display, home) as game:
                game.start()
                game.wait_until(lambda: game.complaints())
                time.sleep(2)
                self.assertIsNotNone(game.window())
                complaints = game.complaints()
                self.assertEqual(len(complaints), 1, complaints)
                self.assertIn(f"The data folder {game.data}", complaints[0])
                self.assertIn("cannot be locked", complaints[0])
                self.assertEqual(game.end(), 0)
            self.assertEqual(home.read_text(), "")

    def test_a_player_who_may_not_write_the_data_folder_is_asked_and_told_that_the_answers_are_not_kept(self):
        with virtual_display() as display, RealProgram(PROGRAM, display) as game:
            # Made for the player by somebody else, as an administrator may: it can be read and locked, not written.
            game.data.mkdir(parents=True)
            (game.data / "Folder.lock").write_text("")
            if os.geteuid() == 0:
                # Root may write anything, so the program runs as the user that owns nothing.
                game.start(user=65534)
            else:
                game.data.chmod(0o555)
                game.start()

            def said(key):
                return any(f"so {key} is kept for this run only" in line and "Permission denied" in line
                           for line in game.complaints())

            game.wait_until(lambda: said("cons"), clicking=ACCEPT_TERMS)
            game.wait_until(lambda: said("ConsentSdk.Answer"), clicking=ACCEPT_CONSENT)
            self.assertEqual(game.end(), 0)
            self.assertNotIn("[Exception]", game.log())
            game.data.chmod(0o755)
            self.assertEqual(sorted(entry.name for entry in game.data.iterdir()), ["Folder.lock"])


if __name__ == "__main__":
    unittest.main()

"""A second copy of the real program on the same data says that the game is already running, and leaves the data to
the first. usage: second_copy_test.py PROGRAM"""

import signal
import sys
import tempfile
import time
import unittest
from pathlib import Path

from real_program import BUY_BONKO, RealProgram, virtual_display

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


if __name__ == "__main__":
    unittest.main()

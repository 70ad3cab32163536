"""The real program says on its loading screen that it cannot start, and ends with a failure status.
usage: start_up_failure_test.py PROGRAM"""

import sys
import unittest

from real_program import RealProgram, virtual_display

PROGRAM = sys.argv.pop(1)


class StartUpFailure(unittest.TestCase):
    def test_a_broken_config_is_told_and_ends_in_failure_when_the_window_closes(self):
        with virtual_display() as display, RealProgram(PROGRAM, display) as game:
            (game.assets / "Configs" / "GamePlayConfig.json").write_text('{"class": "GamePlayConfig", "winLevel": 7')
            game.start()
            game.accept_terms_and_consent()
            complaints = game.refuse_until_closed()
            self.assertEqual(len(complaints), 1, complaints)
            self.assertIn("The game cannot start", complaints[0])
            self.assertIn("GamePlayConfig", complaints[0])


if __name__ == "__main__":
    unittest.main()

"""A new player wins level 1 in the real program. usage: first_level_test.py PROGRAM"""

import sys
import unittest

from real_program import CONTINUE, START, RealProgram, virtual_display

PROGRAM = sys.argv.pop(1)


class FirstLevel(unittest.TestCase):
    def test_is_won_by_mouse_and_saved(self):
        with virtual_display() as display, RealProgram(PROGRAM, display) as game:
            def progress(field):
                return game.saved("GamePlayManager").get(field)

            game.start()
            game.accept_terms_and_consent()
            game.wait_until(lambda: progress("TryCount") == 1, clicking=START)
            game.wait_until(lambda: progress("CurrentLevel") == 2)

            # Back in the main window the army is saved anew.
            army = game.data / "Saves" / "ArmyViewAbility.json"
            saved_at = army.stat().st_mtime_ns
            game.wait_until(lambda: army.stat().st_mtime_ns != saved_at, clicking=CONTINUE)

            self.assertEqual(game.end(), 0)
            self.assertNotIn("[Exception]", game.log())
            self.assertEqual(game.read("Preferences.json")["ConsentSdk.Answer"], "accepted")
            self.assertEqual(game.saved("CurrencyManager"), {"GoldCount": 50})
            self.assertEqual(game.saved("ArmyViewAbility"), {"ActorInfos": [{"CellIndex": 7, "Level": 1, "ActorType": 0}]})
            self.assertEqual((progress("TryCount"), progress("LoseStrick")), (1, 0))
            finishes = [event["parameters"] for event in game.events() if event["name"] == "level_finish"]
            self.assertEqual([(each["result"], each["progress"]) for each in finishes], [("win", 100)])


if __name__ == "__main__":
    unittest.main()

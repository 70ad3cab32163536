"""The real program, started where no file may grow, plays on and tells of the saves that fail, and the first save after
the limit is lifted brings everything to the disk. usage: file_size_limit_test.py PROGRAM"""

import sys
import unittest

from real_program import BUY_BONKO, RealProgram, virtual_display

PROGRAM = sys.argv.pop(1)
PURCHASE = "LogUnitPurchaseEvent"


def army_size(game):
    return len(game.saved("ArmyViewAbility").get("ActorInfos", []))


class FileSizeLimit(unittest.TestCase):
    def test_a_limit_is_a_failed_save_and_lifting_it_lets_the_next_save_bring_everything(self):
        with virtual_display() as display, RealProgram(PROGRAM, display) as game:
            game.write_returning_player()
            army = army_size(game)
            game.start(file_size_limit=0)
            game.wait_until(lambda: PURCHASE in game.log(), clicking=BUY_BONKO)
            failed = [line for line in game.complaints() if "is not saved" in line]
            self.assertTrue(failed, game.log())
            self.assertIn("the disk is full", failed[0])
            self.assertEqual(army_size(game), army)
            self.assertNotIn("IdentityProvider.AppId", game.read("Preferences.json"))

            game.lift_file_size_limit()
            bought = game.log().count(PURCHASE)
            game.click(BUY_BONKO)
            game.wait_until(lambda: game.log().count(PURCHASE) > bought)
            bought = game.log().count(PURCHASE)
            # Saved at once, as a kill now would find it.
            game.wait_until(lambda: army_size(game) == army + bought, seconds=10)
            self.assertIn("IdentityProvider.AppId", game.read("Preferences.json"))
            self.assertEqual(game.end(), 0)


if __name__ == "__main__":
    unittest.main()

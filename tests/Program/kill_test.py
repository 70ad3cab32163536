"""The real program is killed again and again in the middle of play. usage: kill_test.py PROGRAM [KILLS [SEED]]"""

import random
import signal
import sys
import threading
import time
import unittest

from real_program import BUY_BOMB, BUY_BONKO, CLAIM, CLOSE_AD, CONTINUE, START, RealProgram, own_cell, virtual_display

PROGRAM = sys.argv[1]
KILLS = int(sys.argv[2]) if len(sys.argv) > 2 else 5
SEED = int(sys.argv[3]) if len(sys.argv) > 3 else 1

LONGEST_PLAY_SECONDS = 6
COUNTERS = ("CurrentLevel", "TryCount", "BonkoActorBuyCount", "BombActorBuyCount")


def progress_of(game):
    """Figures that only grow. An army's worth is in fighters of level 1, so a merge keeps it."""
    worth = sum(2 ** (fighter["Level"] - 1) for fighter in game.saved("ArmyViewAbility")["ActorInfos"])
    return {"worth": worth, **{name: game.saved("GamePlayManager").get(name, 0) for name in COUNTERS}}


def cost_of_purchase(number):
    """As the game reckons it, with its single-precision exponent."""
    return number**4 if number < 5 else (number**4) ** 1.2000000476837158


def books_of(game):
    gameplay = game.saved("GamePlayManager")
    army = game.saved("ArmyViewAbility").get("ActorInfos", [])
    return {
        "gold": game.saved("CurrencyManager").get("GoldCount", 0),
        "tries": gameplay.get("TryCount", 0),
        "bought": {kind: gameplay.get(f"{name}ActorBuyCount", 0) for kind, name in enumerate(("Bonko", "Bomb"))},
        "worth": {kind: sum(2 ** (f["Level"] - 1) for f in army if f["ActorType"] == kind) for kind in (0, 1)},
    }


def disagreements(before, after):
    """What does not add up between two runs. Gold goes only to purchases, unless a fight was started and paid its
    result; every purchase brings a fighter, and only ads bring others."""
    found = []
    costs = 0
    for kind in (0, 1):
        bought = range(before["bought"][kind] + 1, after["bought"][kind] + 1)
        costs += sum(cost_of_purchase(number) for number in bought)
        if after["worth"][kind] - before["worth"][kind] < len(bought):
            found.append(f"{len(bought)} fighters of kind {kind} bought, but the army is worth only "
                         f"{after['worth'][kind] - before['worth'][kind]} more")
    due = before["gold"] - costs
    tolerance = 1e-9 * max(before["gold"], after["gold"], 1)
    if after["tries"] == before["tries"] and abs(after["gold"] - due) > tolerance:
        found.append(f"the gold went from {before['gold']} to {after['gold']} without a fight, where {due} was due")
    if after["gold"] < due - tolerance:
        found.append(f"the gold went from {before['gold']} to {after['gold']}, below the {due} that the purchases left")
    return found


def kill_later(game, seconds, in_a_write):
    """Chance would hardly ever hit the instant of a write, so some kills wait for the next one to begin."""
    time.sleep(seconds)
    deadline = time.monotonic() + 2
    before = game.save_times()
    while in_a_write and game.save_times() == before and time.monotonic() < deadline:
        pass
    game.process.kill()


def play_a_move(game, dice):
    if dice.random() < 0.4:
        cells = [fighter["CellIndex"] for fighter in game.saved("ArmyViewAbility")["ActorInfos"]]
        game.drag(own_cell(dice.choice(cells)), own_cell(dice.choice([*cells, dice.randrange(15)])))
    else:
        game.click(dice.choice([BUY_BONKO, BUY_BOMB, START, CONTINUE, CLAIM, CLOSE_AD]))
        time.sleep(0.05)


class Kills(unittest.TestCase):
    def test_leave_every_save_readable_and_no_progress_lost(self):
        dice = random.Random(SEED)
        with virtual_display() as display, RealProgram(PROGRAM, display) as game:
            game.write_returning_player()
            first = reached = progress_of(game)
            books = books_of(game)
            in_writes = 0
            for kill in range(KILLS):
                # Every fourth may fall into the start-up. The others prove that the game starts on what was left.
                game.start_to_main_window() if kill % 4 else game.start()
                moment = (dice.uniform(0, LONGEST_PLAY_SECONDS if kill % 4 else 1), dice.random() < 0.5)
                killer = threading.Thread(target=kill_later, args=(game, *moment))
                started = time.time_ns()
                killer.start()
                while killer.is_alive():
                    play_a_move(game, dice)
                self.assertEqual(game.process.wait(), -signal.SIGKILL)

                self.assertEqual(game.complaints(), [])
                self.assertEqual(list(game.data.rglob("*.damaged*")), [])
                for file in game.data.rglob("*.json"):
                    self.assertIsInstance(game.read(file), dict)
                before, reached = reached, progress_of(game)
                for name, value in reached.items():
                    self.assertGreaterEqual(value, before[name], f"{name} after kill {kill}")
                books, last_books = books_of(game), books
                self.assertEqual(disagreements(last_books, books), [], f"after kill {kill}")
                in_writes += any(not name.endswith(".json") and at > started for name, at in game.save_times().items())

            game.start_to_main_window()
            self.assertEqual(game.end(), 0)
            self.assertEqual(game.complaints(), [])
            print(f"{KILLS} kills, {in_writes} of them in the middle of a write, from {first} to {reached}")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])

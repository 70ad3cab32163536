"""The real program starts on damaged saves. usage: damaged_saves_test.py PROGRAM [STEP], for every STEP-th case"""

import json
import os
import random
import sys
import unittest

from real_program import RETURNING_PLAYER, RealProgram, own_cell, virtual_display

PROGRAM = sys.argv[1]
STEP = int(sys.argv[2]) if len(sys.argv) > 2 else 1

IMPOSSIBLE = {
    "GamePlayManager": '{"CurrentLevel": -3}',
    "CurrencyManager": '{"GoldCount": 1e999}',
    "ArmyViewAbility": '{"ActorInfos": [{"CellIndex": 40, "Level": 12, "ActorType": 2}]}',
    "ArmyInteractionsAbility": '{"MaxLevelBonkoActor": 99999999999}',
    "SettingsManager": '{"IsAudioEnabled": []}',
    "AnalyticsManager": '{"AdSavedData": "{"}',
    "Saves": '{"Version": "new"}',
}

# A record that reads as a record but holds a text that its owner cannot use, and drops.
WHOLE_RECORD = ("AnalyticsManager", "impossible")


def cases():
    for key, record in RETURNING_PLAYER.items():
        whole = json.dumps(record).encode()
        yield key, "truncated", whole[: len(whole) // 2]
        yield key, "noise", random.Random(key).randbytes(300)
        yield key, "impossible", IMPOSSIBLE[key].encode()


class DamagedSaves(unittest.TestCase):
    def test_are_named_once_and_cost_no_other_record(self):
        with virtual_display() as display:
            for key, damage, content in list(cases())[::STEP]:
                with self.subTest(key=key, damage=damage), RealProgram(PROGRAM, display) as game:
                    game.write_returning_player()
                    (game.data / "Saves" / f"{key}.json").write_bytes(content)
                    self.check_first_start(game, key)
                    self.check_kept_copy(game, key, content, (key, damage) != WHOLE_RECORD)

                    game.start_to_main_window()
                    self.assertEqual(game.end(), 0)
                    self.assertEqual(game.complaints(), [])

    def test_keep_a_record_with_names_they_do_not_know_and_set_aside_what_is_no_file(self):
        misspelt = {
            "CurrencyManager": ('{"GoldCoun4": 5000000000}', "GoldCoun4"),
            "GamePlayManager": ('{"CurrentLevxl": 7, "TryCount": 4}', "CurrentLevxl"),
            "ArmyViewAbility": ('{"ActorInfoz": []}', "ActorInfoz"),
        }
        with virtual_display() as display:
            for key, (content, name) in misspelt.items():
                with self.subTest(key=key), RealProgram(PROGRAM, display) as game:
                    game.write_returning_player()
                    (game.data / "Saves" / f"{key}.json").write_text(content)
                    game.start_to_main_window()
                    self.assertEqual(game.end(), 0)
                    warnings = [line for line in game.log().splitlines() if line.startswith("[Warning]")]
                    self.assertEqual([name in line and f"{key}.json.damaged" in line for line in warnings], [True])
                    self.assertEqual(game.complaints(), [])
                    self.assertEqual((game.data / "Saves" / f"{key}.json.damaged").read_text(), content)

            for kind in ("a link to an endless device", "a named pipe"):
                with self.subTest(kind=kind), RealProgram(PROGRAM, display) as game:
                    game.write_returning_player()
                    save = game.data / "Saves" / "CurrencyManager.json"
                    save.unlink()
                    save.symlink_to("/dev/zero") if kind.startswith("a link") else os.mkfifo(save)
                    game.start_to_main_window()
                    self.assertEqual(game.end(), 0)
                    self.assertEqual(["CurrencyManager" in line for line in game.complaints()], [True])
                    self.assertTrue((game.data / "Saves" / "CurrencyManager.json.damaged").is_symlink() or
                                    (game.data / "Saves" / "CurrencyManager.json.damaged").is_fifo())
                    self.assertEqual(game.saved("GamePlayManager"), RETURNING_PLAYER["GamePlayManager"])

    def check_first_start(self, game, damaged):
        touched = {damaged}
        game.start_to_main_window()
        if damaged == "ArmyInteractionsAbility":
            # This record is first needed by a merge.
            touched.add("ArmyViewAbility")
            game.wait_until(lambda: game.complaints() or game.drag(own_cell(7), own_cell(8)))
        self.assertEqual(game.end(), 0)

        self.assertEqual([damaged in line for line in game.complaints()], [True])
        for key in RETURNING_PLAYER.keys() - touched:
            self.assertEqual(game.saved(key), RETURNING_PLAYER[key])

    def check_kept_copy(self, game, damaged, content, kept):
        copy = game.data / "Saves" / f"{damaged}.json.damaged"
        self.assertEqual(list(game.data.rglob("*.damaged*")), [copy] if kept else [])
        if kept:
            self.assertEqual(copy.read_bytes(), content)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])

"""Measures the game and its floors in one run, and prints them as a table. usage: report.py BUILD_FOLDER"""

import json
import os
import statistics
import subprocess
import sys
import time
from pathlib import Path

from real_program import RealProgram, virtual_display

BUILD = Path(sys.argv[1]).resolve()
LAUNCHES = 9
IDLE_SECONDS = 5


def leave_saves(game):
    """Those of a returning player, about to fight fifteen against ten."""
    army = [{"CellIndex": cell, "Level": 10, "ActorType": int(cell >= 10)} for cell in range(15)]
    files = {
        "Preferences.json": {"cons": 1, "conscmp": 1, "ConsentSdk.Answer": "accepted"},
        "Saves/GamePlayManager.json": {"CurrentLevel": 75, "TryCount": 100},
        "Saves/ArmyViewAbility.json": {"ActorInfos": army},
    }
    (game.data / "Saves").mkdir(parents=True, exist_ok=True)
    for name, content in files.items():
        (game.data / name).write_text(json.dumps(content))


def run(command, environment):
    """The seconds until it prints "shown", its peak memory in MiB, and the numbers that it prints after that."""
    start = time.monotonic()
    process = subprocess.Popen(command, env=environment, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    if process.stdout.readline() != "shown\n":
        raise RuntimeError(f"{command[0]} showed nothing")
    seconds = time.monotonic() - start
    numbers = [float(line) for line in process.stdout]
    return seconds, os.wait4(process.pid, 0)[2].ru_maxrss / 1024, numbers


def processor_seconds(pid):
    fields = Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def percent_of_a_core_while_minimised(display):
    with RealProgram(BUILD / "wumblets", display) as game:
        leave_saves(game)
        game.start()
        game.wait_until(lambda: game.saved("CurrencyManager"))
        time.sleep(2)
        game.xdotool("search", "--name", "^Wumblets$", "windowunmap")
        time.sleep(1)
        before = processor_seconds(game.process.pid)
        time.sleep(IDLE_SECONDS)
        return (processor_seconds(game.process.pid) - before) / IDLE_SECONDS * 100


def row(work, figure, unit, floor, goal):
    """With a floor, the goal is a multiple of it."""
    measure = figure / floor if floor else figure
    beside = f"{floor:.3g} {unit} | {measure:.1f} times, at most {goal}" if floor else f" | at most {goal} {unit}"
    print(f"| {work} | {figure:.3g} {unit} | {beside}: {'met' if measure <= goal else 'missed'} |")


def main():
    output = subprocess.check_output([BUILD / "bench/FrameBench", "--benchmark_format=json"])
    capsules, battle = json.loads(output)["benchmarks"]

    with virtual_display() as display:
        with RealProgram(BUILD / "TimedGame", display) as game:
            leave_saves(game)
            pairs = [
                (run([BUILD / "bench/BareWindow"], game.environment), run([game.executable], game.environment))
                for _ in range(LAUNCHES)
            ]
            _, battle_memory, frames = run([game.executable, "fight"], game.environment)
        idle = percent_of_a_core_while_minimised(display)

    print("| Work | Measured | Floor | Goal |\n|---|---|---|---|")
    bare_seconds, seconds = (statistics.median(pair[side][0] for pair in pairs) for side in (0, 1))
    row("Launch to the main window", seconds, "s", bare_seconds, 3)
    row("Peak memory in the fullest battle", battle_memory, "MiB", statistics.median(bare[1] for bare, _ in pairs), 2)
    row("A frame of that battle without rasterising, median", battle["median_ms"], "ms", capsules["median_ms"], 10)
    row("The same, 99th percentile", battle["p99_ms"], "ms", capsules["median_ms"], 40)
    row("That battle in its window at 540 x 960, median", statistics.median(frames), "ms", None, 16.7)
    row("Minimised", idle, "% of a core", None, 1)


if __name__ == "__main__":
    main()

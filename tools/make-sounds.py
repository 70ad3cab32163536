#!/usr/bin/env python3
"""Synthesises every sound of the game into assets/Sounds. The same script always gives the same files."""

import math
import random
import struct
import wave
from pathlib import Path

RATE = 32000
FOLDER = Path(__file__).resolve().parent.parent / "assets" / "Sounds"

# The level of a sound's loudest tenth of a second. Sounds that come in crowds stay lower, so their sum has room.
SOLO = 0.16
CROWD = 0.06
HIGHEST_PEAK = 0.7

# An instrument is its partials: (multiple of the pitch, strength, how much faster it dies away).
MARIMBA = [(1, 1, 1), (4, 0.3, 4), (9.2, 0.05, 9)]
BELL = [(1, 1, 1), (2, 0.35, 1.6), (3.01, 0.16, 2.6), (4.2, 0.06, 4)]
PURE = [(1, 1, 1), (2, 0.12, 2)]

# A mouth shape is its three resonances in hertz, and how open it is.
MOUTHS = {
    "a": (800, 1200, 2700, 1.0),
    "e": (520, 1850, 2550, 0.9),
    "i": (320, 2250, 3000, 0.8),
    "o": (500, 850, 2600, 0.95),
    "u": (340, 720, 2450, 0.8),
    "w": (290, 600, 2300, 0.4),
    "y": (270, 2200, 3000, 0.45),
    "r": (420, 1150, 1600, 0.6),
    "m": (250, 1000, 2200, 0.25),
    "b": (200, 750, 2200, 0.03),
    "h": (700, 1300, 2600, 0.08),
}


def note(name):
    """The pitch of a note such as "C5" or "F#4"."""
    semitone = "C D EF G A B".index(name[0]) + name.count("#") + 12 * int(name[-1])
    return 440 * 2 ** ((semitone - 57) / 12)


def times(seconds):
    return [i / RATE for i in range(int(seconds * RATE))]


def along(values, share):
    """The value that lies a share of the way through the list, eased between neighbours."""
    position = min(share, 0.9999) * (len(values) - 1)
    index = int(position)
    blend = (1 - math.cos(math.pi * (position - index))) / 2
    return values[index] + (values[min(index + 1, len(values) - 1)] - values[index]) * blend


def softened(samples, attack=0.004, release=0.03):
    """Starts and ends in silence, so that nothing clicks."""
    last = len(samples) - 1
    return [s * min(1, i / (attack * RATE), (last - i) / (release * RATE)) for i, s in enumerate(samples)]


def mix(*layers):
    """Adds up layers, each (start in seconds, gain, samples)."""
    total = [0.0] * max(int(start * RATE) + len(samples) for start, _, samples in layers)
    for start, gain, samples in layers:
        for i, sample in enumerate(samples, int(start * RATE)):
            total[i] += gain * sample
    return total


def strike(pitches, seconds, partials=PURE):
    """A struck note that glides through the pitches while it dies away."""
    samples, phase = [], 0
    for t in times(seconds):
        pitch = along(pitches, t / seconds)
        phase += math.tau * pitch / RATE
        samples.append(sum(strength * math.sin(phase * multiple) * math.exp(-5 * haste * t / seconds)
                           for multiple, strength, haste in partials if pitch * multiple < RATE * 0.4))
    return softened(samples)


def horn(pitches, seconds, brightness=0.62):
    """A held, brassy note whose tone opens as it starts."""
    samples, phase = [], 0
    for t in times(seconds):
        phase += math.tau * along(pitches, t / seconds) * (1 + 0.02 * min(t, 0.4) * math.sin(36 * t)) / RATE
        opening = brightness * min(1, 0.4 + t / 0.06) * (1 - 0.35 * t / seconds)
        samples.append(sum(opening ** k * math.sin(phase * (k + 1)) for k in range(8)))
    return softened(samples, 0.015, seconds * 0.4)


def puff(cutoffs, seconds, decay=5):
    """Noise through a low-pass filter that sweeps through the cutoffs."""
    noise = random.Random(1)
    samples, first, second = [], 0, 0
    for t in times(seconds):
        pull = 1 - math.exp(-math.tau * along(cutoffs, t / seconds) / RATE)
        first += pull * (noise.uniform(-1, 1) - first)
        second += pull * (first - second)
        samples.append(second * math.exp(-decay * t / seconds) / math.sqrt(pull))
    return softened(samples)


def run(notes, gap, seconds, partials):
    return mix(*((i * gap, 1, strike([note(name)], seconds, partials)) for i, name in enumerate(notes.split())))


def chord(notes, seconds):
    return mix(*((0, 0.5, horn([note(name)], seconds)) for name in notes.split()))


def echoed(samples):
    return mix((0, 1, samples), (0.083, 0.2, samples), (0.151, 0.09, samples))


def syllable(letters, pitches, seconds, throat, growl):
    """A voice that moves through the mouth shapes of the letters. A small creature has a high throat."""
    tracks = list(zip(*(MOUTHS[letter] for letter in letters)))
    samples, phase, strengths = [], 0, []
    for i, t in enumerate(times(seconds)):
        pitch = along(pitches, t / seconds) * (1 + 0.015 * math.sin(44 * t))
        phase += math.tau * pitch / RATE
        *resonances, openness = (along(track, t / seconds) for track in tracks)
        if i % 8 == 0:
            strengths = [k ** -0.7 * sum(weight / (1 + ((k * pitch - centre * throat) / (110 * throat)) ** 2)
                                         for centre, weight in zip(resonances, (1, 0.7, 0.25)))
                         for k in range(1, int(5500 / pitch))]
        voiced = 0.15 * math.sin(phase) + sum(s * math.sin(phase * k) for k, s in enumerate(strengths, 1))
        samples.append(voiced * openness * (1 + growl * math.sin(phase / 3)))
    return softened(samples, 0.012, seconds * 0.3)


def say(pitch, throat, growl, *syllables):
    """Syllables in a row, each (letters, seconds, melody in semitones)."""
    samples = []
    for letters, seconds, melody in syllables:
        samples += syllable(letters, [pitch * 2 ** (step / 12) for step in melody], seconds, throat, growl)
        samples += [0.0] * int(0.015 * RATE)
    return samples


# From level to level the voices grow deeper, rougher and longer.
BONKO_CRIES = [
    [("buub", 0.16, [0, 5])],
    [("wuu", 0.12, [0, 2]), ("baa", 0.18, [5, 7])],
    [("boom", 0.16, [4, 2]), ("boom", 0.2, [0, -2])],
    [("hab", 0.1, [2, 3]), ("hab", 0.1, [2, 3]), ("haa", 0.2, [7, 5])],
    [("roim", 0.18, [0, 6]), ("roim", 0.22, [2, 8])],
    [("muu", 0.22, [0, -1]), ("booom", 0.32, [3, 5, 0])],
    [("hee", 0.16, [3, 5]), ("yaaar", 0.38, [5, 9, 2])],
    [("huu", 0.14, [0, 0]), ("raaa", 0.42, [5, 8, 7])],
    [("brr", 0.2, [0, 1]), ("wooau", 0.45, [2, 9, 4])],
    [("mraaaor", 0.75, [-2, 7, 6, -3])],
    [("hoo", 0.17, [7, 6]), ("hoo", 0.17, [5, 4]), ("hoooo", 0.45, [4, 5, -2])],
]
BOMB_CRIES = [
    [("biib", 0.13, [0, 6])],
    [("yib", 0.1, [0, 3]), ("bii", 0.16, [5, 8])],
    [("wiii", 0.3, [-2, 7, 5])],
    [("ai", 0.13, [4, 2]), ("yai", 0.13, [4, 2]), ("yai", 0.18, [7, 4])],
    [("bub", 0.09, [0, 2]), ("bub", 0.09, [3, 5]), ("bii", 0.18, [7, 10])],
    [("mwaa", 0.18, [0, 5]), ("haa", 0.11, [4, 3]), ("haa", 0.16, [2, 0])],
    [("yaa", 0.16, [0, 3]), ("huuu", 0.36, [7, 12, 9])],
    [("yoo", 0.16, [2, 3]), ("hoo", 0.14, [-2, -2]), ("arrr", 0.3, [3, 5, 0])],
    [("hii", 0.1, [9, 8]), ("hii", 0.1, [7, 6]), ("hii", 0.1, [5, 4]), ("huu", 0.26, [3, 8])],
    [("bri", 0.14, [0, 7]), ("yaaab", 0.4, [4, 11, 5])],
    [("baa", 0.15, [0, 0]), ("baa", 0.15, [4, 4]), ("buuum", 0.5, [7, 12, 12])],
]


def voices():
    for rank, cry in enumerate(BONKO_CRIES):
        yield f"Bonko{rank + 1}", SOLO, echoed(say(270 * 0.91 ** rank, 1.25 - 0.035 * rank, 0.05 * rank, *cry))
    for rank, cry in enumerate(BOMB_CRIES):
        voice = say(520 * 0.945 ** rank, 1.5 - 0.03 * rank, 0.02 * rank, *cry)
        yield f"Bomb{rank + 1}", SOLO, echoed(mix((0, 0.06, puff([3000, 6000], 0.25, 3)), (0.06, 1, voice)))


def effects():
    yield "Click", 0.1, strike([520, 760, 700], 0.09, MARIMBA)
    yield "Buy", SOLO, echoed(mix((0, 1, strike([240, 700], 0.1)), (0.06, 0.6, run("G5 C6", 0.07, 0.3, MARIMBA))))
    yield "Merge", SOLO, echoed(mix((0, 1, strike([200, 520, 900], 0.16)), (0, 0.25, puff([500, 4000], 0.2, 2)),
                                    (0.08, 0.55, run("C5 E5 G5 C6 E6", 0.045, 0.4, BELL))))
    yield "Gold", CROWD, run("E6 A6", 0.045, 0.18, BELL)
    yield "MultiplySwap", CROWD, strike([980, 900], 0.06, MARIMBA)
    yield "StartLevel", SOLO, echoed(mix((0, 1.2, strike([150, 70], 0.25)), (0, 1, chord("G3 G4", 0.13)),
                                         (0.15, 1.2, strike([150, 70], 0.3)), (0.15, 1, chord("C4 G4 C5", 0.45))))
    yield "Win", SOLO, echoed(mix((0, 1, chord("E4 G4", 0.13)), (0.13, 1, chord("G4 C5", 0.13)),
                                  (0.26, 1, chord("C5 E5", 0.13)), (0.39, 1, chord("D5 G5", 0.22)),
                                  (0.63, 1, chord("C5 E5", 0.11)), (0.75, 0.8, chord("C4 C5 E5 G5", 0.8)),
                                  (0.75, 0.3, run("C6 E6 G6 C7 G6 C7", 0.07, 0.45, BELL))))
    yield "Lose", SOLO * 0.8, echoed(mix((0, 1, horn([note("E4")], 0.26, 0.5)), (0.28, 1, horn([note("D#4")], 0.26, 0.5)),
                                         (0.56, 1, horn([note("D4"), note("D4"), note("B3")], 0.7, 0.5))))
    yield "NewWumblet", SOLO * 0.8, echoed(mix((0, 0.3, puff([600, 5000], 0.4, 2)),
                                               (0, 0.7, run("G4 C5 E5 G5 C6 D6 E6 G6", 0.05, 0.7, BELL))))
    yield "BonkoHit", CROWD, mix((0, 1, strike([330, 170, 140], 0.14, MARIMBA)), (0, 0.4, puff([1800, 400], 0.06)))
    yield "BombHit", CROWD, mix((0, 1, strike([620, 380, 330], 0.11, MARIMBA)), (0, 0.4, puff([3000, 800], 0.06)))
    yield "BonkoDead", CROWD * 1.3, mix((0, 1, strike([220, 80], 0.2)), (0, 0.4, puff([1500, 200], 0.3)),
                                        (0.03, 0.7, say(230, 1.1, 0.1, ("wouu", 0.3, [3, 0, -9]))))
    yield "BombDead", CROWD * 1.3, mix((0, 1, strike([420, 90], 0.14)), (0, 0.7, puff([3500, 300], 0.35)),
                                       (0.04, 0.35, strike([1300, 900, 420], 0.32)))


def levelled(samples, level):
    window = RATE // 10
    loudest = max(math.sqrt(sum(s * s for s in samples[i:i + window]) / window)
                  for i in range(0, len(samples), window // 4))
    gain = min(level / loudest, HIGHEST_PEAK / max(map(abs, samples)))
    return [s * gain for s in samples]


def save(name, samples):
    with wave.open(str(FOLDER / f"{name}.wav"), "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(struct.pack(f"<{len(samples)}h", *(round(s * 32767) for s in samples)))


if __name__ == "__main__":
    FOLDER.mkdir(parents=True, exist_ok=True)
    for name, level, samples in (*effects(), *voices()):
        save(name, levelled(samples, level))

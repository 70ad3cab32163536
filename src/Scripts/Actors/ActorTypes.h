#pragma once

/// The kinds of fighter. Saves hold these numbers.
enum class ActorTypes { Bonko = 0, Bomb = 1 };

enum class ActorSideTypes { Own = 0, Enemy = 1 };

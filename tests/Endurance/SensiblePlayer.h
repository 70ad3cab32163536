#pragma once

#include "Support/Game/PlayedGame.h"

#include <random>

namespace Testing {

/// Plays to get on, by pointer: takes every fighter that gold or an ad brings, merges equals, fights, and mostly
/// claims the multiplier. It throws when the game does not do what it has asked for.
class SensiblePlayer {
public:
    SensiblePlayer(PlayedGame& game, std::uint32_t seed) : _game(game), _random(seed) {}

    /// From the main window to the main window. Returns the seconds that the fight took.
    float PlayRound();

private:
    bool Recruit(std::string_view type);
    bool MergeAPair();
    void LeaveResult();

    PlayedGame& _game;
    std::mt19937 _random;
};

} // namespace Testing

#pragma once

#include "Support/Game/PlayedGame.h"

namespace Testing {

/// What a running game holds on to apart from its fighters, whose number depends on the level.
struct Census {
    /// Without those of the sound sources.
    std::size_t objects = 0;
    /// Their pool grows to the most sounds that have played at once.
    std::size_t soundSources = 0;
    /// To the events that last as long as the game.
    std::size_t subscriptions = 0;
    std::size_t heapBytes = 0;

    /// At the main window. Waits for the effects to end, and sets the level up anew afterwards.
    static Census Of(PlayedGame& game);

    std::string ToString() const;
};

} // namespace Testing

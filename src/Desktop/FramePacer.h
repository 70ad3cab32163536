#pragma once

#include <chrono>

namespace Desktop {

/// Says how long each frame counts for, and when the next one is due.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// The most that a frame counts for, so that a stall does not teleport a battle.
    static constexpr float MAX_FRAME_SECONDS = 0.25f;

    explicit FramePacer(Clock::time_point now) : _lastStart(now), _due(now) {}

    /// Returns the seconds since the frame before.
    float BeginFrame(Clock::time_point now);

    /// Returns when to begin the next frame. A rate of 0 or less sets no limit.
    Clock::time_point EndFrame(Clock::time_point now, int framesPerSecond);

private:
    Clock::time_point _lastStart;
    Clock::time_point _due;
};

} // namespace Desktop

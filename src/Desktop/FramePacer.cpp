#include "Desktop/FramePacer.h"

#include <algorithm>
#include <utility>

namespace Desktop {

float FramePacer::BeginFrame(Clock::time_point now) {
    const std::chrono::duration<float> elapsed = now - std::exchange(_lastStart, now);
    return std::min(elapsed.count(), MAX_FRAME_SECONDS);
}

FramePacer::Clock::time_point FramePacer::EndFrame(Clock::time_point now, int framesPerSecond) {
    // Counted from when the frame was due, so that oversleeping does not lower the rate. Lost time is not made up for.
    if (framesPerSecond > 0) {
        _due += Clock::duration(std::chrono::seconds(1)) / framesPerSecond;
    }
    _due = std::max(_due, now);
    return _due;
}

} // namespace Desktop

/*
 * Keeps the running application's clock, which only BeginFrame advances, so readers see the same
 * times throughout a frame.
 */
#include "Engine/Core/Time.h"

#include "Engine/Core/RunState.h"

#include <algorithm>

namespace Engine::Time {
namespace {

struct FrameClock {
    float scale = 1;
    float gameDelta = 0, unscaledDelta = 0;
    // Sums in double, because a float total would soon lose the small steps of single frames.
    double gameTime = 0, unscaledTime = 0;
    std::int64_t frame = 0;
};

} // namespace

float DeltaTime(Clock clock) {
    const auto& state = RunState<FrameClock>();
    return clock == Clock::Game ? state.gameDelta : state.unscaledDelta;
}

double Now(Clock clock) {
    const auto& state = RunState<FrameClock>();
    return clock == Clock::Game ? state.gameTime : state.unscaledTime;
}

std::int64_t FrameCount() {
    return RunState<FrameClock>().frame;
}

float Scale() {
    return RunState<FrameClock>().scale;
}

void SetScale(float scale) {
    // A negative scale becomes 0, which stops game time. The current frame keeps its delta; the
    // new scale counts from the next BeginFrame.
    RunState<FrameClock>().scale = std::max(scale, 0.0f);
}

void BeginFrame(float seconds) {
    auto& state = RunState<FrameClock>();
    ++state.frame;
    state.unscaledDelta = seconds;
    // At scale 0.5 a frame of 0.02 seconds adds 0.01 to game time and 0.02 to unscaled time.
    state.gameDelta = seconds * state.scale;
    state.unscaledTime += state.unscaledDelta;
    state.gameTime += state.gameDelta;
}

} // namespace Engine::Time

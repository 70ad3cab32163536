#pragma once

#include <cstdint>

namespace Engine {

/// Which time something runs on: the game's, which follows the time scale, or the unscaled one.
enum class Clock { Game, Unscaled };

/// The frame clock, in seconds. It moves between frames only.
namespace Time {

/// The duration of the current frame.
float DeltaTime(Clock clock = Clock::Game);
/// The time since the application started.
double Now(Clock clock = Clock::Game);
/// The number of the current frame; 0 before the first.
std::int64_t FrameCount();

float Scale();
void SetScale(float scale);

/// Called by the application as a frame begins.
void BeginFrame(float seconds);

} // namespace Time
} // namespace Engine

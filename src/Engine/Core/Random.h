#pragma once

#include "Engine/Core/Math.h"

#include <cstdint>

/// The engine's random numbers. They differ from run to run unless the generator is seeded.
namespace Engine::Random {

void Seed(std::uint32_t seed);

/// From `min` up to but not including `max`; `min` when that range is empty.
int Range(int min, int max);
/// From `min` to `max`, both included.
float Range(float min, float max);

Vec2 InsideUnitCircle();

} // namespace Engine::Random

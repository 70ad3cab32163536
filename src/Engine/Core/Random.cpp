/*
 * Draws numbers from one Mersenne Twister that belongs to the running application: each run starts
 * from a fresh random seed, and without an application the calls throw.
 */
#include "Engine/Core/Random.h"

#include "Engine/Core/RunState.h"

#include <numbers>
#include <random>

namespace Engine::Random {
namespace {

struct Generator {
    std::mt19937 bits{std::random_device()()};
};

// The standard distributions differ between libraries, and a seeded run must not.
std::uint64_t NextBits() {
    return RunState<Generator>().bits();
}

} // namespace

void Seed(std::uint32_t seed) {
    RunState<Generator>().bits.seed(seed);
}

int Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    // Widened first, since the distance from a large negative min to a large max overflows an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // Scales 32 random bits to 0 up to count - 1: for Range(2, 5) and bits of 2^31, 3 * 2^31 >> 32
    // is 1, which gives 3.
    return static_cast<int>(min + static_cast<std::int64_t>(NextBits() * count >> 32));
}

float Range(float min, float max) {
    const double share = static_cast<double>(NextBits()) / std::mt19937::max();
    return static_cast<float>(min + (static_cast<double>(max) - min) * share);
}

Vec2 InsideUnitCircle() {
    const float angle = Range(0.0f, 2 * std::numbers::pi_v<float>);
    // The square root spreads the points evenly over the area; a plain radius would crowd them at
    // the centre.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Range(0.0f, 1.0f));
}

} // namespace Engine::Random

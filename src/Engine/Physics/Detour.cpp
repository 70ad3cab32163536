#include "Engine/Physics/Detour.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {
namespace {

/// The cosine below which a step only grazes an obstacle.
constexpr float GRAZING = 0.001f;

/// Of the curve on which a walker turns back to its way: tighter than any obstacle, so that it hugs them.
constexpr float TURNING_RADIUS = 0.3f;

constexpr float QUARTER_TURN = std::numbers::pi_v<float> / 2;

Vec2 Turned(Vec2 vector, float radians) {
    return vector * std::cos(radians) + Vec2(-vector.y, vector.x) * std::sin(radians);
}

float AngleBetween(Vec2 from, Vec2 to) {
    return std::atan2(from.x * to.y - from.y * to.x, glm::dot(from, to));
}

} // namespace

Vec2 Detour::Steer(Vec2 step, std::span<const Vec2> obstacles) {
    const float length = glm::length(step);
    _turn = MoveTowards(_turn, 0.0f, length / TURNING_RADIUS);

    while (std::abs(_turn) < 4 * QUARTER_TURN) {
        const Vec2 heading = Turned(step, _turn);
        const auto blocker = std::ranges::find_if(
            obstacles, [&](Vec2 obstacle) { return glm::dot(heading, obstacle) > GRAZING * length; });
        if (blocker == obstacles.end()) {
            return heading;
        }
        const float bearing = AngleBetween(heading, *blocker);
        const bool goesLeft = _turn != 0 ? _turn > 0 : bearing <= 0;
        _turn += bearing + (goesLeft ? QUARTER_TURN : -QUARTER_TURN);
    }

    // Enclosed on all sides.
    _turn = 0;
    return Vec2(0);
}

Vec2 Sidestep(Vec2 step, std::span<const Vec2> oncoming) {
    Vec2 turned = step;
    for (const Vec2 walker : oncoming) {
        turned += Turned(walker, -QUARTER_TURN) * std::max(glm::dot(step, walker), 0.0f);
    }
    const float length = glm::length(turned);
    return length > 0 ? turned * std::min(glm::length(step) / length, 1.0f) : turned;
}

} // namespace Engine

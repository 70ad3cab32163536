#pragma once

#include "Engine/Core/Math.h"

#include <optional>

namespace Engine {

/// A convex shape at a place in the world.
struct Volume {
    enum class Shape { Box, Sphere, Capsule };

    Shape shape = Shape::Box;
    /// Half the extent along each of its own axes. A radius is x, and a capsule is long in y.
    Vec3 halfSize{0.5f};
    Vec3 centre{0};
    Quat rotation = NO_ROTATION;
};

/// How far along a ray with a unit direction the volume begins: 0 for a ray that starts inside.
std::optional<float> Intersect(const Ray& ray, const Volume& volume);

bool Overlap(const Volume& first, const Volume& second);

} // namespace Engine

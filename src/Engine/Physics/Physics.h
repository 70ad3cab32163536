#pragma once

#include "Engine/Physics/Collider.h"

#include <span>
#include <string>

namespace Engine {

/// The names of the layers that a query looks at; with none, it looks at all.
using LayerMask = std::vector<std::string>;

/// Queries over the enabled colliders.
namespace Physics {

/// The nearest 3D collider along the ray.
std::optional<RaycastHit> Raycast(const Ray& ray, const LayerMask& layers = {}, float maxDistance = UNLIMITED_DISTANCE);

/// Writes the 2D colliders that touch the circle into `results`, as far as there is room. Returns their number.
std::size_t OverlapCircle(Vec2 centre, float radius, std::span<Ref<Collider2D>> results, const LayerMask& layers = {});

} // namespace Physics
} // namespace Engine

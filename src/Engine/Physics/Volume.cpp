#include "Engine/Physics/Volume.h"

#include "Engine/Physics/BulletTypes.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btSubSimplexConvexCast.h>
#include <glm/geometric.hpp>

#include <algorithm>

namespace Engine {

std::optional<float> Intersect(const Ray& ray, const Volume& volume) {
    // Bullet casts along a segment, and the shorter that is, the more exact is its answer.
    const float reach = glm::length(volume.halfSize);
    const float nearest = glm::dot(volume.centre - ray.origin, ray.direction);
    const float start = std::max(nearest - reach, 0.0f);
    const float end = nearest + reach;
    if (end <= start || glm::distance(ray.origin + ray.direction * nearest, volume.centre) > reach) {
        return std::nullopt;
    }

    const auto pointAt = [&](float distance) {
        return Bullet::PoseOf({.centre = ray.origin + ray.direction * distance});
    };
    const btSphereShape point(0);
    const auto shape = Bullet::ShapeOf(volume);
    const btTransform pose = Bullet::PoseOf(volume);

    btConvexCast::CastResult hit;
    hit.m_subSimplexCastEpsilon = 1e-6f;
    // Negative, so that a start inside counts as a hit.
    hit.m_allowedPenetration = -1;
    btVoronoiSimplexSolver simplex;
    btSubsimplexConvexCast cast(&point, shape.get(), &simplex);
    if (!cast.calcTimeOfImpact(pointAt(start), pointAt(end), pose, pose, hit) || hit.m_fraction > 1) {
        return std::nullopt;
    }
    return start + hit.m_fraction * (end - start);
}

bool Overlap(const Volume& first, const Volume& second) {
    const auto firstShape = Bullet::ShapeOf(first);
    const auto secondShape = Bullet::ShapeOf(second);
    btGjkEpaSolver2::sResults gap;
    const bool apart = btGjkEpaSolver2::Distance(firstShape.get(), Bullet::PoseOf(first), secondShape.get(),
                                                 Bullet::PoseOf(second), Bullet::From(RIGHT), gap);
    // The distance is between the shapes' cores; a margin is what rounds a core out to its full size.
    return !apart || gap.distance <= firstShape->getMargin() + secondShape->getMargin();
}

} // namespace Engine

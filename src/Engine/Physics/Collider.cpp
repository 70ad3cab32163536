/*
 * Turns colliders into world-space volumes for rays and the physics world. `WorldVolume` takes the
 * scale, place and rotation from the transform on each call, and each shape's `Scaled` supplies
 * only its kind and half sizes. Colliders join the run's `PhysicsWorld` when enabled and leave it
 * when disabled.
 */
#include "Engine/Physics/Collider.h"

#include "Engine/Core/Fields.h"
#include "Engine/Core/RunState.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Scene/Transform.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace Engine {

REGISTER_TYPE(Collider, Behaviour);
REGISTER_TYPE(BoxCollider, Collider);
REGISTER_TYPE(SphereCollider, Collider);
REGISTER_TYPE(CapsuleCollider, Collider);
REGISTER_TYPE(Collider2D, Collider);
REGISTER_TYPE(CircleCollider2D, Collider2D);

void Collider::Describe(Fields<Collider>& fields) {
    fields.Add("centre", &Collider::centre);
    fields.Add("solid", &Collider::solid);
}

std::optional<RaycastHit> Collider::Raycast(const Ray& ray, float maxDistance) {
    // At unit length the distance found is in world units, however long the given direction was. A
    // zero direction hits nothing.
    const Vec3 direction = Normalized(ray.direction);
    if (!IsActiveAndEnabled() || IsFlat() || direction == Vec3(0)) {
        return std::nullopt;
    }
    const std::optional<float> distance = Intersect({ray.origin, direction}, WorldVolume());
    if (!distance || *distance > maxDistance) {
        return std::nullopt;
    }
    return RaycastHit{this, ray.origin + direction * *distance, *distance};
}

Volume Collider::WorldVolume() const {
    const Transform& transform = GetTransform();
    const Mat4& matrix = transform.WorldMatrix();
    // The lengths of the matrix columns are the world scale of each axis. They are never negative,
    // so a mirrored object keeps positive sizes.
    Volume volume = Scaled({glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])});
    // Flat colliders all land on z = 0, so two of them can meet whatever depth their objects have.
    volume.centre = transform.TransformPoint(centre) * Vec3(1, 1, IsFlat() ? 0 : 1);
    volume.rotation = transform.Rotation();
    return volume;
}

void Collider::OnEnable() {
    RunState<PhysicsWorld>().Add(*this);
}

void Collider::OnDisable() {
    RunState<PhysicsWorld>().Remove(*this);
}

namespace {

// Far beyond the 200 m ground that the game ships, and short of sizes at which the solver's steps stall a fight.
constexpr float MOST_SIZE = 1000;
constexpr float LEAST_RADIUS = 0.001f;

} // namespace

void BoxCollider::Describe(Fields<BoxCollider>& fields) {
    fields.Add("size", &BoxCollider::size, 0, MOST_SIZE);
}

Volume BoxCollider::Scaled(Vec3 scale) const {
    return {Volume::Shape::Box, size * scale / 2.0f};
}

void SphereCollider::Describe(Fields<SphereCollider>& fields) {
    fields.Add("radius", &SphereCollider::radius, LEAST_RADIUS, MOST_SIZE);
}

Volume SphereCollider::Scaled(Vec3 scale) const {
    // A sphere stays round under uneven scale by taking the largest factor: a radius of 0.5 under
    // (1, 2, 1) becomes 1.
    return {Volume::Shape::Sphere, Vec3(radius * std::max({scale.x, scale.y, scale.z}))};
}

void CapsuleCollider::Describe(Fields<CapsuleCollider>& fields) {
    fields.Add("radius", &CapsuleCollider::radius, LEAST_RADIUS, MOST_SIZE);
    fields.Add("height", &CapsuleCollider::height, 0, MOST_SIZE);
}

Volume CapsuleCollider::Scaled(Vec3 scale) const {
    const float scaledRadius = radius * std::max(scale.x, scale.z);
    // The half height never drops below the radius. A radius of 0.5 and a height of 2 under (2, 1,
    // 1) give 1 for both, which is just a sphere.
    return {Volume::Shape::Capsule, {scaledRadius, std::max(height * scale.y / 2, scaledRadius), scaledRadius}};
}

void CircleCollider2D::Describe(Fields<CircleCollider2D>& fields) {
    fields.Add("radius", &CircleCollider2D::radius, LEAST_RADIUS, MOST_SIZE);
}

Volume CircleCollider2D::Scaled(Vec3 scale) const {
    // The scale along z does not count, since the circle lies in the x-y plane.
    return {Volume::Shape::Sphere, Vec3(radius * std::max(scale.x, scale.y))};
}

} // namespace Engine

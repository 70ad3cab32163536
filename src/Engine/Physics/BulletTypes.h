/*
 * Translates the engine's vectors, rotations and volumes into Bullet's types and back, so that
 * collision code can hand a `Volume` over as a shape from `ShapeOf` and a pose from `PoseOf`. The
 * shape carries no position or rotation, so a caller needs both.
 */
#pragma once

#include "Engine/Physics/Volume.h"

#include <btBulletCollisionCommon.h>

#include <memory>

/// Conversions to and from Bullet, for this folder's source files only.
namespace Engine::Bullet {

inline btVector3 From(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

inline Vec3 ToVec3(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

inline Quat ToQuat(const btQuaternion& rotation) {
    // Bullet keeps w last, but `Quat` is built with w first.
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

inline btTransform PoseOf(const Volume& volume) {
    const Quat& rotation = volume.rotation;
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), From(volume.centre));
}

inline std::unique_ptr<btConvexShape> ShapeOf(const Volume& volume) {
    const Vec3& half = volume.halfSize;
    if (volume.shape == Volume::Shape::Box) {
        return std::make_unique<btBoxShape>(From(half));
    }
    if (volume.shape == Volume::Shape::Capsule && half.y > half.x) {
        // Bullet's height lies between the cap centres: half sizes of 0.5 across and 1 upwards
        // give 1, not 2. A capsule with no such middle becomes a sphere.
        return std::make_unique<btCapsuleShape>(half.x, 2 * (half.y - half.x));
    }
    return std::make_unique<btSphereShape>(half.x);
}

} // namespace Engine::Bullet

/*
 * Builds rotations, limited steps and pose matrices for the left-handed world, with a defined
 * result for zero-length directions.
 */
#include "Engine/Core/Math.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace Engine {

Quat EulerRotation(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, UP) * glm::angleAxis(radians.x, RIGHT) * glm::angleAxis(radians.z, FORWARD);
}

Quat LookRotation(Vec3 direction, Vec3 up) {
    const Vec3 forward = Normalized(direction);
    if (forward == Vec3(0)) {
        return NO_ROTATION;
    }
    Vec3 right = Normalized(glm::cross(up, forward));
    // An up parallel to the direction gives a zero cross product, so another axis stands in.
    // Looking along UP, z is 0, so FORWARD is used and right becomes (-1, 0, 0).
    if (right == Vec3(0)) {
        right = Normalized(glm::cross(std::abs(forward.z) < 0.5f ? FORWARD : UP, forward));
    }
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, std::clamp(t, 0.0f, 1.0f)));
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > 0.00001f ? vector / length : Vec3(0);
}

Vec3 MoveTowards(Vec3 from, Vec3 goal, float maxStep) {
    const float distance = glm::distance(from, goal);
    // The zero check keeps a negative maxStep from dividing by zero at the goal.
    return distance <= maxStep || distance == 0 ? goal : from + (goal - from) * (maxStep / distance);
}

float MoveTowards(float from, float goal, float maxStep) {
    return std::abs(goal - from) <= maxStep ? goal : from + std::copysign(maxStep, goal - from);
}

Mat4 PoseMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scaling each rotated axis, a column here, applies the scale along the object's own axes.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

} // namespace Engine

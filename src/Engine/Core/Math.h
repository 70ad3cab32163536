#pragma once

#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>
#include <glm/ext/vector_int2.hpp>

// The world is left-handed: x points right, y up and z away from the player. Screen positions are in pixels from
// the bottom left corner. Angles are in degrees.
namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IntVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 RIGHT{1, 0, 0};
inline constexpr Vec3 UP{0, 1, 0};
inline constexpr Vec3 FORWARD{0, 0, 1};
inline constexpr Quat NO_ROTATION{1, 0, 0, 0};

/// An sRGB colour with straight alpha, each channel from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    bool operator==(const Color&) const = default;
};

struct Rect {
    Vec2 min{0}, max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction = FORWARD;
};

/// The rotation about z, then x, then y.
Quat EulerRotation(Vec3 degrees);

/// The rotation that turns `FORWARD` to the direction and keeps the top towards `up`; none for a zero direction.
Quat LookRotation(Vec3 direction, Vec3 up = UP);

/// The shorter way from one rotation to the other, with `t` clamped to 0..1.
Quat Slerp(Quat from, Quat to, float t);

/// The unit vector, or zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 vector);

/// A step of at most `maxStep` that never passes the goal.
Vec3 MoveTowards(Vec3 from, Vec3 goal, float maxStep);
float MoveTowards(float from, float goal, float maxStep);

/// The matrix that scales, then rotates, then moves.
Mat4 PoseMatrix(Vec3 position, Quat rotation, Vec3 scale);

} // namespace Engine

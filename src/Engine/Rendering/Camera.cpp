/*
 * Converts between screen positions and the world. Both ways rest on `HalfExtent`, so rays and
 * projected points agree as long as the screen's size and the transform stay the same between the
 * calls.
 */
#include "Engine/Rendering/Camera.h"

#include "Engine/Core/Fields.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Scene/Transform.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/matrix_inverse.hpp>

namespace Engine {

REGISTER_TYPE(Camera, Behaviour);

void Camera::Describe(Fields<Camera>& fields) {
    fields.Add("fieldOfView", &Camera::fieldOfView);
    fields.Add("nearest", &Camera::nearest);
    fields.Add("farthest", &Camera::farthest);
    fields.Add("background", &Camera::background);
}

Camera* Camera::Main() {
    return Enabled().empty() ? nullptr : Enabled().back();
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    // Maps 0 up to the screen's size onto -1 to 1, so the middle of the screen gives a ray
    // straight ahead.
    const Vec2 aside = (point / Vec2(Screen::Size()) * 2.0f - 1.0f) * HalfExtent();
    return {GetTransform().Position(), GetTransform().Rotation() * Normalized({aside, 1})};
}

Vec2 Camera::WorldToScreenPoint(Vec3 point) const {
    const Vec4 clip = GetViewpoint().viewProjection * Vec4(point, 1);
    return (Vec2(clip) / clip.w + 1.0f) * 0.5f * Vec2(Screen::Size());
}

Viewpoint Camera::GetViewpoint() const {
    const Vec3 position = GetTransform().Position();
    const Quat rotation = GetTransform().Rotation();
    const Vec2 half = HalfExtent() * nearest;
    return {position, rotation,
            glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearest, farthest) *
                glm::affineInverse(PoseMatrix(position, rotation, Vec3(1)))};
}

Vec2 Camera::HalfExtent() const {
    const Vec2 screen(Screen::Size());
    // The axis that needs more per pixel decides, and using it for both keeps the picture
    // undistorted. At 1600 by 900 and 40 degrees each way that is y: half the height is 0.36 and
    // half the width 0.65, more than the 0.36 asked for.
    const Vec2 perPixel = glm::tan(glm::radians(fieldOfView / 2.0f)) / screen;
    return screen * std::max(perPixel.x, perPixel.y);
}

} // namespace Engine

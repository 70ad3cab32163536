#pragma once

#include "Engine/Rendering/DrawList.h"
#include "Engine/Scene/Rostered.h"

namespace Engine {

/// Looks along its object's z axis, in perspective. Whatever the screen's shape, it shows at least its field of view.
class Camera final : public Rostered<Camera> {
public:
    static void Describe(Fields<Camera>& fields);

    /// The one that the world is drawn through: the one enabled last, or null.
    static Camera* Main();

    /// From the camera through a screen position, with a direction of length 1.
    Ray ScreenPointToRay(Vec2 point) const;
    Vec2 WorldToScreenPoint(Vec3 point) const;

    Viewpoint GetViewpoint() const;
    Color Background() const { return background; }

private:
    /// Half the size of the picture, one unit in front of the camera.
    Vec2 HalfExtent() const;

    /// The least angles across and up.
    Vec2 fieldOfView{40, 40};
    float nearest = 1;
    float farthest = 200;
    Color background{0, 0, 0};
};

} // namespace Engine

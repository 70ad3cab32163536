#pragma once

#include "Engine/Physics/Physics.h"
#include "Engine/Scene/Rostered.h"

namespace Engine {

/// Lets the pointer reach colliders through the camera on its object, wherever no widget catches it.
class PointerRaycaster final : public Rostered<PointerRaycaster> {
public:
    static void Describe(Fields<PointerRaycaster>& fields);

    /// The object of the nearest collider at a screen position, or null.
    SceneObject* ObjectAt(Vec2 position) const;

private:
    /// Colliders on other layers neither get the pointer nor stand in its way. With none, all count.
    LayerMask layers;
};

} // namespace Engine

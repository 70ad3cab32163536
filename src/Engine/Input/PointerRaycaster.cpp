/*
 * Casts a ray from the object's own camera through a screen position and yields the object of the
 * collider it hits; `Describe` demands that camera, which the query relies on.
 */
#include "Engine/Input/PointerRaycaster.h"

#include "Engine/Core/Fields.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {

REGISTER_TYPE(PointerRaycaster, Behaviour);

void PointerRaycaster::Describe(Fields<PointerRaycaster>& fields) {
    fields.Needs<Camera>();
    fields.Add("layers", &PointerRaycaster::layers);
}

SceneObject* PointerRaycaster::ObjectAt(Vec2 position) const {
    const auto hit = Physics::Raycast(RequireComponent<Camera>().ScreenPointToRay(position), layers);
    return hit ? &hit->collider->GetSceneObject() : nullptr;
}

} // namespace Engine

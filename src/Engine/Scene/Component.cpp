/*
 * Leads from components to their object's transform, and lets the world settle the callbacks when
 * a behaviour is switched.
 */
#include "Engine/Scene/Component.h"

#include "Engine/Core/Fields.h"
#include "Engine/Scene/World.h"

namespace Engine {

REGISTER_TYPE(Component, Object);
REGISTER_TYPE(Behaviour, Component);

Transform& Component::GetTransform() const {
    return _sceneObject->GetTransform();
}

void Behaviour::Describe(Fields<Behaviour>& fields) {
    fields.Add("enabled", &Behaviour::enabled);
}

void Behaviour::SetEnabled(bool value) {
    // Set first, because `Refresh` reads it.
    enabled = value;
    World::Current().Refresh(*this);
}

} // namespace Engine

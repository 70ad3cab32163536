#include "Engine/Physics/Body.h"

#include "Engine/Core/Fields.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

REGISTER_TYPE(Body, Component);
REGISTER_TYPE(Body2D, Body);

void Body::Describe(Fields<Body>& fields) {
    fields.Add("constraints", &Body::constraints);
    fields.Add("velocity", &Body::velocity);
}

void Body::MovePosition(Vec3 position) {
    // Kept as a way, not a place, so that an object that is put elsewhere meanwhile does not rush back.
    _walk = position - GetTransform().Position();
}

} // namespace Engine

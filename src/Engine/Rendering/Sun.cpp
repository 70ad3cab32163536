/*
 * Lights the frame from the sun that was enabled last, or by the default lighting when none is
 * enabled.
 */
#include "Engine/Rendering/Sun.h"

#include "Engine/Core/Fields.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

REGISTER_TYPE(Sun, Behaviour);

void Sun::Describe(Fields<Sun>& fields) {
    fields.Add("color", &Sun::color);
    fields.Add("shade", &Sun::shade);
    fields.Add("shadow", &Sun::shadow);
}

Lighting Sun::CurrentLighting() {
    if (Enabled().empty()) {
        return {};
    }
    const Sun& sun = *Enabled().back();
    // Forward is where the light travels, so its negation points back to the source.
    return {-sun.GetTransform().Forward(), sun.color, sun.shade, sun.shadow};
}

} // namespace Engine

#pragma once

#include "Engine/Rendering/DrawList.h"
#include "Engine/Scene/Rostered.h"

namespace Engine {

/// Lights the world along its object's z axis. Of several, the one enabled last shines.
class Sun final : public Rostered<Sun> {
public:
    static void Describe(Fields<Sun>& fields);

    /// Plain daylight where there is no sun.
    static Lighting CurrentLighting();

private:
    Color color = Lighting().sun;
    Color shade = Lighting().shade;
    Color shadow = Lighting().shadow;
};

} // namespace Engine

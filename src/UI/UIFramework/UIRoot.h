#pragma once

#include "Engine/Scene/Transform.h"

namespace Trelvik::UIFramework {

/// The object that all of the UI stands under, for the whole run.
class UIRoot final : public Engine::Behaviour {
public:
    static void Describe(Engine::Fields<UIRoot>& fields);

    Engine::Ref<Engine::Transform> GroupsParent;
    Engine::Ref<Engine::Transform> ParticlesParent;
};

} // namespace Trelvik::UIFramework

#pragma once

#include "Engine/Scene/Transform.h"

namespace Trelvik::UIFramework {

/// The object that all of the UI stands under, for the whole run. The groups go below an object of its own.
class UIRoot final : public Engine::Behaviour {
public:
    static void Describe(Engine::Fields<UIRoot>& fields);

    Engine::Ref<Engine::Transform> GroupsParent;
    Engine::Ref<Engine::Transform> ParticlesParent;

private:
    void Check();
};

} // namespace Trelvik::UIFramework

#pragma once

#include "Engine/Widgets/Widget.h"

namespace Trelvik::UIFramework::Components {

/// Lays its object out as soon as it is created, instead of at the end of that frame.
class ForceRebuildLayout final : public Engine::Behaviour {
    void OnCreate() override { Engine::RebuildLayout(GetTransform()); }
};

} // namespace Trelvik::UIFramework::Components

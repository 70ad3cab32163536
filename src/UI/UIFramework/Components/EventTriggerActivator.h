#pragma once

#include "Engine/Input/EventTrigger.h"
#include "Engine/Widgets/Selectable.h"

namespace Trelvik::UIFramework::Components {

/// Keeps the `EventTrigger` on its object enabled exactly while it is itself active and interactable.
class EventTriggerActivator final : public Engine::Selectable {
public:
    Engine::EventTrigger& GetEventTrigger();
    bool Active() const { return IsActiveAndEnabled() && IsInteractable(); }

private:
    void OnStateChanged() override;

    Engine::Ref<Engine::EventTrigger> _eventTrigger;
};

} // namespace Trelvik::UIFramework::Components

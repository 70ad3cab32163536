/*
 * Passes each state change of the `Selectable` on to the `EventTrigger`, which is looked up on
 * first use, so that no setup has to come before the first change.
 */
#include "UI/UIFramework/Components/EventTriggerActivator.h"

#include "Engine/Core/Fields.h"

namespace Trelvik::UIFramework::Components {

using namespace Engine;

REGISTER_TYPE(EventTriggerActivator, Selectable);

EventTrigger& EventTriggerActivator::GetEventTrigger() {
    if (!_eventTrigger) {
        _eventTrigger = RequireComponent<EventTrigger>();
    }
    return *_eventTrigger;
}

void EventTriggerActivator::OnStateChanged() {
    Selectable::OnStateChanged();
    GetEventTrigger().SetEnabled(Active());
}

} // namespace Trelvik::UIFramework::Components

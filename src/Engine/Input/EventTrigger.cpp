#include "Engine/Input/EventTrigger.h"

#include "Engine/Core/Fields.h"

namespace Engine {

REGISTER_TYPE(EventTrigger, Behaviour);

bool EventTrigger::TakesDrags() const {
    return std::ranges::any_of(_entries, [](const Entry& entry) { return entry.type >= EventTriggerType::BeginDrag; });
}

void EventTrigger::Raise(EventTriggerType type, PointerEvent& event) const {
    // Walks a copy, as a callback may add or remove entries.
    for (const Entry& entry : std::vector(_entries)) {
        if (entry.type == type) {
            entry.callback(event);
        }
    }
}

} // namespace Engine

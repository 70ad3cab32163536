/*
 * Turns the pointer events of an `EventTrigger` into launches of instructions that are set up as
 * data. Injection asks the container for a launcher for each event type in `instructions`,
 * enabling adds a listener for each of those types, and an event then launches the whole list of
 * its type on that type's launcher.
 */
#include "UI/UIFramework/Components/EventTriggerInstruction.h"

#include "Engine/Core/Fields.h"
#include "Engine/Input/EventTrigger.h"
#include "Events/DisposableActions/WidgetExtensions.h"

namespace Trelvik::UIFramework::Components {

using namespace Engine;

REGISTER_TYPE(EventTriggerInstruction, Behaviour);

void YieldInstructionList::Describe(Fields<YieldInstructionList>& fields) {
    fields.Add("List", &YieldInstructionList::List);
}

void EventTriggerInstruction::Describe(Fields<EventTriggerInstruction>& fields) {
    fields.Needs<EventTrigger>();
    fields.Add("instructions", &EventTriggerInstruction::instructions);
    fields.Inject(&EventTriggerInstruction::TakeLaunchers);
}

void EventTriggerInstruction::TakeLaunchers(Container& container) {
    for (const EventTriggerType type : instructions.Keys()) {
        _launchers[type] = container.Get<LauncherPtr>();
    }
}

void EventTriggerInstruction::OnEnable() {
    auto& eventTrigger = RequireComponent<EventTrigger>();
    for (const EventTriggerType type : instructions.Keys()) {
        const auto launch = [this, type](PointerEvent&) { Launch(type); };
        // `OnDisable` drops what is kept here. Without that, each new enabling would add another
        // listener for the type, and one event would launch its list twice.
        DisposableActions::AddListener(eventTrigger, type, {this, launch}).AddTo(_disposable);
    }
}

void EventTriggerInstruction::Launch(EventTriggerType type) {
    for (const YieldInstructions::InstructionPtr& instruction : instructions.At(type).List) {
        // Does not wait for one instruction before it launches the next.
        _launchers.At(type)->Launch(instruction);
    }
}

} // namespace Trelvik::UIFramework::Components

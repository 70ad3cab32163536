/*
 * Implements instructions that switch a flag of an `AlphaGroup` or wait for the user. The setters
 * do their work and end in one step. The waits add a listener whose `Complete` sets `_complete`,
 * and yield until that flag is set; `Complete` also drops the listener, so a single event ends the
 * wait. The tag wait finds its target through the tag manager, the others through `Element`.
 */
#include "UI/UIFramework/Instructions/WidgetInstructions.h"

#include "Engine/Widgets/AlphaGroup.h"
#include "Events/DisposableActions/WidgetExtensions.h"
#include "UI/YieldInstructions/YieldInstructionsUtility.h"

namespace Trelvik::UIFramework::Instructions {

using namespace Engine;

using DisposableActions::AddListener;
using YieldInstructions::YieldInstructionsUtility::WaitUntil;

// Returns from inside the loop, so only the first object counts, and an empty provider falls
// through to the throw. A first object that is not a `SceneObject` is not passed over for a later
// one.
SceneObject& FirstProvided(const Providers::IObjectsProvider& provider) {
    for (const Ref<Object>& object : provider.Provide()) {
        return *AnyObject::Borrow(*object).As<SceneObject>();
    }
    throw InvalidOperationException("The {} provides no object", TypeOf(provider).Name());
}

REGISTER_TYPE(SetWidgetBlockRaycastsInstructionData, YieldInstructionData<>);
REGISTER_TYPE(SetWidgetBlockRaycastsInstructionProcessor,
              ElementInstructionProcessor<SetWidgetBlockRaycastsInstructionData>);

void SetWidgetBlockRaycastsInstructionData::Describe(Fields<SetWidgetBlockRaycastsInstructionData>& fields) {
    fields.Add("ElementProvider", &SetWidgetBlockRaycastsInstructionData::ElementProvider);
    fields.Add("BlockRaycasts", &SetWidgetBlockRaycastsInstructionData::BlockRaycasts);
}

Routine SetWidgetBlockRaycastsInstructionProcessor::Process() {
    // Without a group nothing is set, and the instruction ends as if it had done its work.
    if (auto* group = Element<AlphaGroup>()) {
        group->SetBlocksRaycasts(Data()->BlockRaycasts);
    }
    co_return;
}

REGISTER_TYPE(SetWidgetInteractableInstructionData, YieldInstructionData<>);
REGISTER_TYPE(SetWidgetInteractableInstructionProcessor,
              ElementInstructionProcessor<SetWidgetInteractableInstructionData>);

void SetWidgetInteractableInstructionData::Describe(Fields<SetWidgetInteractableInstructionData>& fields) {
    fields.Add("ElementProvider", &SetWidgetInteractableInstructionData::ElementProvider);
    fields.Add("Interactable", &SetWidgetInteractableInstructionData::Interactable);
}

Routine SetWidgetInteractableInstructionProcessor::Process() {
    if (auto* group = Element<AlphaGroup>()) {
        // Reaches further than one button: while this is off, a `CustomButton` anywhere below the
        // group takes no press and no click.
        group->SetInteractable(Data()->Interactable);
    }
    co_return;
}

REGISTER_TYPE(WaitButtonClickYieldInstructionData, YieldInstructionData<>);
REGISTER_TYPE(WaitButtonClickInstructionProcessor, ElementInstructionProcessor<WaitButtonClickYieldInstructionData>);

void WaitButtonClickYieldInstructionData::Describe(Fields<WaitButtonClickYieldInstructionData>& fields) {
    fields.Add("ElementProvider", &WaitButtonClickYieldInstructionData::ElementProvider);
}

Routine WaitButtonClickInstructionProcessor::Process() {
    if (auto* button = Element<Button>()) {
        // Cleared before the listener is added. If the same processor runs again, the flag from
        // its last run would end the new wait at once.
        _complete = false;
        AddListener(*button, {this, &WaitButtonClickInstructionProcessor::Complete}).AddTo(_disposable);
        // Reached only with a button. Without one the routine ends straight away, as no click
        // could ever end the wait.
        co_yield WaitUntil(Launcher(), [this] { return _complete; });
    }
}

// Runs as the click listener and drops that same listener, so later clicks do not reach it. The
// waiting routine goes on when its condition is next checked, not from within this call.
void WaitButtonClickInstructionProcessor::Complete() {
    _complete = true;
    _disposable.Dispose();
}

REGISTER_TYPE(WaitEventTriggerYieldInstructionData, YieldInstructionData<>);
REGISTER_TYPE(WaitEventTriggerInstructionProcessor, YieldInstructionProcessor<>);

void WaitEventTriggerYieldInstructionData::Describe(Fields<WaitEventTriggerYieldInstructionData>& fields) {
    fields.Add("Tag", &WaitEventTriggerYieldInstructionData::Tag);
    fields.Add("EventTriggerType", &WaitEventTriggerYieldInstructionData::EventTriggerType);
}

void WaitEventTriggerInstructionProcessor::Describe(Fields<WaitEventTriggerInstructionProcessor>& fields) {
    fields.Inject(&WaitEventTriggerInstructionProcessor::_tagManager);
}

Routine WaitEventTriggerInstructionProcessor::Process() {
    // Covers missing data as well as a missing tag, and in the right order, since the tag is read
    // only if there is data. In either case it ends without waiting.
    if (!Require(Data() && Data()->Tag, "tag")) {
        co_return;
    }
    // Looked up once, when the instruction starts. An object that gets the tag later is not
    // noticed, so the target has to be there before this runs.
    const Tags::TaggedComponents& tagged = _tagManager->GetObjectsWithTag(Data()->Tag);
    if (tagged.empty()) {
        // Thrown because there is nothing to listen to, and the wait would never end.
        throw InvalidOperationException("Nothing carries the tag \"{}\" now", Data()->Tag->Name());
    }
    _complete = false;
    // If several objects carry the tag, only the first in the collection is listened to, and
    // events on the others do not end the wait. That object must have an `EventTrigger`.
    AddListener((*tagged.begin())->RequireComponent<EventTrigger>(), Data()->EventTriggerType,
                {this, &WaitEventTriggerInstructionProcessor::Complete})
        .AddTo(_disposable);
    co_yield WaitUntil(Launcher(), [this] { return _complete; });
}

// Any event of the chosen type will do; its position and pointer are not looked at, and it is not
// marked as used.
void WaitEventTriggerInstructionProcessor::Complete(PointerEvent&) {
    _complete = true;
    _disposable.Dispose();
}

} // namespace Trelvik::UIFramework::Instructions

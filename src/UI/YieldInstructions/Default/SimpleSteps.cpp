/*
 * Runs the two steps that do their work without yielding: one calls its data's callback, the other
 * logs its data's message.
 */
#include "UI/YieldInstructions/Default/SimpleSteps.h"

namespace Trelvik::YieldInstructions::Default {

using namespace Engine;

REGISTER_TYPE(ActionInstructionData, YieldInstructionData<>);
REGISTER_TYPE(ActionInstructionProcessor, YieldInstructionProcessor<>);

Routine ActionInstructionProcessor::Process() {
    if (Require(Data() && Data()->Action, "action")) {
        Data()->Action();
    }
    // With no co_yield here, this is what makes the function a coroutine that can return a
    // Routine.
    co_return;
}

REGISTER_TYPE(DebugLogInstructionData, YieldInstructionData<>);
REGISTER_TYPE(DebugLogInstructionProcessor, YieldInstructionProcessor<>);

void DebugLogInstructionData::Describe(Fields<DebugLogInstructionData>& fields) {
    fields.Add("Message", &DebugLogInstructionData::Message);
}

Routine DebugLogInstructionProcessor::Process() {
    if (Require(Data(), "message")) {
        Log::Info("{}", Data()->Message);
    }
    co_return;
}

} // namespace Trelvik::YieldInstructions::Default

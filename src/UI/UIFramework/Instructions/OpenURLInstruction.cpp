/*
 * Passes the address in the data to the host machine and ends at once, without waiting for
 * anything that the user does in the browser.
 */
#include "UI/UIFramework/Instructions/OpenURLInstruction.h"

#include "Engine/Application.h"
#include "Engine/Host/IMachine.h"

namespace Trelvik::UIFramework::Instructions {

using namespace Engine;

REGISTER_TYPE(OpenURLYieldInstructionData, YieldInstructions::YieldInstructionData<>);
REGISTER_TYPE(OpenURLInstructionProcessor, YieldInstructions::YieldInstructionProcessor<>);

void OpenURLYieldInstructionData::Describe(Fields<OpenURLYieldInstructionData>& fields) {
    fields.Add("URL", &OpenURLYieldInstructionData::URL);
}

Routine OpenURLInstructionProcessor::Process() {
    if (Require(Data(), "address")) {
        Application::Current().Machine().OpenUrl(Data()->URL);
    }
    // Nothing here waits, so this line is what makes the function a coroutine; without it, it
    // would not compile as one.
    co_return;
}

} // namespace Trelvik::UIFramework::Instructions

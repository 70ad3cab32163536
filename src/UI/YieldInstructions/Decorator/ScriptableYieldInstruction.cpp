/*
 * Runs an instruction that is kept in an asset, by launching the asset's `Reference` and waiting
 * until it ends.
 */
#include "UI/YieldInstructions/Decorator/ScriptableYieldInstruction.h"

namespace Trelvik::YieldInstructions::Decorator::Scriptable {

using namespace Engine;

REGISTER_TYPE(YieldInstructionConfig, Asset);
REGISTER_TYPE(ScriptableYieldInstructionData, YieldInstructionData<>);
REGISTER_TYPE(ScriptableYieldInstructionProcessor, YieldInstructionProcessor<>);

void YieldInstructionConfig::Describe(Fields<YieldInstructionConfig>& fields) {
    fields.Add("Reference", &YieldInstructionConfig::Reference);
}

void ScriptableYieldInstructionData::Describe(Fields<ScriptableYieldInstructionData>& fields) {
    fields.Add("Config", &ScriptableYieldInstructionData::Config);
}

Routine ScriptableYieldInstructionProcessor::Process() {
    // Tested from left to right, so each link is known to be set before the next is read. If one
    // is missing, nothing is launched and the routine ends.
    if (Require(Data() && Data()->Config && Data()->Config->Reference, "instruction")) {
        co_yield Launcher().Launch(Data()->Config->Reference);
    }
}

} // namespace Trelvik::YieldInstructions::Decorator::Scriptable

/*
 * Runs the children of a sequence in their listed order, through the launcher that the processor
 * was given.
 */
#include "UI/YieldInstructions/Composite/SequenceYieldInstruction.h"

namespace Trelvik::YieldInstructions::Composite {

using namespace Engine;

REGISTER_TYPE(SequenceYieldInstructionData, YieldInstructionData<>);
REGISTER_TYPE(SequenceYieldInstructionProcessor, YieldInstructionProcessor<>);

void SequenceYieldInstructionData::Describe(Fields<SequenceYieldInstructionData>& fields) {
    fields.Add("Children", &SequenceYieldInstructionData::Children);
}

Routine SequenceYieldInstructionProcessor::Process() {
    if (!Require(Data(), "children")) {
        co_return;
    }
    // A copy, because a button fills its one sequence again at every click.
    const InstructionArray children = Data()->Children;
    for (const InstructionPtr& child : children) {
        // Yielding the handle suspends the sequence until the child has ended, so the next one is
        // not launched before. An empty list ends at once.
        co_yield Launcher().Launch(child);
    }
}

} // namespace Trelvik::YieldInstructions::Composite

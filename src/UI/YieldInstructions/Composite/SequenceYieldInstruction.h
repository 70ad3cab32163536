/*
 * Pairs the children of a sequence with the processor that runs them: each type names the other as
 * its template argument, hence the forward declaration inside the base.
 */
#pragma once

#include "UI/YieldInstructions/YieldInstructionProcessor.h"

namespace Trelvik::YieldInstructions::Composite {

/// Runs its children one after another.
struct SequenceYieldInstructionData final : YieldInstructionData<class SequenceYieldInstructionProcessor> {
    static void Describe(Engine::Fields<SequenceYieldInstructionData>& fields);

    InstructionArray Children;
};

class SequenceYieldInstructionProcessor final : public YieldInstructionProcessor<SequenceYieldInstructionData> {
public:
    Engine::Routine Process() override;
};

} // namespace Trelvik::YieldInstructions::Composite

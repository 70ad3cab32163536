#pragma once

#include "UI/YieldInstructions/YieldInstructionProcessor.h"

// The instructions that end in the frame in which they start.
namespace Trelvik::YieldInstructions::Default {

/// Calls a callback, which only code can set.
struct ActionInstructionData final : YieldInstructionData<class ActionInstructionProcessor> {
    Callback Action;
};

class ActionInstructionProcessor final : public YieldInstructionProcessor<ActionInstructionData> {
public:
    Engine::Routine Process() override;
};

/// Writes a line to the log.
struct DebugLogInstructionData final : YieldInstructionData<class DebugLogInstructionProcessor> {
    static void Describe(Engine::Fields<DebugLogInstructionData>& fields);

    std::string Message;
};

class DebugLogInstructionProcessor final : public YieldInstructionProcessor<DebugLogInstructionData> {
public:
    Engine::Routine Process() override;
};

} // namespace Trelvik::YieldInstructions::Default

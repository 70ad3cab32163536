#pragma once

#include "UI/YieldInstructions/YieldInstructionProcessor.h"

// The instructions that run several others side by side.
namespace Trelvik::YieldInstructions::Default {

/// Starts them all now, in order.
std::vector<WaitHandle> LaunchEach(IYieldInstructionLauncher& launcher, const InstructionArray& instructions);

/// Ends with the last of its instructions.
struct WaitAllInstructionData final : YieldInstructionData<class WaitAllInstructionProcessor> {
    static void Describe(Engine::Fields<WaitAllInstructionData>& fields);

    InstructionArray Instructions;
};

class WaitAllInstructionProcessor final : public YieldInstructionProcessor<WaitAllInstructionData> {
public:
    using YieldInstructionProcessor::Setup;
    void Setup(const std::vector<WaitHandle>& instructions);
    Engine::Routine Process() override;

private:
    void OnInitialize() override;
    Engine::Routine CountDownAfter(WaitHandle instruction);

    std::vector<WaitHandle> _instructions;
    int _count = 0;
};

/// Ends with the first of its instructions. The others run on.
struct WaitAnyInstructionData final : YieldInstructionData<class WaitAnyInstructionProcessor> {
    static void Describe(Engine::Fields<WaitAnyInstructionData>& fields);

    InstructionArray Instructions;
};

class WaitAnyInstructionProcessor final : public YieldInstructionProcessor<WaitAnyInstructionData> {
public:
    using YieldInstructionProcessor::Setup;
    void Setup(const std::vector<WaitHandle>& instructions);
    Engine::Routine Process() override;

private:
    void OnInitialize() override;
    Engine::Routine CompleteAfter(WaitHandle instruction, std::uint64_t run);

    std::vector<WaitHandle> _instructions;
    bool _complete = false;
    /// Tells this use of the processor from earlier ones, whose slower instructions may still be running.
    std::uint64_t _run = 0;
};

} // namespace Trelvik::YieldInstructions::Default

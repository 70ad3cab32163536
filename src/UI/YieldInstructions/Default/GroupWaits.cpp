/*
 * Waits for all or for any of a group of instructions. `OnInitialize` launches those in the data,
 * and `Process` starts a small routine for each handle, which updates a field that the main
 * routine waits on. Handles launched elsewhere can be added with `Setup`, after `OnInitialize`,
 * which clears the list, and before `Process`, which reads it.
 */
#include "UI/YieldInstructions/Default/GroupWaits.h"

#include "UI/YieldInstructions/YieldInstructionsUtility.h"

namespace Trelvik::YieldInstructions::Default {

using namespace Engine;

std::vector<WaitHandle> LaunchEach(IYieldInstructionLauncher& launcher, const InstructionArray& instructions) {
    std::vector<WaitHandle> handles;
    for (const InstructionPtr& instruction : instructions) {
        // Launched without waiting in between, so the instructions run side by side.
        handles.push_back(launcher.Launch(instruction));
    }
    return handles;
}

REGISTER_TYPE(WaitAllInstructionData, YieldInstructionData<>);
REGISTER_TYPE(WaitAllInstructionProcessor, YieldInstructionProcessor<>);

void WaitAllInstructionData::Describe(Fields<WaitAllInstructionData>& fields) {
    fields.Add("Instructions", &WaitAllInstructionData::Instructions);
}

void WaitAllInstructionProcessor::Setup(const std::vector<WaitHandle>& instructions) {
    _instructions.insert(_instructions.end(), instructions.begin(), instructions.end());
}

void WaitAllInstructionProcessor::OnInitialize() {
    _instructions.clear();
    _count = 0;
    if (Data()) {
        Setup(LaunchEach(Launcher(), Data()->Instructions));
    }
}

Routine WaitAllInstructionProcessor::Process() {
    // Set in full before a countdown starts, so an instruction that ends at once cannot bring it
    // to zero early. Three handles count 3, 2, 1, 0, and an empty group is done immediately.
    _count = static_cast<int>(_instructions.size());
    for (const WaitHandle& instruction : _instructions) {
        Launcher().Launch(CountDownAfter(instruction));
    }
    co_yield YieldInstructionsUtility::WaitUntil(Launcher(), [this] { return _count == 0; });
}

Routine WaitAllInstructionProcessor::CountDownAfter(WaitHandle instruction) {
    co_yield instruction;
    --_count;
}

REGISTER_TYPE(WaitAnyInstructionData, YieldInstructionData<>);
REGISTER_TYPE(WaitAnyInstructionProcessor, YieldInstructionProcessor<>);

void WaitAnyInstructionData::Describe(Fields<WaitAnyInstructionData>& fields) {
    fields.Add("Instructions", &WaitAnyInstructionData::Instructions);
}

void WaitAnyInstructionProcessor::Setup(const std::vector<WaitHandle>& instructions) {
    _instructions.insert(_instructions.end(), instructions.begin(), instructions.end());
}

void WaitAnyInstructionProcessor::OnInitialize() {
    _instructions.clear();
    _complete = false;
    // Tells this run from routines of an earlier one that are still waiting.
    ++_run;
    if (Data()) {
        Setup(LaunchEach(Launcher(), Data()->Instructions));
    }
}

Routine WaitAnyInstructionProcessor::Process() {
    // An empty group counts as complete, as no routine would ever set the flag.
    _complete = _instructions.empty();
    for (const WaitHandle& instruction : _instructions) {
        Launcher().Launch(CompleteAfter(instruction, _run));
    }
    co_yield YieldInstructionsUtility::WaitUntil(Launcher(), [this] { return _complete; });
}

Routine WaitAnyInstructionProcessor::CompleteAfter(WaitHandle instruction, std::uint64_t run) {
    co_yield instruction;
    // If an instruction of run 1 ends during run 2, the numbers differ and the flag stays as it
    // is.
    _complete |= run == _run;
}

} // namespace Trelvik::YieldInstructions::Default

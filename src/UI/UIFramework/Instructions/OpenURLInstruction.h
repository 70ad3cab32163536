/*
 * Pairs the data of an instruction with the processor that runs it. Each names the other as a
 * template argument, so the struct declares the processor class within its own base list, ahead of
 * the definition below.
 */
#pragma once

#include "UI/YieldInstructions/YieldInstructionProcessor.h"

namespace Trelvik::UIFramework::Instructions {

/// Shows a web address in the system's browser.
struct OpenURLYieldInstructionData final : YieldInstructions::YieldInstructionData<class OpenURLInstructionProcessor> {
    static void Describe(Engine::Fields<OpenURLYieldInstructionData>& fields);

    std::string URL;
};

class OpenURLInstructionProcessor final
    : public YieldInstructions::YieldInstructionProcessor<OpenURLYieldInstructionData> {
public:
    Engine::Routine Process() override;
};

} // namespace Trelvik::UIFramework::Instructions

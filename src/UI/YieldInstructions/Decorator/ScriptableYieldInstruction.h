#pragma once

#include "Engine/Assets/Asset.h"
#include "UI/YieldInstructions/YieldInstructionProcessor.h"

namespace Trelvik::YieldInstructions::Decorator::Scriptable {

/// An instruction in a file of its own, for several assets to share.
struct YieldInstructionConfig final : Engine::Asset {
    static void Describe(Engine::Fields<YieldInstructionConfig>& fields);

    InstructionPtr Reference;
};

/// Runs a shared instruction.
struct ScriptableYieldInstructionData final : YieldInstructionData<class ScriptableYieldInstructionProcessor> {
    static void Describe(Engine::Fields<ScriptableYieldInstructionData>& fields);

    Engine::Ref<YieldInstructionConfig> Config;
};

class ScriptableYieldInstructionProcessor final : public YieldInstructionProcessor<ScriptableYieldInstructionData> {
public:
    Engine::Routine Process() override;
};

} // namespace Trelvik::YieldInstructions::Decorator::Scriptable

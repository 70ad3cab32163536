#pragma once

#include "Engine/Scene/Component.h"
#include "UI/YieldInstructions/IYieldInstructionLauncher.h"

namespace Trelvik::YieldInstructions {

/// Shows in the log how launches finish, are cancelled and are disposed. Wire buttons to its operations.
class YieldInstructionsDemo final : public Engine::Behaviour {
public:
    static void Describe(Engine::Fields<YieldInstructionsDemo>& fields);

    void LaunchFirstProcess();
    void LaunchSecondProcess();
    void LaunchBothProcesses();
    void LaunchTimer();
    void Cancel() { _launcher->Cancel(); }

private:
    std::shared_ptr<IYieldInstructionLauncher> _launcher;
};

} // namespace Trelvik::YieldInstructions

#pragma once

#include "Scripts/Cheats/CheatTab.h"
#include "Services/Initilization/IInitializable.h"

/// The start-up step that puts every cheat tab into the debug console.
class CheatController final : public Trelvik::Initilization::IInitializableSync {
public:
    static void Describe(Engine::Fields<CheatController>& fields);

    void Initialize() override;

private:
    std::vector<ICheatTab*> _tabs;
};

/*
 * Initializes the injected tabs in list order; the registrations let a concrete `CheatTab` be
 * collected through `ICheatTab`.
 */
#include "Scripts/Cheats/CheatController.h"

#include "Engine/Core/Fields.h"

using namespace Engine;

REGISTER_INTERFACE(ICheatTab);
REGISTER_TYPE(CheatTab, ICheatTab);
REGISTER_TYPE(CheatController, Trelvik::Initilization::IInitializableSync);

void CheatController::Describe(Fields<CheatController>& fields) {
    fields.Inject(&CheatController::_tabs);
}

void CheatController::Initialize() {
    for (ICheatTab* tab : _tabs) {
        tab->Initialize();
    }
}

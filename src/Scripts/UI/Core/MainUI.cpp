/*
 * Registers the main screen's group and ties its controller to the asset data.
 */
#include "Scripts/UI/Core/MainUI.h"

#include "Engine/Core/Fields.h"

REGISTER_TYPE(MainUIController, Engine::Component);
REGISTER_TYPE(MainUI, Trelvik::UIFramework::UIGroup);

void MainUI::Describe(Engine::Fields<MainUI>& fields) {
    fields.Add("MainUIController", &MainUI::mainUIController);
}

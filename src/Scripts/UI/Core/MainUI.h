#pragma once

#include "UI/UIFramework/UIGroup.h"

/// Marks the object that the main screen's windows stand under.
class MainUIController final : public Engine::Component {};

/// The game's one UI group.
class MainUI final : public Trelvik::UIFramework::UIGroup {
public:
    static void Describe(Engine::Fields<MainUI>& fields);

    Engine::Ref<MainUIController> GetMainUIController() const { return mainUIController; }

private:
    Engine::Ref<MainUIController> mainUIController;
};

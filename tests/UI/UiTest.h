#pragma once

#include "Support/Pointers.h"
#include "UI/UIFramework/IUIManager.h"
#include "UI/UIFramework/Windows/Window.h"

#include <gmock/gmock.h>

namespace UiTests {

using namespace Engine;
using namespace Testing;
using namespace Trelvik::UIFramework;
using namespace Trelvik::UIFramework::Windows;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Hud final : UIGroup {};

struct Shop final : Window, IDefaultWindow {
    void Initialize() override {}
    using Window::Disposable;
};

struct Help final : Window, IDefaultWindow {
    void Initialize() override {}
    Task<> OnCloseAnimationComplete() override;

    bool failsToClose = false;
};

struct Prize final : IWindowPayload {
    static void Describe(Fields<Prize>& fields);

    int gold = 0;
};

struct Reward final : Window, IPayloadWindow<Prize> {
    void Initialize(const Prize* payload) override { gold = payload->gold; }

    int gold = 0;
};

/// A running UI with the group `Hud`. Each window's template is named like its class and holds "Panel/Close".
class UiTest : public testing::Test {
protected:
    /// The arguments are each window's own fields, as JSON members.
    void Start(std::string_view shop = "", std::string_view help = "", std::string_view reward = "");
    /// Builds the UI's frame and shows no group yet. The start-up that it returns fails as the UI manager does.
    Task<> StartUp(std::string_view shop = "", std::string_view help = "", std::string_view reward = "");

    /// A widget from JSON text in the group's layer.
    SceneObject& Show(std::string name, std::string_view json);

    std::vector<std::string> TakeEvents() { return std::exchange(_events, {}); }
    std::vector<std::string> TakeLines() { return world.Log().Take(LogType::Log); }

    IUIManager& Ui() { return world.GetContainer().Resolve<IUIManager>(); }
    IWindowManager& Manager() { return world.GetContainer().Resolve<IWindowManager>(); }

private:
    // Before the world, because its shutdown still closes windows.
    std::vector<std::string> _events;

protected:
    /// The templates of the UI's groups, as a JSON array of their names.
    std::string groupTemplates = R"(["Hud"])";
    TestWorld world;
    Finger finger{world};
};

} // namespace UiTests

/*
 * Builds the UI that the other tests run against: it writes every asset as JSON, binds the
 * services, starts the container and runs the initialization. StartUp() hands back that
 * initialization as a task, and Start() waits for it, shows the Hud and begins to record window
 * events. The assets must be written before the initialization runs, and Show() needs the Hud,
 * since it hangs widgets under its "Windows" child.
 */
#include "UI/UiTest.h"

#include "Events/Factory/ObjectCreator.h"
#include "Services/Configs/ConfigProvider.h"
#include "Services/Initilization/InitializationManager.h"
#include "UI/UIFramework/UIManager.h"
#include "UI/UIFramework/Windows/WindowManager.h"
#include "UI/YieldInstructions/YieldInstructionsUtility.h"

namespace UiTests {
namespace {

// Extra fields follow closeButtons, with a comma added when there are some: "" ends the object
// right after the list, while "\"CloseDelay\": 2" becomes ", \"CloseDelay\": 2". They must not end
// in a comma themselves.
std::string WindowTemplate(std::string_view type, std::string_view fields) {
    return fmt::format(R"({{
        "components": {{"RectTransform": {{}}, "AlphaGroup": {{}},
                       "{}": {{"windowRectTransform": "@Panel", "closeButtons": ["@Panel/Close"]{}{}}}}},
        "children": {{"Panel": {{"components": {{"RectTransform": {{"size": [600, 400]}}}}, "children": {{
            "Close": {{"components": {{"RectTransform": {{"size": 300}}, "Image": {{}}, "CustomButton": {{}}}}}}}}}}}}}})",
                       type, fields.empty() ? "" : ",", fields);
}

} // namespace

REGISTER_TYPE(Hud, UIGroup);
REGISTER_TYPE(Shop, Window);
REGISTER_TYPE(Help, Window);
REGISTER_TYPE(Reward, Window);
REGISTER_TYPE(Prize, IWindowPayload);

Task<> Help::OnCloseAnimationComplete() {
    // This is no coroutine, so the exception leaves the call itself before a Task exists.
    return failsToClose ? throw InvalidOperationException("stuck") : Task<>();
}

void Prize::Describe(Fields<Prize>& fields) {
    fields.Add("gold", &Prize::gold);
}

void UiTest::Start(std::string_view shop, std::string_view help, std::string_view reward) {
    const Task<> startUp = StartUp(shop, help, reward);
    ASSERT_TRUE(world.RunUntil([&] { return startUp.IsCompleted(); }));
    startUp.GetResult();
    Ui().ChangeGroup<Hud>();

    // Listening starts after the start-up and the first group, so a test sees the events of its
    // own windows, written like "opening Shop".
    for (const auto& [event, verb] : {std::pair{&Manager().OnStartOpened(), "opening "},
                                      {&Manager().OnOpened(), "opened "},
                                      {&Manager().OnClosed(), "closed "}}) {
        AddListener(*event, [this, verb = verb](const Type& type) { _events.push_back(verb + type.Name()); });
    }
    // Drops what the start-up has logged.
    TakeLines();
}

Task<> UiTest::StartUp(std::string_view shop, std::string_view help, std::string_view reward) {
    world.WriteAsset("Shop.json", WindowTemplate("Shop", shop));
    world.WriteAsset("Help.json", WindowTemplate("Help", help));
    world.WriteAsset("Reward.json", WindowTemplate("Reward", reward));
    world.WriteAsset("Layer.json", R"({"class": "UILayerConfig"})");
    world.WriteAsset("Events.json", R"({"components": {"EventSystem": {}}})");
    world.WriteAsset(
        "Root.json",
        R"({"components": {"RectTransform": {}, "Canvas": {}, "Raycaster": {}, "UIRoot": {"GroupsParent": "@"}}})");
    // The layer dictionary is stored as two parallel lists: the key "Layer" at index 0 belongs to
    // the "Windows" child at index 0.
    world.WriteAsset("Hud.json", R"({"children": {"Windows": {}}, "components": {
        "RectTransform": {}, "Hud": {"Layers": {"keyData": ["Layer"], "valueData": ["@Windows"]}}}})");
    // The group list is read here, so a test that changes groupTemplates has to do so before it
    // calls StartUp().
    world.WriteAsset("Config Collection.json", fmt::format(R"({{"class": "ConfigCollection", "Configs": [
        {{"class": "UIConfig", "EventSystemTemplate": "Events", "UIRootTemplate": "Root", "UIRootGroupTemplates": {}}},
        {{"class": "WindowsConfig", "Layer": "Layer", "Windows": ["Shop", "Help", "Reward"]}}]}})",
                                                           groupTemplates));

    Container& container = world.GetContainer();
    container.BindSingle<Trelvik::Configs::ConfigProvider>();
    container.BindSingle<Trelvik::Factory::ObjectCreator>();
    container.BindSingle<UIManager>();
    container.BindSingle<WindowManager>();
    Trelvik::YieldInstructions::YieldInstructionsUtility::BindYieldInstructions(container, nullptr);
    container.BindSingle<Trelvik::Initilization::InitializationManager>();
    container.Start();

    return container.Resolve<Trelvik::Initilization::IInitializationManager>().Execute();
}

SceneObject& UiTest::Show(std::string name, std::string_view json) {
    SceneObject& widget = world.Spawn(json, &GetObject("Hud/Windows").GetTransform());
    widget.SetName(std::move(name));
    return widget;
}

} // namespace UiTests

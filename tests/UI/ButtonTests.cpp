#include "Engine/Input/EventTrigger.h"
#include "UI/UIFramework/Components/EventTriggerInstruction.h"
#include "UI/UiTest.h"

namespace UiTests {
namespace {

using Components::CustomButton;

struct ButtonTest : UiTest {
    ButtonTest() { Start(); }
};

TEST_F(ButtonTest, ClickInstructionsStartBeforeTheEventAndOutliveTheButton) {
    auto& button =
        Show("Buy", R"({"components": {"RectTransform": {}, "Image": {}, "CustomButton": {"ClickInstructions": [
        {"class": "DebugLogInstructionData", "Message": "first"},
        {"class": "WaitForSecondsYieldInstructionData", "Seconds": 1},
        {"class": "DebugLogInstructionData", "Message": "second"}]}}})")
            .RequireComponent<CustomButton>();
    AddListener(button.OnClick, [&] {
        Log::Info("click");
        Destroy(button.GetSceneObject());
    });
    finger.Tap("Buy");
    world.RunFor(0.9f);
    EXPECT_THAT(TakeLines(), ElementsAre("first", "click"));
    world.RunFor(0.2f);
    EXPECT_THAT(TakeLines(), ElementsAre("second"));
}

TEST_F(ButtonTest, AnimatesItsPressAndReleaseOnlyWhileInteractable) {
    auto& button = Show("Buy", R"({"scale": 2, "components": {"RectTransform": {}, "Image": {}, "CustomButton": {
        "DownAnimation": {"Processor": {"class": "ScaleAnimationProcessor", "Target": "@",
            "Parameters": {"class": "ScaleAnimationParameters", "To": 0.5, "Duration": 5, "Ease": "Linear"}}},
        "UpAnimation": {"Processor": {"class": "PopAnimationProcessor", "Target": "@",
            "Parameters": {"class": "PopAnimationParameters", "ScaleFactor": 1.2, "StartDuration": 0.5, "EndDuration": 0.5}}}
        }}})")
                       .RequireComponent<CustomButton>();
    const auto scaleAfter = [&](float seconds) {
        world.RunFor(seconds);
        return button.GetTransform().LocalScale().x;
    };
    finger.Press(CentreOf("Buy"));
    EXPECT_NEAR(scaleAfter(1), 1.8f, 0.01f);
    finger.Release();
    EXPECT_NEAR(scaleAfter(0.5f), 1.2f, 0.01f);
    EXPECT_EQ(scaleAfter(1), 2);

    int changes = 0;
    AddListener(button.OnInteractableChanged, [&](bool) { ++changes; });
    AddListener(button.OnClick, [] { ADD_FAILURE() << "clicked"; });
    button.SetInteractable(false);
    button.SetInteractable(false);
    finger.Tap("Buy");
    EXPECT_EQ(scaleAfter(0.3f), 2);
    EXPECT_EQ(changes, 2);
}

TEST_F(ButtonTest, TakesNoTapForItsWaitInRealTimeEachTimeItAppears) {
    auto& offer = Show("Offer", R"({"components": {"RectTransform": {}, "Image": {},
        "CustomButton": {"ignoresTapsAfterAppearing": 0.5}}})");
    auto& button = offer.RequireComponent<CustomButton>();
    int downs = 0;
    int clicks = 0;
    AddListener(button.OnDown, [&] { ++downs; });
    AddListener(button.OnClick, [&] { ++clicks; });
    world.SetTimeScale(0);
    for (int appearance = 0; appearance < 2; ++appearance) {
        offer.SetActive(false);
        world.Step();
        offer.SetActive(true);
        finger.Tap("Offer");
        world.RunFor(0.3f);
        // A press that came too early is no click, even when it ends after the wait.
        finger.Press(CentreOf("Offer"));
        world.RunFor(0.3f);
        finger.Release();
        EXPECT_EQ(std::pair(downs, clicks), std::pair(appearance, appearance));
        finger.Tap("Offer");
        EXPECT_EQ(std::pair(downs, clicks), std::pair(appearance + 1, appearance + 1));
    }
}

TEST_F(ButtonTest, TakesItsFirstTapEachTimeItAppearsOnlyOnceLeftAloneForItsWaitInRealTime) {
    auto& offer = Show("Offer", R"({"components": {"RectTransform": {}, "Image": {},
        "CustomButton": {"ignoresTapsUntilLeftAloneFor": 1}}})");
    auto& button = offer.RequireComponent<CustomButton>();
    int clicks = 0;
    AddListener(button.OnClick, [&] { ++clicks; });
    world.SetTimeScale(0);
    for (int appearance = 0; appearance < 2; ++appearance) {
        offer.SetActive(false);
        world.Step();
        offer.SetActive(true);
        // Each tap within the wait starts it again, however long the taps go on.
        for (int tap = 0; tap < 4; ++tap) {
            world.RunFor(0.7f);
            finger.Tap("Offer");
        }
        EXPECT_EQ(clicks, 2 * appearance);
        EXPECT_TRUE(button.IsAppearing());
        world.RunFor(1.05f);
        EXPECT_FALSE(button.IsAppearing());
        finger.Tap("Offer");
        EXPECT_EQ(clicks, 2 * appearance + 1);
        // Once it has taken a tap, the next may come as quickly as the finger likes.
        world.Step();
        finger.Tap("Offer");
        EXPECT_EQ(clicks, 2 * appearance + 2);
    }
}

TEST_F(ButtonTest, TriggerInstructionsRunSideBySideAndOnlyWhileEnabled) {
    auto& instruction = Show("Pad", R"({"components": {"RectTransform": {}, "Image": {}, "EventTrigger": {},
        "EventTriggerInstruction": {"instructions": {"keyData": ["PointerDown", "PointerUp"], "valueData": [
            {"List": [{"class": "WaitForSecondsYieldInstructionData", "Seconds": 9},
                      {"class": "DebugLogInstructionData", "Message": "down"}]},
            {"List": [{"class": "DebugLogInstructionData", "Message": "up"}]}]}}}})")
                            .RequireComponent<Components::EventTriggerInstruction>();
    for (const bool enabled : {false, true, false, true}) {
        instruction.SetEnabled(enabled);
        finger.Tap("Pad");
    }
    EXPECT_THAT(TakeLines(), ElementsAre("down", "up", "down", "up"));
}

} // namespace
} // namespace UiTests

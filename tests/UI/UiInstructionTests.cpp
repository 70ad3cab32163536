/*
 * Launches yield instructions from JSON, the way game data does, and watches what they wait for,
 * what they change and what they leave behind. The fixture binds a TagManager, starts the UI and
 * keeps the launcher; steps then reach their widgets through tags that TagComponents report to
 * that manager. A tag is known to the manager once a component carrying it has been initialized
 * after the manager's start-up, so the tests run a frame between spawning a widget and using its
 * tags.
 */
#include "Engine/Input/EventTrigger.h"
#include "Engine/Widgets/Button.h"
#include "Support/StartUp.h"
#include "UI/Tags/TagManager.h"
#include "UI/UiTest.h"
#include "UI/YieldInstructions/Decorator/ScriptableYieldInstruction.h"

namespace UiTests {
namespace {

using namespace Trelvik::Tags;
using namespace Trelvik::YieldInstructions;

struct UiInstructionTest : UiTest {
    // The tag assets and the TagManager binding have to come before Start(), which starts the
    // container and runs the initialization. Shop and Reward get a fade while Help gets none, so
    // the tests have windows that take time to open and one that opens at once.
    UiInstructionTest() {
        world.WriteAsset("Target.json", R"({"class": "TagConfig"})");
        world.WriteAsset("Other.json", R"({"class": "TagConfig"})");
        world.GetContainer().BindSingle<TagManager>();
        const std::string fades = R"("baseAnimationBehaviourPopup": {"class": "AlphaAnimationBehaviourPopup"})";
        Start(fades, "", fades);
        launcher = world.GetContainer().Get<std::shared_ptr<IYieldInstructionLauncher>>();
    }

    SceneObject& ShowTarget() {
        // The group starts locked, so a test must unlock it before a tap on the button counts.
        // "Target" is listed twice on purpose: the tag's set must still hold the component once.
        return Show("Target",
                    R"({"components": {"RectTransform": {"anchor": "Top", "size": 200}, "Image": {}, "Button": {},
            "EventTrigger": {}, "AlphaGroup": {"interactable": false}, "TagComponent": {"tags": ["Target", "Other", "Target"]}}})");
    }

    WaitHandle Launch(std::string_view json) {
        // The step is wrapped in a config because its concrete type is chosen by the "class"
        // member when the Reference field is loaded. Doubled braces are literal ones to fmt.
        const std::string config = fmt::format(R"({{"class": "YieldInstructionConfig", "Reference": {}}})", json);
        return launcher->Launch(world.Load<Decorator::Scriptable::YieldInstructionConfig>(config).Reference);
    }

    // Returns the manager's own set, so a reference kept by a test follows later changes. A tag
    // that was never registered throws KeyNotFoundException, while one whose components have all
    // been released gives an empty set.
    const TaggedComponents& Tagged(const std::string& tag) {
        return world.GetContainer().Resolve<ITagManager>().GetObjectsWithTag(Resources::Current().Load<TagConfig>(tag));
    }

    std::shared_ptr<IYieldInstructionLauncher> launcher;
};

TEST_F(UiInstructionTest, ATutorialInDataRunsFromStartToEnd) {
    const auto& target = ShowTarget().RequireComponent<AlphaGroup>();
    world.WriteAsset("ByTag.json", R"({"ElementProvider": {"class": "TagObjectsProvider", "TagConfig": "Target"}})");
    // The steps run in order, each starting when the one before has ended. Those that extend
    // "ByTag" take their ElementProvider from that asset and so act on the widget tagged "Target".
    Show("Begin", R"({"components": {"RectTransform": {"anchor": "Bottom", "size": 200}, "Image": {}, "CustomButton": {
        "ClickInstructions": [
            {"class": "SetWidgetInteractableInstructionData", "extends": "ByTag", "Interactable": true},
            {"class": "WaitButtonClickYieldInstructionData", "extends": "ByTag"},
            {"class": "OpenWindowYieldInstructionData", "Window": "Reward", "Payload": {"class": "Prize", "gold": 25}},
            {"class": "DebugLogInstructionData", "Message": "opened"},
            {"class": "WaitWindowCloseYieldInstructionData", "Window": "Reward"},
            {"class": "DebugLogInstructionData", "Message": "closed"},
            {"class": "WaitEventTriggerYieldInstructionData", "Tag": "Other", "EventTriggerType": "PointerDown"},
            {"class": "SetWidgetBlockRaycastsInstructionData", "extends": "ByTag", "BlockRaycasts": false},
            {"class": "OpenURLYieldInstructionData", "URL": "https://example.com/done"}]}}})");
    const auto tapAndWait = [&](std::string_view widget, float seconds) {
        finger.Tap(widget);
        world.RunFor(seconds);
    };
    tapAndWait("Begin", 1);
    // The first tap merely unlocks the target and leaves the sequence waiting for a click on it.
    EXPECT_FALSE(Manager().IsOpenAny());

    tapAndWait("Target", 0.3f);
    ASSERT_TRUE(Manager().IsOpen<Reward>());
    EXPECT_EQ(Manager().TryGetWindow<Reward>()->gold, 25);
    // The window already counts as open 0.3 seconds into its fade, but the step holds the sequence
    // until the fade is over, so "opened" is logged later.
    EXPECT_THAT(TakeLines(), IsEmpty());
    world.RunFor(1);
    EXPECT_THAT(TakeLines(), ElementsAre("opened"));

    tapAndWait("Close", 1);
    EXPECT_THAT(TakeLines(), ElementsAre("closed"));
    // The next step waits for a PointerDown on the object tagged "Other", which is the same
    // widget, so its raycasts are still untouched.
    EXPECT_TRUE(target.BlocksRaycasts());

    tapAndWait("Target", 1);
    EXPECT_FALSE(target.BlocksRaycasts());
    EXPECT_THAT(world.Host().machine.openedUrls, ElementsAre("https://example.com/done"));
}

TEST_F(UiInstructionTest, WindowStepsWaitOnlyForWhatIsStillToCome) {
    const auto endsAtOnce = [&](std::string_view step, std::string_view window) {
        const WaitHandle launch =
            Launch(fmt::format(R"({{"class": "{}YieldInstructionData", "Window": "{}"}})", step, window));
        world.Step();
        return launch.HasEnded();
    };
    // Shop has not been opened yet. Waiting for it to close has nothing to wait for, and waiting
    // for it to open does not hold out for a future opening either.
    EXPECT_TRUE(endsAtOnce("WaitWindowClose", "Shop"));
    EXPECT_TRUE(endsAtOnce("WaitWindowOpen", "Shop"));
    EXPECT_TRUE(endsAtOnce("OpenWindow", "Help")) << "it has no animation";
    TakeEvents();
    EXPECT_TRUE(endsAtOnce("OpenWindow", "Help")) << "it is open";
    // Opening a window that is already open must not close and reopen it, which would show up as
    // events here.
    EXPECT_THAT(TakeEvents(), IsEmpty());

    // Shop fades in, so both the step that opens it and a wait for its opening last beyond one
    // frame.
    EXPECT_FALSE(endsAtOnce("OpenWindow", "Shop"));
    EXPECT_FALSE(endsAtOnce("WaitWindowOpen", "Shop"));
    Detach(Manager().Close<Shop>());
    EXPECT_TRUE(endsAtOnce("OpenWindow", "Shop")) << "it is closing";
}

TEST_F(UiInstructionTest, ACancelledWaitRemovesItsListenerAndAMissingTargetIsReported) {
    const char* wait = R"({"class": "WaitEventTriggerYieldInstructionData", "Tag": "Target"})";
    SceneObject& target = ShowTarget();
    // Lets the TagComponent initialize and report its tags; without this frame the wait would find
    // no target.
    world.Step();
    Launch(wait);
    EXPECT_EQ(target.RequireComponent<EventTrigger>().Entries().size(), 1u);
    launcher->Cancel();
    EXPECT_THAT(target.RequireComponent<EventTrigger>().Entries(), IsEmpty());

    Destroy(target);
    world.Step();
    Launch(wait);
    Launch(R"({"class": "WaitButtonClickYieldInstructionData",
               "ElementProvider": {"class": "TagObjectsProvider", "TagConfig": "Target"}})");
    // The launches do not throw. Each failure is logged as an exception, in launch order: first
    // the event trigger step, then the provider of the click step.
    EXPECT_THAT(world.Log().TakeExceptions(),
                ElementsAre(HasSubstr("Nothing carries"), HasSubstr("provides no object")));
}

TEST_F(UiInstructionTest, AWaitForAClickHearsOnlyTheFirstAndLetsGoWhenCancelled) {
    SceneObject& target = ShowTarget();
    target.RequireComponent<AlphaGroup>().SetInteractable(true);
    world.Step();
    WiredEvent& clicks = target.RequireComponent<Button>().OnClick();
    const auto listeners = [&] { return clicks.Listeners().lock()->Count(); };
    const char* wait = R"({"class": "WaitButtonClickYieldInstructionData",
                           "ElementProvider": {"class": "TagObjectsProvider", "TagConfig": "Target"}})";

    Launch(wait);
    EXPECT_EQ(listeners(), 1u);
    launcher->Cancel();
    EXPECT_EQ(listeners(), 0u);

    const WaitHandle launch = Launch(wait);
    // Heard after the step's own listener, so it sees what the step has left behind by then.
    std::vector<std::size_t> left;
    // The probe counts itself, hence the minus one. At the first tap the step's listener has gone
    // and the count is 1, so 0 is noted; had it stayed, the first entry would be 1.
    clicks.AddListener([&] { left.push_back(listeners() - 1); });
    finger.Tap("Target");
    finger.Tap("Target");
    EXPECT_TRUE(launch.HasEnded());
    EXPECT_THAT(left, ElementsAre(0u, 0u));
}

TEST_F(UiInstructionTest, TagSetsFollowTheLifetimesOfTheirComponents) {
    // Disposed before it was ever initialized, so the manager has not heard of its tags.
    auto& component = ShowTarget().RequireComponent<TagComponent>();
    component.Release();
    EXPECT_THROW(Tagged("Target"), KeyNotFoundException);

    world.Step();
    // Kept by reference, so the checks after Release() and Pick() read the same set as it empties
    // and fills again.
    const TaggedComponents& targets = Tagged("Target");
    EXPECT_EQ(targets.size(), 1u);
    EXPECT_TRUE(Tagged("Other").Contains(component));

    component.Release();
    EXPECT_TRUE(targets.empty() && Tagged("Other").empty());
    component.Pick();
    EXPECT_TRUE(targets.Contains(component));
}

TEST(TagManager, LetsGoOfAComponentThatItNeverSaw) {
    TestWorld world;
    world.WriteAsset("Target.json", R"({"class": "TagConfig"})");
    world.WriteAsset("Other.json", R"({"class": "TagConfig"})");
    const auto spawn = [&](std::string_view tags) -> TagComponent& {
        return world.Spawn(fmt::format(R"({{"components": {{"TagComponent": {{"tags": {}}}}}}})", tags))
            .RequireComponent<TagComponent>();
    };
    // Initialized before the manager's start-up step, which therefore never hears of it.
    TagComponent& unseen = spawn(R"(["Target", "Other"])");
    world.Step();
    StartServices<TagManager>(world);
    TagComponent& seen = spawn(R"(["Target"])");
    world.Step();

    // Neither tag was ever reported for this component. Its release must leave the other component
    // in the "Target" set, and must not create an empty set for "Other", which would stop the
    // lookup below from throwing.
    unseen.Release();
    const auto& manager = world.GetContainer().Resolve<ITagManager>();
    const TaggedComponents& targets = manager.GetObjectsWithTag(Resources::Current().Load<TagConfig>("Target"));
    EXPECT_TRUE(targets.size() == 1 && targets.Contains(seen));
    EXPECT_THROW(manager.GetObjectsWithTag(Resources::Current().Load<TagConfig>("Other")), KeyNotFoundException);
}

} // namespace
} // namespace UiTests

/*
 * Tests the widget components one by one by spawning them from JSON, feeding them pointer or key
 * input and reading transforms, alpha and raycast flags after a set time. Square() gives most
 * tests a widget that already has an image, an alpha group and an event trigger, and runs one
 * frame before handing it over. Several checks depend on the exact sum of the times run so far, so
 * an extra RunFor() in the middle shifts the later ones.
 */
#include "Engine/Input/EventTrigger.h"
#include "Engine/Widgets/Image.h"
#include "UI/UIFramework/Components/FadeGroup.h"
#include "UI/UIFramework/Components/UIScalableButton.h"
#include "UI/UIFramework/UIElement.h"
#include "UI/UiTest.h"

#include <numeric>

namespace UiTests {
namespace {

using namespace Components;
using testing::DoubleNear;
using testing::Pointwise;

/// Notes when a wired event calls it.
struct Stopwatch final : Behaviour {
    // Registers the method under the name that the wired calls in the JSON refer to.
    static void Describe(Fields<Stopwatch>& fields) { fields.Operation("Lap", &Stopwatch::Lap); }
    void Lap() { laps.push_back(Time::Now()); }

    std::vector<double> laps;
};

REGISTER_TYPE(Stopwatch, Behaviour);

struct WidgetTest : UiTest {
    WidgetTest() { Start(); }

    /// A square in the middle of the screen, named "Widget".
    RectTransform& Square(std::string_view components) {
        // The given components follow a comma, so at least one has to be passed.
        const std::string json = fmt::format(
            R"({{"components": {{"RectTransform": {{"size": 200}}, "Image": {{}}, "AlphaGroup": {{}}, "EventTrigger": {{}}, {}}}}})",
            components);
        auto& rect = Show("Widget", json).RequireComponent<RectTransform>();
        world.Step();
        return rect;
    }
};

TEST_F(WidgetTest, AHeldPushableButtonSinksOntoItsShadowAndRepeatsEverFaster) {
    // The laps fall on frames, so short frames keep each measured wait within the tolerance of
    // 0.005 seconds.
    world.SetFrameTime(0.002f);
    for (const bool holdable : {true, false}) {
        auto& button =
            Square(fmt::format(R"("Shadow": {{"distance": [3, -10]}}, "Stopwatch": {{}}, "UIPushableButton": {{
            "_shadow": "@", "_holdable": {},
            "_onPointerDown": {{"calls": [{{"target": "@:Stopwatch", "operation": "Lap"}}]}}}})",
                               holdable));
        finger.Press(CentreOf("Widget"));
        // The repeats come 0.5, 0.9, 1.2, 1.4, 1.5, 1.55 and 1.6 seconds after the press, and an
        // eighth would follow at 1.65. Stopping at 1.64 gives exactly seven.
        world.RunFor(1.64f);
        EXPECT_EQ(button.AnchoredPosition().y, -10);
        // The button moves by the shadow's vertical distance while the shadow gives up the same
        // amount, so the shadow seems to stay in place. The horizontal 3 is left alone.
        EXPECT_EQ(button.RequireComponent<Shadow>().Distance(), Vec2(3, 0));

        finger.Release();
        world.RunFor(0.6f);
        EXPECT_EQ(button.RequireComponent<Shadow>().Distance(), Vec2(3, -10));

        std::vector<double> waits = button.RequireComponent<Stopwatch>().laps;
        // Turns times into waits. The first element is copied unchanged, as a time and not a wait,
        // and is therefore erased; with laps at 2.0, 2.5 and 2.9 the result is 2.0, 0.5, 0.4 and
        // then 0.5, 0.4.
        std::adjacent_difference(waits.begin(), waits.end(), waits.begin());
        ASSERT_FALSE(waits.empty());
        waits.erase(waits.begin());
        // Without holding, the press itself is the single lap, which leaves no waits.
        const auto expected = holdable ? std::vector{0.5, 0.4, 0.3, 0.2, 0.1, 0.05, 0.05} : std::vector<double>();
        EXPECT_THAT(waits, Pointwise(DoubleNear(0.005), expected));
        Destroy(button.GetSceneObject());
    }
}

TEST_F(WidgetTest, ADragAcrossAScalableButtonScrollsItsListAndLetsTheButtonGo) {
    Show("List", R"({"components": {"RectTransform": {"size": 600}, "ScrollView": {"content": "@Rows"}}, "children": {
        "Rows": {"components": {"RectTransform": {"anchor": "StretchTop", "size": [0, 2000]}}, "children": {
            "Row": {"components": {"RectTransform": {"anchor": "StretchTop", "size": [0, 400]}, "Image": {},
                                   "EventTrigger": {}, "UIScalableButton": {}}}}}}})");
    SceneObject& row = GetObject("Row");
    row.SetActive(false);
    row.SetActive(true);
    // The button has been enabled twice by now; a second set of entries would make it react twice
    // to one pointer event.
    EXPECT_EQ(row.RequireComponent<EventTrigger>().Entries().size(), 6u);

    const Vec2 start = CentreOf("Row");
    finger.Press(start);
    world.RunFor(0.3f);
    EXPECT_EQ(row.GetTransform().LocalScale(), Vec3(0.9f));
    finger.MoveTo(start + Vec2(0, 100), 5);
    world.RunFor(0.3f);
    // The finger is still down here. The scale returns because the drag has passed to the list,
    // not because of a release.
    EXPECT_EQ(row.GetTransform().LocalScale(), Vec3(1));
    EXPECT_NEAR(GetComponent<RectTransform>("Rows").AnchoredPosition().y, 200, 0.01f);
}

TEST_F(WidgetTest, ALockedScalableButtonShakesAndEndsWhereItWas) {
    const auto& button = Square(R"("UIScalableButton": {"_interactable": false})");
    finger.Tap("Widget");
    // The shake has already moved the button when the tap returns. The comparisons after it are
    // exact, so the animation must restore the position and not merely come close.
    EXPECT_NE(button.LocalPosition(), Vec3(0));
    world.RunFor(0.6f);
    EXPECT_EQ(button.LocalPosition(), Vec3(0));
    EXPECT_EQ(button.LocalScale(), Vec3(1));
}

TEST_F(WidgetTest, AButtonAnimationLetsGoOnAClickAndWhenThePointerLeaves) {
    const auto& button =
        Square(R"("ButtonAnimation": {"scaleMultiplier": 1.5, "downDuration": 0.1, "upDuration": 0.1})");
    Finger mouse(world, MOUSE_POINTER);
    // The round that leaves comes last because it ends with the mouse button still held.
    for (const bool leaves : {false, true}) {
        mouse.Press(CentreOf("Widget"));
        world.RunFor(0.2f);
        EXPECT_EQ(button.LocalScale().x, 1.5f);
        leaves ? mouse.MoveTo({0, 0}) : mouse.Release();
        world.RunFor(0.2f);
        EXPECT_EQ(button.LocalScale().x, 1);
    }
}

TEST_F(WidgetTest, IdleAnimationsLoopInPlaceWhileTheGameIsPausedAndTidyUp) {
    // With game time stopped, these animations can move only on real time.
    world.SetTimeScale(0);
    const auto& arrow = Square(R"("UIArrowUpAnimation": {})");
    // Three whole loops of 1.7 seconds and 0.5 seconds of the fourth. A loop that began where the
    // last one ended would have drifted away from 20.
    world.RunFor(3 * 1.7f + 0.5f);
    EXPECT_NEAR(arrow.LocalPosition().y, 20, 0.01f);
    arrow.GetSceneObject().SetActive(false);
    EXPECT_EQ(arrow.LocalPosition().y, 0);

    const auto& button = Square(R"("UIButtonAnimation": {})");
    // The times add up, so the scale is read 1.9, 2.35, 3.35 and 7.05 seconds after the start.
    for (const auto& [seconds, scale] : {std::pair{1.9f, 1.0f}, {0.45f, 0.8f}, {1, 1}, {3.7f, 0.8f}}) {
        world.RunFor(seconds);
        EXPECT_FLOAT_EQ(button.LocalScale().x, scale) << seconds;
    }
    button.GetSceneObject().SetActive(false);
    EXPECT_EQ(button.LocalScale().x, 1);
}

TEST_F(WidgetTest, AScrollingImageWrapsItsOffset) {
    const auto& image = Square(R"("ImageScrolling": {"speed": 0.5, "direction": [1, -1]})").RequireComponent<Image>();
    world.RunFor(2.5f);
    // Speed times time is 0.5 * 2.5 = 1.25 along each axis, as the direction is not normalized.
    // 1.25 wraps to 0.25 and -1.25 to 0.75.
    EXPECT_NEAR(image.TextureOffset().x, 0.25f, 0.01f);
    EXPECT_NEAR(image.TextureOffset().y, 0.75f, 0.01f);
}

TEST_F(WidgetTest, AFadeGroupHidesOnInputAndCatchesThePointerUntilItIsGone) {
    const auto& widget = Square(R"("FadeGroup": {"blockRaycasts": false}, "HideOnAnyInput": {"fadeGroup": "@"})");
    const auto& group = widget.RequireComponent<AlphaGroup>();
    Input::Current().SetKey(1, true);
    world.RunFor(0.5f);
    EXPECT_LT(group.Alpha(), 0.7f);
    // A group that is fading out still catches the pointer, even though its own setting is false;
    // it lets go when alpha reaches 0.
    EXPECT_TRUE(group.BlocksRaycasts());
    Input::Current().SetKey(1, false);
    world.RunFor(1.1f);
    EXPECT_TRUE(group.Alpha() == 0 && !group.BlocksRaycasts());

    widget.RequireComponent<FadeGroup>().Show();
    world.RunFor(0.5f);
    EXPECT_NEAR(group.Alpha(), 0.5f, 0.02f);
    EXPECT_FALSE(group.BlocksRaycasts());
    // Cuts the running fade short and, unlike Show() just before, turns raycasts on.
    widget.RequireComponent<FadeGroup>().ShowImmediate();
    EXPECT_TRUE(group.BlocksRaycasts());

    // The press lands in the corner, away from the widget, and still counts as input.
    finger.Press({0, 0});
    world.RunFor(0.5f);
    EXPECT_LT(group.Alpha(), 0.7f);
    finger.Release();
    world.RunFor(1.1f);
    EXPECT_TRUE(group.Alpha() == 0 && !group.BlocksRaycasts());
}

TEST_F(WidgetTest, AnElementFadesAsATaskOrARoutineAndTheLaterCallWins) {
    auto& element = Square(R"("UIElement": {"_duration": 1})").RequireComponent<UIElement>();
    const Task<> hiding = element.Hide();
    world.RunFor(0.5f);
    EXPECT_NEAR(element.CanvasGroup().Alpha(), 0.5f, 0.02f);
    EXPECT_FALSE(element.IsActive());
    const Task<> showing = element.Show();
    world.RunFor(0.6f);
    // Show() takes over at alpha 0.5 and covers the remaining half in about half the duration, so
    // 0.6 seconds are enough. The replaced Hide() must complete too, or whoever awaits it would
    // hang.
    EXPECT_TRUE(hiding.IsCompleted() && showing.IsCompleted() && element.CanvasGroup().Alpha() == 1);

    const RoutineHandle hide = StartRoutine(element, element.HideRoutine());
    EXPECT_TRUE(world.RunUntil([&] { return hide.HasEnded(); }));
    EXPECT_EQ(element.CanvasGroup().Alpha(), 0);
    const RoutineHandle show = StartRoutine(element, element.ShowRoutine());
    world.Step();
    // The two routines differ: the one that hides ends with its fade, while the one that shows
    // ends within a frame and leaves the fade running.
    EXPECT_TRUE(show.HasEnded() && element.IsActive() && element.CanvasGroup().Alpha() < 1);
}

TEST_F(WidgetTest, AnActivatorSwitchesItsTriggerWithTheGroupsAboveIt) {
    // The widget's own group stays interactable throughout, so the lock can come only from this
    // one above it.
    auto& outer = GetObject("Hud").AddComponent<AlphaGroup>();
    int clicks = 0;
    Square(R"("EventTriggerActivator": {})")
        .RequireComponent<EventTrigger>()
        .Add({EventTriggerType::PointerClick, [&](PointerEvent&) { ++clicks; }});
    for (const bool interactable : {false, true}) {
        outer.SetInteractable(interactable);
        finger.Tap("Widget");
        EXPECT_EQ(clicks, interactable ? 1 : 0);
    }
}

TEST_F(WidgetTest, AForcedLayoutIsReadyBeforeTheFrameEnds) {
    const SceneObject& list = Show("List", R"({"components": {"RectTransform": {"size": 10}, "ForceRebuildLayout": {},
        "LayoutGroup": {"fitsContent": true}}, "children": {"Row": {"components": {"RectTransform": {"size": 80}}}}})");
    // No frame has run since the list was spawned, so the height of 80 in place of 10 comes from
    // the rebuild during the spawn.
    EXPECT_EQ(list.RequireComponent<RectTransform>().Size().y, 80);
}

} // namespace
} // namespace UiTests

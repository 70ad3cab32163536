/*
 * Drives presses, drags and scrolling through a simulated finger and checks which object receives
 * them. The fixture spawns a canvas with a Play button in a Panel and a clipped, scrolling List
 * whose Rows are a button too. Watch records trigger events in order and counts clicks from both
 * buttons in one total. Input is queued on Input or Finger, and the world's steps turn it into
 * events; NameAt asks the dispatcher directly for the object under a point. Positions are in
 * screen pixels, and here one pixel spans two canvas units.
 */
#include "Engine/Input/EventSystem.h"
#include "Engine/Input/EventTrigger.h"
#include "Engine/Input/PointerDispatcher.h"
#include "Engine/Widgets/AlphaGroup.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Canvas.h"
#include "Support/Pointers.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using namespace Testing;
using enum EventTriggerType;
using testing::ElementsAre;
using testing::IsEmpty;

struct PointerTest : testing::Test {
    PointerTest() {
        world.Spawn(
            R"({"components": {"RectTransform": {}, "Canvas": {}, "Raycaster": {}, "EventSystem": {}}, "children": {
            "Panel": {"components": {"AlphaGroup": {}}, "children": {
                "Play": {"components": {"RectTransform": {"size": 200}, "EventTrigger": {}, "Button": {}},
                         "children": {"Face": {"components": {"Image": {}}}}}}},
            "List": {"components": {"RectTransform": {"anchor": "Bottom", "size": 400}, "Clip": {},
                                    "ScrollView": {"content": "@Rows"}}, "children": {
                "Rows": {"components": {"RectTransform": {"anchor": "StretchTop", "size": [0, 1000]}, "Image": {},
                                        "EventTrigger": {}, "Button": {}}}}}}})");
        Watch("Play");
        Watch("Rows");
    }

    void Watch(std::string_view path) {
        for (const EventTriggerType type : {PointerExit, PointerDown, PointerUp, PointerClick}) {
            // The type is captured by value because the loop variable is gone by the time the
            // event fires.
            GetComponent<EventTrigger>(path).Add({type, [this, type](PointerEvent&) { events.push_back(type); }});
        }
        GetComponent<Button>(path).OnClick().AddListener([this] { ++clicks; });
    }

    static std::string NameAt(Vec2 position) {
        const SceneObject* object = PointerDispatcher::ObjectAt(position);
        return object ? object->Name() : "";
    }

    std::vector<EventTriggerType> events;
    int clicks = 0;
    // Declared before finger, which is built from it, and after events and clicks, which the
    // listeners write to and which therefore outlive the world.
    TestWorld world;
    Finger finger{world};
};

TEST_F(PointerTest, ATapOnAChildClicksTheButtonEvenWithinOneFrame) {
    // Press and release both arrive before the step, so neither may swallow the other. The point
    // lies on Face, while the trigger and button sit on its parent.
    Input::Current().Press(0, CentreOf("Play"));
    Input::Current().Release(0, CentreOf("Play"));
    world.Step();
    EXPECT_THAT(events, ElementsAre(PointerDown, PointerUp, PointerClick, PointerExit));
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, WhoeverGotDownGetsUpWithoutAClickHoweverThePressEnds) {
    const std::function<void()> interruptions[] = {
        [&] {
            finger.MoveTo({-500, 5000});
        },
        [&] { Input::Current().ReleaseAll(); },
        [&] { GetComponent<AlphaGroup>("Panel").SetBlocksRaycasts(false); },
    };
    for (const auto& interrupt : interruptions) {
        events.clear();
        finger.Press(CentreOf("Play"));
        interrupt();
        finger.Release();
        EXPECT_THAT(events, ElementsAre(PointerDown, PointerExit, PointerUp));
    }
    EXPECT_EQ(clicks, 0);
}

TEST_F(PointerTest, APressedWidgetMayBeDestroyed) {
    finger.Press(CentreOf("Play"));
    // Takes the pressed Play with it, so the moves and the release that follow must cope with a
    // target that no longer exists.
    Destroy(GetObject("Panel"));
    finger.MoveTo(CentreOf("List"), 3);
    finger.Release();
    EXPECT_EQ(clicks, 0);
}

TEST_F(PointerTest, ALockedGroupStillCatchesThePointerButItsButtonsIgnoreIt) {
    GetComponent<AlphaGroup>("Panel").SetInteractable(false);
    finger.Tap("Play");
    EXPECT_EQ(clicks, 0);
    // Not being interactable stops the click but not the hit, so what lies behind the group stays
    // covered.
    EXPECT_EQ(NameAt(CentreOf("Play")), "Face");
}

TEST_F(PointerTest, TheTopWidgetIsFoundBySortOrderThenByHierarchy) {
    // Adds an image under Panel, after Play in the hierarchy, so that it would win unless its
    // canvas settings say otherwise.
    const auto cover = [&](std::string name, std::string_view components) -> SceneObject& {
        SceneObject& object =
            world.Spawn(fmt::format(R"({{"components": {{"RectTransform": {{}}, "Image": {{}}, {}}}}})", components),
                        &GetObject("Panel").GetTransform());
        object.SetName(std::move(name));
        return object;
    };
    const Vec2 middle = CentreOf("Play");
    cover("Below", R"("Canvas": {"sortOrder": -1}, "Raycaster": {})");
    cover("No raycaster", R"("Canvas": {})");
    // The first cover sorts below the main canvas, and the second has a canvas of its own without
    // a raycaster, so neither is hit.
    EXPECT_EQ(NameAt(middle), "Face");

    SceneObject& above = cover("Above", R"("Canvas": {"sortOrder": 1}, "Raycaster": {})");
    // Without a canvas of its own it belongs to the main one, where it comes after Play. Its alpha
    // of 0 does not keep it from being hit.
    cover("Last", R"("AlphaGroup": {"alpha": 0})");
    EXPECT_EQ(NameAt(middle), "Above");
    above.RequireComponent<Canvas>().SetEnabled(false);
    EXPECT_EQ(NameAt(middle), "Last");

    EventSystem::Enabled().front()->SetEnabled(false);
    EXPECT_EQ(NameAt(middle), "");
}

TEST_F(PointerTest, TurnedScaledAndClippedWidgetsAreHitWhereTheyAreSeen) {
    const Vec2 middle = CentreOf("Play");
    Transform& play = GetObject("Play").GetTransform();
    play.SetLocalRotation(EulerRotation({0, 0, 45}));
    // Play is 200 units, so 50 pixels from centre to edge. Turned by 45 degrees its corner reaches
    // about 71 pixels sideways, beyond 65, but (45, 45) is about 64 from the centre, where the
    // edge is at 50.
    EXPECT_EQ(NameAt(middle + Vec2(65, 0)), "Face");
    EXPECT_EQ(NameAt(middle + Vec2(45, 45)), "");
    play.SetLocalScale(Vec3(0));
    EXPECT_EQ(NameAt(middle), "");

    // Lifts Rows by 150 pixels, past the List's upper edge at 200. The points at 195 and 205 both
    // lie on Rows, but the second is clipped away.
    GetComponent<RectTransform>("Rows").SetAnchoredPosition({0, 300});
    EXPECT_EQ(NameAt({270, 195}), "Rows");
    EXPECT_EQ(NameAt({270, 205}), "");
}

TEST_F(PointerTest, ADragScrollsAListToItsEdgeInsteadOfClickingItsButton) {
    const auto& rows = GetComponent<RectTransform>("Rows");
    // So short a movement still counts as a tap.
    finger.Drag({270, 50}, {272, 53});
    EXPECT_EQ(clicks, 1);

    events.clear();
    finger.Press({270, 50});
    finger.MoveTo({290, 150}, 4);
    EXPECT_THAT(events, ElementsAre(PointerDown, PointerUp));
    // 100 pixels upwards are 200 canvas units; the sideways part is ignored.
    EXPECT_EQ(rows.AnchoredPosition(), Vec2(0, 200));

    finger.Release();
    world.RunFor(2);
    EXPECT_EQ(clicks, 1);
    // The list glides on after the release and stops at its end: 1000 units of rows less the 400
    // that are visible.
    EXPECT_FLOAT_EQ(rows.AnchoredPosition().y, 600);

    Input::Current().Scroll(CentreOf("List"), {0, 1});
    world.Step();
    EXPECT_FLOAT_EQ(rows.AnchoredPosition().y, 480);
}

TEST_F(PointerTest, WhereNoWidgetIsThePointerReachesAColliderOnAChosenLayer) {
    world.Spawn(R"({"components": {"Camera": {}, "PointerRaycaster": {"layers": ["Default"]}}, "children": {
        "Glass": {"position": [0, 0, 5], "layer": "Cell", "components": {"BoxCollider": {"size": [9, 9, 1]}}},
        "Fighter": {"position": [0, 0, 10], "components": {"SphereCollider": {"radius": 2}}}}})");
    EXPECT_EQ(NameAt({270, 480}), "Face");
    // Glass is nearer, but its layer is not among the raycaster's, so the ray goes on to Fighter.
    EXPECT_EQ(NameAt({350, 480}), "Fighter");
    EXPECT_EQ(NameAt({530, 480}), "");
}

TEST_F(PointerTest, ASecondFingerCountsOnlyWithMultiTouch) {
    // The order matters, as clicks is not reset: the first pass must leave it at 0 for the second
    // to end at 1.
    for (const bool multiTouch : {false, true}) {
        Input::Current().SetMultiTouchEnabled(multiTouch);
        finger.Press({5, 900});
        Finger second(world, 1);
        second.Press(CentreOf("Play"));
        EXPECT_EQ(Input::Current().TouchCount(), multiTouch ? 2 : 1);
        EXPECT_EQ(Input::Current().TouchPosition(0), Vec2(5, 900));
        finger.Release();
        second.Release();
        EXPECT_EQ(clicks, multiTouch ? 1 : 0);
        EXPECT_FALSE(Input::Current().AnyKey());
    }
}

TEST_F(PointerTest, AnOverlayKeepsPressesFromTheGame) {
    // Play's centre lies above 400 and belongs to the overlay; the List's centre is below it, so
    // that tap reaches Rows.
    Input::Current().SetOverlay([](Vec2 position) { return position.y > 400; });
    finger.Tap("Play");
    EXPECT_THAT(events, IsEmpty());
    finger.Tap("List");
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace Engine

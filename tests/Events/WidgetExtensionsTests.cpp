/*
 * Taps a button with a simulated finger to check that pointer and click listeners end group by
 * group through CompositeDisposable, even where two groups hold the same delegate.
 */
#include "Events/DisposableActions/WidgetExtensions.h"
#include "Support/Pointers.h"

#include <gtest/gtest.h>

namespace Trelvik::DisposableActions {
namespace {

using namespace Engine;

TEST(WidgetSubscriptions, EachEndsOnlyItselfAndMayOutliveTheWidget) {
    Testing::TestWorld world;
    SceneObject& widget = world.Spawn(R"({"components": {"RectTransform": {}, "Canvas": {}, "Raycaster": {},
        "EventSystem": {}, "Image": {}, "Button": {}, "EventTrigger": {}}})");
    auto& trigger = widget.RequireComponent<EventTrigger>();
    std::string heard;
    const Delegate<PointerEvent&> down = [&](PointerEvent&) { heard += "down "; };
    CompositeDisposable first, second;
    AddListener(trigger, EventTriggerType::PointerDown, down).AddTo(first);
    AddListener(trigger, EventTriggerType::PointerDown, down).AddTo(second);
    // The returned subscription is dropped here, and the listener still hears both taps.
    AddListener(trigger, EventTriggerType::PointerUp, [&](PointerEvent&) { heard += "up "; });
    AddListener(widget.RequireComponent<Button>(), [&] { heard += "first "; }).AddTo(first);
    AddListener(widget.RequireComponent<Button>(), [&] { heard += "second "; }).AddTo(second);

    Testing::Finger finger(world);
    finger.Tap({10, 10});
    EXPECT_EQ(std::exchange(heard, ""), "down down up first second ");
    first.Dispose();
    finger.Tap({10, 10});
    EXPECT_EQ(heard, "down up second ");

    Destroy(widget);
    // The step lets the destruction take effect, so second is disposed when its widget is already
    // gone and has to cope with that.
    world.Step();
    second.Dispose();
}

} // namespace
} // namespace Trelvik::DisposableActions

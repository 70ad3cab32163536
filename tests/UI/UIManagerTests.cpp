/*
 * Runs the UI manager's start-up in a test world and checks what it leaves behind: an event system
 * and a root, no group yet, and both still alive after the active scene is unloaded. Groups are
 * then swapped on that frame. Both tests call StartUp() themselves, because Start() would already
 * show a group.
 */
#include "Engine/Scene/World.h"
#include "UI/UiTest.h"

namespace UiTests {
namespace {

/// A group that the UI has no template for.
struct Menu final : UIGroup {};

REGISTER_TYPE(Menu, UIGroup);

using UIManagerTest = UiTest;

TEST_F(UIManagerTest, BuildsAFrameThatOutlastsScenesAndShowsOneFreshGroupAtATime) {
    const Task<> startUp = StartUp();
    ASSERT_TRUE(world.RunUntil([&] { return startUp.IsCompleted(); }));
    startUp.GetResult();
    EXPECT_EQ(Ui().Group(), nullptr);
    EXPECT_EQ(Ui().GetGroup<Hud>(), nullptr);

    World::Current().UnloadScene(World::Current().ActiveScene());
    world.Step();
    const Ref<EventSystem> events = Ui().GetEventSystem();
    const Ref<UIRoot> root = Ui().Root();
    ASSERT_TRUE(events && root);
    EXPECT_EQ(events->GetSceneObject().Name(), "Event System");
    EXPECT_EQ(root->GetSceneObject().Name(), "UI Root");

    Ui().ChangeGroup<Hud>();
    const Ref<UIGroup> first = Ui().Group();
    EXPECT_EQ(first->GetSceneObject().Name(), "Hud");
    EXPECT_EQ(first->GetTransform().Parent(), root->GroupsParent.Get());
    EXPECT_THROW(Ui().GetGroup<Menu>(), InvalidCastException);

    Ui().ChangeGroup<Hud>();
    const Ref<UIGroup> second = Ui().Group();
    EXPECT_NE(second, first);
    world.Step();
    EXPECT_FALSE(first);

    // The group in place is given up before the missing template is found.
    EXPECT_THROW(Ui().ChangeGroup<Menu>(), KeyNotFoundException);
    // The old group stays readable until the next step carries out its destruction, so a failed
    // change shows up as a null reference one frame later.
    EXPECT_EQ(Ui().Group(), second);
    world.Step();
    EXPECT_FALSE(second);
    EXPECT_TRUE(events && root);
}

TEST_F(UIManagerTest, RefusesToStartWithTwoTemplatesOfOneGroup) {
    groupTemplates = R"(["Hud", "Hud"])";
    const Task<> startUp = StartUp();
    ASSERT_TRUE(world.RunUntil([&] { return startUp.IsCompleted(); }));
    // A failed start-up still counts as completed; GetResult() is what throws its error.
    EXPECT_THROW(startUp.GetResult(), DuplicateKeyException);
}

} // namespace
} // namespace UiTests

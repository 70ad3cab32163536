/*
 * Follows windows through the window manager: opening, closing, queueing, pooling, changes of
 * group and refused requests. A window passes through an opening phase and a closing phase,
 * announced by the events "opening", "opened" and "closed"; without an animation both phases
 * finish within the call. Opening animations run in real time and closing ones in game time, which
 * is why tests stop the time scale to tell them apart. While a window closes it no longer counts
 * as open, yet TryGetWindow() still finds it.
 */
#include "Engine/Scene/World.h"
#include "UI/UiTest.h"

namespace UiTests {
namespace {

using WindowTest = UiTest;

const std::string FADES = R"("baseAnimationBehaviourPopup": {"class": "AlphaAnimationBehaviourPopup"})";
const std::string RISES = R"("baseAnimationBehaviourPopup": {"class": "RaisingAnimationBehaviourPopup"})";
const std::string SCALES = R"("baseAnimationBehaviourPopup": {"class": "ScalingAnimationBehaviourPopup"})";
// Ends in a comma, unlike the three above, so another field has to follow it.
const std::string POOLED = R"("CanPool": true,)";

TEST_F(WindowTest, OpensInTheGroupsLayerAndClosesByItsButton) {
    Start(FADES);
    // The window below has to open without the scene that was active at start-up.
    World::Current().UnloadScene(World::Current().ActiveScene());
    const Ref<Shop> shop = Manager().Open<Shop>();
    EXPECT_THAT(TakeEvents(), ElementsAre("opening Shop"));
    world.RunFor(0.6f);
    EXPECT_THAT(TakeEvents(), ElementsAre("opened Shop"));

    const Task<> closed = shop->WaitForClose();
    finger.Tap("UI Root/Hud/Windows/Shop/Panel/Close");
    EXPECT_FALSE(Manager().IsOpen<Shop>());
    EXPECT_EQ(Manager().TryGetWindow<Shop>(), shop.Get());
    // A window on its way out can be neither opened again nor closed twice: Open() gives null, and
    // a second Close() returns a task that is already complete instead of one that waits for the
    // fade.
    EXPECT_EQ(Manager().Open<Shop>(), nullptr);
    EXPECT_TRUE(Manager().Close<Shop>().IsCompleted());

    world.RunFor(0.6f);
    EXPECT_THAT(TakeEvents(), ElementsAre("closed Shop"));
    EXPECT_TRUE(closed.IsCompleted());
    EXPECT_FALSE(shop);
    EXPECT_FALSE(Manager().IsOpenAny());
}

TEST_F(WindowTest, OpeningAgainReplacesTheWindowAtOnce) {
    Start(FADES);
    const Ref<Shop> first = Manager().Open<Shop>();
    const Ref<Shop> second = Manager().Open<Shop>();
    world.RunFor(1);
    // The first window is closed in the middle of its opening and without a fade, so it never
    // reports "opened", and its "closed" comes before the second "opening".
    EXPECT_THAT(TakeEvents(), ElementsAre("opening Shop", "closed Shop", "opening Shop", "opened Shop"));
    EXPECT_FALSE(first);
    EXPECT_TRUE(second && Manager().IsOpen<Shop>());
}

TEST_F(WindowTest, ClosesTheOthersUnlessItsTemplateSaysNotTo) {
    // The setting belongs to the window being opened: Help leaves Shop alone, while Reward, which
    // keeps the default, closes both.
    Start(FADES, R"("CloseOthersOnOpen": false)");
    Manager().Open<Shop>();
    Manager().Open<Help>();
    EXPECT_TRUE(Manager().IsOpen<Shop>());

    Prize prize;
    prize.gold = 7;
    EXPECT_EQ(Manager().Open<Reward>(prize)->gold, 7);
    EXPECT_FALSE(Manager().IsOpen<Shop>());
    // Shop is still fading out; it disappears within the second that follows.
    EXPECT_TRUE(Manager().TryGetWindow<Shop>());
    world.RunFor(1);
    EXPECT_FALSE(Manager().TryGetWindow<Shop>() || Manager().TryGetWindow<Help>());
    EXPECT_TRUE(Manager().IsOpen<Reward>());
}

TEST_F(WindowTest, DropsCloseRequestsDuringItsDelayInRealTime) {
    Start(R"("CloseDelay": 2)");
    world.SetTimeScale(0);
    Manager().Open<Shop>();
    world.RunFor(1);
    // This tap comes 1 second into a delay of 2 and is dropped, not kept for later: the window is
    // still open at 2.1 seconds. Game time stands still, so the delay must be counting real time.
    finger.Tap("Close");
    world.RunFor(1.1f);
    EXPECT_TRUE(Manager().IsOpen<Shop>());
    finger.Tap("Close");
    EXPECT_FALSE(Manager().IsOpenAny());
}

TEST_F(WindowTest, ClosesInGameTimeAndTellsOfItOnlyAfterItsOwnSubscriptionsHaveEnded) {
    Start(FADES);
    const Ref<Shop> shop = Manager().Open<Shop>();
    world.RunFor(0.6f);
    std::vector<std::string> heard;
    // Filed in the window's own Disposable, which is released before ClosedAction fires, so this
    // listener must stay silent.
    AddListener(shop->ClosedAction(), [&] { heard.emplace_back("filed in the window"); }).AddTo(shop->Disposable());
    AddListener(shop->ClosedAction(), [&] { heard.emplace_back("elsewhere"); });

    world.SetTimeScale(0);
    finger.Tap("Close");
    world.RunFor(2);
    ASSERT_TRUE(shop);
    // Two seconds without game time have not moved the closing fade at all.
    EXPECT_EQ(shop->RequireComponent<AlphaGroup>().Alpha(), 1);
    EXPECT_THAT(heard, IsEmpty());

    world.SetTimeScale(1);
    world.RunFor(0.6f);
    EXPECT_FALSE(shop);
    EXPECT_THAT(heard, ElementsAre("elsewhere"));
}

TEST_F(WindowTest, APooledWindowComesBackOnTopVisibleAndWorking) {
    Start(POOLED + R"("CloseOthersOnOpen": false,)" + SCALES, R"("CloseOthersOnOpen": false)");
    const Ref<Shop> shop = Manager().Open<Shop>();
    Manager().Open<Help>();
    world.RunFor(0.3f);

    // The queue opens it again in the very call in which it has closed.
    Manager().AddQueue<Shop>();
    Manager().AddQueue<Shop>();
    world.RunFor(0.3f);
    finger.Tap("Close");
    world.RunFor(0.6f);
    // The same object has come back from the pool and not a new copy.
    EXPECT_EQ(Manager().TryGetWindow<Shop>(), shop.Get());
    // The scaling animation ends its close at alpha 0, so a reused window would stay invisible
    // unless opening it restores the alpha.
    EXPECT_EQ(shop->RequireComponent<AlphaGroup>().Alpha(), 1);

    finger.Tap("Close");
    world.RunFor(0.3f);
    // The tap has reached Shop and not Help, so the reopened window lay on top. Its reference is
    // still valid because a pooled window is kept after closing.
    EXPECT_TRUE(shop && Manager().IsOpen<Help>() && !Manager().IsOpen<Shop>());
    finger.Tap("Close");
    EXPECT_FALSE(Manager().IsOpenAny());

    // Overrides the CanPool of the template, so the next Open() has to build a new object.
    Manager().ChangeGeneralCanPool(false);
    EXPECT_NE(Manager().Open<Shop>(), shop.Get());
}

TEST_F(WindowTest, TheQueueShowsOneAtATimeTheLatestFirst) {
    Start();
    Manager().AddQueue<Shop>();
    Manager().AddQueue<Help>();
    // The number is a delay in seconds. Shop opened as soon as it was queued, so Help and Reward
    // are both waiting, and Reward goes first as the later arrival.
    Detach(Manager().AddQueue<Reward>(std::make_shared<Prize>(), 0));
    for (int i = 0; i < 3; ++i) {
        finger.Tap("Close");
    }
    EXPECT_THAT(TakeEvents(),
                ElementsAre("opening Shop", "opened Shop", "closed Shop", "opening Reward", "opened Reward",
                            "closed Reward", "opening Help", "opened Help", "closed Help"));

    Detach(Manager().AddQueue<Reward>(std::make_shared<Prize>(), 1));
    world.RunFor(0.9f);
    EXPECT_FALSE(Manager().IsOpenAny());
    world.RunFor(0.2f);
    EXPECT_TRUE(Manager().IsOpen<Reward>());
}

TEST_F(WindowTest, EachKindOfAnimationLocksItsWindowAndMovesItItsOwnWay) {
    Start(FADES, RISES, SCALES);
    struct Look {
        float alpha, y, scale;
        // The comparison is exact, so animations have to land on their end values and not just
        // near them.
        bool operator==(const Look&) const = default;
    };
    // Checks the look at the start of the opening, after it in real time, and after the close in
    // game time. PlayClose() is called on the window itself, not through the manager, so that the
    // window can still be read when its animation is over.
    const auto check = [&](Window& window, Look before, Look after) {
        const auto& group = window.RequireComponent<AlphaGroup>();
        const Transform& panel = *window.GetTransform().Find("Panel");
        const auto look = [&] { return Look{group.Alpha(), panel.LocalPosition().y, panel.LocalScale().x}; };
        SCOPED_TRACE(window.GetSceneObject().Name());
        EXPECT_EQ(look(), before);
        EXPECT_FALSE(group.Interactable());

        world.SetTimeScale(0);
        world.RunFor(0.6f);
        EXPECT_EQ(look(), (Look{1, 0, 1}));
        EXPECT_TRUE(group.Interactable() && group.BlocksRaycasts());

        world.SetTimeScale(1);
        const Task<> closing = window.PlayClose();
        EXPECT_FALSE(group.Interactable());
        EXPECT_TRUE(world.RunUntil([&] { return closing.IsCompleted(); }, 0.6f));
        EXPECT_EQ(look(), after);
    };
    check(*Manager().Open<Shop>(), {0, 0, 1}, {0, 0, 1});
    check(*Manager().Open<Help>(), {1, -400, 1}, {1, -400, 1});
    // Scaling does not run backwards: it opens fully visible at 1.2 times its size and closes by
    // shrinking to 0.8 while it fades out.
    check(*Manager().Open<Reward>(Prize()), {1, 0, 1.2f}, {0, 0, 0.8f});
}

TEST_F(WindowTest, ButtonsIgnoreTapsWhileTheWindowOpensOrCloses) {
    Start(FADES, RISES, SCALES);
    Input::Current().SetMultiTouchEnabled(true);
    Finger second(world, 1);
    // The result type is spelled out because each Open() returns a pointer to a different window
    // class.
    const std::function<Window&()> opens[] = {[&]() -> Window& { return *Manager().Open<Shop>(); },
                                              [&]() -> Window& { return *Manager().Open<Help>(); },
                                              [&]() -> Window& { return *Manager().Open<Reward>(Prize()); }};
    for (const auto& open : opens) {
        const Window& window = open();
        SCOPED_TRACE(window.GetSceneObject().Name());
        std::string heard;
        auto& button = GetComponent<Components::CustomButton>("Close");
        AddListener(button.OnDown, [&] { heard += "down "; });
        AddListener(button.OnUp, [&] { heard += "up "; });
        AddListener(button.OnClick, [&] { heard += "click "; });

        finger.Press(CentreOf("Close"));
        world.RunFor(0.6f);
        // The button is unlocked by now, but a press that was ignored must not turn into an "up"
        // or a click on release.
        finger.Release();
        EXPECT_EQ(heard, "");

        // A second finger that lands on the locked button does not cost the first one its release.
        finger.Press(CentreOf("Close"));
        // Locks the window between the press and the release.
        Detach(Manager().CloseAll());
        second.Press(CentreOf("Close"));
        finger.Release();
        second.Release();
        finger.Tap("Close");
        // The first finger gets its "up", since a button that heard "down" has to be let go, but
        // no click. The second finger and the later tap add nothing.
        EXPECT_EQ(heard, "down up ");
        // The window has to be gone before the next round, which looks for its button by the same
        // name, "Close".
        world.RunFor(0.6f);
        EXPECT_FALSE(Manager().IsOpenAny());
    }
}

TEST_F(WindowTest, AChangeOfGroupUnregistersItsWindowsWhateverTheyAreDoing) {
    const std::string stays = R"("CloseOthersOnOpen": false,)";
    Start(stays + POOLED + FADES, stays + R"("CloseDelay": 5,)" + RISES, stays + SCALES);
    const Ref<Shop> pooled = Manager().Open<Shop>();
    Manager().Open<Help>();
    int closedActions = 0;
    AddListener(Manager().Open<Reward>(Prize())->ClosedAction(), [&] { ++closedActions; });
    Detach(Manager().Close<Reward>());
    // Shop and Help are now partway through opening and Reward through closing.
    world.Step(3);

    Ui().ChangeGroup<Hud>();
    world.Step();
    // The pooled window is destroyed along with its group, and the close delay of 5 seconds does
    // not keep Help open.
    EXPECT_FALSE(Manager().IsOpenAny() || pooled);
    // Reward was already closing, and the change of group must not report its close a second time.
    EXPECT_EQ(closedActions, 1);
    EXPECT_THAT(TakeEvents(), testing::IsSupersetOf({"closed Shop", "closed Help", "closed Reward"}));

    Manager().Open<Shop>();
    Ui().ChangeGroup<Hud>();
    // Opened before any step has removed the old group. It must land in the new one, or it would
    // be destroyed with the old one in the frames below.
    const Ref<Shop> shop = Manager().Open<Shop>();
    world.Step(3);
    EXPECT_TRUE(shop && Manager().IsOpen<Shop>());
    EXPECT_EQ(Ui().GetGroup<Hud>(), shop->GetSceneObject().GetComponentInParent<Hud>());

    Manager().Open<Help>();
    Detach(Manager().Close<Shop>());
    world.Step(3);
    // Ends the world with one window opening and another closing.
    world.Quit();
}

TEST_F(WindowTest, AFailedCloseIsReportedAndTheWindowCanOpenAgain) {
    Start();
    Manager().Open<Help>()->failsToClose = true;
    finger.Tap("Close");
    // The error reaches the log and does not escape from the tap.
    EXPECT_THAT(world.Log().TakeExceptions(), ElementsAre(HasSubstr("stuck")));
    EXPECT_THAT(TakeEvents(), testing::Contains("closed Help"));
    // Open() gives null for a window that is still closing, so a result here shows that the failed
    // close has been finished off.
    EXPECT_TRUE(Manager().Open<Help>());
}

TEST_F(WindowTest, RefusesWhatIsNoWindowOrLacksTheInitializer) {
    Start();
    EXPECT_EQ(Manager().Open(TypeOf<Hud>()), nullptr);
    EXPECT_THAT(world.Log().TakeErrors(), ElementsAre("UiTests::Hud is not a window"));
    // Window itself passes as a window type, so this fails one stage later, at the lookup of its
    // template.
    EXPECT_THROW(Manager().Open(TypeOf<Window>()), KeyNotFoundException);
    // The payload has to match the kind of window: Reward cannot open without one, and Shop, in
    // the next line, does not accept one.
    EXPECT_THROW(Manager().Open<Reward>(), ArgumentException);
    EXPECT_THROW(Manager().Open(TypeOf<Shop>(), std::make_shared<Prize>()), ArgumentException);
    EXPECT_FALSE(Manager().IsOpenAny());
    EXPECT_THROW(Manager().Open(TypeOf<Reward>(), std::make_shared<int>()), InvalidCastException);
}

TEST_F(WindowTest, OpensFromAGivenTemplateOrFromAButtonInData) {
    Start("", "", FADES);
    Resources& resources = Resources::Current();
    const auto opening =
        Manager().Open<Reward>(resources.Load<Reward>("Reward"), Prize(), resources.Load<UILayerConfig>("Layer"));
    // This overload returns a task that lasts as long as the opening fade and then yields the
    // window.
    EXPECT_FALSE(opening.IsCompleted());
    world.RunFor(0.6f);
    EXPECT_EQ(opening.GetResult().Get(), Manager().TryGetWindow<Reward>());

    // Clears Reward away without its closing fade before the button is tried.
    Manager().CloseAllImmediate();
    Show("Ask",
         R"({"components": {"RectTransform": {}, "Image": {}, "Button": {}, "OpenWindowButton": {"window": "Help"}}})");
    finger.Tap("Ask");
    EXPECT_TRUE(Manager().IsOpen<Help>());
}

} // namespace
} // namespace UiTests

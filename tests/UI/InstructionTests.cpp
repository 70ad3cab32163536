#include "Engine/Assets/WiredEvent.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Tweens/Tweens.h"
#include "Events/DisposableActions/DisposableAction.h"
#include "Support/TestWorld.h"
#include "UI/YieldInstructions/Decorator/ScriptableYieldInstruction.h"
#include "UI/YieldInstructions/Default/SimpleSteps.h"
#include "UI/YieldInstructions/YieldInstructionsDemo.h"
#include "UI/YieldInstructions/YieldInstructionsUtility.h"

#include <gmock/gmock.h>

namespace Trelvik::YieldInstructions {
namespace {

using namespace Engine;
using namespace YieldInstructionsUtility;
using testing::ElementsAre;
using testing::HasSubstr;

/// Logs its hooks around one frame of work, which fails if it is told to.
struct ChattyProcessor final : YieldInstructionProcessor<> {
    Routine Process() override {
        co_yield NEXT_FRAME;
        if (fails) {
            throw InvalidOperationException("broken");
        }
    }
    void OnCancel() override { Log::Info("OnCancel"); }
    void OnFinish() override { Log::Info("OnFinish"); }
    void OnDispose() override { Log::Info("OnDispose"); }

    bool fails = false;
};

REGISTER_TYPE(ChattyProcessor, YieldInstructionProcessor<>);

std::string Wait(float seconds) {
    return fmt::format(R"({{"class": "WaitForSecondsYieldInstructionData", "Seconds": {}}})", seconds);
}

std::string Group(std::string_view type, std::string_view member, std::string_view children) {
    return fmt::format(R"({{"class": "{}", "{}": [{}]}})", type, member, children);
}

struct InstructionTest : testing::Test {
    InstructionTest() {
        BindYieldInstructions(world.GetContainer(), nullptr);
        launcher = NewLauncher();
        TakeLines();
    }

    std::shared_ptr<IYieldInstructionLauncher> NewLauncher() {
        return world.GetContainer().Get<std::shared_ptr<IYieldInstructionLauncher>>();
    }

    InstructionPtr Parse(std::string_view json) {
        const std::string config = fmt::format(R"({{"class": "YieldInstructionConfig", "Reference": {}}})", json);
        return world.Load<Decorator::Scriptable::YieldInstructionConfig>(config).Reference;
    }

    float Duration(const WaitHandle& launch) {
        const double start = Time::Now();
        EXPECT_TRUE(world.RunUntil([&] { return launch.HasEnded(); }));
        return static_cast<float>(Time::Now() - start);
    }

    static Callback Logs(const char* line) {
        return [line] { Log::Info("{}", line); };
    }
    std::vector<std::string> TakeLines() { return world.Log().Take(LogType::Log); }

    Testing::TestWorld world;
    std::shared_ptr<IYieldInstructionLauncher> launcher;
};

TEST_F(InstructionTest, EveryEndingRunsItsCallbacksOnceReleasesWaitersAndReturnsTheProcessor) {
    enum Ending { Finish, Cancel, Fail };
    const std::vector<std::string> expected[] = {{"OnFinish", "finish", "OnDispose", "dispose"},
                                                 {"OnCancel", "cancel", "OnDispose", "dispose"},
                                                 {"OnDispose", "dispose"}};
    const auto first = launcher->GetProcessor<ChattyProcessor>();
    launcher->ReleaseProcessor(first);
    for (const Ending ending : {Finish, Cancel, Fail, Finish}) {
        const auto processor = launcher->GetProcessor<ChattyProcessor>();
        EXPECT_EQ(processor, first);
        processor->fails = ending == Fail;
        const Task<> waiter = ToAsyncTask(launcher->Launch(processor, Logs("cancel"), Logs("finish"), Logs("dispose")));
        if (ending == Cancel) {
            launcher->Cancel();
        }
        world.Step(3);
        launcher->Cancel();
        EXPECT_EQ(TakeLines(), expected[ending]);
        EXPECT_EQ(world.Log().TakeExceptions().size(), ending == Fail ? 1u : 0u);
        EXPECT_TRUE(waiter.IsCompleted());
    }
}

TEST_F(InstructionTest, CancelStopsAWholeTreeButNotOtherLaunchersOrWhatItsCallbacksLaunch) {
    const std::string late = Wait(1) + R"(, {"class": "DebugLogInstructionData", "Message": "late"})";
    const InstructionPtr tree =
        Parse(Group("WaitAllInstructionData", "Instructions", Group("SequenceYieldInstructionData", "Children", late)));
    launcher->Launch(tree);
    NewLauncher()->Launch(tree);
    const auto never = [] { return false; };
    WaitUntil(*launcher, never, [&] { WaitForTask(*launcher, Delay(2), Logs("cancelled"), Logs("relaunched")); });

    launcher->Cancel();
    world.RunFor(3);
    EXPECT_THAT(TakeLines(), ElementsAre("late", "relaunched"));
}

TEST_F(InstructionTest, CompositesLastAsLongAsTheirChildrenSay) {
    const std::string both = Wait(1) + "," + Wait(3);
    const std::pair<std::string, float> cases[] = {
        {Group("SequenceYieldInstructionData", "Children", both), 4},
        {Group("WaitAllInstructionData", "Instructions", both), 3},
        {Group("WaitAnyInstructionData", "Instructions", both), 1},
        // The three seconds left over from the case before end in the middle of this one, on the same processor.
        {Group("WaitAnyInstructionData", "Instructions", Wait(5)), 5},
        {Group("SequenceYieldInstructionData", "Children", ""), 0},
        {Group("WaitAllInstructionData", "Instructions", ""), 0},
        {Group("WaitAnyInstructionData", "Instructions", ""), 0},
        {R"({"class": "ScriptableYieldInstructionData", "Config": {"class": "YieldInstructionConfig", "Reference": )" +
             Wait(2) + "}}",
         2},
    };
    for (const auto& [json, seconds] : cases) {
        EXPECT_NEAR(Duration(launcher->Launch(Parse(json))), seconds, 0.1f) << json;
    }
    EXPECT_NEAR(Duration(WaitAny(*launcher, {WaitForSeconds(*launcher, 0.5f), WaitForSeconds(*launcher, 2)})), 0.5f,
                0.1f);
    EXPECT_NEAR(Duration(WaitAll(*launcher, InstructionArray{Parse(Wait(1)), Parse(Wait(2))})), 2, 0.1f);
}

TEST_F(InstructionTest, SecondsStandStillWithTheGame) {
    world.SetTimeScale(0);
    world.Step();
    const WaitHandle wait = WaitForSeconds(*launcher, 0.1f);
    world.RunFor(1);
    EXPECT_FALSE(wait.HasEnded());
}

TEST_F(InstructionTest, AWaitForAnEventEndsWithItsFirstRaiseOrWithTheEventAndUnsubscribes) {
    std::optional<DisposableActions::DisposableAction<>> event(std::in_place);
    const WaitHandle raised = WaitForObservableInvoke(*launcher, *event);
    world.Step(3);
    EXPECT_FALSE(raised.HasEnded());
    event->Invoke();
    world.Step();
    EXPECT_TRUE(raised.HasEnded());
    EXPECT_EQ(event->ListenerCount(), 0u);

    const WaitHandle orphaned = WaitForObservableInvoke(*launcher, *event);
    world.Step(3);
    EXPECT_FALSE(orphaned.HasEnded());
    event.reset();
    world.Step();
    EXPECT_TRUE(orphaned.HasEnded());
}

TEST_F(InstructionTest, CancellingAWaitForAnAnimationKillsIt) {
    EXPECT_NEAR(Duration(WaitForAnimation(*launcher, Tweens::DelayedCall(1, Logs("done")))), 1, 0.1f);
    WaitForAnimation(*launcher, Tweens::DelayedCall(1, Logs("too late")), Logs("cancel"), Logs("finish"));
    launcher->Cancel();
    world.RunFor(2);
    EXPECT_THAT(TakeLines(), ElementsAre("done", "cancel"));
}

TEST_F(InstructionTest, MissingDataIsReportedAndDataOfAnotherClassRefused) {
    const auto action = std::make_shared<Default::ActionInstructionData>();
    Duration(launcher->Launch(action));
    Duration(launcher->Launch(Parse(R"({"class": "ScriptableYieldInstructionData"})")));
    EXPECT_THAT(world.Log().TakeErrors(), ElementsAre(HasSubstr("no action"), HasSubstr("no instruction")));

    action->Action = Logs("acted");
    launcher->Launch(action);
    EXPECT_THAT(TakeLines(), ElementsAre("acted"));
    EXPECT_THROW(launcher->GetProcessor<Default::DebugLogInstructionProcessor>()->Setup(*launcher, action),
                 InvalidCastException);
}

TEST_F(InstructionTest, TheDemonstrationTellsHowEachLaunchEnds) {
    auto& demo =
        world.Spawn(R"({"components": {"YieldInstructionsDemo": {}}})").RequireComponent<YieldInstructionsDemo>();
    CallOperation(demo, "LaunchBothProcesses");
    CallOperation(demo, "LaunchTimer");
    world.RunFor(2);
    CallOperation(demo, "Cancel");
    EXPECT_THAT(TakeLines(),
                ElementsAre("Process 1 finished", "Process 1 disposed", "Process 2 cancelled", "Process 2 disposed",
                            "5 seconds timer cancelled", "5 seconds timer disposed"));
}

} // namespace
} // namespace Trelvik::YieldInstructions

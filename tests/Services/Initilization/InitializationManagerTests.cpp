/*
 * Runs start-up tasks through the initialization manager and checks their order, their blended
 * progress and how a run ends. Services are turned into tasks when the manager is initialized, and
 * further tasks may be added before Execute. An asynchronous service hands its progress callback
 * and its completion to the test, which can thus stop the run halfway.
 */
#include "Engine/Core/Exceptions.h"
#include "Services/Initilization/InitializationManager.h"
#include "Support/TestWorld.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Trelvik::Initilization;
using testing::ElementsAre;

namespace {

// Counts the run before it fails, so a failed step still counts as run.
struct Quick final : IInitializableSync {
    void Initialize() override {
        ++runs;
        if (fails) {
            throw IOException("broken");
        }
    }

    bool fails = false;
    int runs = 0;
};

// Holds the run at its step until the test completes the task, and keeps the callback for
// reporting in between.
struct Slow final : IInitializableAsync, IInitializableSync {
    Task<> Initialize(Delegate<float> progress) override {
        report = progress;
        return done.GetTask();
    }
    void Initialize() override { ADD_FAILURE() << "A service of both kinds starts only asynchronously"; }

    Delegate<float> report;
    TaskSource<> done;
};

// Listens only after Initialize, so the recorded values are those of Execute. The listener
// captures this object, which must therefore not move.
struct StartUp {
    explicit StartUp(std::vector<IInitializableBase*> services) : manager(std::move(services)) {
        manager.Initialize();
        AddListener(manager.OnProgressChanged(), [this](float value) { progress.push_back(value); });
    }

    Testing::TestWorld world;
    InitializationManager manager;
    std::vector<float> progress;
};

TEST(InitializationManager, RunsTheTasksInTurnAndBlendsTheirProgress) {
    Slow slow;
    Quick quick;
    IInitializableBase idle;
    // The idle service has nothing to run and gets no task. The list becomes slow, quick, then
    // note at the end and note at index 1: four tasks, so index 5 is out of range.
    StartUp startUp({&slow, &idle, &quick});
    std::vector<int> runsSeen;
    const auto note = [&] {
        runsSeen.push_back(quick.runs);
        return Task<>();
    };
    startUp.manager.AddTask(note);
    startUp.manager.InsertTask(1, note);
    EXPECT_THROW(startUp.manager.InsertTask(5, note), OutOfRangeException);

    const Task<> run = startUp.manager.Execute();
    // With four tasks each counts for a quarter, so the first report gives 0.5 / 4 = 0.125.
    // Neither the drop to 0.25 nor NAN may lower or spoil the total.
    for (const float value : {0.5f, 0.5f, 0.25f, NAN, 1.0f}) {
        slow.report(value);
    }
    EXPECT_EQ(quick.runs, 0);
    slow.done.SetResult();

    EXPECT_EQ(run.Status(), TaskStatus::Succeeded);
    // The inserted note runs before quick and the added one after it.
    EXPECT_THAT(runsSeen, ElementsAre(0, 1));
    EXPECT_THAT(startUp.progress, ElementsAre(0, 0.125f, 0.25f, 0.5f, 0.5f, 0.75f, 1));
}

TEST(InitializationManager, StopsAtTheFirstFailure) {
    std::array<Quick, 5> steps;
    steps[2].fails = true;
    StartUp startUp({&steps[0], &steps[1], &steps[2], &steps[3], &steps[4]});
    EXPECT_THROW(startUp.manager.Execute().GetResult(), IOException);
    // The third of five tasks fails, so progress stops at 2 / 5 = 0.4.
    EXPECT_THAT(startUp.progress, ElementsAre(0, 0.2f, 0.4f));
    EXPECT_EQ(steps[3].runs + steps[4].runs, 0);
}

TEST(InitializationManager, FailsWhenTheListChangesDuringTheRun) {
    Slow slow;
    StartUp startUp({&slow});
    const Task<> run = startUp.manager.Execute();
    // The change is accepted while slow is pending; the run itself fails once it resumes.
    startUp.manager.AddTask([] { return Task<>(); });
    slow.done.SetResult();
    EXPECT_THROW(run.GetResult(), InvalidOperationException);
}

TEST(InitializationManager, NeverReportsMoreThanDone) {
    Slow slow;
    StartUp startUp({&slow});
    Detach(startUp.manager.Execute());
    // The task reports itself full and then also completes, and the total must stay at 1.
    slow.report(1);
    slow.done.SetResult();
    EXPECT_THAT(startUp.progress, ElementsAre(0, 1, 1));
}

TEST(InitializationManager, AnEmptyListIsDone) {
    StartUp startUp({});
    EXPECT_EQ(startUp.manager.Execute().Status(), TaskStatus::Succeeded);
    // With no task there is no initial 0, only the final 1, and the run is over when Execute
    // returns.
    EXPECT_THAT(startUp.progress, ElementsAre(1));
}

} // namespace

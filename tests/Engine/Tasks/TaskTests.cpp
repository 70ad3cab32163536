/*
 * Checks how tasks and routines start, wait, fail and end, one frame at a time. The small
 * coroutines at the top are building blocks: AfterFrames finishes after a given number of steps,
 * FailAfter throws after them, and Await puts one more coroutine between a task and its observer.
 * Shared pointers passed into coroutines reveal through their use count whether the coroutine's
 * frame has been freed.
 */
#include "Engine/Core/Exceptions.h"
#include "Engine/Tasks/Routine.h"
#include "Engine/Tasks/Waits.h"
#include "Support/TestWorld.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Testing::TestWorld;

Task<int> AfterFrames(int frames, int result) {
    // With zero frames the loop never suspends, so the task is complete when the call returns.
    for (int i = 0; i < frames; ++i) {
        co_await NextFrame();
    }
    co_return result;
}

Task<int> Sum(Task<int> first, Task<int> second) {
    const int a = co_await first;
    co_return a + co_await second;
}

Task<> FailAfter(int frames, std::string message) {
    co_await AfterFrames(frames, 0);
    throw TimeoutException(message);
}

Task<> Await(Task<> task) {
    co_await task;
}

TEST(Task, StartsAtOnceAndResumesItsWaitersInTheFrameItCompletes) {
    TestWorld world;
    // No step is needed: a task runs up to its first real wait as soon as it is called.
    EXPECT_EQ(Sum(AfterFrames(0, 1), Task<int>::FromResult(2)).GetResult(), 3);

    const Task<int> shared = AfterFrames(2, 10);
    // Both awaits use the same task. Once it completes in the second step, the first resumes and
    // the second gets the result at once, so the sum is 20 in that frame.
    const Task<int> sum = Sum(shared, shared);
    world.Step();
    EXPECT_THROW(sum.GetResult(), InvalidOperationException);
    world.Step();
    EXPECT_EQ(sum.GetResult(), 20);
}

TEST(Task, OnlyAFailureThatNobodyAwaitsIsLogged) {
    TestWorld world;
    CancellationTokenSource source;
    Detach(Await(FailAfter(1, "forgotten")));
    const Task<> awaited = Await(FailAfter(1, "awaited"));
    // Cancellation isn't a failure, so this one leaves no entry although nobody awaits it.
    Detach(Await(Delay(5, source.Token())));
    source.Cancel();
    world.Step();

    EXPECT_THROW(awaited.GetResult(), TimeoutException);
    // Only the detached failure is logged, and only once, even though it passes through two tasks.
    EXPECT_THAT(world.Log().TakeExceptions(), ElementsAre(HasSubstr("forgotten")));
}

TEST(Task, DelaysFollowTheirClockAndTheirLinkedTokens) {
    TestWorld world;
    // One second of game time now takes two real ones, so the game delay ends between 1.05 and
    // 2.05 seconds of the run.
    world.SetTimeScale(0.5f);
    CancellationTokenSource outer;
    // Cancelling any linked token is enough; the default one among them must not get in the way.
    const CancellationTokenSource linked({CancellationToken(), outer.Token()});
    const Task<> game = Delay(1);
    const Task<> unscaled = Delay(1, {}, Clock::Unscaled);
    const Task<> cancelled = Await(Delay(1, linked.Token()));

    world.RunFor(0.95f);
    EXPECT_FALSE(unscaled.IsCompleted());
    outer.Cancel();
    world.RunFor(0.1f);
    EXPECT_TRUE(unscaled.IsCompleted());
    EXPECT_FALSE(game.IsCompleted());
    EXPECT_EQ(cancelled.Status(), TaskStatus::Canceled);
    world.RunFor(1);
    EXPECT_TRUE(game.IsCompleted());
}

TEST(Task, WhenAllWaitsForEveryOneAndWhenAnyForTheFirst) {
    TestWorld world;
    const Task<> all = WhenAll({AfterFrames(3, 0), FailAfter(1, "first")});
    const Task<std::size_t> any = WhenAny({Delay(9), AfterFrames(2, 0), AfterFrames(3, 0)});
    EXPECT_TRUE(WhenAll({}).IsCompleted());

    world.Step(2);
    // The result is the index of the first to finish, here the task of two frames.
    EXPECT_EQ(any.GetResult(), 1);
    // The failure came in the first frame, but WhenAll reports it only after its slowest task is
    // done.
    EXPECT_FALSE(all.IsCompleted());
    world.Step();
    EXPECT_THROW(all.GetResult(), TimeoutException);
}

class Worker final : public Behaviour {
public:
    // The unnamed parameter is copied into the coroutine's frame and lives as long as the frame
    // does.
    Task<> Work(Task<> wait, std::shared_ptr<int> /*held*/) {
        co_await wait;
        ++steps;
    }
    Task<> WatchSelf() {
        // The condition reads this object, so it must not be evaluated once the object is gone.
        std::vector<Task<>> waits{WaitUntil([this] { return steps > 0; })};
        co_await WhenAll(std::move(waits));
    }
    Routine Count(std::shared_ptr<int> /*held*/) {
        while (true) {
            ++steps;
            co_yield NEXT_FRAME;
        }
    }

    int steps = 0;
};

TEST(Task, ACoroutineIsCancelledWithItsObjectWhateverItWaitsFor) {
    TestWorld world;
    const auto worker = world.Add<Worker>();
    const auto held = std::make_shared<int>();
    const TaskSource<> later;
    // Four kinds of wait: a delay, a source that is completed later, a source that nobody can
    // complete any more, and a condition behind WhenAll and an outer task.
    const std::vector tasks{worker->Work(Delay(1), held), worker->Work(later.GetTask(), held),
                            worker->Work(TaskSource<>().GetTask(), held), Await(worker->WatchSelf())};
    const CancellationToken token = CancellationToken::OnDestroyed(*worker);

    Destroy(worker->GetSceneObject());
    world.Step();
    for (const Task<>& task : tasks) {
        EXPECT_EQ(task.Status(), TaskStatus::Canceled);
    }
    // Only the local pointer is left, so the frames of all three Work calls are gone.
    EXPECT_EQ(held.use_count(), 1);
    EXPECT_TRUE(token.IsCancellationRequested());

    // Completing the source and outlasting the one-second delay must not resume anything on the
    // destroyed worker.
    later.SetResult();
    world.RunFor(2);
}

TEST(Task, ShutdownFreesWhatStillWaits) {
    TestWorld world;
    const TaskSource<> source;
    const Task<> waiting = Await(Await(source.GetTask()));
    world.Quit();

    // A result that comes after shutdown finds nobody to resume, so the task stays incomplete.
    source.SetResult();
    EXPECT_FALSE(waiting.IsCompleted());
}

Routine Steps(std::vector<RoutineWait> waits, std::shared_ptr<int> step) {
    for (const RoutineWait& wait : waits) {
        // Counts up before each wait and once after the last, so the value tells which wait the
        // routine is at.
        ++*step;
        co_yield wait;
    }
    ++*step;
}

TEST(Routine, RunsItsFirstStepAtOnceAndWaitsForFramesRoutinesAndTasks) {
    TestWorld world;
    const auto host = world.Add<Worker>();
    const auto step = std::make_shared<int>();
    const RoutineHandle endless = StartRoutine(*host, host->Count(nullptr));
    const TaskSource<> source;
    const RoutineHandle routine = StartRoutine(*host, Steps({NEXT_FRAME, endless, source.GetTask()}, step));
    EXPECT_EQ(*step, 1);

    world.Step(3);
    // The first wait ends after a frame; the next is for a routine that never ends by itself.
    EXPECT_EQ(*step, 2);
    endless.Stop();
    world.Step(3);
    // One count at the start and three from the first three frames. Stopping ends the counting and
    // also releases the routine that waited.
    EXPECT_EQ(host->steps, 4);
    EXPECT_EQ(*step, 3);
    source.SetResult();
    world.Step();
    EXPECT_EQ(routine.Status(), RoutineStatus::Finished);
}

TEST(Routine, EndsWithItsHostItsOwnerOrAFailure) {
    TestWorld world;
    const auto doomed = world.Add<Worker>();
    const auto lasting = world.Add<Worker>();
    const auto held = std::make_shared<int>();
    // The host given to StartRoutine and the object whose method is the coroutine differ here and
    // in the next line, so each kind of tie to the destroyed worker is tested alone.
    const RoutineHandle hosted = StartRoutine(*doomed, lasting->Count(held));
    const RoutineHandle owned = StartRoutine(*lasting, doomed->Count(held));
    const RoutineHandle failing = StartRoutine(*lasting, Steps({FailAfter(1, "boom")}, held));

    Destroy(doomed);
    world.Step(2);
    EXPECT_EQ(hosted.Status(), RoutineStatus::Stopped);
    EXPECT_EQ(owned.Status(), RoutineStatus::Stopped);
    EXPECT_EQ(failing.Status(), RoutineStatus::Failed);
    EXPECT_EQ(held.use_count(), 1);
    EXPECT_THAT(world.Log().TakeExceptions(), ElementsAre(HasSubstr("boom")));
}

} // namespace
} // namespace Engine

/*
 * Tests the timer and the awaiting helpers, mostly by moving the machine's wall clock by hand and
 * stepping the world so that pending waits look again. A wait changes its state during a step, so
 * moving the clock alone does not complete it. Failing supplies tasks that end in a chosen
 * exception.
 */
#include "Services/Publisher/Tasks.h"
#include "Support/TestWorld.h"

#include <gmock/gmock.h>

using namespace Ostrel::Common;
using namespace Ostrel::Common::Async;
using namespace std::chrono_literals;
using Engine::Task;
using Engine::TaskSource;
using Testing::TestWorld;

namespace {

template <class Error>
Task<int> Failing() {
    throw Error("broken");
    // Not reached, but it makes the function a coroutine, so the exception is kept in the task and
    // not thrown at the caller.
    co_return 0;
}

TEST(Timer, RunsOnTheWallClock) {
    TestWorld world;
    EXPECT_TRUE(Timer(0s).IsElapsed());
    EXPECT_TRUE(Timer(TimeSpan::min()).IsElapsed());
    // Adding this span to the current time would overflow, so the deadline cannot come from a
    // plain sum.
    EXPECT_TRUE(Timer(TimeSpan::max()).IsWorking());

    Timer timer(2s);
    // The second round shows that Reset starts a full two seconds again. The timer still works at
    // 1999 ms and has elapsed at exactly 2000 ms.
    for (int round = 0; round < 2; ++round) {
        world.Host().machine.now += 1999ms;
        EXPECT_TRUE(timer.IsWorking());
        world.Host().machine.now += 1ms;
        EXPECT_TRUE(timer.IsElapsed());
        timer.Reset();
    }
}

TEST(Tasks, AWaitTestsTheDeadlineThenTheTokenThenTheCondition) {
    struct Case {
        bool expire, cancel, release;
        Tasks::WaitOutcome outcome;
    };
    TestWorld world;
    // The outcome holds timedOut and then the cancellation. A deadline that has passed wins even
    // if the condition is released in the same frame, and so does a cancelled token. When deadline
    // and token coincide, both flags are set.
    for (const auto& [expire, cancel, release, outcome] : {Case{false, false, true, {false, false}},
                                                           {false, true, true, {false, true}},
                                                           {false, true, false, {false, true}},
                                                           {true, false, true, {true, false}},
                                                           {true, true, false, {true, true}}}) {
        Engine::CancellationTokenSource source;
        bool busy = true;
        const auto wait = Tasks::WaitWhileOrTimeout([&] { return busy; }, source.Token());
        // Still within the default timeout, which the one second added below completes.
        world.Host().machine.now += 29s;
        world.Step(2);
        ASSERT_FALSE(wait.IsCompleted());

        world.Host().machine.now += expire ? 1s : 0s;
        busy = !release;
        if (cancel) {
            source.Cancel();
        }
        world.Step();
        EXPECT_EQ(wait.GetResult(), outcome) << expire << cancel << release;
    }
}

TEST(Tasks, AWaitThatIsOverFromTheStartTakesNoFrame) {
    const TestWorld world;
    const auto unasked = []() -> bool { throw std::logic_error("The condition was asked"); };
    Engine::CancellationTokenSource cancelled;
    cancelled.Cancel();
    EXPECT_EQ(Tasks::WaitWhileOrTimeout(unasked, 0s, {}).GetResult(), (Tasks::WaitOutcome{true, false}));
    // At the start the token comes first: with no time and a cancelled token, just the
    // cancellation is reported, whereas a wait already running reports both.
    EXPECT_EQ(Tasks::WaitWhileOrTimeout(unasked, 0s, cancelled.Token()).GetResult(), (Tasks::WaitOutcome{false, true}));
    EXPECT_EQ(Tasks::WaitUntilOrTimeout([] { return true; }, 1s, {}).GetResult(), Tasks::WaitOutcome{});
    EXPECT_TRUE(Tasks::WaitUntil([] { return true; }).IsCompleted());
    EXPECT_TRUE(Tasks::WaitWhile([] { return false; }).IsCompleted());
}

TEST(Tasks, WaitOrThrowNamesItsTimeout) {
    TestWorld world;
    // Days are set off by a dot, so 26 hours and 3 minutes become "1.02:03:00". A fraction has
    // seven digits and is left out when it is zero.
    for (const auto& [timeout, text] : {std::pair<TimeSpan, std::string>{5s, "00:00:05"},
                                        {1500ms, "00:00:01.5000000"},
                                        {26h + 3min, "1.02:03:00"},
                                        {-90s, "-00:01:30"}}) {
        const Task<> wait = Tasks::WaitOrThrow([] { return true; }, timeout);
        // Beyond the longest timeout in the list, 26 hours and 3 minutes.
        world.Host().machine.now += 48h;
        world.Step();
        EXPECT_THAT([&] { wait.GetResult(); }, testing::ThrowsMessage<Engine::TimeoutException>(
                                                   "[WaitOrThrow]: Timeout threshold [" + text + "] reached"));
    }
}

TEST(Tasks, ATaskCountsOnlyIfItEndsBeforeTheDeadline) {
    TestWorld world;
    for (const bool inTime : {true, false}) {
        const TaskSource<int> primary;
        const auto timed = Tasks::WaitOrTimeout(primary.GetTask(), 1s);
        const auto either = Tasks::PrimaryOrSecondary(primary.GetTask(), Task<int>::FromResult(2), 1s);
        world.RunFor(inTime ? 0.9f : 1.1f);
        // In the second round this comes after the deadline of one second and must not alter the
        // outcome: the timed wait keeps the default value 0, and the other has taken the
        // secondary's 2.
        primary.SetResult(1);
        world.Step();
        EXPECT_EQ(timed.GetResult().timedOut, !inTime);
        EXPECT_EQ(timed.GetResult().value, inTime ? 1 : 0);
        EXPECT_EQ(either.GetResult(), inTime ? 1 : 2);
    }
    // A task that fails passes on its own exception and is not taken for a timeout.
    EXPECT_THROW(Tasks::WaitOrTimeout(Failing<Engine::IOException>(), 1s).GetResult(), Engine::IOException);
}

TEST(Tasks, CatchLogsOnlyFailuresAndCatchAsyncNothing) {
    struct Case {
        Task<int> task;
        int value;
        std::string message;
        std::size_t logged;
    };
    TestWorld world;
    Engine::CancellationTokenSource cancellation;
    // The token is a parameter and not a capture, because the lambda object is gone after this
    // statement while the coroutine still runs. Parameters are kept in the coroutine's own frame.
    const auto delayed = [](Engine::CancellationToken token) -> Task<int> {
        co_await Engine::Delay(1, token);
        co_return 1;
    }(cancellation.Token());
    cancellation.Cancel();
    world.Step();

    for (const auto& [task, value, message, logged] :
         {Case{Task<int>::FromResult(7), 7, "", 0},
          {Failing<Engine::IOException>(), 0, "broken", 1},
          {Failing<Engine::OperationCanceledException>(), 0, "OperationCanceledException", 0},
          {delayed, 0, "TaskCanceledException", 0}}) {
        // An empty message marks the case that succeeds, so it also serves as the success flag.
        EXPECT_TRUE(Tasks::CatchAsync(task).GetResult() == Operations::OperationResult(value, message.empty(), message))
            << message;
        EXPECT_EQ(Tasks::Catch(task).GetResult(), value);
        // Counted after both calls on the same task, so a 1 means that one of them logged and the
        // other did not. Cancellations leave no exception in the log.
        EXPECT_EQ(world.Log().TakeExceptions().size(), logged) << message;
    }
}

} // namespace

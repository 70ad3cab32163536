/*
 * Tests what connects tasks, asset requests, locks and scene objects to `co_await`. A small
 * coroutine turns an awaitable into a task, so that a test can look at a wait from outside, step
 * the world and see in which frame it ends.
 */
#include "Engine/Audio/AudioClip.h"
#include "Support/TestWorld.h"
#include "Toolkit/Async/AsyncBarrier.h"
#include "Toolkit/Async/Extensions.h"
#include "Toolkit/Async/IAsyncUnit.h"

#include <gmock/gmock.h>

#include <thread>

using namespace Engine;
using namespace Ostrel::Common;
using namespace Ostrel::Common::Async::Awaiters;
using Async::Barriers::AsyncBarrier;
using testing::ElementsAre;
using testing::HasSubstr;
using Testing::TestWorld;

namespace {

// Takes a pointer, so the awaitable is not copied into the coroutine. The tests use this to drop
// an awaitable while a wait on it is still pending.
template <class T, class Awaitable>
Task<T> Await(const Awaitable* awaitable) {
    co_return co_await *awaitable;
}

TEST(AsyncAwaiter, CompletesWithItsTaskAndNeverThrows) {
    TestWorld world;
    const std::array<TaskSource<int>, 3> sources;
    std::vector<Task<int>> results;
    int continued = 0;
    for (const TaskSource<int>& source : sources) {
        // Lives for one round of the loop only, yet its callback and its wait must still complete
        // when the source is settled further down.
        const AsyncAwaiter<int> awaiter(source.GetTask());
        awaiter.OnCompleted([&] { ++continued; });
        EXPECT_FALSE(awaiter.IsCompleted());
        EXPECT_THROW(awaiter.GetResult(), InvalidOperationException);
        results.push_back(Await<int>(&awaiter));
    }
    EXPECT_EQ(continued, 0);

    sources[0].SetResult(7);
    sources[1].SetException(std::make_exception_ptr(IOException("broken")));
    sources[2].SetCanceled();
    EXPECT_EQ(continued, 3);
    // A failure and a cancellation both give the default value, 0. Only the failure leaves an
    // exception in the log.
    EXPECT_THAT((std::array{results[0].GetResult(), results[1].GetResult(), results[2].GetResult()}),
                ElementsAre(7, 0, 0));
    EXPECT_THAT(world.Log().TakeExceptions(), ElementsAre(HasSubstr("broken")));
}

TEST(AsyncBarrier, LetsThroughInTheFirstFrameAfterAnyThreadHasUnlockedIt) {
    TestWorld world;
    std::optional<AsyncBarrier> barrier(std::in_place);
    // A new barrier is open, so this wait ends without a frame.
    EXPECT_TRUE(Await<void>(&*barrier).IsCompleted());

    std::vector<std::jthread> threads;
    for (int i = 0; i < 4; ++i) {
        threads.emplace_back([&](const std::stop_token& stop) {
            // Each thread ends on `Lock`, so the last call of all is a `Lock` too, and the barrier
            // is shut once the threads have been joined.
            do {
                barrier->Unlock();
                barrier->Lock();
            } while (!stop.stop_requested());
        });
    }
    std::vector<Task<>> waits;
    for (int frame = 0; frame < 200; ++frame) {
        waits.push_back(Await<void>(&*barrier));
        world.Step();
    }
    // Asks the threads to stop and joins them, which the steps below rely on: from here on nothing
    // else opens the barrier.
    threads.clear();

    waits.push_back(Await<void>(&*barrier));
    world.Step(3);
    std::jthread([&] { barrier->Unlock(); }).join();
    // The last wait has been let through but not yet resumed. It must survive the barrier's end
    // and complete in the next frame, along with the 200 waits from the loop.
    barrier.reset();
    EXPECT_FALSE(waits.back().IsCompleted());
    world.Step();
    EXPECT_TRUE(WhenAll(waits).IsCompleted());
}

TEST(ResourceRequestTask, GivesTheAssetToEveryWaitOrNothingAndAReason) {
    struct Case {
        std::string path;
        bool found;
        std::size_t logged;
    };
    TestWorld world;
    world.WriteAsset("Template.json", "{}");
    world.WriteAsset("Broken.json", "{");
    // A missing asset gives nothing and logs nothing. One of the wrong type or with broken JSON
    // logs an exception for each of the three waits.
    for (const auto& [path, found, logged] :
         {Case{"Sounds/Click.wav", true, 0}, {"Missing", false, 0}, {"Template", false, 3}, {"Broken", false, 3}}) {
        const auto request = Resources::Current().LoadAsync(path);
        const auto load = Extensions::ToTask<AudioClip>(request);
        std::vector waits{Await<Ref<AudioClip>>(&load), Await<Ref<AudioClip>>(&load)};
        EXPECT_FALSE(waits[0].IsCompleted());
        world.Step();

        // Made after the request has finished, so its wait must have a result without another
        // step.
        const auto lateLoad = Extensions::ToTask<AudioClip>(request);
        waits.push_back(Await<Ref<AudioClip>>(&lateLoad));
        for (const auto& wait : waits) {
            EXPECT_EQ(bool(wait.GetResult()), found) << path;
        }
        EXPECT_EQ(world.Log().TakeExceptions().size(), logged) << path;
    }
}

TEST(Extensions, ALinkedTokenIsCancelledByEitherSide) {
    TestWorld world;
    for (const bool byDestruction : {true, false}) {
        SceneObject& object = SceneObject::Create();
        CancellationTokenSource source;
        const CancellationToken token = Extensions::LinkTo(object.GetTransform(), source.Token());
        EXPECT_FALSE(token.IsCancellationRequested());
        // Each round ends one side and leaves the other alone, and one frame later the token must
        // be cancelled.
        byDestruction ? Destroy(object) : source.Cancel();
        world.Step();
        EXPECT_TRUE(token.IsCancellationRequested());
    }
}

} // namespace

/*
 * Tests small building blocks, each through the one thing that the test can control: a disposal
 * that calls a hook, a clock that is moved by hand, factories that leave a trace, and an
 * application with awkward names.
 */
#include "Engine/Core/Exceptions.h"
#include "Support/TestWorld.h"
#include "Toolkit/Availability.h"
#include "Toolkit/Disposable.h"
#include "Toolkit/Expiration.h"
#include "Toolkit/Factories.h"
#include "Toolkit/Identity.h"

#include <gtest/gtest.h>

#include <latch>
#include <thread>

using namespace Ostrel::Common;
using namespace std::chrono_literals;

namespace {

struct Resource final : Disposable {
    void OnDispose() override {
        onDispose();
        // Counted after the hook, so a thread that reads 1 knows that the disposal has run to its
        // end.
        ++timesFreed;
    }

    std::function<void()> onDispose;
    int timesFreed = 0;
};

TEST(Disposable, IsDisposedOnceAndNoThreadGoesOnBeforeThat) {
    constexpr int THREADS = 8;
    Resource resource;
    resource.onDispose = [&] {
        // Disposing again from inside the disposal must return at once, neither waiting for itself
        // nor running the hook a second time.
        resource.Dispose();
        // Keeps the disposal open while the other threads arrive. One that did not wait for it
        // would read 0 below.
        std::this_thread::sleep_for(20ms);
    };
    std::latch start(THREADS);
    std::vector<std::jthread> threads;
    for (int i = 0; i < THREADS; ++i) {
        threads.emplace_back([&] {
            start.arrive_and_wait();
            resource.Dispose();
            EXPECT_EQ(resource.timesFreed, 1);
        });
    }
}

TEST(Disposable, AFailedDisposalIsNotTriedAgain) {
    Resource resource;
    resource.onDispose = [] { throw Engine::IOException("stuck"); };
    EXPECT_THROW(resource.Dispose(), Engine::IOException);
    EXPECT_NO_THROW(resource.Dispose());
}

TEST(Availability, ATemporaryStateEndsWithItsLifetime) {
    Testing::TestWorld world;
    // The end itself counts as over: a state of 2 s still lasts after 1 s but not after exactly 2
    // s, and a zero or negative lifetime has ended from the start.
    for (const auto& [lifetime, passed, lasts] :
         {std::tuple{2s, 1s, true}, {2s, 2s, false}, {0s, 0s, false}, {-1s, 0s, false}}) {
        const Availability::Temporary temporary(lifetime);
        const Expiration::Lifetime expiration(lifetime);
        world.Host().machine.now += passed;
        EXPECT_EQ(temporary.IsAvailable(), lasts);
        EXPECT_EQ(temporary.IsUndefined(), !lasts);
        EXPECT_EQ(expiration.IsExpired(), !lasts);
    }
}

TEST(PlatformFactory, AsksOnlyTheFactoryForAndroid) {
    int made = 0;
    const auto making = [&](int value) {
        // Each factory adds its own number, so a total of 1 proves that the ones with 10 and 100
        // were never asked.
        return std::make_shared<Factories::LambdaFactory<int>>([&made, value] { return made += value; });
    };
    EXPECT_EQ(Factories::PlatformFactory<int>(making(1), making(10), making(100)).Create(), 1);
    EXPECT_EQ(made, 1);
}

TEST(Identity, JoinsItsPartsWithUnderscoresOnly) {
    Testing::FakeHost host;
    const Testing::TemporaryFolder data;
    const Engine::Application application({" Big Co., Ltd ", "Merge-It\t", {}, data.Path()}, host.AsHost());
    const Engine::Type& type = Engine::TypeOf<Timer>();

    EXPECT_EQ(Identity::Value(), "Big Co., Ltd_Merge-It");
    // Each character that is not a letter or digit becomes an underscore, so the full stop, comma
    // and space in "Co., Ltd" make three. Outer blanks are trimmed first, and a blank prefix or
    // suffix adds no separator.
    EXPECT_EQ(Identity::GetUniqueId(type, " ", ""), "Big_Co___Ltd_Merge_It_Ostrel_Common_Timer");
    EXPECT_EQ(Identity::GetUniqueId(type, " a b ", " v1.2"), "a_b_Big_Co___Ltd_Merge_It_Ostrel_Common_Timer_v1_2");
}

} // namespace

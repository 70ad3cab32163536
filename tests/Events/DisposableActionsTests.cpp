/*
 * Checks how events deliver to their observers when observers are added, removed, disposed or
 * destroyed, also in the middle of an invocation. Most tests give each listener a letter through
 * Listen and compare the string that Raise returns, which shows who heard the event and in what
 * order. The last two tests cover events by key and the group that disposes several subscriptions
 * together.
 */
#include "Engine/Core/Exceptions.h"
#include "Events/DisposableActions/DisposableActionDictionary.h"
#include "Support/TestWorld.h"

#include <gtest/gtest.h>

namespace Trelvik::DisposableActions {
namespace {

class DisposableActionTest : public testing::Test {
protected:
    // Dropping the returned subscription does not end it: the event itself keeps the observer
    // until it is removed or disposed.
    Subscription<IObserver<>> Listen(
        char name, std::function<void()> also = [] {}) {
        return AddListener(*event, [this, name, also = std::move(also)] {
            heard += name;
            also();
        });
    }

    // If a listener throws, nothing is returned, but heard still tells who was reached.
    std::string Raise() {
        heard.clear();
        event->Invoke();
        return heard;
    }

    // Held by pointer so that a listener can destroy it during its own invocation.
    std::unique_ptr<DisposableAction<>> event = std::make_unique<DisposableAction<>>();
    std::string heard;
};

TEST_F(DisposableActionTest, AnObserverAddedTwiceLosesItsLaterEntryAndIsDisposedOnce) {
    EXPECT_EQ(Raise(), "");
    const auto a = Listen('a');
    Listen('b');
    event->AddListener(a);
    EXPECT_EQ(Raise(), "aba");

    // Takes away one entry, the later one, and the second call does nothing. The earlier entry
    // goes on hearing the event until RemoveListener takes it.
    a->Dispose();
    a->Dispose();
    EXPECT_EQ(Raise(), "ab");
    event->RemoveListener(*a);
    event->RemoveListener(*a);
    EXPECT_EQ(Raise(), "b");
}

TEST_F(DisposableActionTest, ChangesDuringAnInvocationCountFromTheNext) {
    // Declared before the first listener, whose action refers to it, and filled in once that
    // listener stands ahead of it.
    Subscription<IObserver<>> b(nullptr);
    bool first = true;
    Listen('a', [&] {
        // Acts in the first invocation only, or another 'n' would be added each time.
        if (std::exchange(first, false)) {
            event->RemoveListener(*b);
            Listen('n');
        }
    });
    // The analyzer loses track of the first listener's action, which the event's observer holds.
    b = Listen('b'); // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks)

    EXPECT_EQ(Raise(), "ab") << "a removed observer hears the invocation that began before";
    EXPECT_EQ(Raise(), "an");
}

/// Ends its subscriptions in its teardown, and its observer's action reaches into it.
struct Owner {
    Owner(IObservable<>& event, std::string& heard) : heard(heard) {
        // The action uses this, so it must not run once the owner is gone. The destructor sees to
        // that by disposing the subscription.
        AddListener(event, [this] { this->heard += 'o'; }).AddTo(subscriptions);
    }
    ~Owner() { subscriptions.Dispose(); }

    std::string& heard;
    CompositeDisposable subscriptions;
};

TEST_F(DisposableActionTest, AnObserverDisposedDuringAnInvocationHearsNoMoreOfIt) {
    std::unique_ptr<Owner> owner;
    // The owner is created after this listener, so its own entry comes later and is still due when
    // the listener destroys it.
    Listen('a', [&] { owner.reset(); });
    owner = std::make_unique<Owner>(*event, heard);
    Listen('b');
    // Disposing takes effect at once, unlike RemoveListener, after which the running invocation
    // still reaches the observer.
    EXPECT_EQ(Raise(), "ab") << "the owner that the first listener destroyed";

    CompositeDisposable group;
    Listen('c', [&] { group.Dispose(); }).AddTo(group);
    Listen('d').AddTo(group);
    // The third listener disposes itself along with the one after it, and finishes its own action
    // nonetheless.
    EXPECT_EQ(Raise(), "abc");
    EXPECT_EQ(Raise(), "ab");
}

TEST_F(DisposableActionTest, AnExceptionEndsTheDeliveryAndChangesNothing) {
    Listen('x');
    Listen('y', [] { throw Engine::TimeoutException(); });
    Listen('z');
    // The second round shows that all three listeners are still there, in the same order.
    for (int round = 0; round < 2; ++round) {
        EXPECT_THROW(Raise(), Engine::TimeoutException);
        EXPECT_EQ(heard, "xy");
    }
}

TEST_F(DisposableActionTest, AListenerMayDestroyTheEventAndASubscriptionMayOutliveIt) {
    const auto a = Listen('a', [&] { event.reset(); });
    Listen('b');
    // The invocation goes on to the second listener although the event no longer exists.
    EXPECT_EQ(Raise(), "ab");
    // Must do nothing, as there is no event left to be removed from.
    a->Dispose();
}

TEST_F(DisposableActionTest, AsTaskCompletesInTheFrameAfterTheInvocationAndUnsubscribes) {
    Testing::TestWorld world;
    const Engine::Task<> task = AsTask(*event);
    // Frames that pass before the invocation do not complete the task.
    world.Step(3);
    Raise();
    EXPECT_FALSE(task.IsCompleted());
    world.Step();
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(event->ListenerCount(), 0);
}

TEST(DisposableActionDictionary, DeliversEachPayloadUnderItsOwnKey) {
    DisposableActionDictionary<std::string, int> events;
    std::vector<int> heard;
    // Nobody listens yet, so this value is lost and not kept for later listeners.
    events.Invoke("gold", 1);
    // WithInvoke hands 2 to the new observer at once, without an invocation of the event.
    const auto gold = WithInvoke(events.AddListener("gold", [&](int value) { heard.push_back(value); }), 2);
    events.Invoke("gems", 3);
    events.GetObservable("gold").Invoke(4);
    gold->Dispose();
    events.Invoke("gold", 5);

    EXPECT_EQ(heard, (std::vector{2, 4}));
}

TEST(CompositeDisposable, IsReusableAndKeepsEverythingWhenAnElementThrows) {
    struct Element : Engine::IDisposable {
        explicit Element(std::function<void()> action) : action(std::move(action)) {}
        void Dispose() override { action(); }
        std::function<void()> action;
    };
    std::string disposed;
    CompositeDisposable group;
    const auto add = [&](char name) {
        AddTo(std::make_shared<Element>([&, name] {
                  disposed += name;
                  // Throws just once, when the second element is reached for the first time; later
                  // the string is longer.
                  if (disposed == "ab") {
                      throw Engine::TimeoutException();
                  }
              }),
              group);
    };
    add('a');
    add('b');
    add('c');

    EXPECT_THROW(group.Dispose(), Engine::TimeoutException);
    // The failed call removed nothing, so this one starts again with 'a' and adds "abc" to "ab".
    // An element may thus be disposed twice and has to bear it.
    group.Dispose();
    add('d');
    group.Dispose();
    // The group was emptied by the call before, so this one adds nothing.
    group.Dispose();
    EXPECT_EQ(disposed, "ababcd");
}

} // namespace
} // namespace Trelvik::DisposableActions

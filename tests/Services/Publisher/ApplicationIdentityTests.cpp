/*
 * Requests an application identity from a provider that the test scripts, and checks the result,
 * the log and the time that passed. Script binds the provider into the world's container, so it
 * has to run before RequestAsync. A request reaches the provider through CallStatic, which stores
 * the callback and then plays the reply for that request. The tests step the world until the
 * request's task completes, or answer later through a stored callback. The last two tests cover
 * which identifiers count as valid and how long a locally made one lasts.
 */
#include "Engine/Core/Fields.h"
#include "Engine/Core/Time.h"
#include "Sdk/Identity/LocalJavaBridge.h"
#include "Services/Publisher/Identity/AndroidIdentity.h"
#include "Services/Publisher/Identity/ApplicationIdentity.h"
#include "Support/TestWorld.h"

#include <gmock/gmock.h>

#include <thread>

using namespace Engine;
using namespace Ostrel::Application::Identity;
using namespace std::chrono_literals;
using Sdk::JavaProxy;
using Testing::TestWorld;

namespace {

using Reply = std::function<void(JavaProxy&)>;

// The reply invokes the callback at once, while CallStatic is still running. It keeps the bare
// method pointer, so pass a literal or something else that outlives the reply. An argument of
// nullopt is a null and differs from an empty string: in the cases below a null error is logged as
// "Null", while an empty one lets the attempt run into its timeout.
Reply Calls(const char* method, std::optional<std::string> argument) {
    return [method, argument = std::move(argument)](JavaProxy& callback) { callback.Invoke(method, argument); };
}

// Leaves the request open, so that it ends by timeout, by cancellation or by a later Invoke on the
// stored callback.
const Reply SILENCE = [](JavaProxy&) {};

/// A provider that replies to each request as the test has told it to, and is silent after that.
struct ScriptedBridge final : Sdk::IJavaBridge {
    struct Class final : Sdk::IJavaClass {
        explicit Class(ScriptedBridge& bridge) : bridge(bridge) {}

        std::shared_ptr<Sdk::JavaObject> GetStatic(std::string_view) override { return {}; }
        void CallStatic(std::string_view, const std::vector<std::shared_ptr<Sdk::JavaObject>>& arguments) override {
            // Read before the callback is added, so the first request gets index 0 and takes
            // replies[0].
            const std::size_t request = bridge.callbacks.size();
            // The second argument has to be the JavaProxy, since the cast is unchecked. The
            // reference is to the proxy and not to the vector's slot, so it holds even if the
            // vector grows.
            JavaProxy& callback = *bridge.callbacks.emplace_back(std::static_pointer_cast<JavaProxy>(arguments.at(1)));
            (request < bridge.replies.size() ? bridge.replies[request] : SILENCE)(callback);
        }

        ScriptedBridge& bridge;
    };

    std::unique_ptr<Sdk::IJavaClass> OpenClass(std::string_view) override { return std::make_unique<Class>(*this); }

    std::vector<Reply> replies;
    // In order of request. Shared ownership keeps a callback usable after its request has ended,
    // which lets a test answer late or from another thread.
    std::vector<std::shared_ptr<JavaProxy>> callbacks;
};

REGISTER_TYPE(ScriptedBridge, Sdk::IJavaBridge);

// A test that restarts its world calls this again before the next request. The replies are taken
// by value because the case table below is read-only.
ScriptedBridge& Script(TestWorld& world, std::vector<Reply> replies) {
    world.GetContainer().BindSingle<ScriptedBridge>();
    auto& bridge = world.GetContainer().Resolve<ScriptedBridge>();
    bridge.replies = std::move(replies);
    return bridge;
}

// The expected seconds are the sum of timeouts and the pause between the attempts. In the third
// case a silent attempt takes 5, the pause 5 and the second attempt another 5, which makes 15.
// Where both attempts fail at once, only the pause of 5 is left.
TEST(ApplicationIdentity, TriesTwiceAndThenFallsBackToTheDevice) {
    const Reply throws = [](JavaProxy&) { throw IOException("no runtime"); };
    const Reply cancels = [](JavaProxy&) { throw OperationCanceledException(); };
    struct Case {
        std::vector<Reply> replies;
        std::string identity;
        double seconds;
        std::string logged;
    };
    for (const auto& [replies, identity, seconds, logged] : {
             Case{{Calls("onSuccess", "abc")}, "abc", 0, "[ApplicationIdentity]: abc"},
             {{Calls("onError", "busy"), Calls("onSuccess", "abc")}, "abc", 5, "[ApplicationIdentity]: abc"},
             {{SILENCE, Calls("onError", "")},
              "test-device",
              15,
              "[ApplicationIdentity]: Failed to request application identity after 2 attempts:\n"
              "\n(1) Timeout (00:00:05s)\n(2) Timeout (00:00:05s)\n[RegularIdentity] was requested as fallback"},
             {{Calls("onSuccess", "00-00"), Calls("onError", {})},
              "test-device",
              5,
              "(1) [00-00] is invalid\n(2) Null"},
             {{throws, cancels},
              "test-device",
              5,
              "(1) Unexpected exception: Engine::IOException: no runtime\n(2) OperationCanceledException"},
         }) {
        SCOPED_TRACE(logged);
        TestWorld world;
        // With game time stopped, the request ends only if its timeouts and its pause run on
        // unscaled time, the clock that is read below.
        world.SetTimeScale(0);
        Script(world, replies);
        std::vector<IdentityResult> announced;
        const auto listening =
            ApplicationIdentity::Completed().Add([&](const IdentityResult& result) { announced.push_back(result); });

        const auto request = ApplicationIdentity::RequestAsync();
        // The limit of 20 leaves room above the longest case, which takes 15.
        ASSERT_TRUE(world.RunUntil([&] { return request.IsCompleted(); }, 20));
        EXPECT_EQ(request.GetResult(), IdentityResult(identity));
        // Listeners hear one result for the whole request, not one for each attempt.
        EXPECT_EQ(announced, std::vector{IdentityResult(identity)});
        EXPECT_NEAR(Time::Now(Clock::Unscaled), seconds, 0.1);
        EXPECT_EQ(world.Log().Count(logged), 1);
    }
}

TEST(ApplicationIdentity, ANewRequestCancelsOnlyTheOneBefore) {
    TestWorld world;
    ScriptedBridge& bridge = Script(world, {});
    // A negative number of retries still gives one attempt, as the "after 1 attempts" in the log
    // shows.
    const auto first = ApplicationIdentity::RequestAsync({.RetryAttempts = -3});
    const auto second = ApplicationIdentity::RequestAsync({.RetryAttempts = 0});
    world.Step(3);
    // The cancelled request does not fail: it falls back to the device's identity like one whose
    // attempts have run out.
    EXPECT_EQ(first.GetResult().Result(), "test-device");
    EXPECT_EQ(world.Log().Count("after 1 attempts:\n\n(1) Operation cancelled"), 1);
    ASSERT_FALSE(second.IsCompleted());

    // Index 1 is the callback of the second request; index 0 belongs to the cancelled one.
    bridge.callbacks.at(1)->Invoke("onSuccess", "abc");
    world.Step();
    EXPECT_EQ(second.GetResult().Result(), "abc");
}

TEST(ApplicationIdentity, TakesAnAnswerThatAnotherThreadGivesWhileTheMainThreadPolls) {
    TestWorld world;
    ScriptedBridge& bridge = Script(world, {});
    // The hour keeps the request's own timeout out of the way while the loop steps up to 5,000
    // frames.
    const auto request = ApplicationIdentity::RequestAsync({.Timeout = std::chrono::hours(1)});
    world.Step();
    ASSERT_FALSE(request.IsCompleted());

    std::thread provider([callback = bridge.callbacks.at(0)] { callback->Invoke("onSuccess", "abc"); });
    for (int frame = 0; frame < 5'000 && !request.IsCompleted(); ++frame) {
        world.Step();
        std::this_thread::sleep_for(1ms);
    }
    // Joined before the assertion, because a failing ASSERT returns from the test, and destroying
    // a thread that is still joinable ends the process.
    provider.join();
    ASSERT_TRUE(request.IsCompleted());
    EXPECT_EQ(request.GetResult(), IdentityResult("abc"));
}

TEST(ApplicationIdentity, AnAnswerAfterShutdownIsDropped) {
    TestWorld world;
    ScriptedBridge& bridge = Script(world, {});
    Detach(ApplicationIdentity::RequestAsync());
    // A copy of the shared pointer, so the callback can still be invoked after the restart without
    // going through the old bridge.
    const auto callback = bridge.callbacks.at(0);
    world.Restart();

    Script(world, {});
    const auto request = ApplicationIdentity::RequestAsync();
    // Joining at once makes sure that the late answer has been given before the frames in which
    // the new request could wrongly take it.
    std::thread([&] { callback->Invoke("onSuccess", "late"); }).join();
    world.Step(3);
    EXPECT_FALSE(request.IsCompleted());
}

TEST(ApplicationIdentity, AnIdentifierNeedsMoreThanZerosDashesAndBlanks) {
    // The last entry mixes zeros with a hyphen (U+2010), a horizontal bar (U+2015) and a no-break
    // space. U+2016 in the list below comes right after that range of dashes and already counts as
    // content.
    for (const char* id : {"", " \t\n", "00000000-0000-0000-0000-000000000000", "0\u2010 0\u2015\u00A0"}) {
        EXPECT_FALSE(AndroidIdentity::IsValid(id)) << id;
    }
    for (const char* id : {"00-01", "_", "\u2016"}) {
        EXPECT_TRUE(AndroidIdentity::IsValid(id)) << id;
    }
}

// The provider is bound after the restart and before the request. No frame is stepped before the
// result is read, so the answer has to come within the request itself.
std::string AskLocalProvider(TestWorld& world) {
    world.Restart();
    world.GetContainer().BindSingle<Sdk::LocalJavaBridge>();
    return ApplicationIdentity::RequestAsync().GetResult().Result();
}

TEST(ApplicationIdentity, TheLocalProviderKeepsOneIdentifierForEachInstallation) {
    std::vector<std::string> identifiers;
    // Each TestWorld plays one installation. The second question in a world comes after a restart,
    // so the identifier must have been stored to be the same.
    for (int installation = 0; installation < 2; ++installation) {
        TestWorld world;
        identifiers.push_back(AskLocalProvider(world));
        EXPECT_EQ(AskLocalProvider(world), identifiers.back());
    }
    EXPECT_NE(identifiers[0], identifiers[1]);
}

} // namespace

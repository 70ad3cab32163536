/*
 * Runs the consent flow of UserConsentManager from the terms window to the consent dialog, and
 * checks what is shown, stored and logged. The fixture restarts the world, binds a consent service
 * and then starts the flow, which reports its end through the finished flag. Preferences outlive a
 * restart, so a second launch in the same world meets the answers of the first. Launch uses the
 * local service with its real dialog, and LaunchScripted one whose start goes as the test chooses.
 * Settings are overridden before a launch, so that the flow is built from them.
 */
#include "Engine/Core/Fields.h"
#include "Engine/Core/Files.h"
#include "Engine/Core/Preferences.h"
#include "Engine/Core/Time.h"
#include "Sdk/Consent/LocalConsent.h"
#include "Services/Publisher/Consent/PlatformBridges.h"
#include "Services/Publisher/Consent/UserConsentManager.h"
#include "Support/Pointers.h"

#include <gmock/gmock.h>

#include <thread>

using namespace Engine;
using namespace Testing;
using Sdk::IConsentSdk;
using testing::HasSubstr;
using Vexa::UserConsentManager;

namespace {

/// A service that answers its initialisation as the test has told it to.
struct ScriptedConsent final : IConsentSdk {
    // The order matters, because Initialize compares the values. Those after Error count as
    // initialized, and those after NoStatus also report a ready status. NoStatus itself is
    // therefore initialized but calls neither callback, and Silent does nothing at all.
    enum class Start { Silent, Error, NoStatus, NothingToCollect, Collect };

    void Configure(const Sdk::ConsentOptions& value) override { options = value; }
    void SubscribeToMediation(std::function<void(const std::vector<Sdk::MediatedConsent>&)>) override {}
    void NameSceneObject() override {}
    void Initialize(std::function<void(const Sdk::ConsentReadyStatus&)> onReady, ErrorHandler onError) override {
        initialized = start > Start::Error;
        if (start == Start::Error) {
            onError("down");
        } else if (start > Start::NoStatus) {
            // The first field tells whether consent should be collected, so it is true for Collect
            // and false for NothingToCollect.
            onReady({start == Start::Collect, "EU", "FR", {{"ads"}}});
        }
    }
    bool IsInitialized() const override { return initialized; }
    // Throws in place of opening a dialog, so a flow that gets this far shows how it deals with a
    // step that fails.
    void ShowFirstLayer(std::function<void(const Sdk::ConsentResponse&)>) override { throw IOException("no dialog"); }
    void ClearUserSession(std::function<void()>, ErrorHandler onError) override { onError("offline"); }
    std::vector<Sdk::ServiceConsent> Consents() const override { return {}; }

    Start start = Start::Silent;
    bool initialized = false;
    // Kept from Configure so that a test can check which ruleset the service was given.
    Sdk::ConsentOptions options;
};

REGISTER_TYPE(ScriptedConsent, IConsentSdk);

using enum ScriptedConsent::Start;

struct ConsentFlow : testing::Test {
    static UserConsentManager& Manager() { return UserConsentManager::Instance(); }
    IConsentSdk& Service() { return world.GetContainer().Resolve<IConsentSdk>(); }

    // The flag is cleared first, because the flow may end within StartFlow. The task is detached,
    // so an exception in the flow turns up among the world's logged exceptions and leaves finished
    // false.
    void Start() {
        finished = false;
        Detach(Manager().StartFlow([this] { finished = true; }));
    }

    /// Launches anew with the local service, and runs until the flow waits or has ended.
    void Launch() {
        world.Restart();
        // Bound after the restart and before Start, since the flow needs the service as soon as it
        // runs.
        world.GetContainer().BindNewComponent<Sdk::LocalConsent>("");
        Start();
        world.Step(5);
    }

    /// Launches anew with the terms accepted.
    ScriptedConsent& LaunchScripted(ScriptedConsent::Start start) {
        world.Restart();
        // The key under which accepted terms are stored. With it set, the flow passes the terms
        // step and goes on to the service.
        Preferences::Current().SetInt("cons", 1);
        world.GetContainer().BindSingle<ScriptedConsent>();
        auto& service = world.GetContainer().Resolve<ScriptedConsent>();
        // Has to be set before Start, because Initialize answers according to it and would
        // otherwise stay silent.
        service.start = start;
        Start();
        return service;
    }

    void Tap(std::string_view button) {
        // The frames after the tap give the window time to close and the flow time to move on
        // before the test looks.
        Finger(world).Tap(button);
        world.Step(2);
    }

    // Copies the shipped settings under another name and writes settings that extend the copy, so
    // whatever the members leave out keeps its shipped value. The members are raw JSON and at
    // least one is needed, as the comma before them is already written.
    void OverrideSettings(const std::string& members) {
        world.WriteAsset("Shipped.json", Files::Read(SourceFolder() / "assets/UserConsentSettings.json"));
        world.WriteAsset("UserConsentSettings.json", R"({"extends": "Shipped", )" + members + "}");
    }

    // Reads the file and not the preferences in memory, so it shows what the next launch will
    // find.
    std::string Saved() const { return world.Data().Read("Preferences.json"); }

    TestWorld world;
    bool finished = false;
};

TEST_F(ConsentFlow, AsksForTheTermsAndThenForConsentOnceForEachInstallation) {
    Launch();
    // The terms have no time limit, and the consent dialog does not appear until they are
    // accepted.
    world.RunFor(30);
    EXPECT_FALSE(FindObject("ConsentDialog"));
    EXPECT_FALSE(Manager().NeedShowCmpButton());
    Tap("TermsWindow/Panel/Accept");
    EXPECT_FALSE(FindObject("TermsWindow"));
    EXPECT_THAT(Saved(), testing::AllOf(HasSubstr(R"("cons": 1)"), HasSubstr(R"("consver": "5.6.0")")));

    // A player who leaves now is asked only what is still open.
    Launch();
    EXPECT_FALSE(FindObject("TermsWindow"));
    // Longer than the 20 seconds after which the flow gives up on a silent service: once the
    // dialog is open, it waits for the player.
    world.RunFor(30);
    EXPECT_FALSE(finished);
    EXPECT_FALSE(Service().Refuses(IConsentSdk::AD_SERVICE_ID));
    Tap("ConsentDialog/Panel/Refuse");
    EXPECT_TRUE(finished);
    EXPECT_FALSE(FindObject("ConsentDialog"));
    EXPECT_EQ(Manager().Context().CmpConsents, Service().Consents());
    EXPECT_EQ(world.Log().Count("[Ostrel User Consent Manager] AttStep is skipped!"), 1);
    EXPECT_EQ(world.Log().Count("Applied to: Ad mediation with id ad-mediation."), 1);
    EXPECT_THAT(Saved(), testing::AllOf(HasSubstr(R"("conscmp": 1)"), HasSubstr(R"("ConsentSdk.Answer": "refused")")));

    world.Restart();
    // A stored answer is not enough for the button, which appears after the flow has run in this
    // launch.
    EXPECT_FALSE(Manager().NeedShowCmpButton());
    Launch();
    EXPECT_TRUE(finished);
    EXPECT_TRUE(Manager().NeedShowCmpButton());
    EXPECT_TRUE(Service().Refuses(IConsentSdk::AD_SERVICE_ID));

    // Takes back the terms as well as the consent, so the next launch starts again from the terms
    // window.
    Manager().RemoveConsent();
    EXPECT_FALSE(Manager().GdprConsent());
    EXPECT_TRUE(Manager().CmpIsReadyButNotShown());
    Launch();
    Tap("TermsWindow/Panel/Accept");
    EXPECT_TRUE(FindObject("ConsentDialog"));
}

TEST_F(ConsentFlow, ADoubleClickOnTheTermsDoesNotAnswerTheDialogBehindThem) {
    Launch();
    // Worked out before the first click, since that click closes the window the button belongs to.
    // The second click lands on the same spot, where the dialog has opened by then.
    const Vec2 upperLeftOfAccept = CentreOf("TermsWindow/Panel/Accept") + Vec2(-100, 45);
    for (int click = 0; click < 2; ++click) {
        Finger(world).Tap(upperLeftOfAccept);
        world.Step(5);
    }
    EXPECT_TRUE(FindObject("ConsentDialog"));
}

TEST_F(ConsentFlow, TheSettingsOpenOneDialogAtATimeAndChangeTheAnswer) {
    Launch();
    Tap("TermsWindow/Panel/Accept");
    Tap("ConsentDialog/Panel/Refuse");
    int changes = 0;
    // Added after the first refusal, so the two changes counted are those of the loop.
    const auto listening = Service().ConsentsChanged.Add([&] { ++changes; });

    // The stored answer is a refusal, so accepting first and refusing second makes each round
    // differ from the one before.
    for (const bool accept : {true, false}) {
        const Task<> shown = Manager().ShowCmpFromSettings();
        // While the first dialog is pending, a second call returns a completed task and logs a
        // warning, which gives the two warnings counted below.
        EXPECT_TRUE(Manager().ShowCmpFromSettings().IsCompleted());
        world.Step(3);
        EXPECT_FALSE(shown.IsCompleted());
        Tap(accept ? "ConsentDialog/Panel/Accept" : "ConsentDialog/Panel/Refuse");
        EXPECT_TRUE(shown.IsCompleted());
        EXPECT_EQ(Service().Refuses(IConsentSdk::AD_SERVICE_ID), !accept);
    }
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(world.Log().Count("Another instance of settings is showing, or preparing to show!"), 2);
}

TEST_F(ConsentFlow, GoesOnWhateverBecomesOfTheService) {
    struct Case {
        ScriptedConsent::Start start;
        bool online;
        double seconds;
        const char* logged;
    };
    // At 0.1 seconds a frame, the longest wait of 20 seconds takes about 200 frames. The tolerance
    // of 0.25 below allows for two of them.
    world.SetFrameTime(0.1f);
    for (const auto& [start, online, seconds, logged] : {
             Case{Silent, true, 20, "CMP step skipped because of timeout. Probably poor internet connection."},
             {Silent, false, 5, "CMP step waiting is set to 5, since there is no internet connection."},
             {Error, true, 0, "initialization error"},
             {NoStatus, true, 0, "CMP ready status not gained!"},
             {NothingToCollect, true, 0, "Waiting for init is complete. Should collect consent False geo is EU"},
         }) {
        SCOPED_TRACE(logged);
        // Set before the launch, because the flow starts there and shortens its wait from 20
        // seconds to 5 when there is no network.
        world.Host().machine.networkReachable = online;
        const ScriptedConsent& service = LaunchScripted(start);
        // The waits must end on unscaled time even though the game is paused.
        world.SetTimeScale(0);
        ASSERT_TRUE(world.RunUntil([&] { return finished; }, 30));
        EXPECT_NEAR(Time::Now(Clock::Unscaled), seconds, 0.25);
        EXPECT_EQ(world.Log().Count(logged), 1);
        EXPECT_EQ(service.options.rulesetId, "placeholder-ruleset-id");
        // A consent step that was skipped is not stored as answered, so a later launch can still
        // ask.
        EXPECT_FALSE(Preferences::Current().HasKey("conscmp"));
    }
}

TEST_F(ConsentFlow, AStepThatFailsEndsTheFlowButDoesNotLockTheSettings) {
    LaunchScripted(Collect);
    world.Step(5);
    EXPECT_FALSE(finished);
    EXPECT_THAT(world.Log().TakeExceptions(), testing::ElementsAre(HasSubstr("no dialog")));

    EXPECT_THROW(Manager().TryShowCmpIfNeverShown().GetResult(), IOException);
    EXPECT_THROW(Manager().ShowCmpFromSettings().GetResult(), IOException);
    // Called twice on purpose: if the failed call still counted as showing, this one would
    // complete quietly and not throw.
    EXPECT_THROW(Manager().ShowCmpFromSettings().GetResult(), IOException);

    // Set by hand, since the failing dialog stored no answer. The service reports an error when
    // its session is cleared, and the key must then stay.
    Preferences::Current().SetInt("conscmp", 1);
    Manager().RemoveConsent();
    EXPECT_TRUE(Preferences::Current().HasKey("conscmp"));
    EXPECT_EQ(world.Log().Count("Something got wrong while removing CMP consent. Details: offline"), 1);
}

TEST_F(ConsentFlow, WithoutARulesetTheServiceIsNeverStarted) {
    OverrideSettings(R"("consentServiceId": "")");
    const ScriptedConsent& service = LaunchScripted(Collect);
    // Just above the 20 seconds that the flow gives a service that does not answer.
    ASSERT_TRUE(world.RunUntil([&] { return finished; }, 21));
    // With Collect, a call to Initialize would have set this flag, so false proves that the call
    // was not made.
    EXPECT_FALSE(service.initialized);
    EXPECT_FALSE(Preferences::Current().HasKey("consver"));
    EXPECT_EQ(world.Log().TakeErrors().size(), 1u);
}

TEST_F(ConsentFlow, NeedsBothTheTermsStepAndTheConsentStep) {
    for (const std::string only : {"GdprStep", "CmpStep"}) {
        // Replaces the whole list of steps, for example with [{"class": "GdprStep"}], so the other
        // required step is missing.
        OverrideSettings(R"("steps": [{"class": ")" + only + R"("}])");
        world.Restart();
        // Manager is passed without being called, so that the matcher makes the call and catches
        // the exception.
        EXPECT_THAT(Manager, testing::ThrowsMessage<Exception>(HasSubstr(
                                 "UserConsentSettings.json: steps: the flow needs a GdprStep and a CmpStep")));
    }
}

TEST_F(ConsentFlow, TheDispatcherBringsAResultFromAnotherThreadOnce) {
    std::vector<bool> results;
    const auto dispatcher = world.Add<Vexa::SettingsCMPMainThreadCallbackDispatcher>();
    dispatcher->SetCallback([&](bool result) { results.push_back(result); });
    world.Step();
    // Joined at once, so the raw pointer stays valid for the thread and the result is in place
    // before the next frame.
    std::thread([target = dispatcher.Get()] { target->SetResult(true); }).join();
    // A second frame would show a callback that ran twice. The empty handle afterwards means that
    // the dispatcher is gone once it has delivered.
    world.Step(2);
    EXPECT_THAT(results, testing::ElementsAre(true));
    EXPECT_FALSE(dispatcher);
}

} // namespace

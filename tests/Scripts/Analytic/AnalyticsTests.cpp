/*
 * Runs the analytics services in a simulated game and compares what reaches the recording service,
 * the event journal and the saved record. Launch starts the world with the services bound to the
 * fixture's sdk and ads; a test then logs through AnalyticsManager or an adapter, and TakeCalls
 * empties the record so that the next check sees new calls only. Relaunch quits and starts again
 * on the same disk, which is how an interrupted ad is followed into the next run. The last two
 * tests do without Launch: one creates its adapter directly, the other checks plain text
 * conversion.
 */
#include "Engine/Core/Fields.h"
#include "Engine/Core/Preferences.h"
#include "Scripts/Analytic/Adapters/AppMetricaAdapter.h"
#include "Scripts/Analytic/Adapters/AppsFlyerAdapter.h"
#include "Scripts/Analytic/Adapters/FirebaseAnalyticsAdapter.h"
#include "Scripts/Analytic/AnalyticsManager.h"
#include "Scripts/Utility/StringExtension.h"
#include "Sdk/Analytics/LocalAnalytics.h"
#include "Sdk/Analytics/LocalAttribution.h"
#include "Services/Ads.ApplovinAdapter/AppLovinAdapter.h"
#include "Services/Ads/AdManager.h"
#include "Services/IntenetConnection/InternetConnectionManager.h"
#include "Services/SaveProgress/LocalJsonProgressContainer.h"
#include "Services/SaveProgress/ProgressManager.h"
#include "Support/ScriptedAds.h"
#include "Support/StartUp.h"

#include <gmock/gmock.h>

using namespace Engine;
using Game::Adapters::AppMetrica::AppMetricaAdapter;
using Game::Adapters::AppsFlyer::AppsFlyerAdapter;
using Game::Adapters::AppsFlyer::AppsFlyerCallbackListener;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

/// An analytics service that is activated when the test says so.
struct ScriptedAnalytics final : Sdk::IAnalyticsSdk {
    // Keeps the settings and nothing else. isActivated stays as the test set it, so a service that
    // was started but is not ready yet can be played.
    void Activate(const Sdk::AnalyticsSettings& value) override { settings = value; }
    bool IsActivated() const override { return isActivated; }
    std::string DeviceId() const override { return "device"; }
    void ResumeSession() override { calls.emplace_back("resume"); }
    void PauseSession() override { calls.emplace_back("pause"); }
    void ReportEvent(const std::string& name, const std::string& json) override { calls.push_back(name + " " + json); }
    void ReportError(const std::string& message, const std::string&) override { calls.push_back("error " + message); }
    void ReportUserProfile(const std::vector<Sdk::UserProfileUpdate>& profile) override {
        // Records the first attribute alone; at(0) throws on an empty profile.
        calls.push_back("profile " + profile.at(0).attribute);
    }
    void SendEventsBuffer() override { calls.emplace_back("send"); }

    bool isActivated = true;
    Sdk::AnalyticsSettings settings;
    std::vector<std::string> calls;
};

REGISTER_TYPE(ScriptedAnalytics, Sdk::IAnalyticsSdk);

struct AnalyticsTest : testing::Test {
    // The identity is stored before the services start because it has to arrive in the settings as
    // the user profile id. sdk and ads are bound as instances so that the test keeps hold of the
    // objects the services talk to.
    void Launch() {
        using namespace Trelvik::SaveProgress;
        world.Restart();
        Preferences::Current().SetString("ApplicationIdentity", "player-7");
        Container& container = world.GetContainer();
        container.BindInstance(sdk);
        container.BindInstance(ads);
        container.BindNewComponent<AppsFlyerCallbackListener>("AppsFlyerCallbackListener");
        Testing::StartServices<Sdk::EventJournal, Sdk::LocalAttribution, LocalJsonProgressContainer, ProgressManager,
                               Trelvik::IntenetConnection::InternetConnectionManager, AppMetricaAdapter,
                               AppsFlyerAdapter, AnalyticsManager, Trelvik::Ads::ApplovinAdapter::AppLovinAdapter,
                               Trelvik::Ads::AdManager>(world, R"(
            {"class": "AppMetricaConfig", "ApiKey": "key", "ForcedEvents": ["level_finish"]},
            {"class": "AppsFlyerConfig"}, {"class": "AppLovinConfig"}, {"class": "AdManagerConfig"})");
        world.Step(3);
    }
    void Relaunch() {
        world.Quit();
        // Cleared after Quit, so that a call made while quitting does not count for the next run.
        // The ads are replaced because the old object may still be in the middle of one.
        sdk->calls.clear();
        ads = std::make_shared<Testing::ScriptedAds>();
        Launch();
    }

    template <class Service>
    Service& Get() {
        return world.GetContainer().Resolve<Service>();
    }
    std::vector<std::string> TakeCalls() const { return std::exchange(sdk->calls, {}); }
    /// As the disk holds it at the end of the frame.
    std::string PendingAd() {
        world.Step();
        const Json record = Json::Parse(world.Data().Read("Saves/AnalyticsManager.json"));
        const Json* pending = record.Find("AdSavedData");
        // AdSavedData is JSON kept as text, and "" stands for no pending ad. A missing key
        // therefore throws instead of passing for an empty one.
        return pending ? pending->Text() : throw KeyNotFoundException("The saved record has no AdSavedData");
    }

    Testing::TestWorld world;
    std::shared_ptr<ScriptedAnalytics> sdk = std::make_shared<ScriptedAnalytics>();
    std::shared_ptr<Testing::ScriptedAds> ads = std::make_shared<Testing::ScriptedAds>();
};

TEST_F(AnalyticsTest, SendsEachEventWithItsParametersInOrderAndForcesTheListedOnes) {
    Launch();
    EXPECT_EQ(std::tie(sdk->settings.apiKey, sdk->settings.userProfileId, sdk->settings.sessionTimeoutSeconds),
              std::tuple("key", "player-7", 300u));
    auto& analytics = Get<AnalyticsManager>();
    analytics.LogStartLevelEvent(12, 3);
    analytics.LogFinishLevelEvent(12, 3, "lose", 47, 63);
    analytics.LogUnitPurchaseEvent(ActorTypes::Bomb, 4, 12);
    Get<Trelvik::Ads::IAdManager>().ShowInterstitial("win", nullptr, nullptr);
    ads->End(Testing::AdOutcome::Watched);

    const auto adEvent = [](const std::string& step, const std::string& result) {
        return "video_ads_" + step + R"( {"ad_type":"interstitial","placement":"win","result":")" + result +
               R"(","connection":true})";
    };
    // "send" follows level_finish alone, because only that name is listed in ForcedEvents.
    EXPECT_THAT(TakeCalls(),
                ElementsAre("resume", R"(level_start {"level_number":12,"level_name":"12_level","level_count":3})",
                            R"(level_finish {"level_number":12,"level_name":"12_level","level_count":3,)"
                            R"("result":"lose","time":47,"progress":63})",
                            "send", R"(unit_purchase {"unit_type":"bomb","purchase_count":4,"level_number":12})",
                            adEvent("available", "success"), adEvent("started", "start"), adEvent("watch", "watched")));
    EXPECT_EQ(PendingAd(), "");
}

TEST_F(AnalyticsTest, LeavingDuringAnAdIsReportedOnceByTheNextRun) {
    Launch();
    Get<Trelvik::Ads::IAdManager>().ShowRewarded("result_window_claim", nullptr, nullptr, nullptr);
    // The result is saved as "leave" while the ad is still showing, so a run that ends at this
    // point has the outcome on disk already.
    EXPECT_EQ(PendingAd(),
              R"({"Type":"rewarded","Placement":"result_window_claim","Result":"leave","IsInternetConnected":true})");

    Relaunch();
    // The leftover event is reported even before the session resumes. The second Relaunch below
    // shows that it is not reported again.
    EXPECT_THAT(TakeCalls(), ElementsAre(R"(video_ads_watch {"ad_type":"rewarded","placement":"result_window_claim",)"
                                         R"("result":"leave","connection":true})",
                                         "resume"));
    EXPECT_EQ(PendingAd(), "");
    Relaunch();
    EXPECT_THAT(TakeCalls(), ElementsAre("resume"));
}

TEST_F(AnalyticsTest, AnUnreadablePendingAdIsLoggedAndCleared) {
    // The first text breaks off inside the object; the second is valid JSON but a list. Either one
    // gives a single logged error, and the start goes on to "resume".
    for (const char* record : {R"({"AdSavedData": "{\"Type\":"})", R"({"AdSavedData": "[]"})"}) {
        world.Data().Write("Saves/AnalyticsManager.json", record);
        Relaunch();
        EXPECT_THAT(TakeCalls(), ElementsAre("resume"));
        EXPECT_THAT(world.Log().TakeErrors(), ElementsAre(HasSubstr("interrupted ad")));
        EXPECT_EQ(PendingAd(), "");
    }
}

TEST_F(AnalyticsTest, TheQueuesDrainInOrderAndOneAFrameWheneverTheServiceIsActivated) {
    sdk->isActivated = false;
    Launch();
    auto& adapter = Get<AppMetricaAdapter>();
    const auto report = [&](const char* name) { adapter.ReportEvent(name, Json::Object()); };
    TakeCalls();

    // The second round shows that queueing also works after the service has been active once, not
    // just before its first activation.
    for (int outage = 0; outage < 2; ++outage) {
        sdk->isActivated = false;
        adapter.ReportUserProfile({"age", 9});
        adapter.ReportUserProfile({"rank", 2});
        report("first");
        report("level_finish");
        world.RunFor(1);
        sdk->isActivated = true;
        // The service is ready, but "first" and "level_finish" are still waiting. Sent directly,
        // "third" would overtake them, so it joins the queue.
        report("third");
        EXPECT_THAT(TakeCalls(), IsEmpty());

        // A frame takes one entry from the profiles and one from the events. The order between the
        // two is left open, hence the unordered match.
        for (const auto& calls : {std::vector<std::string>{"profile age", "first {}"},
                                  {"profile rank", "level_finish {}", "send"},
                                  {"third {}"}}) {
            world.Step();
            EXPECT_THAT(TakeCalls(), testing::UnorderedElementsAreArray(calls));
        }
        // With nothing left waiting, an event goes out at once instead of with the next frame.
        report("direct");
        EXPECT_THAT(TakeCalls(), ElementsAre("direct {}"));
    }
}

TEST_F(AnalyticsTest, OnlyLoggedExceptionsAreReportedAsErrors) {
    Launch();
    Log::Error("No connection");
    Log::Exception(IOException("broken"));
    world.Log().TakeExceptions();
    // The plain error leaves no call behind; the exception is sent as its type name and message.
    EXPECT_THAT(TakeCalls(), ElementsAre("resume", "error Engine::IOException: broken"));
}

TEST_F(AnalyticsTest, RevenueGoesToTheAttributionServiceAlone) {
    Launch();
    TakeCalls();
    // A negative revenue is counted as 0. The network is put in lower case in both the log and the
    // journal, the placement only in the journal.
    Get<AnalyticsManager>().TrackAdRevenueEvent("id", -1, "Some_Net", "Unit", "Result_Window", "Rewarded");
    Get<AppsFlyerAdapter>().LogPurchase("gems", "EUR", "1.99", "t1", "{}", "signed", "public");
    // Quitting comes first, so the empty check below also covers calls made on the way out.
    world.Quit();

    EXPECT_THAT(TakeCalls(), IsEmpty());
    EXPECT_EQ(world.Log().Count("Network Name: some_net,\nMediation Network: applovin_max,\nRevenue: 0,\n"
                                "Ad Type: Rewarded,\nAd Unit: Unit,\nPlacement: Result_Window"),
              1);
    EXPECT_THAT(
        world.Data().Read("Analytics/events.jsonl"),
        testing::StartsWith(R"({"name":"ad_revenue","parameters":{"ad_unit":"Unit","ad_type":"Rewarded",)"
                            R"("placement":"result_window","user":"player-7","monetization_network":"some_net",)"
                            R"("mediation_network":"applovin_max","currency":"USD","revenue":0.0}})"
                            "\n"
                            R"({"name":"purchase","parameters":{"user":"player-7","price":"1.99","currency":"EUR",)"));
}

TEST_F(AnalyticsTest, TheSecondAdapterKeepsNumbersAndTurnsTheRestIntoText) {
    world.GetContainer().BindSingle<Sdk::EventJournal>();
    world.GetContainer().BindSingle<Sdk::LocalAnalytics>();
    const auto adapter = world.GetContainer().Create<Analytic::Adapters::FirebaseAnalyticsAdapter>();
    // Numbers keep their form, 3 and 2.0, while true becomes the text "True". The null Json of the
    // next call still gives an event, with empty parameters.
    adapter->ReportEvent("mixed", Json::Parse(R"({"n": 3, "x": 2.0, "on": true, "s": "text"})"));
    adapter->ReportEvent("bare", Json());
    world.Quit();
    EXPECT_EQ(world.Data().Read("Analytics/events.jsonl"),
              R"({"name":"mixed","parameters":{"n":3,"x":2.0,"on":"True","s":"text"}})"
              "\n"
              R"({"name":"bare","parameters":{}})"
              "\n");
}

TEST(StringExtension, SnakeCaseBreaksBeforeACapitalThatBeginsAWord) {
    // HTMLParser breaks before the P, which a small letter follows, and not inside HTML. In _PlanB
    // the leading underscore is dropped, and the closing B, with no small letter after it, stays
    // joined.
    for (const auto& [name, snake] : {std::pair{"Bonko", "bonko"},
                                      {"ActorType", "actor_type"},
                                      {"HTMLParser", "html_parser"},
                                      {"_PlanB", "planb"}}) {
        EXPECT_EQ(StringExtension::ToSnakeCase(name), snake);
    }
}

} // namespace

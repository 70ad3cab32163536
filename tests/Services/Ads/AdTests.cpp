/*
 * Runs the ad manager and the AppLovin adapter together over a scripted ad service, and checks
 * what they report, call and load. The world binds the scripted service, a noting analytics and a
 * switchable connection before it starts the two services, so these work with the doubles. A test
 * shows ads through the manager, ends them or answers loads through the script, and compares two
 * lists: the analytics steps, which the callbacks share, and the calls that reached the service.
 * Both lists are emptied when taken, so a check covers just what happened since the last one.
 */
#include "Engine/Core/Build.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Time.h"
#include "Engine/Widgets/Canvas.h"
#include "Services/Ads.ApplovinAdapter/AppLovinAdapter.h"
#include "Services/Ads/AdManager.h"
#include "Support/Pointers.h"
#include "Support/ScriptedAds.h"
#include "Support/StartUp.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Trelvik;
using namespace Trelvik::Ads;
using Sdk::AdFormat;
using Testing::AdOutcome;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Steps = std::vector<std::string>;

// Writes each report as one line of text, its name and then its values. The tests' callbacks note
// their steps here too, which is what lets a test check that a report came before a callback.
struct NotingAnalytics final : IAdAnalytics {
    // The values are appended in order, each after a space: "started" with rewarded, shop, start
    // and true becomes "started rewarded shop start true". Without values the step is the bare
    // name.
    template <class... Values>
    void Note(std::string step, const Values&... values) {
        ((step += fmt::format(" {}", values)), ...);
        steps.push_back(step);
    }

    void ReportVideoAdsAvailable(Text type, Text place, Text result, bool online) override {
        Note("available", type, place, result, online);
    }
    void ReportVideoAdsStarted(Text type, Text place, Text result, bool online) override {
        Note("started", type, place, result, online);
    }
    void ReportVideoAdsWatch(Text type, Text place, Text result, bool online) override {
        Note("watch", type, place, result, online);
    }
    void SaveAdData(Text type, Text place, Text result, bool online) override {
        // Comes before the note, so on a full disk neither a "save" nor a "clear" step appears.
        Store();
        Note("save", type, place, result, online);
    }
    void ClearAdData() override {
        Store();
        Note("clear");
    }
    void TryReportSaveAdData() override {}
    void LogAdRevenueEvent(Text unit, Text network, double revenue, Text currency, Text country) override {
        Note("revenue", unit, network, revenue, currency, country);
    }
    void LogAdImpressionEvent(Text platform, Text unit, Text network, Text format, double revenue,
                              Text currency) override {
        Note("impression", platform, unit, network, format, revenue, currency);
    }
    void TrackAdRevenueEvent(Text platform, double revenue, Text network, Text unit, Text place, Text type) override {
        Note("track", platform, revenue, network, unit, place, type);
    }

    void Store() const {
        if (isDiskFull) {
            throw IOException("The disk is full");
        }
    }

    Steps steps;
    bool isDiskFull = false;
};

// Switching the flag raises no event; the new state is seen by whoever asks next.
struct SwitchedConnection final : IntenetConnection::IInternetConnectionManager {
    bool IsConnected() const override { return connected; }
    DisposableActions::DisposableAction<>& ConnectionStateChanged() override { return changed; }

    bool connected = true;
    DisposableActions::DisposableAction<> changed;
};

REGISTER_TYPE(NotingAnalytics, IAdAnalytics);
REGISTER_TYPE(SwitchedConnection, IntenetConnection::IInternetConnectionManager);

/// The ad manager and the adapter, over a scripted service.
struct AdWorld : Testing::TestWorld {
    // When the service does not answer at once, the test itself has to say that it is initialized
    // and how each load ends.
    explicit AdWorld(bool answersAtOnce = true, bool hasBanner = false) {
        sdk->answersAtOnce = answersAtOnce;
        GetContainer().BindInstance(sdk);
        GetContainer().BindInstance(analytics);
        GetContainer().BindInstance(connection);
        WriteAsset("Spinner.json", R"({"components": {"RectTransform": {}, "Canvas": {}}})");
        // The doubled braces are literal ones for the formatter; the single pair takes hasBanner.
        Testing::StartServices<ApplovinAdapter::AppLovinAdapter, AdManager>(*this, fmt::format(R"(
            {{"class": "AdManagerConfig", "isShowRewardLoadingCanvas": true, "rewardLoadingCanvasTemplate": "Spinner"}},
            {{"class": "AppLovinConfig", "_androidRewardedIdentifier": "r", "_androidInterstitialIdentifier": "i",
              "_androidBannerIdentifier": "b", "isEnabledBannerAndroid": {}}})",
                                                                                               hasBanner));
        ads = &GetContainer().Resolve<IAdManager>();
    }

    // The delegate holds a plain pointer and keeps nothing alive, so it must not be called after
    // the analytics is gone.
    Delegate<> Noting(const char* step) const {
        return [analytics = analytics.get(), step] { analytics->Note(step); };
    }
    // An interstitial has no callback for being skipped, only for success and failure.
    void Show(AdFormat format) const {
        format == AdFormat::Rewarded ? ads->ShowRewarded("shop", Noting("success"), Noting("skipped"), Noting("failed"))
                                     : ads->ShowInterstitial("shop", Noting("success"), Noting("failed"));
    }
    Steps TakeSteps() const { return std::exchange(analytics->steps, {}); }
    Steps TakeCalls() const { return std::exchange(sdk->calls, {}); }

    // Makes one frame as long as the time that is missing, so a jump from 100 to 200 is a single
    // frame of 100 seconds. The target must lie ahead of the present time.
    void JumpTo(double unscaledSeconds) {
        SetFrameTime(static_cast<float>(unscaledSeconds - Time::Now(Clock::Unscaled)));
        Step();
    }

    const std::shared_ptr<Testing::ScriptedAds> sdk = std::make_shared<Testing::ScriptedAds>();
    const std::shared_ptr<NotingAnalytics> analytics = std::make_shared<NotingAnalytics>();
    const std::shared_ptr<SwitchedConnection> connection = std::make_shared<SwitchedConnection>();
    IAdManager* ads;
};

TEST(AdManager, ReportsEachStepOfEachOutcomeBeforeItsCallback) {
    struct Case {
        AdFormat format;
        AdOutcome outcome;
        Steps ending;
    };
    AdWorld world;
    // The manager raises this for a rewarded ad that was clicked or watched, after the success
    // callback; the skipped and failed endings have no "shown".
    AddListener(world.ads->RewardedAdShown(), world.Noting("shown"));
    for (const auto& [format, outcome, ending] : {
             Case{AdFormat::Rewarded,
                  AdOutcome::Clicked,
                  {"watch rewarded shop clicked false", "clear", "success", "shown"}},
             {AdFormat::Rewarded,
              AdOutcome::Watched,
              {"watch rewarded shop watched false", "clear", "success", "shown"}},
             {AdFormat::Rewarded, AdOutcome::Skipped, {"watch rewarded shop cancelled false", "clear", "skipped"}},
             {AdFormat::Rewarded, AdOutcome::Failed, {"watch rewarded shop failed false", "clear", "failed"}},
             {AdFormat::Interstitial,
              AdOutcome::Clicked,
              {"watch interstitial shop clicked false", "clear", "success"}},
             {AdFormat::Interstitial,
              AdOutcome::Watched,
              {"watch interstitial shop watched false", "clear", "success"}},
             {AdFormat::Interstitial, AdOutcome::Failed, {"watch interstitial shop failed false", "clear", "failed"}},
         }) {
        SCOPED_TRACE(ending[0]);
        const bool isRewarded = format == AdFormat::Rewarded;
        const std::string ad = isRewarded ? "rewarded shop" : "interstitial shop";
        const std::string unit = isRewarded ? "Rewarded r" : "Interstitial i";
        // Drops the calls made so far, such as the loads at the start, so that the check below
        // sees one show and one load.
        world.TakeCalls();
        world.connection->connected = true;
        world.Show(format);
        EXPECT_THAT(world.TakeSteps(), ElementsAre("available " + ad + " success true", "started " + ad + " start true",
                                                   "save " + ad + " leave true"));
        EXPECT_TRUE(world.ads->IsShowing());
        // The ad on screen no longer counts as ready, and neither format can be shown over it.
        EXPECT_FALSE(world.ads->IsRewardedReady() || world.ads->IsInterstitialReady());
        const SceneObject* spinner = Testing::FindObject("Spinner");
        // The loading canvas belongs to rewarded ads alone. Its asset sets no sort order, so the
        // 10 is given to it when it is shown.
        EXPECT_EQ(spinner && spinner->RequireComponent<Canvas>().SortOrder() == 10, isRewarded);

        // Cut while the ad is on screen: the reports before it say true and the one after it
        // false, so the connection has to be asked anew for each report.
        world.connection->connected = false;
        world.sdk->End(outcome);
        world.Step();
        EXPECT_EQ(world.TakeSteps(), ending);
        // The next ad is loaded as soon as this one is over, after a failed display as well.
        EXPECT_THAT(world.TakeCalls(), ElementsAre("Show " + unit, "Load " + unit));
        EXPECT_FALSE(Testing::FindObject("Spinner"));
    }
    EXPECT_THAT(world.Log().TakeErrors(), ElementsAre(R"("Rewarded ad display failed. Info:\nbroken")",
                                                      R"("Interstitial ad display failed. Info:\nbroken")"));
}

TEST(AdManager, AnAdThatCannotBeHadFailsAtOnce) {
    AdWorld world(false);
    // The first round runs before the service is initialized, the second when it is but its loads
    // are still unanswered. Both must fail without waiting.
    for (const bool initialized : {false, true}) {
        if (initialized) {
            world.sdk->Initialized.Invoke();
        }
        world.Show(AdFormat::Rewarded);
        world.Show(AdFormat::Interstitial);
        EXPECT_THAT(world.TakeSteps(), ElementsAre("available rewarded shop not_available true", "failed",
                                                   "available interstitial shop not_available true", "failed"));
    }
    // The cooldown also counts from the start, before there has been an interstitial. Nothing is
    // loaded here either, so the result shows that the cooldown is reported ahead of the missing
    // ad.
    world.ads->SetInterstitialCooldowns(30, 0);
    world.Show(AdFormat::Interstitial);
    EXPECT_THAT(world.TakeSteps(), ElementsAre("available interstitial shop not_available_cd true", "failed"));

    // A disabled format fails without an "available" report. The second call has no callbacks to
    // tell, which the manager must bear; hence the single step.
    world.ads->SetInterstitialEnabled(false);
    world.Show(AdFormat::Interstitial);
    world.ads->ShowInterstitial("shop", nullptr, nullptr);
    EXPECT_THAT(world.TakeSteps(), ElementsAre("failed"));
}

TEST(AdManager, KeepsTheInterstitialCooldownsInUnscaledTime) {
    struct Ad {
        double at;
        AdFormat format;
        AdOutcome outcome;
    };
    struct Case {
        std::vector<Ad> ads;
        float afterReward;
        double nextInterstitial;
    };
    const Ad interstitial{100, AdFormat::Interstitial, AdOutcome::Watched};
    // The later of two limits holds: 30 seconds after the last interstitial, or after the start,
    // and 50 after a watched rewarded ad. With ads at 100 and 200 these are 130 and 250, so 250
    // counts. A failed interstitial starts its cooldown too, while a skipped or failed rewarded ad
    // starts none. With no wait after a reward, the limits are 110 and 130, so 130 stays.
    for (const auto& [ads, afterReward, nextInterstitial] : {
             Case{{}, -1, 30},
             {{{100, AdFormat::Interstitial, AdOutcome::Failed}}, -1, 130},
             {{interstitial, {200, AdFormat::Rewarded, AdOutcome::Watched}}, -1, 250},
             {{interstitial, {110, AdFormat::Rewarded, AdOutcome::Skipped}}, -1, 130},
             {{interstitial, {110, AdFormat::Rewarded, AdOutcome::Failed}}, -1, 130},
             {{interstitial, {110, AdFormat::Rewarded, AdOutcome::Watched}}, 0, 130},
         }) {
        AdWorld world;
        world.SetTimeScale(0);
        world.ads->SetInterstitialCooldowns(30, 50);
        // A negative value leaves that cooldown as it was: the 30 stays in each case, and the 50
        // wherever afterReward is -1.
        world.ads->SetInterstitialCooldowns(-1, afterReward);
        for (const Ad& ad : ads) {
            world.JumpTo(ad.at);
            world.Show(ad.format);
            world.sdk->End(ad.outcome);
        }
        // The try just before the limit must be refused, and must not start the cooldown again, or
        // the one just after it would fail too.
        for (const double offset : {-0.01, 0.01}) {
            world.JumpTo(nextInterstitial + offset);
            world.Show(AdFormat::Interstitial);
            EXPECT_EQ(world.sdk->IsShowing(), offset > 0) << nextInterstitial;
        }
    }
}

TEST(AdManager, ACallbackMayShowTheNextAd) {
    AdWorld world;
    // The manager has to be done with the first ad before it calls back, since the callback shows
    // the next one while the first End is still running. The rewarded callback notes nothing
    // itself, so the last "success" is the interstitial's.
    world.ads->ShowRewarded(
        "first", [&] { world.Show(AdFormat::Interstitial); }, nullptr, nullptr);
    world.sdk->End(AdOutcome::Watched);
    world.sdk->End(AdOutcome::Watched);
    EXPECT_EQ(world.TakeSteps().back(), "success");
}

TEST(AdManager, ThePlayerGetsTheAdAndItsRewardOnAFullDisk) {
    AdWorld world;
    world.analytics->isDiskFull = true;
    world.Show(AdFormat::Rewarded);
    world.sdk->End(AdOutcome::Watched);
    EXPECT_EQ(world.TakeSteps().back(), "success");
    // One exception from saving the ad's data and one from clearing it; both are logged, and
    // neither keeps the reward from the player.
    EXPECT_EQ(world.Log().TakeExceptions().size(), 2);
}

TEST(AdManager, ReportsRevenueInDollarsAndNeverBelowZero) {
    const AdWorld world;
    for (const auto& [format, paid, reported] :
         {std::tuple<AdFormat, double, std::string>{AdFormat::Rewarded, 0.25, "0.25"},
          {AdFormat::Interstitial, -0.5, "0"},
          {AdFormat::Banner, 2, "2"}}) {
        // No ad is shown here: the three reports hang on the service's payment event alone, and
        // banners are covered by it as well.
        world.sdk->EventsOf(format).RevenuePaid.Invoke({paid, "unit", "net", "format", "place"});
        EXPECT_THAT(world.TakeSteps(), ElementsAre("revenue unit net " + reported + " USD NZ",
                                                   "impression Applovin unit net format " + reported + " USD",
                                                   "track Applovin MAX " + reported + " net unit place format"));
    }
}

TEST(AppLovinAdapter, RetriesEachFailedLoadAfterTwoSecondsOfRealTimeForAsLongAsItTakes) {
    AdWorld world(false);
    // The retry keeps to real time, so that no time scale of the game holds the next ad back.
    world.SetTimeScale(0);
    EXPECT_EQ(world.sdk->isCreativeDebuggerEnabled, IS_DEBUG_BUILD);
    std::vector<bool> readiness;
    AddListener(world.ads->RewardedStateChanged(), [&] { readiness.push_back(world.ads->IsRewardedReady()); });
    world.sdk->Initialized.Invoke();
    // Hearing twice that the service is ready must not load the ads twice.
    world.sdk->Initialized.Invoke();
    EXPECT_THAT(world.TakeCalls(), ElementsAre("Load Rewarded r", "Load Interstitial i"));

    // The two formats keep separate timers. Rewarded fails at 0 seconds and interstitial at 1; at
    // 1.9 nothing has been called, at 2.1 rewarded loads again, and at 3.1 interstitial does.
    // Three rounds with the same times show that the wait does not grow.
    for (int round = 0; round < 3; ++round) {
        world.sdk->FailLoading(AdFormat::Rewarded);
        world.RunFor(1);
        world.sdk->FailLoading(AdFormat::Interstitial);
        world.RunFor(0.9f);
        EXPECT_THAT(world.TakeCalls(), IsEmpty());
        world.RunFor(0.2f);
        EXPECT_THAT(world.TakeCalls(), ElementsAre("Load Rewarded r"));
        world.RunFor(1);
        EXPECT_THAT(world.TakeCalls(), ElementsAre("Load Interstitial i"));
        EXPECT_THAT(world.Log().TakeErrors(), ElementsAre(R"("Rewarded ad load failed. Info:\nno fill")",
                                                          R"("Interstitial ad load failed. Info:\nno fill")"));
    }
    world.sdk->FinishLoading(AdFormat::Rewarded);
    world.Show(AdFormat::Rewarded);
    // The state event came once when the ad was loaded and once when it was shown; the failed
    // loads in between raised none.
    EXPECT_THAT(readiness, ElementsAre(true, false));
}

TEST(AppLovinAdapter, ShowsABannerOnlyWhileItIsEnabled) {
    AdWorld world(false, true);
    const Steps loading{"CreateBanner b", "SetBannerWidth b 202.5", "SetBannerBackgroundColor b 1 1 1 1",
                        "Load Banner b"};
    world.sdk->Initialized.Invoke();
    // Rewarded and interstitial ads load at the same moment, so the banner's calls are only some
    // of those made.
    EXPECT_THAT(world.TakeCalls(), testing::IsSupersetOf(loading));

    // Disabled while its load is still open. The three seconds are longer than the wait for a
    // retry, so a retry would show up in the calls, and a load that finishes late must not bring
    // the banner up.
    world.ads->DisableBanner();
    world.sdk->FailLoading(AdFormat::Banner);
    world.RunFor(3);
    world.sdk->FinishLoading(AdFormat::Banner);
    EXPECT_THAT(world.TakeCalls(), ElementsAre("HideBanner b"));

    world.GetContainer().Resolve<IAdAdapter>().EnableBanner();
    // Enabling it again goes through the whole set-up, from creating the banner to loading it, and
    // it is shown only once that load is done.
    EXPECT_EQ(world.TakeCalls(), loading);
    world.sdk->FinishLoading(AdFormat::Banner);
    EXPECT_THAT(world.TakeCalls(), ElementsAre("Show Banner b"));
}

} // namespace

TEST(AppLovinAdapter, HearsNothingFromAnAdServiceThatOutlivesIt) {
    // Whether or not the service had said that it was ready before the adapter went.
    for (const bool wasInitialized : {true, false}) {
        std::shared_ptr<Testing::ScriptedAds> sdk;
        {
            AdWorld world(false);
            // This copy keeps the service alive after the world has gone, so its listeners can
            // still be counted.
            sdk = world.sdk;
            if (wasInitialized) {
                world.sdk->Initialized.Invoke();
            }
            world.Quit();
        }
        // A listener left behind would be called on an adapter that no longer exists, so the count
        // must be zero here and for each event of each format below.
        EXPECT_EQ(sdk->Initialized.Count(), 0) << wasInitialized;
        for (const AdFormat format : {AdFormat::Rewarded, AdFormat::Interstitial, AdFormat::Banner}) {
            Sdk::AdEvents& events = sdk->EventsOf(format);
            EXPECT_EQ(events.Loaded.Count() + events.LoadFailed.Count() + events.RevenuePaid.Count() +
                          events.Clicked.Count() + events.Hidden.Count() + events.DisplayFailed.Count() +
                          events.RewardReceived.Count(),
                      0)
                << EnumName(format) << ' ' << wasInitialized;
        }
    }
}

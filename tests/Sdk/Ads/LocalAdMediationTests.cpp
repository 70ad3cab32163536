/*
 * Drives the local ad service with taps and simulated time, and checks what the player's touches
 * and the service's events lead to. The fixture makes the game one big button and notes its clicks
 * in the same list as the service's events, so the list shows both their order and whether a tap
 * got through an ad. A test loads and shows an ad, lets time pass, taps objects by their names and
 * then takes the list.
 */
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Text.h"
#include "Sdk/Ads/LocalAdMediation.h"
#include "Support/Pointers.h"

#include <gmock/gmock.h>

using namespace Engine;
using Sdk::AdFormat;
using testing::ElementsAre;
using Testing::FindObject;

namespace {

/// The stand-in above a game that is one big button.
struct LocalAdMediationTest : testing::Test {
    LocalAdMediationTest() {
        world
            .Spawn(R"({"components": {"RectTransform": {}, "Canvas": {"sortOrder": 100}, "Raycaster": {},
                                       "EventSystem": {}, "Image": {}, "Button": {}}})")
            .RequireComponent<Button>()
            .OnClick()
            .AddListener([this] { events.emplace_back("game"); });
        for (const AdFormat format : {AdFormat::Rewarded, AdFormat::Interstitial, AdFormat::Banner}) {
            Sdk::AdEvents& ad = sdk.EventsOf(format);
            const auto noting = [this](const char* event) {
                return [this, event](const auto&) { events.emplace_back(event); };
            };
            ad.LoadFailed.Add(noting("load failed")).Release();
            ad.DisplayFailed.Add(noting("display failed")).Release();
            ad.Clicked.Add(noting("clicked")).Release();
            ad.RewardReceived.Add(noting("reward")).Release();
            ad.Hidden.Add(noting("hidden")).Release();
            ad.RevenuePaid.Add([this](const Sdk::AdInfo& info) { revenues.push_back(info.revenue); }).Release();
        }
        // Set before Initialize, so the tests show that ads load and count down with no network
        // and with the game's time standing still.
        world.Host().machine.networkReachable = false;
        world.SetTimeScale(0);
        sdk.Initialize();
    }

    void LoadAndShow(AdFormat format) {
        // Loading takes time: the ad is not ready right after the call, but must be within a
        // second. The step after Show gives the ad a frame before a test taps it.
        sdk.Load(format, "unit");
        EXPECT_FALSE(sdk.IsReady(format, "unit"));
        EXPECT_TRUE(world.RunUntil([&] { return sdk.IsReady(format, "unit"); }, 1));
        sdk.Show(format, "unit");
        world.Step();
    }
    std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

    Sdk::LocalAdMediation sdk;
    Testing::TestWorld world;
    Testing::Finger finger{world};
    std::vector<std::string> events;
    std::vector<double> revenues;
    const Vec2 corner{20, 200};
};

TEST_F(LocalAdMediationTest, ARewardedAdBlocksTheGameAndRewardsAfterThreeSeconds) {
    LoadAndShow(AdFormat::Rewarded);
    // The corner lies under the ad but off its card, so this tap leaves neither "clicked" nor
    // "game". At 2.8 seconds there is no reward yet; the next 0.3 bring the time to 3.1, past the
    // third second.
    finger.Tap(corner);
    finger.Tap("RewardedAd/Card");
    world.RunFor(2.8f);
    EXPECT_THAT(TakeEvents(), ElementsAre("clicked"));

    world.RunFor(0.3f);
    finger.Tap("RewardedAd/Close");
    finger.Tap(corner);
    EXPECT_THAT(TakeEvents(), ElementsAre("reward", "hidden", "game"));
    EXPECT_THAT(revenues, ElementsAre(0));
}

TEST_F(LocalAdMediationTest, ASkippedAdNeverRewards) {
    LoadAndShow(AdFormat::Rewarded);
    world.RunFor(2.8f);
    finger.Tap("RewardedAd/Skip");
    world.RunFor(1);
    EXPECT_THAT(TakeEvents(), ElementsAre("hidden"));
    EXPECT_FALSE(FindObject("RewardedAd"));
}

TEST_F(LocalAdMediationTest, AnInterstitialCanBeClosedAfterASecond) {
    LoadAndShow(AdFormat::Interstitial);
    world.RunFor(0.9f);
    EXPECT_FALSE(FindObject("InterstitialAd/Close"));
    finger.Tap(corner);
    world.RunFor(0.2f);
    finger.Tap("InterstitialAd/Close");
    EXPECT_THAT(TakeEvents(), ElementsAre("hidden"));
}

TEST_F(LocalAdMediationTest, AnAdIsGoodForOneShowAndNeedsAnAdUnit) {
    LoadAndShow(AdFormat::Interstitial);
    // The first show used the ad up, so a second one without a new load fails.
    sdk.Show(AdFormat::Interstitial, "unit");
    sdk.Load(AdFormat::Rewarded, "");
    world.RunFor(1);
    EXPECT_THAT(TakeEvents(), ElementsAre("display failed", "load failed"));
}

TEST_F(LocalAdMediationTest, ABannerTakesOnlyItsOwnStrip) {
    sdk.CreateBanner("unit");
    sdk.SetBannerWidth("unit", 100);
    EXPECT_FALSE(FindObject("BannerAd"));
    LoadAndShow(AdFormat::Banner);

    const Vec2 centre = Testing::CentreOf("BannerAd/Strip");
    // The strip's edge lies between 95 and 105 from its centre, so the first tap clicks the banner
    // and the second reaches the game. Once the banner is hidden, its centre belongs to the game
    // too.
    finger.Tap(centre + Vec2(95, 0));
    finger.Tap(centre + Vec2(105, 0));
    sdk.HideBanner("unit");
    finger.Tap(centre);
    EXPECT_THAT(TakeEvents(), ElementsAre("clicked", "game", "game"));
}

TEST_F(LocalAdMediationTest, TheDebuggersShowItsState) {
    const auto readAndClose = [&] {
        world.Step();
        const std::string status = Testing::GetComponent<Text>("StatusPanel/Status").GetText();
        finger.Tap("StatusPanel/Close");
        EXPECT_FALSE(FindObject("StatusPanel"));
        return status;
    };
    sdk.SetHasUserConsent(false);
    sdk.SetCreativeDebuggerEnabled(true);
    LoadAndShow(AdFormat::Rewarded);
    finger.Tap("RewardedAd/Skip");

    sdk.ShowMediationDebugger();
    EXPECT_THAT(readAndClose(), testing::HasSubstr("User consent: refused"));
    sdk.ShowCreativeDebugger();
    EXPECT_THAT(readAndClose(), testing::HasSubstr("Last ad: Rewarded"));
}

} // namespace

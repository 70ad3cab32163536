/*
 * Bridges callback-style ad requests and an event-driven SDK. The show methods store callbacks and
 * set flags, and the private handlers, run by SDK events, read those flags to pick the callback
 * and then reload. Initialize must run before anything else, as it fetches the config that the ad
 * units come from.
 */
#pragma once

#include "Sdk/Ads/IAdMediationSdk.h"
#include "Services/Ads.ApplovinAdapter/AppLovinConfig.h"
#include "Services/Ads/IAdAdapter.h"
#include "Services/Configs/IConfigProvider.h"
#include "Services/Initilization/IInitializable.h"

namespace Trelvik::Ads::ApplovinAdapter {

/// The ad adapter over the mediation service. It keeps one ad of each format loaded, and retries a failed load for
/// as long as it takes.
class AppLovinAdapter final : public IAdAdapter, public Initilization::IInitializableSync {
public:
    static void Describe(Engine::Fields<AppLovinAdapter>& fields);
    // Halves the pixel count whatever the screen's density, so 1080 pixels give 540 points.
    static float PxToPoints(float px) { return px * 0.5f; }

    void Initialize() override;

    bool IsInitialized() const override { return _isInitialized; }
    bool IsRewardedReady() const override { return IsReady(Sdk::AdFormat::Rewarded); }
    bool IsInterstitialReady() const override { return IsReady(Sdk::AdFormat::Interstitial); }
    // Keeps its value after the ad closes, until the next rewarded or interstitial show clears it.
    bool IsClickedLastAd() const override { return _isClickedLastAd; }
    // Covers rewarded and interstitial ads, not the banner.
    bool IsShowing() const override { return _isShowing; }
    bool IsEnabledBanner() const override { return _isEnabledBanner; }

    void ShowRewarded(Callback successCallback, Callback cancelCallback, Callback failCallback) override;
    void ShowInterstitial(Callback successCallback, Callback failCallback) override;
    void EnableBanner() override;
    void DisableBanner() override;

    void ShowMediationDebugger() { _sdk->ShowMediationDebugger(); }
    void ShowCreativeDebugger() { _sdk->ShowCreativeDebugger(); }

private:
    /// The callbacks of the ad that is showing.
    struct Callbacks {
        Callback success;
        // Empty for interstitials.
        Callback cancel;
        Callback fail;
    };

    void Subscribe(Sdk::AdFormat format);
    void HandleSdkInitialized();
    void HandleLoaded(Sdk::AdFormat format);
    Engine::Task<> HandleLoadFailed(Sdk::AdFormat format, Sdk::AdError error);
    void HandleHidden(Sdk::AdFormat format);
    void HandleDisplayFailed(Sdk::AdFormat format, const Sdk::AdError& error);
    void HandleRevenuePaid(const Sdk::AdInfo& info);

    void Load(Sdk::AdFormat format);
    void LoadRewarded() { Load(Sdk::AdFormat::Rewarded); }
    void LoadInterstitial() { Load(Sdk::AdFormat::Interstitial); }
    void LoadBanner() { Load(Sdk::AdFormat::Banner); }
    void ShowBanner();
    void BeginShow(Callbacks callbacks);
    // Returns the stored callbacks for the handler to run and leaves the member empty.
    Callbacks EndShow(Sdk::AdFormat format);
    bool IsReady(Sdk::AdFormat format) const;
    const std::string& AdUnitOf(Sdk::AdFormat format) const;

    bool _isInitialized = false;
    bool _isClickedLastAd = false;
    bool _isShowing = false;
    bool _isEnabledBanner = false;
    // Set by the reward event, which has to arrive before the ad is hidden to count.
    bool _isWatchedReward = false;
    Callbacks _callbacks;
    // Filled by Initialize and dereferenced without a check afterwards.
    Engine::Ref<AppLovinConfig> _config;

    Configs::IConfigProvider* _configProvider = nullptr;
    Sdk::IAdMediationSdk* _sdk = nullptr;
    /// The listeners that capture this adapter go with it, whichever service the application ends first.
    std::vector<Engine::Connection> _subscriptions;
    // Kept apart from the list above so that it can be disposed on its own once the SDK is ready.
    Engine::Connection _sdkInitialized;
};

} // namespace Trelvik::Ads::ApplovinAdapter

/*
 * Puts rewarded ads, interstitials and the banner switch on top of one IAdAdapter. The readiness
 * queries go straight to the adapter and answer false until it is initialized. The two events
 * handed out are the adapter's own, so a subscriber is attached to the adapter and nothing is
 * relayed here. The adapter pointer starts null and the inline methods use it unchecked, so it
 * must be set before they are called.
 */
#pragma once

#include "Services/Ads/AdManagerConfig.h"
#include "Services/Ads/IAdAdapter.h"
#include "Services/Ads/IAdAnalytics.h"
#include "Services/Ads/IAdManager.h"
#include "Services/Configs/IConfigProvider.h"
#include "Services/Initilization/IInitializable.h"
#include "Services/IntenetConnection/IInternetConnectionManager.h"

namespace Trelvik::Ads {

/// Shows ads through the adapter, keeps the interstitial cooldowns and reports every step to the analytics.
class AdManager final : public IAdManager, public Initilization::IInitializableSync {
public:
    static void Describe(Engine::Fields<AdManager>& fields);

    void Initialize() override;

    DisposableActions::DisposableAction<>& RewardedStateChanged() override { return _adapter->RewardedStateChanged; }
    DisposableActions::DisposableAction<>& RewardedAdShown() override { return _adapter->RewardedAdShown; }

    // The order matters: an adapter that is not initialized is not asked about its ads, and the
    // answer is simply false.
    bool IsRewardedReady() const override { return _adapter->IsInitialized() && _adapter->IsRewardedReady(); }
    bool IsInterstitialReady() const override { return _adapter->IsInitialized() && _adapter->IsInterstitialReady(); }
    bool IsShowing() const override { return _adapter->IsInitialized() && _adapter->IsShowing(); }

    void ShowRewarded(const std::string& placement, Callback successCallback, Callback skippedCallback,
                      Callback failedCallback) override;
    void ShowInterstitial(const std::string& placement, Callback successCallback, Callback failedCallback) override;
    void DisableBanner() override { _adapter->DisableBanner(); }

    bool IsInterstitialEnabled() const override { return _isInterstitialEnabled; }
    void SetInterstitialEnabled(bool state) override { _isInterstitialEnabled = state; }
    void SetInterstitialCooldowns(float interstitialCooldown, float interCooldownAfterRewarded) override;

private:
    // Owns copies of both texts, so a request kept until an ad ends does not depend on the
    // caller's placement string.
    struct Request {
        std::string adType;
        std::string placement;
    };

    void Construct(IAdAdapter* adapter);

    void ReportAvailability(const Request& request, const std::string& result);
    void ReportStart(const Request& request);
    void ReportEnd(const Request& request, const std::string& result);
    // Describes the adapter's last ad, so it has to be read before another ad takes that place.
    std::string SuccessResult() const { return _adapter->IsClickedLastAd() ? "clicked" : "watched"; }
    void LogRevenuePaid(IAdAdapter::RevenueLogEventData record);

    double InterstitialCooldownLeft() const;
    // Zero counts as finished: 0.5 left gives false, while 0 and -3 give true.
    bool IsInterstitialCooldownFinished() const { return InterstitialCooldownLeft() <= 0; }
    void UpdateInterstitialCooldown();

    void TryShowRewardLoadingCanvas();
    void TryDestroyRewardLoadingCanvas();

    bool _isInterstitialEnabled = true;
    double _interstitialCooldown = 0;
    double _interCooldownAfterRewarded = 0;
    double _interstitialLastShowTime = 0;
    Engine::Ref<AdManagerConfig> _config;
    Engine::Ref<Engine::Canvas> _rewardLoadingCanvas;

    // The class declares no destructor that would free these four, so destroying the manager
    // leaves their objects alone.
    IAdAdapter* _adapter = nullptr;
    IAdAnalytics* _adAnalytics = nullptr;
    IntenetConnection::IInternetConnectionManager* _internetConnectionManager = nullptr;
    Configs::IConfigProvider* _configProvider = nullptr;
};

} // namespace Trelvik::Ads

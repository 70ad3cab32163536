#pragma once

#include "Events/DisposableActions/DisposableAction.h"

#include <string>

namespace Trelvik::Ads {

/// The ad network behind the ad manager. Of the callbacks of a show it calls exactly one, once.
class IAdAdapter {
public:
    using Callback = Engine::Delegate<>;

    /// One paid impression.
    struct RevenueLogEventData {
        double revenue = 0;
        std::string adUnitIdentifier;
        std::string networkName;
        std::string adFormat;
        std::string placement;
        std::string platformId;
        std::string platformName;
        std::string country;
    };

    virtual ~IAdAdapter() = default;

    DisposableActions::DisposableAction<> RewardedStateChanged;
    DisposableActions::DisposableAction<RevenueLogEventData> RevenuePaid;
    /// A rewarded ad has been watched to its reward and closed.
    DisposableActions::DisposableAction<> RewardedAdShown;

    virtual bool IsInitialized() const = 0;
    virtual bool IsRewardedReady() const = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual bool IsClickedLastAd() const = 0;
    virtual bool IsShowing() const = 0;
    virtual bool IsEnabledBanner() const = 0;

    virtual void ShowRewarded(Callback successCallback, Callback cancelCallback, Callback failCallback) = 0;
    virtual void ShowInterstitial(Callback successCallback, Callback failCallback) = 0;
    virtual void EnableBanner() = 0;
    virtual void DisableBanner() = 0;
};

} // namespace Trelvik::Ads

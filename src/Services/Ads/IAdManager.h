#pragma once

#include "Events/DisposableActions/DisposableAction.h"

#include <string>

namespace Trelvik::Ads {

/// The game's one way to ads. A request ends in exactly one of its callbacks, any of which may be empty; an ad that
/// cannot be had ends in the failed one, at once.
class IAdManager {
public:
    using Callback = Engine::Delegate<>;

    virtual ~IAdManager() = default;

    virtual DisposableActions::DisposableAction<>& RewardedStateChanged() = 0;
    virtual DisposableActions::DisposableAction<>& RewardedAdShown() = 0;

    virtual bool IsRewardedReady() const = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual bool IsShowing() const = 0;

    virtual void ShowRewarded(const std::string& placement, Callback successCallback, Callback skippedCallback,
                              Callback failedCallback) = 0;
    virtual void ShowInterstitial(const std::string& placement, Callback successCallback, Callback failedCallback) = 0;
    virtual void DisableBanner() = 0;

    virtual bool IsInterstitialEnabled() const = 0;
    virtual void SetInterstitialEnabled(bool state) = 0;

    /// The unscaled seconds that must pass after an interstitial, and after a reward, before the next interstitial.
    /// A negative one is left as it is.
    virtual void SetInterstitialCooldowns(float interstitialCooldown, float interCooldownAfterRewarded) = 0;
};

} // namespace Trelvik::Ads

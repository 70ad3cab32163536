/*
 * Decides whether an ad may be shown, reports each stage to analytics and leaves the showing to
 * the adapter. A request is first checked for readiness and, for interstitials, the cooldown; then
 * its availability and start are reported, and the adapter gets wrapped callbacks. Whichever of
 * them runs reports the end before the caller's own callback. Rewarded and interstitial shows both
 * move the one timestamp from which the interstitial cooldown is worked out.
 */
#include "Services/Ads/AdManager.h"

#include "Engine/Core/Fields.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Widgets/Canvas.h"

namespace Trelvik::Ads {

using namespace Engine;

namespace {

// Unscaled time keeps the cooldown running while the game's time scale is zero.
double Now() {
    return Time::Now(Clock::Unscaled);
}

void Call(const IAdManager::Callback& callback) {
    if (callback) {
        callback();
    }
}

} // namespace

REGISTER_INTERFACE(IAdAdapter);
REGISTER_INTERFACE(IAdAnalytics);
REGISTER_INTERFACE(IAdManager);
REGISTER_TYPE(AdManager, IAdManager, Initilization::IInitializableSync);

void AdManager::Describe(Fields<AdManager>& fields) {
    fields.Inject(&AdManager::_adAnalytics, &AdManager::_internetConnectionManager, &AdManager::_configProvider,
                  &AdManager::Construct);
}

void AdManager::Construct(IAdAdapter* adapter) {
    _adapter = adapter;
    AddListener(adapter->RevenuePaid, {this, &AdManager::LogRevenuePaid});
}

void AdManager::Initialize() {
    // Runs at start-up, ahead of the SaveAdData calls that this run's own shows will make.
    _adAnalytics->TryReportSaveAdData();
    _config = _configProvider->Get<AdManagerConfig>();
}

void AdManager::ShowRewarded(const std::string& placement, Callback successCallback, Callback skippedCallback,
                             Callback failedCallback) {
    const Request request{"rewarded", placement};
    // A refused request gets an availability report and the failed callback, but no start or end
    // report.
    if (!IsRewardedReady()) {
        ReportAvailability(request, "not_available");
        Call(failedCallback);
        return;
    }
    ReportAvailability(request, "success");
    ReportStart(request);
    TryShowRewardLoadingCanvas();

    // Captures the request by value, because the adapter may call back long after this method has
    // returned. The report and the canvas come first, so the caller's callback runs with the
    // loading canvas already dismissed.
    const auto endAs = [this, request](const std::string& result, const Callback& callback) {
        ReportEnd(request, result);
        TryDestroyRewardLoadingCanvas();
        Call(callback);
    };
    _adapter->ShowRewarded(
        [=, this] {
            // Comes before endAs, so a success callback that tries an interstitial already meets
            // the new wait.
            UpdateInterstitialCooldown();
            endAs(SuccessResult(), successCallback);
        },
        [=] { endAs("cancelled", skippedCallback); }, [=] { endAs("failed", failedCallback); });
}

void AdManager::ShowInterstitial(const std::string& placement, Callback successCallback, Callback failedCallback) {
    const Request request{"interstitial", placement};
    // Switched-off interstitials fail without any availability report.
    if (!_isInterstitialEnabled) {
        Call(failedCallback);
        return;
    }
    if (!IsInterstitialCooldownFinished() || !IsInterstitialReady()) {
        // The cooldown takes precedence: while it runs, the result is "not_available_cd" even if
        // no ad is loaded either.
        ReportAvailability(request, IsInterstitialCooldownFinished() ? "not_available" : "not_available_cd");
        Call(failedCallback);
        return;
    }
    ReportAvailability(request, "success");
    // The wait counts from the start of the show, not from its end, and applies even if the
    // display then fails.
    _interstitialLastShowTime = Now();
    ReportStart(request);

    const auto endAs = [this, request](const std::string& result, const Callback& callback) {
        ReportEnd(request, result);
        Call(callback);
    };
    _adapter->ShowInterstitial([=, this] { endAs(SuccessResult(), successCallback); },
                               [=] { endAs("failed", failedCallback); });
}

void AdManager::ReportAvailability(const Request& request, const std::string& result) {
    _adAnalytics->ReportVideoAdsAvailable(request.adType, request.placement, result,
                                          _internetConnectionManager->IsConnected());
}

// Should a report fail, the player must still get the ad, the reward and the way out.
void AdManager::ReportStart(const Request& request) {
    Log::Guarded([&] {
        const bool connected = _internetConnectionManager->IsConnected();
        _adAnalytics->ReportVideoAdsStarted(request.adType, request.placement, "start", connected);
        // Hands over a "leave" result in advance; ReportEnd calls ClearAdData once the ad has
        // really ended.
        _adAnalytics->SaveAdData(request.adType, request.placement, "leave", connected);
    });
}

void AdManager::ReportEnd(const Request& request, const std::string& result) {
    Log::Guarded([&] {
        _adAnalytics->ReportVideoAdsWatch(request.adType, request.placement, result,
                                          _internetConnectionManager->IsConnected());
        _adAnalytics->ClearAdData();
    });
}

void AdManager::LogRevenuePaid(IAdAdapter::RevenueLogEventData record) {
    // Negative revenue is reported as zero, so -1 becomes 0. The record is this method's own copy.
    record.revenue = std::max(record.revenue, 0.0);
    _adAnalytics->LogAdRevenueEvent(record.adUnitIdentifier, record.networkName, record.revenue, "USD", record.country);
    _adAnalytics->LogAdImpressionEvent(record.platformName, record.adUnitIdentifier, record.networkName,
                                       record.adFormat, record.revenue, "USD");
    _adAnalytics->TrackAdRevenueEvent(record.platformId, record.revenue, record.networkName, record.adUnitIdentifier,
                                      record.placement, record.adFormat);
}

void AdManager::SetInterstitialCooldowns(float interstitialCooldown, float interCooldownAfterRewarded) {
    // A negative argument keeps the current value: (30, -1) changes only the first cooldown.
    if (interstitialCooldown >= 0) {
        _interstitialCooldown = interstitialCooldown;
    }
    if (interCooldownAfterRewarded >= 0) {
        _interCooldownAfterRewarded = interCooldownAfterRewarded;
    }
}

double AdManager::InterstitialCooldownLeft() const {
    // With a cooldown of 60 and a show at 100, 30 seconds are left at 130; from 160 on the result
    // is zero or negative.
    return _interstitialCooldown - (Now() - _interstitialLastShowTime);
}

// Backdates the last show so that the wait after a rewarded ad is what remains. With a cooldown of
// 60, a wait of 20 and the time at 100, the timestamp becomes 60, which leaves 60 - (100 - 60) =
// 20 seconds. Had an interstitial been shown at 90, that later time would stay and 50 seconds
// would remain.
void AdManager::UpdateInterstitialCooldown() {
    // A wait that is longer already is never shortened.
    _interstitialLastShowTime =
        std::max(_interstitialLastShowTime, Now() + _interCooldownAfterRewarded - _interstitialCooldown);
}

void AdManager::TryShowRewardLoadingCanvas() {
    // Needs both the switch and a template; without either, the ad is shown with no canvas.
    if (_config->IsShowRewardLoadingCanvas() && _config->RewardLoadingCanvasTemplate()) {
        _rewardLoadingCanvas = Instantiate(*_config->RewardLoadingCanvasTemplate());
        _rewardLoadingCanvas->SetSortOrder(_config->SortOrderRewardLoadingCanvas());
    }
}

void AdManager::TryDestroyRewardLoadingCanvas() {
    // Each way a rewarded show can end comes through here, including shows for which no canvas was
    // made.
    if (_rewardLoadingCanvas) {
        Destroy(_rewardLoadingCanvas->GetSceneObject());
    }
}

} // namespace Trelvik::Ads

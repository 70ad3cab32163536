/*
 * Runs the life cycle of rewarded, interstitial and banner ads on top of the mediation SDK.
 * Initialize subscribes to the SDK's events and starts it; once it reports ready, the first loads
 * begin. A full-screen show goes through BeginShow, which stores the caller's callbacks, and ends
 * in HandleHidden or HandleDisplayFailed, where EndShow starts the next load and gives the
 * callbacks back. Rewarded and interstitial ads share one showing flag and one set of callbacks,
 * so callers should check readiness before they show either.
 */
#include "Services/Ads.ApplovinAdapter/AppLovinAdapter.h"

#include "Engine/Core/Build.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Log.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Tasks/Waits.h"

namespace Trelvik::Ads::ApplovinAdapter {

using namespace Engine;
using Sdk::AdError;
using Sdk::AdFormat;
using Sdk::AdInfo;

namespace {

/// Real seconds: the time scale of the game has no say over the ad service.
constexpr float RETRY_SECONDS = 2;
constexpr float BANNER_WIDTH_SHARE = 0.75f;

/// As a JSON string, which keeps the entry on one line.
void LogFailure(AdFormat format, std::string_view step, const AdError& error) {
    Log::Error("{}",
               Json(fmt::format("{} ad {} failed. Info:\n{}", EnumName(format), step, error.ToString())).ToString());
}

} // namespace

REGISTER_TYPE(AppLovinAdapter, IAdAdapter, Initilization::IInitializableSync);

void AppLovinAdapter::Describe(Fields<AppLovinAdapter>& fields) {
    fields.Inject(&AppLovinAdapter::_configProvider, &AppLovinAdapter::_sdk);
}

void AppLovinAdapter::Initialize() {
    _config = _configProvider->Get<AppLovinConfig>();
    _sdkInitialized = _sdk->Initialized.Add({this, &AppLovinAdapter::HandleSdkInitialized});
    Subscribe(AdFormat::Rewarded);
    _subscriptions.push_back(_sdk->Rewarded.RewardReceived.Add([this](const AdInfo&) { _isWatchedReward = true; }));
    Subscribe(AdFormat::Interstitial);
    Subscribe(AdFormat::Banner);
    _sdk->SetCreativeDebuggerEnabled(IS_DEBUG_BUILD);
    // Comes last, so that the config and all the listeners are in place for whatever the SDK
    // raises while it starts.
    _sdk->Initialize();
}

void AppLovinAdapter::Subscribe(AdFormat format) {
    Sdk::AdEvents& events = _sdk->EventsOf(format);
    _subscriptions.push_back(events.Loaded.Add([this, format](const AdInfo&) { HandleLoaded(format); }));
    _subscriptions.push_back(
        events.LoadFailed.Add([this, format](const AdError& error) { Detach(HandleLoadFailed(format, error)); }));
    _subscriptions.push_back(events.RevenuePaid.Add({this, &AppLovinAdapter::HandleRevenuePaid}));
    // A banner never passes through BeginShow, so its clicks and its hiding must not touch the
    // state of the full-screen ads.
    if (format != AdFormat::Banner) {
        _subscriptions.push_back(events.Clicked.Add([this](const AdInfo&) { _isClickedLastAd = true; }));
        _subscriptions.push_back(events.Hidden.Add([this, format](const AdInfo&) { HandleHidden(format); }));
        _subscriptions.push_back(
            events.DisplayFailed.Add([this, format](const AdError& error) { HandleDisplayFailed(format, error); }));
    }
}

void AppLovinAdapter::HandleSdkInitialized() {
    Log::Info("AppLovin initialized");
    _isInitialized = true;
    // The connection is dropped after the first event, so a repeated one does not start the loads
    // again.
    _sdkInitialized.Dispose();
    LoadRewarded();
    LoadInterstitial();
    // Has to precede LoadBanner, since Load returns early while the banner is off.
    _isEnabledBanner = _config->IsEnabledBanner();
    LoadBanner();
}

void AppLovinAdapter::Load(AdFormat format) {
    const std::string& adUnit = AdUnitOf(format);
    if (format == AdFormat::Banner) {
        if (!_isEnabledBanner) {
            return;
        }
        _sdk->CreateBanner(adUnit);
        // The width is three quarters of the screen in points: 1080 pixels become 540 points, and
        // the banner gets 405.
        _sdk->SetBannerWidth(adUnit, PxToPoints(static_cast<float>(Screen::Size().x)) * BANNER_WIDTH_SHARE);
        _sdk->SetBannerBackgroundColor(adUnit, {1, 1, 1, 1});
    }
    _sdk->Load(format, adUnit);
}

void AppLovinAdapter::HandleLoaded(AdFormat format) {
    Log::Info("{} ad loaded", EnumName(format));
    if (format == AdFormat::Rewarded) {
        RewardedStateChanged.Invoke();
    } else if (format == AdFormat::Banner) {
        ShowBanner();
    }
}

// The error is taken by value because the coroutine goes on after the event that passed it has
// returned.
Task<> AppLovinAdapter::HandleLoadFailed(AdFormat format, AdError error) {
    LogFailure(format, "load", error);
    co_await Delay(RETRY_SECONDS, {}, Clock::Unscaled);
    // If this load fails too, its event starts the handler afresh, so the retries go on until one
    // succeeds.
    Load(format);
    if (format != AdFormat::Banner) {
        _isShowing = false;
    }
}

bool AppLovinAdapter::IsReady(AdFormat format) const {
    // The initialised flag is tested first, so neither the SDK nor the config is consulted before
    // both are there. An ad on screen makes both full-screen formats unready.
    return _isInitialized && _sdk->IsReady(format, AdUnitOf(format)) && !_isShowing;
}

void AppLovinAdapter::ShowRewarded(Callback successCallback, Callback cancelCallback, Callback failCallback) {
    // Cleared before each show, because HandleHidden reads it to tell a finished ad from one
    // closed early.
    _isWatchedReward = false;
    BeginShow({std::move(successCallback), std::move(cancelCallback), std::move(failCallback)});
    // Raised after BeginShow, so listeners that ask for readiness now get false.
    RewardedStateChanged.Invoke();
    _sdk->Show(AdFormat::Rewarded, _config->RewardedIdentifier());
}

void AppLovinAdapter::ShowInterstitial(Callback successCallback, Callback failCallback) {
    // There is no cancel callback, as a hidden interstitial always counts as a success.
    BeginShow({std::move(successCallback), nullptr, std::move(failCallback)});
    _sdk->Show(AdFormat::Interstitial, _config->InterstitialIdentifier());
}

void AppLovinAdapter::BeginShow(Callbacks callbacks) {
    _isClickedLastAd = false;
    _isShowing = true;
    _callbacks = std::move(callbacks);
}

AppLovinAdapter::Callbacks AppLovinAdapter::EndShow(AdFormat format) {
    // Reset before the caller runs the callbacks; otherwise a callback could not show another ad.
    _isShowing = false;
    Load(format);
    // Taken out before one of them runs, since it may show the next ad.
    return std::exchange(_callbacks, {});
}

void AppLovinAdapter::HandleHidden(AdFormat format) {
    const bool isRewarded = format == AdFormat::Rewarded;
    // An interstitial succeeds by being closed. A rewarded ad needs the reward event first;
    // without it the cancel callback runs.
    const bool succeeded = !isRewarded || _isWatchedReward;
    const Callbacks callbacks = EndShow(format);
    if (const Callback& callback = succeeded ? callbacks.success : callbacks.cancel) {
        callback();
    }
    if (isRewarded && succeeded) {
        RewardedAdShown.Invoke();
    }
}

void AppLovinAdapter::HandleDisplayFailed(AdFormat format, const AdError& error) {
    LogFailure(format, "display", error);
    // EndShow runs even if the caller gave no fail callback, so the state is reset and a new ad is
    // requested either way.
    if (const Callback fail = EndShow(format).fail) {
        fail();
    }
}

void AppLovinAdapter::HandleRevenuePaid(const AdInfo& info) {
    RevenuePaid.Invoke({
        .revenue = info.revenue,
        .adUnitIdentifier = info.adUnitIdentifier,
        .networkName = info.networkName,
        .adFormat = info.adFormat,
        .placement = info.placement,
        .platformId = "Applovin MAX",
        .platformName = "Applovin",
        .country = _sdk->CountryCode(),
    });
}

void AppLovinAdapter::ShowBanner() {
    // A banner load may finish after DisableBanner, and this check keeps that banner off the
    // screen.
    if (_isEnabledBanner) {
        _sdk->Show(AdFormat::Banner, _config->BannerIdentifier());
    }
}

void AppLovinAdapter::EnableBanner() {
    _isEnabledBanner = true;
    // Nothing is shown here directly: the banner appears when its Loaded event reaches
    // HandleLoaded.
    LoadBanner();
}

void AppLovinAdapter::DisableBanner() {
    _isEnabledBanner = false;
    _sdk->HideBanner(_config->BannerIdentifier());
}

const std::string& AppLovinAdapter::AdUnitOf(AdFormat format) const {
    switch (format) {
    case AdFormat::Rewarded: return _config->RewardedIdentifier();
    case AdFormat::Interstitial: return _config->InterstitialIdentifier();
    case AdFormat::Banner: break;
    }
    // Every path returns a reference into the config, so no string is copied.
    return _config->BannerIdentifier();
}

} // namespace Trelvik::Ads::ApplovinAdapter

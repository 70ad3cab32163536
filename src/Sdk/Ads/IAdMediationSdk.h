#pragma once

#include "Engine/Core/Delegate.h"
#include "Engine/Core/Math.h"

#include <string>

namespace Sdk {

enum class AdFormat { Rewarded, Interstitial, Banner };

struct AdInfo {
    /// In US dollars.
    double revenue = 0;
    std::string adUnitIdentifier;
    std::string networkName;
    std::string adFormat;
    std::string placement;
};

struct AdError {
    std::string message;

    const std::string& ToString() const { return message; }
};

/// What happens to the ads of one format. A show ends with either `Hidden` or `DisplayFailed`.
struct AdEvents {
    Engine::Signal<const AdInfo&> Loaded;
    Engine::Signal<const AdError&> LoadFailed;
    Engine::Signal<const AdInfo&> Displayed;
    Engine::Signal<const AdError&> DisplayFailed;
    Engine::Signal<const AdInfo&> Clicked;
    Engine::Signal<const AdInfo&> RevenuePaid;
    /// Comes before `Hidden`.
    Engine::Signal<const AdInfo&> RewardReceived;
    Engine::Signal<const AdInfo&> Hidden;
};

/// The service that supplies and shows ads. Its events are raised on the main thread.
class IAdMediationSdk {
public:
    virtual ~IAdMediationSdk() = default;

    Engine::Signal<> Initialized;
    AdEvents Rewarded;
    AdEvents Interstitial;
    AdEvents Banner;

    AdEvents& EventsOf(AdFormat format) {
        return format == AdFormat::Rewarded ? Rewarded : format == AdFormat::Interstitial ? Interstitial : Banner;
    }

    // These three may come before `Initialize`.
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetHasUserConsent(bool hasConsent) = 0;
    virtual void SetCreativeDebuggerEnabled(bool enabled) = 0;

    virtual void Initialize() = 0;
    virtual std::string CountryCode() const = 0;

    virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& adUnitId) const = 0;
    virtual void Show(AdFormat format, const std::string& adUnitId) = 0;

    /// At the bottom centre of the screen, hidden until it is loaded and shown.
    virtual void CreateBanner(const std::string& adUnitId) = 0;
    /// A point is two pixels.
    virtual void SetBannerWidth(const std::string& adUnitId, float points) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, Engine::Color color) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;

    virtual void ShowMediationDebugger() = 0;
    virtual void ShowCreativeDebugger() = 0;
};

} // namespace Sdk

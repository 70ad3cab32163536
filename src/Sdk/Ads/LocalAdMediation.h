/*
 * Declares an ad service that keeps its whole state in memory: one slot for each format, the
 * user's settings, and the banner's card. Loading and initialization run as detached tasks that
 * use this object after their waits, so it has to outlive them.
 */
#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Tasks/Task.h"
#include "Sdk/Ads/IAdMediationSdk.h"

#include <array>

namespace Engine {
class Image;
}

namespace Sdk {

class AdCard;

/// Stands in for an ad service with placeholder ads, which load with or without a network and earn nothing.
class LocalAdMediation final : public IAdMediationSdk {
public:
    void SetUserId(const std::string& userId) override { _userId = userId; }
    void SetHasUserConsent(bool hasConsent) override { _hasUserConsent = hasConsent; }
    void SetCreativeDebuggerEnabled(bool enabled) override { _isCreativeDebuggerEnabled = enabled; }

    void Initialize() override { Engine::Detach(FinishInitializing()); }
    std::string CountryCode() const override;

    void Load(AdFormat format, const std::string& adUnitId) override;
    bool IsReady(AdFormat format, const std::string& adUnitId) const override;
    void Show(AdFormat format, const std::string& adUnitId) override;

    void CreateBanner(const std::string& adUnitId) override;
    void SetBannerWidth(const std::string& adUnitId, float points) override;
    void SetBannerBackgroundColor(const std::string& adUnitId, Engine::Color color) override;
    void HideBanner(const std::string& adUnitId) override;

    void ShowMediationDebugger() override;
    void ShowCreativeDebugger() override;

private:
    // `Load` leads to `Loading`, from which the slot becomes `Ready` or, on failure, `Empty`.
    // Showing a full-screen ad empties it as well.
    enum class SlotState { Empty, Loading, Ready };

    struct Slot {
        SlotState state = SlotState::Empty;
        // The id last passed to `Load`. It stays after the ad is shown, as the events and the
        // debug panels still report it.
        std::string adUnitId;
        int timesShown = 0;
    };

    Engine::Task<> FinishInitializing();
    Engine::Task<> FinishLoading(AdFormat format);
    void ShowCard(AdFormat format);
    AdInfo InfoOf(AdFormat format) const;
    Slot& SlotOf(AdFormat format) { return _slots[static_cast<std::size_t>(format)]; }
    const Slot& SlotOf(AdFormat format) const { return _slots[static_cast<std::size_t>(format)]; }

    bool _isInitialized = false;
    std::string _userId;
    // Empty until the consent is set, which is different from a refusal.
    std::optional<bool> _hasUserConsent;
    bool _isCreativeDebuggerEnabled = false;
    // Indexed by the value of `AdFormat`, so a new format needs a larger array.
    std::array<Slot, 3> _slots;
    // Empty until a first show succeeds; failed shows leave it alone.
    std::optional<AdFormat> _lastShown;
    Engine::Ref<AdCard> _banner;
    // Belongs to the current banner, and is looked up again whenever that is replaced.
    Engine::Ref<Engine::Image> _bannerStrip;
};

} // namespace Sdk

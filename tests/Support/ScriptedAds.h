#pragma once

#include "Sdk/Ads/IAdMediationSdk.h"

#include <optional>
#include <set>
#include <vector>

namespace Testing {

enum class AdOutcome { Watched, Clicked, Skipped, Failed };

/// An ad service that draws nothing and does what the test says. Bind it in place of the local stand-in.
class ScriptedAds final : public Sdk::IAdMediationSdk {
public:
    ScriptedAds();

    /// While this is set, initializing and loading succeed inside the call. Otherwise they wait for the test.
    bool answersAtOnce = true;

    std::string userId;
    std::optional<bool> hasUserConsent;
    std::optional<bool> isCreativeDebuggerEnabled;
    /// What it was asked to do, such as "Load Rewarded unit-id".
    std::vector<std::string> calls;

    void FinishLoading(Sdk::AdFormat format);
    void FailLoading(Sdk::AdFormat format);

    bool IsShowing() const { return _showing.has_value(); }
    /// Ends the full-screen ad that is showing. A clicked one has been watched too.
    void End(AdOutcome outcome);

    void SetUserId(const std::string& value) override { userId = value; }
    void SetHasUserConsent(bool value) override { hasUserConsent = value; }
    void SetCreativeDebuggerEnabled(bool value) override { isCreativeDebuggerEnabled = value; }
    void Initialize() override;
    std::string CountryCode() const override { return "NZ"; }
    void Load(Sdk::AdFormat format, const std::string& adUnitId) override;
    bool IsReady(Sdk::AdFormat format, const std::string&) const override { return _loaded.contains(format); }
    void Show(Sdk::AdFormat format, const std::string& adUnitId) override;
    void CreateBanner(const std::string& adUnitId) override { calls.push_back("CreateBanner " + adUnitId); }
    void SetBannerWidth(const std::string& adUnitId, float points) override;
    void SetBannerBackgroundColor(const std::string& adUnitId, Engine::Color color) override;
    void HideBanner(const std::string& adUnitId) override { calls.push_back("HideBanner " + adUnitId); }
    void ShowMediationDebugger() override { calls.emplace_back("ShowMediationDebugger"); }
    void ShowCreativeDebugger() override { calls.emplace_back("ShowCreativeDebugger"); }

private:
    std::set<Sdk::AdFormat> _loaded;
    std::optional<Sdk::AdFormat> _showing;
};

} // namespace Testing

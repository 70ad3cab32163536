#pragma once

#include "Engine/Scene/Component.h"
#include "Sdk/Analytics/IAttributionSdk.h"

namespace Game::Adapters::AppsFlyer {

/// Writes the attribution service's answers to its log. The game acts on none of them.
class AppsFlyerCallbackListener final : public Engine::Component, public Sdk::IAttributionListener {
public:
    static void Describe(Engine::Fields<AppsFlyerCallbackListener>& fields);

    void OnConversionData(const std::string& data) override;
    void OnConversionDataFailure(const std::string& error) override;
    void OnAppOpenAttribution(const std::string& data) override;
    void OnAppOpenAttributionFailure(const std::string& error) override;
    void OnPurchaseValidation(const std::string& info) override;
    void OnPurchaseValidationError(const std::string& error) override;

private:
    Sdk::IAttributionSdk* _sdk = nullptr;
};

} // namespace Game::Adapters::AppsFlyer

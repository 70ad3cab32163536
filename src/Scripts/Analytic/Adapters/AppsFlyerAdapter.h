/*
 * Declares the attribution settings and the adapter that applies them. Ad revenue arrives through
 * the common adapter interface, while LogPurchase is the adapter's own method, so its callers need
 * this concrete type. Initialize must come first, because it loads the config and launches the
 * SDK.
 */
#pragma once

#include "Scripts/Analytic/Adapters/AppsFlyerCallbackListener.h"
#include "Services/AnalyticsManager/IAnalyticsAdapter.h"
#include "Services/Configs/IConfigProvider.h"
#include "Services/Initilization/IInitializable.h"

namespace Game::Adapters::AppsFlyer {

/// The game's account with the attribution service.
class AppsFlyerConfig final : public Trelvik::Configs::TypedConfig {
public:
    static void Describe(Engine::Fields<AppsFlyerConfig>& fields);

    std::string DevKey;
    std::string AppID;
    std::string UWPAppID;
    std::string MacOSAppID;
    bool IsDebug = false;
    // Decides only whether conversion answers reach the listener; purchase validation reports to
    // it either way.
    bool GetConversionData = false;
};

/// Hands revenue to the attribution service, which gets none of the game's events.
class AppsFlyerAdapter final : public Trelvik::AnalyticsManager::Adapters::IAnalyticsAdapter,
                               public Trelvik::Initilization::IInitializableSync {
public:
    static void Describe(Engine::Fields<AppsFlyerAdapter>& fields);

    void Initialize() override;
    bool IsInitialized() const override { return _isInitialized; }

    void ReportEvent(Text, const Trelvik::AnalyticsManager::Parameters&) override {}
    void SendAdRevenue(Text platformID, double revenue, Text networkName, Text adUnitId, Text placement,
                       Text adType) override;
    // Everything is passed on as text, the price included; nothing is parsed or checked here.
    void LogPurchase(Text productName, Text currencyCode, Text price, Text transactionId, Text androidPurchaseDataJson,
                     Text androidPurchaseSignature, Text androidPublicKey);

private:
    // Turns true at the very end of Initialize, after the launch.
    bool _isInitialized = false;
    // Empty until Initialize fetches it.
    Engine::Ref<AppsFlyerConfig> _config;

    Trelvik::Configs::IConfigProvider* _configProvider = nullptr;
    Engine::Ref<AppsFlyerCallbackListener> _appsFlyerCallbackListener;
    Sdk::IAttributionSdk* _sdk = nullptr;
};

} // namespace Game::Adapters::AppsFlyer

/*
 * Starts the attribution service and reports ad revenue and purchases to it. Initialize loads the
 * config, sets up the SDK, purchase revenue and ad revenue, and launches last. The injected
 * listener receives the answers to purchase validation, and conversion data if the config asks for
 * it.
 */
#include "Scripts/Analytic/Adapters/AppsFlyerAdapter.h"

#include "Engine/Core/Build.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Preferences.h"
#include "Scripts/Analytic/ApplicationIdentityKey.h"
#include "Scripts/Utility/StringExtension.h"

namespace Game::Adapters::AppsFlyer {

using namespace Engine;
using namespace Trelvik;

namespace {

constexpr const char* MEDIATION_NETWORK = "applovin_max";

} // namespace

REGISTER_TYPE(AppsFlyerConfig, Configs::TypedConfig);
REGISTER_TYPE(AppsFlyerAdapter, AnalyticsManager::Adapters::IAnalyticsAdapter, Initilization::IInitializableSync);

void AppsFlyerConfig::Describe(Fields<AppsFlyerConfig>& fields) {
    fields.Add("DevKey", &AppsFlyerConfig::DevKey);
    fields.Add("AppID", &AppsFlyerConfig::AppID);
    fields.Add("UWPAppID", &AppsFlyerConfig::UWPAppID);
    fields.Add("MacOSAppID", &AppsFlyerConfig::MacOSAppID);
    fields.Add("IsDebug", &AppsFlyerConfig::IsDebug);
    fields.Add("GetConversionData", &AppsFlyerConfig::GetConversionData);
}

void AppsFlyerAdapter::Describe(Fields<AppsFlyerAdapter>& fields) {
    fields.Inject(&AppsFlyerAdapter::_configProvider, &AppsFlyerAdapter::_appsFlyerCallbackListener,
                  &AppsFlyerAdapter::_sdk);
}

void AppsFlyerAdapter::Initialize() {
    _config = _configProvider->Get<AppsFlyerConfig>();
    // The kind of build decides this, as it does the sandbox and ad revenue modes below, so the
    // three switch together.
    _sdk->SetDebug(IS_DEBUG_BUILD);
    // Without GetConversionData the SDK gets no listener here; the purchase calls still pass
    // theirs.
    _sdk->Initialize(_config->DevKey, _config->AppID,
                     _config->GetConversionData ? _appsFlyerCallbackListener : nullptr);
    _sdk->BuildPurchaseRevenue({
        .listener = _appsFlyerCallbackListener,
        .store = "android",
        .isSandbox = IS_DEBUG_BUILD,
        .logsSubscriptions = true,
        .logsInAppPurchases = true,
        .reportsValidation = true,
    });
    _sdk->ObserveStoreTransactions();
    _sdk->StartAdRevenue(IS_DEBUG_BUILD);
    // Set before Launch, so that the service knows the user's id from the first report of the
    // session.
    _sdk->SetCustomerUserId(Preferences::Current().GetString(APPLICATION_IDENTITY_KEY));
    _sdk->Launch();
    _isInitialized = true;
    Log::Info("AppsFlyer initialized");
}

void AppsFlyerAdapter::SendAdRevenue(Text /*platformID*/, double revenue, Text networkName, Text adUnitId,
                                     Text placement, Text adType) {
    // The amount is labelled as US dollars without conversion, so callers must pass dollars.
    Sdk::AdRevenue report{StringExtension::ToLower(networkName), MEDIATION_NETWORK, "USD", revenue};
    Log::Info("[AppsFlyer] Sending ad revenue event:\nNetwork Name: {},\nMediation Network: {},\nRevenue: {},"
              "\nAd Type: {},\nAd Unit: {},\nPlacement: {}",
              report.monetizationNetwork, report.mediationNetwork, revenue, adType, adUnitId, placement);
    report.additionalParameters.Set("ad_unit", adUnitId);
    report.additionalParameters.Set("ad_type", adType);
    // Lower case merges spellings, so "MainMenu" and "mainmenu" count as one placement. The ad
    // unit and ad type keep their case.
    report.additionalParameters.Set("placement", StringExtension::ToLower(placement));
    _sdk->LogAdRevenue(report);
}

void AppsFlyerAdapter::LogPurchase(Text productName, Text currencyCode, Text price, Text transactionId,
                                   Text androidPurchaseDataJson, Text androidPurchaseSignature, Text androidPublicKey) {
    // The product name is used only in this log line; it is not among the values sent for
    // validation.
    Log::Info(
        "[AppsFlyer] Sending purchase event: \nproductName: {},\ncurrencyCode: {},\nprice: {},\ntransactionId: {},",
        productName, currencyCode, price, transactionId);
    // The values are matched by position, and their order differs from that of the parameters. As
    // they are all texts, the compiler would not notice a swap.
    _sdk->ValidateAndSendPurchase(
        {androidPublicKey, androidPurchaseSignature, androidPurchaseDataJson, price, currencyCode},
        _appsFlyerCallbackListener);
}

} // namespace Game::Adapters::AppsFlyer

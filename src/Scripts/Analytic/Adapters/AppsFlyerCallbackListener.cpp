/*
 * Passes the attribution service's answers to the SDK's log, each under a fixed label and with its
 * text unchanged. It keeps no state, so the answers may come in any order.
 */
#include "Scripts/Analytic/Adapters/AppsFlyerCallbackListener.h"

#include "Engine/Core/Fields.h"

namespace Game::Adapters::AppsFlyer {

REGISTER_TYPE(AppsFlyerCallbackListener, Engine::Component);

void AppsFlyerCallbackListener::Describe(Engine::Fields<AppsFlyerCallbackListener>& fields) {
    fields.Inject(&AppsFlyerCallbackListener::_sdk);
}

void AppsFlyerCallbackListener::OnConversionData(const std::string& data) {
    // The labels differ from the method names, so search the log by label:
    // OnPurchaseValidationError, for one, appears as didReceivePurchaseRevenueError.
    _sdk->Log("didReceiveConversionData", data);
}

void AppsFlyerCallbackListener::OnConversionDataFailure(const std::string& error) {
    _sdk->Log("didReceiveConversionDataWithError", error);
}

void AppsFlyerCallbackListener::OnAppOpenAttribution(const std::string& data) {
    _sdk->Log("onAppOpenAttribution", data);
}

void AppsFlyerCallbackListener::OnAppOpenAttributionFailure(const std::string& error) {
    _sdk->Log("onAppOpenAttributionFailure", error);
}

void AppsFlyerCallbackListener::OnPurchaseValidation(const std::string& info) {
    _sdk->Log("didReceivePurchaseRevenueValidationInfo", info);
}

void AppsFlyerCallbackListener::OnPurchaseValidationError(const std::string& error) {
    _sdk->Log("didReceivePurchaseRevenueError", error);
}

} // namespace Game::Adapters::AppsFlyer

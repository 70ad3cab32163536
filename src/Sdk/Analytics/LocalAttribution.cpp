/*
 * Answers attribution calls inside the process, through listener callbacks and journal entries.
 * Initialize only remembers whether a key was given and who listens; Launch then answers that
 * listener, so it has to come second. Purchases and ad revenue become JSON objects tagged with the
 * current user id and go to the injected journal.
 */
#include "Sdk/Analytics/LocalAttribution.h"

#include "Engine/Core/Fields.h"
#include "Engine/Core/Log.h"

namespace Sdk {

using namespace Engine;

REGISTER_INTERFACE(IAttributionSdk);
REGISTER_TYPE(LocalAttribution, IAttributionSdk);

void LocalAttribution::Describe(Fields<LocalAttribution>& fields) {
    fields.Inject(&LocalAttribution::_journal);
}

void LocalAttribution::Initialize(const std::string& devKey, const std::string& /*appId*/,
                                  Ref<IAttributionListener> conversionListener) {
    _hasDevKey = !devKey.empty();
    _conversionListener = conversionListener;
}

void LocalAttribution::Launch() {
    // With no listener from Initialize there is nobody to tell, so the launch does nothing.
    if (!_conversionListener) {
        return;
    }
    if (_hasDevKey) {
        _conversionListener->OnConversionData(R"({"status":"organic"})");
    } else {
        _conversionListener->OnConversionDataFailure("The developer key is empty");
    }
}

void LocalAttribution::ValidateAndSendPurchase(const Purchase& purchase, Ref<IAttributionListener> listener) {
    // If either part is missing, the purchase never reaches the journal. The listener may be null
    // throughout; the outcome is then simply not reported.
    if (purchase.signature.empty() || purchase.purchaseData.empty()) {
        if (listener) {
            listener->OnPurchaseValidationError("The purchase is not signed");
        }
        return;
    }
    Json parameters = Json::Object();
    parameters.Set("user", _userId);
    parameters.Set("price", purchase.price);
    parameters.Set("currency", purchase.currency);
    parameters.Set("sandbox", _isSandbox);
    _journal->Add("purchase", std::move(parameters));
    if (listener) {
        listener->OnPurchaseValidation(R"({"recorded":true,"verified":false})");
    }
}

void LocalAttribution::LogAdRevenue(const AdRevenue& revenue) {
    // Revenue logged before StartAdRevenue is dropped, not queued.
    if (!_tracksAdRevenue) {
        return;
    }
    // The caller's own parameters go in first, and the fixed fields are set on top of them.
    Json parameters = revenue.additionalParameters;
    parameters.Set("user", _userId);
    parameters.Set("monetization_network", revenue.monetizationNetwork);
    parameters.Set("mediation_network", revenue.mediationNetwork);
    parameters.Set("currency", revenue.currency);
    parameters.Set("revenue", revenue.revenue);
    _journal->Add("ad_revenue", std::move(parameters));
}

void LocalAttribution::Log(const std::string& tag, const std::string& text) {
    if (_isDebug) {
        Engine::Log::Info("[Attribution] {}: {}", tag, text);
    }
}

} // namespace Sdk

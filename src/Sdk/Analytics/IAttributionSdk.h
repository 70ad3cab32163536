/*
 * Describes an attribution service through interfaces and plain data, so that callers do not
 * depend on a particular one. Requests return nothing: answers to conversion and purchase
 * validation requests come later through a listener, which the caller hands over with the request
 * or in the settings. Ad revenue and purchases travel as separate records.
 */
#pragma once

#include "Engine/Assets/Json.h"
#include "Engine/Core/Ref.h"

namespace Sdk {

/// Hears the attribution service's answers, each a JSON text or a reason. It is a component.
class IAttributionListener {
public:
    virtual ~IAttributionListener() = default;

    // The callbacks form pairs, one for an answer and one for its failure, and an implementer has
    // to supply both.
    virtual void OnConversionData(const std::string& data) = 0;
    virtual void OnConversionDataFailure(const std::string& error) = 0;
    virtual void OnAppOpenAttribution(const std::string& data) = 0;
    virtual void OnAppOpenAttributionFailure(const std::string& error) = 0;
    virtual void OnPurchaseValidation(const std::string& info) = 0;
    virtual void OnPurchaseValidationError(const std::string& error) = 0;
};

// The switches are off by default, so a caller turns on each one it wants.
struct PurchaseRevenueSettings {
    Engine::Ref<IAttributionListener> listener;
    std::string store;
    bool isSandbox = false;
    bool logsSubscriptions = false;
    bool logsInAppPurchases = false;
    bool reportsValidation = false;
};

struct AdRevenue {
    std::string monetizationNetwork;
    std::string mediationNetwork;
    std::string currency;
    double revenue = 0;
    // Starts as an empty object rather than null, so a caller can set keys at once, and an
    // untouched record still holds valid JSON.
    Engine::Json additionalParameters = Engine::Json::Object();
};

struct Purchase {
    std::string publicKey;
    std::string signature;
    std::string purchaseData;
    // The price is text, unlike the numeric revenue of an ad, so the caller does the formatting.
    std::string price;
    std::string currency;
};

/// The service that tells where an install came from and what it has earned.
class IAttributionSdk {
public:
    virtual ~IAttributionSdk() = default;

    virtual void SetDebug(bool isDebug) = 0;
    virtual void Initialize(const std::string& devKey, const std::string& appId,
                            Engine::Ref<IAttributionListener> conversionListener) = 0;
    virtual void SetCustomerUserId(const std::string& userId) = 0;
    virtual void Launch() = 0;

    virtual void BuildPurchaseRevenue(const PurchaseRevenueSettings& settings) = 0;
    virtual void ObserveStoreTransactions() = 0;
    virtual void ValidateAndSendPurchase(const Purchase& purchase, Engine::Ref<IAttributionListener> listener) = 0;

    // Takes its own debug flag, apart from `SetDebug`.
    virtual void StartAdRevenue(bool isDebug) = 0;
    virtual void LogAdRevenue(const AdRevenue& revenue) = 0;

    /// Writes a line to the service's own log.
    virtual void Log(const std::string& tag, const std::string& text) = 0;
};

} // namespace Sdk

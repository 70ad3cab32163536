#pragma once

#include "Sdk/Analytics/EventJournal.h"
#include "Sdk/Analytics/IAttributionSdk.h"

namespace Sdk {

/// Stands in for the attribution service: every install is organic, and revenue goes to the event journal as
/// "ad_revenue" and "purchase". There is no store to watch.
class LocalAttribution final : public IAttributionSdk {
public:
    static void Describe(Engine::Fields<LocalAttribution>& fields);

    void SetDebug(bool isDebug) override { _isDebug = isDebug; }
    void Initialize(const std::string& devKey, const std::string& appId,
                    Engine::Ref<IAttributionListener> conversionListener) override;
    void SetCustomerUserId(const std::string& userId) override { _userId = userId; }
    void Launch() override;

    void BuildPurchaseRevenue(const PurchaseRevenueSettings& settings) override { _isSandbox = settings.isSandbox; }
    void ObserveStoreTransactions() override {}
    void ValidateAndSendPurchase(const Purchase& purchase, Engine::Ref<IAttributionListener> listener) override;

    void StartAdRevenue(bool /*isDebug*/) override { _tracksAdRevenue = true; }
    void LogAdRevenue(const AdRevenue& revenue) override;

    void Log(const std::string& tag, const std::string& text) override;

private:
    bool _isDebug = false;
    bool _isSandbox = false;
    bool _hasDevKey = false;
    bool _tracksAdRevenue = false;
    std::string _userId;
    Engine::Ref<IAttributionListener> _conversionListener;
    EventJournal* _journal = nullptr;
};

} // namespace Sdk

/*
 * Declares an event adapter that is ready as soon as Initialize is called, since it has no config
 * to load.
 */
#pragma once

#include "Engine/Core/Object.h"
#include "Sdk/Analytics/IAnalyticsSdk.h"
#include "Services/AnalyticsManager/IAnalyticsAdapter.h"
#include "Services/Initilization/IInitializable.h"

namespace Analytic::Adapters {

/// Hands the game's events to the second analytics service. The game does not bind it.
class FirebaseAnalyticsAdapter final : public Trelvik::AnalyticsManager::Adapters::IAnalyticsAdapter,
                                       public Trelvik::Initilization::IInitializableSync {
public:
    static void Describe(Engine::Fields<FirebaseAnalyticsAdapter>& fields);

    // Only sets the flag; the SDK is neither started nor configured here.
    void Initialize() override { _isInitialized = true; }
    bool IsInitialized() const override { return _isInitialized; }

    void ReportEvent(Text name, const Trelvik::AnalyticsManager::Parameters& parameters) override;
    void SendAdRevenue(Text, double, Text, Text, Text, Text) override;

private:
    bool _isInitialized = false;
    // Filled by injection through Describe, and needed before the first ReportEvent.
    Sdk::IEventLogSdk* _sdk = nullptr;
};

} // namespace Analytic::Adapters

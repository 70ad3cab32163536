#pragma once

#include "Scripts/Actors/ActorTypes.h"
#include "Scripts/Utility/SavedRecord.h"
#include "Services/Ads/IAdAnalytics.h"
#include "Services/AnalyticsManager/BaseAnalyticsManager.h"
#include "Services/Initilization/IInitializable.h"

/// Builds the game's analytics events, and remembers a running ad so that leaving during it is reported next time.
class AnalyticsManager final : public Trelvik::AnalyticsManager::BaseAnalyticsManager,
                               public Trelvik::Ads::IAdAnalytics,
                               public Trelvik::Initilization::IInitializableSync {
public:
    struct PersistentData {
        static constexpr const char* SAVE_KEY = "AnalyticsManager";
        static void Describe(Engine::Fields<PersistentData>& fields);

        /// The JSON text of the ad that is showing; empty when none is.
        std::string AdSavedData;
    };

    static void Describe(Engine::Fields<AnalyticsManager>& fields);

    void Initialize() override {}

    /// `levelCount` is the number of tries in all, this one included.
    void LogStartLevelEvent(int levelNumber, int levelCount);
    void LogFinishLevelEvent(int levelNumber, int levelCount, Text result, int time, int progress);
    void LogUnitPurchaseEvent(ActorTypes actorType, int purchaseCount, int levelNumber);

    void ReportVideoAdsAvailable(Text adType, Text placement, Text result, bool connection) override;
    void ReportVideoAdsStarted(Text adType, Text placement, Text result, bool connection) override;
    void ReportVideoAdsWatch(Text adType, Text placement, Text result, bool connection) override;
    void SaveAdData(Text adType, Text placement, Text result, bool connection) override;
    void ClearAdData() override;
    void TryReportSaveAdData() override;

    // Revenue goes to the attribution service alone.
    void LogAdRevenueEvent(Text, Text, double, Text, Text) override {}
    void LogAdImpressionEvent(Text, Text, Text, Text, double, Text) override {}
    void TrackAdRevenueEvent(Text platformID, double revenue, Text networkName, Text adUnitId, Text placement,
                             Text adType) override;

private:
    void AddGeneralParameters(Trelvik::AnalyticsManager::Parameters& /*parameters*/) override {}
    PersistentData& SaveData() const { return *_persistentData; }

    SavedRecord<PersistentData> _persistentData;
};

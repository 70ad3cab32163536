/*
 * Builds the game's analytics events and hands them to ReportEvent, with small helpers supplying
 * the parameters that several events share. It also keeps a record of one ad in the save:
 * SaveAdData writes it, ClearAdData erases it, and TryReportSaveAdData reports a record that was
 * left behind and then clears it. Ad revenue takes a separate path, to the AppsFlyer adapter
 * alone.
 */
#include "Scripts/Analytic/AnalyticsManager.h"

#include "Engine/Core/Fields.h"
#include "Engine/Core/Log.h"
#include "Scripts/Analytic/Adapters/AppsFlyerAdapter.h"
#include "Scripts/Utility/StringExtension.h"
#include "Services/SaveProgress/JsonSerializer.h"

using namespace Engine;
using Trelvik::AnalyticsManager::Parameters;
using Trelvik::SaveProgress::JsonSerializer;

namespace {

// The four values of an ad report in the form in which they are saved. The names given in Describe
// become part of the stored text, so changing one affects how existing saves are read.
struct AdDataAnalytics {
    static void Describe(Fields<AdDataAnalytics>& fields) {
        fields.Add("Type", &AdDataAnalytics::Type);
        fields.Add("Placement", &AdDataAnalytics::Placement);
        fields.Add("Result", &AdDataAnalytics::Result);
        fields.Add("IsInternetConnected", &AdDataAnalytics::IsInternetConnected);
    }

    std::string Type;
    std::string Placement;
    std::string Result;
    bool IsInternetConnected = false;
};

Parameters AdParameters(const std::string& adType, const std::string& placement, const std::string& result,
                        bool connection) {
    Parameters parameters = Json::Object();
    parameters.Set("ad_type", adType);
    parameters.Set("placement", placement);
    parameters.Set("result", result);
    parameters.Set("connection", connection);
    return parameters;
}

Parameters LevelParameters(int levelNumber, int levelCount) {
    Parameters parameters = Json::Object();
    parameters.Set("level_number", levelNumber);
    // Level 7 is sent as the number 7 and the name "7_level".
    parameters.Set("level_name", fmt::format("{0}_level", levelNumber));
    parameters.Set("level_count", levelCount);
    return parameters;
}

} // namespace

REGISTER_TYPE(AdDataAnalytics);
REGISTER_TYPE(AnalyticsManager::PersistentData);
REGISTER_TYPE(AnalyticsManager, Trelvik::AnalyticsManager::BaseAnalyticsManager, Trelvik::Ads::IAdAnalytics,
              Trelvik::Initilization::IInitializableSync);

void AnalyticsManager::PersistentData::Describe(Fields<PersistentData>& fields) {
    fields.Add("AdSavedData", &PersistentData::AdSavedData);
}

void AnalyticsManager::Describe(Fields<AnalyticsManager>& fields) {
    fields.Inject(&AnalyticsManager::_persistentData);
}

void AnalyticsManager::LogStartLevelEvent(int levelNumber, int levelCount) {
    Engine::Log::Info("[AnalyticsManager] LogStartLevelEvent");
    ReportEvent("level_start", LevelParameters(levelNumber, levelCount));
}

void AnalyticsManager::LogFinishLevelEvent(int levelNumber, int levelCount, Text result, int time, int progress) {
    Engine::Log::Info("[AnalyticsManager] LogFinishLevelEvent");
    Parameters parameters = LevelParameters(levelNumber, levelCount);
    parameters.Set("result", result);
    parameters.Set("time", time);
    parameters.Set("progress", progress);
    ReportEvent("level_finish", std::move(parameters));
}

void AnalyticsManager::LogUnitPurchaseEvent(ActorTypes actorType, int purchaseCount, int levelNumber) {
    Engine::Log::Info("[AnalyticsManager] LogUnitPurchaseEvent");
    Parameters parameters = Json::Object();
    // The value comes from the enumerator's name, so Bomb is sent as "bomb", and renaming an
    // enumerator changes what the reports show.
    parameters.Set("unit_type", StringExtension::ToSnakeCase(EnumName(actorType)));
    parameters.Set("purchase_count", purchaseCount);
    parameters.Set("level_number", levelNumber);
    ReportEvent("unit_purchase", std::move(parameters));
}

void AnalyticsManager::ReportVideoAdsAvailable(Text adType, Text placement, Text result, bool connection) {
    ReportEvent("video_ads_available", AdParameters(adType, placement, result, connection));
}

void AnalyticsManager::ReportVideoAdsStarted(Text adType, Text placement, Text result, bool connection) {
    ReportEvent("video_ads_started", AdParameters(adType, placement, result, connection));
}

void AnalyticsManager::ReportVideoAdsWatch(Text adType, Text placement, Text result, bool connection) {
    ReportEvent("video_ads_watch", AdParameters(adType, placement, result, connection));
}

void AnalyticsManager::SaveAdData(Text adType, Text placement, Text result, bool connection) {
    // Filled by position: the first three are all strings, so their order must match the fields of
    // AdDataAnalytics.
    const AdDataAnalytics pending{adType, placement, result, connection};
    // There is room for one record; a second call replaces the first.
    SaveData().AdSavedData = JsonSerializer(Json::Layout::Compact).Serialize(AnyObject::Borrow(pending));
    // Saved at once, so that the record outlives a game that is closed during the ad.
    _persistentData.Save();
}

void AnalyticsManager::ClearAdData() {
    SaveData().AdSavedData.clear();
    // Saved at once as well, or the next TryReportSaveAdData after a restart could report the same
    // ad again.
    _persistentData.Save();
}

void AnalyticsManager::TryReportSaveAdData() {
    const std::string text = SaveData().AdSavedData;
    // An empty or blank text means that no ad is pending, and nothing is saved in that case.
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
        return;
    }
    // A record that cannot be read is logged and must not stop the caller. Only DataException is
    // caught; another exception would leave the method before the record is cleared.
    try {
        const auto pending = JsonSerializer().Deserialize<AdDataAnalytics>(text);
        // Sent under the same event name as a normal watch report, with the values stored at the
        // time of the ad.
        ReportVideoAdsWatch(pending->Type, pending->Placement, pending->Result, pending->IsInternetConnected);
    } catch (const DataException& damage) {
        Engine::Log::Error("[AnalyticsManager] The record of an interrupted ad cannot be read and is dropped: {}",
                           damage.what());
    }
    // Reached after success and after a read error alike, so a reported ad is not sent twice and a
    // damaged record is not tried again.
    ClearAdData();
}

void AnalyticsManager::TrackAdRevenueEvent(Text platformID, double revenue, Text networkName, Text adUnitId,
                                           Text placement, Text adType) {
    Engine::Log::Info("[AnalyticsManager] TrackAdRevenueEvent");
    // Negative revenue is raised to zero: -1 is sent as 0, while 0.02 stays as it is. The list of
    // types at the end restricts the report to one adapter.
    ReportAdRevenue(platformID, std::max(revenue, 0.0), networkName, adUnitId, placement, adType,
                    {&TypeOf<Game::Adapters::AppsFlyer::AppsFlyerAdapter>()});
}

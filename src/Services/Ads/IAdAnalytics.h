#pragma once

#include <string>

namespace Trelvik::Ads {

/// The hooks through which the ad manager reports each step of each ad. `adType` is "rewarded" or "interstitial".
class IAdAnalytics {
public:
    using Text = const std::string&;

    virtual ~IAdAnalytics() = default;

    virtual void ReportVideoAdsAvailable(Text adType, Text placement, Text result, bool connection) = 0;
    virtual void ReportVideoAdsStarted(Text adType, Text placement, Text result, bool connection) = 0;
    virtual void ReportVideoAdsWatch(Text adType, Text placement, Text result, bool connection) = 0;

    /// Stores the outcome to report should the application end while the ad shows.
    virtual void SaveAdData(Text adType, Text placement, Text result, bool connection) = 0;
    virtual void ClearAdData() = 0;
    /// Reports and forgets what an earlier run has stored.
    virtual void TryReportSaveAdData() = 0;

    virtual void LogAdRevenueEvent(Text adUnitId, Text adNetwork, double revenue, Text currency, Text country) = 0;
    virtual void LogAdImpressionEvent(Text platformName, Text adUnitId, Text adNetwork, Text adFormat, double revenue,
                                      Text currency) = 0;
    virtual void TrackAdRevenueEvent(Text platformID, double revenue, Text networkName, Text adUnitId, Text placement,
                                     Text adType) = 0;
};

} // namespace Trelvik::Ads

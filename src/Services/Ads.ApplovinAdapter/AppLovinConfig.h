/*
 * Holds two parallel sets of ad units with a banner switch each, registered through Describe, and
 * exposes only the Android set through its getters.
 */
#pragma once

#include "Services/Configs/Config.h"

namespace Trelvik::Ads::ApplovinAdapter {

/// The ad units of each phone platform. This build answers with Android's.
class AppLovinConfig final : public Configs::TypedConfig {
public:
    static void Describe(Engine::Fields<AppLovinConfig>& fields);

    // Like the two getters below, returns a reference into this object, which must outlive its
    // use.
    const std::string& RewardedIdentifier() const { return _androidRewardedIdentifier; }
    const std::string& InterstitialIdentifier() const { return _androidInterstitialIdentifier; }
    const std::string& BannerIdentifier() const { return _androidBannerIdentifier; }
    bool IsEnabledBanner() const { return isEnabledBannerAndroid; }

private:
    std::string _androidRewardedIdentifier;
    std::string _androidInterstitialIdentifier;
    std::string _androidBannerIdentifier;
    // Off unless the config data turns it on.
    bool isEnabledBannerAndroid = false;
    std::string _iosRewardedIdentifier;
    std::string _iosInterstitialIdentifier;
    std::string _iosBannerIdentifier;
    bool isEnabledBannerIOS = false;
};

} // namespace Trelvik::Ads::ApplovinAdapter

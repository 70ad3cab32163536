/*
 * Registers each config member under a text name, for both platforms, although the getters read
 * only the Android set.
 */
#include "Services/Ads.ApplovinAdapter/AppLovinConfig.h"

#include "Engine/Core/Fields.h"

namespace Trelvik::Ads::ApplovinAdapter {

REGISTER_TYPE(AppLovinConfig, Configs::TypedConfig);

void AppLovinConfig::Describe(Engine::Fields<AppLovinConfig>& fields) {
    // The name is given separately from the member, so renaming the member in code leaves the
    // registered name unchanged. The two banner flags are registered without a leading underscore.
    fields.Add("_androidRewardedIdentifier", &AppLovinConfig::_androidRewardedIdentifier);
    fields.Add("_androidInterstitialIdentifier", &AppLovinConfig::_androidInterstitialIdentifier);
    fields.Add("_androidBannerIdentifier", &AppLovinConfig::_androidBannerIdentifier);
    fields.Add("isEnabledBannerAndroid", &AppLovinConfig::isEnabledBannerAndroid);
    fields.Add("_iosRewardedIdentifier", &AppLovinConfig::_iosRewardedIdentifier);
    fields.Add("_iosInterstitialIdentifier", &AppLovinConfig::_iosInterstitialIdentifier);
    fields.Add("_iosBannerIdentifier", &AppLovinConfig::_iosBannerIdentifier);
    fields.Add("isEnabledBannerIOS", &AppLovinConfig::isEnabledBannerIOS);
}

} // namespace Trelvik::Ads::ApplovinAdapter

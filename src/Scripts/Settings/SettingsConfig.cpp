/*
 * Ties the application's settings to their names in the config data. A field's name here must
 * match the data, while its default stands in the header.
 */
#include "Scripts/Settings/SettingsConfig.h"

#include "Engine/Core/Fields.h"

using namespace Engine;

REGISTER_TYPE(SettingsConfig, Trelvik::Configs::Config, Trelvik::Configs::ITypedConfig);

void SettingsConfig::Describe(Fields<SettingsConfig>& fields) {
    fields.Add("targetFrameRate", &SettingsConfig::targetFrameRate);
    fields.Add("runInBackground", &SettingsConfig::runInBackground);
    fields.Add("multiTouchEnabled", &SettingsConfig::multiTouchEnabled);
    fields.Add("interstitialCooldown", &SettingsConfig::interstitialCooldown);
    fields.Add("interCooldownAfterRewarded", &SettingsConfig::interCooldownAfterRewarded);
}

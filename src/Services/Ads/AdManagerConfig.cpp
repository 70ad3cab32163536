/*
 * Registers the reward loading canvas settings as a config type and names its private fields for
 * the engine.
 */
#include "Services/Ads/AdManagerConfig.h"

#include "Engine/Core/Fields.h"
#include "Engine/Widgets/Canvas.h"

namespace Trelvik::Ads {

REGISTER_TYPE(AdManagerConfig, Configs::Config, Configs::ITypedConfig);

// The quoted names are separate from the members, so renaming a member alone leaves its key
// unchanged.
void AdManagerConfig::Describe(Engine::Fields<AdManagerConfig>& fields) {
    fields.Add("isShowRewardLoadingCanvas", &AdManagerConfig::isShowRewardLoadingCanvas);
    fields.Add("rewardLoadingCanvasTemplate", &AdManagerConfig::rewardLoadingCanvasTemplate);
    fields.Add("sortOrderRewardLoadingCanvas", &AdManagerConfig::sortOrderRewardLoadingCanvas);
}

} // namespace Trelvik::Ads

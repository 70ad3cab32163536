/*
 * Holds the settings of the reward loading canvas, read-only to other classes.
 */
#pragma once

#include "Services/Configs/Config.h"

namespace Engine {
// Declaring the class is enough while it appears only inside Ref; code that uses the canvas needs
// its full header.
class Canvas;
}

namespace Trelvik::Ads {

/// What covers the game while a rewarded ad opens.
class AdManagerConfig final : public Configs::Config, public Configs::ITypedConfig {
public:
    static void Describe(Engine::Fields<AdManagerConfig>& fields);

    bool IsShowRewardLoadingCanvas() const { return isShowRewardLoadingCanvas; }
    Engine::Ref<Engine::Canvas> RewardLoadingCanvasTemplate() const { return rewardLoadingCanvasTemplate; }
    int SortOrderRewardLoadingCanvas() const { return sortOrderRewardLoadingCanvas; }

private:
    // Turning this on does not supply a canvas, as the template starts empty.
    bool isShowRewardLoadingCanvas = false;
    Engine::Ref<Engine::Canvas> rewardLoadingCanvasTemplate;
    int sortOrderRewardLoadingCanvas = 10;
};

} // namespace Trelvik::Ads

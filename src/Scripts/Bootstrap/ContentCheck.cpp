#include "Scripts/Bootstrap/ContentCheck.h"

#include "Engine/Assets/Resources.h"
#include "Engine/Scene/SceneLoader.h"
#include "Engine/Widgets/Sprite.h"
#include "Scripts/Scenes/SceneConfig.h"
#include "Sdk/Ads/AdCard.h"
#include "Sdk/Consent/ConsentDialog.h"
#include "Services/Configs/ConfigProvider.h"
#include "Services/Publisher/Consent/Localization/UserConsentLocalization.h"
#include "Services/Publisher/Consent/UserConsentManager.h"
#include "Services/Publisher/Consent/UserConsentSettings.h"
#include "Units/LifetimeManagement/LifetimeAsset.h"

#include <algorithm>

using namespace Engine;

namespace ContentCheck {
namespace {

/// Each scene that a set of the list loads.
void ReadScenes(const Game::Scenes::SceneList& list) {
    for (const Ref<Game::Scenes::SceneConfig>& set : {list.LoadingScene, list.MainScene}) {
        if (!set) {
            continue;
        }
        SceneLoader::Read(set->MainScene);
        for (const std::string& scene : set->AdditionalScenes) {
            SceneLoader::Read(scene);
        }
    }
}

/// What the outside services' stand-ins show: the consent dialog, the ads and the mediation's status.
void ReadServiceViews() {
    Resources& resources = Resources::Current();
    resources.Load<Sdk::ConsentDialog>("Sdk/ConsentDialog");
    for (const char* card : {"Sdk/BannerAd", "Sdk/InterstitialAd", "Sdk/RewardedAd", "Sdk/StatusPanel"}) {
        resources.Load<Sdk::AdCard>(card);
    }
}

/// The game looks each typed config up by its class, from its first step on, so a collection without one of them
/// could not start.
void RequireTypedConfigs(const Trelvik::Configs::ConfigCollection& collection) {
    const Type& typed = TypeOf<Trelvik::Configs::ITypedConfig>();
    for (const Type* type : Type::Registered()) {
        if (type->IsInterface() || !type->CanCreate() || !type->Is(typed)) {
            continue;
        }
        const auto isOfType = [type](const Ref<Trelvik::Configs::Config>& config) { return &TypeOf(*config) == type; };
        if (std::ranges::none_of(collection.Configs, isOfType)) {
            throw DataException("{}.json: Configs: there is no {}, which the game looks up",
                                Trelvik::Configs::ConfigProvider::COLLECTION, type->Name());
        }
    }
}

} // namespace

void ReadAll() {
    Resources& resources = Resources::Current();
    // The configs lead to every fighter, window, effect and sound of the game.
    const auto& configs =
        resources.Load<Trelvik::Configs::ConfigCollection>(Trelvik::Configs::ConfigProvider::COLLECTION);
    RequireTypedConfigs(configs);
    for (const Ref<Trelvik::Configs::Config>& config : configs.Configs) {
        if (const auto* scenes = dynamic_cast<const Game::Scenes::SceneList*>(config.Get())) {
            ReadScenes(*scenes);
        }
    }
    resources.Load<Vexa::UserConsentSettings>(Vexa::UserConsentSettings::GdprSettingsFileName);
    resources.Load<Vexa::UserConsentLocalization>(Vexa::UserConsentManager::GdprLocalizationFileName);
    resources.Load<Mabrion::LifetimeManagement::LifetimeAssetsReferencer>("Singletons/LifetimeAssetsReferencer");
    ReadServiceViews();
    resources.Load<Sprite>(WINDOW_ICON);
}

} // namespace ContentCheck

#include "Scripts/Scenes/SceneConfig.h"

#include "Engine/Core/Fields.h"

namespace Game::Scenes {

REGISTER_TYPE(SceneConfig, Engine::Asset);
REGISTER_TYPE(SceneList, Trelvik::Configs::TypedConfig);

void SceneConfig::Describe(Engine::Fields<SceneConfig>& fields) {
    fields.Required("MainScene", &SceneConfig::MainScene);
    fields.Add("AdditionalScenes", &SceneConfig::AdditionalScenes);
    fields.Required("ActiveScene", &SceneConfig::ActiveScene);
}

void SceneList::Describe(Engine::Fields<SceneList>& fields) {
    fields.Add("LoadingScene", &SceneList::LoadingScene);
    fields.Required("MainScene", &SceneList::MainScene);
}

} // namespace Game::Scenes

#include "Scripts/Scenes/SceneConfig.h"

#include "Engine/Core/Fields.h"

namespace Game::Scenes {

REGISTER_TYPE(SceneConfig, Engine::Asset);
REGISTER_TYPE(SceneList, Trelvik::Configs::TypedConfig);

void SceneConfig::Describe(Engine::Fields<SceneConfig>& fields) {
    fields.Add("MainScene", &SceneConfig::MainScene);
    fields.Add("AdditionalScenes", &SceneConfig::AdditionalScenes);
    fields.Add("ActiveScene", &SceneConfig::ActiveScene);
}

void SceneList::Describe(Engine::Fields<SceneList>& fields) {
    fields.Add("LoadingScene", &SceneList::LoadingScene);
    fields.Add("MainScene", &SceneList::MainScene);
}

} // namespace Game::Scenes

#include "Scripts/Scenes/SceneConfig.h"

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Fields.h"

#include <algorithm>

namespace Game::Scenes {

REGISTER_TYPE(SceneConfig, Engine::Asset);
REGISTER_TYPE(SceneList, Trelvik::Configs::TypedConfig);

void SceneConfig::Describe(Engine::Fields<SceneConfig>& fields) {
    fields.Required("MainScene", &SceneConfig::MainScene);
    fields.Add("AdditionalScenes", &SceneConfig::AdditionalScenes);
    fields.Required("ActiveScene", &SceneConfig::ActiveScene);
    fields.AfterRead(&SceneConfig::Check);
}

// Only a scene that the set loads can be made the active one, and the game could go no further than its loading screen.
void SceneConfig::Check() {
    if (ActiveScene != MainScene && std::ranges::count(AdditionalScenes, ActiveScene) == 0) {
        throw Engine::FieldException("ActiveScene",
                                     "\"{}\" is not a scene of this set; name the MainScene, \"{}\", or one "
                                     "of the AdditionalScenes",
                                     ActiveScene, MainScene);
    }
}

void SceneList::Describe(Engine::Fields<SceneList>& fields) {
    fields.Add("LoadingScene", &SceneList::LoadingScene);
    fields.Required("MainScene", &SceneList::MainScene);
}

} // namespace Game::Scenes

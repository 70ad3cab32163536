#pragma once

#include "Services/Configs/Config.h"

namespace Game::Scenes {

/// A set of scenes that are loaded together.
class SceneConfig final : public Engine::Asset {
public:
    static void Describe(Engine::Fields<SceneConfig>& fields);

    /// Replaces whatever is loaded.
    std::string MainScene;
    std::vector<std::string> AdditionalScenes;
    /// Where new objects go afterwards: one of the scenes above.
    std::string ActiveScene;

private:
    void Check();
};

/// The game's sets of scenes.
class SceneList final : public Trelvik::Configs::TypedConfig {
public:
    static void Describe(Engine::Fields<SceneList>& fields);

    Engine::Ref<SceneConfig> LoadingScene;
    Engine::Ref<SceneConfig> MainScene;
};

} // namespace Game::Scenes

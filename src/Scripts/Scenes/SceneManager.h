#pragma once

#include "Engine/Scene/SceneLoader.h"
#include "Engine/Tasks/Task.h"
#include "Scripts/Scenes/SceneConfig.h"

namespace Game::Scenes {

/// Loads a set of scenes in the background and activates it when told to.
class ISceneManager {
public:
    virtual ~ISceneManager() = default;

    /// Completes when all are ready to be activated. Scenes that are loaded already are left as they are.
    virtual Engine::Task<> Load(Engine::Ref<SceneConfig> sceneConfig, bool allowSceneActivation) = 0;
    /// Completes when the scenes of the last `Load` have started.
    virtual Engine::Task<> Activate() = 0;
};

class SceneManager final : public ISceneManager {
public:
    Engine::Task<> Load(Engine::Ref<SceneConfig> sceneConfig, bool allowSceneActivation) override;
    Engine::Task<> Activate() override;

private:
    Engine::Task<> LoadScene(const std::string& name, Engine::LoadSceneMode mode, bool allowSceneActivation);

    Engine::Ref<SceneConfig> _currentScene;
    std::vector<std::shared_ptr<Engine::SceneLoad>> _asyncOperations;
};

} // namespace Game::Scenes

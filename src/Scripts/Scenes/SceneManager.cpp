/*
 * Loads a set of scenes in two stages. `Load` starts one operation per scene that is not there yet
 * and waits until each is ready, and `Activate` lets them all start and then picks the active
 * scene. Both work on `_asyncOperations` and `_currentScene`, so `Load` must come before
 * `Activate`.
 */
#include "Scripts/Scenes/SceneManager.h"

#include "Engine/Core/Fields.h"
#include "Engine/Scene/World.h"
#include "Engine/Tasks/Waits.h"

namespace Game::Scenes {

using namespace Engine;

REGISTER_INTERFACE(ISceneManager);
REGISTER_TYPE(SceneManager, ISceneManager);

Task<> SceneManager::Load(Ref<SceneConfig> sceneConfig, bool allowSceneActivation) {
    // The new set is stored and compared with the old one in one step, so asking again for the
    // same set starts nothing.
    if (std::exchange(_currentScene, sceneConfig) == sceneConfig) {
        return {};
    }
    _asyncOperations.clear();
    // The main scene comes first because it replaces what is loaded; the others are then added to
    // it.
    std::vector loads{LoadScene(sceneConfig->MainScene, LoadSceneMode::Single, allowSceneActivation)};
    for (const std::string& name : sceneConfig->AdditionalScenes) {
        loads.push_back(LoadScene(name, LoadSceneMode::Additive, allowSceneActivation));
    }
    return WhenAll(std::move(loads));
}

Task<> SceneManager::LoadScene(const std::string& name, LoadSceneMode mode, bool allowSceneActivation) {
    // No operation is kept for such a scene, so with three scenes, one of them loaded, `Activate`
    // waits for two.
    if (World::Current().FindScene(name)) {
        return {};
    }
    // A copy of the shared pointer, which keeps the operation alive for the wait below even when
    // the vector grows or is cleared.
    const auto operation = _asyncOperations.emplace_back(SceneLoader::Current().LoadAsync(name, mode));
    operation->SetAllowActivation(allowSceneActivation);
    return WaitUntil([operation] { return operation->Progress() >= SceneLoad::READY; });
}

Task<> SceneManager::Activate() {
    for (const auto& operation : _asyncOperations) {
        operation->SetAllowActivation(true);
    }
    // True at once if there are no operations, when the whole set was loaded already.
    co_await WaitUntil([this] { return std::ranges::all_of(_asyncOperations, &SceneLoad::IsDone); });

    Scene* scene = World::Current().FindScene(_currentScene->ActiveScene);
    if (!scene) {
        throw KeyNotFoundException("The scene \"{}\" is not loaded, so it cannot be the active one",
                                   _currentScene->ActiveScene);
    }
    World::Current().SetActiveScene(*scene);
}

} // namespace Game::Scenes

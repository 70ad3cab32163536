/*
 * Queues scene loads and brings their content into the world. `LoadAsync` only appends to
 * `_loads`; `Advance` then reads what is still unread and activates the front load once that is
 * allowed, so activation keeps the order of the requests. A load that throws leaves the queue and
 * completes with its exception.
 */
#include "Engine/Scene/SceneLoader.h"

#include "Engine/Assets/Resources.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/RunState.h"
#include "Engine/Injection/Container.h"
#include "Engine/Scene/World.h"

#include <algorithm>

namespace Engine {
SceneLoader& SceneLoader::Current() {
    return RunState<SceneLoader>();
}

std::shared_ptr<SceneLoad> SceneLoader::LoadAsync(std::string name, LoadSceneMode mode) {
    const auto& load = _loads.emplace_back(std::make_shared<SceneLoad>());
    load->_name = std::move(name);
    load->_mode = mode;
    return load;
}

SceneObject& SceneLoader::Read(const std::string& name) {
    return Resources::Current().Load<SceneObject>("Scenes/" + name);
}

bool SceneLoader::IsLoading() const {
    // A front load that has been read but may not activate holds back those behind it, so their
    // permission does not count here.
    return std::ranges::any_of(_loads, [](const auto& load) { return !load->_content; }) ||
           (!_loads.empty() && _loads.front()->_allowActivation);
}

void SceneLoader::LoadNow(const std::string& name) {
    Activate(Read(name), name, LoadSceneMode::Single);
}

void SceneLoader::Advance() {
    for (const auto& load : std::vector(_loads)) {
        std::exception_ptr failure;
        try {
            if (!Advance(*load, load == _loads.front())) {
                continue;
            }
        } catch (...) {
            failure = std::current_exception();
        }
        // Removed before completion runs; the next load in the copy is now the front one and can
        // still activate in this pass.
        std::erase(_loads, load);
        Log::Guarded([&] { load->Complete(failure); });
    }
}

bool SceneLoader::Advance(SceneLoad& load, bool isNext) {
    if (!load._content) {
        load._content = Read(load._name);
        load.SetProgress(SceneLoad::READY);
    }
    if (!load._allowActivation || !isNext) {
        return false;
    }
    Activate(*load._content, load._name, load._mode);
    World::Current().RunStarts();
    return true;
}

void SceneLoader::Activate(const SceneObject& content, const std::string& name, LoadSceneMode mode) {
    World& world = World::Current();
    if (mode == LoadSceneMode::Single) {
        for (Scene* scene : world.Scenes()) {
            if (scene != &world.LastingScene()) {
                world.UnloadScene(*scene);
            }
        }
        world.DestroyDoomed();
    }
    Scene& scene = world.CreateScene(name);
    if (mode == LoadSceneMode::Single) {
        world.SetActiveScene(scene);
    }

    // Cloned as one tree, so that the roots can refer to each other.
    SceneObject& holder = world.CloneInactive(content, nullptr, scene);
    // Doomed early, so that it also goes if injection throws. Otherwise its children have moved
    // out by the time the doomed are destroyed, and the holder dies alone.
    Destroy(holder);
    Container::Current().InjectSceneObject(holder);
    const std::vector<Transform*> roots = holder.GetTransform().Children();
    for (Transform* root : roots) {
        world.Move(root->GetSceneObject(), nullptr, &scene);
    }
    // Activated only after all roots have moved, so that callbacks find the whole scene in place.
    for (Transform* root : roots) {
        world.Refresh(root->GetSceneObject());
    }
}

} // namespace Engine

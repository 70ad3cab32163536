#pragma once

#include "Engine/Assets/AsyncOperation.h"
#include "Engine/Core/Ref.h"

#include <string>

namespace Engine {

class SceneObject;

enum class LoadSceneMode {
    /// Unloads every other scene and becomes the active one.
    Single,
    Additive,
};

/// A scene on its way in. It is done once its components have started.
class SceneLoad final : public AsyncOperation {
public:
    /// The progress at which a load that has been read waits until it may be activated.
    static constexpr float READY = 0.9f;

    void SetAllowActivation(bool allow) { _allowActivation = allow; }

private:
    friend class SceneLoader;

    std::string _name;
    LoadSceneMode _mode = LoadSceneMode::Single;
    bool _allowActivation = true;
    Ref<SceneObject> _content;
};

/// Brings scenes in. The scene "Name" is the template "Scenes/Name", whose children become the scene's roots.
class SceneLoader {
public:
    /// The running application's.
    static SceneLoader& Current();

    /// Loads are activated in the order they were asked for.
    std::shared_ptr<SceneLoad> LoadAsync(std::string name, LoadSceneMode mode = LoadSceneMode::Single);

    /// Whether a load has work to do in the next frame: not when all that is left waits to be allowed to activate.
    bool IsLoading() const;

    /// The scene's template, read on first use. Throws `DataException`.
    static SceneObject& Read(const std::string& name);

private:
    friend class Application;

    void LoadNow(const std::string& name);
    void Advance();
    /// Returns whether the load is over.
    static bool Advance(SceneLoad& load, bool isNext);
    static void Activate(const SceneObject& content, const std::string& name, LoadSceneMode mode);

    std::vector<std::shared_ptr<SceneLoad>> _loads;
};

} // namespace Engine

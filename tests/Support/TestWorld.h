#pragma once

#include "Engine/Application.h"
#include "Engine/Assets/Resources.h"
#include "Engine/Injection/Container.h"
#include "Support/CapturedLog.h"
#include "Support/FakeHost.h"
#include "Support/Folders.h"

namespace Testing {

/// A running application with an empty scene, a temporary data folder, a seeded generator and a captured log, which
/// the test steps frame by frame. It sees the shipped assets, below those that the test writes.
class TestWorld {
public:
    explicit TestWorld(std::uint32_t seed = 1);
    ~TestWorld();

    Engine::Application& App() { return *_application; }
    Engine::Container& GetContainer() { return Engine::Container::Current(); }
    /// Stays the same across restarts.
    FakeHost& Host() { return _host; }
    CapturedLog& Log() { return _log; }
    const TemporaryFolder& Data() const { return _data; }

    /// Ends the application as the player would.
    void Quit() { _application.reset(); }
    /// Ends the application, if it runs, and launches another on the same data folder, on a disk without faults.
    void Restart(const std::string& contextTemplate = "", const std::string& firstScene = "");

    /// `file` includes the ending.
    void WriteAsset(const std::string& file, std::string_view text) const { _assets.Write(file, text); }

    /// Loads an asset or a template from JSON text.
    template <class T>
    T& Load(std::string_view json) {
        return Engine::Resources::Current().Load<T>(WriteNextAsset(json));
    }

    /// Clones a template given as JSON text into the active scene, with injection.
    Engine::SceneObject& Spawn(std::string_view json, Engine::Transform* parent = nullptr);

    /// A component on a new object of its own.
    template <class T>
    Engine::Ref<T> Add(Engine::Transform* parent = nullptr) {
        return Engine::SceneObject::Create(Engine::TypeOf<T>().Name(), parent).template AddComponent<T>();
    }

    void SetFrameTime(float seconds) { _frameTime = seconds; }
    void SetTimeScale(float scale);

    void Step(int frames = 1);
    /// Unscaled seconds, to the nearest frame.
    void RunFor(float seconds);
    /// Steps until the condition holds. Returns false if it still does not after that many unscaled seconds.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 10);

    /// Drops what the fakes have noted and the plain log entries, which a long run would pile up.
    void ForgetHistory();

private:
    std::string WriteNextAsset(std::string_view json);

    CapturedLog _log;
    FakeHost _host;
    TemporaryFolder _data;
    TemporaryFolder _assets;
    std::uint32_t _seed;
    float _frameTime = 1.0f / 60;
    int _assetCount = 0;
    std::optional<Engine::Application> _application;
};

} // namespace Testing

/*
 * Runs an application on a fake host, one frame at a time. A restart replaces the application but
 * keeps the host, the folders and the seed, so the new run finds the data of the last one. The
 * timed runs turn seconds into whole frames and go through `Step`.
 */
#include "Support/TestWorld.h"

#include "Engine/Core/Time.h"

#include <cmath>

namespace Testing {

TestWorld::TestWorld(std::uint32_t seed) : _seed(seed) {
    Restart();
}

TestWorld::~TestWorld() = default;

void TestWorld::Restart(const std::string& contextTemplate, const std::string& firstScene) {
    // The old run ends before the disk is mended, so anything it writes while quitting still meets
    // the fault.
    Quit();
    // A run that a fault broke off is over, and the next one starts on a disk that works.
    _host.disk.Mend();
    const Engine::ApplicationSettings settings{
        .companyName = "Ostrel",
        .productName = "Wumblets",
        .assetFolders = {_assets.Path(), SourceFolder() / "assets"},
        .dataFolder = _data.Path(),
        .randomSeed = _seed,
    };
    _application.emplace(settings, _host.AsHost());
    _application->Launch(contextTemplate, firstScene);
}

std::string TestWorld::WriteNextAsset(std::string_view json) {
    // The counter is never reset, so each text gets a file of its own: Test1, Test2 and so on.
    std::string path = fmt::format("Test{}", ++_assetCount);
    WriteAsset(path + ".json", json);
    return path;
}

Engine::SceneObject& TestWorld::Spawn(std::string_view json, Engine::Transform* parent) {
    return Engine::Instantiate(Load<Engine::SceneObject>(json), {parent},
                               [this](Engine::SceneObject& clone) { GetContainer().InjectSceneObject(clone); });
}

void TestWorld::SetTimeScale(float scale) {
    Engine::Time::SetScale(scale);
}

void TestWorld::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // The host's time moves first, so the frame already sees the new time.
        _host.Advance(_frameTime);
        _application->RunFrame(_frameTime);
    }
}

void TestWorld::RunFor(float seconds) {
    Step(static_cast<int>(std::lround(seconds / _frameTime)));
}

bool TestWorld::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is checked before each step and once more after the last. Ten seconds at 1/60
    // allow 600 steps, and zero seconds allow one check without a step.
    for (long left = std::lround(seconds / _frameTime); !condition(); --left) {
        if (left <= 0) {
            return false;
        }
        Step();
    }
    return true;
}

void TestWorld::ForgetHistory() {
    _host.sound.ForgetFinished();
    _host.http.requestedUrls.clear();
    _log.Take(Engine::LogType::Log);
}

} // namespace Testing

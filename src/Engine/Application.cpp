/*
 * Sets up one run, drives its frames and takes it down again. The systems are reached through
 * `Current()` and `RunState`, so the order of the calls here is what ties them together: what a
 * step makes or changes is there for the steps after it. Game callbacks are mostly run through
 * `Log::Guarded`, so that one failure does not stop the rest.
 */
#include "Engine/Application.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Resources.h"
#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Files.h"
#include "Engine/Core/Preferences.h"
#include "Engine/Core/Random.h"
#include "Engine/Host/IHttpClient.h"
#include "Engine/Host/ISoundDevice.h"
#include "Engine/Injection/Container.h"
#include "Engine/Input/PointerDispatcher.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Scene/SceneLoader.h"
#include "Engine/Scene/World.h"
#include "Engine/Tasks/RoutineScheduler.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "Engine/Tweens/TweenState.h"
#include "Engine/Widgets/Canvas.h"

namespace Engine {

Application::Application(ApplicationSettings settings, Host host)
    : _settings(std::move(settings)), _host(host), _state(std::in_place) {
    _current = this;
    // The former output is kept, gets every entry first and is put back at shutdown.
    _outerLogOutput = Log::SetOutput([this](const LogEntry& entry) {
        _outerLogOutput(entry);
        // An entry that a listener writes meanwhile finds the flag set and goes to the outer
        // output only. Otherwise a listener that logs would call itself without end.
        if (!std::exchange(_isRaisingLogMessage, true)) {
            Log::Guarded([&] { LogMessageReceived.Invoke(entry); });
            _isRaisingLogMessage = false;
        }
    });
    if (_settings.randomSeed) {
        Random::Seed(*_settings.randomSeed);
    }
    Resources::Current().GetFiles().SetFolders(_settings.assetFolders);
    // Comes before the preferences are opened, as it decides which `_dataFolder` they get.
    LockDataFolder();
    Preferences::Current().Open(_dataFolder);
}

Application::~Application() {
    // Both setters report only a change, so a run that is already paused and without focus sends
    // neither callback twice.
    SetFocused(false);
    SetPaused(true);
    World::Current().SendQuit();
    Log::Guarded([&] { Quitting.Invoke(); });

    ClearScenesAndWork();
    Container::Current().DisposeServices();
    Resources::Current().DisableAll();
    // Disposing services and disabling assets can run code that makes objects or starts work, so
    // what they left is cleared too.
    ClearScenesAndWork();
    // Saved after those callbacks, so that what they set is kept.
    Log::Guarded([] { Preferences::Current().Save(); });

    // The listeners are about to be freed.
    Log::SetOutput(std::move(_outerLogOutput));
    Container::Current().Clear();
    World::Current().FreeTemplates();
    Resources::Current().Clear();
    _state.reset();
    // Cleared last, so that `Current()` still works for everything that is torn down above.
    _current = nullptr;
}

// Scenes go first, so work that a component starts while it is destroyed is dropped with the rest.
void Application::ClearScenesAndWork() {
    World::Current().DestroyAllScenes();
    RunState<TaskScheduler>().Clear();
    RunState<RoutineScheduler>().Clear();
    RunState<TweenPlayer>().Clear();
}

// Ends in one of three ways: the lock is held and `refusal` stays empty; another run has it, which
// sets the flag; or locking failed, which is logged. In the last two, `refusal` carries the reason
// to the `DataFolder`.
void Application::LockDataFolder() {
    std::string refusal;
    try {
        // On a new player's first start: each folder on the way lasts in its parent before the next is made in it, so
        // a power cut in that first minute cannot take the folder, and what was saved in it, away.
        Files::Folder::Open(_host.disk, _settings.dataFolder, true);
        _dataFolderLock = _host.machine.TryLockFile(_settings.dataFolder / DATA_FOLDER_LOCK);
        _isDataFolderHeldElsewhere = !_dataFolderLock;
        if (_isDataFolderHeldElsewhere) {
            refusal = "another copy of the game holds it";
        }
    } catch (const Exception& failure) {
        // The disk's failure, or whatever took the lock file's place as it was made. Without the lock another copy
        // could be writing the same files, so this one plays from memory.
        refusal = failure.what();
        Log::Error("The data folder {} cannot be locked, so this run's progress is not kept: {}",
                   _settings.dataFolder.string(), refusal);
    }
    _dataFolder = DataFolder(_host.disk, _settings.dataFolder, refusal);
}

Application& Application::Current() {
    return _current ? *_current : throw InvalidOperationException("No application is running");
}

void Application::Launch(const std::string& contextTemplate, const std::string& firstScene) {
    if (!contextTemplate.empty()) {
        // Installed before the scene loads, so that its objects can find their services. A failure
        // here or in the scene ends the launch, while one in a start-up hook is only logged.
        Container::Current().Install(Resources::Current().Load<SceneObject>(contextTemplate));
    }
    if (!firstScene.empty()) {
        SceneLoader::Current().LoadNow(firstScene);
    }
    for (const Type* type : Type::Registered()) {
        if (const auto hook = type->OwnMembers().startUpHook) {
            Log::Guarded(hook);
        }
    }
}

void Application::RunFrame(float seconds) {
    World& world = World::Current();
    // First, since later steps read `Time::DeltaTime()`.
    Time::BeginFrame(seconds);
    PollHost();
    Input::Current().BeginFrame();
    RunState<PointerDispatcher>().Dispatch(Input::Current().Actions());

    Resources::Current().FinishRequests();
    SceneLoader::Current().Advance();
    world.RunStarts();

    RunState<PhysicsWorld>().Step(Time::DeltaTime());

    RunState<TaskScheduler>().Run(FramePhase::Update);
    Container::Current().Tick();
    world.RunUpdates();
    RunState<TweenPlayer>().Run();
    RunState<RoutineScheduler>().Run();
    // After the updates, so a trigger set in one can take effect in this frame, and before the
    // late updates, which see the new pose.
    Animator::AdvanceAll();
    ParticleSystem::AdvanceAll();

    // Starts what the updates created, so that it gets its late update in the same frame.
    world.RunStarts();
    world.RunLateUpdates();
    RunState<TaskScheduler>().Run(FramePhase::EndOfFrame);
    // Objects marked for destruction last until here, so the late updates and end-of-frame tasks
    // can still reach them.
    world.DestroyDoomed();
    Container::Current().LateTick();
    Canvas::LayOutAll();
}

bool Application::PacesFrames() const {
    return !SceneLoader::Current().IsLoading();
}

void Application::PollHost() {
    _host.http.Poll();
    if (_host.sound.Poll()) {
        Log::Guarded([&] { AudioConfigurationChanged.Invoke(true); });
    }
}

void Application::SetFocused(bool focused) {
    if (std::exchange(_isFocused, focused) != focused) {
        World::Current().SendFocus(focused);
        Log::Guarded([&] { FocusChanged.Invoke(focused); });
    }
}

void Application::SetPaused(bool paused) {
    // The flag changes before the callbacks run, so `IsPaused` already gives them the new value.
    // Preferences are saved on pausing and on resuming alike.
    if (std::exchange(_isPaused, paused) != paused) {
        World::Current().SendPause(paused);
        Log::Guarded([&] { PauseChanged.Invoke(paused); });
        Log::Guarded([] { Preferences::Current().Save(); });
    }
}

} // namespace Engine

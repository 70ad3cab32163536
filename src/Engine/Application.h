#pragma once

#include "Engine/Core/DataFolder.h"
#include "Engine/Core/Delegate.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/RunState.h"
#include "Engine/Host/Host.h"
#include "Engine/Host/IMachine.h"

#include <filesystem>
#include <optional>

namespace Engine {

struct ApplicationSettings {
    std::string companyName;
    std::string productName;
    /// A file in an earlier folder hides one of the same name in a later one.
    std::vector<std::filesystem::path> assetFolders;
    /// Where saves and preferences are kept. One run at a time has it.
    std::filesystem::path dataFolder;
    /// With a seed and a fixed frame time, a run repeats exactly.
    std::optional<std::uint32_t> randomSeed;
};

/// One run of the program, from launch to shutdown. The host makes one, feeds it events and asks it for frames.
/// There is at most one at a time; nothing of it is left once it is destroyed.
class Application {
public:
    /// The file in the data folder that a run holds locked from start to end.
    static constexpr const char* DATA_FOLDER_LOCK = "Folder.lock";

    /// Locks the data folder and opens the preferences in it.
    Application(ApplicationSettings settings, Host host);
    /// Shuts down: focus lost, pause, quit; then the scene objects, the pending tasks and tweens, and the services.
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application& Current();
    static bool IsRunning() { return _current != nullptr; }

    /// Starts the container from the installers on the context template, loads the first scene and runs the start-up
    /// hooks. Either name may be empty. Throws if the assets or the bindings are broken.
    void Launch(const std::string& contextTemplate, const std::string& firstScene);

    /// An exception that escapes a callback is logged, and the frame goes on.
    void RunFrame(float seconds);

    bool IsFocused() const { return _isFocused; }
    void SetFocused(bool focused);
    bool IsPaused() const { return _isPaused; }
    void SetPaused(bool paused);

    /// Marks this run as one that cannot do what it is for. Frames go on, so that the player can read why, and the
    /// host reports the failure when the run ends.
    void SetFailed() { _hasFailed = true; }
    bool HasFailed() const { return _hasFailed; }

    /// True where another run of the program on this machine holds the data folder. This one has then read nothing
    /// there, and writes nothing, lest it undo the other's progress: the game says so instead of playing.
    bool IsDataFolderHeldElsewhere() const { return _isDataFolderHeldElsewhere; }
    /// Usable only while this run holds its lock. Where no lock can be had at all, the run plays from memory.
    const DataFolder& GetDataFolder() const { return _dataFolder; }

    const ApplicationSettings& Settings() const { return _settings; }
    const Host& GetHost() const { return _host; }
    IMachine& Machine() const { return _host.machine; }

    /// The frames a second that the host aims at; 0 or less sets no limit.
    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int rate) { _targetFrameRate = rate; }
    /// Whether the host waits for each frame's turn: not while a scene is on its way in.
    bool PacesFrames() const;
    void SetRunInBackground(bool run) { _runsInBackground = run; }
    /// False while it is paused or without focus, unless it runs in the background.
    bool WantsFrames() const { return _runsInBackground || (_isFocused && !_isPaused); }

    Signal<bool> FocusChanged;
    Signal<bool> PauseChanged;
    /// Raised at shutdown, after the components' quit callbacks.
    Signal<> Quitting;
    /// The sound output has changed, which ends every sound. The flag says whether it is another device.
    Signal<bool> AudioConfigurationChanged;
    /// Raised for every log entry, except for those that its own listeners write.
    Signal<const LogEntry&> LogMessageReceived;

private:
    void LockDataFolder();
    void PollHost();
    static void ClearScenesAndWork();

    static inline Application* _current = nullptr;

    ApplicationSettings _settings;
    Host _host;
    /// Let go of last, once everything has been written.
    std::unique_ptr<IFileLock> _dataFolderLock;
    bool _isDataFolderHeldElsewhere = false;
    DataFolder _dataFolder;
    std::optional<RunStateStore> _state;
    Log::Output _outerLogOutput;
    int _targetFrameRate = 60;
    bool _runsInBackground = false;
    bool _isFocused = true;
    bool _isPaused = false;
    bool _isRaisingLogMessage = false;
    bool _hasFailed = false;
};

} // namespace Engine

#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

namespace Engine {

/// A lock on a file, held for as long as this lives.
class IFileLock {
public:
    virtual ~IFileLock() = default;
};

/// What the operating system knows and does for the game.
class IMachine {
public:
    virtual ~IMachine() = default;

    /// The wall clock, which runs on while the game is paused or slowed.
    virtual std::chrono::system_clock::time_point UtcNow() const = 0;

    /// The same text at every start on this device, and another one on any other device.
    virtual std::string DeviceIdentifier() const = 0;

    /// The system's name and version, such as "Linux 6.1.0".
    virtual std::string OperatingSystem() const = 0;

    /// The player's language and, where it is known, country: "pt-BR" or "th".
    virtual std::string Locale() const = 0;

    /// Whether the device is on any network. That network need not lead to the internet.
    virtual bool IsNetworkReachable() const = 0;

    virtual void SetClipboard(const std::string& text) = 0;

    /// Shows a web address in the system's browser.
    virtual void OpenUrl(const std::string& url) = 0;

    /// Holds off the screen saver and the display's sleep, or lets them come again.
    virtual void KeepScreenAwake(bool awake) = 0;

    /// Locks the file, which it makes if need be, against every other holder on this machine. The lock is advisory and
    /// ends with the handle, or with the process however it ends. Nothing if another holder has it; throws
    /// `IOException` if the file cannot be made or locked.
    virtual std::unique_ptr<IFileLock> TryLockFile(const std::filesystem::path& file) = 0;
};

} // namespace Engine

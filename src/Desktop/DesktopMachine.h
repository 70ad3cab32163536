#pragma once

#include "Engine/Host/IMachine.h"

#include <string>
#include <vector>

namespace Desktop {

/// The services of a desktop system. The clipboard and the screen saver need an open window.
class DesktopMachine final : public Engine::IMachine {
public:
    /// The program that opens an address in the player's browser.
    static constexpr const char* OPENER = "xdg-open";

    std::chrono::system_clock::time_point UtcNow() const override;
    std::string DeviceIdentifier() const override;
    std::string OperatingSystem() const override;
    std::string Locale() const override;
    bool IsNetworkReachable() const override;
    void SetClipboard(const std::string& text) override;
    /// Does not wait for the browser: whether the address could be opened is learnt by `Poll`.
    void OpenUrl(const std::string& url) override;
    void KeepScreenAwake(bool awake) override;
    /// Keeps out other processes and other handles in this one. A process that this one starts does not inherit it.
    std::unique_ptr<Engine::IFileLock> TryLockFile(const std::filesystem::path& file) override;

    /// Warns of each address that an opener has failed to open since the last call. It does not wait.
    void Poll();

private:
    struct Opener {
        int process;
        std::string url;
    };

    /// Those still running.
    std::vector<Opener> _openers;
};

} // namespace Desktop

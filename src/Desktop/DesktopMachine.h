#pragma once

#include "Engine/Host/IMachine.h"

namespace Desktop {

/// The services of a desktop system. The clipboard and the screen saver need an open window.
class DesktopMachine final : public Engine::IMachine {
public:
    std::chrono::system_clock::time_point UtcNow() const override;
    std::string DeviceIdentifier() const override;
    std::string OperatingSystem() const override;
    std::string Locale() const override;
    bool IsNetworkReachable() const override;
    void SetClipboard(const std::string& text) override;
    void OpenUrl(const std::string& url) override;
    void KeepScreenAwake(bool awake) override;
};

} // namespace Desktop

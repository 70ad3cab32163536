#include "Desktop/DesktopMachine.h"

#include "Engine/Core/Log.h"

#include <SDL.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <array>
#include <fstream>
#include <memory>
#include <random>

namespace Desktop {
namespace {

utsname SystemNames() {
    utsname names{};
    uname(&names);
    return names;
}

bool LeadsOutside(const ifaddrs& link) {
    const bool hasAddress =
        link.ifa_addr && (link.ifa_addr->sa_family == AF_INET || link.ifa_addr->sa_family == AF_INET6);
    return hasAddress && (link.ifa_flags & IFF_RUNNING) && !(link.ifa_flags & IFF_LOOPBACK);
}

} // namespace

std::chrono::system_clock::time_point DesktopMachine::UtcNow() const {
    return std::chrono::system_clock::now();
}

std::string DesktopMachine::DeviceIdentifier() const {
    std::string identity;
    if (!(std::ifstream("/etc/machine-id") >> identity)) {
        identity = SystemNames().nodename;
    }

    // A digest, so that the system's own identifier is not handed to anyone.
    std::array<std::uint32_t, 4> digest{};
    std::seed_seq(identity.begin(), identity.end()).generate(digest.begin(), digest.end());
    return fmt::format("{:08x}", fmt::join(digest, ""));
}

std::string DesktopMachine::OperatingSystem() const {
    const utsname names = SystemNames();
    return fmt::format("{} {}", names.sysname, names.release);
}

std::string DesktopMachine::Locale() const {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> preferred(SDL_GetPreferredLocales(), SDL_free);
    if (!preferred || !preferred->language || std::string_view(preferred->language) == "POSIX") {
        return "en-US";
    }
    return preferred->country ? fmt::format("{}-{}", preferred->language, preferred->country) : preferred->language;
}

bool DesktopMachine::IsNetworkReachable() const {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) {
        return false;
    }
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> links(first, freeifaddrs);
    for (const ifaddrs* link = links.get(); link; link = link->ifa_next) {
        if (LeadsOutside(*link)) {
            return true;
        }
    }
    return false;
}

void DesktopMachine::SetClipboard(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        Engine::Log::Warning("Cannot copy to the clipboard: {}", SDL_GetError());
    }
}

void DesktopMachine::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        Engine::Log::Warning("Cannot open {}: {}", url, SDL_GetError());
    }
}

void DesktopMachine::KeepScreenAwake(bool awake) {
    if (awake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

} // namespace Desktop

/*
 * Answers the engine's questions about the system through POSIX calls and SDL. Most methods keep
 * nothing and ask afresh at each call. Opening an address is the exception: OpenUrl starts a child
 * process and notes it, and Poll later collects its exit status and logs a failure, so Poll has to
 * be called regularly. A file lock lives as long as the object that TryLockFile returns.
 */
#include "Desktop/DesktopMachine.h"

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"

#include <SDL.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <random>

namespace Desktop {
namespace {

utsname SystemNames() {
    utsname names{};
    uname(&names);
    return names;
}

// Walks the folders in order and returns the first match, or nothing if PATH is unset or has none.
// Empty entries are skipped.
std::optional<std::filesystem::path> FindOnPath(std::string_view program) {
    const char* path = std::getenv("PATH");
    for (std::string_view folders = path ? path : ""; !folders.empty();) {
        // Without a further colon, find returns the largest size, which is cut down to the end of
        // the text. For "/a:/b" the end is 2 and three characters go, colon included; for the
        // remaining "/b" the removal is held to the two that are left.
        const std::size_t end = std::min(folders.find(':'), folders.size());
        const std::filesystem::path candidate = std::filesystem::path(folders.substr(0, end)) / program;
        if (!folders.substr(0, end).empty() && access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
        folders.remove_prefix(std::min(end + 1, folders.size()));
    }
    return std::nullopt;
}

bool LeadsOutside(const ifaddrs& link) {
    // An interface can be listed without an address, so the pointer is checked before its family
    // is read.
    const bool hasAddress =
        link.ifa_addr && (link.ifa_addr->sa_family == AF_INET || link.ifa_addr->sa_family == AF_INET6);
    return hasAddress && (link.ifa_flags & IFF_RUNNING) && !(link.ifa_flags & IFF_LOOPBACK);
}

/// The lock belongs to the open file, so closing it lets go, as the kernel does for a process that dies.
class LockedFile final : public Engine::IFileLock {
public:
    explicit LockedFile(int descriptor) : _descriptor(descriptor) {}
    ~LockedFile() override { close(_descriptor); }
    // A copy would close the same descriptor a second time, by when the number may belong to
    // another file.
    LockedFile(const LockedFile&) = delete;
    LockedFile& operator=(const LockedFile&) = delete;

private:
    int _descriptor;
};

} // namespace

std::chrono::system_clock::time_point DesktopMachine::UtcNow() const {
    return std::chrono::system_clock::now();
}

std::string DesktopMachine::DeviceIdentifier() const {
    std::string identity;
    if (!(std::ifstream("/etc/machine-id") >> identity)) {
        // With this fallback the identifier changes when the machine is renamed.
        identity = SystemNames().nodename;
    }

    // A digest, so that the system's own identifier is not handed to anyone.
    std::array<std::uint32_t, 4> digest{};
    // The standard fixes how seed_seq mixes its input, so the same identity gives the same digest
    // on each run. Four numbers of eight hexadecimal digits make 32 characters.
    std::seed_seq(identity.begin(), identity.end()).generate(digest.begin(), digest.end());
    return fmt::format("{:08x}", fmt::join(digest, ""));
}

std::string DesktopMachine::OperatingSystem() const {
    const utsname names = SystemNames();
    return fmt::format("{} {}", names.sysname, names.release);
}

std::string DesktopMachine::Locale() const {
    // SDL returns the whole list, most preferred first, as one block, so a single free releases
    // it. Only the first entry is used: "de" with "AT" gives "de-AT", and "de" without a country
    // stays "de".
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> preferred(SDL_GetPreferredLocales(), SDL_free);
    if (!preferred || !preferred->language || std::string_view(preferred->language) == "POSIX") {
        return "en-US";
    }
    return preferred->country ? fmt::format("{}-{}", preferred->language, preferred->country) : preferred->language;
}

// Sends nothing: it only looks for a running interface with an IP address besides the loopback. If
// the interfaces cannot be listed, the network counts as unreachable.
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
    // SDL's own way starts the opener behind a process that reports success whatever becomes of it.
    const std::optional<std::filesystem::path> opener = FindOnPath(OPENER);
    if (!opener) {
        Engine::Log::Warning("Cannot open {}: there is no {} to open it with", url, OPENER);
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // What the opener and the browser print would break up the log's entries.
    for (const int output : {STDOUT_FILENO, STDERR_FILENO}) {
        // These actions run in the child alone, so the game's own output is untouched.
        posix_spawn_file_actions_addopen(&actions, output, "/dev/null", O_WRONLY, 0);
    }
    // The argument list wants writable characters, hence the copies. The address travels as one
    // argument without a shell, so its special characters are not interpreted.
    std::string name = OPENER;
    std::string address = url;
    std::array<char*, 3> arguments{name.data(), address.data(), nullptr};
    pid_t process = 0;
    // The error is the return value; errno is not used here.
    const int error = posix_spawn(&process, opener->c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        Engine::Log::Warning("Cannot open {}: {} does not start: {}", url, OPENER, std::strerror(error));
        return;
    }
    // Noted so that Poll can wait for it; a child that is never waited for stays in the process
    // table as a zombie.
    _openers.push_back({process, url});
}

void DesktopMachine::Poll() {
    std::erase_if(_openers, [](const Opener& opener) {
        int status = 0;
        // Zero means that the opener is still running, so it is kept. Any other result removes it
        // from the list, even a failed wait, which would otherwise be reported again on each call.
        const pid_t ended = waitpid(opener.process, &status, WNOHANG);
        if (ended == 0) {
            return false;
        }
        if (ended < 0) {
            Engine::Log::Warning("Cannot tell whether {} was opened: {}", opener.url, std::strerror(errno));
        } else if (WIFSIGNALED(status)) {
            Engine::Log::Warning("Cannot open {}: {} was ended by signal {}", opener.url, OPENER, WTERMSIG(status));
        } else if (WEXITSTATUS(status) != 0) {
            Engine::Log::Warning("Cannot open {}: {} failed with status {}", opener.url, OPENER, WEXITSTATUS(status));
        }
        return true;
    });
}

std::unique_ptr<Engine::IFileLock> DesktopMachine::TryLockFile(const std::filesystem::path& file) {
    // Closed on exec, or a browser that the game started would hold the lock on after the game has ended.
    const int descriptor = Engine::Files::Folder::Open(file.parent_path()).OpenToLock(file.filename().string());
    // Does not wait for the lock. One held elsewhere is an expected outcome and gives null, while
    // any other failure throws.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        // Saved at once, because close may overwrite it.
        const int error = errno;
        close(descriptor);
        if (error == EWOULDBLOCK) {
            return nullptr;
        }
        throw Engine::IOException("Cannot lock {}: {}", file.string(), std::strerror(error));
    }
    return std::make_unique<LockedFile>(descriptor);
}

void DesktopMachine::KeepScreenAwake(bool awake) {
    // SDL keeps one setting and no count, so a single call with false undoes any number with true.
    if (awake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

} // namespace Desktop

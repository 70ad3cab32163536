/*
 * Gives tests real places on the system's disk: the checkout's root, a socket standing where a
 * file is expected, and a folder that is made with its object and deleted with it.
 */
#include "Support/Folders.h"

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Files.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>

namespace Testing {

std::filesystem::path SourceFolder() {
    return WUMBLETS_SOURCE_FOLDER;
}

void PlantSocket(const std::filesystem::path& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // A path exactly as long as the array is refused too, because its last byte must stay zero to
    // end the string.
    if (path.string().size() >= sizeof address.sun_path) {
        throw Engine::IOException("Cannot make a socket at {}: the path is too long", path.string());
    }
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    const bool isBound = bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    // Closing the descriptor leaves the name that `bind` made in the folder, so the path still
    // stands there afterwards.
    close(listener);
    if (!isBound) {
        throw Engine::IOException("Cannot make a socket at {}", path.string());
    }
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "wumblets-test-XXXXXX";
    // `mkdtemp` overwrites the six X in place, so from here on `pattern` holds the folder's real
    // name.
    if (!mkdtemp(pattern.data())) {
        throw Engine::IOException("Cannot create a temporary folder at {}", pattern);
    }
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code `remove_all` reports failures there instead of throwing out of a
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

void TemporaryFolder::Write(const std::filesystem::path& file, std::string_view text) const {
    std::filesystem::create_directories((_path / file).parent_path());
    std::ofstream(_path / file, std::ios::binary) << text;
}

std::string TemporaryFolder::Read(const std::filesystem::path& file) const {
    return Engine::Files::Read(_path / file);
}

bool TemporaryFolder::Contains(const std::filesystem::path& file) const {
    return std::filesystem::exists(_path / file);
}

} // namespace Testing

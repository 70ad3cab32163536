#include "Engine/Core/Files.h"

#include "Engine/Core/Exceptions.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace Engine::Files {
namespace {

class OpenFile {
public:
    OpenFile(const std::filesystem::path& path, int flags)
        : _path(path), _descriptor(open(path.c_str(), flags | O_CLOEXEC, 0666)) {
        if (_descriptor < 0) {
            Fail("open");
        }
    }
    ~OpenFile() { close(_descriptor); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    std::string ReadAll() const {
        std::string content;
        std::array<char, 16384> block{};
        while (const ssize_t count = read(_descriptor, block.data(), block.size())) {
            if (count > 0) {
                content.append(block.data(), count);
            } else if (errno != EINTR) {
                Fail("read");
            }
        }
        return content;
    }

    void WriteAndFlush(std::string_view content) const {
        while (!content.empty()) {
            if (const ssize_t count = write(_descriptor, content.data(), content.size()); count >= 0) {
                content.remove_prefix(count);
            } else if (errno != EINTR) {
                Fail("write");
            }
        }
        if (fsync(_descriptor) != 0) {
            Fail("flush");
        }
    }

private:
    [[noreturn]] void Fail(std::string_view action) const {
        const char* reason = std::strerror(errno);
        throw IOException("Cannot {} {}: {}", action, _path.string(), reason);
    }

    std::filesystem::path _path;
    int _descriptor;
};

/// Makes a rename durable. Some file systems refuse; the rename is atomic all the same.
void FlushFolder(const std::filesystem::path& folder) {
    if (const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
}

} // namespace

std::string Read(const std::filesystem::path& file) {
    return OpenFile(file, O_RDONLY).ReadAll();
}

void Replace(const std::filesystem::path& file, std::string_view content) {
    const std::filesystem::path temporary = file.string().append(TEMPORARY_SUFFIX);
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    try {
        OpenFile(temporary, O_WRONLY | O_CREAT | O_TRUNC).WriteAndFlush(content);
        std::filesystem::rename(temporary, file, error);
        if (error) {
            throw IOException("Cannot replace {}: {}", file.string(), error.message());
        }
    } catch (...) {
        unlink(temporary.c_str());
        throw;
    }
    FlushFolder(file.parent_path());
}

std::filesystem::path NameForDamaged(const std::filesystem::path& file) {
    std::string name = file.string() + ".damaged";
    for (int number = 2; std::filesystem::exists(name); ++number) {
        name = fmt::format("{}.damaged{}", file.string(), number);
    }
    return name;
}

} // namespace Engine::Files

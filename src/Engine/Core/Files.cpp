#include "Engine/Core/Files.h"

#include "Engine/Core/Exceptions.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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

    /// Reads straight into room for the size that the file has now, and makes more if it has grown since.
    std::string ReadAll() const {
        struct stat status {};
        const std::size_t expected =
            fstat(_descriptor, &status) == 0 ? std::size_t(std::max<off_t>(status.st_size, 0)) : 0;
        std::string content(expected + 1, '\0');
        std::size_t length = 0;
        while (true) {
            if (length == content.size()) {
                content.resize(content.size() * 2);
            }
            const ssize_t count = read(_descriptor, content.data() + length, content.size() - length);
            if (count > 0) {
                length += std::size_t(count);
            } else if (count == 0) {
                break;
            } else if (errno != EINTR) {
                Fail("read");
            }
        }
        content.resize(length);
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

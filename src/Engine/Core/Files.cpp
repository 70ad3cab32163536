#include "Engine/Core/Files.h"

#include "Engine/Core/Exceptions.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>

namespace Engine::Files {
namespace {

constexpr std::size_t UNLIMITED = std::numeric_limits<std::size_t>::max() / 2;

/// The cause of a failure in the words that tell a player what to do about it.
std::string Cause(int error) {
    switch (error) {
    case EROFS: return "the folder is read-only";
    case ENOSPC:
    case EDQUOT: return "the disk is full";
    case ENOTDIR:
    case EEXIST: return "a part of the path is a file, not a folder";
    default: return std::strerror(error);
    }
}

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

    void RequireRegular(std::size_t limit) const {
        struct stat status {};
        if (fstat(_descriptor, &status) != 0) {
            Fail("examine");
        }
        if (!S_ISREG(status.st_mode)) {
            throw IOException("Cannot read {}: it is not a regular file", _path.string());
        }
        if (std::size_t(status.st_size) > limit) {
            FailTooLarge(limit);
        }
    }

    /// Reads straight into room for the size that the file has now, and makes more if it has grown since, up to the
    /// limit.
    std::string ReadAll(std::size_t limit) const {
        struct stat status {};
        const std::size_t expected =
            fstat(_descriptor, &status) == 0 ? std::size_t(std::max<off_t>(status.st_size, 0)) : 0;
        std::string content(std::min(expected, limit) + 1, '\0');
        std::size_t length = 0;
        while (true) {
            if (length == content.size()) {
                if (length > limit) {
                    FailTooLarge(limit);
                }
                content.resize(std::min(content.size() * 2, limit + 1));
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
        const std::string cause = Cause(errno);
        throw IOException("Cannot {} {}: {}", action, _path.string(), cause);
    }
    [[noreturn]] void FailTooLarge(std::size_t limit) const {
        throw IOException("Cannot read {}: it is larger than {} bytes", _path.string(), limit);
    }

    std::filesystem::path _path;
    int _descriptor;
};

} // namespace

std::string Read(const std::filesystem::path& file) {
    return OpenFile(file, O_RDONLY).ReadAll(UNLIMITED);
}

std::string ReadRegular(const std::filesystem::path& file, std::size_t limit) {
    // Not blocking keeps a named pipe from holding the open until a writer comes.
    const OpenFile opened(file, O_RDONLY | O_NONBLOCK | O_NOCTTY);
    opened.RequireRegular(limit);
    return opened.ReadAll(limit);
}

void WriteAndFlush(const std::filesystem::path& file, std::string_view content) {
    OpenFile(file, O_WRONLY | O_CREAT | O_TRUNC).WriteAndFlush(content);
}

void Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        const std::string cause = Cause(errno);
        throw IOException("Cannot replace {}: {}", to.string(), cause);
    }
}

void FlushFolder(const std::filesystem::path& folder) {
    if (const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
}

void CreateFolders(const std::filesystem::path& folder) {
    std::error_code error;
    if (std::filesystem::is_directory(folder, error)) {
        return;
    }
    // A file where a folder belongs would otherwise be reported as "File exists".
    for (std::filesystem::path part = folder; part.has_relative_path(); part = part.parent_path()) {
        if (std::filesystem::exists(part, error) && !std::filesystem::is_directory(part, error)) {
            throw IOException("Cannot make the folder {}: {} is a file, not a folder", folder.string(), part.string());
        }
    }
    std::filesystem::create_directories(folder, error);
    if (error) {
        throw IOException("Cannot make the folder {}: {}", folder.string(), Cause(error.value()));
    }
}

void Remove(const std::filesystem::path& file) {
    if (unlink(file.c_str()) != 0 && errno != ENOENT) {
        const std::string cause = Cause(errno);
        throw IOException("Cannot remove {}: {}", file.string(), cause);
    }
}

void Replace(const std::filesystem::path& file, std::string_view content) {
    const std::filesystem::path temporary = file.string().append(TEMPORARY_SUFFIX);
    CreateFolders(file.parent_path());
    try {
        WriteAndFlush(temporary, content);
        Rename(temporary, file);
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

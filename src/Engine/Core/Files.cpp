#include "Engine/Core/Files.h"

#include "Engine/Core/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <utility>

namespace Engine::Files {
namespace {

constexpr std::size_t UNLIMITED = std::numeric_limits<std::size_t>::max() / 2;
/// Opens that can meet whatever somebody put at the name: a pipe or a device is not waited on, a terminal is not
/// taken over, and no descriptor leaks into a program that the game starts.
constexpr int GUARDED = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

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

[[noreturn]] void Fail(std::string_view action, const std::filesystem::path& path, int error) {
    throw IOException("Cannot {} {}: {}", action, path.string(), Cause(error));
}

/// Closes a descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : _descriptor(descriptor) {}
    ~Descriptor() {
        if (_descriptor >= 0) {
            close(_descriptor);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return _descriptor; }
    int Release() { return std::exchange(_descriptor, -1); }

private:
    int _descriptor;
};

/// Refuses what is no regular file, or one over the limit, before a byte of it is read. Gives the size it has now.
std::size_t RequireRegular(int descriptor, const std::filesystem::path& path, std::size_t limit) {
    struct stat status {};
    if (fstat(descriptor, &status) != 0) {
        Fail("examine", path, errno);
    }
    if (!S_ISREG(status.st_mode)) {
        throw UnusableFileException("Cannot read {}: it is not a regular file", path.string());
    }
    if (std::size_t(status.st_size) > limit) {
        throw UnusableFileException("Cannot read {}: it is larger than {} bytes", path.string(), limit);
    }
    return std::size_t(status.st_size);
}

/// Reads straight into room for the size that the file has, and makes more if it has grown since, up to the limit:
/// no read grows with what the file claims beyond it.
std::string ReadAll(int descriptor, const std::filesystem::path& path, std::size_t limit, std::size_t expected) {
    std::string content(std::min(expected, limit) + 1, '\0');
    std::size_t length = 0;
    while (true) {
        if (length == content.size()) {
            if (length > limit) {
                throw UnusableFileException("Cannot read {}: it is larger than {} bytes", path.string(), limit);
            }
            content.resize(std::min(content.size() * 2, limit + 1));
        }
        const ssize_t count = read(descriptor, content.data() + length, content.size() - length);
        if (count > 0) {
            length += std::size_t(count);
        } else if (count == 0) {
            break;
        } else if (errno != EINTR) {
            Fail("read", path, errno);
        }
    }
    content.resize(length);
    return content;
}

void WriteAll(int descriptor, const std::filesystem::path& path, std::string_view content) {
    while (!content.empty()) {
        if (const ssize_t count = write(descriptor, content.data(), content.size()); count >= 0) {
            content.remove_prefix(std::size_t(count));
        } else if (errno != EINTR) {
            Fail("write", path, errno);
        }
    }
    if (fsync(descriptor) != 0) {
        Fail("flush", path, errno);
    }
}

int OpenFolder(const std::filesystem::path& path) {
    return open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

} // namespace

std::string Read(const std::filesystem::path& file) {
    const Descriptor opened(open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (opened.Get() < 0) {
        Fail("open", file, errno);
    }
    // Only a hint: a file of the kernel's says it is empty, and is not.
    struct stat status {};
    const std::size_t expected =
        fstat(opened.Get(), &status) == 0 ? std::size_t(std::max<off_t>(status.st_size, 0)) : 0;
    return ReadAll(opened.Get(), file, UNLIMITED, expected);
}

std::string ReadRegular(const std::filesystem::path& file, std::size_t limit) {
    const Descriptor opened(open(file.c_str(), O_RDONLY | GUARDED));
    if (opened.Get() < 0) {
        Fail("open", file, errno);
    }
    return ReadAll(opened.Get(), file, limit, RequireRegular(opened.Get(), file, limit));
}

Folder Folder::Open(const std::filesystem::path& path, bool create) {
    int descriptor = OpenFolder(path);
    if (descriptor < 0 && errno == ENOENT && create) {
        std::error_code error;
        if (!std::filesystem::create_directories(path, error) && error) {
            Files::Fail("make the folder", path, error.value());
        }
        descriptor = OpenFolder(path);
    }
    if (descriptor < 0) {
        Files::Fail("open the folder", path, errno);
    }
    return {path, descriptor};
}

Folder Folder::Below(const std::filesystem::path& relative, bool create) const {
    Folder current(_path, dup(_descriptor));
    if (current._descriptor < 0) {
        Files::Fail("open the folder", _path, errno);
    }
    for (const std::filesystem::path& part : relative.relative_path()) {
        if (part == "." || part.empty()) {
            continue;
        }
        if (part == "..") {
            throw IOException("Cannot open the folder {}: it leads out of {}", (_path / relative).string(),
                              _path.string());
        }
        const auto openPart = [&] {
            return openat(current._descriptor, part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        };
        int descriptor = openPart();
        if (descriptor < 0 && errno == ENOENT && create &&
            (mkdirat(current._descriptor, part.c_str(), 0777) == 0 || errno == EEXIST)) {
            descriptor = openPart();
        }
        if (descriptor < 0) {
            const int error = errno;
            const std::filesystem::path path = current._path / part;
            if (error == ENOENT) {
                throw MissingFolderException("Cannot open the folder {}: it is not there", path.string());
            }
            if (error == ELOOP || error == ENOTDIR) {
                throw IOException("Cannot open the folder {}: it is {}", path.string(),
                                  error == ELOOP ? "a link" : "no folder");
            }
            Files::Fail("open the folder", path, error);
        }
        current = Folder(current._path / part, descriptor);
    }
    return current;
}

Folder::Folder(Folder&& other) noexcept
    : _path(std::move(other._path)), _descriptor(std::exchange(other._descriptor, -1)) {}

Folder& Folder::operator=(Folder&& other) noexcept {
    if (this != &other) {
        if (_descriptor >= 0) {
            close(_descriptor);
        }
        _path = std::move(other._path);
        _descriptor = std::exchange(other._descriptor, -1);
    }
    return *this;
}

Folder::~Folder() {
    if (_descriptor >= 0) {
        close(_descriptor);
    }
}

void Folder::FailOn(std::string_view action, std::string_view name, int error) const {
    Files::Fail(action, PathOf(name), error);
}

EntryKind Folder::KindOf(std::string_view name) const {
    struct stat status {};
    if (fstatat(_descriptor, std::string(name).c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT) {
            return EntryKind::Missing;
        }
        FailOn("examine", name, errno);
    }
    return S_ISREG(status.st_mode)   ? EntryKind::RegularFile
           : S_ISDIR(status.st_mode) ? EntryKind::Folder
                                     : EntryKind::Other;
}

int Folder::OpenFile(std::string_view name, int flags) const {
    const int descriptor = openat(_descriptor, std::string(name).c_str(), flags | GUARDED | O_NOFOLLOW, 0666);
    if (descriptor < 0) {
        FailToOpen(name, errno);
    }
    return descriptor;
}

void Folder::FailToOpen(std::string_view name, int error) const {
    if (error == ELOOP) {
        throw UnusableFileException("Cannot read {}: it is a link, not a regular file", PathOf(name).string());
    }
    FailOn("open", name, error);
}

std::optional<std::string> Folder::Read(std::string_view name, std::size_t limit) const {
    const int descriptor = openat(_descriptor, std::string(name).c_str(), O_RDONLY | GUARDED | O_NOFOLLOW);
    if (descriptor < 0 && errno == ENOENT) {
        return std::nullopt;
    }
    if (descriptor < 0) {
        FailToOpen(name, errno);
    }
    const Descriptor opened(descriptor);
    return ReadAll(opened.Get(), PathOf(name), limit, RequireRegular(opened.Get(), PathOf(name), limit));
}

void Folder::WriteNew(std::string_view name, std::string_view content) const {
    const std::string file(name);
    if (unlinkat(_descriptor, file.c_str(), 0) != 0 && errno != ENOENT) {
        if (errno != EISDIR) {
            FailOn("remove", name, errno);
        }
        ClearTheWay(name);
    }
    const Descriptor created(OpenFile(name, O_WRONLY | O_CREAT | O_EXCL));
    WriteAll(created.Get(), PathOf(name), content);
}

void Folder::Append(std::string_view name, std::string_view content) const {
    if (const EntryKind kind = KindOf(name); kind != EntryKind::Missing && kind != EntryKind::RegularFile) {
        ClearTheWay(name);
    }
    const Descriptor opened(OpenFile(name, O_WRONLY | O_APPEND | O_CREAT));
    RequireRegular(opened.Get(), PathOf(name), UNLIMITED);
    WriteAll(opened.Get(), PathOf(name), content);
}

void Folder::Rename(std::string_view from, std::string_view to) const {
    const std::string source(from);
    const std::string target(to);
    if (renameat(_descriptor, source.c_str(), _descriptor, target.c_str()) == 0) {
        return;
    }
    if (errno != EISDIR && errno != ENOTEMPTY && errno != EEXIST) {
        FailOn("replace", to, errno);
    }
    ClearTheWay(to);
    if (renameat(_descriptor, source.c_str(), _descriptor, target.c_str()) != 0) {
        FailOn("replace", to, errno);
    }
}

void Folder::Replace(std::string_view name, std::string_view content) const {
    const std::string temporary = std::string(name).append(TEMPORARY_SUFFIX);
    try {
        WriteNew(temporary, content);
        Rename(temporary, name);
    } catch (...) {
        unlinkat(_descriptor, temporary.c_str(), 0);
        throw;
    }
    Flush();
}

void Folder::Remove(std::string_view name) const {
    if (unlinkat(_descriptor, std::string(name).c_str(), 0) != 0 && errno != ENOENT) {
        FailOn("remove", name, errno);
    }
}

std::string Folder::SetAside(std::string_view name) const {
    std::string copy = std::string(name) + ".damaged";
    for (int number = 2; KindOf(copy) != EntryKind::Missing; ++number) {
        copy = fmt::format("{}.damaged{}", name, number);
    }
    if (renameat(_descriptor, std::string(name).c_str(), _descriptor, copy.c_str()) != 0) {
        FailOn("set aside", name, errno);
    }
    return copy;
}

void Folder::ClearTheWay(std::string_view name) const {
    const std::string copy = SetAside(name);
    Log::Error("{} is no regular file, so it is kept as {} and a new one is made", PathOf(name).string(), copy);
}

int Folder::OpenToLock(std::string_view name) const {
    if (const EntryKind kind = KindOf(name); kind != EntryKind::Missing && kind != EntryKind::RegularFile) {
        ClearTheWay(name);
    }
    // Read only, since a lock needs no more, and a file already there is then enough where the folder cannot be
    // written.
    Descriptor opened(OpenFile(name, O_RDONLY | O_CREAT));
    RequireRegular(opened.Get(), PathOf(name), UNLIMITED);
    return opened.Release();
}

void Folder::Flush() const {
    // EINVAL: the file system has no way to flush a folder, which leaves nothing to wait for.
    if (fsync(_descriptor) != 0 && errno != EINVAL) {
        Files::Fail("flush the folder", _path, errno);
    }
}

namespace {

/// Writes where the descriptor stands, without waiting for the disk.
void WriteUnflushed(int descriptor, const std::filesystem::path& path, std::string_view content) {
    while (!content.empty()) {
        if (const ssize_t count = write(descriptor, content.data(), content.size()); count >= 0) {
            content.remove_prefix(std::size_t(count));
        } else if (errno != EINTR) {
            Fail("write", path, errno);
        }
    }
}

/// The last of the `size` bytes of a file, read through a descriptor that may be open for appending; a newline
/// where there is none.
char LastByte(int descriptor, const std::filesystem::path& path, std::size_t size) {
    char last = '\n';
    if (size > 0 && pread(descriptor, &last, 1, off_t(size - 1)) < 0) {
        Fail("read", path, errno);
    }
    return last;
}

} // namespace

std::optional<std::string> Folder::AppendLines(std::string_view name, std::string_view lines, std::size_t limit,
                                               std::string_view full) const {
    if (const EntryKind kind = KindOf(name); kind != EntryKind::Missing && kind != EntryKind::RegularFile) {
        ClearTheWay(name);
    }
    const int flags = O_RDWR | O_APPEND | O_CREAT;
    std::optional<Descriptor> opened(std::in_place, OpenFile(name, flags));
    std::size_t size = RequireRegular(opened->Get(), PathOf(name), UNLIMITED);
    if (size > 0 && size + lines.size() > limit) {
        Rename(name, full);
        opened.emplace(OpenFile(name, flags));
        size = RequireRegular(opened->Get(), PathOf(name), UNLIMITED);
    }
    const std::string_view lead = LastByte(opened->Get(), PathOf(name), size) == '\n' ? "" : "\n";
    WriteUnflushed(opened->Get(), PathOf(name), std::string(lead).append(lines));
    if (fsync(opened->Get()) != 0) {
        return fmt::format("Cannot flush {}: {}", PathOf(name).string(), Cause(errno));
    }
    return std::nullopt;
}

} // namespace Engine::Files

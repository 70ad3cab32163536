#include "Engine/Core/Files.h"

#include "Engine/Core/Log.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <utility>

namespace Engine {

namespace {

/// The system's own calls, with nothing in between.
class SystemDisk final : public IDisk {
public:
    int Open(const char* path, int flags) override { return open(path, flags); }
    int OpenAt(int folder, const char* name, int flags, mode_t mode) override {
        return openat(folder, name, flags, mode);
    }
    int MakeFolderAt(int folder, const char* name, mode_t mode) override { return mkdirat(folder, name, mode); }
    ssize_t Read(int file, void* buffer, std::size_t size) override { return read(file, buffer, size); }
    ssize_t ReadAt(int file, void* buffer, std::size_t size, off_t offset) override {
        return pread(file, buffer, size, offset);
    }
    ssize_t Write(int file, const void* data, std::size_t size) override { return write(file, data, size); }
    int Sync(int descriptor) override { return fsync(descriptor); }
    int Status(int descriptor, struct stat& status) override { return fstat(descriptor, &status); }
    int StatusAt(int folder, const char* name, struct stat& status) override {
        return fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW);
    }
    int RenameAt(int folder, const char* from, const char* to) override { return renameat(folder, from, folder, to); }
    int RemoveAt(int folder, const char* name, int flags) override { return unlinkat(folder, name, flags); }
    int Duplicate(int descriptor) override { return fcntl(descriptor, F_DUPFD_CLOEXEC, 0); }
    int Close(int descriptor) override { return close(descriptor); }
    int List(int folder, std::vector<std::string>& names) override {
        const int listed = fcntl(folder, F_DUPFD_CLOEXEC, 0);
        DIR* entries = listed < 0 ? nullptr : fdopendir(listed);
        if (!entries) {
            const int error = errno;
            if (listed >= 0) {
                close(listed);
            }
            errno = error;
            return -1;
        }
        // The copy shares its position with the folder's descriptor, which an earlier listing may have moved.
        rewinddir(entries);
        errno = 0;
        while (const dirent* entry = readdir(entries)) {
            if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) {
                names.emplace_back(entry->d_name);
            }
        }
        const int error = errno;
        closedir(entries);
        errno = error;
        return error == 0 ? 0 : -1;
    }
};

} // namespace

IDisk& IDisk::System() {
    static SystemDisk disk;
    return disk;
}

namespace Files {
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
    case EDQUOT:
    case EFBIG: return "the disk is full";
    case ENOTDIR:
    case EEXIST: return "a part of the path is a file, not a folder";
    case ELOOP: return "it is a link";
    case ENXIO: return "it is a socket or a device, not a regular file";
    default: return std::strerror(error);
    }
}

/// What the entry at a name gives whatever the disk does, so that trying again would meet it again: a socket or a
/// device, a link, a name too long or below a file, a file that may not be opened. Anything else may pass.
bool IsTheEntrysFault(int error) {
    switch (error) {
    case ENXIO:
    case ENODEV:
    case ELOOP:
    case ENAMETOOLONG:
    case ENOTDIR:
    case EACCES:
    case EPERM: return true;
    default: return false;
    }
}

[[noreturn]] void Fail(std::string_view action, const std::filesystem::path& path, int error) {
    throw IOException("Cannot {} {}: {}", action, path.string(), Cause(error));
}

/// Closes a descriptor when it goes out of scope.
class Descriptor {
public:
    Descriptor(IDisk& disk, int descriptor) : _disk(disk), _descriptor(descriptor) {}
    ~Descriptor() {
        if (_descriptor >= 0) {
            _disk.Close(_descriptor);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return _descriptor; }
    int Release() { return std::exchange(_descriptor, -1); }

private:
    IDisk& _disk;
    int _descriptor;
};

/// Refuses what is no regular file, or one over the limit, before a byte of it is read. Gives the size it has now.
std::size_t RequireRegular(IDisk& disk, int descriptor, const std::filesystem::path& path, std::size_t limit) {
    struct stat status {};
    if (disk.Status(descriptor, status) != 0) {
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
std::string ReadAll(IDisk& disk, int descriptor, const std::filesystem::path& path, std::size_t limit,
                    std::size_t expected) {
    std::string content(std::min(expected, limit) + 1, '\0');
    std::size_t length = 0;
    while (true) {
        if (length == content.size()) {
            if (length > limit) {
                throw UnusableFileException("Cannot read {}: it is larger than {} bytes", path.string(), limit);
            }
            content.resize(std::min(content.size() * 2, limit + 1));
        }
        const ssize_t count = disk.Read(descriptor, content.data() + length, content.size() - length);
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

/// Writes where the descriptor stands, without waiting for the disk.
void WriteUnflushed(IDisk& disk, int descriptor, const std::filesystem::path& path, std::string_view content) {
    while (!content.empty()) {
        if (const ssize_t count = disk.Write(descriptor, content.data(), content.size()); count >= 0) {
            content.remove_prefix(std::size_t(count));
        } else if (errno != EINTR) {
            Fail("write", path, errno);
        }
    }
}

void WriteAll(IDisk& disk, int descriptor, const std::filesystem::path& path, std::string_view content) {
    WriteUnflushed(disk, descriptor, path, content);
    if (disk.Sync(descriptor) != 0) {
        Fail("flush", path, errno);
    }
}

/// A pipe in a folder's place is refused, not waited on.
constexpr int FOLDER = O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC;
/// For the folders on the way to one that is opened: nobody else may read or list them.
constexpr mode_t PRIVATE = 0700;

} // namespace

std::string Read(const std::filesystem::path& file) {
    IDisk& disk = IDisk::System();
    const Descriptor opened(disk, disk.Open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (opened.Get() < 0) {
        Fail("open", file, errno);
    }
    // Only a hint: a file of the kernel's says it is empty, and is not.
    struct stat status {};
    const std::size_t expected =
        disk.Status(opened.Get(), status) == 0 ? std::size_t(std::max<off_t>(status.st_size, 0)) : 0;
    return ReadAll(disk, opened.Get(), file, UNLIMITED, expected);
}

std::string ReadRegular(const std::filesystem::path& file, std::size_t limit) {
    IDisk& disk = IDisk::System();
    const Descriptor opened(disk, disk.Open(file.c_str(), O_RDONLY | GUARDED));
    if (opened.Get() < 0) {
        Fail("open", file, errno);
    }
    return ReadAll(disk, opened.Get(), file, limit, RequireRegular(disk, opened.Get(), file, limit));
}

Folder Folder::Open(IDisk& disk, const std::filesystem::path& path, bool create) {
    if (path.has_relative_path() && path.filename().empty()) {
        return Open(disk, path.parent_path(), create);
    }
    int descriptor = disk.Open(path.c_str(), FOLDER);
    if (descriptor < 0 && errno == ENOENT && create && path.has_relative_path() && path.has_parent_path() &&
        path.parent_path() != path) {
        const Folder parent = Open(disk, path.parent_path(), true);
        return parent.OpenBelow(path.filename().string(), FOLDER, true, PRIVATE);
    }
    if (descriptor < 0) {
        Files::Fail("open the folder", path, errno);
    }
    return {disk, path, descriptor};
}

Folder Folder::OpenBelow(const std::string& name, int flags, bool create, mode_t mode) const {
    int descriptor = _disk->OpenAt(_descriptor, name.c_str(), flags, 0);
    if (descriptor < 0 && errno == ENOENT && create) {
        MakeFolder(name, mode);
        descriptor = _disk->OpenAt(_descriptor, name.c_str(), flags, 0);
    }
    if (descriptor < 0) {
        const int error = errno;
        const std::filesystem::path path = _path / name;
        if (error == ENOENT) {
            throw MissingFolderException("Cannot open the folder {}: it is not there", path.string());
        }
        if (error == ELOOP || error == ENOTDIR) {
            throw UnusableFileException("Cannot open the folder {}: it is {}", path.string(),
                                        error == ELOOP ? "a link" : "no folder");
        }
        if (IsTheEntrysFault(error)) {
            throw UnusableFileException("Cannot open the folder {}: {}", path.string(), Cause(error));
        }
        Files::Fail("open the folder", path, error);
    }
    return {*_disk, _path / name, descriptor};
}

void Folder::MakeFolder(const std::string& name, mode_t mode) const {
    if (_disk->MakeFolderAt(_descriptor, name.c_str(), mode) != 0) {
        if (errno == EEXIST) {
            // Made meanwhile, or a link that leads nowhere, which the open that follows finds.
            return;
        }
        Files::Fail("make the folder", _path / name, errno);
    }
    // Else a power cut could take the folder, and all that was written into it, away.
    Flush();
}

Folder Folder::Below(const std::filesystem::path& relative, bool create) const {
    const int copy = _disk->Duplicate(_descriptor);
    if (copy < 0) {
        Files::Fail("open the folder", _path, errno);
    }
    Folder current(*_disk, _path, copy);
    for (const std::filesystem::path& part : relative.relative_path()) {
        if (part == "." || part.empty()) {
            continue;
        }
        if (part == "..") {
            throw IOException("Cannot open the folder {}: it leads out of {}", (_path / relative).string(),
                              _path.string());
        }
        const std::string name = part.string();
        if (create) {
            if (const EntryKind kind = current.KindOf(name); kind != EntryKind::Missing && kind != EntryKind::Folder) {
                current.ClearTheWay(name);
            }
        }
        current = current.OpenBelow(name, FOLDER | O_NOFOLLOW, create);
    }
    return current;
}

Folder Folder::Child(std::string_view name, bool create) const {
    const std::string child(name);
    if (!create) {
        return OpenBelow(child, FOLDER, false);
    }
    try {
        return OpenBelow(child, FOLDER, true);
    } catch (const UnusableFileException&) {
        // A file, a pipe, or a link to one of them.
    } catch (const MissingFolderException&) {
        // A link that leads nowhere: making the folder met the link, and the open found nothing behind it.
    }
    ClearTheWay(child);
    return OpenBelow(child, FOLDER, true);
}

Folder::Folder(Folder&& other) noexcept
    : _disk(other._disk), _path(std::move(other._path)), _descriptor(std::exchange(other._descriptor, -1)) {}

Folder& Folder::operator=(Folder&& other) noexcept {
    if (this != &other) {
        if (_descriptor >= 0) {
            _disk->Close(_descriptor);
        }
        _disk = other._disk;
        _path = std::move(other._path);
        _descriptor = std::exchange(other._descriptor, -1);
    }
    return *this;
}

Folder::~Folder() {
    if (_descriptor >= 0) {
        _disk->Close(_descriptor);
    }
}

void Folder::FailOn(std::string_view action, std::string_view name, int error) const {
    Files::Fail(action, PathOf(name), error);
}

EntryKind Folder::KindOf(std::string_view name) const {
    struct stat status {};
    if (_disk->StatusAt(_descriptor, std::string(name).c_str(), status) != 0) {
        if (errno == ENOENT) {
            return EntryKind::Missing;
        }
        FailOn("examine", name, errno);
    }
    return S_ISREG(status.st_mode)   ? EntryKind::RegularFile
           : S_ISDIR(status.st_mode) ? EntryKind::Folder
                                     : EntryKind::Other;
}

std::vector<std::string> Folder::Names() const {
    std::vector<std::string> names;
    if (_disk->List(_descriptor, names) != 0) {
        Files::Fail("list the folder", _path, errno);
    }
    return names;
}

int Folder::OpenFile(std::string_view name, int flags) const {
    const int descriptor = _disk->OpenAt(_descriptor, std::string(name).c_str(), flags | GUARDED | O_NOFOLLOW, 0666);
    if (descriptor < 0) {
        FailToOpen(name, errno, false);
    }
    return descriptor;
}

void Folder::FailToOpen(std::string_view name, int error, bool reading) const {
    // A file that is made or written may fail for the folder's sake, as one that may not be written in does.
    if (error == ELOOP || (reading && IsTheEntrysFault(error))) {
        throw UnusableFileException("Cannot open {}: {}", PathOf(name).string(),
                                    error == ELOOP ? "it is a link, not a regular file" : Cause(error));
    }
    FailOn("open", name, error);
}

std::optional<std::string> Folder::Read(std::string_view name, std::size_t limit) const {
    const int descriptor = _disk->OpenAt(_descriptor, std::string(name).c_str(), O_RDONLY | GUARDED | O_NOFOLLOW, 0);
    if (descriptor < 0 && errno == ENOENT) {
        return std::nullopt;
    }
    if (descriptor < 0) {
        FailToOpen(name, errno, true);
    }
    const Descriptor opened(*_disk, descriptor);
    return ReadAll(*_disk, opened.Get(), PathOf(name), limit,
                   RequireRegular(*_disk, opened.Get(), PathOf(name), limit));
}

void Folder::WriteNew(std::string_view name, std::string_view content) const {
    const std::string file(name);
    if (_disk->RemoveAt(_descriptor, file.c_str(), 0) != 0 && errno != ENOENT) {
        if (errno != EISDIR) {
            FailOn("remove", name, errno);
        }
        ClearTheWay(name);
    }
    const Descriptor created(*_disk, OpenFile(name, O_WRONLY | O_CREAT | O_EXCL));
    WriteAll(*_disk, created.Get(), PathOf(name), content);
}

void Folder::Append(std::string_view name, std::string_view content) const {
    if (const EntryKind kind = KindOf(name); kind != EntryKind::Missing && kind != EntryKind::RegularFile) {
        ClearTheWay(name);
    }
    const Descriptor opened(*_disk, OpenFile(name, O_WRONLY | O_APPEND | O_CREAT));
    RequireRegular(*_disk, opened.Get(), PathOf(name), UNLIMITED);
    WriteAll(*_disk, opened.Get(), PathOf(name), content);
}

void Folder::Rename(std::string_view from, std::string_view to) const {
    const std::string source(from);
    const std::string target(to);
    if (_disk->RenameAt(_descriptor, source.c_str(), target.c_str()) == 0) {
        return;
    }
    if (errno != EISDIR && errno != ENOTEMPTY && errno != EEXIST) {
        FailOn("replace", to, errno);
    }
    ClearTheWay(to);
    if (_disk->RenameAt(_descriptor, source.c_str(), target.c_str()) != 0) {
        FailOn("replace", to, errno);
    }
}

void Folder::Replace(std::string_view name, std::string_view content) const {
    const std::string temporary = std::string(name).append(TEMPORARY_SUFFIX);
    try {
        WriteNew(temporary, content);
        Rename(temporary, name);
    } catch (...) {
        _disk->RemoveAt(_descriptor, temporary.c_str(), 0);
        throw;
    }
    Flush();
}

void Folder::Remove(std::string_view name) const {
    if (_disk->RemoveAt(_descriptor, std::string(name).c_str(), 0) != 0 && errno != ENOENT) {
        FailOn("remove", name, errno);
    }
}

void Folder::RemoveAll(std::string_view name) const {
    const std::string entry(name);
    if (KindOf(name) == EntryKind::Folder) {
        Below(entry).Empty();
        if (_disk->RemoveAt(_descriptor, entry.c_str(), AT_REMOVEDIR) != 0 && errno != ENOENT) {
            FailOn("remove", name, errno);
        }
        return;
    }
    Remove(name);
}

void Folder::Empty() const {
    for (const std::string& name : Names()) {
        RemoveAll(name);
    }
}

std::string Folder::SetAside(std::string_view name) const {
    std::string copy = std::string(name) + ".damaged";
    for (int number = 2; KindOf(copy) != EntryKind::Missing; ++number) {
        copy = fmt::format("{}.damaged{}", name, number);
    }
    if (_disk->RenameAt(_descriptor, std::string(name).c_str(), copy.c_str()) != 0) {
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
    Descriptor opened(*_disk, OpenFile(name, O_RDONLY | O_CREAT));
    RequireRegular(*_disk, opened.Get(), PathOf(name), UNLIMITED);
    return opened.Release();
}

void Folder::Flush() const {
    // EINVAL: the file system has no way to flush a folder, which leaves nothing to wait for.
    if (_disk->Sync(_descriptor) != 0 && errno != EINVAL) {
        Files::Fail("flush the folder", _path, errno);
    }
}

namespace {

/// The last of the `size` bytes of a file, read through a descriptor that may be open for appending; a newline
/// where there is none.
char LastByte(IDisk& disk, int descriptor, const std::filesystem::path& path, std::size_t size) {
    char last = '\n';
    if (size > 0 && disk.ReadAt(descriptor, &last, 1, off_t(size - 1)) < 0) {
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
    std::optional<Descriptor> opened(std::in_place, *_disk, OpenFile(name, flags));
    std::size_t size = RequireRegular(*_disk, opened->Get(), PathOf(name), UNLIMITED);
    if (size > 0 && size + lines.size() > limit) {
        Rename(name, full);
        opened.emplace(*_disk, OpenFile(name, flags));
        size = RequireRegular(*_disk, opened->Get(), PathOf(name), UNLIMITED);
    }
    const std::string_view lead = LastByte(*_disk, opened->Get(), PathOf(name), size) == '\n' ? "" : "\n";
    WriteUnflushed(*_disk, opened->Get(), PathOf(name), std::string(lead).append(lines));
    if (_disk->Sync(opened->Get()) != 0) {
        return fmt::format("Cannot flush {}: {}", PathOf(name).string(), Cause(errno));
    }
    return std::nullopt;
}

} // namespace Files
} // namespace Engine

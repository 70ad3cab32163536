#pragma once

#include "Engine/Core/Exceptions.h"
#include "Engine/Host/IDisk.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// File access for data that must survive a crash. A failure of the disk throws `IOException`, whose message names
/// the file and the cause in words a player can act on: a folder that is a file, a read-only folder, a full disk.
namespace Engine::Files {

/// The ending of the new copy that a write makes before it renames. One may be left behind by a killed process.
inline constexpr std::string_view TEMPORARY_SUFFIX = ".tmp";

/// A file that is there and cannot be used: a link, a folder, a pipe, a socket, a device, one larger than the limit,
/// one whose name is too long or lies below a file, or one that may not be opened. Unlike an `IOException`, which the
/// disk may not give again, nothing failed that can pass: the entry itself is the problem, and reading it again would
/// meet it again.
struct UnusableFileException : DataException {
    using DataException::DataException;
};

/// A folder on the way to a file is not there, so neither is the file.
struct MissingFolderException : IOException {
    using IOException::IOException;
};

/// Reads a whole file, wherever it leads.
std::string Read(const std::filesystem::path& file);

/// Reads a regular file of at most `limit` bytes. Anything else, a folder, a pipe, a device or a larger file, is
/// refused with `UnusableFileException` without waiting on it and without reading more than the limit.
std::string ReadRegular(const std::filesystem::path& file, std::size_t limit);

/// What stands at a name in a folder, seen without following a link.
enum class EntryKind { Missing, RegularFile, Folder, Other };

/// An open folder, in which nothing follows a link and no open waits: each file is opened as what it is, a pipe or a
/// device is never waited on, and a folder below is reached through real folders only. So whatever somebody put at
/// a name that the program uses can neither hang it nor lead it elsewhere. Every call goes through one disk, the
/// system's unless it is given another.
class Folder {
public:
    /// Opens the folder, following a link at the path itself: a player may keep it elsewhere. `create` makes it and
    /// its missing parents, each lasting in its parent before it is used, and each the player's alone, since what is
    /// kept there is theirs. A path that ends in a separator names the same folder.
    static Folder Open(const std::filesystem::path& path, bool create = false) {
        return Open(IDisk::System(), path, create);
    }
    static Folder Open(IDisk& disk, const std::filesystem::path& path, bool create = false);
    /// A folder below this one, reached through real folders only; `create` makes those that are missing, and sets
    /// aside whatever else stands in their way. Throws `MissingFolderException` for one that is missing and not made,
    /// and `UnusableFileException` for a part that is no folder.
    Folder Below(const std::filesystem::path& relative, bool create = false) const;
    /// The folder of that name in this one, following a link at the name as `Open` does. `create` makes it where it is
    /// missing, and sets aside a file, a pipe or a link that leads nowhere in its place.
    Folder Child(std::string_view name, bool create = false) const;

    Folder(Folder&& other) noexcept;
    Folder& operator=(Folder&& other) noexcept;
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    ~Folder();

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path PathOf(std::string_view name) const { return _path / name; }

    EntryKind KindOf(std::string_view name) const;
    /// Every name in the folder, in the order that the disk gives them.
    std::vector<std::string> Names() const;
    /// The content of a regular file of at most `limit` bytes, or nothing if there is none at the name. Whatever else
    /// stands there is refused with `UnusableFileException`.
    std::optional<std::string> Read(std::string_view name, std::size_t limit) const;
    /// Makes the file afresh and waits until the disk has its content. Whatever stood at the name is removed first,
    /// a folder set aside, and the new file is created without following a link.
    void WriteNew(std::string_view name, std::string_view content) const;
    /// Adds to the end of a regular file, making it if it is missing. Whatever else stands at the name is set aside.
    void Append(std::string_view name, std::string_view content) const;
    /// Puts `from` in the place of `to` in one step. A folder at `to` is set aside first, since nothing could be put
    /// in its place otherwise.
    void Rename(std::string_view from, std::string_view to) const;
    /// Gives the file new content: whatever happens to the process or the disk meanwhile, it afterwards holds either
    /// all of the old content or all of the new.
    void Replace(std::string_view name, std::string_view content) const;
    /// Removes a file if it is there.
    void Remove(std::string_view name) const;
    /// Removes whatever stands at the name, a folder with everything in it, without following a link anywhere: a
    /// link is removed, never what it leads to.
    void RemoveAll(std::string_view name) const;
    /// Removes everything in the folder in the same way, and keeps the folder.
    void Empty() const;
    /// Keeps whatever stands at the name as "<name>.damaged", numbered when that is taken, and gives that name.
    std::string SetAside(std::string_view name) const;
    /// Opens a regular file only to hold a lock on it, making it if it is missing. Whatever else stands at the name is
    /// set aside first. The caller closes the descriptor.
    int OpenToLock(std::string_view name) const;
    /// Waits until the disk has the folder's creations, renames and removals. A file system that cannot do so for a
    /// folder says so, and that is no failure.
    void Flush() const;
    /// Adds lines to the end of a regular file as `Append` does, but without reading it: a file cut short in the
    /// middle of a line first gets its newline, and one that the lines would take beyond `limit` bytes is first put
    /// in the place of `full`. Throws if the lines could not be written. Once they are written, the disk may still fail
    /// to keep them: then that is given, in words, and otherwise nothing.
    std::optional<std::string> AppendLines(std::string_view name, std::string_view lines, std::size_t limit,
                                           std::string_view full) const;

private:
    Folder(IDisk& disk, std::filesystem::path path, int descriptor)
        : _disk(&disk), _path(std::move(path)), _descriptor(descriptor) {}

    /// The folder of that name, made with `mode` if `create` and missing, where `flags` say whether a link is followed.
    Folder OpenBelow(const std::string& name, int flags, bool create, mode_t mode = 0777) const;
    /// Makes the folder and waits until this one has it.
    void MakeFolder(const std::string& name, mode_t mode) const;
    /// Opens the file of that name without following a link or waiting; fails with the cause.
    int OpenFile(std::string_view name, int flags) const;
    /// A link is the file's fault, and so is whatever a file to be read will always give; anything else is the
    /// disk's.
    [[noreturn]] void FailToOpen(std::string_view name, int error, bool reading) const;
    /// Sets aside what stands in the way of a file that is to be made, and says so.
    void ClearTheWay(std::string_view name) const;
    [[noreturn]] void FailOn(std::string_view action, std::string_view name, int error) const;

    IDisk* _disk = nullptr;
    std::filesystem::path _path;
    int _descriptor = -1;
};

} // namespace Engine::Files

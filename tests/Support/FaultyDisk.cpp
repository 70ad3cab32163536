/*
 * Passes file calls to the real file system and makes chosen ones fail as the current `DiskFault`
 * says. Most calls go through `Run`, which asks `Decide` for a verdict. Calls that change
 * something first note the state that would survive a power cut: `_unflushed` holds the former
 * entries of each folder, `_unsynced` the last flushed content of each file. `Sync` drops those
 * notes, and `CutPower` uses the ones that remain to put the disk back.
 */
#include "Support/FaultyDisk.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

namespace Testing {
namespace {

namespace fs = std::filesystem;

// Asks the kernel for the descriptor's present path, so a file renamed while open gives its new
// name. Failure gives an empty path.
fs::path PathOf(int descriptor) {
    std::error_code ignored;
    return fs::read_symlink("/proc/self/fd/" + std::to_string(descriptor), ignored);
}

// Device and inode number together name a file whatever its path, so notes keyed by them survive a
// rename.
std::optional<std::pair<dev_t, ino_t>> IdentityOf(int descriptor) {
    struct stat status {};
    if (fstat(descriptor, &status) != 0) {
        return std::nullopt;
    }
    return std::pair{status.st_dev, status.st_ino};
}

std::string ContentAt(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream content;
    content << stream.rdbuf();
    return content.str();
}

} // namespace

// Mending first keeps counts and notes of an earlier fault out of this one. The returned reference
// lasts until the next `Break` or `Mend`.
DiskFault& FaultyDisk::Break(DiskFault fault) {
    Mend();
    return _fault.emplace(std::move(fault));
}

void FaultyDisk::Mend() {
    _fault.reset();
    _isDown = false;
    _afterFailure = 0;
    _unflushed.clear();
    _unsynced.clear();
}

void FaultyDisk::CutPower() {
    // Contents go first, because they are found by the files' present paths, which
    // `RestoreEntries` then changes.
    RestoreContents();
    RestoreEntries();
    _unflushed.clear();
    _unsynced.clear();
    _isDown = true;
}

// Settles the fate of one call and moves the fault's counters on. `path` is a function so that it
// is worked out only when the fault has a filter to show it to.
FaultyDisk::Verdict FaultyDisk::Decide(DiskCall::Kind kind, const std::function<fs::path()>& path) {
    if (!_fault) {
        return Verdict::Works;
    }
    if (_isDown) {
        return Verdict::Fails;
    }
    DiskFault& fault = *_fault;
    const bool once = fault.kind == DiskFault::Kind::FailOnce || fault.kind == DiskFault::Kind::FailAfter;
    // After a single failure, `killedAfter` more calls work, whatever the filter says, and then
    // the disk goes down. With 2, `_afterFailure` is 0 and 1 for the calls that work, and the
    // third fails. A negative value means that the disk is never taken down this way.
    if (once && fault.happened && fault.killedAfter >= 0) {
        if (_afterFailure++ == fault.killedAfter) {
            fault.killed = true;
            _isDown = true;
            return Verdict::Fails;
        }
        return Verdict::Works;
    }
    // Calls that the filter turns away are not counted against `allowed`.
    if (fault.only && !fault.only(DiskCall{kind, path()})) {
        return Verdict::Works;
    }
    // With `allowed` at 2, `done` is 0 and 1 for the calls that work, and the third breaks. `done`
    // then stays at 2, so the lasting kinds go on breaking, while `happened` holds the single ones
    // to one failure.
    const bool breaks = once ? fault.done == fault.allowed && !fault.happened : fault.done >= fault.allowed;
    if (!breaks) {
        ++fault.done;
        return Verdict::Works;
    }
    fault.happened = true;
    switch (fault.kind) {
    case DiskFault::Kind::Stop: _isDown = true; return Verdict::Fails;
    case DiskFault::Kind::PowerCut: CutPower(); return Verdict::Fails;
    case DiskFault::Kind::FailOnce: return Verdict::Fails;
    case DiskFault::Kind::FailAfter: return Verdict::FailsAfterwards;
    case DiskFault::Kind::Refuse: return Verdict::Fails;
    }
    return Verdict::Fails;
}

// Makes the call unless the verdict forbids it, and reports a fault as the system does, with -1
// and `errno`. A verdict other than `Works` implies that `_fault` is set.
template <class Result, class Call>
Result FaultyDisk::Run(DiskCall::Kind kind, const std::function<fs::path()>& path, Call call) {
    const Verdict verdict = Decide(kind, path);
    if (verdict == Verdict::Fails) {
        errno = _fault->error;
        return Result(-1);
    }
    const Result result = call();
    // Here the call has taken effect and only its answer is turned into a failure. A call that
    // failed by itself keeps its own result and `errno`.
    if (verdict == Verdict::FailsAfterwards && result >= 0) {
        const bool givesDescriptor =
            kind == DiskCall::Kind::Open || kind == DiskCall::Kind::Create || kind == DiskCall::Kind::Duplicate;
        // The caller sees -1 and cannot close the descriptor, so it would leak. `errno` is set
        // after this, since `close` may change it.
        if (givesDescriptor) {
            close(int(result));
        }
        errno = _fault->error;
        return Result(-1);
    }
    return result;
}

// Records what a name stood for when its folder was last flushed. It must run before the change,
// and only the first note for a name counts: if a file is made and then removed, the name still
// goes back to missing.
void FaultyDisk::NoteName(int folder, const std::string& name) {
    const auto identity = IdentityOf(folder);
    if (!IsTracking() || !identity) {
        return;
    }
    Unflushed& unflushed = _unflushed[*identity];
    if (unflushed.path.empty()) {
        unflushed.path = PathOf(folder);
    }
    if (unflushed.entries.contains(name)) {
        return;
    }
    Entry entry;
    struct stat status {};
    if (fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0) {
        entry.identity = {status.st_dev, status.st_ino};
        if (S_ISREG(status.st_mode)) {
            entry.kind = Entry::Kind::File;
            // Takes the last flushed content, not the present one, since writes not yet flushed
            // would be lost as well.
            entry.content = DurableContentOf(entry.identity, unflushed.path / name);
        } else if (S_ISDIR(status.st_mode)) {
            entry.kind = Entry::Kind::Folder;
        } else if (S_ISLNK(status.st_mode)) {
            entry.kind = Entry::Kind::Link;
            std::error_code ignored;
            entry.content = fs::read_symlink(unflushed.path / name, ignored).string();
        }
    }
    unflushed.entries.emplace(name, std::move(entry));
}

// Must run before the write, while the file still holds its flushed content. Later writes keep
// that first copy and only refresh the path, which a rename may have changed.
void FaultyDisk::NoteContent(int file) {
    const auto identity = IdentityOf(file);
    if (!IsTracking() || !identity) {
        return;
    }
    const fs::path path = PathOf(file);
    if (const auto found = _unsynced.find(*identity); found != _unsynced.end()) {
        found->second.second = path;
        return;
    }
    _unsynced.emplace(*identity, std::pair{ContentAt(path), path});
}

std::string FaultyDisk::DurableContentOf(Identity identity, const fs::path& path) const {
    const auto found = _unsynced.find(identity);
    return found != _unsynced.end() ? found->second.first : ContentAt(path);
}

void FaultyDisk::RestoreContents() {
    for (const auto& [identity, durable] : _unsynced) {
        const auto& [content, path] = durable;
        struct stat status {};
        // Skips a path that is gone or now leads to another file, whose content must not be
        // overwritten.
        if (lstat(path.c_str(), &status) == 0 && std::pair{status.st_dev, status.st_ino} == identity) {
            std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
        }
    }
}

// Puts the names in each unflushed folder back to what was noted: first the renamed folders, then
// everything else.
void FaultyDisk::RestoreEntries() {
    std::vector<const Unflushed*> folders;
    for (const auto& [identity, unflushed] : _unflushed) {
        folders.push_back(&unflushed);
    }
    // A folder made since its parent was flushed goes with its parent, so the deeper ones are put back first.
    std::ranges::sort(folders, [](const Unflushed* a, const Unflushed* b) {
        return std::distance(a->path.begin(), a->path.end()) > std::distance(b->path.begin(), b->path.end());
    });
    const auto identityAt = [](const fs::path& path) -> std::optional<Identity> {
        struct stat status {};
        return lstat(path.c_str(), &status) == 0 ? std::optional(std::pair{status.st_dev, status.st_ino})
                                                 : std::nullopt;
    };
    for (const Unflushed* folder : folders) {
        std::error_code ignored;
        // A folder no longer at its path has nothing to restore into. The link itself is looked
        // at, so a link in its place is not followed.
        if (!fs::is_directory(fs::symlink_status(folder->path, ignored))) {
            continue;
        }
        // A folder that was renamed is renamed back with all that it holds, before the other names are put back.
        for (const auto& [name, entry] : folder->entries) {
            // Say `data` was renamed to `old` and a new `data` made. The noted identity is found
            // at `old`, so the new `data` is removed and `old` renamed back. The loop below then
            // finds both names in order.
            if (entry.kind != Entry::Kind::Folder || identityAt(folder->path / name) == entry.identity) {
                continue;
            }
            for (const auto& other : fs::directory_iterator(folder->path, ignored)) {
                if (identityAt(other.path()) == entry.identity) {
                    fs::remove_all(folder->path / name, ignored);
                    fs::rename(other.path(), folder->path / name, ignored);
                    break;
                }
            }
        }
        for (const auto& [name, entry] : folder->entries) {
            const fs::path path = folder->path / name;
            const std::optional<Identity> now = identityAt(path);
            // A file is always written back, since a new one at the name may have been given the old one's number.
            if (entry.kind == Entry::Kind::Missing ? !now : entry.kind != Entry::Kind::File && now == entry.identity) {
                continue;
            }
            // Clears the place for what is put back. For a missing name this is the whole repair.
            fs::remove_all(path, ignored);
            switch (entry.kind) {
            case Entry::Kind::Missing: break;
            case Entry::Kind::File: std::ofstream(path, std::ios::binary) << entry.content; break;
            case Entry::Kind::Folder: fs::create_directory(path, ignored); break;
            case Entry::Kind::Link: fs::create_symlink(entry.content, path, ignored); break;
            }
        }
    }
}

int FaultyDisk::Open(const char* path, int flags) {
    return Run<int>(
        DiskCall::Kind::Open, [&] { return fs::path(path); }, [&] { return open(path, flags); });
}

int FaultyDisk::OpenAt(int folder, const char* name, int flags, mode_t mode) {
    const auto path = [&] { return PathOf(folder) / name; };
    struct stat status {};
    // Only a name that does not exist yet changes the folder, so opening an existing file with
    // `O_CREAT` notes nothing, though it still counts as a `Create` call.
    const bool creates = (flags & O_CREAT) && fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) != 0;
    if (creates) {
        NoteName(folder, name);
    }
    const DiskCall::Kind kind = (flags & O_CREAT) ? DiskCall::Kind::Create : DiskCall::Kind::Open;
    const int opened = Run<int>(kind, path, [&] { return openat(folder, name, flags, mode); });
    // What the call said, which the look at the name below must not overwrite.
    const int error = errno;
    // Looks at the disk rather than at `opened`, because a call made to fail afterwards has still
    // made the file.
    if (creates && IsTracking()) {
        // A new file holds nothing that lasts until it is flushed.
        if (fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode)) {
            // Replaces any older note, since the new file may have been given the number of a
            // removed one.
            _unsynced.insert_or_assign(std::pair{status.st_dev, status.st_ino}, std::pair{std::string(), path()});
        }
    }
    errno = error;
    return opened;
}

int FaultyDisk::MakeFolderAt(int folder, const char* name, mode_t mode) {
    NoteName(folder, name);
    return Run<int>(
        DiskCall::Kind::MakeFolder, [&] { return PathOf(folder) / name; }, [&] { return mkdirat(folder, name, mode); });
}

ssize_t FaultyDisk::Read(int file, void* buffer, std::size_t size) {
    return Run<ssize_t>(
        DiskCall::Kind::Read, [&] { return PathOf(file); }, [&] { return read(file, buffer, size); });
}

ssize_t FaultyDisk::ReadAt(int file, void* buffer, std::size_t size, off_t offset) {
    return Run<ssize_t>(
        DiskCall::Kind::Read, [&] { return PathOf(file); }, [&] { return pread(file, buffer, size, offset); });
}

ssize_t FaultyDisk::Write(int file, const void* data, std::size_t size) {
    NoteContent(file);
    return Run<ssize_t>(
        DiskCall::Kind::Write, [&] { return PathOf(file); }, [&] { return write(file, data, size); });
}

// Flushing a file and flushing its folder are separate. If a new file is flushed but not its
// folder, a power cut removes it; if only the folder is flushed, the file stays but is empty.
int FaultyDisk::Sync(int descriptor) {
    const int result = Run<int>(
        DiskCall::Kind::Sync, [&] { return PathOf(descriptor); }, [&] { return fsync(descriptor); });
    struct stat status {};
    // A flush that reported a failure may still have happened, but nothing says so.
    if (result == 0 && IsTracking() && fstat(descriptor, &status) == 0) {
        const Identity identity{status.st_dev, status.st_ino};
        if (S_ISDIR(status.st_mode)) {
            _unflushed.erase(identity);
        } else {
            _unsynced.erase(identity);
        }
    }
    return result;
}

int FaultyDisk::Status(int descriptor, struct stat& status) {
    return Run<int>(
        DiskCall::Kind::Status, [&] { return PathOf(descriptor); }, [&] { return fstat(descriptor, &status); });
}

int FaultyDisk::StatusAt(int folder, const char* name, struct stat& status) {
    return Run<int>(
        DiskCall::Kind::Status, [&] { return PathOf(folder) / name; },
        [&] { return fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW); });
}

int FaultyDisk::RenameAt(int folder, const char* from, const char* to) {
    // Both names change: `from` must come back, and `to` must return to whatever the rename
    // replaced.
    NoteName(folder, from);
    NoteName(folder, to);
    struct stat status {};
    const bool moves = fstatat(folder, from, &status, AT_SYMLINK_NOFOLLOW) == 0;
    const int result = Run<int>(
        DiskCall::Kind::Rename, [&] { return PathOf(folder) / to; },
        [&] { return renameat(folder, from, folder, to); });
    // A rename that reports a failure may still have happened.
    const int error = errno;
    const Identity moved{status.st_dev, status.st_ino};
    // Finding the same identity at `to` shows that the move took place, whatever the result said.
    // The content note must then follow the file, or `RestoreContents` would look for it at the
    // old path.
    if (moves && IsTracking() && fstatat(folder, to, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
        Identity{status.st_dev, status.st_ino} == moved) {
        if (const auto found = _unsynced.find(moved); found != _unsynced.end()) {
            found->second.second = PathOf(folder) / to;
        }
    }
    errno = error;
    return result;
}

int FaultyDisk::RemoveAt(int folder, const char* name, int flags) {
    // Noted while the entry still exists, as its content cannot be read afterwards.
    NoteName(folder, name);
    return Run<int>(
        DiskCall::Kind::Remove, [&] { return PathOf(folder) / name; }, [&] { return unlinkat(folder, name, flags); });
}

int FaultyDisk::Duplicate(int descriptor) {
    return Run<int>(
        DiskCall::Kind::Duplicate, [&] { return PathOf(descriptor); },
        [&] { return fcntl(descriptor, F_DUPFD_CLOEXEC, 0); });
}

// Bypasses `Run`, so it works even when the disk is down and is not counted by the fault.
int FaultyDisk::Close(int descriptor) {
    return close(descriptor);
}

// A refused call leaves `names` untouched, but one that fails afterwards has already run with it.
int FaultyDisk::List(int folder, std::vector<std::string>& names) {
    return Run<int>(
        DiskCall::Kind::List, [&] { return PathOf(folder); },
        [&] { return Engine::IDisk::System().List(folder, names); });
}

} // namespace Testing

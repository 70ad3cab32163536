#pragma once

#include "Engine/Host/IDisk.h"

#include <cerrno>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace Testing {

/// A call that the disk is asked for, as a fault sees it.
struct DiskCall {
    /// `Create` is an open that makes the file where it is missing.
    enum class Kind { Open, Create, MakeFolder, Read, Write, Sync, Status, Rename, Remove, Duplicate, List };

    Kind kind;
    /// The file or folder that it is about: the name in its folder, or the open file itself.
    std::filesystem::path path;

    /// Whether it can change what is on the disk. A kill or a power cut before any other call leaves the same as one
    /// before the next call that can.
    bool Changes() const {
        return kind == Kind::Create || kind == Kind::MakeFolder || kind == Kind::Write || kind == Kind::Sync ||
               kind == Kind::Rename || kind == Kind::Remove;
    }
};

/// When the disk breaks off, and how many calls it has let through so far.
struct DiskFault {
    enum class Kind {
        /// As a kill would: the call and every one after it never happen.
        Stop,
        /// As a power cut would: as a kill, and all that was not flushed is lost too. A file's content that was not
        /// flushed is gone, and a folder's creations, renames and removals that were not flushed are undone.
        PowerCut,
        /// As a disk that fails once: that call fails and does nothing, and the ones after it work.
        FailOnce,
        /// That call does what it was asked and then reports a failure, and the ones after it work.
        FailAfter,
        /// As a folder that may not be written: every call for which `only` holds fails and does nothing, from the
        /// one after `allowed` on, and the others work.
        Refuse,
    };

    /// The calls that work before it breaks off.
    int allowed = std::numeric_limits<int>::max();
    Kind kind = Kind::Stop;
    /// What the call that breaks off says.
    int error = EIO;
    /// Where it is set, only the calls for which it holds are counted and broken off; the others work.
    std::function<bool(const DiskCall&)> only;
    /// Where it is not negative, a failure is followed by a kill once that many more calls, of any kind, have worked.
    int killedAfter = -1;

    int done = 0;
    bool happened = false;
    bool killed = false;

    /// The first open of a file of that name fails, with nothing done, as a disk that fails for now would.
    static DiskFault FailingToOpen(std::filesystem::path name, int error = EIO) {
        return {.allowed = 0,
                .kind = Kind::FailOnce,
                .error = error,
                .only = [name = std::move(name)](const DiskCall& call) {
                    return call.kind == DiskCall::Kind::Open && call.path.filename() == name;
                }};
    }
};

/// The real disk, which a test can make fail, stop or lose power at any call. Until then every call goes straight to
/// the system. While a fault is planned it notes what has not been flushed, so that a power cut can undo it.
class FaultyDisk final : public Engine::IDisk {
public:
    /// From now on the calls go as the fault says, and what the disk has now counts as flushed.
    DiskFault& Break(DiskFault fault);
    /// Lets every call through again, as a new start on a working disk, and forgets what was not flushed.
    void Mend();
    /// Loses, now, all that was not flushed since the fault was planned, and lets no call through after it.
    void CutPower();

    int Open(const char* path, int flags) override;
    int OpenAt(int folder, const char* name, int flags, mode_t mode) override;
    int MakeFolderAt(int folder, const char* name, mode_t mode) override;
    ssize_t Read(int file, void* buffer, std::size_t size) override;
    ssize_t ReadAt(int file, void* buffer, std::size_t size, off_t offset) override;
    ssize_t Write(int file, const void* data, std::size_t size) override;
    int Sync(int descriptor) override;
    int Status(int descriptor, struct stat& status) override;
    int StatusAt(int folder, const char* name, struct stat& status) override;
    int RenameAt(int folder, const char* from, const char* to) override;
    int RemoveAt(int folder, const char* name, int flags) override;
    int Duplicate(int descriptor) override;
    int Close(int descriptor) override;
    int List(int folder, std::vector<std::string>& names) override;

private:
    /// An inode, which stays the same through renames.
    using Identity = std::pair<dev_t, ino_t>;
    enum class Verdict { Works, Fails, FailsAfterwards };

    /// What stood at a name when its folder was last flushed.
    struct Entry {
        enum class Kind { Missing, File, Folder, Link } kind = Kind::Missing;
        Identity identity{};
        std::string content;
    };
    struct Unflushed {
        std::filesystem::path path;
        std::map<std::string, Entry> entries;
    };

    Verdict Decide(DiskCall::Kind kind, const std::function<std::filesystem::path()>& path);
    /// Runs the call unless the fault breaks it off, and gives what the caller is to see.
    template <class Result, class Call>
    Result Run(DiskCall::Kind kind, const std::function<std::filesystem::path()>& path, Call call);

    bool IsTracking() const { return _fault.has_value(); }
    /// Before the name changes in its folder.
    void NoteName(int folder, const std::string& name);
    /// Before the file's content changes.
    void NoteContent(int file);
    std::string DurableContentOf(Identity identity, const std::filesystem::path& path) const;
    void RestoreEntries();
    void RestoreContents();

    std::optional<DiskFault> _fault;
    bool _isDown = false;
    /// The calls since the fault's failure.
    int _afterFailure = 0;
    /// By folder, the names that changed since its last flush, as they were then.
    std::map<Identity, Unflushed> _unflushed;
    /// By file, its content as of its last flush, and where it was last seen.
    std::map<Identity, std::pair<std::string, std::filesystem::path>> _unsynced;
};

} // namespace Testing

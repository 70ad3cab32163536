#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <string>
#include <vector>

namespace Engine {

/// The calls of the operating system through which the data folder is read and written, one for each system call,
/// each giving its result and setting `errno` as the system does. The desktop passes the system's own; a test passes
/// one that fails, stops or loses power at any call, which is how it sees what a failing disk or a power cut leaves.
class IDisk {
public:
    virtual ~IDisk() = default;

    /// The system's own calls.
    static IDisk& System();

    virtual int Open(const char* path, int flags) = 0;
    virtual int OpenAt(int folder, const char* name, int flags, mode_t mode) = 0;
    virtual int MakeFolderAt(int folder, const char* name, mode_t mode) = 0;
    virtual ssize_t Read(int file, void* buffer, std::size_t size) = 0;
    virtual ssize_t ReadAt(int file, void* buffer, std::size_t size, off_t offset) = 0;
    virtual ssize_t Write(int file, const void* data, std::size_t size) = 0;
    /// Of a file, its content; of a folder, its creations, renames and removals.
    virtual int Sync(int descriptor) = 0;
    virtual int Status(int descriptor, struct stat& status) = 0;
    /// Without following a link at the name.
    virtual int StatusAt(int folder, const char* name, struct stat& status) = 0;
    /// Both names in the one folder.
    virtual int RenameAt(int folder, const char* from, const char* to) = 0;
    /// `AT_REMOVEDIR` in `flags` removes an empty folder.
    virtual int RemoveAt(int folder, const char* name, int flags) = 0;
    virtual int Duplicate(int descriptor) = 0;
    virtual int Close(int descriptor) = 0;
    /// Every name in the folder but "." and "..".
    virtual int List(int folder, std::vector<std::string>& names) = 0;
};

} // namespace Engine
